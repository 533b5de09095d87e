// Figures as clipboard text.
#include "uFigureText.h"

#include <QRegularExpression>

#include "uProgFiles.h"

// Converts figures to and from clipboard text. Figures_ToText joins the lines made by
// Figure_ToLine. Figures_FromText checks each line against one strict pattern before passing it to
// Figure_FromLine, so text that Figure_FromLine would read loosely is refused. Parsed figures
// gather in a local vector and replace Figures only once every line has passed.
QString Figures_ToText(const std::vector<TFigure>& Figures) {
  QString Text;
  Text.reserve(static_cast<qsizetype>(Figures.size()) * (OutCount + 8));
  for (const TFigure& F : Figures) {
    Text += Figure_ToLine(F);
    Text += QLatin1Char('\n');
  }
  return Text;
}

bool Figures_FromText(const QString& Text, std::vector<TFigure>& Figures) {
  static const QRegularExpression LineForm(
      QStringLiteral("^(?:Line_\\d{1,3}\\s*=\\s*)?([01]{32})(?:\\s*,\\s*([-+]?\\d{1,10}))?$"),
      QRegularExpression::CaseInsensitiveOption);
  Figures.clear();
  std::vector<TFigure> Read;
  for (const QStringView Raw : QStringView(Text).split(QLatin1Char('\n'))) {
    const QString Line = Raw.trimmed().toString();
    if (Line.isEmpty()) continue;
    const QRegularExpressionMatch M = LineForm.match(Line);
    if (!M.hasMatch()) return false;
    const QString Duration = M.captured(2);
    // The pattern allows up to ten digits, so a value like 2147483648 matches but is refused here
    // because it does not fit int32.
    if (!Duration.isEmpty()) {
      bool Ok = false;
      const qlonglong D = Duration.toLongLong(&Ok);
      if (!Ok || D < INT32_MIN || D > INT32_MAX) return false;
    }
    if (Read.size() >= static_cast<size_t>(FigureCount) * 100) return false;  // not a program's figures
    TFigure F;
    Figure_FromLine(Duration.isEmpty() ? M.captured(1) : M.captured(1) + QLatin1Char(',') + Duration, F);
    Read.push_back(F);
  }
  if (Read.empty()) return false;
  Figures = std::move(Read);
  return true;
}
