// The main window's bindings: user events to their handlers, and the window drawn from the front panel.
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
#include "uPanelView.h"
#include "uPaths.h"
#include "uPlayback.h"
#include "uRemote.h"
#include "uRes.h"
#include "uSacnNet.h"
#include "uSelector.h"
#include "uUtils.h"
#include "uUsb.h"
#include "uUndo.h"
#include "uWidgets.h"

namespace {

// Twenty seconds: how long each hint shown by the event filter stays up.
constexpr int HintDisplayMs = 20000;

// Shows Value only when its decimal text differs from the text kept in the widget's "shown"
// property. The digit count only grows: a 3-digit display given 12345 widens to 5 digits and keeps
// 5 when 7 follows.
void SetLcd(QLCDNumber* D, qint64 Value) {
  const QString Text = QString::number(Value);
  if (D->property("shown").toString() == Text) return;
  D->setProperty("shown", Text);
  if (Text.size() > D->digitCount()) D->setDigitCount(static_cast<int>(Text.size()));
  D->display(Text);
}

void SetToolTipIfChanged(QWidget* W, const QString& Tip) {
  if (W->toolTip() != Tip) W->setToolTip(Tip);
}

// Sets the check state with the button's signals blocked, so drawing the panel fires no toggled
// handler. The earlier blocking state is put back rather than forced off.
void SetCheckedSilently(QAbstractButton* B, bool Checked) {
  if (B->isChecked() == Checked) return;
  const bool Old = B->blockSignals(true);
  B->setChecked(Checked);
  B->blockSignals(Old);
}

}  // namespace

// The QButtonGroup, owned by the window, makes the pair exclusive. Both buttons report First's
// state after the click, so a click on Second gives Handler(false), each as a user command through
// Handle.
void TfmMain::BindRadioPair(QRadioButton* First, QRadioButton* Second, const std::function<void(bool)>& Handler) {
  auto* Group = new QButtonGroup(this);
  Group->addButton(First);
  Group->addButton(Second);
  for (QRadioButton* R : {First, Second})
    connect(R, &QRadioButton::clicked, this, [this, First, Handler] { Handle([First, Handler] { Handler(First->isChecked()); }); });
}

// The action belongs to the window and is added to it, so its shortcut works whether or not a menu
// shows it; triggering it runs Handler through Handle.
QAction* TfmMain::MakeAction(const QString& Name, const QString& Caption, const std::function<void()>& Handler) {
  auto* A = new QAction(Caption, this);
  A->setObjectName(Name);
  A->setStatusTip(Caption);
  A->setToolTip(Caption);
  connect(A, &QAction::triggered, this, [this, Handler] { Handle(Handler); });
  addAction(A);
  return A;
}

void TfmMain::Handle(const std::function<void()>& Handler) {
  // The command ends with the one refresh.
  App_RunCommand(Handler);
}

