// The INI layer: parsing, reading, editing and atomic writing of a profile-syntax document.
#include "uIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "uRes.h"
#include "uUtils.h"

EWriteError::EWriteError(const QString& FileName)
    : FFileName(FileName), FMessage(rsErrWrite.arg(FileName)), FUtf8(FMessage.toUtf8()) {}

namespace {

// The longest value a read returns; a longer one is cut there.
constexpr qsizetype MaxValueLength = 2047;

const QByteArray Utf16LEBom = QByteArrayLiteral("\xFF\xFE");
const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// ---- Windows-1252 ----

// Characters of the bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map to the
// control characters of the same value, so that they survive a round trip.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

QString DecodeCp1252(QByteArrayView Bytes) {
  QString Text(Bytes.size(), Qt::Uninitialized);
  QChar* Out = Text.data();
  for (qsizetype I = 0; I < Bytes.size(); ++I) {
    const auto B = static_cast<uint8_t>(Bytes[I]);
    Out[I] = (B >= 0x80 && B <= 0x9F) ? QChar(Cp1252High[B - 0x80]) : QChar(B);
  }
  return Text;
}

char EncodeCp1252Char(char16_t U) {
  if (U < 0x80 || (U >= 0xA0 && U <= 0xFF)) return static_cast<char>(U);
  for (int I = 0; I < 32; ++I)
    if (Cp1252High[I] == U) return static_cast<char>(0x80 + I);
  return '?';
}

QByteArray EncodeCp1252(const QString& Text) {
  QByteArray Bytes(Text.size(), Qt::Uninitialized);
  char* Out = Bytes.data();
  qsizetype N = 0;
  for (qsizetype I = 0; I < Text.size(); ++I) {
    const QChar C = Text.at(I);
    // A character outside the basic plane is one "?", not two.
    if (C.isHighSurrogate() && I + 1 < Text.size() && Text.at(I + 1).isLowSurrogate()) ++I;
    Out[N++] = EncodeCp1252Char(C.unicode());
  }
  Bytes.truncate(N);
  return Bytes;
}

// ---- Names and values ----

bool IsBlank(QChar C) { return C == QLatin1Char(' ') || C == QLatin1Char('\t'); }

QStringView TrimBlanks(QStringView S) {
  qsizetype B = 0;
  qsizetype E = S.size();
  while (B < E && IsBlank(S[B])) ++B;
  while (E > B && IsBlank(S[E - 1])) --E;
  return S.sliced(B, E - B);
}

bool IsBlankLine(const QString& Line) { return TrimBlanks(Line).isEmpty(); }

// Names match without regard to case, with the case folding that QString::compare uses with
// Qt::CaseInsensitive (accented letters included). The indexes hash and compare names in place,
// so a lookup allocates nothing.
char32_t FoldedAt(QStringView S, qsizetype& I) {
  const char16_t U = S[I].unicode();
  if (U < 0x80) return (U >= u'A' && U <= u'Z') ? U + 32 : U;
  if (QChar::isHighSurrogate(U) && I + 1 < S.size() && S[I + 1].isLowSurrogate())
    return QChar::toCaseFolded(QChar::surrogateToUcs4(U, S[++I].unicode()));
  return QChar::toCaseFolded(char32_t(U));
}

struct TNameHash {
  using is_transparent = void;
  size_t operator()(QStringView S) const noexcept {
    uint64_t H = 14695981039346656037ull;  // FNV-1a over the folded code points
    for (qsizetype I = 0; I < S.size(); ++I) {
      H ^= FoldedAt(S, I);
      H *= 1099511628211ull;
    }
    return static_cast<size_t>(H ^ (H >> 29));
  }
};

struct TNameEqual {
  using is_transparent = void;
  bool operator()(QStringView A, QStringView B) const noexcept {
    if (A.size() == B.size()) {
      qsizetype I = 0;
      for (; I < A.size(); ++I) {
        const char16_t X = A[I].unicode();
        const char16_t Y = B[I].unicode();
        if (X == Y) continue;
        if (X >= 0x80 || Y >= 0x80) break;
        if ((X | 0x20) != (Y | 0x20) || (X | 0x20) < u'a' || (X | 0x20) > u'z') return false;
      }
      if (I == A.size()) return true;
    }
    return A.compare(B, Qt::CaseInsensitive) == 0;
  }
};

// Name -> value; the keys are views of names held by the document itself.
template <typename T>
using TNameIndex = std::unordered_map<QStringView, T, TNameHash, TNameEqual>;

// A value as read: without leading and trailing blanks, without one matching pair of enclosing
// quotes, cut at MaxValueLength characters (never in the middle of a surrogate pair).
QString ValueOf(QStringView Raw) {
  QStringView V = TrimBlanks(Raw);
  if (V.size() >= 2 && V.front() == V.back() && (V.front() == QLatin1Char('"') || V.front() == QLatin1Char('\'')))
    V = V.sliced(1, V.size() - 2);
  if (V.size() > MaxValueLength) {
    V = V.first(MaxValueLength);
    if (V.back().isHighSurrogate()) V.chop(1);
  }
  return V.toString();
}

// A value never spans lines: a line break in it would start a new key or section in the file.
QString OneLine(const QString& Value) {
  if (!Value.contains(QLatin1Char('\r')) && !Value.contains(QLatin1Char('\n'))) return Value;
  QString V = Value;
  V.replace(QLatin1Char('\r'), QLatin1Char(' '));
  V.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return V;
}

// ---- Document ----

struct TLine {
  QString Text;
  qsizetype Eq = -1;  // position of the "=" of a key line, -1 for any other line

