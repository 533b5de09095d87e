// The editing history of the eight programs and the grid's editing commands.
// One undo stack per program; the commands are undo, redo, copy, cut and paste of whole figures, and
// the fill patterns.
//
// Each edit of the shown program is one command holding only what it changed: the figures it
// replaced (a splice) and the names when they changed. The first redo does nothing (the edit is
// already done); undo and redo apply the splice to the bank and show the program again, with the
// cursor where it was. A program's Modified mark follows its stack's saved (clean) state.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "uArray.h"
#include "uHistory.h"

class QAction;
class QMenu;
class QUndoStack;
class QWidget;
class TGridView;

class TEditHistory : public QObject, public IEditHistory {
  Q_OBJECT
 public:
  explicit TEditHistory(QObject* Parent = nullptr);
  ~TEditHistory() override;

  QUndoStack* Stack(int IProg) const;
  // The stack of the shown program, or null before the first selection.
  QUndoStack* Current() const { return Stack(ProgBank.Index); }
  void Undo();
  void Redo();

  // IEditHistory
  void EditBegin(int IProg, const QString& Text) override;
  void EditEnd() override;
  void ProgReplaced(int IProg) override;
  void Sync() override;

 private:
  TArray1<QUndoStack*, ProgCount> FStacks;
  bool FRecording = false;
  bool FSyncing = false;
  int FProg = 0;
  QString FText;
  TProgState FBefore;
  int FRowBefore = 1, FColBefore = 1;

  void SyncProg(int IProg);
};

// The editing commands, their keys and menu items.
class TEditCommands : public QObject {
  Q_OBJECT
 public:
  using THandle = std::function<void(const std::function<void()>&)>;
  // Handle runs a command the way the window runs every user command.
  TEditCommands(QWidget* Window, TGridView* Grid, THandle Handle);

  TEditHistory* History() const { return FHistory; }
  // Puts undo and redo at the top of Menu.
  void AddToEditMenu(QMenu* Menu);
  // Puts every command at the top of the grid's pop-up menu.
  void AddToGridMenu(QMenu* Menu);
  // Texts and enabled states from the shown program's stack and "Autoriser modifications".
  void Refresh();

  // The figure rows chosen in the grid: the selected rows in use, or the current row.
  std::vector<int> SelectedRows() const;
  // The outputs whose columns are selected in the grid.
  std::vector<int> SelectedOuts() const;

  void Copy();
  void Cut();
  void Paste(bool Overwrite);
  void Pattern();

  QAction* ActEditUndo;
  QAction* ActEditRedo;
  QAction* ActGridCopy;
  QAction* ActGridCut;
  QAction* ActGridPaste;
  QAction* ActGridPasteOver;
  QAction* ActGridPattern;

 private:
  QWidget* FWindow;
  QPointer<TGridView> FGrid;
  THandle FHandle;
  TEditHistory* FHistory;

  QAction* Make(const QString& Name, const QString& Caption, const std::function<void()>& Handler);
};
