// The options dialog's "Réseau" tab: settings shown, stored by OK, left alone by Cancel, OLA status.
// OK keeps the CID.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "OptionsFixture.h"
#include "uSacnNet.h"

// Two rounds share the settings: the first checks that the tab shows the stored values and that OK
// writes every edited field back, and the second edits and cancels.
TEST_F(OptionsTest, NetworkTabShowsAndStoresTheSettings) {
  Start();
  NetSettings.Universe = 12;
  NetSettings.FirstChannel = 5;
  NetSettings.Cid = QUuid(QStringLiteral("{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}"));
  WithOptions([](TfmOptions& D) {
    EXPECT_EQ(D.edNetUniverse->value(), 12);
    EXPECT_EQ(D.edNetFirstChannel->value(), 5);
    EXPECT_EQ(D.edNetOnValue->value(), 255);
    EXPECT_EQ(D.edNetPriority->value(), 100);
    EXPECT_EQ(D.edNetSourceName->text(), "Vestrio");
    EXPECT_TRUE(D.edNetDestination->text().isEmpty());
    EXPECT_EQ(D.edOlaUniverse->value(), 1);
    EXPECT_TRUE(D.lblNetCid->text().contains("aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee"));
    // The label must read what Ola_StatusText gives for false, whatever that text is.
    EXPECT_EQ(D.lblOlaStatus->text(), Ola_StatusText(false));
    D.edNetUniverse->setValue(300);
    D.edNetDestination->setText(" 10.0.0.7 ");
    D.edNetFirstChannel->setValue(481);
    D.edNetOnValue->setValue(128);
    D.edNetPriority->setValue(150);
    D.edNetSourceName->setText("Scène");
    D.edOlaUniverse->setValue(2);
    D.rbNetInterface32->click();
    ClickOk(D);
  });
  EXPECT_EQ(ProgBank.OutType, ot32e);
  EXPECT_EQ(NetSettings.Universe, 300);
  EXPECT_EQ(NetSettings.Destination, "10.0.0.7");
  EXPECT_EQ(NetSettings.FirstChannel, 481);
  EXPECT_EQ(NetSettings.OnValue, 128);
  EXPECT_EQ(NetSettings.Priority, 150);
  EXPECT_EQ(NetSettings.SourceName, "Scène");
  EXPECT_EQ(NetSettings.OlaUniverse, 2);
  // No field edits the CID, so OK must leave it unchanged.
  EXPECT_EQ(NetSettings.Cid, QUuid(QStringLiteral("{aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee}")));
  // The copy includes the changes OK just stored, so the comparison after Cancel shows that Cancel
  // wrote nothing.
  const TNetSettings Kept = NetSettings;
  WithOptions([](TfmOptions& D) {
    D.edNetUniverse->setValue(1);
    QTest::mouseClick(D.btnCancel, Qt::LeftButton);
  });
  EXPECT_EQ(NetSettings, Kept);
}
