// The user interface the logic calls: the window's when one is set, otherwise a silent one.
#include "uAppUi.h"

namespace {
IAppUi SilentUi;
IAppUi* CurrentUi = &SilentUi;
}  // namespace

IAppUi& AppUi() { return *CurrentUi; }

void AppUi_Set(IAppUi* Ui) { CurrentUi = Ui ? Ui : &SilentUi; }

void App_GuiRefresh() { AppUi().Refresh(); }

void App_OnEvent(const std::function<void()>& Event) {
  Event();
  App_GuiRefresh();
}
