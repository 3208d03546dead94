#pragma once

// The record engine. A record declares each field once, in declaration order,
// with its member and JSON key, and (only where they differ from the
// declaration order) its read and write orders by key:
//
//     struct SwitchAlarm : protocol::ReturnRecord<SwitchAlarm>
//     {
//         int port = 0;
//         bool isAlarm = false;
//
//         PROTOCOL_RECORD(SwitchAlarm)
//         {
//             s.field(&Self::port, "port");
//             s.field(&Self::isAlarm, "isAlarm");
//         }
//     };
//
// The engine gives every such record its Parse and CJSONPtr. Field kinds:
// std::string, int, bool, double, a nested record, and std::vector of
// std::string, of int or of a record type. Besides field(), a description
// may declare:
//   readOnly(&Self::m, "key")          read by the usual rules, never written;
//   converted<Conv>(&Self::m, "key")   read and written through a conversion
//                                      (IntAsText: a number kept as its text);
//   localTextWhen(&Self::m, "key", w)  a text converted to the local code page
//                                      while read, when w(record) holds;
//   .derive(&Self::m, f)               after the field just declared is read,
//                                      the key-less member m becomes f(record);
//   writtenAs(&Self::m, "key", "out")  read under key, written (and filtered)
//                                      under out;
//   appending(&Self::list, "key")      a list that reading adds to instead of
//                                      emptying it first;
//   mapThrough(&Self::map, "key", &E::k, &E::v)
//                                      a std::map carried as a list of element
//                                      records E, one per entry (E::k the
//                                      entry's key, E::v its value);
//   bareList(&Self::list, "key")       the record's only field: Parse reads it
//                                      from the children of the item it is
//                                      handed (a bare array), CJSONPtr writes
//                                      it under key.

#include <climits>
#include <cstddef>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_set>
#include <utility>
#include <vector>

#include <Vantel/StringUtil.h>

#include "Protocol/JSONStruct/IJSONStruct.h"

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
inline bool boolValue(const cJSON* item) { return intValue(item) == 1; }

inline double doubleValue(const cJSON* item) { return cJSON_IsNumber(item) ? item->valuedouble : 0.0; }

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
        : m_object((cJSON_IsObject(object) || cJSON_IsArray(object)) ? object : nullptr),
          m_next(m_object ? m_object->child : nullptr)
    {}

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

// Conversions for converted<Conv>() fields: Conv::Member is the member type,
// read() sets it from any JSON value, create() makes the item written.

// A number kept as its decimal text: read by the integer rule ("5" from 5.7,
// "1" from true, "0" from a string), written as a JSON string.
struct IntAsText
{
    using Member = std::string;
    static void read(std::string& v, const cJSON* item) { v = std::to_string(json::intValue(item)); }
    static cJSON* create(const std::string& v) { return cJSON_CreateString(v.c_str()); }
};

// A number kept as the decimal text of its 64-bit integer part ("12" from
// 12.9, "-3" from -3.7); a number beyond the 64-bit range is held at its
// nearest bound, anything that is not a number reads "0"; written as a JSON
// string.
struct Int64AsText
{
    using Member = std::string;
    static void read(std::string& v, const cJSON* item) { v = std::to_string(json::int64Value(item)); }
    static cJSON* create(const std::string& v) { return cJSON_CreateString(v.c_str()); }
};

