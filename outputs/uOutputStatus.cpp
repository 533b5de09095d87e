// The outputs' own status record.
#include "uOutputStatus.h"

TOutputStatus OutputStatus;