  QStringView Key() const { return TrimBlanks(QStringView(Text).first(Eq)); }
};

struct TSection {
  bool HasHeader = true;  // false for the lines before the first header
  QString Name;           // as written in the header
  QString Header;         // the header line as it stands
  std::vector<TLine> Lines;  // up to the last non-blank line
  std::vector<TLine> Tail;   // the blank lines after it: new keys go before them
  // Key name -> index of its first line; the names are views of the lines' texts, which keep
  // their storage when the vector moves them.
  TNameIndex<qsizetype> Keys;

  void Add(TLine Line) {
    Lines.push_back(std::move(Line));
    const TLine& L = Lines.back();
    if (L.Eq >= 0) Keys.emplace(L.Key(), qsizetype(Lines.size()) - 1);  // the first occurrence wins
  }
  // Moves the trailing blank lines to Tail; called once the section's lines are all read.
  void SplitTail() {
    qsizetype N = static_cast<qsizetype>(Lines.size());
    while (N > 0 && IsBlankLine(Lines[N - 1].Text)) --N;
    Tail.assign(std::make_move_iterator(Lines.begin() + N), std::make_move_iterator(Lines.end()));
    Lines.resize(N);
  }
  // Sets the text of a key line; its index entry follows the new text.
  void Replace(qsizetype Index, QString Text, qsizetype Eq) {
    TLine& L = Lines[Index];
    Keys.erase(L.Key());
    L.Text = std::move(Text);
    L.Eq = Eq;
    Keys.emplace(L.Key(), Index);
  }
};

TLine ParseLine(QString Text) {
  TLine L;
  const QStringView T = TrimBlanks(Text);
  if (!T.startsWith(QLatin1Char(';'))) L.Eq = Text.indexOf(QLatin1Char('='));
  L.Text = std::move(Text);
  return L;
}

// The name of a section header line ("[name]", blanks allowed around), or false for another line.
bool HeaderName(const QString& Text, QString& Name) {
  const QStringView T = TrimBlanks(Text);
  if (!T.startsWith(QLatin1Char('['))) return false;
  const qsizetype Close = T.lastIndexOf(QLatin1Char(']'));
  if (Close < 1) return false;
  Name = TrimBlanks(T.sliced(1, Close - 1)).toString();
  return true;
}

}  // namespace

struct TIniFile::TData {
  QString FileName;
  TEncoding Encoding = TEncoding::Windows1252;
  // The file exists but could not be read: writing the document back would lose its content.
  bool Unreadable = false;
  std::vector<std::unique_ptr<TSection>> Sections;  // [0] holds the lines before the first header
  TNameIndex<TSection*> Index;                      // name -> first section of that name