namespace detail {

template <class T>
struct NonDeduced
{
    using type = T;
};

template <class V>
using IsRecord = std::is_base_of<IJSONStruct, V>;

// Adds the item that make() creates under a field's key, unless the filter
// leaves the key out (then make is not called). The key is a literal that
// outlives the program, so the object points to it rather than to a copy.
template <class Make>
void addField(const SerializationIgnoreItemFeatures& filter, cJSON* object, const char* key, Make make)
{
    if (filter.isIgnored(key))
        return;
    cJSON* item = make();
    if (item && !cJSON_AddItemToObjectCS(object, key, item))
        cJSON_Delete(item);
}

template <class V, class = void>
struct Codec;

template <>
struct Codec<std::string>
{
    static void read(std::string& v, const cJSON* item)
    {
        if (cJSON_IsString(item) && item->valuestring)
            v = item->valuestring;
        else
            v.clear();
    }
    static void write(const SerializationIgnoreItemFeatures& f, cJSON* obj, const char* key, const std::string& v)
    {
        addField(f, obj, key, [&] { return cJSON_CreateString(v.c_str()); });
    }
};

template <>
struct Codec<int>
{
    static void read(int& v, const cJSON* item) { v = json::intValue(item); }
    static void write(const SerializationIgnoreItemFeatures& f, cJSON* obj, const char* key, int v)
    {
        addField(f, obj, key, [&] { return cJSON_CreateNumber(v); });
    }
};

template <>
struct Codec<bool>
{
    static void read(bool& v, const cJSON* item) { v = json::boolValue(item); }
    static void write(const SerializationIgnoreItemFeatures& f, cJSON* obj, const char* key, bool v)
    {
        addField(f, obj, key, [&] { return cJSON_CreateBool(v ? 1 : 0); });
    }
};

template <>
struct Codec<double>
{
    static void read(double& v, const cJSON* item) { v = json::doubleValue(item); }
    static void write(const SerializationIgnoreItemFeatures& f, cJSON* obj, const char* key, double v)
    {
        addField(f, obj, key, [&] { return cJSON_CreateNumber(v); });
    }
};

// A nested record reads the value with its own Parse (it is not reset first)
// and writes through its own CJSONPtr and its own filter.
template <class R>
struct Codec<R, std::enable_if_t<IsRecord<R>::value>>
{
    static void read(R& v, const cJSON* item) { v.Parse(const_cast<cJSON*>(item)); }
    static void write(const SerializationIgnoreItemFeatures& f, cJSON* obj, const char* key, const R& v)
    {
        addField(f, obj, key, [&] { return v.CJSONPtr(); });
    }
};

// List elements: texts, integers or records.
template <class E, class = void>
struct Element;

template <>
struct Element<std::string>
{
    static void append(std::vector<std::string>& list, const cJSON* item) { list.push_back(json::stringValue(item)); }
    static cJSON* create(const std::string& v) { return cJSON_CreateString(v.c_str()); }
};

template <>
struct Element<int>
{
    static void append(std::vector<int>& list, const cJSON* item) { list.push_back(json::intValue(item)); }
    static cJSON* create(int v) { return cJSON_CreateNumber(v); }
};

template <class R>
struct Element<R, std::enable_if_t<IsRecord<R>::value>>
{
    // A fresh element at its defaults reads the child and joins the list.
    static void append(std::vector<R>& list, const cJSON* item)
    {
        list.emplace_back();
        list.back().Parse(const_cast<cJSON*>(item));
    }
    static cJSON* create(const R& v) { return v.CJSONPtr(); }
};

template <class E>
struct Codec<std::vector<E>>
{
    static constexpr bool isList = true;
    static void read(std::vector<E>& v, const cJSON* item)
    {
        v.reserve(v.size() + json::childCount(item));
        for (const cJSON* child = json::firstChild(item); child; child = child->next)
            Element<E>::append(v, child);
    }
    static void write(const SerializationIgnoreItemFeatures& f, cJSON* obj, const char* key, const std::vector<E>& v)
    {
        addField(f, obj, key, [&] {
            cJSON* array = cJSON_CreateArray();
            if (array)
                for (const E& e : v)
                    if (cJSON* item = Element<E>::create(e))
                        cJSON_AddItemToArray(array, item);
            return array;
        });
    }
};

template <class V>
struct IsList : std::false_type
{};
template <class E>
struct IsList<std::vector<E>> : std::true_type
{};

template <class M>
struct IsFieldType
    : std::integral_constant<bool, std::is_same<M, std::string>::value || std::is_same<M, int>::value ||
                                       std::is_same<M, bool>::value || std::is_same<M, double>::value ||
                                       IsRecord<M>::value || IsList<M>::value>
{};

[[noreturn]] inline void schemaFault(const char* record, const char* what, const char* key)
{
    std::fprintf(stderr, "protocol record %s: %s \"%s\"\n", record, what, key ? key : "");
    std::abort();
}

} // namespace detail

// The field table of one record type, built once on first use.
template <class T>
class Schema
{
public:
    // Declares the next field (declaration order). key must outlive the
    // program (a literal).
    template <class M>
    Schema& field(M T::*member, const char* key)
    {
        static_assert(detail::IsFieldType<M>::value, "unsupported field type");
        return add(new FieldOf<M>(member, key));
    }

    // A field that Parse reads like field() but CJSONPtr never writes; write
    // orders leave it out.
    template <class M>
    Schema& readOnly(M T::*member, const char* key)
    {
        field(member, key);
        m_fields.back()->written = false;
        return *this;
    }

    // A field read and written through the conversion Conv.
    template <class Conv>
    Schema& converted(typename Conv::Member T::*member, const char* key)
    {
        return add(new ConvertedField<Conv>(member, key));
    }

