// Reading and writing program files (.dat): group, single-program, selection and recovery files.
#include "uProgFiles.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "uIni.h"
#include "uRes.h"

namespace {

// Section number of a single-program file.
constexpr int SingleSection = 0;

QString ProgSection(int N) { return rsFmtProgSection.arg(Fmt3(N)); }
QString LineKey(int J) { return rsFmtLineKey.arg(Fmt3(J)); }

// The bank's Loading flag for the lifetime of the object.
class TLoadingScope {
 public:
  TLoadingScope() { ProgBank.Loading = true; }
  ~TLoadingScope() { ProgBank.Loading = false; }
  TLoadingScope(const TLoadingScope&) = delete;
  TLoadingScope& operator=(const TLoadingScope&) = delete;
};

// Reads the whole file into a document. False when there is no such file or it cannot be read.
bool ReadDocument(const QString& FileName, TIniFile& Doc) {
  if (!QFileInfo(FileName).isFile()) return false;
  QFile F(FileName);
  if (!F.open(QIODevice::ReadOnly)) return false;
  const QByteArray Bytes = F.readAll();
  if (F.error() != QFileDevice::NoError) return false;
  Doc = TIniFile::FromBytes(Bytes, FileName);
  return true;
}

// The document a writer starts from: the existing file, so that its other sections and its
// encoding are kept, or an empty one. A file that exists but cannot be read is refused rather than
// replaced by a document that would lose its content.
TIniFile DocumentForUpdate(const QString& FileName) {
  TIniFile Doc;
  if (ReadDocument(FileName, Doc)) return Doc;
  if (QFileInfo::exists(FileName)) throw EWriteError(FileName);
  return TIniFile::FromBytes(QByteArray(), FileName);
}

// Clears program IProg and reads section Section into it. True when at least one line was read,
// in which case the program is loaded with its names and not modified.
bool ReadProgram(const TIniFile& Doc, const QString& Section, int IProg) {
  Prog_Clear(IProg);
  if (Doc.ReadSection(Section).isEmpty()) return false;
  TProg& P = ProgBank.Progs[IProg];
  int Read = 0;
  for (int J = 1; J <= FigureCount; ++J) {
    const QString Line = Doc.ReadString(Section, LineKey(J), QString());
    if (Line.isEmpty()) break;
    Figure_FromLine(Line, P.Figures[J]);
    ++Read;
  }
  if (Read == 0) return false;
  P.Loaded = true;
  P.LongName = Doc.ReadString(Section, rsKeyLongName, QString());
  P.ShortName = Doc.ReadString(Section, rsKeyShortName, QString());
  P.Modified = false;
  return true;
}

// Replaces section Section with program IProg: names, then the lines up to the first figure not in
// use.
void WriteProgram(TIniFile& Doc, const QString& Section, int IProg) {
  const TProg& P = ProgBank.Progs[IProg];
  Doc.EraseSection(Section);
  Doc.WriteString(Section, rsKeyShortName, P.ShortName);
  Doc.WriteString(Section, rsKeyLongName, P.LongName);
  for (int J = 1; J <= FigureCount && P.Figures[J].Used; ++J)
    Doc.WriteString(Section, LineKey(J), Figure_ToLine(P.Figures[J]));
}

void WriteOutType(TIniFile& Doc) {
  Doc.WriteString(rsSectionLpt, rsKeyLptInterfaceType, OutType_ToText(ProgBank.OutType));
}

}  // namespace

QString Figure_ToLine(const TFigure& Figure) {
  QString Line;
  Line.reserve(OutCount + 12);
  for (int K = 1; K <= OutCount; ++K) Line += Figure.Outs[K] ? QLatin1Char('1') : QLatin1Char('0');
  // Every duration is written, 0 and negative ones too: a line without one would read back as 500,
  // and the program would no longer be the one that was saved.
  Line += QLatin1Char(',');
  Line += QString::number(Figure.Duration);
  return Line;
}

void Figure_FromLine(const QString& Line, TFigure& Figure) {
  Figure.Used = true;
  // The first 32 characters are the outputs, whatever they are, even a comma among them.
  const int Count = std::min<qsizetype>(Line.size(), OutCount);
  for (int K = 1; K <= Count; ++K) Figure.Outs[K] = Line[K - 1] == QLatin1Char('1');
  Figure.Duration = DefaultFigureDuration;
  const qsizetype Comma = Line.indexOf(QLatin1Char(','));
  if (Comma < 0) return;
  const QString Text = Line.mid(Comma + 1).trimmed();
  int32_t Value;
  if (!Text.isEmpty() && Ini_TryStrToInt(Text, Value)) Figure.Duration = Value;
}

