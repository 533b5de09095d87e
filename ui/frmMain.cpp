// The main window's construction: its controls and menus, and the start of the application in it.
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
#include "uRes.h"
#include "uSacnNet.h"
#include "uSelector.h"
#include "uUtils.h"
#include "uUsb.h"
#include "uUndo.h"
#include "uVerbs.h"
#include "uWidgets.h"

namespace {

// Hints appear after 10 ms.
class TAppStyle : public QProxyStyle {
 public:
  // Only the tooltip wake-up delay is changed; every other hint is left to the base style.
  int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                QStyleHintReturn* Return) const override {
    if (Hint == QStyle::SH_ToolTip_WakeUpDelay) return 10;
    return QProxyStyle::styleHint(Hint, Option, Widget, Return);
  }
};

QLabel* MakeLabel(QWidget* Parent, const QString& Name, const QString& Text, int X, int Y, bool Title) {
  auto* L = new QLabel(Text, Parent);
  L->setObjectName(Name);
  L->setStyleSheet(Title ? QStringLiteral("color: #00FFFF; font-weight: bold;") : QStringLiteral("color: #C0C0C0;"));
  L->move(X, Y);
  L->adjustSize();
  return L;
}

// Each mark sits on the row at Y = 8 and is hidden when created, so it appears only when other
// code shows it.
QLabel* MakeStatusMark(QWidget* Parent, const QString& Name, const QString& Text, int X) {
  auto* L = new QLabel(Text, Parent);
  L->setObjectName(Name);
  L->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold; text-decoration: line-through;"));
  L->move(X, 8);
  L->adjustSize();
  L->hide();
  return L;
}

// autoFillBackground is required for the black Window colour of the palette to be painted behind
// the segments. Every display starts by showing 1.
QLCDNumber* MakeDisplay(QWidget* Parent, const QString& Name, int Digits, int X, int Y, int W) {
  auto* D = new QLCDNumber(Digits, Parent);
  D->setObjectName(Name);
  D->setSegmentStyle(QLCDNumber::Flat);
  D->setFrameShape(QFrame::NoFrame);
  D->setAutoFillBackground(true);
  QPalette P = D->palette();
  P.setColor(QPalette::Window, Qt::black);
  P.setColor(QPalette::WindowText, QColor(0, 255, 0));
  D->setPalette(P);
  D->setGeometry(X, Y, W, 25);
  D->display(1);
  return D;
}

template <typename TButton>
TButton* MakeChoice(QWidget* Parent, const QString& Name, const QString& Text, int X, int Y) {
  auto* B = new TButton(Text, Parent);
  B->setObjectName(Name);
  B->setStyleSheet(QStringLiteral("color: #C0C0C0;"));
  B->move(X, Y);
  B->adjustSize();
  return B;
}

}  // namespace

// The style and the event filter are installed on the application, so this window sees events from
// every widget until its destructor removes the filter. BuildControls must run before BuildMenus,
// because the menus connect to GridProgView and Background. The resize comes after the menus,
// because the menu bar's height is added to the design's 426.
TfmMain::TfmMain() {
  setObjectName(QStringLiteral("fmMain"));
  qApp->setStyle(new TAppStyle);
  qApp->installEventFilter(this);
  QFont Font(QStringLiteral("Liberation Sans"));
  Font.setPointSize(8);
  setFont(Font);
  qApp->setWindowIcon(App_Icon());
  setWindowIcon(App_Icon());

  BuildControls();
  BuildMenus();
  resize(688, 426 + menuBar()->sizeHint().height());  // the design's client area below the menus
  SavePromptWindow = new TfmProgSave(this);
  Panel_Reset();
  UserInterface_Set(this);
  // The OLA link comes or goes between two commands: the window shows it at once.
  Net_OnOlaStatus = [this] { Refresh(); };
}

