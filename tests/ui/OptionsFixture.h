// The real main window offscreen, with the options dialog, about box and help driven by its commands.
// Serial ports are pseudo-terminals mapped as COM numbers.
#pragma once

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "ResetAll.h"
#include "QtPrinters.h"
#include "frmMain.h"
#include "frmOptions.h"
#include "uHidFake.h"
#include "uUsb.h"
#include "uApp.h"
#include "uCom.h"
#include "uComLine.h"
#include "uLPT.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uPortIORecording.h"
#include "uProgs.h"
#include "uSacnNet.h"
#include "uTimer.h"
#include "uUserPrefs.h"
#include "uUtils.h"

// One pseudo-terminal: the program opens Path, the test reads the bytes on Master.
struct TPty {
  int Master = -1, Slave = -1;
  QString Path;
  TPty() {
    char Name[256] = {};
    if (openpty(&Master, &Slave, Name, nullptr, nullptr) != 0) return;
    termios T{};
    tcgetattr(Master, &T);
    cfmakeraw(&T);
    tcsetattr(Master, TCSANOW, &T);
    fcntl(Master, F_SETFL, O_NONBLOCK);
    Path = QString::fromLocal8Bit(Name);
  }
  ~TPty() {
    if (Slave >= 0) close(Slave);
    if (Master >= 0) close(Master);
  }
  TPty(const TPty&) = delete;
  TPty& operator=(const TPty&) = delete;
  // Reads and drops what has arrived so far.
  void Drain() const {
    char Buf[256];
    while (read(Master, Buf, sizeof Buf) > 0) {
    }
  }
  // The bytes that reached the other side, as hexadecimal pairs, once Expected have come (or after
  // a generous while: a missing frame shows as a shorter text).
  QString Read(int Expected) const {
    QByteArray Got;
    QElapsedTimer T;
    T.start();
    while (Got.size() < Expected && T.elapsed() < 2000) {
      char Buf[256];
      const ssize_t N = read(Master, Buf, sizeof Buf);
      if (N > 0)
        Got.append(Buf, N);
      else
        Delay(1);
    }
    return QString::fromLatin1(Got.toHex(' ')).toUpper();
  }
};

class OptionsTest : public ::testing::Test {
 protected:
  QTemporaryDir Dir;
  TPortIORecording* Port = nullptr;
  TFakeHidBackend* HidBus = nullptr;  // the fake USB bus, owned by the USB layer
  std::unique_ptr<TfmMain> Main;
  // COM number -> device; a number not listed has no device.
  std::map<int, QString> Devices;

  void SetUp() override {
    Test_ResetGlobals();
    Com_SetDeviceResolver([this](int N) {
      const auto It = Devices.find(N);
      return It == Devices.end() ? QString() : It->second;
    });
    Port = &PortIO_UseRecording(true);
    auto Bus = std::make_unique<TFakeHidBackend>();
    HidBus = Bus.get();
    Usb_SetBackend(std::move(Bus));
    Lpt_SetWaitHook([this](uint32_t Ms) { Port->Wait(Ms); });
    App_ExeFileName = Dir.filePath(QStringLiteral("vestrio"));
  }
  void TearDown() override {
    ++Generation;
    Main.reset();
    VrTimer1.Reset();
    Lpt_SetWaitHook({});
    Com_Reset();
    Com_SetDeviceResolver({});
    PortIO_Set(nullptr);
    App_ExeFileName.clear();
  }

  // Probes the COM ports of Devices (as the process start does) and opens the window.
  void Start() {
    Com_DetectPorts();
    Main = std::make_unique<TfmMain>();
    Main->Start();
    Main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Main.get()));
    QApplication::setActiveWindow(Main.get());
  }

  QAction* Action(const char* Name) {
    auto* A = Main->findChild<QAction*>(QString::fromLatin1(Name));
    EXPECT_NE(A, nullptr) << Name;
    return A;
  }

  // Runs Options through its menu command; Action gets the dialog while it is shown modally and
  // closes it (it is cancelled when Action leaves it open).
  void WithOptions(const std::function<void(TfmOptions&)>& Act) {
    bool Ran = false;
    OnNextModal([&](QWidget* W) {
      Ran = true;
      auto* D = qobject_cast<TfmOptions*>(W);
      if (!D) {
        ADD_FAILURE() << "not the options dialog: " << W->objectName().toStdString();
        W->close();
        return;
      }
      EXPECT_EQ(fmOptions, D);
      Act(*D);
      if (D->isVisible()) D->reject();
    });
    Action("ActAppOptions")->trigger();
    EXPECT_TRUE(Ran);
    EXPECT_EQ(fmOptions, nullptr);
  }

  static void ClickOk(TfmOptions& D) { QTest::mouseClick(D.btnOK, Qt::LeftButton); }

  // Runs Action on the next modal window that opens (one other than the modal window open now).
  static void OnNextModal(std::function<void(QWidget*)> Action) {
    QPointer<QWidget> Current = QApplication::activeModalWidget();
    WaitForModal(std::move(Action), Current);
  }
  static inline int Generation = 0;  // waiters of a finished test stop waiting
  static void WaitForModal(std::function<void(QWidget*)> Action, QPointer<QWidget> Other) {
    QTimer::singleShot(5, [Action, Other, G = Generation] {
      if (G != Generation) return;
      QWidget* W = QApplication::activeModalWidget();
      if (!W || W == Other || !W->isVisible()) {
        WaitForModal(Action, Other);
        return;
      }
      Action(W);
    });
  }
};
