// Fuzz target of the preferences reader: any file read without harm, then saved and read again.
// The values read are ones the program can use.
#include "FuzzFile.h"
#include "uPanel.h"
#include "uPrefsFile.h"
#include "uProgs.h"
#include "uUserPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  Progs_ResetAll();
  Panel_Reset();
  const QString Path = Fuzz_WriteFile(QStringLiteral("vestrio.ini"), Data, Size);
  Prefs_Load(Path);
  FUZZ_CHECK(Panel.RecentFiles.size() <= static_cast<size_t>(RecentFilesMax));
  FUZZ_CHECK(ProgBank.OutType != otNone);
  const TOutType OutType = ProgBank.OutType;
  const auto Forced = Panel.ledsOutForced;

  Prefs_Save(Path);
  Prefs_Load(Path);
  FUZZ_CHECK(ProgBank.OutType == OutType);
  FUZZ_CHECK(Panel.ledsOutForced == Forced);
  return 0;
}
