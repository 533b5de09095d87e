// The options dialog: eight tabs of controls bound to the preferences, ports and output interface.
// OK stores them, Annuler stores nothing.
#include "frmOptions.h"
#include "frmOptionsRemote.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "uUserInterface.h"
#include "uUsb.h"
#include "uOutputStatus.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uRes.h"
#include "uSacnNet.h"
#include "uUtils.h"

// Set by the main window only while its options dialog exists, null otherwise; the window's
// refresh uses it to reach the dialog.
TfmOptions* fmOptions = nullptr;

namespace {

// The rich-text caption of a check box or radio button: a click on it clicks the button, and it
// looks disabled when the button is.
class TChoiceLabel : public QLabel {
 public:
  // Watches its target through an event filter so its enabled state follows the button's. Created
  // without a parent, it gets one when its row layout is put on a widget.
  TChoiceLabel(const QString& Html, QAbstractButton* Target, QWidget* Parent) : QLabel(Html, Parent), FTarget(Target) {
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Target->installEventFilter(this);
  }

 protected:
  // Clicks the target only on a left release inside the label while the target is enabled, so
  // pressing and dragging off the caption does nothing. click() emits clicked and toggled as a
  // real click would.
  void mouseReleaseEvent(QMouseEvent* Event) override {
    if (Event->button() == Qt::LeftButton && FTarget->isEnabled() && rect().contains(Event->position().toPoint()))
      FTarget->click();
  }
  // Every event goes on to QLabel; the filter only mirrors the enabled state and consumes nothing.
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == FTarget && Event->type() == QEvent::EnabledChange) setEnabled(FTarget->isEnabled());
    return QLabel::eventFilter(Watched, Event);
  }

 private:
  QAbstractButton* FTarget;
};

// Builds one row: the button aligned to the top, so it lines up with the first line of a wrapped
// caption, and the caption taking all remaining width. The caption is named after the button plus
// "Caption", e.g. cbBlackoutStopRunCaption.
template <typename TButton>
TButton* AddChoice(QBoxLayout* Layout, const QString& Name, const QString& Html) {
  auto* Row = new QHBoxLayout;
  Row->setSpacing(4);
  auto* B = new TButton;
  B->setObjectName(Name);
  Row->addWidget(B, 0, Qt::AlignTop);
  auto* L = new TChoiceLabel(Html, B, nullptr);
  L->setObjectName(Name + QStringLiteral("Caption"));
  Row->addWidget(L, 1);
  Layout->addLayout(Row);
  return B;
}

// A spin box of fixed width 56 with the inclusive range Min..Max. Its wrapping caption has the
// spin box as buddy, so the caption's shortcut letter focuses it.
QSpinBox* AddSpin(QBoxLayout* Layout, const QString& Name, int Min, int Max, const QString& Caption) {
  auto* Row = new QHBoxLayout;
  auto* S = new QSpinBox;
  S->setObjectName(Name);
  S->setRange(Min, Max);
  S->setFixedWidth(56);
  Row->addWidget(S);
  auto* L = new QLabel(Caption);
  L->setWordWrap(true);
  L->setBuddy(S);
  Row->addWidget(L, 1);
  Layout->addLayout(Row);
  return S;
}

// A rich-text paragraph that wraps to the width of its layout.
QLabel* AddText(QBoxLayout* Layout, const QString& Name, const QString& Html) {
  auto* L = new QLabel(Html);
  L->setObjectName(Name);
  L->setTextFormat(Qt::RichText);
  L->setWordWrap(true);
  Layout->addWidget(L);
  return L;
}

// One page of the tab widget, which takes ownership of it; the returned layout fills the page with
// an 8 pixel margin.
QVBoxLayout* AddTab(QTabWidget* Tabs, const QString& Name, const QString& Caption) {
  auto* Page = new QWidget;
  Page->setObjectName(Name);
  auto* Layout = new QVBoxLayout(Page);
  Layout->setContentsMargins(8, 8, 8, 8);
  Tabs->addTab(Page, Caption);
  return Layout;
}

// Group is an out parameter set to the new group box, so the caller's member is filled; the
// returned layout is the box's inside.
QVBoxLayout* AddGroup(QBoxLayout* Layout, QGroupBox*& Group, const QString& Name, const QString& Caption) {
  Group = new QGroupBox(Caption);
  Group->setObjectName(Name);
  auto* Inner = new QVBoxLayout(Group);
  Inner->setSpacing(5);
  Layout->addWidget(Group);
  return Inner;
}

