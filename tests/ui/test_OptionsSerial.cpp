// The options dialog's serial access test on pseudo-terminals, and a whole serial session.
// The pseudo-terminals are mapped as COM numbers; the session chooses serial in Options, puts frames
// on the wire, and stores the choice in the preferences at close.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "OptionsFixture.h"
#include "uPlayback.h"
#include "TestBank.h"
#include "frmProgSave.h"
#include "uGridView.h"
#include "uIni.h"

namespace {

// A serial line that records the devices it is asked to open and hands the rest to QSerialPort.
class TRecordingLine : public IComLine {
 public:
  TRecordingLine(QStringList* Opened, std::function<void(const QString&)>* OnOpen)
      : FOpened(Opened), FOnOpen(OnOpen), FLine(Com_NewSerialLine()) {}
  TComOpenResult Open(const QString& Device) override {
    *FOpened << Device;
    if (*FOnOpen) (*FOnOpen)(Device);
    return FLine->Open(Device);
  }
  void Close() override { FLine->Close(); }
  bool IsOpen() const override { return FLine->IsOpen(); }
  bool SetRts(bool Level) override { return FLine->SetRts(Level); }
  bool SetDtr(bool Level) override { return FLine->SetDtr(Level); }
  bool Write(const QByteArray& Bytes) override { return FLine->Write(Bytes); }
  qint64 BytesQueued() override { return FLine->BytesQueued(); }

 private:
  QStringList* FOpened;
  std::function<void(const QString&)>* FOnOpen;
  std::unique_ptr<IComLine> FLine;
};

}  // namespace

class OptionsSerialTest : public OptionsTest {
 protected:
  TPty Com1, Com3;
  QStringList Opened;
  std::function<void(const QString&)> OnOpen;  // called as a device is opened

  void SetUp() override {
    OptionsTest::SetUp();
    ASSERT_FALSE(Com1.Path.isEmpty());
    ASSERT_FALSE(Com3.Path.isEmpty());
    Devices[1] = Com1.Path;
    Devices[3] = Com3.Path;
    Devices[5] = Dir.filePath("missing-tty");
    Devices[6] = QStringLiteral("/dev/console");
    Com_SetLineFactory([this] { return std::make_unique<TRecordingLine>(&Opened, &OnOpen); });
  }
  static void SetNumber(TfmOptions& D, int N) {
    D.edComNum1->setValue(N);
  }
};

TEST_F(OptionsSerialTest, DetectedPortsAndTheAccessTestOfEachNumber) {
  Start();
  WithOptions([&](TfmOptions& D) {
    EXPECT_EQ(D.lblComNumDetected->text(), "Ports Com détectés : COM1, COM3");
    EXPECT_EQ(D.edComNum1->value(), 1);
    EXPECT_TRUE(D.lclCommNumError->isHidden());
    EXPECT_TRUE(D.rbComInterface32->isEnabled());
    EXPECT_EQ(D.lblComDevice->text(), "COM1 = " + Com1.Path);
    struct TCase {
      int Number;
      bool Accessible;
      QString Device;
    };
    for (const TCase& C : {TCase{5, false, "COM5 = " + Dir.filePath("missing-tty")},
                           TCase{3, true, "COM3 = " + Com3.Path},
                           TCase{2, false, "COM2 = aucun périphérique"},
                           TCase{6, false, "COM6 = /dev/console (console du système, jamais ouverte)"},
                           TCase{1, true, "COM1 = " + Com1.Path}}) {
      SCOPED_TRACE(C.Number);
      Opened.clear();
      SetNumber(D, C.Number);
      EXPECT_EQ(D.lclCommNumError->isHidden(), C.Accessible);
      EXPECT_EQ(D.rbComInterface32->isEnabled(), C.Accessible);
      EXPECT_EQ(D.lblComDevice->text(), C.Device);
      // The test changes slot 1 at once and leaves the port closed.
      EXPECT_EQ(Com_GetNumber(1), C.Number);
      EXPECT_FALSE(ComPorts[1].IsOpen);
      EXPECT_FALSE(Panel.ledDriverCOM);
      EXPECT_FALSE(Opened.contains("/dev/console"));
    }
  });
}

TEST_F(OptionsSerialTest, CancelKeepsTheTestedNumberAndItIsStoredAtClose) {
  Start();
  UserPrefs.ComRTSAddDelay = false;
  WithOptions([&](TfmOptions& D) {
    SetNumber(D, 3);
    D.cbComRTSAddDelay->click();
    QTest::mouseClick(D.btnCancel, Qt::LeftButton);
  });
  EXPECT_FALSE(UserPrefs.ComRTSAddDelay);
  EXPECT_EQ(Com_GetNumber(1), 3);
  Main->close();
  EXPECT_EQ(TIniFile(IniFileName).ReadInteger("Com", "Com1Addr", 0), 3);
}