    // A text field that is converted from UTF-8 to the local code page while
    // it is read, when when(record) holds at that moment (the fields read
    // before it are already set); otherwise stored as it came. Written
    // unchanged.
    Schema& localTextWhen(std::string T::*member, const char* key,
                          typename detail::NonDeduced<bool (*)(const T&)>::type when,
                          std::string (*convert)(const std::string&) = &Vantel::UTF8ToLocal)
    {
        return add(new LocalTextField(member, key, when, convert));
    }

    // A member without key of its own, derived from the field declared just
    // before: whenever that field's key is found, the member becomes
    // from(record) (after the field is set). Never written.
    template <class M>
    Schema& derive(M T::*member, typename detail::NonDeduced<M (*)(const T&)>::type from)
    {
        if (m_fields.empty())
            detail::schemaFault(typeid(T).name(), "derived member before any field", "");
        m_fields.back()->derived.push_back([member, from](T& record) { record.*member = from(record); });
        return *this;
    }

    // A field read under key and written under writeKey; the filter is asked
    // about writeKey. Orders name it by key.
    template <class M>
    Schema& writtenAs(M T::*member, const char* key, const char* writeKey)
    {
        static_assert(detail::IsFieldType<M>::value && !detail::IsList<M>::value,
                      "a write key of its own is for a scalar or nested record");
        return add(new KeyedField<M>(member, key, writeKey, true));
    }

    // A list that Parse does not empty: the children of a found key are
    // appended to the elements it already holds.
    template <class E>
    Schema& appending(std::vector<E> T::*member, const char* key)
    {
        static_assert(detail::IsFieldType<std::vector<E>>::value, "unsupported list element");
        return add(new KeyedField<std::vector<E>>(member, key, key, false));
    }

    // A std::map carried on the wire as an array of element records E, one
    // per entry. Reading empties the map, then (key found) each child is read
    // by a fresh E and sets the entry of its E::*entryKey to its
    // E::*entryValue, so that a later child with the same key wins. Writing
    // builds one fresh E per entry, in map order, and writes it with its own
    // CJSONPtr.
    template <class E, class K, class V>
    Schema& mapThrough(std::map<K, V> T::*member, const char* key, K E::*entryKey, V E::*entryValue)
    {
        static_assert(detail::IsRecord<E>::value, "map entries travel as element records");
        return add(new MapField<E, K, V>(member, key, entryKey, entryValue));
    }

    // The record's one list, which Parse reads from the item it is handed:
    // given a JSON item (not null), the list is emptied and every child of
    // the item is read into a fresh element; no key is looked up and none is
    // recorded. CJSONPtr writes the list under key, as any list.
    template <class E>
    Schema& bareList(std::vector<E> T::*member, const char* key)
    {
        field(member, key);
        m_bareList = m_fields.back().get();
        return *this;
    }

    // The order in which Parse visits the fields, by key; must name every
    // field exactly once.
    Schema& readOrder(std::initializer_list<const char*> keys)
    {
        m_readOrder = resolve(keys);
        return *this;
    }

    // The order in which CJSONPtr writes the fields, by key; must name every
    // written field (all but the read-only ones) exactly once.
    Schema& writeOrder(std::initializer_list<const char*> keys)
    {
        m_writeOrder = resolve(keys, true);
        return *this;
    }

    static const Schema& instance()
    {
        static const Schema s_schema = [] {
            Schema s;
            T::describe(s);
            s.finish();
            return s;
        }();
        return s_schema;
    }

    // Parse: a record with a bare list reads it from json itself, every
    // other record reads its keys.
    void parse(T& record, const cJSON* json) const
    {
        if (!m_bareList) {
            read(record, json);
        } else if (json) {
            m_bareList->clearList(record);
            m_bareList->read(record, json);
        }
    }

    void read(T& record, const cJSON* json) const
    {
        if (!json)
            return;
        json::MemberCursor members(json);
        PresentKeys& present = static_cast<IJSONStruct&>(record).m_presentKeys;
        for (const Field* f : m_readOrder) {
            if (f->isList)
                f->clearList(record);
            const cJSON* item = members.find(f->key, f->unique);
            if (!item)
                continue;
            f->read(record, item);
            for (const auto& derive : f->derived)
                derive(record);
            present.mark(&m_keys, f->index);
        }
    }

    cJSON* write(const T& record) const
    {
        cJSON* object = cJSON_CreateObject();
        if (!object)
            return nullptr;
        const SerializationIgnoreItemFeatures& filter = record;
        for (const Field* f : m_writeOrder)
            f->write(filter, object, record);
        return object;
    }

