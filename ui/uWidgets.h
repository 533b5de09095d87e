// Small painted widgets of the main window: HTML button, LED, LED row, gradient, step navigator.
// The LED row holds 32 LEDs.
#pragma once

#include <array>
#include <memory>

#include <QAbstractButton>
#include <QColor>
#include <QFileDialog>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include "uColors.h"

QColor ToQColor(TColor C);
// Captions and hints as Qt renders them: font sizes are point sizes, multiplied by Scale.
QString HtmlForQt(const QString& Html, qreal Scale = 1);

// A file dialog starting in the application's folder with a "description|pattern" filter and the
// default extension "dat"; the open dialog accepts a name that does not exist, the save dialog
// confirms an overwrite. Returns the chosen path, empty when cancelled.
QString RunFileDialog(QWidget* Parent, const QString& Name, const QString& Filter, QFileDialog::AcceptMode Mode,
                      const QString& Selected);

// A push button whose caption is rich text (paragraph alignment, font colour and size, bold, line
// breaks), with background, hover and pressed colours. A caption too long for the button is shown in
// smaller fonts, down to legible minimums, then cut with an ellipsis at its end; the hint holds the
// whole text.
class THtmlButtonWidget : public QAbstractButton {
  Q_OBJECT
 public:
  explicit THtmlButtonWidget(QWidget* Parent = nullptr);
  void SetCaption(const QString& Html);
  void SetColors(TColor Background, TColor Hover, TColor Pressed);
  // A dashed yellow frame marks a program chosen to follow the running one.
  void SetMarked(bool Marked);
  const QString& Caption() const { return FCaption; }
  QSize sizeHint() const override { return {73, 49}; }
  // The caption as laid out in the button: its text and its size.
  QString ShownText() const { return Layout().toPlainText(); }
  QSizeF ShownSize() const { return Layout().size(); }
  // The room the caption has inside the button's border.
  QRectF CaptionRoom() const { return QRectF(rect()).adjusted(2, 2, -2, -2); }

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void enterEvent(QEnterEvent* Event) override;
  void leaveEvent(QEvent* Event) override;

 private:
  QString FCaption;
  // The caption laid out to fit, made again when the caption, the size or the font changes.
  QTextDocument& Layout() const;
  mutable std::unique_ptr<QTextDocument> FLayout;
  QColor FBackground, FHover, FPressed;
  bool FMarked = false;
};

// A round LED.
class TLedWidget : public QWidget {
  Q_OBJECT
 public:
  TLedWidget(TColor Lit, TColor Unlit, QWidget* Parent = nullptr);
  void SetActive(bool Active);
  bool Active() const { return FActive; }

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QColor FLit, FUnlit;
  bool FActive = false;
};

// A row of 32 LEDs, LED 1 on the left.
class TLedRowWidget : public QWidget {
  Q_OBJECT
 public:
  explicit TLedRowWidget(QWidget* Parent = nullptr);
  void SetStates(const std::array<bool, 32>& States);
  void SetColors(TColor Lit, TColor Unlit);

 Q_SIGNALS:
  void MouseDown(int X, int Width);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;

 private:
  std::array<bool, 32> FStates{};
  QColor FLit, FUnlit;
};

// The window's background: a gradient from black to grey, with the lines that separate its areas.
class TGradientPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TGradientPanel(QWidget* Parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* Event) override;
};