// FormCreate and Refresh run before the saved placement is applied.
void TfmMain::Start() {
  FormCreate();
  Refresh();

  const TWindowPlacement& W = Panel.Placement;
  const QRect Screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
  // The saved placement is used only when it is valid and overlaps the available screen area. For
  // example, a window last placed on a monitor that is no longer there keeps the default size and
  // position. When no primary screen is known, the check is skipped.
  if (W.Valid && (Screen.isNull() || Screen.intersects(QRect(W.Left, W.Top, W.Width, W.Height)))) {
    resize(W.Width, W.Height);
    move(W.Left, W.Top);
    // Maximizing comes after the resize and move, so the normal geometry under the maximized
    // window is the saved one.
    if (W.Maximized) setWindowState(Qt::WindowMaximized);
  }
}

// The destructor undoes the constructor's links to the application: the event filter, the user
// interface pointer and the OLA callback.
TfmMain::~TfmMain() {
  qApp->removeEventFilter(this);
  UserInterface_Set(nullptr);
  Net_OnOlaStatus = nullptr;
}

void TfmMain::BuildControls() {
  Background = new TGradientPanel(this);
  Background->setObjectName(QStringLiteral("Background"));
  Background->setContextMenuPolicy(Qt::CustomContextMenu);
  setCentralWidget(Background);
  QWidget* P = Background;

  MakeLabel(P, QStringLiteral("Label1"), rsMainProgSelect, 8, 8, true);
  // The buttons are 72 pixels apart but 73 wide, so neighbours overlap by one pixel. btnProg is
  // indexed from 1, hence ProgX[N - 1].
  static const int ProgX[ProgCount] = {8, 80, 152, 224, 296, 368, 440, 512};
  for (int N = 1; N <= ProgCount; ++N) {
    auto* B = new THtmlButtonWidget(P);
    B->setObjectName(QStringLiteral("btnProg%1").arg(N));
    B->setGeometry(ProgX[N - 1], 24, 73, 49);
    // Every control's action goes through Handle. N is captured by value, so each button keeps its
    // own program number.
    connect(B, &QAbstractButton::clicked, this, [this, N] { Handle([N] { Verb_ProgramSelect(N); }); });
    btnProg[N] = B;
  }
  btnBlackout = new THtmlButtonWidget(P);
  btnBlackout->setObjectName(QStringLiteral("btnBlackout"));
  btnBlackout->setGeometry(592, 24, 96, 49);
  connect(btnBlackout, &QAbstractButton::clicked, this, [this] { Handle([] { Verb_Blackout(TSwitch::swToggle); }); });

  lblInitCOMDisabled = MakeStatusMark(P, QStringLiteral("lblInitCOMDisabled"), rsMainMarkCom, 591);
  lblInitLPTDisabled = MakeStatusMark(P, QStringLiteral("lblInitLPTDisabled"), rsMainMarkLpt, 620);
  lblInitUSBDisabled = MakeStatusMark(P, QStringLiteral("lblInitUSBDisabled"), rsMainMarkUsb, 650);
  // Shown while the OLA output is in use and olad does not answer.
  lblInitOLADisabled = MakeStatusMark(P, QStringLiteral("lblInitOLADisabled"), rsMainMarkOla, 560);
  // Events for the USB mark, and later for lblProg and Background, also pass through this window's
  // eventFilter.
  lblInitUSBDisabled->installEventFilter(this);
  lblRemoteBanner = new QLabel(P);
  lblRemoteBanner->setObjectName(QStringLiteral("lblRemoteBanner"));
  lblRemoteBanner->setTextFormat(Qt::PlainText);
  lblRemoteBanner->setStyleSheet(QStringLiteral("color: #FFFF00; background: #C00000; font-weight: bold; padding: 2px 6px;"));
  lblRemoteBanner->hide();

  cbProgSelectChangeAtEnd = MakeChoice<QCheckBox>(
      P, QStringLiteral("cbProgSelectChangeAtEnd"),
      rsMainChangeAtEnd, 8, 76);
  // clicked is emitted only for user clicks and click(), not for setChecked, so a refresh that
  // sets the box does not re-run the handler.
  connect(cbProgSelectChangeAtEnd, &QCheckBox::clicked, this, [this](bool Checked) {
    Handle([Checked] {
      Panel.cbProgSelectChangeAtEnd = Checked;
      cbProgSelectChangeAtEndClick();
    });
  });

  MakeLabel(P, QStringLiteral("Label2"), rsMainSpeed, 8, 104, true);
  rbSpeedProg = MakeChoice<QRadioButton>(P, QStringLiteral("rbSpeedProg"),
                                         rsMainSpeedProg, 8, 120);
  rbSpeedFixed = MakeChoice<QRadioButton>(P, QStringLiteral("rbSpeedFixed"),
                                          rsMainSpeedFixed, 216, 120);
  BindRadioPair(rbSpeedProg, rbSpeedFixed, [](bool SpeedProg) { Verb_SpeedFromProgram(SpeedProg); });

  ledRun = new TLedWidget(clRed, clMaroon, P);
  ledRun->setObjectName(QStringLiteral("ledRun"));
  ledRun->setGeometry(360, 117, 17, 17);

  tbSpeedFixed = new QSlider(Qt::Horizontal, P);
  tbSpeedFixed->setObjectName(QStringLiteral("tbSpeedFixed"));
  tbSpeedFixed->setGeometry(380, 112, 205, 26);
  // The slider's range is 50 to 1500, starting at 1320. valueChanged fires for setValue as well as
  // for dragging, so any programmatic move also goes through Handle.
  tbSpeedFixed->setRange(50, 1500);
  tbSpeedFixed->setValue(1320);
  connect(tbSpeedFixed, &QSlider::valueChanged, this, [this](int Value) {
    Handle([Value] {
      Panel.tbSpeedFixed = Value;
      tbSpeedFixedChange();
    });
  });
  DisplayTimer = MakeDisplay(P, QStringLiteral("DisplayTimer"), 4, 592, 112, 52);
  MakeLabel(P, QStringLiteral("Label6"), rsMainMs, 648, 120, false);

  lblProg = MakeLabel(P, QStringLiteral("lblProg"), rsLblProg, 8, 152, false);
  lblProg->setTextFormat(Qt::PlainText);  // it shows a name the user typed
  lblProg->installEventFilter(this);

  btnProgOn = new QToolButton(P);
  btnProgOn->setObjectName(QStringLiteral("btnProgOn"));
  btnProgOn->setText(rsMainOn);
  btnProgOn->setGeometry(8, 168, 65, 49);
  btnProgOff = new QToolButton(P);
  btnProgOff->setObjectName(QStringLiteral("btnProgOff"));
  btnProgOff->setText(rsMainOff);
  btnProgOff->setGeometry(72, 168, 65, 49);
  const QString LatchStyle = QStringLiteral(
      "QToolButton { background: #C0C0C0; color: black; font-weight: bold; font-size: 13pt; border: 1px solid #303030;"
      " border-radius: 3px; } QToolButton:checked { background: %1; }");
  // %1 in the style is the colour of the checked state: green for On, red for Off.
  btnProgOn->setStyleSheet(LatchStyle.arg(QStringLiteral("#00FF00")));
  btnProgOff->setStyleSheet(LatchStyle.arg(QStringLiteral("#FF0000")));
  // The exclusive group keeps exactly one of On and Off checked, with Off at start. Each button
  // passes whether it is On.
  auto* OnOff = new QButtonGroup(this);
  OnOff->setExclusive(true);
  for (QToolButton* B : {btnProgOn, btnProgOff}) {
    B->setCheckable(true);
    OnOff->addButton(B);
    connect(B, &QToolButton::clicked, this, [this, B] { Handle([B, this] { Verb_Play(B == btnProgOn); }); });
  }
  btnProgOff->setChecked(true);

  MakeLabel(P, QStringLiteral("Label3"), rsMainProgNumber, 144, 176, false);
  DisplayProg = MakeDisplay(P, QStringLiteral("DisplayProg"), 1, 144, 192, 41);
  MakeLabel(P, QStringLiteral("Label4"), rsMainLine, 200, 176, false);
  displayLine = MakeDisplay(P, QStringLiteral("displayLine"), 3, 200, 192, 57);

  rbProgAuto = MakeChoice<QRadioButton>(P, QStringLiteral("rbProgAuto"), rsMainAuto, 264, 194);
  rbProgManu = MakeChoice<QRadioButton>(P, QStringLiteral("rbProgManu"), rsMainManu, 316, 194);
  BindRadioPair(rbProgAuto, rbProgManu, [](bool Auto) {
    Panel.rbProgAuto = Auto;
    rbProgAutoClick();
  });

  rbProgAllowChange = MakeChoice<QCheckBox>(P, QStringLiteral("rbProgAllowChange"),
                                            rsMainAllowChange, 376, 162);
  connect(rbProgAllowChange, &QCheckBox::clicked, this, [this](bool Checked) {
    Handle([Checked] { Panel.rbProgAllowChange = Checked; });
  });

  btnProgNav = new QWidget(P);
  btnProgNav->setObjectName(QStringLiteral("btnProgNav"));
  btnProgNav->setGeometry(376, 192, 205, 25);
  struct TNavDef {
    const char* Name;
    QStyle::StandardPixmap Icon;
    TNavButton Button;
    // This is a pointer to the resource string, so the static table holds no copy of it.
    const QString* Tip;
  };
  static const TNavDef NavDefs[] = {
      {"btnNavPause", QStyle::SP_MediaPause, TNavButton::nbPause, &rsMainNavPause},
      {"btnNavPrev", QStyle::SP_MediaSkipBackward, TNavButton::nbPrev, &rsMainNavPrev},
      {"btnNavBack", QStyle::SP_MediaSeekBackward, TNavButton::nbBack, &rsMainNavBack},
      {"btnNavStep", QStyle::SP_MediaSeekForward, TNavButton::nbStep, &rsMainNavStep},
      {"btnNavNext", QStyle::SP_MediaSkipForward, TNavButton::nbNext, &rsMainNavNext},
  };
  int X = 0;
  for (const TNavDef& D : NavDefs) {
    auto* B = new QToolButton(btnProgNav);
    B->setObjectName(QString::fromLatin1(D.Name));
    B->setIcon(style()->standardIcon(D.Icon));
    B->setToolTip(*D.Tip);
    // The five buttons start at 0, 41, 82, 123 and 164, so the last one ends at 205, the width of
    // btnProgNav.
    B->setGeometry(X, 0, 41, 25);
    X += 41;
    const TNavButton Kind = D.Button;
    connect(B, &QToolButton::clicked, this, [this, Kind] { Handle([Kind] { btnProgNavButtonClick(Kind); }); });
  }

  btnForceOuts = new THtmlButtonWidget(P);
  btnForceOuts->setObjectName(QStringLiteral("btnForceOuts"));
  btnForceOuts->setGeometry(592, 168, 96, 49);
  // The outputs are forced only while the button is held: press starts forcing and release ends
  // it, both on behalf of the window.
  connect(btnForceOuts, &QAbstractButton::pressed, this,
          [this] { Handle([] { Verb_ForceButton(true, TForceHolder::fhWindow); }); });
  connect(btnForceOuts, &QAbstractButton::released, this,
          [this] { Handle([] { Verb_ForceButton(false, TForceHolder::fhWindow); }); });

  ledDriverLPT = new TLedWidget(clLime, clRed, P);
  ledDriverLPT->setObjectName(QStringLiteral("ledDriverLPT"));
  ledDriverLPT->setGeometry(8, 228, 8, 8);
  ledDriverLPT->setToolTip(rsMainLedLptHint);
  ledDriverCOM = new TLedWidget(clLime, clRed, P);
  ledDriverCOM->setObjectName(QStringLiteral("ledDriverCOM"));
  ledDriverCOM->setGeometry(16, 228, 8, 8);
  ledDriverCOM->setToolTip(rsMainLedComHint);

  ledsOutForced = new TLedRowWidget(P);
  ledsOutForced->setObjectName(QStringLiteral("ledsOutForced"));
  ledsOutForced->setGeometry(32, 228, 608, 8);
  ledsOutForced->SetColors(clAqua, clBlue);
  // The row reports the click's X and its own width, so the handler can tell which LED was hit.
  connect(ledsOutForced, &TLedRowWidget::MouseDown, this,
          [this](int X, int Width) { Handle([X, Width] { ledsOutForcedMouseDown(X, Width); }); });
  LedsOut = new TLedRowWidget(P);
  LedsOut->setObjectName(QStringLiteral("LedsOut"));
  LedsOut->setGeometry(32, 238, 608, 8);

  GridProgView = new TGridView(P);
  GridProgView->setObjectName(QStringLiteral("GridProg"));
  GridProgView->setContextMenuPolicy(Qt::CustomContextMenu);
  // Any change of grid state redraws the whole window through Refresh.
  connect(GridProgView, &TGridView::StateChanged, this, &TfmMain::Refresh);
  Background->installEventFilter(this);

  setMinimumSize(688, 300);
}

