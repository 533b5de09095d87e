// Small painted widgets of the main window: HTML button, LED, row of 32 LEDs, gradient background.
#include "uWidgets.h"

#include <QAbstractTextDocumentLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include "uPaths.h"
#include "uRes.h"

QString RunFileDialog(QWidget* Parent, const QString& Name, const QString& Filter, QFileDialog::AcceptMode Mode,
                      const QString& Selected) {
  // Only the text before the first '|' reaches the dialog as its name filter; the dialog opens in
  // DataPath.
  QFileDialog Dlg(Parent, QString(), DataPath, Filter.section(QLatin1Char('|'), 0, 0));
  Dlg.setObjectName(Name);
  Dlg.setOption(QFileDialog::DontUseNativeDialog);
  // AnyFile lets the user accept a name that does not exist yet, in the open mode as well as the
  // save mode.
  Dlg.setFileMode(QFileDialog::AnyFile);
  Dlg.setAcceptMode(Mode);
  Dlg.setDefaultSuffix(rsDefaultExt);
  if (!Selected.isEmpty()) Dlg.selectFile(Selected);
  // A cancelled dialog, or one that returns no file, gives an empty string, which callers read as
  // "nothing chosen".
  if (Dlg.exec() != QDialog::Accepted || Dlg.selectedFiles().isEmpty()) return QString();
  return Dlg.selectedFiles().first();
}

// Only the low 24 bits of C are read, so any top byte is dropped, and the colour is always opaque.
QColor ToQColor(TColor C) { return QColor::fromRgb(QRgb(C & 0xFFFFFF)); }

// ---- THtmlButtonWidget ----

THtmlButtonWidget::THtmlButtonWidget(QWidget* Parent)
    : QAbstractButton(Parent), FBackground(ToQColor(clSilver)), FHover(ToQColor(clSilver)), FPressed(ToQColor(clLime)) {
  // Hover events are needed for underMouse() to follow the pointer, so the hover colour shows.
  // NoFocus keeps a click from taking focus away from other widgets.
  setAttribute(Qt::WA_Hover);
  setFocusPolicy(Qt::NoFocus);
}

QString HtmlForQt(const QString& Html, qreal Scale) {
  // A font size in these captions and hints is a point size; Qt reads size="n" as an HTML size step.
  static const QRegularExpression Size(QStringLiteral("size=\"(\\d+)\""), QRegularExpression::CaseInsensitiveOption);
  QString Out;
  qsizetype From = 0;
  // Text between matches is copied unchanged, and each size attribute becomes a CSS point size.
  // For example, size="10" with Scale 0.7 becomes style="font-size:7pt".
  for (const QRegularExpressionMatch& M : Size.globalMatch(Html)) {
    Out += QStringView(Html).mid(From, M.capturedStart() - From);
    Out += QStringLiteral("style=\"font-size:%1pt\"").arg(M.captured(1).toDouble() * Scale);
    From = M.capturedEnd();
  }
  Out += QStringView(Html).mid(From);
  return Out;
}

void THtmlButtonWidget::SetCaption(const QString& Html) {
  // An unchanged caption keeps its cached layout and needs no repaint.
  if (Html == FCaption) return;
  FCaption = Html;
  // Dropping the cached document makes the next Layout() build it again from the new caption.
  FLayout.reset();
  update();
}

void THtmlButtonWidget::resizeEvent(QResizeEvent* Event) {
  FLayout.reset();
  QAbstractButton::resizeEvent(Event);
}

void THtmlButtonWidget::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::FontChange) FLayout.reset();
  QAbstractButton::changeEvent(Event);
}

