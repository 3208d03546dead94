#pragma once

// The field-table engine of the capability library. A reply record declares
// each field once, beside its members, the way the message records do
// (Protocol/JSONStruct/JSONField.h):
//
//     struct SwitchesWorkState
//     {
//         std::vector<PortState> portStates;
//         std::string topLeftPort;
//
//         ABILEX_XML_RECORD(SwitchesWorkState, "WorkState")
//         {
//             s.field(&Self::portStates, "portStates", "portState")
//                 .field(&Self::topLeftPort, "topLeftPort");
//         }
//     };
//
// The one field table has two back-ends, XML and JSON, and each reads and
// writes: the record's parser, the body a device sends for it (the
// simulator's answers) and the request bodies of search conditions all come
// from the same table, so a parser and its renderer cannot drift apart.
//
// Field kinds: std::string, int, unsigned int, bool, float, double, a nested
// record (a type with its own field table), and std::vector of std::string,
// of int or of a record. A list names the XML element of one entry as well.
//
// XML form: the record is an element; each field is a child element named
// by its key with the value as text; a nested record is a child element
// with its own children; a list is a child element holding one element per
// entry, named by the list's entry name. Element names match exactly, in any
// order; unknown elements are skipped. A value text that does not hold a
// value of the field's kind (text where a number belongs, a number out of
// range, "yes" for a flag) leaves the field at its default.
//
// JSON form: an object; each field is a member named by its key; a list is
// an array. Keys match as the message records' keys do (protocol::json):
// ASCII letters without regard to case, whatever the locale, every other
// byte exactly. A value of another JSON type than the field's takes the
// message records' rule as well: the empty text, 0 or false (an integer
// field reads 1 from true); a flag is true exactly for an integer value of
// 1 (true, 1, 1.5).
//
// Where a host record differs from a message record, it is here:
// - Parse(text) replaces the whole record: a fresh record at its defaults
//   reads the body and then takes this one's place, so an unreadable body (no
//   XML, no JSON object, another XML root element) leaves the defaults and
//   never half of an earlier content. Message records read into themselves.
// - A JSON number outside the field's range keeps the default (a message
//   record holds an integer within the 32-bit range); a fraction where an
//   integer belongs is cut to its integer part, as there.
// - A list reads a JSON array only, and only the entries of its own kind
//   (objects for records, strings, numbers); a message record reads every
//   child, an object's members too, and an entry of another kind as the
//   empty value.
// - A nested record reads a JSON object only.
// - A host record is a plain value: no present-key set, no write filter.
//
// The tables are built on first use and never destroyed, so a parse during
// the process's shutdown still finds them.

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <cjson/cJSON.h>

namespace pugi {
class xml_node;
}

namespace Abilex {
namespace engine {

template <class T>
class Schema;

// The list kinds come last: a back-end tells a list by kind >= TextList.
enum class Kind : unsigned char
{
    Text,
    Int,
    Unsigned,
    Flag,
    Float,
    Real,
    Record,
    TextList,
    IntList,
    RecordList,
};

struct Table;

// What the back-ends do with a std::vector of records without knowing the
// element type.
struct ListOps
{
    std::size_t (*size)(const void* list);
    const void* (*at)(const void* list, std::size_t index);
    void* (*append)(void* list); // a fresh element at its defaults
    void (*reserve)(void* list, std::size_t count);
    void (*clear)(void* list);
};

// One row of a table. The member is found by its place in the record,
// taken once from a record built for the purpose, so that reading a field
// costs no call.
struct Field
{
    void* at(void* record) const { return static_cast<char*>(record) + offset; }
    const void* at(const void* record) const { return static_cast<const char*>(record) + offset; }

