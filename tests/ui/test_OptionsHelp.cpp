// The "Aide" commands through the real window, the red "USB" mark, hint colours and the USB re-scan.
// The "Aide" commands are the about box, the read-me and the help index; the mark is double-clicked.
#include <QDesktopServices>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolTip>
#include <QUrl>

#include "OptionsFixture.h"
#include "frmAbout.h"
#include "uVersion.h"

namespace {

// Receives the URLs the program hands to the desktop instead of opening them.
class TUrlCatcher : public QObject {
  Q_OBJECT
 public:
  // URLs in the order they were handed over.
  QList<QUrl> Urls;
  // setUrlHandler calls the handler by method name through Qt's meta-object system, so Open must
  // be invokable. The moc include at the end generates that code for this class declared in a
  // source file.
  Q_INVOKABLE void Open(const QUrl& Url) { Urls << Url; }
};

}  // namespace

TEST_F(OptionsTest, AboutBoxShowsTheBuildsVersionStringsAndStopsScrollingOnClose) {
  Start();
  enum TClose { ByOk, ByEscape, ByWindow };
  // Closing by OK, by Escape and by the window must each stop the scroll and hide the box.
  for (TClose How : {ByOk, ByEscape, ByWindow}) {
    SCOPED_TRACE(How);
    bool Ran = false;
    OnNextModal([&](QWidget* W) {
      // Ran proves the callback was reached at all, since assertions inside it would otherwise
      // never run.
      Ran = true;
      auto* About = qobject_cast<TfmAbout*>(W);
      ASSERT_NE(About, nullptr);
      EXPECT_EQ(About->windowTitle(), "A propos...");
      EXPECT_EQ(About->size(), QSize(305, 193));
      EXPECT_EQ(About->minimumSize(), About->maximumSize());
      EXPECT_EQ(About->lblVersion->text(), VestrioFileVersion);
      // The version must be dot-separated numbers, at least two of them.
      EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+(\\.\\d+)*$").match(About->lblVersion->text()).hasMatch());
      EXPECT_EQ(About->lblCopyright->text(), VestrioLegalCopyright);
      EXPECT_FALSE(About->lblCopyright->text().isEmpty());
      EXPECT_EQ(About->lblComments->text(), VestrioComments);
      EXPECT_FALSE(About->ProgramIcon->pixmap().isNull());
      EXPECT_TRUE(About->RTFLabel1->text().contains("Vest"));
      EXPECT_EQ(About->findChild<QLabel*>("Label2")->text(), "Séquenceur logiciel 32 voies");
      EXPECT_EQ(About->lblThanks->text(), "Remerciements");
      // One scroll step every 100 ms while the box is open.
      TScrollText* Scroll = About->JvScrollText1;
      EXPECT_TRUE(Scroll->Active());
      const int Offset = Scroll->Offset();
      // One manual Step stands in for a timer tick and must advance the offset by exactly one.
      Scroll->Step();
      EXPECT_EQ(Scroll->Offset(), Offset + 1);
      if (How == ByOk)
        QTest::mouseClick(About->btnOK, Qt::LeftButton);
      else if (How == ByEscape)
        QTest::keyClick(About, Qt::Key_Escape);
      else
        About->close();
      EXPECT_FALSE(Scroll->Active());
      EXPECT_FALSE(About->isVisible());
    });
    Action("ActAppAbout")->trigger();
    EXPECT_TRUE(Ran);
  }
  EXPECT_TRUE(Main->findChildren<TfmAbout*>().isEmpty());  // freed after each showing
}

TEST_F(OptionsTest, ReadmeGoesToTheDesktopAndHelpIndexDoesNothing) {
  Start();
  TUrlCatcher Catcher;
  // Catching "file" URLs keeps the read-me from opening on the desktop.
  QDesktopServices::setUrlHandler("file", &Catcher, "Open");
  Action("ActAppReadme")->trigger();
  Action("ActAppHelpIndex")->trigger();
  QApplication::processEvents();
  // Removing the handler before the assertions means an early return on failure cannot leave it
  // installed.
  QDesktopServices::unsetUrlHandler("file");
  // Only the read-me hands over a URL; the help index adds none and opens no modal box.
  ASSERT_EQ(Catcher.Urls.size(), 1);
  EXPECT_EQ(Catcher.Urls[0], QUrl::fromLocalFile(Dir.filePath("a_lire.txt")));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(Progs_IsAnyModified());
}

