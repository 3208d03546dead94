#pragma once

// The one loop behind every paged search of the query layer (VEXNA access
// point, terminal and AP group searches, KAVRO port, panel, PoE and
// statistics searches and the slot list, the work-state reader): it asks page
// after page while the device answers "MORE", moves the search position, and
// ends a device that never stops at one bound, logged.

#include <climits>
#include <string>

#include "Vantel/Log.h"

namespace ostrel {

// No search asks a device for more pages than this; it then fails.
constexpr int kMaxSearchPages = 10000;

// What one page gave.
struct SearchPage
{
    bool received = false; // false: the search ends with false (the asker has logged why)
    bool more = false;     // the device answered exactly "MORE"
    long long step = 0;    // how far the position moves for the next page
};

// Calls askPage(position) (returning a SearchPage) from firstPosition on,
// while pages arrive and say "MORE". The position is a 32-bit field of the
// requests: a step that would carry it out of range ends the search with
// false and "<searchName> of device [<guid>] stopped: position <n> out of
// range."; the page bound with "<searchName> of device [<guid>] stopped after
// <kMaxSearchPages> pages.", both at Error level at the given location. True
// when a page ends the search.
template <typename AskPage>
bool pageThrough(int firstPosition, AskPage&& askPage, const char* searchName, const std::string& deviceGuid,
                 const Vantel::details::LogLocation& where)
{
    int position = firstPosition;
    for (int page = 0; page < kMaxSearchPages; ++page) {
        const SearchPage answer = askPage(position);
        if (!answer.received)
            return false;
        if (!answer.more)
            return true;
        const long long next = static_cast<long long>(position) + answer.step;
        if (next > INT_MAX || next < INT_MIN) {
            VANTEL_LOG_ERROR_AT(where, "%s of device [%s] stopped: position %lld out of range.", searchName,
                                deviceGuid.c_str(), next);
            return false;
        }
        position = static_cast<int>(next);
    }
    VANTEL_LOG_ERROR_AT(where, "%s of device [%s] stopped after %d pages.", searchName, deviceGuid.c_str(),
                        kMaxSearchPages);
    return false;
}

} // namespace ostrel
