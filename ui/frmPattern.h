// The "Motif..." dialog: outputs, kind of pattern, number and duration of the steps to insert.
#pragma once

#include <QDialog>
#include <vector>

#include "uArray.h"
#include "uPattern.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;

class TfmPattern : public QDialog {
  Q_OBJECT
 public:
  explicit TfmPattern(QWidget* Parent = nullptr);

  void SetOuts(const std::vector<int>& Outs);
  std::vector<int> Outs() const;
  // The row above which the figures go, shown to the user.
  void SetRow(int Row);
  // Shows the dialog; true with Request filled when the user confirmed.
  bool Execute(TPatternRequest& Request);
  TPatternRequest Request() const;
  static QString KindText(TPatternKind Kind);
  // The short name that names the edit in the history.
  static QString KindShortText(TPatternKind Kind);

  TArray1<QToolButton*, OutCount> btnOut;
  QComboBox* cbPatternKind = nullptr;
  QSpinBox* edSteps = nullptr;
  QSpinBox* edDuration = nullptr;
  QLabel* lblInsertAt = nullptr;

 private:
  // The natural number of steps of the pattern: one round.
  void UpdateSteps();
};
