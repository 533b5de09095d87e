// What the logic needs of the user interface: redraw, ask the user, report.
// The main window implements it; tests implement it with scripted answers. Without a window every
// question is answered "cancel" and nothing is shown.
#pragma once

#include <QString>
#include <functional>

enum class TModalResult { mrOk, mrIgnore, mrCancel };

class IUserInterface {
 public:
  virtual ~IUserInterface() = default;

  // Derives the front panel's displays from the shared state and redraws the window from it.
  virtual void Refresh() {}
  // The grid's colours may have changed: repaint it.
  virtual void RepaintGrid() {}

  // File dialogs. Filter is "description|pattern". They start in DataPath, add the default extension
  // "dat", and the save dialog confirms before overwriting. An empty result means cancelled.
  virtual QString OpenFileDialog(const QString& Filter) { (void)Filter; return QString(); }
  virtual QString SaveFileDialog(const QString& Filter) { (void)Filter; return QString(); }

  // The save prompt, filled from the bank beforehand; its "Sauver" button calls ProgSave_Save.
  virtual TModalResult ShowProgSave() { return TModalResult::mrCancel; }

  // An input box with OK and cancel; Value holds the text on entry and the edited text on OK.
  virtual bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value) {
    (void)Caption; (void)Prompt; (void)Value;
    return false;
  }
  // A question with "Oui" and "Non"; true for "Oui".
  virtual bool AskYesNo(const QString& Text) { (void)Text; return false; }
  // A message box with a single OK button.
  virtual void ShowMessage(const QString& Text) { (void)Text; }
  // The application's general error report.
  virtual void ShowError(const QString& Text) { (void)Text; }
  // The busy (hourglass) cursor; calls nest.
  virtual void BeginBusy() {}
  virtual void EndBusy() {}
  // The system beep, for a refused action.
  virtual void Beep() {}
};

// The user interface in use; never null (a silent one when no window exists).
IUserInterface& UserInterface();
void UserInterface_Set(IUserInterface* Ui);

// The general refresh: the window derives its displays from the shared state and redraws, once at the
// end of each event (a user command, App_RunCommand; a playback tick, an event from below, App_OnEvent).
// The logic that an event runs only changes the state; it never calls this itself.
void App_GuiRefresh();
// Runs an event that reaches the program from the event loop without being a window handler (a playback
// tick, a device plugged in or out, a serial line failing, a network status), then refreshes once.
void App_OnEvent(const std::function<void()>& Event);

// Told after every refresh (App_GuiRefresh), once the window has drawn the state: a second face that
// shows the same state (the remote control) follows it from here. One listener; null for none.
void App_SetRefreshListener(std::function<void()> Listener);

// Whether a user command or an event is being handled: its waits process events, and a dialog it
// opened runs an event loop of its own. A second face holds its commands until the handling has ended,
// so that its commands never run inside one of the window's.
bool App_Handling();
// Marks the handling of one command or event for its lifetime (they nest).
class THandlingScope {
 public:
  THandlingScope();
  ~THandlingScope();
  THandlingScope(const THandlingScope&) = delete;
  THandlingScope& operator=(const THandlingScope&) = delete;
};

// Shows the busy cursor for the lifetime of the object.
class TBusyCursor {
 public:
  TBusyCursor() { UserInterface().BeginBusy(); }
  ~TBusyCursor() { UserInterface().EndBusy(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};
