// The options dialog's "Télécommande" tab: filled from the preferences, a token made when switched on,
// "Régénérer" and "Copier", the warning of the local network, OK storing and applying, Annuler not.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "OptionsFixture.h"
#include "frmOptionsRemote.h"
#include "uIni.h"
#include "uPaths.h"
#include "uModuleLoader.h"
#include "uRemote.h"
#include "uRemotePrefs.h"

namespace {

class OptionsRemoteTest : public OptionsTest {
 protected:
  // No module can load here: the dialog's OK tries to start the remote and nothing listens.
  QTemporaryDir NoModules;
  void SetUp() override {
    OptionsTest::SetUp();
    Module_SetSearchPath({NoModules.path()});
  }
  void TearDown() override {
    Module_SetSearchPath({});
    OptionsTest::TearDown();
  }
};

TEST_F(OptionsRemoteTest, TheTabShowsAndStoresTheRemotePreferences) {
  Start();
  RemotePrefs.OscPort = 9000;
  RemotePrefs.ForceAutoRelease = 45;
  QString Token;
  WithOptions([&Token](TfmOptions& D) {
    TOptionsRemoteTab& T = *D.RemoteTab;
    EXPECT_EQ(D.PageControl1->tabText(D.PageControl1->indexOf(&T)), "Télécommande");
    EXPECT_FALSE(T.cbRemoteEnabled->isChecked());
    EXPECT_EQ(T.edOscPort->value(), 9000);
    EXPECT_EQ(T.edHttpPort->value(), 9771);
    EXPECT_EQ(T.edForceAutoRelease->value(), 45);
    EXPECT_TRUE(T.edRemoteToken->text().isEmpty());
    EXPECT_EQ(T.lblRemotePage->text(), "Page du téléphone : http://127.0.0.1:9771/");
    EXPECT_EQ(T.lblRemoteLanWarning->text(), "Toute machine du réseau pourra piloter les sorties");
    EXPECT_FALSE(T.lblRemoteLanWarning->isHidden());
    // Switched on: a token is made, shown and can be copied; "Régénérer" makes another.
    T.cbRemoteEnabled->click();
    Token = T.edRemoteToken->text();
    EXPECT_TRUE(RemoteToken_Valid(Token));
    EXPECT_EQ(Token.size(), 32);
    T.btnRemoteCopy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Token);
    T.btnRemoteRegenerate->click();
    EXPECT_NE(T.edRemoteToken->text(), Token);
    Token = T.edRemoteToken->text();
    T.edHttpPort->setValue(8081);
    T.edForceAutoRelease->setValue(0);
    ClickOk(D);
  });
  EXPECT_TRUE(RemotePrefs.Enabled);
  EXPECT_EQ(RemotePrefs.Token, Token);
  EXPECT_EQ(RemotePrefs.HttpPort, 8081);
  EXPECT_EQ(RemotePrefs.ForceAutoRelease, 0);
  // The new token is in the preferences file at once: a power cut before the close does not lose it.
  EXPECT_EQ(TIniFile(IniFileName).ReadString(QStringLiteral("Remote"), QStringLiteral("RemoteToken"), QString()), Token);
  // OK started the remote control: here its module is missing, and the window says so.
  EXPECT_FALSE(Remote_Running());
  EXPECT_TRUE(Main->lblRemoteBanner->isVisibleTo(Main.get()));
  EXPECT_TRUE(Main->lblRemoteBanner->text().contains(QStringLiteral("introuvable")));

  const TRemotePrefs Kept = RemotePrefs;
  WithOptions([](TfmOptions& D) {
    EXPECT_TRUE(D.RemoteTab->lblRemoteStatus->text().contains(QStringLiteral("introuvable")));
    D.RemoteTab->cbRemoteLan->click();
    D.RemoteTab->btnRemoteRegenerate->click();
    QTest::mouseClick(D.btnCancel, Qt::LeftButton);
  });
  EXPECT_EQ(RemotePrefs, Kept);
  // Switched off: the banner goes.
  WithOptions([](TfmOptions& D) {
    D.RemoteTab->cbRemoteEnabled->click();
    ClickOk(D);
  });
  EXPECT_FALSE(RemotePrefs.Enabled);
  EXPECT_FALSE(Main->lblRemoteBanner->isVisibleTo(Main.get()));
}

}  // namespace