    size_t fieldCount() const { return m_fields.size(); }

private:
    struct Field
    {
        explicit Field(const char* k) : key(k) {}
        virtual ~Field() = default;
        virtual void clearList(T&) const {}
        virtual void read(T& record, const cJSON* item) const = 0;
        virtual void write(const SerializationIgnoreItemFeatures& filter, cJSON* object, const T& record) const = 0;
        const char* key;
        std::size_t index = 0;  // in declaration order
        bool written = true;
        bool isList = false;    // emptied (clearList) before every read
        bool unique = true;     // no other key equals this one without regard to case
        std::vector<std::function<void(T&)>> derived;
    };

    template <class M>
    struct FieldOf final : Field
    {
        FieldOf(M T::*m, const char* k) : Field(k), member(m) { this->isList = detail::IsList<M>::value; }
        void clearList(T& record) const override
        {
            if constexpr (detail::IsList<M>::value)
                (record.*member).clear();
        }
        void read(T& record, const cJSON* item) const override { detail::Codec<M>::read(record.*member, item); }
        void write(const SerializationIgnoreItemFeatures& filter, cJSON* object, const T& record) const override
        {
            detail::Codec<M>::write(filter, object, this->key, record.*member);
        }
        M T::*member;
    };

    template <class Conv>
    struct ConvertedField final : Field
    {
        using M = typename Conv::Member;
        ConvertedField(M T::*m, const char* k) : Field(k), member(m) {}
        void read(T& record, const cJSON* item) const override { Conv::read(record.*member, item); }
        void write(const SerializationIgnoreItemFeatures& filter, cJSON* object, const T& record) const override
        {
            detail::addField(filter, object, this->key, [&] { return Conv::create(record.*member); });
        }
        M T::*member;
    };

    // A field with a write key of its own, or a list that reading adds to.
    template <class M>
    struct KeyedField final : Field
    {
        KeyedField(M T::*m, const char* k, const char* w, bool clears)
            : Field(k), member(m), writeKey(w), clearsList(clears)
        {
            this->isList = detail::IsList<M>::value && clears;
        }
        void clearList(T& record) const override
        {
            if constexpr (detail::IsList<M>::value)
                if (clearsList)
                    (record.*member).clear();
        }
        void read(T& record, const cJSON* item) const override { detail::Codec<M>::read(record.*member, item); }
        void write(const SerializationIgnoreItemFeatures& filter, cJSON* object, const T& record) const override
        {
            detail::Codec<M>::write(filter, object, writeKey, record.*member);
        }
        M T::*member;
        const char* writeKey;
        bool clearsList;
    };

    template <class E, class K, class V>
    struct MapField final : Field
    {
        MapField(std::map<K, V> T::*m, const char* k, K E::*ek, V E::*ev)
            : Field(k), member(m), entryKey(ek), entryValue(ev)
        {
            this->isList = true; // emptied before every read, as a list
        }
        void clearList(T& record) const override { (record.*member).clear(); }
        void read(T& record, const cJSON* item) const override
        {
            std::map<K, V>& map = record.*member;
            for (const cJSON* child = json::firstChild(item); child; child = child->next) {
                E entry;
                entry.Parse(const_cast<cJSON*>(child));
                map.insert_or_assign(std::move(entry.*entryKey), std::move(entry.*entryValue));
            }
        }
        void write(const SerializationIgnoreItemFeatures& filter, cJSON* object, const T& record) const override
        {
            cJSON* array = cJSON_CreateArray();
            if (!array)
                return;
            for (const auto& kv : record.*member) {
                E entry;
                entry.*entryKey = kv.first;
                entry.*entryValue = kv.second;
                if (cJSON* item = entry.CJSONPtr())
                    cJSON_AddItemToArray(array, item);
            }
            addItemToObject(filter, object, this->key, array);
        }
        std::map<K, V> T::*member;
        K E::*entryKey;
        V E::*entryValue;
    };

    struct LocalTextField final : Field
    {
        LocalTextField(std::string T::*m, const char* k, bool (*w)(const T&), std::string (*c)(const std::string&))
            : Field(k), member(m), when(w), convert(c)
        {}
        void read(T& record, const cJSON* item) const override
        {
            std::string text = json::stringValue(item);
            record.*member = when(record) ? convert(text) : std::move(text);
        }
        void write(const SerializationIgnoreItemFeatures& filter, cJSON* object, const T& record) const override
        {
            detail::Codec<std::string>::write(filter, object, this->key, record.*member);
        }
        std::string T::*member;
        bool (*when)(const T&);
        std::string (*convert)(const std::string&);
    };

