// The USB start-up reset run at the main window's creation, in a unit of its own so that it is
// linked only where it is called.
#include "uUsb.h"

void Usb_Reset() { Usb_ResetState(); }