  TData() { Sections.push_back(Preamble()); }

  static std::unique_ptr<TSection> Preamble() {
    auto S = std::make_unique<TSection>();
    S->HasHeader = false;
    return S;
  }

  TSection* Find(QStringView Name) const {
    const auto It = Index.find(Name);
    return It == Index.end() ? nullptr : It->second;
  }

  TSection* AddSection(const QString& Name, QString Header) {
    auto S = std::make_unique<TSection>();
    S->Name = Name;
    S->Header = std::move(Header);
    TSection* P = S.get();
    Index.emplace(QStringView(P->Name), P);  // the first occurrence wins
    Sections.push_back(std::move(S));
    return P;
  }

  const TLine* FindLine(QStringView Section, QStringView Key) const {
    const TSection* S = Find(Section);
    if (!S) return nullptr;
    const auto It = S->Keys.find(Key);
    return It == S->Keys.end() ? nullptr : &S->Lines[It->second];
  }

  void Parse(const QString& Text) {
    TSection* Current = Sections.back().get();
    const qsizetype N = Text.size();
    qsizetype Start = 0;
    while (Start < N) {
      qsizetype End = Start;
      while (End < N && Text[End] != QLatin1Char('\r') && Text[End] != QLatin1Char('\n')) ++End;
      QString Line = Text.sliced(Start, End - Start);
      // A line ends with CR LF, LF or CR.
      Start = End;
      if (Start < N) Start += (Text[Start] == QLatin1Char('\r') && Start + 1 < N && Text[Start + 1] == QLatin1Char('\n')) ? 2 : 1;
      QString Name;
      if (HeaderName(Line, Name)) {
        Current->SplitTail();
        Current = AddSection(Name, std::move(Line));
      } else {
        Current->Add(ParseLine(std::move(Line)));
      }
    }
    Current->SplitTail();
  }

  QString Text() const {
    static const QString Eol = QStringLiteral("\r\n");
    qsizetype Size = 0;
    for (const auto& S : Sections) {
      if (S->HasHeader) Size += S->Header.size() + Eol.size();
      for (const TLine& L : S->Lines) Size += L.Text.size() + Eol.size();
      for (const TLine& L : S->Tail) Size += L.Text.size() + Eol.size();
    }
    QString Out;
    Out.reserve(Size);
    for (const auto& S : Sections) {
      if (S->HasHeader) Out.append(S->Header).append(Eol);
      for (const TLine& L : S->Lines) Out.append(L.Text).append(Eol);
      for (const TLine& L : S->Tail) Out.append(L.Text).append(Eol);
    }
    return Out;
  }
};

TIniFile::TIniFile() : D(std::make_unique<TData>()) {}

TIniFile::TIniFile(const QString& FileName) : TIniFile() {
  D->FileName = FileName;
  const QFileInfo Info(FileName);
  if (!Info.exists()) return;
  QFile F(FileName);
  if (!Info.isFile() || !F.open(QIODevice::ReadOnly)) {
    D->Unreadable = true;
    return;
  }
  const QByteArray Bytes = F.readAll();
  if (F.error() != QFileDevice::NoError) {
    D->Unreadable = true;
    return;
  }
  *this = FromBytes(Bytes, FileName);
}

TIniFile::~TIniFile() = default;
TIniFile::TIniFile(TIniFile&&) noexcept = default;
TIniFile& TIniFile::operator=(TIniFile&&) noexcept = default;

TIniFile TIniFile::FromBytes(const QByteArray& Bytes, const QString& FileName) {
  TIniFile Ini;
  Ini.D->FileName = FileName;
  QString Text;
  if (Bytes.startsWith(Utf16LEBom)) {
    Ini.D->Encoding = TEncoding::Utf16LE;
    QStringDecoder Decoder(QStringDecoder::Utf16LE);
    Text = Decoder(QByteArrayView(Bytes).sliced(Utf16LEBom.size()));
  } else if (Bytes.startsWith(Utf8Bom)) {
    Ini.D->Encoding = TEncoding::Utf8Bom;
    Text = QString::fromUtf8(QByteArrayView(Bytes).sliced(Utf8Bom.size()));
  } else {
    Text = DecodeCp1252(Bytes);
  }
  Ini.D->Parse(Text);
  return Ini;
}

