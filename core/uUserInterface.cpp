// The user interface the logic calls: the window's when one is set, otherwise a silent one.
#include "uUserInterface.h"

namespace {
IUserInterface SilentUi;
IUserInterface* CurrentUi = &SilentUi;
}  // namespace

IUserInterface& UserInterface() { return *CurrentUi; }

void UserInterface_Set(IUserInterface* Ui) { CurrentUi = Ui ? Ui : &SilentUi; }

void App_GuiRefresh() { UserInterface().Refresh(); }

void App_OnEvent(const std::function<void()>& Event) {
  Event();
  App_GuiRefresh();
}
