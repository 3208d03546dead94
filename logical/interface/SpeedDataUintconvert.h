#pragma once

// Small text helpers for showing values: speeds with an adaptive unit,
// durations, digit groups, device-kind names and the peer-type test.
// They hold no state and may be called from any thread.

#include <string>

#include <QString>

#include "Talora/DeviceCategory.h"
#include "logical/OstrelExport.h"

namespace ostrel {

struct OSTREL_EXPORT SpeedDataUintconvert
{
    // Unit of a speed value. The underlying type is fixed so that any code a
    // caller passes (also one outside 0 to 3) is a valid value.
    enum SpeedUint : int
    {
        Bps = 0,
        Kbps = 1,
        Mbps = 2,
        Gbps = 3,
    };

    // The value with three decimals followed by its unit: while the unit is
    // below Gbps and the value is at least 1000, the value is divided by 1000
    // and the unit stepped up ("1.500Kbps" for 1500 bps). A unit outside 0 to
    // 3 adds no suffix.
    static QString speedDataAdaptiveUintconvert(unsigned int value, SpeedUint unit);

    // The same for a decimal text, read like strtoull in base 10 (leading
    // blanks skipped, stops at the first non-digit, no digits give 0).
    static QString speedDataAdaptiveUintconvertFromString(std::string value, SpeedUint unit);
};

// Weeks, days, hours, minutes and seconds, the largest unit first, parts
// joined by one blank; parts above the largest non-zero unit are left out.
QString formatDuration(int seconds);

// As formatDuration, without the seconds (a duration below one hour is only
// the minutes).
QString formatDurationMinutes(int seconds);

// "1234567" -> "1,234,567". Every character counts as a digit.
std::string formatDigitGroups(const std::string& text);

// The name of a device category: a fixed English text when english is true,
// otherwise the translation of the category's key. Unknown categories are
// named as encoding devices.
OSTREL_EXPORT QString deviceTypeToString(talora::Device::DeviceCategory category, bool english);

// True for the peer device types that the port table names "NVR": 1 to 6,
// 51, 101 and 201.
bool isListedPeerDeviceType(int type);

} // namespace ostrel
