// The INI layer: a profile-syntax document parsed once, edited in memory, written back atomically.
// The syntax is that of Windows profile files, and the document is written back whole. Used by the
// program files and the preferences.
//
// Syntax and rules:
// - "[name]" opens a section; "key=value" lines follow. Section and key names match without regard
//   to case. When a section or a key is repeated, the first occurrence wins.
// - A value is read without its leading and trailing blanks and without one matching pair of
//   enclosing single or double quotes, and is cut at 2047 characters.
// - Comments, blank lines, unknown sections and keys are kept as they stand.
// - A written key replaces its value where it stands, or is appended at the end of its section;
//   a new section is appended at the end of the file; erasing a section removes its header and all
//   its lines.
// - Lines are read ending with CR LF, LF or CR and written with CR LF. A new file is Windows-1252
//   (characters it cannot hold are written as "?"); a file that starts with a UTF-16LE or a UTF-8
//   byte-order mark is read and written back in that encoding, with its mark.
// - A written value never spans lines: line breaks in it are written as blanks.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <memory>

// Raised when a file cannot be written (read-only file, missing folder, no rights).
// The message is "Impossible d'écrire dans <path>".
class EWriteError : public std::exception {
 public:
  explicit EWriteError(const QString& FileName);
  const QString& FileName() const { return FFileName; }
  const QString& Message() const { return FMessage; }
  const char* what() const noexcept override { return FUtf8.constData(); }

 private:
  QString FFileName;
  QString FMessage;
  QByteArray FUtf8;
};

class TIniFile {
 public:
  enum class TEncoding { Windows1252, Utf16LE, Utf8Bom };

  // An empty document without a file name.
  TIniFile();
  // Reads FileName when it exists; a missing or unreadable file gives an empty document.
  explicit TIniFile(const QString& FileName);
  ~TIniFile();
  TIniFile(TIniFile&&) noexcept;
  TIniFile& operator=(TIniFile&&) noexcept;

  // Parses a document from bytes (encoding detected from the byte-order mark).
  static TIniFile FromBytes(const QByteArray& Bytes, const QString& FileName = QString());

  const QString& FileName() const;
  TEncoding Encoding() const;

  bool SectionExists(const QString& Section) const;
  // Section names in file order (first occurrences only).
  QStringList ReadSections() const;
  // Key names of a section in file order (first occurrences only); empty when the section is missing.
  QStringList ReadSection(const QString& Section) const;
  bool ValueExists(const QString& Section, const QString& Key) const;

  QString ReadString(const QString& Section, const QString& Key, const QString& Default) const;
  // Decimal, or hexadecimal with "$", "0x" or "0X"; anything else gives Default.
  int32_t ReadInteger(const QString& Section, const QString& Key, int32_t Default) const;
  // Read as an integer, non-zero meaning true; anything else gives Default.
  bool ReadBool(const QString& Section, const QString& Key, bool Default) const;

  void WriteString(const QString& Section, const QString& Key, const QString& Value);
  void WriteInteger(const QString& Section, const QString& Key, int32_t Value);
  void WriteBool(const QString& Section, const QString& Key, bool Value);  // "1" or "0"
  // Removes the section's header and all its lines; a repeated section goes with all its copies.
  void EraseSection(const QString& Section);

  // The document as it would be written: encoded text with CR LF line ends.
  QByteArray ToBytes() const;
  // Writes the whole document to FileName atomically (temporary file, then rename), keeping the
  // file's permissions. A refused write raises EWriteError and leaves the file as it was: a
  // missing or read-only folder, a read-only file (no write right for its owner counts, even for
  // a privileged user), a full disk, or a file that exists but could not be read when the
  // document was opened (writing would lose its content).
  void UpdateFile() const;

 private:
  struct TData;
  std::unique_ptr<TData> D;
};

// Files are replaced through a temporary file beside them named FileName + ".vtmp-" and six
// characters; a save removes the leftovers of that pattern (from a save that was killed) first.
QString Ini_TempPrefix(const QString& FileName);
void Ini_RemoveStaleTempFiles(const QString& FileName);

// Reads a signed 32-bit integer as the typed reads do: decimal, or hexadecimal with "$", "0x" or
// "0X", an optional minus sign in front. Returns false when the text is not such a number.
bool Ini_TryStrToInt(const QString& Text, int32_t& Value);
