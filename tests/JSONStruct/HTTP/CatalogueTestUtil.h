#pragma once

// Reading and writing catalogue records from and to compact JSON text.

#include <string>
#include <vector>

#include <cjson/cJSON.h>

#include "Protocol/JSONStruct/CJsonUtil.h"

namespace cattest {

template <class R>
std::string written(const R& record)
{
    const protocol::CJsonPtr json(record.CJSONPtr());
    return protocol::printJson(json.get());
}

// Reads text into record (which keeps what the text does not name).
template <class R>
void readInto(R& record, const std::string& text)
{
    const protocol::CJsonPtr json = protocol::parseJson(text);
    record.Parse(json.get());
}

template <class R>
R readFrom(const std::string& text)
{
    R record;
    readInto(record, text);
    return record;
}

// The keys of the object a record writes, in order.
template <class R>
std::vector<std::string> writtenKeys(const R& record)
{
    const protocol::CJsonPtr json(record.CJSONPtr());
    std::vector<std::string> keys;
    for (const cJSON* c = json ? json->child : nullptr; c; c = c->next)
        keys.push_back(c->string);
    return keys;
}

} // namespace cattest
