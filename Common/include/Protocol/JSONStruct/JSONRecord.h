#pragma once

// The schema of the record engine (JSONField.h): the field table that a
// record's description builds once, the reading and writing it drives, the
// record base that gives every record its Parse and CJSONPtr, and the macros
// that declare a record's description and where its code is compiled.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <utility>
#include <vector>

#include <Vantel/StringUtil.h>

#include "Protocol/JSONStruct/CJsonUtil.h"
#include "Protocol/JSONStruct/IJSONStruct.h"
#include "Protocol/JSONStruct/JSONFieldCodec.h"
#include "Protocol/JSONStruct/JSONValue.h"

namespace protocol {

namespace detail {

template <class T>
struct NonDeduced
{
    using type = T;
};

// A description that breaks the engine's rules is a fault of the record's
// code: it is named on stderr and the program stops, at the record's first use.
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
        return add(std::make_unique<FieldOf<M>>(member, key));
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
        return add(std::make_unique<ConvertedField<Conv>>(member, key));
    }

    // A text field that is converted from UTF-8 to the local code page while
    // it is read, when when(record) holds at that moment (the fields read
    // before it are already set); otherwise stored as it came. Written
    // unchanged.
    Schema& localTextWhen(std::string T::*member, const char* key,
                          typename detail::NonDeduced<bool (*)(const T&)>::type when,
                          std::string (*convert)(const std::string&) = &Vantel::UTF8ToLocal)
    {
        return add(std::make_unique<LocalTextField>(member, key, when, convert));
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
        return add(std::make_unique<KeyedField<M>>(member, key, writeKey));
    }

    // A list that Parse does not empty: the children of a found key are
    // appended to the elements it already holds.
    template <class E>
    Schema& appending(std::vector<E> T::*member, const char* key)
    {
        static_assert(detail::IsFieldType<std::vector<E>>::value, "unsupported list element");
        return add(std::make_unique<KeyedField<std::vector<E>>>(member, key, key));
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
        return add(std::make_unique<MapField<E, K, V>>(member, key, entryKey, entryValue));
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
        CJsonPtr object(cJSON_CreateObject());
        if (!object)
            return nullptr;
        const SerializationIgnoreItemFeatures& filter = record;
        for (const Field* f : m_writeOrder)
            f->write(filter, object.get(), record);
        return object.release();
    }

private:
    struct Field
    {
        explicit Field(const char* k)
            : key(k)
        {
        }
        virtual ~Field() = default;
        virtual void clearList(T&) const {}
        virtual void read(T& record, const cJSON* item) const = 0;
        virtual void write(const SerializationIgnoreItemFeatures& filter, cJSON* object, const T& record) const = 0;
        const char* key;
        std::size_t index = 0; // in declaration order
        bool written = true;
        bool isList = false; // emptied (clearList) before every read
        bool unique = true;  // no other key equals this one without regard to case
        std::vector<std::function<void(T&)>> derived;
    };

    template <class M>
    struct FieldOf final : Field
    {
        FieldOf(M T::*m, const char* k)
            : Field(k)
            , member(m)
        {
            this->isList = detail::IsList<M>::value;
        }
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
        ConvertedField(M T::*m, const char* k)
            : Field(k)
            , member(m)
        {
        }
        void read(T& record, const cJSON* item) const override { Conv::read(record.*member, item); }
        void write(const SerializationIgnoreItemFeatures& filter, cJSON* object, const T& record) const override
        {
            detail::addField(filter, object, this->key, [&] { return Conv::create(record.*member); });
        }
        M T::*member;
    };

    // A field with a write key of its own, or a list that reading adds to:
    // neither is emptied before a read (a write key is for a scalar or a
    // nested record only).
    template <class M>
    struct KeyedField final : Field
    {
        KeyedField(M T::*m, const char* k, const char* w)
            : Field(k)
            , member(m)
            , writeKey(w)
        {
        }
        void read(T& record, const cJSON* item) const override { detail::Codec<M>::read(record.*member, item); }
        void write(const SerializationIgnoreItemFeatures& filter, cJSON* object, const T& record) const override
        {
            detail::Codec<M>::write(filter, object, writeKey, record.*member);
        }
        M T::*member;
        const char* writeKey;
    };

    template <class E, class K, class V>
    struct MapField final : Field
    {
        MapField(std::map<K, V> T::*m, const char* k, K E::*ek, V E::*ev)
            : Field(k)
            , member(m)
            , entryKey(ek)
            , entryValue(ev)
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
            CJsonPtr array(cJSON_CreateArray());
            if (!array)
                return;
            for (const auto& kv : record.*member) {
                E entry;
                entry.*entryKey = kv.first;
                entry.*entryValue = kv.second;
                if (cJSON* item = entry.CJSONPtr())
                    cJSON_AddItemToArray(array.get(), item);
            }
            addItemToObject(filter, object, this->key, array.release());
        }
        std::map<K, V> T::*member;
        K E::*entryKey;
        V E::*entryValue;
    };

    struct LocalTextField final : Field
    {
        LocalTextField(std::string T::*m, const char* k, bool (*w)(const T&), std::string (*c)(const std::string&))
            : Field(k)
            , member(m)
            , when(w)
            , convert(c)
        {
        }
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

    Schema& add(std::unique_ptr<Field> f)
    {
        f->index = m_fields.size();
        m_fields.push_back(std::move(f));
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

    std::vector<std::unique_ptr<Field>> m_fields;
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
#define PROTOCOL_RECORD(T) \
    PROTOCOL_RECORD_CONSTRUCTORS(T) \
    template <class = void> \
    static void describe(::protocol::Schema<Self>& s)

// The same for a record declared inside a function, which cannot hold a
// template: its description is compiled with the record.
#define PROTOCOL_LOCAL_RECORD(T) \
    PROTOCOL_RECORD_CONSTRUCTORS(T) \
    static void describe([[maybe_unused]] ::protocol::Schema<Self>& s)

#define PROTOCOL_RECORD_CONSTRUCTORS(T) \
public: \
    using Self = T; \
    T() = default; \
    explicit T(cJSON* json) \
        : T() \
    { \
        this->Parse(json); \
    }

// Declares that a record's reading and writing are compiled once, in the
// file that instantiates it (after the record, outside any namespace).
#define PROTOCOL_EXTERN_RECORD(T) extern template class ::protocol::Record<::protocol::T, ::protocol::T::RecordBase>;
// Compiles a record's reading and writing; one file per record.
#define PROTOCOL_INSTANTIATE_RECORD(T) template class ::protocol::Record<::protocol::T, ::protocol::T::RecordBase>;
