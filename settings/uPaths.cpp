#include "uPaths.h"

#include <QFileInfo>

#include "uRes.h"

QString AppPath;
QString IniFileName;
QString ReadmeFileName;
QString DebugFileName;

void Paths_Init(const QString& ExeFileName) {
  const QFileInfo Exe(ExeFileName);
  const QString Full = Exe.absoluteFilePath();
  AppPath = Exe.absolutePath();
  if (!AppPath.endsWith(QLatin1Char('/'))) AppPath += QLatin1Char('/');
  // The extension starts at the last dot of the file name; a leading dot marks a hidden file,
  // not an extension.
  const QString Name = Exe.fileName();
  const qsizetype Dot = Name.lastIndexOf(QLatin1Char('.'));
  const QString Base = Dot > 0 ? Full.left(Full.size() - (Name.size() - Dot)) : Full;
  IniFileName = Base + QStringLiteral(".ini");
  ReadmeFileName = AppPath + rsReadmeFile;
  DebugFileName = AppPath + rsDebugFile;
}
