// The fill pattern dialog.
#include "frmPattern.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "uRes.h"

namespace {

// This order is the combo box's order. Each entry stores the kind's integer as item data, so
// Request and UpdateSteps read the kind from the data, not from the index.
constexpr TPatternKind Kinds[] = {TPatternKind::Chase, TPatternKind::ChaseBack, TPatternKind::FillEmpty,
                                  TPatternKind::Alternate, TPatternKind::Blink, TPatternKind::AllOn,
                                  TPatternKind::AllOff};

}  // namespace

QString TfmPattern::KindText(TPatternKind Kind) {
  switch (Kind) {
    case TPatternKind::Chase: return rsPatternChase;
    case TPatternKind::ChaseBack: return rsPatternChaseBack;
    case TPatternKind::FillEmpty: return rsPatternFillEmpty;
    case TPatternKind::Alternate: return rsPatternAlternate;
    case TPatternKind::Blink: return rsPatternBlink;
    case TPatternKind::AllOn: return rsPatternAllOn;
    case TPatternKind::AllOff: return rsPatternAllOff;
  }
  // A value outside the switch gives an empty string.
  return QString();
}

QString TfmPattern::KindShortText(TPatternKind Kind) {
  switch (Kind) {
    case TPatternKind::Chase: return rsPatternShortChase;
    case TPatternKind::ChaseBack: return rsPatternShortChaseBack;
    case TPatternKind::FillEmpty: return rsPatternShortFillEmpty;
    case TPatternKind::Alternate: return rsPatternShortAlternate;
    case TPatternKind::Blink: return rsPatternShortBlink;
    case TPatternKind::AllOn: return rsPatternShortAllOn;
    case TPatternKind::AllOff: return rsPatternShortAllOff;
  }
  return QString();
}

TfmPattern::TfmPattern(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("fmPattern"));
  setWindowTitle(rsPatternCaption);
  auto* Main = new QVBoxLayout(this);

  auto* OutsRow = new QHBoxLayout;
  OutsRow->addWidget(new QLabel(rsPatternOuts, this));
  auto* OutsGrid = new QGridLayout;
  OutsGrid->setSpacing(1);
  // Buttons are numbered from 1 to OutCount and laid out 16 per grid row: K=16 goes to row 0,
  // column 15, and K=17 to row 1, column 0. Each toggle recomputes the step count.
  for (int K = 1; K <= OutCount; ++K) {
    auto* B = new QToolButton(this);
    B->setObjectName(QStringLiteral("btnOut%1").arg(K));
    B->setText(QString::number(K));
    B->setCheckable(true);
    B->setFixedSize(24, 20);
    B->setStyleSheet(QStringLiteral("QToolButton { background: #808080; } QToolButton:checked { background: #00FF00; }"));
    OutsGrid->addWidget(B, (K - 1) / 16, (K - 1) % 16);
    connect(B, &QToolButton::toggled, this, [this] { UpdateSteps(); });
    btnOut[K] = B;
  }
  OutsRow->addLayout(OutsGrid);
  auto* AllOuts = new QPushButton(rsPatternAllOuts, this);
  AllOuts->setObjectName(QStringLiteral("btnAllOuts"));
  AllOuts->setAutoDefault(false);
  auto* NoOuts = new QPushButton(rsPatternNoOuts, this);
  NoOuts->setObjectName(QStringLiteral("btnNoOuts"));
  NoOuts->setAutoDefault(false);
  connect(AllOuts, &QPushButton::clicked, this, [this] {
    // Each button whose state changes emits toggled, so UpdateSteps runs once per changed output.
    for (QToolButton* B : btnOut.Items) B->setChecked(true);
  });
  connect(NoOuts, &QPushButton::clicked, this, [this] {
    for (QToolButton* B : btnOut.Items) B->setChecked(false);
  });
  auto* OutsButtons = new QVBoxLayout;
  OutsButtons->addWidget(AllOuts);
  OutsButtons->addWidget(NoOuts);
  OutsRow->addLayout(OutsButtons);
  Main->addLayout(OutsRow);

  auto* Form = new QFormLayout;
  cbPatternKind = new QComboBox(this);
  cbPatternKind->setObjectName(QStringLiteral("cbPatternKind"));
  for (TPatternKind Kind : Kinds) cbPatternKind->addItem(KindText(Kind), static_cast<int>(Kind));
  connect(cbPatternKind, &QComboBox::currentIndexChanged, this, [this] { UpdateSteps(); });
  Form->addRow(rsPatternKind, cbPatternKind);
  edSteps = new QSpinBox(this);
  edSteps->setObjectName(QStringLiteral("edSteps"));
  // The top of this range is FigureCount; a computed count above it, such as 2 × outputs for
  // FillEmpty, is clamped by the spin box.
  edSteps->setRange(1, FigureCount);
  Form->addRow(rsPatternSteps, edSteps);
  edDuration = new QSpinBox(this);
  edDuration->setObjectName(QStringLiteral("edDuration"));
  edDuration->setRange(0, 3600000);
  // The range is 0 to 3600000, and each new dialog starts at 250.
  edDuration->setValue(250);
  Form->addRow(rsPatternDuration, edDuration);
  Main->addLayout(Form);

  lblInsertAt = new QLabel(this);
  lblInsertAt->setObjectName(QStringLiteral("lblInsertAt"));
  Main->addWidget(lblInsertAt);

  auto* Buttons = new QDialogButtonBox(this);
  QPushButton* Ok = Buttons->addButton(rsPatternOk, QDialogButtonBox::AcceptRole);
  Ok->setObjectName(QStringLiteral("btnOk"));
  QPushButton* Cancel = Buttons->addButton(rsDlgCancel, QDialogButtonBox::RejectRole);
  Cancel->setObjectName(QStringLiteral("btnCancel"));
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Main->addWidget(Buttons);
  // Called once everything exists, so edSteps starts with the count for the first kind with no
  // outputs checked: 1.
  UpdateSteps();
}

