#pragma once

// Reading and writing catalogue records from and to compact JSON text.

#include <memory>
#include <string>
#include <vector>

#include <cjson/cJSON.h>

namespace cattest {

struct JsonDeleter
{
    void operator()(cJSON* p) const { cJSON_Delete(p); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

inline JsonPtr parse(const std::string& text)
{
    return JsonPtr(cJSON_Parse(text.c_str()));
}

inline std::string print(const cJSON* json)
{
    char* out = cJSON_PrintUnformatted(json);
    std::string s = out ? out : "";
    cJSON_free(out);
    return s;
}

template <class R>
std::string written(const R& record)
{
    JsonPtr json(record.CJSONPtr());
    return print(json.get());
}

// Reads text into record (which keeps what the text does not name).
template <class R>
void readInto(R& record, const std::string& text)
{
    JsonPtr json = parse(text);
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
    JsonPtr json(record.CJSONPtr());
    std::vector<std::string> keys;
    for (const cJSON* c = json ? json->child : nullptr; c; c = c->next)
        keys.push_back(c->string);
    return keys;
}

} // namespace cattest