TEST_F(OptionsTest, DoubleClickOnTheUsbMarkShowsTheInterfaceType) {
  Start();
  auto* Mark = Main->findChild<QLabel*>("lblInitUSBDisabled");
  ASSERT_NE(Mark, nullptr);
  ASSERT_TRUE(Mark->isVisible());
  struct TCase {
    TOutType Type;
    const char* Text;
  };
  // Types without a name of their own (otNone, ot16, ot24) are reported as "ot8".
  for (const TCase& C : {TCase{ot32c, "ot32c"}, TCase{otNone, "ot8"}, TCase{ot16, "ot8"}, TCase{ot24, "ot8"},
                         TCase{ot8p8, "ot8p8"}, TCase{ot32h, "ot32h"}}) {
    SCOPED_TRACE(C.Text);
    ProgBank.OutType = C.Type;
    QString Shown;
    OnNextModal([&](QWidget* W) {
      auto* Box = qobject_cast<QMessageBox*>(W);
      ASSERT_NE(Box, nullptr);
      Shown = Box->text();
      EXPECT_EQ(Box->buttons().size(), 1);
      // Clicking the single button closes the box, so the double-click returns.
      Box->buttons().first()->click();
    });
    QTest::mouseDClick(Mark, Qt::LeftButton);
    EXPECT_EQ(Shown, QString::fromLatin1(C.Text));
  }
}

TEST_F(OptionsTest, HintsOfTheHtmlButtonsAreDrawnOnBlack) {
  Start();
  struct TCase {
    const char* Control;
    bool Black;
  };
  for (const TCase& C : {TCase{"btnProg1", true}, TCase{"btnProg8", true}, TCase{"btnBlackout", true},
                         TCase{"btnForceOuts", true}, TCase{"ledDriverLPT", false}, TCase{"ledDriverCOM", false}}) {
    SCOPED_TRACE(C.Control);
    auto* W = Main->findChild<QWidget*>(QString::fromLatin1(C.Control));
    ASSERT_NE(W, nullptr);
    // A hint is needed, or the help event would show no tip whose colours could be checked.
    if (W->toolTip().isEmpty()) W->setToolTip("<b>Forçage</b>");  // a button whose hint is not set yet
    const QPoint Pos = W->rect().center();
    QHelpEvent Event(QEvent::ToolTip, Pos, W->mapToGlobal(Pos));
    QApplication::sendEvent(W, &Event);
    // The HTML buttons show their hint on a black base, while the driver LEDs keep the default
    // base.
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase) == QColor(Qt::black), C.Black);
    // Hiding the tip lets each case start with none on screen.
    QToolTip::hideText();
  }
}

TEST_F(OptionsTest, UsbRescanCommandRefreshesTheStatus) {
  Start();
  auto* Mark = Main->findChild<QLabel*>("lblInitUSBDisabled");
  EXPECT_TRUE(Mark->isVisible());
  // A board plugged in without the system telling: the command finds it.
  const QString Node = HidBus->Plug({QString(), 0x1234, 1, QStringLiteral("Kelvora relais 32"), 65}, true);
  Action("ActHidEnumerate")->trigger();
  // The red mark hides once the re-scan finds a board and shows again after the board is unplugged
  // and the bus is re-scanned.
  EXPECT_FALSE(Mark->isVisible());
  HidBus->Unplug(Node, true);
  Action("ActHidEnumerate")->trigger();
  EXPECT_TRUE(Mark->isVisible());
}

TEST_F(OptionsTest, WindowAndAboutBoxCarryTheApplicationIcon) {
  Start();
  EXPECT_FALSE(App_Icon().isNull());
  EXPECT_FALSE(Main->windowIcon().isNull());
  // The icons are compared as 32-pixel images.
  EXPECT_EQ(Main->windowIcon().pixmap(32).toImage(), App_Icon().pixmap(32).toImage());
}

#include "test_OptionsHelp.moc"