// Sets a value without emitting valueChanged. For edComNum1 this keeps the port test and the main
// window refresh from running on every fill; Options_Get then runs the test itself once.
void SetSpin(QSpinBox* S, int Value) {
  const bool Old = S->blockSignals(true);
  S->setValue(Value);
  S->blockSignals(Old);
}

}  // namespace

// The dialog has a fixed 514 by 409 size. The tab widget and the two buttons sit at absolute
// positions; the tab pages are laid out by box layouts.
TfmOptions::TfmOptions(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("fmOptions"));
  setWindowTitle(rsOptionsCaption);
  setFixedSize(514, 409);
  setSizeGripEnabled(false);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(8, 8, 498, 358);
  PageControl1->setStyleSheet(QStringLiteral(
      "QTabBar::tab { background: #E4E4E4; border: 1px solid #A0A0A0; border-bottom: none; padding: 3px 7px;"
      " margin-right: 1px; } QTabBar::tab:selected { background: #FFFF00; font-weight: bold; }"));

  QVBoxLayout* L = AddTab(PageControl1, QStringLiteral("tsBlackout"), rsTabBlackout);
  cbBlackoutStopRun = AddChoice<QCheckBox>(L, QStringLiteral("cbBlackoutStopRun"), rsOptBlackoutStopRun);
  L->addStretch();

  L = AddTab(PageControl1, QStringLiteral("tsForced"), rsTabForced);
  cbForcedMultiselect = AddChoice<QCheckBox>(L, QStringLiteral("cbForcedMultiselect"), rsOptForcedMultiselect);
  L->addStretch();

  L = AddTab(PageControl1, QStringLiteral("tsInterface"), rsTabInterface);
  L->setSpacing(7);
  HTMLStaticText1 = AddText(L, QStringLiteral("HTMLStaticText1"), rsOptInterfaceTitle);
  // The seven radio buttons share the tab page as parent, so Qt's auto-exclusivity makes them one
  // group.
  rbLptInterface8 = AddChoice<QRadioButton>(L, QStringLiteral("rbLptInterface8"), rsOptLptInterface8);
  rbLptInterface8p8 = AddChoice<QRadioButton>(L, QStringLiteral("rbLptInterface8p8"), rsOptLptInterface8p8);
  rbLptInterface32 = AddChoice<QRadioButton>(L, QStringLiteral("rbLptInterface32"), rsOptLptInterface32);
  rbComInterface32 = AddChoice<QRadioButton>(L, QStringLiteral("rbComInterface32"), rsOptComInterface32);
  rbUsbInterface32 = AddChoice<QRadioButton>(L, QStringLiteral("rbUsbInterface32"), rsOptUsbInterface32);
  rbNetInterface32 = AddChoice<QRadioButton>(L, QStringLiteral("rbNetInterface32"), rsOptNetInterface32);
  rbOlaInterface32 = AddChoice<QRadioButton>(L, QStringLiteral("rbOlaInterface32"), rsOptOlaInterface32);
  // Enabled only when Ola_Available returns true.
  rbOlaInterface32->setEnabled(Ola_Available());
  // A starting choice, so the group has one button checked before Options_Get runs.
  rbLptInterface8->setChecked(true);
  L->addStretch();
  HTMLStaticText3 = AddText(L, QStringLiteral("HTMLStaticText3"), rsOptInterfaceRemarks);

  L = AddTab(PageControl1, QStringLiteral("tsCom"), rsTabCom);
  QVBoxLayout* G = AddGroup(L, GroupBox2, QStringLiteral("GroupBox2"), rsOptComGroup);
  // Holds the none text until Options_Get puts in the detected ports text.
  lblComNumDetected = new QLabel(rsOptComDetected + rsOptComNone);
  lblComNumDetected->setObjectName(QStringLiteral("lblComNumDetected"));
  lblComNumDetected->setStyleSheet(QStringLiteral("color: #808080;"));
  lblComNumDetected->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  G->addWidget(lblComNumDetected);
  HTMLabel1 = AddText(G, QStringLiteral("HTMLabel1"), rsOptComParam);
  edComNum1 = AddSpin(G, QStringLiteral("edComNum1"), 1, 255, rsOptComNum);
  // The access test opens the port: run it on a finished number, not at every keystroke.
  edComNum1->setKeyboardTracking(false);
  auto* ComRow = new QHBoxLayout;
  lclCommNumError = new QLabel(rsOptComNotAccessible);
  lclCommNumError->setObjectName(QStringLiteral("lclCommNumError"));
  lclCommNumError->setStyleSheet(QStringLiteral("color: #FFFF00; background: #FF0000; font-weight: bold; padding: 1px 4px;"));
  // Hidden until a port test fails.
  lclCommNumError->hide();
  ComRow->addWidget(lclCommNumError);
  lblComDevice = new QLabel;
  lblComDevice->setObjectName(QStringLiteral("lblComDevice"));
  lblComDevice->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ComRow->addWidget(lblComDevice, 1);
  G->addLayout(ComRow);
  cbComRTSAddDelay = AddChoice<QCheckBox>(G, QStringLiteral("cbComRTSAddDelay"), rsOptComRTSAddDelay);
  edComRTSDelayBefore = AddSpin(G, QStringLiteral("edComRTSDelayBefore"), 0, 255, rsOptComRTSDelayBefore);
  edComRTSDelayAfter = AddSpin(G, QStringLiteral("edComRTSDelayAfter"), 0, 255, rsOptComRTSDelayAfter);
  L->addStretch();

  L = AddTab(PageControl1, QStringLiteral("tsLpt"), rsTabLpt);
  G = AddGroup(L, GroupBox1, QStringLiteral("GroupBox1"), rsOptLptGroup);
  // Each tuple holds a pointer to the member to fill, its object name and its caption, so both
  // address edits are built alike.
  for (auto [Edit, Name, Caption] : {std::tuple{&edLptAddr1, "edLptAddr1", &rsOptLptAddr1},
                                     std::tuple{&edLptAddr2, "edLptAddr2", &rsOptLptAddr2}}) {
    auto* Row = new QHBoxLayout;
    *Edit = new QLineEdit;
    (*Edit)->setObjectName(QString::fromLatin1(Name));
    (*Edit)->setFixedWidth(56);
    Row->addWidget(*Edit);
    auto* Label = new QLabel(*Caption);
    Label->setBuddy(*Edit);
    Row->addWidget(Label, 1);
    G->addLayout(Row);
  }
  HTMLStaticText2 = AddText(G, QStringLiteral("HTMLStaticText2"), rsOptLptAddrHelp);
  cbLptCtrlAddDelay = AddChoice<QCheckBox>(G, QStringLiteral("cbLptCtrlAddDelay"), rsOptLptCtrlAddDelay);
  edLptDataBlocDelay = AddSpin(G, QStringLiteral("edLptDataBlocDelay"), 0, 255, rsOptLptDataBlocDelay);
  edLptCtrlDelay = AddSpin(G, QStringLiteral("edLptCtrlDelay"), 0, 255, rsOptLptCtrlDelay);
  cbLptDriverLoadOnAppStartup =
      AddChoice<QCheckBox>(G, QStringLiteral("cbLptDriverLoadOnAppStartup"), rsOptLptDriverLoad);
  L->addStretch();

  L = AddTab(PageControl1, QStringLiteral("tsUsb"), rsTabUsb);
  G = AddGroup(L, GroupBox3, QStringLiteral("GroupBox3"), rsOptUsbGroup);
  HTMLStaticText4 = AddText(G, QStringLiteral("HTMLStaticText4"), rsOptUsbHelp);
  // Any link in the USB help opens the readme file, whatever its target.
  connect(HTMLStaticText4, &QLabel::linkActivated, this, [] { ShellOpen(ReadmeFileName); });
  Label5 = new QLabel(rsOptUsbLabel);
  Label5->setObjectName(QStringLiteral("Label5"));
  Label5->setStyleSheet(QStringLiteral("font-weight: bold;"));
  G->addWidget(Label5);
  auto* UsbRow = new QHBoxLayout;
  Button1 = new QPushButton(rsOptUsbSearch);
  Button1->setObjectName(QStringLiteral("Button1"));
  // Not auto-default, so Enter in the dialog still reaches OK instead of starting a search.
  Button1->setAutoDefault(false);
  UsbRow->addWidget(Button1);
  lblInterfaceUsbDetected = new QLabel(rsOptUsbDesign);
  lblInterfaceUsbDetected->setObjectName(QStringLiteral("lblInterfaceUsbDetected"));
  UsbRow->addWidget(lblInterfaceUsbDetected, 1);
  G->addLayout(UsbRow);
  L->addStretch();

  L = AddTab(PageControl1, QStringLiteral("tsNetwork"), rsOptTabNetwork);
  L->setSpacing(3);
  G = AddGroup(L, GroupBoxNet, QStringLiteral("GroupBoxNet"), rsOptNetSacnGroup);
  edNetUniverse = AddSpin(G, QStringLiteral("edNetUniverse"), Sacn::UniverseMin, Sacn::UniverseMax, rsOptNetUniverse);
  for (auto [Edit, Name, Caption] : {std::tuple{&edNetDestination, "edNetDestination", &rsOptNetDestination},
                                     std::tuple{&edNetSourceName, "edNetSourceName", &rsOptNetSourceName}}) {
    auto* Row = new QHBoxLayout;
    auto* Label = new QLabel(*Caption);
    Row->addWidget(Label);
    *Edit = new QLineEdit;
    (*Edit)->setObjectName(QString::fromLatin1(Name));
    Label->setBuddy(*Edit);
    Row->addWidget(*Edit, 1);
    G->addLayout(Row);
  }
  // The name accepts at most one character fewer than Sacn::SourceNameSize.
  edNetSourceName->setMaxLength(Sacn::SourceNameSize - 1);
  edNetFirstChannel =
      AddSpin(G, QStringLiteral("edNetFirstChannel"), Sacn::FirstChannelMin, Sacn::FirstChannelMax, rsOptNetFirstChannel);
  edNetOnValue = AddSpin(G, QStringLiteral("edNetOnValue"), 0, 255, rsOptNetOnValue);
  edNetPriority = AddSpin(G, QStringLiteral("edNetPriority"), 0, Sacn::PriorityMax, rsOptNetPriority);
  lblNetCid = new QLabel;
  lblNetCid->setObjectName(QStringLiteral("lblNetCid"));
  lblNetCid->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblNetCid->setStyleSheet(QStringLiteral("color: #808080;"));
  G->addWidget(lblNetCid);
  G = AddGroup(L, GroupBoxOla, QStringLiteral("GroupBoxOla"), rsOptNetOlaGroup);
  edOlaUniverse = AddSpin(G, QStringLiteral("edOlaUniverse"), 0, 999999, rsOptNetOlaUniverse);
  lblOlaStatus = new QLabel;
  lblOlaStatus->setObjectName(QStringLiteral("lblOlaStatus"));
  G->addWidget(lblOlaStatus);
  // The network spin boxes are widened to 70, over the 56 set by AddSpin.
  for (QSpinBox* S : {edNetUniverse, edNetFirstChannel, edNetOnValue, edNetPriority, edOlaUniverse}) S->setFixedWidth(70);
  L->addStretch();

  L = AddTab(PageControl1, QStringLiteral("tsMisc"), rsTabMisc);
  cbGuiGridCellColorByGroupe =
      AddChoice<QCheckBox>(L, QStringLiteral("cbGuiGridCellColorByGroupe"), rsOptGuiGridCellColorByGroupe);
  L->addStretch();

  L = AddTab(PageControl1, QStringLiteral("tsDebug"), rsTabDebug);
  cbDebugWriteInfosToDebugFile =
      AddChoice<QCheckBox>(L, QStringLiteral("cbDebugWriteInfosToDebugFile"), rsOptDebugWriteInfos);
  L->addStretch();

  // Filled by Options_Get and stored by Options_Set together with the other tabs.
  RemoteTab = new TOptionsRemoteTab(PageControl1);

  // The dialog always opens on the first tab.
  PageControl1->setCurrentIndex(0);

  btnOK = new QPushButton(rsDlgOk, this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(344, 376, 75, 25);
  btnOK->setDefault(true);
  btnCancel = new QPushButton(rsDlgCancel, this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setGeometry(428, 376, 75, 25);
  // Not auto-default, so focus on Cancel does not take Enter away from OK.
  btnCancel->setAutoDefault(false);

  connect(btnOK, &QPushButton::clicked, this, &TfmOptions::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // A new number tests the port, which may open or close it: the main window shows its lamps after.
  connect(edComNum1, &QSpinBox::valueChanged, this, [this] {
    edComNum1Change();
    App_GuiRefresh();
  });
  // Toggled fires on changes made in code too, so each setChecked in Options_Get that changes a
  // box also updates its spin boxes.
  connect(cbComRTSAddDelay, &QCheckBox::toggled, this, &TfmOptions::cbComRTSAddDelayClick);
  connect(cbLptCtrlAddDelay, &QCheckBox::toggled, this, &TfmOptions::cbLptCtrlAddDelayClick);
  connect(Button1, &QPushButton::clicked, this, &TfmOptions::Button1Click);
}

// Fills every control from Options_Read. The COM number is set silently, then tested once. Each
// delay box is set and its handler then called, because toggled fires only on a change and an
// unchanged box would leave its spins' enabled state as built.
void TfmOptions::Options_Get() {
  const TOptionsValues V = Options_Read();
  cbBlackoutStopRun->setChecked(V.BlackOutStopRun);
  cbForcedMultiselect->setChecked(V.ForcedMultiselect);
  lblComNumDetected->setText(Options_DetectedPortsText());
  SetSpin(edComNum1, V.ComNum1);
  edComNum1Change();
  cbComRTSAddDelay->setChecked(V.ComRTSAddDelay);
  SetSpin(edComRTSDelayBefore, V.ComRTSDelayBefore);
  SetSpin(edComRTSDelayAfter, V.ComRTSDelayAfter);
  cbComRTSAddDelayClick();
  cbLptDriverLoadOnAppStartup->setChecked(V.LptDriverLoadOnAppStartup);
  edLptAddr1->setText(V.LptAddr1);
  edLptAddr2->setText(V.LptAddr2);
  cbLptCtrlAddDelay->setChecked(V.LptCtrlAddDelay);
  SetSpin(edLptDataBlocDelay, V.LptDataBlocDelay);
  SetSpin(edLptCtrlDelay, V.LptCtrlDelay);
  cbLptCtrlAddDelayClick();
  // The USB status and the USB radio's enabled state are set before the stored interface is
  // checked.
  Button1Click();
  // Any type not listed, ot8 included, checks rbLptInterface8. A stored choice is checked even
  // when the port or USB test has just disabled its button.
  switch (V.Interface) {
    case ot8p8:
      rbLptInterface8p8->setChecked(true);
      break;
    case ot32:
      rbLptInterface32->setChecked(true);
      break;
    case ot32c:
      rbComInterface32->setChecked(true);
      break;
    case ot32h:
      rbUsbInterface32->setChecked(true);
      break;
    case ot32e:
      rbNetInterface32->setChecked(true);
      break;
    case ot32o:
      rbOlaInterface32->setChecked(true);
      break;
    default:
      rbLptInterface8->setChecked(true);
      break;
  }
  cbGuiGridCellColorByGroupe->setChecked(V.GuiGridCellColorByGroupe);
  cbDebugWriteInfosToDebugFile->setChecked(V.DebugWriteInfosToDebugFile);
  // No control edits the CID: it is kept here and handed back unchanged by Values.
  FNetCid = V.Net.Cid;
  SetSpin(edNetUniverse, V.Net.Universe);
  edNetDestination->setText(V.Net.Destination);
  SetSpin(edNetFirstChannel, V.Net.FirstChannel);
  SetSpin(edNetOnValue, V.Net.OnValue);
  SetSpin(edNetPriority, V.Net.Priority);
  edNetSourceName->setText(V.Net.SourceName);
  lblNetCid->setText(rsOptNetCid.arg(V.Net.Cid.toString(QUuid::WithoutBraces)));
  SetSpin(edOlaUniverse, V.Net.OlaUniverse);
  lblOlaStatus->setText(Ola_StatusText(Net_OlaConnected()));
  RemoteTab->Fill();
}

// Reads every control back into one set of values; nothing is stored here.
TOptionsValues TfmOptions::Values() const {
  TOptionsValues V;
  V.BlackOutStopRun = cbBlackoutStopRun->isChecked();
  V.ForcedMultiselect = cbForcedMultiselect->isChecked();
  V.ComNum1 = edComNum1->value();
  V.ComRTSAddDelay = cbComRTSAddDelay->isChecked();
  V.ComRTSDelayBefore = edComRTSDelayBefore->value();
  V.ComRTSDelayAfter = edComRTSDelayAfter->value();
  V.LptDriverLoadOnAppStartup = cbLptDriverLoadOnAppStartup->isChecked();
  V.LptAddr1 = edLptAddr1->text();
  V.LptAddr2 = edLptAddr2->text();
  V.LptCtrlAddDelay = cbLptCtrlAddDelay->isChecked();
  V.LptDataBlocDelay = edLptDataBlocDelay->value();
  V.LptCtrlDelay = edLptCtrlDelay->value();
  V.Interface = ProgBank.OutType;  // none checked: unchanged
  const std::pair<QRadioButton*, TOutType> Choices[] = {{rbLptInterface8, ot8},
                                                         {rbLptInterface8p8, ot8p8},
                                                         {rbLptInterface32, ot32},
                                                         {rbComInterface32, ot32c},
                                                         {rbUsbInterface32, ot32h},
                                                         {rbNetInterface32, ot32e},
                                                         {rbOlaInterface32, ot32o}};
  // The first checked button in table order wins; with auto-exclusive radios at most one is
  // checked.
  for (const auto& [Radio, Type] : Choices)
    if (Radio->isChecked()) {
      V.Interface = Type;
      break;
    }
  V.GuiGridCellColorByGroupe = cbGuiGridCellColorByGroupe->isChecked();
  V.DebugWriteInfosToDebugFile = cbDebugWriteInfosToDebugFile->isChecked();
  V.Net.Universe = edNetUniverse->value();
  // Spaces around the destination are dropped; the source name is kept as typed.
  V.Net.Destination = edNetDestination->text().trimmed();
  V.Net.FirstChannel = edNetFirstChannel->value();
  V.Net.OnValue = edNetOnValue->value();
  V.Net.Priority = edNetPriority->value();
  V.Net.SourceName = edNetSourceName->text();
  V.Net.Cid = FNetCid;
  V.Net.OlaUniverse = edOlaUniverse->value();
  return V;
}

// Stores the general values first, then the remote tab's.
void TfmOptions::Options_Set() {
  Options_Store(Values());
  RemoteTab->Store();
}

// An OK pressed while a port test runs is only remembered. edComNum1Change calls this again once
// the test ends, so the stored values hold the last tested number.
void TfmOptions::btnOKClick() {
  if (FTesting) {
    FOkPending = true;
    return;
  }
  Options_Set();
  accept();
}

// The port test processes events, so this can be entered again; the nested call only sets FRetest,
// and the loop tests the current number once more. If the user steps from 3 to 4 and then 5 while
// 3 is being tested, the loop next tests 5, and 4 is never tested.
void TfmOptions::edComNum1Change() {
  if (FTesting) {
    // The test waits with events processed: a new number is tested once the current test ends.
    FRetest = true;
    return;
  }
  FTesting = true;
  bool Ok = false;
  int Number = 0;
  do {
    FRetest = false;
    Number = edComNum1->value();
    Ok = Options_ComAccessTest(Number);
  } while (FRetest);
  FTesting = false;
  // Only the last test counts: it sets the error mark, the COM radio's enabled state and the
  // device text.
  lclCommNumError->setVisible(!Ok);
  rbComInterface32->setEnabled(Ok);
  lblComDevice->setText(Options_ComDeviceText(Number));
  // A deferred OK runs now that FTesting is clear, so it stores and closes.
  if (FOkPending) {
    FOkPending = false;
    btnOKClick();
  }
}

// The two RTS delays can be edited only while the box is checked.
void TfmOptions::cbComRTSAddDelayClick() {
  const bool On = cbComRTSAddDelay->isChecked();
  edComRTSDelayBefore->setEnabled(On);
  edComRTSDelayAfter->setEnabled(On);
}

// Same rule for the two LPT delays.
void TfmOptions::cbLptCtrlAddDelayClick() {
  const bool On = cbLptCtrlAddDelay->isChecked();
  edLptDataBlocDelay->setEnabled(On);
  edLptCtrlDelay->setEnabled(On);
}

// Called from the search button, from Options_Get and from each main window refresh while the
// dialog is open. The USB choice is enabled only when OutputStatus reports the board detected.
void TfmOptions::Button1Click() {
  lblInterfaceUsbDetected->setText(Usb_StatusText());
  rbUsbInterface32->setEnabled(OutputStatus.UsbDetected);
}
