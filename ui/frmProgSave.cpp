// The save prompt: the group-or-per-program choice, the file names with their browse buttons, the save.
#include "frmProgSave.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "uFileCmds.h"
#include "uWidgets.h"
#include "uIni.h"
#include "uPaths.h"
#include "uRes.h"

// A small red triangle marking a modified program.
class TMarkerWidget : public QWidget {
 public:
  // The triangle's points are drawn within this fixed 12×12 area.
  explicit TMarkerWidget(QWidget* Parent) : QWidget(Parent) { setFixedSize(12, 12); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter P(this);
    P.setRenderHint(QPainter::Antialiasing);
    P.setBrush(QColor(255, 0, 0));
    P.setPen(QColor(128, 0, 0));
    // Three points make a triangle pointing right, with its tip at the middle of the right edge.
    const QPointF Points[3] = {{1, 1}, {11, 6}, {1, 11}};
    P.drawPolygon(Points, 3);
  }
};

namespace {

// A rich-text caption that checks its radio button when clicked.
class TRadioCaption : public QLabel {
 public:
  TRadioCaption(const QString& Html, QRadioButton* Radio, QWidget* Parent) : QLabel(Html, Parent), FRadio(Radio) {
    setWordWrap(true);
    setTextFormat(Qt::RichText);
  }

 protected:
  void mousePressEvent(QMouseEvent* Event) override {
    // The radio's click() is used, so clicking the caption checks the radio just as clicking the
    // radio itself would. Other mouse buttons do nothing.
    if (Event->button() == Qt::LeftButton) FRadio->click();
  }

 private:
  QRadioButton* FRadio;
};

// An edit line with a browse button that opens a file-open dialog.
QLineEdit* AddFileNameBox(QWidget* Parent, QHBoxLayout* Row, const QString& Name) {
  auto* Edit = new QLineEdit(Parent);
  Edit->setObjectName(Name);
  auto* Browse = new QToolButton(Parent);
  Browse->setText(rsProgSaveBrowse);
  Browse->setObjectName(Name + QStringLiteral("Browse"));
  // The browse dialog opens from the edit's current text. An empty result, such as a cancelled
  // dialog, leaves the edit unchanged.
  QObject::connect(Browse, &QToolButton::clicked, Parent, [Parent, Edit] {
    const QString Name =
        RunFileDialog(Parent, QStringLiteral("OpenDialog"), rsFilterSingleOpen, QFileDialog::AcceptOpen, Edit->text());
    if (!Name.isEmpty()) Edit->setText(Name);
  });
  Row->addWidget(Edit, 1);
  Row->addWidget(Browse);
  return Edit;
}

}  // namespace

