// The system's HID devices through hidapi (hidraw), with plug and unplug notifications from udev.
#pragma once

#include <memory>

#include "uHid.h"

#include <QByteArray>

// The backend of the program. hidapi does not give the output report length: it is read from the
// report descriptor that the kernel shows for each hidraw node; when that cannot be read, the length
// is unknown and 65 bytes are written (report ID 0 and 64 bytes). The hidraw driver hands a report
// of ID 0 to the board without its first byte.
std::unique_ptr<IHidBackend> Hid_NewSystemBackend();

// Bytes of the longest output report a HID report descriptor declares, its report ID byte included
// (a zero byte when the device numbers no reports); 0 when it declares no output report or cannot be
// read.
int Hid_OutputReportByteLength(const QByteArray& Descriptor);
