// The main window: program selection, playback, speed, blackout, forcing, LEDs, grid and menus.
// It also holds the status marks. It shows the front panel and forwards every user event to its
// handler; it also answers the logic's questions to the user.
#pragma once

#include <QMainWindow>
#include <functional>

#include "uUserInterface.h"
#include "uArray.h"
#include "uProgs.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLCDNumber;
class QMenu;
class QRadioButton;
class QSlider;
class QToolButton;
class TGradientPanel;
class TGridView;
class THtmlButtonWidget;
class TLedRowWidget;
class TLedWidget;
class TfmProgSave;
class TEditCommands;

class TfmMain : public QMainWindow, public IUserInterface {
  Q_OBJECT
 public:
  // Builds the window (controls, menus); touches no hardware and reads no file.
  TfmMain();
  ~TfmMain() override;
  // Starts the application in the built window: hardware, preferences, default.dat, then the
  // window's placement.
  void Start();

  // Runs a command of the logic as a user's command runs: a refused write is reported, then the
  // window redraws.
  void RunCommand(const std::function<void()>& Command) { Handle(Command); }

  // IUserInterface
  void Refresh() override;
  void RepaintGrid() override;
  QString OpenFileDialog(const QString& Filter) override;
  QString SaveFileDialog(const QString& Filter) override;
  TModalResult ShowProgSave() override;
  bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value) override;
  bool AskYesNo(const QString& Text) override;
  void ShowMessage(const QString& Text) override;
  void ShowError(const QString& Text) override;
  void BeginBusy() override;
  void EndBusy() override;
  void Beep() override;

  // Controls, named as in the design.
  TGradientPanel* Background;
  TArray1<THtmlButtonWidget*, ProgCount> btnProg;
  THtmlButtonWidget* btnBlackout;
  THtmlButtonWidget* btnForceOuts;
  QLabel* lblInitCOMDisabled;
  QLabel* lblInitLPTDisabled;
  QLabel* lblInitUSBDisabled;
  QLabel* lblInitOLADisabled;
  // Why the remote control is off although it is switched on (a port in use, its module missing).
  QLabel* lblRemoteBanner;
  QCheckBox* cbProgSelectChangeAtEnd;
  QRadioButton* rbSpeedProg;
  QRadioButton* rbSpeedFixed;
  TLedWidget* ledRun;
  QSlider* tbSpeedFixed;
  QLCDNumber* DisplayTimer;
  QLabel* lblProg;
  QToolButton* btnProgOn;
  QToolButton* btnProgOff;
  QLCDNumber* DisplayProg;
  QLCDNumber* displayLine;
  QRadioButton* rbProgAuto;
  QRadioButton* rbProgManu;
  QCheckBox* rbProgAllowChange;
  QWidget* btnProgNav;
  TLedWidget* ledDriverLPT;
  TLedWidget* ledDriverCOM;
  TLedRowWidget* ledsOutForced;
  TLedRowWidget* LedsOut;
  TGridView* GridProgView;
  TfmProgSave* SavePromptWindow;

  // Commands.
  QAction* ActFileOpenAll;
  QAction* ActFileSaveAll;
  QAction* ActFileSaveAllAs;
  QAction* ActProgNew;
  QAction* ActFileOpen;
  QAction* ActFileSave;
  QAction* ActFileSaveAs;
  QAction* ActAppClose;
  QAction* ActProgRunOnce;
  QAction* ActProgResetOnStop;
  QAction* ActProgSetName;
  QAction* ActGridFigureInsert;
  QAction* ActGridFigureAdd;
  QAction* ActGridFigureDel;
  QAction* ActGridCopyToClipboardAsBmp;
  // "Edition" and "Aide" menus, and the USB re-scan, which is in no menu.
  QAction* ActAppOptions;
  QAction* ActAppHelpIndex;
  QAction* ActAppReadme;
  QAction* ActAppAbout;
  QAction* ActHidEnumerate;

  // The Options command: a new dialog filled from the current values, shown modally, freed; then
  // the grid is repainted (its tint may have changed).
  void ActAppOptionsExecute();
  // The about box, created for this showing and freed after it.
  void ActAppAboutExecute();
  // Undo, redo, copy and paste of figures, fill patterns.
  TEditCommands* EditCommands = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  QMenu* FFileMenu = nullptr;
  QAction* FRecentSeparator = nullptr;
  QList<QAction*> FRecentActions;
  int FBusy = 0;
  bool FClosing = false;

  void BuildControls();
  void BuildMenus();
  void PlaceGrid();
  // Runs a handler of the logic as a user command (App_RunCommand): a refused write is reported, then
  // the window redraws once.
  void Handle(const std::function<void()>& Handler);
  // Two radio buttons of one group; a click on either reports whether the first is checked.
  void BindRadioPair(QRadioButton* First, QRadioButton* Second, const std::function<void(bool)>& Handler);
  QAction* MakeAction(const QString& Name, const QString& Caption, const std::function<void()>& Handler);
  void RefreshRecentFiles();
  void StorePlacement();
};