TEST_F(OptionsSerialTest, OkWhileANumberIsBeingTestedStoresOnceTheTestHasEnded) {
  Start();
  WithOptions([&](TfmOptions& D) {
    D.rbLptInterface32->click();
    // The access test processes events while it waits; OK arrives in the middle of it.
    OnOpen = [&D](const QString&) { D.btnOK->click(); };
    SetNumber(D, 3);
    OnOpen = {};
    EXPECT_FALSE(D.isVisible());
  });
  EXPECT_EQ(ProgBank.OutType, ot32);
  EXPECT_EQ(Com_GetNumber(1), 3);
  EXPECT_FALSE(ComPorts[1].IsOpen);
}

TEST_F(OptionsSerialTest, PlaybackOnTheSerialPortGoesOnWhileTheDialogIsOpen) {
  Start();
  ProgBank.OutType = ot32c;
  // The speed of the (empty) program: an interval of 0, so only the test's own ticks step.
  Panel.rbSpeedProg = true;
  QTest::mouseClick(Main->findChild<QWidget*>("btnProgOn"), Qt::LeftButton);
  ASSERT_TRUE(ComPorts[1].IsOpen);
  WithOptions([&](TfmOptions& D) {
    EXPECT_TRUE(D.lclCommNumError->isHidden());
    EXPECT_TRUE(ComPorts[1].IsOpen);
    VrTimer1.Fire();
    EXPECT_EQ(Com1.Read(5), "02 00 00 00 00");
    // Another port: the frames follow to it at once.
    SetNumber(D, 3);
    EXPECT_TRUE(ComPorts[1].IsOpen);
    VrTimer1.Fire();
    EXPECT_EQ(Com3.Read(5), "02 00 00 00 00");
    ClickOk(D);
  });
  EXPECT_TRUE(ComPorts[1].IsOpen);
  EXPECT_TRUE(Panel.ledDriverCOM);
}

TEST_F(OptionsSerialTest, SerialChosenInOptionsPlaysOnTheWireAndIsKeptInThePreferences) {
  Start();
  auto* Grid = Main->findChild<TGridView*>("GridProg");
  const QRect Cell = Grid->visualRect(Grid->model()->index(0, 0));
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, Cell.center());  // figure 1: output 1 on
  Progs_SetModified(false);
  // The figures' own durations (0 here): only the test's own ticks step, never the clock while a
  // read waits.
  Panel.rbSpeedProg = true;

  WithOptions([](TfmOptions& D) {
    D.PageControl1->setCurrentIndex(2);
    QTest::mouseClick(D.rbComInterface32, Qt::LeftButton);
    ClickOk(D);
  });
  EXPECT_EQ(ProgBank.OutType, ot32c);
  EXPECT_TRUE(Progs_IsAnyModified());  // the type is saved in the program files

  QTest::mouseClick(Main->findChild<QWidget*>("btnProgOn"), Qt::LeftButton);
  VrTimer1.Fire();
  EXPECT_EQ(Com1.Read(5), "02 80 00 00 00");
  QTest::mouseClick(Main->findChild<QWidget*>("btnProgOff"), Qt::LeftButton);

  OnNextModal([](QWidget* W) {
    auto* Quit = W->findChild<QAbstractButton*>("btnQuitWithoutSave");
    ASSERT_NE(Quit, nullptr);
    Quit->click();
  });
  Main->close();
  ASSERT_FALSE(Main->isVisible());
  EXPECT_EQ(TIniFile(IniFileName).ReadString("Lpt", "LptInterfaceType", ""), "ot32c");
  Com1.Drain();

  // The next start reads the choice: the serial start-up switches the board off on COM1.
  Main.reset();
  Com_Reset();
  Com_SetOpenWait(0);
  Start();
  EXPECT_EQ(Com1.Read(5), "02 00 00 00 00");
  EXPECT_EQ(UserPrefs.LptInterfaceType, "ot32c");
  // The choice is kept: playing goes to the serial board again.
  EXPECT_EQ(ProgBank.OutType, ot32c);
  MakeProg(1, {{"01", 0}});
  btnProg1Click(1);
  Panel.rbSpeedProg = true;
  QTest::mouseClick(Main->findChild<QWidget*>("btnProgOn"), Qt::LeftButton);
  VrTimer1.Fire();
  EXPECT_EQ(Com1.Read(5), "02 40 00 00 00");
}

TEST_F(OptionsTest, NoSerialPortShowsAucunAndNotAccessible) {
  Start();
  WithOptions([](TfmOptions& D) {
    EXPECT_EQ(D.lblComNumDetected->text(), "Ports Com détectés : Aucun");
    EXPECT_FALSE(D.lclCommNumError->isHidden());
    EXPECT_FALSE(D.rbComInterface32->isEnabled());
    ClickOk(D);  // still stores everything
  });
  EXPECT_EQ(ProgBank.OutType, ot8);
}
