/*
 * Turns the codes and doubles of KAVRO replies into the texts, integers and floats of the records
 * that callers read. The toPortState functions combine the code tables and value conversions above
 * them, which the query code also calls directly. An unknown code gives a default text or null
 * instead of an error, so one odd value does not cost the caller the whole record.
 */
#include "logical/interface/KAVROConversions.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Vantel/StringUtil.h"

namespace ostrel {
namespace kavro {

using Vantel::StringUtil::FormatString;

// ---------------------------------------------------------------- values

int clampToInt(double value)
{
    // Tested first because NaN fails both range comparisons below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(value);
}

unsigned int clampToUnsigned(double value)
{
    // Negative values must stop here: casting -1.0 to unsigned is undefined and does not wrap to
    // UINT_MAX.
    if (std::isnan(value) || value <= 0.0)
        return 0u;
    if (value >= static_cast<double>(UINT_MAX))
        return UINT_MAX;
    return static_cast<unsigned int>(value);
}

float toFloat(double value)
{
    // Infinities stay infinite; only finite values are held at the limit, so 1e39 becomes FLT_MAX,
    // about 3.4e38.
    if (std::isnan(value) || std::isinf(value))
        return static_cast<float>(value);
    if (value > static_cast<double>(FLT_MAX))
        return FLT_MAX;
    if (value < -static_cast<double>(FLT_MAX))
        return -FLT_MAX;
    return static_cast<float>(value);
}

bool readCardNumber(const std::string& text, int& number)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    // "12abc" gives 12, "abc" fails because no digit was read, and "3000000000" fails the int
    // range. On failure number keeps its value.
    if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return false;
    number = static_cast<int>(value);
    return true;
}

// ---------------------------------------------------------------- code tables

const char* mediaText(int code)
{
    switch (code) {
    case 1:
    case 4:
    case 5: return "optical";
    case 2: return "wireless";
    default: // 0, 3 and every unknown code
        return "electrical";
    }
}

const char* duplexText(int code)
{
    switch (code) {
    case 0: return "halfDuplex";
    case 1: return "duplex";
    case 3: return "auto";
    default: return "";
    }
}

const char* speedText(int code)
{
    switch (code) {
    case 0: return "auto";
    case 1: return "10M";
    case 2: return "40M";
    case 3: return "100M";
    case 4: return "1000M";
    case 5: return "10G";
    case 6: return "25G";
    case 7: return "40G";
    case 8: return "100G";
    default: return "";
    }
}

const char* elementKindText(int code)
{
    switch (code) {
    case 0: return "none";
    case 1: return "border";
    case 2: return "septalSpace";
    case 3: return "port";
    default: return "";
    }
}

const char* elementMediaText(int code)
{
    switch (code) {
    case 0: return "electrical";
    case 1: return "optical";
    default: return "";
    }
}

const char* standardText(const std::string& code)
{
    if (code == "BGN11")
        return "802.11bgn";
    if (code == "AGN11")
        return "802.11agn";
    if (code == "AC11")
        return "802.11ac";
    // Null instead of an empty text lets the caller keep the mode it already has.
    return nullptr;
}

// ---------------------------------------------------------------- conversions

Abilex::PortState toPortState(const Abilex::PortMgr::SearchPortStatus::MatchRes& match)
{
    Abilex::PortState port;
    port.portNo = match.portNo;
    port.portName = match.portName;
    port.flag = match.portFlag != 0;
    port.linkStatus = match.linkStatus != 0 ? "connected" : "disconnected";
    port.speed = speedText(match.speed);
    // Only 1 counts as on here, while the flag and link codes above take any nonzero value as set.
    port.flowControl = match.flowControl == 1;
    port.duplex = duplexText(match.duplex);
    port.portType = mediaText(match.mediaType);
    port.poeOutputPower = toFloat(match.poeOutputPower);
    port.internetConnection = match.internetStatus != 0 ? "connected" : "notConnected";
    port.poeStatus = match.poeStatus;
    port.stackLinkState = match.stackLinkState;
    port.stackNo = clampToUnsigned(match.stackNo);
    return port;
}

Abilex::PortState toPortState(const Abilex::PortMgr::SearchPortStatistics::MatchRes& match)
{
    // The port type is not filled here; getSearchPortStatistics marks the wireless ports
    // afterwards.
    Abilex::PortState port;
    port.portNo = match.portNo;
    port.portName = match.portName;
    port.linkStatus = match.linkStatus != 0 ? "connected" : "disconnected";
    port.sendBytes = match.sendBytes;
    // By printf rules %f writes six decimals, so a rate of 1.5 becomes "1.500000".
    port.sendRate = FormatString("%f", match.sendRate);
    port.sendPackets = match.sendPackets;
    port.receiveBytes = match.receiveBytes;
    port.receiveRate = FormatString("%f", match.receiveRate);
    port.receivePackets = match.receivePackets;
    port.peakSendRate = FormatString("%f", match.peakSendRate);
    port.peakReceiveRate = FormatString("%f", match.peakReceiveRate);
    return port;
}

} // namespace kavro
} // namespace ostrel
