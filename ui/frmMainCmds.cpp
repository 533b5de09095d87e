// The main window's commands: its own dialogs, and its answers to the logic's questions to the user.
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QShowEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QToolTip>
#include <memory>

#include "frmAbout.h"
#include "frmOptions.h"
#include "frmProgSave.h"
#include "uLifecycle.h"
#include "uFileCmds.h"
#include "uFrame.h"
#include "uEditCmds.h"
#include "uGrid.h"
#include "uGridView.h"
#include "uOptions.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uPlayback.h"
#include "uRemote.h"
#include "uRes.h"
#include "uSelector.h"
#include "uUtils.h"
#include "uUsb.h"
#include "uUndo.h"
#include "uWidgets.h"

void TfmMain::ActAppOptionsExecute() {
  // The window's refresh reaches the dialog through fmOptions while it exists.
  auto Dialog = std::make_unique<TfmOptions>(this);
  fmOptions = Dialog.get();
  // TClear clears fmOptions on any way out of this scope, a throw from Options_Get or exec
  // included, so a refresh never reaches a freed dialog.
  struct TClear {
    ~TClear() { fmOptions = nullptr; }
  } Clear;
  Dialog->Options_Get();
  Dialog->exec();
  // Cleared before the dialog is destroyed, not only by TClear at scope end.
  fmOptions = nullptr;
  Dialog.reset();
  RepaintGrid();
}

void TfmMain::ActAppAboutExecute() {
  TfmAbout About(this);
  About.exec();
}

QString TfmMain::OpenFileDialog(const QString& Filter) {
  return RunFileDialog(this, QStringLiteral("OpenDialog"), Filter, QFileDialog::AcceptOpen, QString());
}

QString TfmMain::SaveFileDialog(const QString& Filter) {
  return RunFileDialog(this, QStringLiteral("SaveDialog"), Filter, QFileDialog::AcceptSave, QString());
}

// Accepted maps to mrOk and the dialog's own mrIgnore to mrIgnore. Any other result, closing the
// window included, maps to mrCancel.
TModalResult TfmMain::ShowProgSave() {
  const int R = SavePromptWindow->Execute();
  if (R == QDialog::Accepted) return TModalResult::mrOk;
  if (R == TfmProgSave::mrIgnore) return TModalResult::mrIgnore;
  return TModalResult::mrCancel;
}

// Value is both the starting text and the answer; on cancel it is left as it was. The edit takes
// at most 255 characters and starts all selected, so typing replaces it.
bool TfmMain::InputQuery(const QString& Caption, const QString& Prompt, QString& Value) {
  QInputDialog Dlg(this);
  Dlg.setObjectName(QStringLiteral("InputQuery"));
  Dlg.setWindowTitle(Caption);
  Dlg.setLabelText(Prompt);
  Dlg.setTextValue(Value);
  Dlg.setOkButtonText(rsDlgOk);
  Dlg.setCancelButtonText(rsDlgCancel);
  if (auto* Edit = Dlg.findChild<QLineEdit*>()) {
    Edit->setMaxLength(255);
    Edit->selectAll();
  }
  if (Dlg.exec() != QDialog::Accepted) return false;
  Value = Dlg.textValue();
  return true;
}

bool TfmMain::AskYesNo(const QString& Text) {
  QMessageBox Box(QMessageBox::Question, rsAppTitle, Text, QMessageBox::Yes | QMessageBox::No, this);
  Box.setObjectName(QStringLiteral("QuestionBox"));
  // Yes is the default, so Enter answers yes.
  Box.setDefaultButton(QMessageBox::Yes);
  return Box.exec() == QMessageBox::Yes;
}

void TfmMain::ShowMessage(const QString& Text) {
  QMessageBox Box(QMessageBox::NoIcon, rsAppTitle, Text, QMessageBox::Ok, this);
  Box.setObjectName(QStringLiteral("MessageBox"));
  Box.exec();
}

void TfmMain::ShowError(const QString& Text) {
  QMessageBox Box(QMessageBox::Critical, rsAppTitle, Text, QMessageBox::Ok, this);
  Box.setObjectName(QStringLiteral("ErrorBox"));
  Box.exec();
}

// FBusy counts nested calls: only the outermost BeginBusy sets the wait cursor and only the
// matching last EndBusy restores it, e.g. Begin, Begin, End keeps the wait cursor. An EndBusy at
// zero does nothing.
void TfmMain::BeginBusy() {
  if (FBusy++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TfmMain::EndBusy() {
  if (FBusy > 0 && --FBusy == 0) QApplication::restoreOverrideCursor();
}

void TfmMain::Beep() { QApplication::beep(); }

void TfmMain::StorePlacement() {
  TWindowPlacement& W = Panel.Placement;
  // For a maximized window normalGeometry gives the restored size, which is what is stored;
  // geometry is the fallback when it is invalid.
  const QRect G = normalGeometry().isValid() ? normalGeometry() : geometry();
  W.Valid = true;
  W.Left = G.x();
  W.Top = G.y();
  W.Width = G.width();
  W.Height = G.height();
  W.Maximized = isMaximized();
}

void TfmMain::closeEvent(QCloseEvent* Event) {
  // A close requested while FormCloseQuery is still running, for instance from one of its dialogs,
  // is ignored.
  if (FClosing) {
    Event->ignore();
    return;
  }
  FClosing = true;
  StorePlacement();
  // Nothing remote acts on the program while it closes; a close given up starts the remote again.
  Remote_Stop();
  // Placement is stored and the remote stopped before the query. The remote restarts only when the
  // close is refused, and the window is redrawn either way.
  const bool CanClose = FormCloseQuery();
  FClosing = false;
  if (!CanClose) Remote_Apply();
  Refresh();
  if (!CanClose) {
    Event->ignore();
    return;
  }
  Event->accept();
}

