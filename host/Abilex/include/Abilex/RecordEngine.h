#pragma once

// The field-table engine of the capability library. Every reply record
// describes its fields once, in one `describe` function:
//
//     void PortState::describe(engine::FieldVisitor& v)
//     {
//         v.field("portNo", portNo);
//         v.field("linkStatus", linkStatus);
//         ...
//     }
//
// and that single description drives all four directions: reading an XML or
// JSON reply body into the record, and writing the record as the body a
// device sends (the simulator's answers, the request bodies of search
// conditions). A parser and a renderer of the same record therefore cannot
// drift apart.
//
// XML form: the record is an element; each field is a child element named by
// its key with the value as text; a nested record is a child element with
// its own children; a list is a child element holding one element per entry,
// named by the list's item name. JSON form: an object; each field is a member
// named by its key; a list is an array.
//
// Reading rules (both forms): an absent field keeps its default; a value of
// the wrong type (text where a number is expected, a number out of range,
// "yes" for a flag) keeps the default; a body that cannot be parsed at all,
// or whose XML root element has another name, leaves the whole record at its
// defaults. Keys of JSON members are matched without regard to case, XML
// element names exactly.

#include <cstddef>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace Abilex {
namespace engine {

class FieldVisitor;

// Type-erased view of one record: what it is and how it describes itself.
struct ObjectRef
{
    void* object = nullptr;
    void (*describe)(void* object, FieldVisitor& visitor) = nullptr;
};

// Type-erased view of a vector of records.
struct ListRef
{
    void* list = nullptr;
    std::size_t (*size)(void* list) = nullptr;
    ObjectRef (*at)(void* list, std::size_t index) = nullptr;
    ObjectRef (*append)(void* list) = nullptr;
    void (*reserve)(void* list, std::size_t count) = nullptr;
};

class FieldVisitor
{
public:
    virtual ~FieldVisitor() = default;

    virtual void field(const char* key, std::string& value) = 0;
    virtual void field(const char* key, int& value) = 0;
    virtual void field(const char* key, unsigned int& value) = 0;
    virtual void field(const char* key, bool& value) = 0;
    virtual void field(const char* key, float& value) = 0;
    virtual void field(const char* key, double& value) = 0;
    virtual void field(const char* key, std::vector<std::string>& values, const char* item) = 0;
    virtual void field(const char* key, std::vector<int>& values, const char* item) = 0;

    template <class T>
    void object(const char* key, T& record)
    {
        objectImpl(key, refOf(record));
    }

    template <class T>
    void list(const char* key, std::vector<T>& records, const char* item)
    {
        ListRef ref;
        ref.list = &records;
        ref.size = [](void* l) { return static_cast<std::vector<T>*>(l)->size(); };
        ref.at = [](void* l, std::size_t i) { return refOf((*static_cast<std::vector<T>*>(l))[i]); };
        ref.append = [](void* l) {
            auto* v = static_cast<std::vector<T>*>(l);
            v->emplace_back();
            return refOf(v->back());
        };
        ref.reserve = [](void* l, std::size_t n) { static_cast<std::vector<T>*>(l)->reserve(n); };
        listImpl(key, ref, item);
    }

    template <class T>
    static ObjectRef refOf(T& record)
    {
        ObjectRef ref;
        ref.object = &record;
        ref.describe = [](void* o, FieldVisitor& v) { static_cast<T*>(o)->describe(v); };
        return ref;
    }

protected:
    virtual void objectImpl(const char* key, ObjectRef record) = 0;
    virtual void listImpl(const char* key, ListRef records, const char* item) = 0;
};

// Whole bodies. The parse functions return false when the body could not be
// read (the record is then left as it was: the callers reset it first).
bool parseXml(const std::string& body, const char* rootName, ObjectRef record);
bool parseJson(const std::string& body, ObjectRef record);
std::string renderXml(const char* rootName, ObjectRef record);
// Reads one element of a larger document; a null node reads nothing.
void readXmlNode(const pugi::xml_node& node, ObjectRef record);
std::string renderJson(ObjectRef record);

// Whether a body parses as an XML document with that root element or as a
// JSON object (for tests and the simulator's checks of request bodies).
bool isXmlDocument(const std::string& body, const char* rootName);
bool isJsonObject(const std::string& body);

} // namespace engine
} // namespace Abilex

// Declares the describe function of a record that appears inside others.
#define ABILEX_ELEMENT(T)                                                                                              \
public:                                                                                                                \
    void describe(::Abilex::engine::FieldVisitor& v)

// Declares a reply record whose body is XML with the given root element:
// construction from a body, Parse and the device-side rendering.
#define ABILEX_XML_RECORD(T)                                                                                           \
public:                                                                                                                \
    T() = default;                                                                                                     \
    explicit T(const std::string& body) { Parse(body); }                                                               \
    static const char* rootName();                                                                                     \
    /* Replaces the whole content by what the body holds. */                                                          \
    void Parse(const std::string& body);                                                                               \
    /* The XML body a device sends for this record. */                                                                \
    std::string render() const;                                                                                        \
    void describe(::Abilex::engine::FieldVisitor& v)

// Declares a reply record whose body is a JSON object.
#define ABILEX_JSON_RECORD(T)                                                                                          \
public:                                                                                                                \
    T() = default;                                                                                                     \
    explicit T(const std::string& body) { Parse(body); }                                                               \
    /* Replaces the whole content by what the body holds. */                                                          \
    void Parse(const std::string& body);                                                                               \
    /* The JSON body a device sends for this record. */                                                               \
    std::string render() const;                                                                                        \
    void describe(::Abilex::engine::FieldVisitor& v)
