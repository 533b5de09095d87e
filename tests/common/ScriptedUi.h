// A user interface for tests: records what the logic shows and answers its questions from scripts.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "uUserInterface.h"
#if __has_include("uPanelView.h")
#include "uPanelView.h"
#endif

class TScriptedUi : public IUserInterface {
 public:
  // Answers of the file dialogs, in order; an empty text is a cancelled dialog. When none is left,
  // the dialog is cancelled.
  std::deque<QString> OpenAnswers, SaveAnswers;
  // Answers of the input boxes: nullopt-like empty function means cancel.
  std::deque<std::function<bool(QString&)>> InputAnswers;
  // What the save prompt does when shown; cancel when not set.
  std::function<TModalResult()> OnProgSave;

  QStringList Messages, Errors, OpenFilters, SaveFilters, InputPrompts;
  int Refreshes = 0, GridRepaints = 0, ProgSaveShown = 0, Beeps = 0, BusyDepth = 0, BusyCalls = 0;

  // Counts the refreshes; with the engine linked, derives the front panel's displays as the window does.
  void Refresh() override {
    ++Refreshes;
#if __has_include("uPanelView.h")
    Panel_Derive();
#endif
  }
  void RepaintGrid() override { ++GridRepaints; }
  QString OpenFileDialog(const QString& Filter) override { return Next(OpenAnswers, OpenFilters, Filter); }
  QString SaveFileDialog(const QString& Filter) override { return Next(SaveAnswers, SaveFilters, Filter); }
  TModalResult ShowProgSave() override {
    ++ProgSaveShown;
    return OnProgSave ? OnProgSave() : TModalResult::mrCancel;
  }
  bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value) override {
    InputPrompts << Caption + QStringLiteral("|") + Prompt;
    if (InputAnswers.empty()) return false;
    auto Answer = InputAnswers.front();
    InputAnswers.pop_front();
    return Answer ? Answer(Value) : false;
  }
  // Answers of the yes/no questions, in order; "Non" when none is left.
  std::deque<bool> YesNoAnswers;
  QStringList Questions;
  bool AskYesNo(const QString& Text) override {
    Questions << Text;
    if (YesNoAnswers.empty()) return false;
    const bool A = YesNoAnswers.front();
    YesNoAnswers.pop_front();
    return A;
  }
  void ShowMessage(const QString& Text) override { Messages << Text; }
  void ShowError(const QString& Text) override { Errors << Text; }
  void BeginBusy() override {
    ++BusyDepth;
    ++BusyCalls;
  }
  void EndBusy() override { --BusyDepth; }
  void Beep() override { ++Beeps; }

 private:
  static QString Next(std::deque<QString>& Answers, QStringList& Log, const QString& Filter) {
    Log << Filter;
    if (Answers.empty()) return QString();
    QString A = Answers.front();
    Answers.pop_front();
    return A;
  }
};

// Installs a scripted interface for the lifetime of the object.
class TScriptedUiScope {
 public:
  TScriptedUiScope() { UserInterface_Set(&Ui); }
  ~TScriptedUiScope() { UserInterface_Set(nullptr); }
  TScriptedUi Ui;
};
