// USB output tests' fixture: the fake HID backend under the controller, fresh USB state, the log.
// It resets the front panel and the USB state, and reads back the debug log. No test touches a real
// HID device.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>

#include "LogMessages.h"
#include "ResetAll.h"
#include "ScriptedUi.h"
#include "uDebug.h"
#include "uHid.h"
#include "uHidFake.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uProgs.h"
#include "uRes.h"
#include "uUsb.h"
#include "uUserPrefs.h"

// A device as the system would list it; the board by default.
inline THidDeviceInfo HidInfo(const QString& Name = QStringLiteral("Kelvora USB Relay 32"),
                              uint16_t Vendor = UsbVendorID, uint16_t Product = UsbProductID, int ReportLength = 0) {
  THidDeviceInfo I;
  I.VendorID = Vendor;
  I.ProductID = Product;
  I.ProductName = Name;
  I.OutputReportByteLength = ReportLength;
  return I;
}

inline TFigure FigureOn(std::initializer_list<int> On) {
  TFigure F;
  for (int O : On) F.Outs[O] = true;
  return F;
}

class UsbTest : public ::testing::Test {
 protected:
  TScriptedUiScope Scope;
  TScriptedUi& Ui = Scope.Ui;
  QTemporaryDir Dir;
  TFakeHidBackend* Fake = nullptr;  // owned by the controller

  void SetUp() override {
    Test_ResetGlobals();
    UserPrefs.DebugOn = true;
    ProgBank.OutType = ot32h;
    DebugFileName = Dir.filePath(QStringLiteral("DebugLog.txt"));
    auto Backend = std::make_unique<TFakeHidBackend>();
    Fake = Backend.get();
    Usb_SetBackend(std::move(Backend));
    Usb_Reset();
  }

  void TearDown() override {
    Usb_Release();
    Test_ResetGlobals();
  }

  int LogCount(const QString& Prefix) const {
    int N = 0;
    for (const QString& M : LogMessages()) N += M.startsWith(Prefix) ? 1 : 0;
    return N;
  }

  // The last report the device at Path received, as bytes.
  QByteArray LastReport(const QString& Path) {
    const auto& R = Fake->Reports(Path);
    return R.empty() ? QByteArray() : R.back();
  }
};