TfmProgSave::TfmProgSave(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("fmProgSave"));
  setWindowTitle(rsProgSaveCaption);
  // These flags leave only a title bar and a close button on the fixed-size window.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(649, 433);

  auto* Main = new QVBoxLayout(this);
  Main->setSpacing(4);
  auto* Intro = new QLabel(rsProgSaveIntro, this);
  Intro->setWordWrap(true);
  Main->addWidget(Intro);

  auto AddRadio = [this, Main](const QString& Name, const QString& Html) {
    auto* Row = new QHBoxLayout;
    auto* Radio = new QRadioButton(this);
    Radio->setObjectName(Name);
    Row->addWidget(Radio, 0, Qt::AlignTop);
    Row->addWidget(new TRadioCaption(Html, Radio, this), 1);
    Main->addLayout(Row);
    return Radio;
  };
  // Each file row is indented 24 pixels, with the marker placed before a 36-pixel caption. The new
  // marker is returned through Marker so the caller can keep it.
  auto AddFileRow = [this, Main](const QString& Label, const QString& Name, TMarkerWidget*& Marker) {
    auto* Row = new QHBoxLayout;
    Row->setContentsMargins(24, 0, 0, 0);
    Marker = new TMarkerWidget(this);
    Row->addWidget(Marker);
    auto* Caption = new QLabel(Label, this);
    Caption->setFixedWidth(36);
    Row->addWidget(Caption);
    QLineEdit* Edit = AddFileNameBox(this, Row, Name);
    Main->addLayout(Row);
    return Edit;
  };

  // The order is: the group choice and its single file row, then the per-program choice and one
  // row per program from 1 to ProgCount.
  rbSaveAll = AddRadio(QStringLiteral("rbSaveAll"), rsProgSaveAll);
  edFileNameProgAll = AddFileRow(rsProgSaveAllLabel, QStringLiteral("edFileNameProgAll"), shPrgs);
  shPrgs->setObjectName(QStringLiteral("shPrgs"));
  rbSaveSep = AddRadio(QStringLiteral("rbSaveSep"), rsProgSaveSep);
  for (int I = 1; I <= ProgCount; ++I) {
    edFileNameProg[I] = AddFileRow(rsFmtProgSaveSepLabel.arg(I), QStringLiteral("edFileNameProg%1").arg(I), shPrg[I]);
    shPrg[I]->setObjectName(QStringLiteral("shPrg%1").arg(I));
  }
  // This is only the initial state; FillFromForm sets both radios from fmProgSave each time the
  // dialog is shown.
  rbSaveAll->setChecked(true);

  auto* Bottom = new QHBoxLayout;
  Bottom->addWidget(new TMarkerWidget(this));
  Bottom->addWidget(new QLabel(rsProgSaveLegend, this));
  Bottom->addStretch(1);
  btnQuitWithoutSave = new QPushButton(rsProgSaveQuit, this);
  btnQuitWithoutSave->setObjectName(QStringLiteral("btnQuitWithoutSave"));
  btnSave = new QPushButton(rsProgSaveSave, this);
  btnSave->setObjectName(QStringLiteral("btnSave"));
  btnSave->setDefault(true);
  btnCancel = new QPushButton(rsDlgCancel, this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  Bottom->addWidget(btnQuitWithoutSave);
  Bottom->addWidget(btnSave);
  Bottom->addWidget(btnCancel);
  Main->addStretch(1);
  Main->addLayout(Bottom);

  // This ends exec with mrIgnore, which is distinct from Accepted and Rejected, so the caller can
  // tell the three buttons apart.
  connect(btnQuitWithoutSave, &QPushButton::clicked, this, [this] { done(mrIgnore); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnSave, &QPushButton::clicked, this, &TfmProgSave::btnSaveClick);
}

void TfmProgSave::FillFromForm() {
  // Both radios are set explicitly from the single flag in fmProgSave, so exactly one ends up
  // checked.
  rbSaveAll->setChecked(fmProgSave.rbSaveAll);
  rbSaveSep->setChecked(!fmProgSave.rbSaveAll);
  edFileNameProgAll->setText(fmProgSave.edFileNameProgAll);
  shPrgs->setVisible(fmProgSave.shPrgs);
  for (int I = 1; I <= ProgCount; ++I) {
    edFileNameProg[I]->setText(fmProgSave.edFileNameProg[I]);
    // The marker keeps its place when hidden, so the boxes stay aligned.
    QSizePolicy Keep = shPrg[I]->sizePolicy();
    Keep.setRetainSizeWhenHidden(true);
    shPrg[I]->setSizePolicy(Keep);
    shPrg[I]->setVisible(fmProgSave.shPrg[I]);
  }
  // The group marker also keeps its place when hidden, like the per-program markers.
  QSizePolicy Keep = shPrgs->sizePolicy();
  Keep.setRetainSizeWhenHidden(true);
  shPrgs->setSizePolicy(Keep);
}

// Only the choice and the file names are copied back. Marker visibility is never read from the
// controls; ProgSave_RefreshMarks updates it in fmProgSave.
void TfmProgSave::StoreToForm() {
  fmProgSave.rbSaveAll = rbSaveAll->isChecked();
  fmProgSave.edFileNameProgAll = edFileNameProgAll->text();
  for (int I = 1; I <= ProgCount; ++I) fmProgSave.edFileNameProg[I] = edFileNameProg[I]->text();
}

int TfmProgSave::Execute() {
  FillFromForm();
  // The dialog result is Accepted, Rejected, or mrIgnore from the quit button.
  const int R = exec();
  // The group-or-separate choice is kept however the dialog ended, even on cancel. The file names
  // are kept only through btnSaveClick.
  fmProgSave.rbSaveAll = rbSaveAll->isChecked();
  return R;
}

void TfmProgSave::btnSaveClick() {
  // The names are stored first because ProgSave_btnSaveClick takes them from fmProgSave.
  StoreToForm();
  bool Saved = false;
  try {
    Saved = ProgSave_btnSaveClick();
  } catch (const EWriteError& E) {
    // The write was refused: the report is shown and the prompt stays open.
    QMessageBox::critical(this, windowTitle(), E.Message());
  }
  if (Saved) {
    accept();
    return;
  }
  // Something is still unsaved: the prompt stays open and its marks show what.
  ProgSave_RefreshMarks();
  // The controls are reloaded so the refreshed marks in fmProgSave appear, along with any names
  // the save step changed there.
  FillFromForm();
}
