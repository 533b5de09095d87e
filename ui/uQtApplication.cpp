// The window program's application object: Qt Widgets, the window's font, Qt's standard texts in French.
#include "uQtApplication.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "uRes.h"

QTranslator* Ui_InstallQtTranslations(QCoreApplication& App) {
  auto* Translator = new QTranslator(&App);
  // Looks for the rsQtCatalog catalog for French (France) in Qt's translations folder; if it does
  // not load, the translator is deleted here so App keeps no unused child.
  if (!Translator->load(QLocale(QLocale::French, QLocale::France), rsQtCatalog, QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete Translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(Translator);
  return Translator;
}

std::unique_ptr<QCoreApplication> Ui_CreateApplication(int& Argc, char** Argv) {
  auto App = std::make_unique<QApplication>(Argc, Argv);
  QApplication::setApplicationName(QStringLiteral("Vestrio"));
  // Installed before any window is built; the result is ignored, because without the catalog Qt
  // simply keeps its default texts.
  Ui_InstallQtTranslations(*App);
  QFont Font(QStringLiteral("Liberation Sans"));
  Font.setPointSize(8);
  QApplication::setFont(Font);
  return App;
}