const QString& TIniFile::FileName() const { return D->FileName; }

TIniFile::TEncoding TIniFile::Encoding() const { return D->Encoding; }

bool TIniFile::SectionExists(const QString& Section) const { return D->Find(Section) != nullptr; }

QStringList TIniFile::ReadSections() const {
  QStringList Names;
  for (const auto& S : D->Sections)
    if (S->HasHeader && D->Find(S->Name) == S.get()) Names << S->Name;
  return Names;
}

QStringList TIniFile::ReadSection(const QString& Section) const {
  QStringList Keys;
  const TSection* S = D->Find(Section);
  if (!S) return Keys;
  Keys.reserve(qsizetype(S->Keys.size()));
  for (qsizetype I = 0; I < static_cast<qsizetype>(S->Lines.size()); ++I) {
    const TLine& L = S->Lines[I];
    if (L.Eq >= 0 && S->Keys.find(L.Key())->second == I) Keys << L.Key().toString();
  }
  return Keys;
}

bool TIniFile::ValueExists(const QString& Section, const QString& Key) const {
  return D->FindLine(Section, Key) != nullptr;
}

QString TIniFile::ReadString(const QString& Section, const QString& Key, const QString& Default) const {
  const TLine* L = D->FindLine(Section, Key);
  return L ? ValueOf(QStringView(L->Text).sliced(L->Eq + 1)) : Default;
}

int32_t TIniFile::ReadInteger(const QString& Section, const QString& Key, int32_t Default) const {
  int32_t Value = 0;
  return Ini_TryStrToInt(ReadString(Section, Key, QString()), Value) ? Value : Default;
}

