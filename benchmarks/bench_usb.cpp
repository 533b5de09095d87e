// Benchmarks of the USB writer through the fake HID backend: one frame, and a plug handled.
// One frame is written to the board held; a plug is followed from the notification to the board
// detected.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "uHidFake.h"
#include "uOutputStatus.h"
#include "uPanel.h"
#include "uPaths.h"
#include "uProgs.h"
#include "uUsb.h"
#include "uUserPrefs.h"

namespace {

THidDeviceInfo Board() {
  THidDeviceInfo I;
  I.VendorID = UsbVendorID;
  I.ProductID = UsbProductID;
  I.ProductName = QStringLiteral("Kelvora USB Relay 32");
  return I;
}

// A fake backend with a few other HID devices, as on a desktop, under the controller.
TFakeHidBackend* InstallFake() {
  auto Backend = std::make_unique<TFakeHidBackend>();
  TFakeHidBackend* Fake = Backend.get();
  for (int I = 0; I < 6; ++I) {
    THidDeviceInfo Other;
    Other.VendorID = 0x046d;
    Other.ProductID = static_cast<uint16_t>(0xc000 + I);
    Other.ProductName = QStringLiteral("Keyboard or mouse %1").arg(I);
    Fake->Plug(Other, true);
  }
  Usb_SetBackend(std::move(Backend));
  return Fake;
}

}  // namespace

static void BM_UsbWriteFigure(benchmark::State& State) {
  UserPrefs = TUserPrefs{};
  TFakeHidBackend* Fake = InstallFake();
  Fake->Plug(Board());
  if (!OutputStatus.UsbDetected) {
    State.SkipWithError("board not detected");
    return;
  }
  TFigure Figure;
  Figure.Outs[1] = Figure.Outs[17] = Figure.Outs[32] = true;
  int64_t N = 0;
  for (auto _ : State) {
    Figure.Outs[2] = (++N & 1) != 0;
    Usb_WriteFigure(Figure);
    // The fake keeps every report: clear now and then so the record does not grow without bound.
    if ((N & 0xFFF) == 0) {
      State.PauseTiming();
      Fake->ClearReports();
      State.ResumeTiming();
    }
  }
  Usb_Release();
}
BENCHMARK(BM_UsbWriteFigure);

static void BM_UsbPlugToDetected(benchmark::State& State) {
  UserPrefs = TUserPrefs{};
  TFakeHidBackend* Fake = InstallFake();
  Usb_Rescan(false);
  for (auto _ : State) {
    const QString Path = Fake->Plug(Board());
    if (!OutputStatus.UsbDetected) State.SkipWithError("board not detected");
    State.PauseTiming();
    Fake->Unplug(Path);
    State.ResumeTiming();
  }
  Usb_Release();
}
BENCHMARK(BM_UsbPlugToDetected)->Unit(benchmark::kMicrosecond);
