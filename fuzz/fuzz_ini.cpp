// Fuzz target of the INI reader: any bytes parse, and the document survives writing and edits.
// What is read survives writing the document and reading it again; a written key reads back; an
// erased section is gone.
#include <QByteArray>
#include <QStringList>

#include "FuzzFile.h"
#include "uIni.h"

namespace {

// Every section, key and value as the typed reads see them.
QStringList Dump(const TIniFile& Ini) {
  QStringList Out;
  for (const QString& S : Ini.ReadSections()) {
    Out << QLatin1Char('[') + S + QLatin1Char(']');
    for (const QString& K : Ini.ReadSection(S)) {
      Out << K + QLatin1Char('=') + Ini.ReadString(S, K, QStringLiteral("<missing>"));
      Ini.ReadInteger(S, K, 0);
      Ini.ReadBool(S, K, false);
    }
  }
  return Out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
  TIniFile Ini = TIniFile::FromBytes(Bytes);
  const QStringList Before = Dump(Ini);

  // The document written as it stands reads back the same, and writing it again changes nothing.
  const QByteArray Written = Ini.ToBytes();
  const TIniFile Again = TIniFile::FromBytes(Written);
  FUZZ_CHECK(Again.Encoding() == Ini.Encoding());
  FUZZ_CHECK(Dump(Again) == Before);
  FUZZ_CHECK(Again.ToBytes() == Written);

  // A key written into the first section (or a new one) reads back, in memory and from the bytes;
  // the other sections keep their values.
  const QStringList Sections = Ini.ReadSections();
  const QString Section = Sections.isEmpty() ? QStringLiteral("Fuzz") : Sections.first();
  const QString Value = QStringLiteral("v=1 ;x [y]");
  Ini.WriteString(Section, QStringLiteral("FuzzKey"), Value);
  FUZZ_CHECK(Ini.ReadString(Section, QStringLiteral("FuzzKey"), QString()) == Value);
  const TIniFile Edited = TIniFile::FromBytes(Ini.ToBytes());
  FUZZ_CHECK(Edited.ReadString(Section, QStringLiteral("FuzzKey"), QString()) == Value);
  for (const QString& S : Sections) {
    if (S.compare(Section, Qt::CaseInsensitive) == 0) continue;
    for (const QString& K : Ini.ReadSection(S))
      FUZZ_CHECK(Edited.ReadString(S, K, QString()) == Ini.ReadString(S, K, QString()));
  }

  // An erased section is gone, also once written.
  Ini.EraseSection(Section);
  FUZZ_CHECK(!Ini.SectionExists(Section));
  FUZZ_CHECK(!TIniFile::FromBytes(Ini.ToBytes()).SectionExists(Section));
  return 0;
}