void TfmPattern::SetOuts(const std::vector<int>& Outs) {
  // An output is checked exactly when its number is in Outs. Duplicates and numbers outside
  // 1..OutCount have no effect.
  for (int K = 1; K <= OutCount; ++K) btnOut[K]->setChecked(std::find(Outs.begin(), Outs.end(), K) != Outs.end());
  // The explicit call covers the case where no button changed and so none emitted toggled.
  UpdateSteps();
}

std::vector<int> TfmPattern::Outs() const {
  std::vector<int> Outs;
  // The result lists checked outputs in ascending order.
  for (int K = 1; K <= OutCount; ++K)
    if (btnOut[K]->isChecked()) Outs.push_back(K);
  return Outs;
}

void TfmPattern::SetRow(int Row) { lblInsertAt->setText(rsPatternInsertAt.arg(Row)); }

TPatternRequest TfmPattern::Request() const {
  TPatternRequest S;
  S.Kind = static_cast<TPatternKind>(cbPatternKind->currentData().toInt());
  S.Outs = Outs();
  S.Steps = edSteps->value();
  S.Duration = edDuration->value();
  return S;
}

void TfmPattern::UpdateSteps() {
  // Returns while the combo box or spin box is still null, since either pointer may not exist yet
  // when this is called.
  if (!cbPatternKind || !edSteps) return;
  // With no outputs checked, M counts as one. With 5 outputs: Chase gives 5, FillEmpty 10,
  // Alternate or Blink 2, and AllOn 1. Each call overwrites any value the user typed.
  const int M = std::max(1, static_cast<int>(Outs().size()));
  int Steps = 1;
  switch (static_cast<TPatternKind>(cbPatternKind->currentData().toInt())) {
    case TPatternKind::Chase:
    case TPatternKind::ChaseBack: Steps = M; break;
    case TPatternKind::FillEmpty: Steps = 2 * M; break;
    case TPatternKind::Alternate:
    case TPatternKind::Blink: Steps = 2; break;
    case TPatternKind::AllOn:
    case TPatternKind::AllOff: Steps = 1; break;
  }
  edSteps->setValue(Steps);
}

bool TfmPattern::Execute(TPatternRequest& Request) {
  // Request is written only when the dialog is accepted; otherwise the caller's value is left as
  // it was.
  if (exec() != QDialog::Accepted) return false;
  Request = this->Request();
  return true;
}
