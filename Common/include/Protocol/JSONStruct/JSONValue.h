#pragma once

// The value rules of the record engine (JSONField.h) and the look-up of a
// record's keys among the members of one object. They depend on cJSON alone;
// the host's reply records read their JSON values by the same rules.

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <cjson/cJSON.h>

namespace protocol {

// Value rules shared by every field: no type check, the documented default
// for a value of another JSON type.
namespace json {

// A number's integer part, held within the 32-bit range; 1 for true; 0 for
// everything else.
inline int intValue(const cJSON* item)
{
    if (cJSON_IsNumber(item)) {
        const double d = item->valuedouble;
        if (std::isnan(d))
            return 0;
        if (d >= static_cast<double>(INT_MAX))
            return INT_MAX;
        if (d <= static_cast<double>(INT_MIN))
            return INT_MIN;
        return static_cast<int>(d);
    }
    return cJSON_IsTrue(item) ? 1 : 0;
}

// A number's integer part as a 64-bit value, held within that range; 0 for
// everything that is not a number (true included).
inline std::int64_t int64Value(const cJSON* item)
{
    if (!cJSON_IsNumber(item))
        return 0;
    const double d = item->valuedouble;
    if (std::isnan(d))
        return 0;
    // -2^63 is the lowest value; 2^63 is the first double beyond the range.
    constexpr double kBound = 9223372036854775808.0;
    if (d >= kBound)
        return INT64_MAX;
    if (d <= -kBound)
        return INT64_MIN;
    return static_cast<std::int64_t>(d);
}

// True exactly when the integer view is 1.
inline bool boolValue(const cJSON* item)
{
    return intValue(item) == 1;
}

inline double doubleValue(const cJSON* item)
{
    return cJSON_IsNumber(item) ? item->valuedouble : 0.0;
}

inline std::string stringValue(const cJSON* item)
{
    return (cJSON_IsString(item) && item->valuestring) ? std::string(item->valuestring) : std::string();
}

// The children of an array or an object (an object's members, names
// ignored); none for anything else.
inline const cJSON* firstChild(const cJSON* item)
{
    return (cJSON_IsArray(item) || cJSON_IsObject(item)) ? item->child : nullptr;
}

inline size_t childCount(const cJSON* item)
{
    size_t n = 0;
    for (const cJSON* c = firstChild(item); c; c = c->next)
        ++n;
    return n;
}

inline bool sameKey(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x + ('a' - 'A'));
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y + ('a' - 'A'));
        if (x != y)
            return false;
        if (!x)
            return true;
    }
}

// The first member of an object whose name equals key when ASCII letters
// are compared without regard to case (every other byte, blanks included,
// must match); null when there is none. This is cJSON's object lookup,
// without its locale-dependent folding.
inline const cJSON* member(const cJSON* object, const char* key)
{
    if (!cJSON_IsObject(object) && !cJSON_IsArray(object))
        return nullptr;
    for (const cJSON* c = object->child; c; c = c->next)
        if (c->string && sameKey(c->string, key))
            return c;
    return nullptr;
}

// The members of one object, found for the fields of a record one after
// another: find(key) is member(object, key), the first match, but a body in
// the record's own order is read in one pass. A search takes the member after
// the one found last first and goes on from there; the members it passes over
// are kept (a few of them), since one of them may be the first match of a
// later key. Every member before the cursor is then either kept or was found
// for another key, and a member found for another key cannot match this one
// when no other field's key equals it without regard to case (unique). A key
// that is not unique, or a search after too many members were passed over,
// scans from the first member.
class MemberCursor
{
public:
    explicit MemberCursor(const cJSON* object)
        : m_object((cJSON_IsObject(object) || cJSON_IsArray(object)) ? object : nullptr)
        , m_next(m_object ? m_object->child : nullptr)
    {
    }

    const cJSON* find(const char* key, bool unique)
    {
        if (!m_object)
            return nullptr;
        if (!unique || m_passedOverflow)
            return member(m_object, key);
        for (std::size_t i = 0; i < m_passedCount; ++i)
            if (sameKey(m_passed[i]->string, key))
                return m_passed[i];
        for (const cJSON* c = m_next; c; c = c->next) {
            if (!c->string || !sameKey(c->string, key))
                continue;
            for (const cJSON* p = m_next; p != c; p = p->next) {
                if (!p->string)
                    continue;
                if (m_passedCount == kPassed) {
                    m_passedOverflow = true;
                    break;
                }
                m_passed[m_passedCount++] = p;
            }
            m_next = c->next;
            return c;
        }
        return nullptr;
    }

private:
    static constexpr std::size_t kPassed = 8;

    const cJSON* m_object;
    const cJSON* m_next;
    const cJSON* m_passed[kPassed];
    std::size_t m_passedCount = 0;
    bool m_passedOverflow = false;
};

// Whether no other key of keys equals keys[index] without regard to case.
template <class Keys>
bool uniqueKey(const Keys& keys, std::size_t index)
{
    for (std::size_t j = 0; j < keys.size(); ++j)
        if (j != index && sameKey(keys[j], keys[index]))
            return false;
    return true;
}

} // namespace json

} // namespace protocol
