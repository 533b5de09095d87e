// The save prompt: the modified programs saved as one group file or one file per program.
// It is offered before anything could discard unsaved edits.
#pragma once

#include <QDialog>

#include "uArray.h"
#include "uProgs.h"

class QLineEdit;
class QRadioButton;
class QPushButton;
class TMarkerWidget;

class TfmProgSave : public QDialog {
  Q_OBJECT
 public:
  // Dialog results besides Accepted (OK) and Rejected (cancel).
  static constexpr int mrIgnore = 2;

  explicit TfmProgSave(QWidget* Parent = nullptr);
  // Shows the prompt modally, filled from the prompt's contents; returns Accepted, mrIgnore or Rejected.
  int Execute();

 private:
  QRadioButton* rbSaveAll;
  QRadioButton* rbSaveSep;
  QLineEdit* edFileNameProgAll;
  TMarkerWidget* shPrgs;
  TArray1<QLineEdit*, ProgCount> edFileNameProg;
  TArray1<TMarkerWidget*, ProgCount> shPrg;
  QPushButton* btnQuitWithoutSave;
  QPushButton* btnSave;
  QPushButton* btnCancel;

  void FillFromForm();
  void StoreToForm();
  void btnSaveClick();
};
