// Paths of the program's files: beside a portable copy, or in the user's folders for an installed one.
#include "uPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "uRes.h"
#include "uUtils.h"

QString AppPath;
QString IniFileName;
QString ReadmeFileName;
QString DebugFileName;
QString DataPath;
QString DefaultGroupFileName;
QString ExampleGroupFileName;
bool PathsPortable = true;

namespace {

QString WithSlash(QString Path) {
  if (!Path.endsWith(QLatin1Char('/'))) Path += QLatin1Char('/');
  return Path;
}

// An XDG base folder: the variable when it holds an absolute path, otherwise HOME + Fallback.
QString XdgFolder(const char* Variable, const QString& Fallback) {
  const QString Value = qEnvironmentVariable(Variable);
  if (QDir::isAbsolutePath(Value)) return Value;
  return QDir::homePath() + Fallback;
}

QString UserFolder(const char* Variable, const QString& Fallback) {
  const QString Folder = WithSlash(XdgFolder(Variable, Fallback)) + rsAppFolderName + QLatin1Char('/');
  QDir().mkpath(Folder);
  return Folder;
}

}  // namespace

void Paths_Init(const QString& ExeFileName) {
  const QFileInfo Exe(ExeFileName);
  const QString Full = Exe.absoluteFilePath();
  AppPath = WithSlash(Exe.absolutePath());
  // A copy whose folder can take its preferences file keeps everything beside itself.
  PathsPortable = Utils_CanWriteFile(AppPath + rsDebugFile);
  if (PathsPortable) {
    // The extension starts at the last dot of the file name; a leading dot marks a hidden file,
    // not an extension.
    const QString Name = Exe.fileName();
    const qsizetype Dot = Name.lastIndexOf(QLatin1Char('.'));
    const QString Base = Dot > 0 ? Full.left(Full.size() - (Name.size() - Dot)) : Full;
    IniFileName = Base + QStringLiteral(".ini");
    ReadmeFileName = AppPath + rsReadmeFile;
    DebugFileName = AppPath + rsDebugFile;
    DataPath = AppPath;
    DefaultGroupFileName = AppPath + rsDefaultGroupFile;
    ExampleGroupFileName.clear();
    return;
  }
  const QString Share = QDir::cleanPath(AppPath + QStringLiteral("../share/")) + QLatin1Char('/') + rsAppFolderName + QLatin1Char('/');
  IniFileName = UserFolder("XDG_CONFIG_HOME", QStringLiteral("/.config")) + rsAppFolderName + QStringLiteral(".ini");
  DebugFileName = UserFolder("XDG_STATE_HOME", QStringLiteral("/.local/state")) + rsDebugFile;
  DataPath = UserFolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
  DefaultGroupFileName = DataPath + rsDefaultGroupFile;
  ExampleGroupFileName = Share + rsDefaultGroupFile;
  ReadmeFileName = QFileInfo::exists(Share + rsReadmeFile) ? Share + rsReadmeFile : AppPath + rsReadmeFile;
}
