#pragma once

// Owning cJSON trees and their text: one deleter, one parse, one print, used
// by the query layer, the host's reply records and the simulator alike.

#include <cstddef>
#include <memory>
#include <string>

#include <cjson/cJSON.h>

namespace protocol {

struct CJsonDeleter
{
    void operator()(cJSON* item) const noexcept { cJSON_Delete(item); }
};

// A cJSON tree that frees itself.
using CJsonPtr = std::unique_ptr<cJSON, CJsonDeleter>;

// Parses at most size bytes of data, up to the first NUL byte among them (the
// way cJSON reads a C string: nothing after a NUL is ever read). Returns null
// when the text is no JSON; then *stop, when given, points where the parse
// stopped (the end of the text for a truncated one). The failure position is
// this call's own, never cJSON's process-wide error pointer. Text after a
// complete value is ignored, as cJSON_Parse does.
CJsonPtr parseJson(const char* data, std::size_t size, const char** stop = nullptr);

// The same for a whole string (its terminator counts as the end of the text).
CJsonPtr parseJson(const std::string& text, const char** stop = nullptr);

// The tree as compact text; empty for null or when printing fails.
std::string printJson(const cJSON* item);

// The tree as indented text (cJSON_Print); empty for null or on failure.
std::string printJsonFormatted(const cJSON* item);

} // namespace protocol