    const char* key;
    const char* item; // lists: the XML element of one entry
    Kind kind;
    std::size_t offset;                 // of the member inside the record
    const Table& (*nested)() = nullptr; // Record and RecordList: the element's table
    const ListOps* list = nullptr;      // RecordList
    bool unique = true;                 // no other key equals this one without regard to ASCII case
};

// The fields of one record type, in declaration order.
struct Table
{
    const char* typeName = "";
    std::vector<Field> fields;
};

namespace detail {

template <class V, class = void>
struct IsRecord : std::false_type
{
};
template <class V>
struct IsRecord<V, std::void_t<decltype(V::describe(std::declval<Schema<V>&>()))>> : std::true_type
{
};

template <class V>
struct IsList : std::false_type
{
};
template <class E>
struct IsList<std::vector<E>> : std::true_type
{
};

template <class V>
constexpr Kind scalarKind()
{
    if constexpr (std::is_same<V, std::string>::value)
        return Kind::Text;
    else if constexpr (std::is_same<V, int>::value)
        return Kind::Int;
    else if constexpr (std::is_same<V, unsigned int>::value)
        return Kind::Unsigned;
    else if constexpr (std::is_same<V, bool>::value)
        return Kind::Flag;
    else if constexpr (std::is_same<V, float>::value)
        return Kind::Float;
    else if constexpr (std::is_same<V, double>::value)
        return Kind::Real;
    else {
        static_assert(IsRecord<V>::value, "unsupported field type");
        return Kind::Record;
    }
}

template <class E>
const ListOps* listOps()
{
    static constexpr ListOps ops = {
        [](const void* l) { return static_cast<const std::vector<E>*>(l)->size(); },
        [](const void* l, std::size_t i) -> const void* { return &(*static_cast<const std::vector<E>*>(l))[i]; },
        [](void* l) -> void* {
            auto* v = static_cast<std::vector<E>*>(l);
            v->emplace_back();
            return &v->back();
        },
        [](void* l, std::size_t n) { static_cast<std::vector<E>*>(l)->reserve(n); },
        [](void* l) { static_cast<std::vector<E>*>(l)->clear(); },
    };
    return &ops;
}

[[noreturn]] void schemaFault(const char* record, const char* what, const char* key);

// Sets each field's unique flag, which lets a JSON read take the quick road.
void markUniqueKeys(Table& table);

// The type-erased back-ends (RecordEngine.cpp).
bool parseXml(const std::string& body, const char* rootName, const Table& table, void* record);
void readXml(const pugi::xml_node& node, const Table& table, void* record);
std::string renderXml(const char* rootName, const Table& table, const void* record);
bool parseJson(const std::string& body, const Table& table, void* record);
void readJson(const cJSON* object, const Table& table, void* record);
std::string renderJson(const Table& table, const void* record);

} // namespace detail

// The field table of one record type, built once on first use.
template <class T>
class Schema
{
public:
    // Declares the next field. key must outlive the program (a literal).
    template <class M>
    Schema& field(M T::*member, const char* key)
    {
        static_assert(!detail::IsList<M>::value, "a list also names the XML element of one entry");
        return add<M>(member, key, nullptr);
    }

    // Declares a list field; item names the XML element of one entry.
    template <class E>
    Schema& field(std::vector<E> T::*member, const char* key, const char* item)
    {
        return add<std::vector<E>>(member, key, item);
    }

    static const Table& table()
    {
        static const Table* const s_table = [] {
            Schema s;
            T::describe(s);
            s.finish();
            return new Table(std::move(s.m_table));
        }();
        return *s_table;
    }

private:
    template <class M>
    Schema& add(M T::*member, const char* key, const char* item)
    {
        Field f{key, item, Kind::Text, offsetOf(member)};
        if constexpr (detail::IsList<M>::value) {
            using E = typename M::value_type;
            if constexpr (std::is_same<E, std::string>::value) {
                f.kind = Kind::TextList;
            } else if constexpr (std::is_same<E, int>::value) {
                f.kind = Kind::IntList;
            } else {
                static_assert(detail::IsRecord<E>::value, "unsupported list element");
                f.kind = Kind::RecordList;
                f.nested = &Schema<E>::table;
                f.list = detail::listOps<E>();
            }
        } else {
            f.kind = detail::scalarKind<M>();
            if constexpr (detail::IsRecord<M>::value)
                f.nested = &Schema<M>::table;
        }
        m_table.fields.push_back(f);
        return *this;
    }

