#pragma once

// The capability library: reply records of the device queries, their
// parsers, the request bodies of search conditions, and the device-side
// rendering that the simulator answers with.

#include "Abilex/KavroRecords.h"
#include "Abilex/MacCompanyHelper.h"
#include "Abilex/RecordEngine.h"
#include "Abilex/SwitchRecords.h"
#include "Abilex/WirelessRecords.h"