    std::vector<const Field*> resolve(std::initializer_list<const char*> keys, bool forWriting = false) const
    {
        std::vector<const Field*> order;
        size_t expected = 0;
        for (const auto& f : m_fields)
            if (!forWriting || f->written)
                ++expected;
        for (const char* key : keys) {
            const Field* found = nullptr;
            for (const auto& f : m_fields)
                if (std::string(f->key) == key)
                    found = f.get();
            if (!found)
                detail::schemaFault(typeid(T).name(), "order names an undeclared key", key);
            if (forWriting && !found->written)
                detail::schemaFault(typeid(T).name(), "write order names a read-only key", key);
            for (const Field* seen : order)
                if (seen == found)
                    detail::schemaFault(typeid(T).name(), "order names a key twice", key);
            order.push_back(found);
        }
        if (order.size() != expected)
            detail::schemaFault(typeid(T).name(), "order leaves out a key", "");
        return order;
    }

    Schema& add(Field* f)
    {
        f->index = m_fields.size();
        m_fields.emplace_back(f);
        return *this;
    }

    void finish()
    {
        std::unordered_set<std::string> keys;
        for (const auto& f : m_fields)
            if (!keys.insert(f->key).second)
                detail::schemaFault(typeid(T).name(), "key declared twice", f->key);
        for (const auto& f : m_fields)
            m_keys.keys.push_back(f->key);
        for (const auto& f : m_fields)
            f->unique = json::uniqueKey(m_keys.keys, f->index);
        if (m_bareList && m_fields.size() != 1)
            detail::schemaFault(typeid(T).name(), "a bare list must be the only field", m_bareList->key);
        if (m_readOrder.empty())
            for (const auto& f : m_fields)
                m_readOrder.push_back(f.get());
        if (m_writeOrder.empty())
            for (const auto& f : m_fields)
                if (f->written)
                    m_writeOrder.push_back(f.get());
    }

    std::vector<std::shared_ptr<Field>> m_fields;
    KeyTable m_keys; // the present-key sets of T's records are bound to it
    std::vector<const Field*> m_readOrder;
    std::vector<const Field*> m_writeOrder;
    const Field* m_bareList = nullptr;
};

// The base of a concrete record: Base is IReturnData or IInboundData.
// A record's reading and writing are compiled where it is used, unless its
// header lists it with PROTOCOL_EXTERN_RECORD: then once, in the file that
// lists it with PROTOCOL_INSTANTIATE_RECORD.
template <class T, class Base>
class Record : public Base
{
public:
    using RecordBase = Base;

    void Parse(cJSON* json) override;
    cJSON* CJSONPtr() const override;
};

template <class T, class Base>
void Record<T, Base>::Parse(cJSON* json)
{
    Schema<T>::instance().parse(static_cast<T&>(*this), json);
}

template <class T, class Base>
cJSON* Record<T, Base>::CJSONPtr() const
{
    return Schema<T>::instance().write(static_cast<const T&>(*this));
}

template <class T>
using ReturnRecord = Record<T, IReturnData>;
template <class T>
using InboundRecord = Record<T, IInboundData>;

} // namespace protocol

// Opens a record's field description; the body follows in braces and calls
// s.field(&Self::member, "key") once per field in declaration order. Also
// gives the record its two constructors: defaults, and defaults then Parse.
// The description is a template, compiled only where the record's schema is
// built, so a file that includes records without reading or writing them
// does not compile their fields. (In a description that chains a lambda, a
// member template after it is called as ".template converted<C>(...)".)
#define PROTOCOL_RECORD(T)                                                                                             \
    PROTOCOL_RECORD_CONSTRUCTORS(T)                                                                                    \
    template <class = void>                                                                                            \
    static void describe(::protocol::Schema<Self>& s)

// The same for a record declared inside a function, which cannot hold a
// template: its description is compiled with the record.
#define PROTOCOL_LOCAL_RECORD(T)                                                                                       \
    PROTOCOL_RECORD_CONSTRUCTORS(T)                                                                                    \
    static void describe(::protocol::Schema<Self>& s)

#define PROTOCOL_RECORD_CONSTRUCTORS(T)                                                                                \
public:                                                                                                                \
    using Self = T;                                                                                                    \
    T() = default;                                                                                                     \
    explicit T(cJSON* json) : T() { this->Parse(json); }

// Declares that a record's reading and writing are compiled once, in the
// file that instantiates it (after the record, outside any namespace).
#define PROTOCOL_EXTERN_RECORD(T) extern template class ::protocol::Record<::protocol::T, ::protocol::T::RecordBase>;
// Compiles a record's reading and writing; one file per record.
#define PROTOCOL_INSTANTIATE_RECORD(T) template class ::protocol::Record<::protocol::T, ::protocol::T::RecordBase>;