    template <class M>
    std::size_t offsetOf(M T::*member)
    {
        if (!m_probe)
            m_probe.reset(new T());
        const T& probe = *m_probe;
        return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                        reinterpret_cast<const char*>(&probe));
    }

    void finish()
    {
        m_table.typeName = typeid(T).name();
        const auto& fields = m_table.fields;
        for (std::size_t i = 0; i < fields.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (std::string(fields[i].key) == fields[j].key)
                    detail::schemaFault(m_table.typeName, "key declared twice", fields[i].key);
        detail::markUniqueKeys(m_table);
    }

    Table m_table;
    std::unique_ptr<T> m_probe;
};

// Whole bodies of any record, whatever form its device uses. The parse
// functions read into the record as it is and return false when the body
// could not be read (Parse starts from a fresh record, see above).
template <class T>
bool parseXml(const std::string& body, T& record)
{
    return detail::parseXml(body, T::rootName(), Schema<T>::table(), &record);
}

// Reads one element of a larger document; a null node reads nothing.
template <class T>
void readXml(const pugi::xml_node& node, T& record)
{
    detail::readXml(node, Schema<T>::table(), &record);
}

template <class T>
std::string renderXml(const T& record)
{
    return detail::renderXml(T::rootName(), Schema<T>::table(), &record);
}

template <class T>
bool parseJson(const std::string& body, T& record)
{
    return detail::parseJson(body, Schema<T>::table(), &record);
}

// Reads a JSON object of a larger tree; null reads nothing.
template <class T>
void readJson(const cJSON* object, T& record)
{
    detail::readJson(object, Schema<T>::table(), &record);
}

template <class T>
std::string renderJson(const T& record)
{
    return detail::renderJson(Schema<T>::table(), &record);
}

// Parse of a host record: a fresh record reads the body and replaces it.
template <class T>
void replaceFromXml(T& record, const std::string& body)
{
    T fresh;
    parseXml(body, fresh);
    record = std::move(fresh);
}

template <class T>
void replaceFromJson(T& record, const std::string& body)
{
    T fresh;
    parseJson(body, fresh);
    record = std::move(fresh);
}

// Whether a body parses as an XML document with that root element or as a
// JSON object (for tests and the simulator's checks of request bodies).
bool isXmlDocument(const std::string& body, const char* rootName);
bool isJsonObject(const std::string& body);

} // namespace engine
} // namespace Abilex

// Opens the field description of a record that appears inside others; the
// body follows in braces and calls s.field(&Self::member, "key") once per
// field in declaration order.
#define ABILEX_FIELDS(T) \
public: \
    using Self = T; \
    static void describe(::Abilex::engine::Schema<T>& s)

// A reply record whose body is XML with the given root element: construction
// from a body, Parse (replaces the whole record), the body a device sends,
// then the field description.
#define ABILEX_XML_RECORD(T, root) \
public: \
    T() = default; \
    explicit T(const std::string& body) \
        : T() \
    { \
        Parse(body); \
    } \
    static const char* rootName() \
    { \
        return root; \
    } \
    void Parse(const std::string& body) \
    { \
        ::Abilex::engine::replaceFromXml(*this, body); \
    } \
    std::string render() const \
    { \
        return ::Abilex::engine::renderXml(*this); \
    } \
    ABILEX_FIELDS(T)

// A reply record whose body is a JSON object.
#define ABILEX_JSON_RECORD(T) \
public: \
    T() = default; \
    explicit T(const std::string& body) \
        : T() \
    { \
        Parse(body); \
    } \
    void Parse(const std::string& body) \
    { \
        ::Abilex::engine::replaceFromJson(*this, body); \
    } \
    std::string render() const \
    { \
        return ::Abilex::engine::renderJson(*this); \
    } \
    ABILEX_FIELDS(T)
