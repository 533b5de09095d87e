// The about box and the application's icon.
#include "frmAbout.h"

#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include "uOla.h"
#include "uRes.h"
#include "uVersion.h"

// The icon is loaded from the Qt resource path. The dialog's label and the main window both use
// it.
QIcon App_Icon() { return QIcon(QStringLiteral(":/vestrio.png")); }

// The timer ticks every 100 ms but stays stopped until Start is called. Each tick calls Step.
TScrollText::TScrollText(const QString& Text, QWidget* Parent) : QWidget(Parent), FText(Text) {
  FTimer.setInterval(100);
  connect(&FTimer, &QTimer::timeout, this, &TScrollText::Step);
}

void TScrollText::Start() { FTimer.start(); }
void TScrollText::Stop() { FTimer.stop(); }

void TScrollText::Step() {
  // The text enters at the bottom, leaves at the top, and starts again.
  const int Lines = static_cast<int>(FText.count(QLatin1Char('\n'))) + 1;
  // Travel is the widget height plus the text height. For example, with a height of 25 and 2 lines
  // of spacing 13, Travel is 51, so the offset runs from 0 to 50 and then wraps to 0. std::max
  // keeps the modulo defined even if the sum is zero.
  const int Travel = height() + Lines * fontMetrics().lineSpacing();
  FOffset = (FOffset + 1) % std::max(Travel, 1);
  update();
}

void TScrollText::paintEvent(QPaintEvent*) {
  QPainter P(this);
  P.fillRect(rect(), QColor(0, 0, 255));
  P.setPen(QColor(0, 255, 255));
  P.setClipRect(rect());
  // At offset 0 the first line starts at the bottom edge. Each step moves all lines up by one
  // pixel, and the clip rectangle hides whatever lies outside the widget.
  int Y = height() - FOffset;
  for (const QString& Line : FText.split(QLatin1Char('\n'))) {
    P.drawText(QRect(3, Y, width() - 6, fontMetrics().lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter, Line);
    Y += fontMetrics().lineSpacing();
  }
}

namespace {

QLabel* MakeLabel(QWidget* Parent, const QString& Name, const QString& Text, int X, int Y, const QString& Color) {
  auto* L = new QLabel(Text, Parent);
  L->setObjectName(Name);
  L->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Color));
  L->move(X, Y);
  L->adjustSize();
  return L;
}

// The line is 3 pixels high and centred on Y, so it starts at Y - 1.
QFrame* MakeBevel(QWidget* Parent, const QString& Name, int X, int Y, int W) {
  auto* F = new QFrame(Parent);
  F->setObjectName(Name);
  F->setFrameShape(QFrame::HLine);
  F->setFrameShadow(QFrame::Sunken);
  F->setGeometry(X, Y - 1, W, 3);
  return F;
}

// The gradient centre lies up and to the left of the disc's centre (4.5 against 6), which gives
// the bullet its highlight.
QPixmap Bullet() {
  QPixmap Pix(12, 12);
  Pix.fill(Qt::transparent);
  QPainter P(&Pix);
  P.setRenderHint(QPainter::Antialiasing);
  QRadialGradient G(QPointF(4.5, 4.5), 6);
  G.setColorAt(0, QColor(255, 255, 160));
  G.setColorAt(1, QColor(200, 120, 0));
  P.setBrush(G);
  P.setPen(QColor(90, 40, 0));
  P.drawEllipse(QRectF(1.5, 1.5, 9, 9));
  return Pix;
}

}  // namespace

// The layout uses fixed pixel positions on a fixed-size dialog, so every geometry below assumes a
// 305 × 193 client area.
TfmAbout::TfmAbout(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("fmAbout"));
  setWindowTitle(rsAboutCaption);
  setFixedSize(305, 193);
  QFont Font(QStringLiteral("Liberation Sans"));  // metric-compatible with Arial
  Font.setPointSize(8);
  setFont(Font);

  ProgramIcon = new QLabel(this);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(16, 16, 32, 32);
  ProgramIcon->setPixmap(App_Icon().pixmap(32, 32));
  ProgramIcon->setScaledContents(true);

  RTFLabel1 = new QLabel(rsAboutProduct, this);
  RTFLabel1->setObjectName(QStringLiteral("RTFLabel1"));
  RTFLabel1->setTextFormat(Qt::RichText);
  QFont Title = Font;
  Title.setPointSize(18);
  Title.setBold(true);
  RTFLabel1->setFont(Title);
  RTFLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  RTFLabel1->setStyleSheet(QStringLiteral("background: transparent;"));
  RTFLabel1->setGeometry(120, 8, 169, 33);

  Label2 = MakeLabel(this, QStringLiteral("Label2"), rsAboutSubtitle, 151, 40, QStringLiteral("#000000"));
  // Right-aligned: its right edge stays under the product name's.
  Label2->move(289 - Label2->width(), 40);

  MakeBevel(this, QStringLiteral("Bevel2"), 16, 56, 273);
  const QString Captions[] = {rsAboutVersion, rsAboutCopyright, rsAboutComments};
  const QString CaptionNames[] = {QStringLiteral("Version"), QStringLiteral("Copyright"), QStringLiteral("Comments")};
  const QString Values[] = {VestrioFileVersion, VestrioLegalCopyright, VestrioComments};
  const QString ValueNames[] = {QStringLiteral("lblVersion"), QStringLiteral("lblCopyright"), QStringLiteral("lblComments")};
  // The pointers let the loop fill the three member labels, which stay reachable by field as well
  // as by object name.
  QLabel** ValueLabels[] = {&lblVersion, &lblCopyright, &lblComments};
  const QPixmap Dot = Bullet();
  for (int I = 0; I < 3; ++I) {
    // The rows are 16 pixels apart: Y is 72, 88 and 104. The text sits one pixel above its
    // 12-pixel bullet.
    const int Y = 72 + 16 * I;
    auto* Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image%1").arg(I + 1));
    Image->setGeometry(16, Y, 12, 12);
    Image->setPixmap(Dot);
    MakeLabel(this, CaptionNames[I], Captions[I], 32, Y - 1, QStringLiteral("#800000"));
    *ValueLabels[I] = MakeLabel(this, ValueNames[I], Values[I], 112, Y - 1, QStringLiteral("#FFFF00"));
  }
  MakeBevel(this, QStringLiteral("Bevel1"), 8, 136, 289);
  lblThanks = MakeLabel(this, QStringLiteral("lblThanks"), rsAboutThanks, 8, 143, QStringLiteral("#C0C0C0"));

  // The thanks name the libraries this build really uses.
  JvScrollText1 = new TScrollText(rsAboutThanksText + (Ola_Available() ? rsAboutThanksOla : QString()), this);
  JvScrollText1->setObjectName(QStringLiteral("JvScrollText1"));
  JvScrollText1->setGeometry(8, 160, 200, 25);

  btnOK = new QPushButton(rsDlgOk, this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(216, 160, 81, 25);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  // Scrolling starts as soon as the dialog is built; done() stops it.
  JvScrollText1->Start();
}

void TfmAbout::done(int Result) {
  JvScrollText1->Stop();
  QDialog::done(Result);
}

void TfmAbout::paintEvent(QPaintEvent*) {
  QPainter P(this);
  // The gradient runs vertically, from cyan at the top to blue at the bottom, across the whole
  // dialog.
  QLinearGradient G(0, 0, 0, height());
  G.setColorAt(0, QColor(0, 255, 255));
  G.setColorAt(1, QColor(0, 0, 255));
  P.fillRect(rect(), G);
}
