/*
 * Keeps the set of a record's present keys as bits, one per position in its key table, and adds
 * fields to cJSON objects through a key filter. The first 64-bit word and the further words form
 * one set, so emptiness, size and equality take both into account. Each add function asks the
 * filter about the key, then either hands the item to the object or frees it.
 */
#include "Protocol/JSONStruct/IJSONStruct.h"

#include <algorithm>
#include <cstring>

namespace protocol {

bool PresentKeys::empty() const
{
    if (m_low)
        return false;
    for (std::uint64_t word : m_high)
        if (word)
            return false;
    return true;
}

std::size_t PresentKeys::size() const
{
    std::size_t n = static_cast<std::size_t>(__builtin_popcountll(m_low));
    for (std::uint64_t word : m_high)
        n += static_cast<std::size_t>(__builtin_popcountll(word));
    return n;
}

std::size_t PresentKeys::count(const char* key) const
{
    if (!key)
        return 0;
    const std::size_t n = fieldCount();
    // The match is exact, case included, and the first table entry with this text decides the
    // answer.
    for (std::size_t i = 0; i < n; ++i)
        if (std::strcmp(m_table->keys[i], key) == 0)
            return test(i) ? 1 : 0;
    return 0;
}

// The search includes index itself, and the field count means no more keys. With bits 1 and 4 set
// among 6 fields, 2 gives 4 and 5 gives 6.
std::size_t PresentKeys::nextFrom(std::size_t index) const
{
    const std::size_t n = fieldCount();
    for (; index < n; ++index)
        if (test(index))
            return index;
    return n;
}

bool operator==(const PresentKeys& a, const PresentKeys& b)
{
    // Bit positions are comparable only under one table, but an empty set has no bits, so its
    // table does not matter.
    if (a.m_table == b.m_table || a.empty() || b.empty()) {
        if (a.m_low != b.m_low)
            return false;
        const std::size_t words = std::max(a.m_high.size(), b.m_high.size());
        for (std::size_t w = 0; w < words; ++w) {
            // A missing word reads as zero, so {5} equals {5, 0}.
            const std::uint64_t x = w < a.m_high.size() ? a.m_high[w] : 0;
            const std::uint64_t y = w < b.m_high.size() ? b.m_high[w] : 0;
            if (x != y)
                return false;
        }
        return true;
    }
    // Sets of two record types: equal when they hold the same texts.
    if (a.size() != b.size())
        return false;
    // With equal sizes one direction is enough, provided no table repeats a text.
    for (const char* key : a)
        if (!b.count(key))
            return false;
    return true;
}

bool operator==(const PresentKeys& a, const std::unordered_set<std::string>& b)
{
    if (a.size() != b.size())
        return false;
    for (const char* key : a)
        if (!b.count(key))
            return false;
    return true;
}

bool SerializationIgnoreItemFeatures::isIgnored(const char* key) const
{
    if (!key || !*key)
        return false;
    bool found = false;
    for (const std::string& listed : m_keys) {
        if (listed == key) {
            found = true;
            break;
        }
    }
    // An unnamed key is never ignored, even under WriteOnlyListed.
    switch (m_mode) {
    case IgnoreListed: return found;
    case WriteOnlyListed: return !found;
    default: return false;
    }
}

bool IInboundData::check(std::string& /*error*/)
{
    return true;
}

void addBoolToObject(const SerializationIgnoreItemFeatures& filter, cJSON* object, const char* key, bool value)
{
    if (filter.isIgnored(key))
        return;
    cJSON* item = cJSON_CreateBool(value ? 1 : 0);
    // cJSON takes ownership only when the add succeeds.
    if (item && !cJSON_AddItemToObject(object, key, item))
        cJSON_Delete(item);
}

void addNumberToObject(const SerializationIgnoreItemFeatures& filter, cJSON* object, const char* key, double value)
{
    if (filter.isIgnored(key))
        return;
    cJSON* item = cJSON_CreateNumber(value);
    if (item && !cJSON_AddItemToObject(object, key, item))
        cJSON_Delete(item);
}

void addStringToObject(const SerializationIgnoreItemFeatures& filter, cJSON* object, const char* key, const char* value)
{
    if (filter.isIgnored(key))
        return;
    cJSON* item = cJSON_CreateString(value ? value : "");
    if (item && !cJSON_AddItemToObject(object, key, item))
        cJSON_Delete(item);
}

// Takes ownership of item on every path, so the caller must not use it after a filtered or failed
// add.
void addItemToObject(const SerializationIgnoreItemFeatures& filter, cJSON* object, const char* key, cJSON* item)
{
    if (!item)
        return;
    if (filter.isIgnored(key) || !cJSON_AddItemToObject(object, key, item))
        cJSON_Delete(item);
}

} // namespace protocol