// Panel_Derive recomputes the front panel first. Each control is then changed only where it
// differs, with check states set silently, so repeated refreshes are cheap.
void TfmMain::Refresh() {
  Panel_Derive();
  const TFrontPanel& S = Panel;
  if (windowTitle() != S.Caption) setWindowTitle(S.Caption);
  for (int N = 1; N <= ProgCount; ++N) {
    const THtmlButton& B = S.btnProg[N];
    btnProg[N]->SetCaption(B.Caption);
    btnProg[N]->SetColors(B.Color, B.HoverColor, B.PressedColor);
    // Only the button whose number equals PendingProg is marked; a PendingProg outside
    // 1..ProgCount marks none.
    btnProg[N]->SetMarked(S.PendingProg == N);
    SetToolTipIfChanged(btnProg[N], B.Hint);
  }
  for (auto [W, B] : {std::pair{btnBlackout, &S.btnBlackout}, std::pair{btnForceOuts, &S.btnForceOuts}}) {
    W->SetCaption(B->Caption);
    W->SetColors(B->Color, B->HoverColor, B->PressedColor);
    SetToolTipIfChanged(W, B->Hint);
  }
  lblInitCOMDisabled->setVisible(S.lblInitCOMDisabled);
  lblInitLPTDisabled->setVisible(S.lblInitLPTDisabled);
  lblInitUSBDisabled->setVisible(S.lblInitUSBDisabled);
  // Not taken from the panel: shown only while the output type is ot32o and no OLA connection is
  // up.
  lblInitOLADisabled->setVisible(ProgBank.OutType == ot32o && !Net_OlaConnected());
  const QString RemoteBanner = Remote_Banner();
  // Redraws when the text changed or the hidden state disagrees with the text's emptiness. Then
  // the grid is placed again, since PlaceGrid moves it below a visible banner.
  if (lblRemoteBanner->text() != RemoteBanner || lblRemoteBanner->isHidden() == !RemoteBanner.isEmpty()) {
    lblRemoteBanner->setText(RemoteBanner);
    lblRemoteBanner->setVisible(!RemoteBanner.isEmpty());
    PlaceGrid();
  }
  SetCheckedSilently(cbProgSelectChangeAtEnd, S.cbProgSelectChangeAtEnd);
  SetCheckedSilently(rbSpeedProg, S.rbSpeedProg);
  SetCheckedSilently(rbSpeedFixed, !S.rbSpeedProg);
  // A slider is no QAbstractButton, so its signals are blocked here by hand to keep valueChanged
  // silent.
  if (tbSpeedFixed->value() != S.tbSpeedFixed) {
    const bool Old = tbSpeedFixed->blockSignals(true);
    tbSpeedFixed->setValue(S.tbSpeedFixed);
    tbSpeedFixed->blockSignals(Old);
  }
  if (tbSpeedFixed->isEnabled() != S.tbSpeedFixedEnabled) tbSpeedFixed->setEnabled(S.tbSpeedFixedEnabled);
  ledRun->SetActive(S.ledRun);
  SetLcd(DisplayTimer, S.DisplayTimer);
  SetLcd(DisplayProg, S.DisplayProg);
  SetLcd(displayLine, S.displayLine);
  SetCheckedSilently(btnProgOn, S.btnProgOn);
  SetCheckedSilently(btnProgOff, !S.btnProgOn);
  SetCheckedSilently(rbProgAuto, S.rbProgAuto);
  SetCheckedSilently(rbProgManu, !S.rbProgAuto);
  SetCheckedSilently(rbProgAllowChange, S.rbProgAllowChange);
  LedsOut->SetStates(S.LedsOut.Items);
  LedsOut->SetColors(S.LedsOutLit, S.LedsOutUnlit);
  ledsOutForced->SetStates(S.ledsOutForced.Items);
  ledDriverLPT->SetActive(S.ledDriverLPT);
  ledDriverCOM->SetActive(S.ledDriverCOM);
  if (lblProg->text() != S.lblProg) {
    lblProg->setText(S.lblProg);
    lblProg->adjustSize();
  }
  if (ActProgRunOnce->isChecked() != S.ActProgRunOnce) ActProgRunOnce->setChecked(S.ActProgRunOnce);
  if (ActProgResetOnStop->isChecked() != S.ActProgResetOnStop) ActProgResetOnStop->setChecked(S.ActProgResetOnStop);
  if (ActProgSetName->text() != S.ActProgSetNameCaption) {
    ActProgSetName->setText(S.ActProgSetNameCaption);
    ActProgSetName->setToolTip(S.ActProgSetNameCaption);
  }
  RefreshRecentFiles();
  // While the options dialog is open, every refresh re-reads the USB status into it.
  if (fmOptions) fmOptions->Button1Click();
  if (EditCommands) EditCommands->Refresh();
}