// The layout is built once and reused until a caption, size or font change resets FLayout.
QTextDocument& THtmlButtonWidget::Layout() const {
  if (FLayout) return *FLayout;
  // The smallest sizes still read at a glance: text without a size of its own (a program's name), in
  // points, and the share kept of the sizes the caption gives (a program's number).
  constexpr qreal MinPointSize = 6;
  constexpr qreal MinScale = 0.7;
  const QRectF Room = CaptionRoom();
  FLayout = std::make_unique<QTextDocument>();
  QTextDocument& Doc = *FLayout;
  Doc.setDocumentMargin(0);
  QTextOption Option = Doc.defaultTextOption();
  Option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  Doc.setDefaultTextOption(Option);
  QFont Font = font();
  Doc.setDefaultFont(Font);
  Doc.setHtml(HtmlForQt(FCaption));
  // Wrapping at the room's width makes the document's height the measure of whether the caption
  // fits.
  Doc.setTextWidth(Room.width());
  const auto Fits = [&] { return Doc.size().height() <= Room.height(); };
  // The text without a size of its own gets smaller first, then the sized text.
  for (qreal Size = Font.pointSizeF(); !Fits() && Size > MinPointSize;) {
    Size = std::max(MinPointSize, Size - 0.5);
    Font.setPointSizeF(Size);
    Doc.setDefaultFont(Font);
  }
  // Each step parses the original caption again at the new scale, so the factors never compound.
  // The steps are 0.9, 0.8, 0.7, never going below 0.7.
  for (qreal Scale = 1; !Fits() && Scale > MinScale;) {
    Scale = std::max(MinScale, Scale - 0.1);
    Doc.setHtml(HtmlForQt(FCaption, Scale));
  }
  if (Fits()) return Doc;
  // Then the last line of the caption loses characters from its end, behind an ellipsis.
  QTextCursor Ellipsis(&Doc);
  Ellipsis.movePosition(QTextCursor::End);
  Ellipsis.insertText(QString(QChar(0x2026)));
  Ellipsis.movePosition(QTextCursor::Left);
  // Deleting stops at the start of the last paragraph or at a line break, so only the caption's
  // last line is cut. If the caption still does not fit, it is returned too tall.
  while (!Fits() && !Ellipsis.atBlockStart() && Doc.characterAt(Ellipsis.position() - 1) != QChar::LineSeparator)
    Ellipsis.deletePreviousChar();
  return Doc;
}

void THtmlButtonWidget::SetColors(TColor Background, TColor Hover, TColor Pressed) {
  const QColor B = ToQColor(Background), H = ToQColor(Hover), P = ToQColor(Pressed);
  if (B == FBackground && H == FHover && P == FPressed) return;
  FBackground = B;
  FHover = H;
  FPressed = P;
  update();
}

void THtmlButtonWidget::SetMarked(bool Marked) {
  if (Marked == FMarked) return;
  FMarked = Marked;
  update();
}

void THtmlButtonWidget::enterEvent(QEnterEvent* Event) {
  update();
  QAbstractButton::enterEvent(Event);
}

void THtmlButtonWidget::leaveEvent(QEvent* Event) {
  update();
  QAbstractButton::leaveEvent(Event);
}

void THtmlButtonWidget::paintEvent(QPaintEvent*) {
  QPainter P(this);
  P.setRenderHint(QPainter::Antialiasing);
  // Pressed wins over hover, and hover wins over the plain background.
  const QColor Fill = isDown() ? FPressed : (underMouse() ? FHover : FBackground);
  // The half-pixel inset puts the 1-pixel pen on pixel centres, so the border is drawn sharp and
  // not clipped.
  const QRectF R = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient G(R.topLeft(), R.bottomLeft());
  G.setColorAt(0, Fill.lighter(125));
  G.setColorAt(1, Fill.darker(115));
  P.setBrush(G);
  P.setPen(QPen(QColor(40, 40, 40), 1));
  P.drawRoundedRect(R, 4, 4);
  if (FMarked) {
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(QColor(255, 255, 0), 2, Qt::DashLine));
    P.drawRoundedRect(R.adjusted(2, 2, -2, -2), 3, 3);
  }
  QTextDocument& Doc = Layout();
  const QRectF Room = CaptionRoom();
  // The caption is centred vertically and drops by 1 pixel while pressed. A caption taller than
  // the room starts above the room's top.
  const qreal Y = Room.top() + (Room.height() - Doc.size().height()) / 2 + (isDown() ? 1 : 0);
  // drawContents paints from the origin, so the painter is moved to the caption's top-left first.
  P.translate(Room.left(), Y);
  Doc.drawContents(&P);
}