bool TIniFile::ReadBool(const QString& Section, const QString& Key, bool Default) const {
  return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(const QString& Section, const QString& Key, const QString& Value) {
  TSection* S = D->Find(Section);
  if (!S) S = D->AddSection(Section, QLatin1Char('[') + Section + QLatin1Char(']'));
  const QString V = OneLine(Value);
  const auto It = S->Keys.find(QStringView(Key));
  if (It != S->Keys.end()) {
    // Replaced where it stands; the key keeps its spelling in the file.
    const QString Name = S->Lines[It->second].Key().toString();
    S->Replace(It->second, Name + QLatin1Char('=') + V, Name.size());
    return;
  }
  S->Add(TLine{Key + QLatin1Char('=') + V, Key.size()});
}

void TIniFile::WriteInteger(const QString& Section, const QString& Key, int32_t Value) {
  WriteString(Section, Key, QString::number(Value));
}

void TIniFile::WriteBool(const QString& Section, const QString& Key, bool Value) {
  WriteString(Section, Key, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::EraseSection(const QString& Section) {
  if (!D->Index.erase(QStringView(Section))) return;
  // Every section of that name goes: a later one of the same name would otherwise surface and mix
  // its old keys with the ones written next.
  std::erase_if(D->Sections, [&](const std::unique_ptr<TSection>& S) {
    return S->HasHeader && TNameEqual()(S->Name, Section);
  });
}

QByteArray TIniFile::ToBytes() const {
  const QString Text = D->Text();
  switch (D->Encoding) {
    case TEncoding::Utf16LE: {
      QStringEncoder Encoder(QStringEncoder::Utf16LE);
      return Utf16LEBom + QByteArray(Encoder(Text));
    }
    case TEncoding::Utf8Bom:
      return Utf8Bom + Text.toUtf8();
    case TEncoding::Windows1252:
      break;
  }
  return EncodeCp1252(Text);
}

QString Ini_TempPrefix(const QString& FileName) { return FileName + QStringLiteral(".vtmp-"); }

void Ini_RemoveStaleTempFiles(const QString& FileName) {
  const QFileInfo Target(FileName);
  const QDir Folder = Target.absoluteDir();
  const QString Prefix = Target.fileName() + QStringLiteral(".vtmp-");
  // Only names of our own pattern: the prefix and exactly the six characters QTemporaryFile puts
  // in place of its XXXXXX.
  static const QRegularExpression Suffix(QStringLiteral("^[A-Za-z0-9]{6}$"));
  for (const QString& Name : Folder.entryList({Prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System)) {
    if (!Suffix.match(Name.mid(Prefix.size())).hasMatch()) continue;
    QFile::remove(Folder.filePath(Name));
  }
}

void TIniFile::UpdateFile() const {
  QString Name = D->FileName;
  if (Name.isEmpty() || D->Unreadable || !Utils_CanWriteFile(Name)) throw EWriteError(D->FileName);
  // A link is followed: the file it points at is replaced, the link stays.
  const QFileInfo Info(Name);
  if (Info.isSymLink() && Info.exists()) Name = Info.canonicalFilePath();
  // A save killed between its write and its rename leaves a temporary file of ours: the next save
  // of the same file takes it away.
  Ini_RemoveStaleTempFiles(Name);
  QTemporaryFile F(Ini_TempPrefix(Name) + QStringLiteral("XXXXXX"));
  F.setAutoRemove(true);
  if (!F.open()) throw EWriteError(D->FileName);
  const QByteArray Bytes = ToBytes();
  if (F.write(Bytes) != Bytes.size() || !F.flush() || ::fsync(F.handle()) != 0) throw EWriteError(D->FileName);
  // The file keeps its permissions (a new one gets the usual ones, not the temporary file's 0600).
  const QFileDevice::Permissions Permissions =
      QFileInfo::exists(Name) ? QFile::permissions(Name)
                              : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther;
  F.setPermissions(Permissions);
  // rename() replaces the file in one step: a reader sees the old file or the new one, never a part.
  if (::rename(QFile::encodeName(F.fileName()).constData(), QFile::encodeName(Name).constData()) != 0)
    throw EWriteError(D->FileName);
  F.setAutoRemove(false);
  // The new directory entry reaches the disk too.
  const int Dir = ::open(QFile::encodeName(QFileInfo(Name).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Dir >= 0) {
    ::fsync(Dir);
    ::close(Dir);
  }
}

bool Ini_TryStrToInt(const QString& Text, int32_t& Value) {
  QStringView T(Text);
  bool Negative = false;
  if (!T.isEmpty() && (T.front() == QLatin1Char('-') || T.front() == QLatin1Char('+'))) {
    Negative = T.front() == QLatin1Char('-');
    T = T.sliced(1);
  }
  uint32_t Base = 10;
  if (T.startsWith(QLatin1Char('$'))) {
    Base = 16;
    T = T.sliced(1);
  } else if (T.startsWith(QLatin1String("0x")) || T.startsWith(QLatin1String("0X"))) {
    Base = 16;
    T = T.sliced(2);
  }
  if (T.isEmpty()) return false;
  // Decimal stops at 2^31 (the magnitude of the lowest value); hexadecimal takes all 32 bits, so
  // that $FFFFFFFF reads as -1.
  const uint64_t Limit = Base == 16 ? 0xFFFFFFFFull : (Negative ? 0x80000000ull : 0x7FFFFFFFull);
  uint64_t Magnitude = 0;
  for (QChar C : T) {
    const char16_t U = C.unicode();
    uint32_t Digit;
    if (U >= u'0' && U <= u'9')
      Digit = U - u'0';
    else if (Base == 16 && U >= u'a' && U <= u'f')
      Digit = U - u'a' + 10;
    else if (Base == 16 && U >= u'A' && U <= u'F')
      Digit = U - u'A' + 10;
    else
      return false;
    Magnitude = Magnitude * Base + Digit;
    if (Magnitude > Limit) return false;
  }
  const auto Bits = static_cast<uint32_t>(Magnitude);
  Value = static_cast<int32_t>(Negative ? 0u - Bits : Bits);
  return true;
}
