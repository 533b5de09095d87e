// The real main window offscreen, with the options dialog, about box and help driven by its commands.
// Serial ports are pseudo-terminals mapped as COM numbers.
#pragma once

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

#include "QtPrinters.h"
#include "TestPty.h"
#include "WindowFixture.h"
#include "frmMain.h"
#include "frmOptions.h"
#include "uHidFake.h"
#include "uUsb.h"
#include "uLifecycle.h"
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
struct TPty : TTestPty {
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

class OptionsTest : public WindowTest {
 protected:
  TFakeHidBackend* HidBus = nullptr;  // the fake USB bus, owned by the USB layer
  // COM number -> device; a number not listed has no device.
  std::map<int, QString> Devices;

  void SetUp() override {
    WindowTest::SetUp();
    Com_SetDeviceResolver([this](int N) {
      const auto It = Devices.find(N);
      return It == Devices.end() ? QString() : It->second;
    });
    auto Bus = std::make_unique<TFakeHidBackend>();
    HidBus = Bus.get();
    Usb_SetBackend(std::move(Bus));
  }

  // Probes the COM ports of Devices (as the process start does) and opens the window.
  void Start() {
    Com_DetectPorts();
    OpenWindow();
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
};
