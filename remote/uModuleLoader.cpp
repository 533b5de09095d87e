// Optional modules: where they are looked for, and their loading through QLibrary.
#include "uModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <map>
#include <memory>

#include "uRes.h"

namespace {

QStringList SearchPath;
bool SearchPathSet = false;
// Loaded modules, by name: never unloaded (objects and resources they made may outlive a caller).
std::map<QString, std::unique_ptr<QLibrary>> Loaded;

QStringList DefaultSearchPath() {
  const QString ExeDir = QCoreApplication::applicationDirPath();
  QStringList Folders{ExeDir};
#ifdef VESTRIO_MODULE_RELDIR
  // The installation's module folder, found from the executable's (so any prefix works).
  Folders << QDir::cleanPath(ExeDir + QLatin1Char('/') + QStringLiteral(VESTRIO_MODULE_RELDIR));
#endif
  return Folders;
}

}  // namespace

QStringList Module_SearchPath() { return SearchPathSet ? SearchPath : DefaultSearchPath(); }

void Module_SetSearchPath(const QStringList& Folders) {
  SearchPath = Folders;
  SearchPathSet = !Folders.isEmpty();
}

void* Module_Resolve(const QString& Name, const char* Symbol, QString& Error) {
  const QString FileName = Name + QStringLiteral(".so");
  auto It = Loaded.find(Name);
  if (It == Loaded.end()) {
    const QStringList Folders = Module_SearchPath();
    QString Path;
    for (const QString& Folder : Folders) {
      const QString Candidate = QDir(Folder).filePath(FileName);
      if (QFileInfo(Candidate).isFile()) {
        Path = Candidate;
        break;
      }
    }
    if (Path.isEmpty()) {
      Error = rsFmtModuleMissing.arg(FileName, Folders.join(QStringLiteral(", ")));
      return nullptr;
    }
    auto Library = std::make_unique<QLibrary>(Path);
    Library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!Library->load()) {
      Error = rsFmtModuleBroken.arg(FileName, Library->errorString());
      return nullptr;
    }
    It = Loaded.emplace(Name, std::move(Library)).first;
  }
  void* Entry = reinterpret_cast<void*>(It->second->resolve(Symbol));
  if (!Entry) Error = rsFmtModuleBroken.arg(FileName, It->second->errorString());
  return Entry;
}
