#pragma once

// The code tables and value conversions of the KAVRO queries: KAVRO devices
// answer with numeric codes and doubles where the records that callers read
// (the ones the VEXNA queries fill) hold texts, 32-bit integers and floats.
// Pure functions without state.

#include <string>

#include "Abilex/Abilex.h"
#include "Abilex/KavroSearchRecords.h"

namespace ostrel {
namespace kavro {

// ---- values

// A double as a 32-bit integer, truncated toward zero and held within the
// range; 0 for NaN.
int clampToInt(double value);

// A double as an unsigned 32-bit integer, truncated and held within the
// range; 0 for NaN and values not above 0.
unsigned int clampToUnsigned(double value);

// A double rounded to single precision; values beyond its range become the
// largest finite float of their sign.
float toFloat(double value);

// The card number in a card identifier text: leading blanks, an optional
// sign and decimal digits, the rest ignored. False when the text does not
// begin so or the number is outside the 32-bit range.
bool readCardNumber(const std::string& text, int& number);

// ---- code tables

// Port medium: 1, 4 and 5 "optical", 2 "wireless", anything else "electrical".
const char* mediaText(int code);
// Duplex: 0 "halfDuplex", 1 "duplex", 3 "auto", anything else "".
const char* duplexText(int code);
// Speed: 0 "auto", 1 "10M", 2 "40M", 3 "100M", 4 "1000M", 5 "10G", 6 "25G",
// 7 "40G", 8 "100G", anything else "".
const char* speedText(int code);
// Panel element kind: 0 "none", 1 "border", 2 "septalSpace", 3 "port",
// anything else "".
const char* elementKindText(int code);
// Panel element medium: 0 "electrical", 1 "optical", anything else "".
const char* elementMediaText(int code);
// The 802.11 text of a wireless standard code ("BGN11", "AGN11", "AC11");
// null for an unknown code.
const char* standardText(const std::string& code);

// ---- records

// A port of the port status search as a work-state port.
Abilex::PortState toPortState(const Abilex::PortMgr::SearchPortStatus::MatchRes& match);
// A port of the port statistics search as a work-state port with counters.
Abilex::PortState toPortState(const Abilex::PortMgr::SearchPortStatistics::MatchRes& match);

} // namespace kavro
} // namespace ostrel
