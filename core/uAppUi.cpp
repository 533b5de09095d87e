#include "uAppUi.h"

namespace {
IAppUi SilentUi;
IAppUi* CurrentUi = &SilentUi;
}  // namespace

IAppUi& AppUi() { return *CurrentUi; }

void AppUi_Set(IAppUi* Ui) { CurrentUi = Ui ? Ui : &SilentUi; }