void TfmMain::BuildMenus() {
  ActFileOpenAll = MakeAction(QStringLiteral("ActFileOpenAll"), rsActFileOpenAll,
                              ActFileOpenAllExecute);
  ActFileOpenAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  ActFileSaveAll = MakeAction(QStringLiteral("ActFileSaveAll"), rsActFileSaveAll,
                              ActFileSaveAllExecute);
  ActFileSaveAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  ActFileSaveAllAs = MakeAction(QStringLiteral("ActFileSaveAllAs"),
                                rsActFileSaveAllAs, ActFileSaveAllAsExecute);
  ActProgNew = MakeAction(QStringLiteral("ActProgNew"), rsActProgNew, ActProgNewExecute);
  ActFileOpen = MakeAction(QStringLiteral("ActFileOpen"), rsActFileOpen,
                           ActFileOpenExecute);
  ActFileSave = MakeAction(QStringLiteral("ActFileSave"), rsActFileSave,
                           ActFileSaveExecute);
  ActFileSaveAs = MakeAction(QStringLiteral("ActFileSaveAs"),
                             rsActFileSaveAs, ActFileSaveAsExecute);
  // close() goes through the window's close handling, so quitting by menu or Ctrl+Q reaches the
  // same save prompt as closing the window.
  ActAppClose = MakeAction(QStringLiteral("ActAppClose"), rsActAppClose, [this] { close(); });
  ActAppClose->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
  ActProgRunOnce = MakeAction(QStringLiteral("ActProgRunOnce"), rsActProgRunOnce, ActProgRunOnceExecute);
  ActProgRunOnce->setCheckable(true);
  ActProgResetOnStop =
      MakeAction(QStringLiteral("ActProgResetOnStop"), rsActProgResetOnStop, ActProgResetOnStopExecute);
  ActProgResetOnStop->setCheckable(true);
  ActProgSetName = MakeAction(QStringLiteral("ActProgSetName"), rsActProgSetName,
                              ActProgSetNameExecute);
  ActGridFigureInsert = MakeAction(QStringLiteral("ActGridFigureInsert"),
                                   rsActGridFigureInsert,
                                   ActGridFigureInsertExecute);
  ActGridFigureInsert->setShortcut(QKeySequence(Qt::Key_Insert));
  ActGridFigureAdd = MakeAction(QStringLiteral("ActGridFigureAdd"), rsActGridFigureAdd,
                                ActGridFigureAddExecute);
  ActGridFigureDel = MakeAction(QStringLiteral("ActGridFigureDel"), rsActGridFigureDel,
                                ActGridFigureDelExecute);
  ActGridFigureDel->setShortcut(QKeySequence(Qt::Key_Delete));
  ActGridCopyToClipboardAsBmp = MakeAction(
      QStringLiteral("ActGridCopyToClipboardAsBmp"),
      rsActGridCopyToClipboardAsBmp,
      [this] { QGuiApplication::clipboard()->setPixmap(GridProgView->grab()); });
  ActGridCopyToClipboardAsBmp->setToolTip(QString());

  ActAppOptions = MakeAction(QStringLiteral("ActAppOptions"), rsActAppOptions, [this] { ActAppOptionsExecute(); });
  // The help index command does nothing when triggered.
  ActAppHelpIndex = MakeAction(QStringLiteral("ActAppHelpIndex"), rsActAppHelpIndex, [] {});
  ActAppReadme = MakeAction(QStringLiteral("ActAppReadme"), rsActAppReadme, [] { ShellOpen(ReadmeFileName); });
  ActAppAbout = MakeAction(QStringLiteral("ActAppAbout"), rsActAppAbout, [this] { ActAppAboutExecute(); });
  // The USB re-scan; until the device watcher exists it redraws the status.
  ActHidEnumerate = MakeAction(QStringLiteral("ActHidEnumerate"), rsActHidEnumerate, Usb_ActHidEnumerate);

  // The checkable commands follow the front panel; Qt's own toggling is undone by the redraw.
  for (QAction* A : {ActProgRunOnce, ActProgResetOnStop}) A->setAutoRepeat(false);

  FFileMenu = menuBar()->addMenu(rsMenuFile);
  FFileMenu->setObjectName(QStringLiteral("mnuFile"));
  FFileMenu->addAction(ActFileOpenAll);
  FFileMenu->addAction(ActFileSaveAll);
  FFileMenu->addAction(ActFileSaveAllAs);
  FFileMenu->addSeparator();
  FFileMenu->addAction(ActProgNew);
  FFileMenu->addAction(ActFileOpen);
  FFileMenu->addAction(ActFileSave);
  FFileMenu->addAction(ActFileSaveAs);
  FFileMenu->addSeparator();
  FFileMenu->addAction(ActAppClose);
  // The separator starts hidden and is kept as a member, so it can be shown later.
  FRecentSeparator = FFileMenu->addSeparator();
  FRecentSeparator->setVisible(false);

  QMenu* Edit = menuBar()->addMenu(rsMenuEdit);
  Edit->setObjectName(QStringLiteral("mnuEdit"));
  // Options is added before the editing commands, yet the UI tests expect undo and redo at
  // positions 0 and 1 of this menu.
  Edit->addAction(ActAppOptions);
  // The editing commands come first in the "Edition" menu.
  EditCommands = new TEditCommands(this, GridProgView, [this](const std::function<void()>& H) { Handle(H); });
  EditCommands->AddToEditMenu(Edit);

  QMenu* Loop = menuBar()->addMenu(rsMenuLoop);
  Loop->setObjectName(QStringLiteral("mnuLoop"));
  Loop->addAction(ActProgRunOnce);
  Loop->addAction(ActProgResetOnStop);

  QMenu* Help = menuBar()->addMenu(rsMenuHelp);
  Help->setObjectName(QStringLiteral("mnuHelp"));
  Help->addAction(ActAppHelpIndex);
  Help->addSeparator();
  Help->addAction(ActAppReadme);
  Help->addSeparator();
  Help->addAction(ActAppAbout);
  // Without this, a QMenu does not show its actions' tooltips.
  for (QMenu* M : {FFileMenu, Edit, Loop, Help}) M->setToolTipsVisible(true);

  auto* puGrid = new QMenu(this);
  puGrid->setObjectName(QStringLiteral("puGrid"));
  puGrid->addAction(ActGridFigureInsert);
  puGrid->addAction(ActGridFigureAdd);
  puGrid->addAction(ActGridFigureDel);
  puGrid->addSeparator();
  puGrid->addAction(ActProgSetName);
  puGrid->addSeparator();
  puGrid->addAction(ActFileOpen);
  puGrid->addSeparator();
  puGrid->addAction(ActGridCopyToClipboardAsBmp);
  // The editing commands are added after the copy-as-bitmap entry, but the UI tests expect undo
  // and redo first in this popup as well.
  EditCommands->AddToGridMenu(puGrid);
  connect(GridProgView, &QWidget::customContextMenuRequested, this,
          [this, puGrid](const QPoint& Pos) { puGrid->popup(GridProgView->viewport()->mapToGlobal(Pos)); });

  auto* puMain = new QMenu(this);
  puMain->setObjectName(QStringLiteral("puMain"));
  puMain->addAction(ActProgSetName);
  puMain->addSeparator();
  puMain->addAction(ActFileOpen);
  // Background is a plain widget, so its position is mapped directly to global coordinates.
  connect(Background, &QWidget::customContextMenuRequested, this,
          [this, puMain](const QPoint& Pos) { puMain->popup(Background->mapToGlobal(Pos)); });
}
