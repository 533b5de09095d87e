// The user interface the logic calls: the window's when one is set, otherwise a silent one.
#include "uUserInterface.h"

namespace {
IUserInterface SilentUi;
IUserInterface* CurrentUi = &SilentUi;
std::function<void()> RefreshListener;
int HandlingDepth = 0;
}  // namespace

IUserInterface& UserInterface() { return *CurrentUi; }

void UserInterface_Set(IUserInterface* Ui) { CurrentUi = Ui ? Ui : &SilentUi; }

void App_GuiRefresh() {
  UserInterface().Refresh();
  if (RefreshListener) RefreshListener();
}

void App_SetRefreshListener(std::function<void()> Listener) { RefreshListener = std::move(Listener); }

bool App_Handling() { return HandlingDepth > 0; }
THandlingScope::THandlingScope() { ++HandlingDepth; }
THandlingScope::~THandlingScope() { --HandlingDepth; }

void App_OnEvent(const std::function<void()>& Event) {
  const THandlingScope Handling;
  Event();
  App_GuiRefresh();
}