bool Progs_LoadGroup(const QString& FileName) {
  TIniFile Doc;
  if (!ReadDocument(FileName, Doc)) return false;
  TLoadingScope Loading;
  ProgBank.OutType = OutType_FromText(Doc.ReadString(rsSectionLpt, rsKeyLptInterfaceType, OutType_ToText(ot8)));
  for (int I = 1; I <= ProgCount; ++I) ReadProgram(Doc, ProgSection(I), I);
  ProgBank.FileName = FileName;
  return true;
}

bool Progs_LoadSingle(const QString& FileName, int IProg) {
  if (!Prog_InRange(IProg)) return false;
  TIniFile Doc;
  if (!ReadDocument(FileName, Doc)) return false;
  TLoadingScope Loading;
  if (ReadProgram(Doc, ProgSection(SingleSection), IProg)) ProgBank.Progs[IProg].FileName = FileName;
  return true;
}

void Progs_SaveGroup(const QString& FileName) {
  TIniFile Doc = DocumentForUpdate(FileName);
  WriteOutType(Doc);
  for (int I = 1; I <= ProgCount; ++I) WriteProgram(Doc, ProgSection(I), I);
  Doc.UpdateFile();
  // Only a file written whole marks the programs saved.
  for (int I = 1; I <= ProgCount; ++I) ProgBank.Progs[I].Modified = false;
  ProgBank.FileName = FileName;
}

void Progs_SaveSelection(const QString& FileName, const std::vector<int>& IProgs) {
  TIniFile Doc = DocumentForUpdate(FileName);
  WriteOutType(Doc);
  for (int I : IProgs)
    if (Prog_InRange(I)) WriteProgram(Doc, ProgSection(I), I);
  Doc.UpdateFile();
  for (int I : IProgs)
    if (Prog_InRange(I)) ProgBank.Progs[I].Modified = false;
}

void Progs_SaveRecovery(const QString& FileName) {
  // A fresh file: a recovery file holds this bank and nothing else.
  TIniFile Doc = TIniFile::FromBytes(QByteArray(), FileName);
  WriteOutType(Doc);
  for (int I = 1; I <= ProgCount; ++I) WriteProgram(Doc, ProgSection(I), I);
  QStringList Modified;
  for (int I = 1; I <= ProgCount; ++I) {
    const TProg& P = ProgBank.Progs[I];
    if (P.Modified) Modified << QString::number(I);
    Doc.WriteString(rsSectionRecovery, rsKeyRecoveryProgFile.arg(I), P.FileName);
  }
  Doc.WriteString(rsSectionRecovery, rsKeyRecoveryModified, Modified.join(QLatin1Char(',')));
  Doc.WriteBool(rsSectionRecovery, rsKeyRecoveryBankModified, ProgBank.Modified);
  Doc.WriteString(rsSectionRecovery, rsKeyRecoveryGroupFile, ProgBank.FileName);
  Doc.UpdateFile();
}

bool Progs_LoadRecovery(const QString& FileName) {
  TIniFile Doc;
  if (!ReadDocument(FileName, Doc) || !Doc.SectionExists(rsSectionRecovery)) return false;
  TLoadingScope Loading;
  ProgBank.OutType = OutType_FromText(Doc.ReadString(rsSectionLpt, rsKeyLptInterfaceType, OutType_ToText(ot8)));
  const QStringList Modified =
      Doc.ReadString(rsSectionRecovery, rsKeyRecoveryModified, QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (int I = 1; I <= ProgCount; ++I) {
    ReadProgram(Doc, ProgSection(I), I);
    TProg& P = ProgBank.Progs[I];
    P.FileName = Doc.ReadString(rsSectionRecovery, rsKeyRecoveryProgFile.arg(I), QString());
    P.Modified = Modified.contains(QString::number(I));
  }
  ProgBank.Modified = Doc.ReadBool(rsSectionRecovery, rsKeyRecoveryBankModified, false);
  ProgBank.FileName = Doc.ReadString(rsSectionRecovery, rsKeyRecoveryGroupFile, QString());
  return true;
}

void Progs_SaveSingle(const QString& FileName, int IProg) {
  if (!Prog_InRange(IProg)) return;
  TIniFile Doc = DocumentForUpdate(FileName);
  WriteOutType(Doc);
  WriteProgram(Doc, ProgSection(SingleSection), IProg);
  Doc.UpdateFile();
  ProgBank.Progs[IProg].Modified = false;
  Prog_SetFileName(IProg, FileName);
}
