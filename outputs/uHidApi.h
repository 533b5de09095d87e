// The system's HID devices through hidapi (hidraw), with plug and unplug notifications from udev.
#pragma once

#include <memory>

#include "uHid.h"

// The backend of the program. hidapi does not give the output report length, so devices are listed
// with an unknown length and written 65 bytes (report ID 0 and 64 bytes), which the hidraw driver
// hands to the board without the report ID byte.
std::unique_ptr<IHidBackend> Hid_NewSystemBackend();