// ---- TLedWidget ----

TLedWidget::TLedWidget(TColor Lit, TColor Unlit, QWidget* Parent)
    : QWidget(Parent), FLit(ToQColor(Lit)), FUnlit(ToQColor(Unlit)) {}

void TLedWidget::SetActive(bool Active) {
  if (Active == FActive) return;
  FActive = Active;
  update();
}

void TLedWidget::paintEvent(QPaintEvent*) {
  QPainter P(this);
  P.setRenderHint(QPainter::Antialiasing);
  const QColor C = FActive ? FLit : FUnlit;
  const QRectF R = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // A centre moved up and left by a fifth of the size, with a radius of two thirds of the width,
  // gives the LED a highlight.
  QRadialGradient G(R.center() - QPointF(R.width() / 5, R.height() / 5), R.width() / 1.5);
  G.setColorAt(0, C.lighter(160));
  G.setColorAt(1, C);
  P.setBrush(G);
  P.setPen(QPen(QColor(20, 20, 20), 1));
  P.drawEllipse(R);
}

// ---- TLedRowWidget ----

TLedRowWidget::TLedRowWidget(QWidget* Parent) : QWidget(Parent), FLit(ToQColor(clLime)), FUnlit(ToQColor(clGreen)) {}

void TLedRowWidget::SetStates(const std::array<bool, 32>& States) {
  if (States == FStates) return;
  FStates = States;
  update();
}

void TLedRowWidget::SetColors(TColor Lit, TColor Unlit) {
  const QColor L = ToQColor(Lit), U = ToQColor(Unlit);
  if (L == FLit && U == FUnlit) return;
  FLit = L;
  FUnlit = U;
  update();
}

void TLedRowWidget::paintEvent(QPaintEvent*) {
  QPainter P(this);
  // Each LED gets a 32nd of the width. For example, at 320 pixels each cell is 10 pixels, and the
  // LED fills 8 of them, leaving a 1-pixel gap on each side.
  const qreal W = width() / 32.0;
  for (int I = 0; I < 32; ++I) {
    const QRectF R(I * W + 1, 0, W - 2, height());
    P.fillRect(R, FStates[static_cast<size_t>(I)] ? FLit : FUnlit);
    P.setPen(QColor(0, 0, 0, 120));
    // The outline is shrunk by 1 pixel so its right and bottom edges stay inside the filled cell.
    P.drawRect(R.adjusted(0, 0, -1, -1));
  }
}

void TLedRowWidget::mousePressEvent(QMouseEvent* Event) {
  // The raw x and the current width are sent, not an LED number. The receiver works out the LED
  // from them; at a width of 320, x=95 lies in the tenth cell.
  if (Event->button() == Qt::LeftButton) Q_EMIT MouseDown(static_cast<int>(Event->position().x()), width());
  QWidget::mousePressEvent(Event);
}

// ---- TGradientPanel ----

TGradientPanel::TGradientPanel(QWidget* Parent) : QWidget(Parent) { setAutoFillBackground(false); }

void TGradientPanel::paintEvent(QPaintEvent*) {
  QPainter P(this);
  QLinearGradient G(0, 0, 0, height());
  G.setColorAt(0, Qt::black);
  G.setColorAt(1, QColor(128, 128, 128));
  P.fillRect(rect(), G);
  // The lines that separate the selection, speed and playback areas.
  P.setPen(QColor(110, 110, 110));
  // The separating lines use fixed pixel positions, inset 8 pixels from each side, so they match
  // the window's layout only at its own sizes.
  P.drawLine(8, 99, width() - 8, 99);
  P.drawLine(8, 146, width() - 8, 146);
  // The two short lines that join the force button to the forcing LED row.
  P.setPen(QColor(0, 255, 255));
  // The connector is drawn at fixed coordinates, 15 pixels down and then 4 pixels right.
  P.drawLine(640, 217, 640, 231);
  P.drawLine(640, 231, 644, 231);
}