void TfmMain::RefreshRecentFiles() {
  const auto& List = Panel.RecentFiles;
  // Same holds only when the count and every path match in order; a reordering alone rebuilds all
  // entries.
  bool Same = FRecentActions.size() == static_cast<qsizetype>(List.size());
  for (qsizetype I = 0; Same && I < FRecentActions.size(); ++I)
    Same = FRecentActions[I]->data().toString() == List[static_cast<size_t>(I)].Path;
  if (Same) return;
  qDeleteAll(FRecentActions);
  FRecentActions.clear();
  int Number = 0;
  for (const TRecentFile& F : List) {
    ++Number;
    // A menu entry reads "&" as the mark of its shortcut letter: the file name's own are doubled.
    QString Name = JvMRUManager1GetItemData(F.Path);
    Name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    auto* A = new QAction(rsFmtMenuRecentFile.arg(QString::number(Number), Name), FFileMenu);
    A->setObjectName(QStringLiteral("mnuRecent%1").arg(Number));
    A->setData(F.Path);
    A->setToolTip(F.Path);
    // Path and Kind are copied into the lambda, so a click uses this entry's values whatever later
    // happens to the panel's list.
    const QString Path = F.Path;
    const int Kind = F.Kind;
    connect(A, &QAction::triggered, this, [this, Path, Kind] { Handle([Path, Kind] { JvMRUManager1Click(Path, Kind); }); });
    FFileMenu->addAction(A);
    FRecentActions.append(A);
  }
  FRecentSeparator->setVisible(!List.empty());
}

void TfmMain::RepaintGrid() { GridProgView->viewport()->update(); }

void TfmMain::showEvent(QShowEvent* Event) {
  // Spontaneous shows come from the window system, such as restoring a minimized window; only a
  // show asked for by the program reaches Usb_FirstShow.
  QMainWindow::showEvent(Event);
  // The first showing looks for the USB board (later showings do nothing).
  if (!Event->spontaneous()) Handle(Usb_FirstShow);
}

// Returning true consumes the event, so Qt's own tool tip does not appear as well.
bool TfmMain::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::ToolTip) {
    auto* W = qobject_cast<QWidget*>(Watched);
    if (W && !W->toolTip().isEmpty()) {
      // Hints are rich text shown for 20 s; the coloured hints of the HTML buttons are made for a
      // black background.
      QPalette P = QToolTip::palette();
      // The tool tip palette is shared by all hints, so a hint of any other widget restores the
      // application's colours after a dark one.
      const bool Dark = qobject_cast<THtmlButtonWidget*>(W) != nullptr;
      P.setColor(QPalette::ToolTipBase, Dark ? QColor(Qt::black) : QGuiApplication::palette().color(QPalette::ToolTipBase));
      P.setColor(QPalette::ToolTipText, Dark ? QColor(Qt::white) : QGuiApplication::palette().color(QPalette::ToolTipText));
      QToolTip::setPalette(P);
      QToolTip::showText(static_cast<QHelpEvent*>(Event)->globalPos(), HtmlForQt(W->toolTip()), W, QRect(),
                         HintDisplayMs);
      return true;
    }
  }
  if (Watched == Background && Event->type() == QEvent::Resize) PlaceGrid();
  // Each double click runs as a user command and is consumed.
  if (Watched == lblInitUSBDisabled && Event->type() == QEvent::MouseButtonDblClick) {
    Handle(lblInitUSBDisabledDblClick);
    return true;
  }
  if (Watched == lblProg && Event->type() == QEvent::MouseButtonDblClick) {
    Handle(ActProgSetNameExecute);
    return true;
  }
  return QMainWindow::eventFilter(Watched, Event);
}

void TfmMain::PlaceGrid() {
  // The grid is anchored to all four sides of the window, reaching its right edge as in the design.
  // The remote control's banner, when shown, sits above the grid.
  const int Top = lblRemoteBanner->isHidden() ? 248 : 270;
  lblRemoteBanner->setGeometry(8, 248, std::max(100, Background->width() - 16), 20);
  // For an 800 by 600 background: a hidden banner puts the grid at 8,248, 792 by 344; a shown
  // banner moves it to 270, 792 by 322, with the banner 784 wide. Widths never go below 100, nor
  // the grid's height below 60.
  GridProgView->setGeometry(8, Top, std::max(100, Background->width() - 8), std::max(60, Background->height() - Top - 8));
}
