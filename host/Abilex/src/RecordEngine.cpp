/*
 * Reads and writes records as XML or JSON, driven by a Table that gives each field's key, kind and
 * place in the record. The readers walk the table, not the document: they look up each field's
 * element or member and convert its value, so unknown content is ignored and a missing field keeps
 * what the record held, except that lists are emptied first. Nested records recurse with their own
 * tables, and the writers follow the same tables. The entry points load the whole body before
 * touching the record, so a body that fails to load changes nothing.
 */
#include "Abilex/RecordEngine.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

#include <pugixml.hpp>

#include "Protocol/JSONStruct/CJsonUtil.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace Abilex {
namespace engine {

namespace {

// ---------------------------------------------------------------- value texts

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The value text between leading and trailing blanks; false when nothing
// is left. The text itself is not copied.
bool span(const char* text, const char*& begin, const char*& end)
{
    if (!text)
        return false;
    begin = text;
    while (*begin && isBlank(*begin))
        ++begin;
    end = begin;
    // end moves to just past each non-blank seen, so blanks inside the text stay and only trailing
    // ones drop off. For " 4 2 " the span is "4 2", which the number readers refuse because they
    // stop before the inner blank.
    for (const char* p = begin; *p; ++p)
        if (!isBlank(*p))
            end = p + 1;
    return end != begin;
}

// Accepts decimal digits with an optional sign, and only if they fill the whole span and lie in lo
// to hi, both included. out is written on success alone, so callers keep the old value for texts
// such as 12x or 3.5.
bool parseInteger(const char* text, long long lo, long long hi, long long& out)
{
    const char *begin, *end;
    if (!span(text, begin, end))
        return false;
    if (*begin == '+') // from_chars takes no plus sign; the device may send one
        ++begin;
    long long v = 0;
    const std::from_chars_result r = std::from_chars(begin, end, v, 10);
    // ec covers a missing number and one too large even for long long, r.ptr catches text left
    // over, and the comparisons apply the field's narrower range: with hi at INT_MAX, 2147483648
    // converts but is refused.
    if (r.ec != std::errc() || r.ptr != end || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

bool parseReal(const char* text, double& out)
{
    const char *begin, *end;
    if (!span(text, begin, end))
        return false;
    if (*begin == '+')
        ++begin;
    double v = 0.0;
    const std::from_chars_result r = std::from_chars(begin, end, v, std::chars_format::general);
    // from_chars also reads inf and nan, so they are turned away here; 1e400 already fails through
    // ec.
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

bool parseFlag(const char* text, bool& out)
{
    const char *begin, *end;
    if (!span(text, begin, end))
        return false;
    // Length and case must match exactly: True, yes and 01 hold no flag and leave out unchanged.
    const std::size_t n = static_cast<std::size_t>(end - begin);
    if ((n == 4 && std::memcmp(begin, "true", 4) == 0) || (n == 1 && *begin == '1')) {
        out = true;
        return true;
    }
    if ((n == 5 && std::memcmp(begin, "false", 5) == 0) || (n == 1 && *begin == '0')) {
        out = false;
        return true;
    }
    return false;
}

std::string realText(double v, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
    return buffer;
}

// ---------------------------------------------------------------- XML

// Only elements have names; the first character decides most comparisons.
bool sameText(const char* a, const char* b)
{
    // Stops at the first difference or at the end of a. The final comparison is true only when
    // both have reached their closing zero, so a name that merely begins like the other does not
    // match.
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

bool isElementNamed(const pugi::xml_node& n, const char* name)
{
    return sameText(n.name(), name) && n.type() == pugi::node_element;
}

// Finds the child elements of one record element. Fields usually come in
// their declared order, so each search starts after the element found last
// and wraps around once.
class XmlChildren
{
public:
    explicit XmlChildren(const pugi::xml_node& node)
        : m_node(node)
        , m_cursor(node.first_child())
    {
    }

    // Gives a null node when neither pass finds the key, and then leaves the cursor where it was,
    // so a missing field does not disturb the next search. With children b, a and fields a, b, the
    // first search passes b and finds a, and the second wraps round to b.
    pugi::xml_node find(const char* key)
    {
        for (pugi::xml_node n = m_cursor; n; n = n.next_sibling())
            if (isElementNamed(n, key)) {
                m_cursor = n.next_sibling();
                return n;
            }
        // Covers the children before the cursor; when the cursor is null because the last child
        // was matched, it runs over all of them.
        for (pugi::xml_node n = m_node.first_child(); n && n != m_cursor; n = n.next_sibling())
            if (isElementNamed(n, key)) {
                m_cursor = n.next_sibling();
                return n;
            }
        return pugi::xml_node();
    }

private:
    pugi::xml_node m_node;
    pugi::xml_node m_cursor;
};

// member must point at an object of the type f.kind stands for, since the casts cannot check it. A
// record list goes through f.list because its element type is not known here.
void clearList(const Field& f, void* member)
{
    switch (f.kind) {
    case Kind::TextList: static_cast<std::vector<std::string>*>(member)->clear(); break;
    case Kind::IntList: static_cast<std::vector<int>*>(member)->clear(); break;
    case Kind::RecordList: f.list->clear(member); break;
    default: break;
    }
}

void readXmlObject(const pugi::xml_node& node, const Table& table, void* record);

// Reads one field from its element; a text that holds no value of the
// field's kind changes nothing.
void readXmlField(const Field& f, void* member, const pugi::xml_node& n)
{
    long long i;
    double d;
    switch (f.kind) {
    // Not trimmed, unlike numbers and flags, and an empty element gives the empty text, where
    // those kinds keep their old value.
    case Kind::Text: *static_cast<std::string*>(member) = n.child_value(); break;
    case Kind::Int:
        if (parseInteger(n.child_value(), INT_MIN, INT_MAX, i))
            *static_cast<int*>(member) = static_cast<int>(i);
        break;
    case Kind::Unsigned:
        if (parseInteger(n.child_value(), 0, UINT_MAX, i))
            *static_cast<unsigned int*>(member) = static_cast<unsigned int>(i);
        break;
    case Kind::Flag: parseFlag(n.child_value(), *static_cast<bool*>(member)); break;
    case Kind::Float:
        // Checked before the cast, because converting a double beyond float's range is undefined;
        // 1e39 keeps the old value.
        if (parseReal(n.child_value(), d) && std::fabs(d) <= FLT_MAX)
            *static_cast<float*>(member) = static_cast<float>(d);
        break;
    case Kind::Real:
        if (parseReal(n.child_value(), d))
            *static_cast<double*>(member) = d;
        break;
    case Kind::Record: readXmlObject(n, f.nested(), member); break;
    case Kind::TextList: {
        auto& list = *static_cast<std::vector<std::string>*>(member);
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (isElementNamed(c, f.item))
                list.emplace_back(c.child_value());
        break;
    }
    case Kind::IntList: {
        auto& list = *static_cast<std::vector<int>*>(member);
        // An entry that holds no integer is dropped, so later entries move up and positions need
        // not match the document.
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (isElementNamed(c, f.item) && parseInteger(c.child_value(), INT_MIN, INT_MAX, i))
                list.push_back(static_cast<int>(i));
        break;
    }
    case Kind::RecordList: {
        std::size_t count = 0;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            count += isElementNamed(c, f.item) ? 1 : 0;
        f.list->reserve(member, f.list->size(member) + count);
        const Table& element = f.nested();
        // Each new record is filled straight after its append, so no address is held across the
        // next one.
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (isElementNamed(c, f.item))
                readXmlObject(c, element, f.list->append(member));
        break;
    }
    }
}

void readXmlObject(const pugi::xml_node& node, const Table& table, void* record)
{
    XmlChildren children(node);
    for (const auto& f : table.fields) {
        void* member = f.at(record);
        // Relies on the list kinds standing last in Kind. A list is emptied even when its element
        // is missing, so reading into a used record neither keeps old entries nor appends to them.
        if (f.kind >= Kind::TextList)
            clearList(f, member);
        if (pugi::xml_node n = children.find(f.key))
            readXmlField(f, member, n);
    }
}

// Writes the XML text directly: the same element layout the reader reads.
class XmlWriter
{
public:
    explicit XmlWriter(std::string& out)
        : m_out(out)
    {
    }

    void object(const Table& table, const void* record)
    {
        for (const auto& f : table.fields)
            field(f, f.at(record));
    }

private:
    void field(const Field& f, const void* member)
    {
        switch (f.kind) {
        case Kind::Text: {
            const auto& v = *static_cast<const std::string*>(member);
            put(f.key, v.data(), v.size(), true);
            break;
        }
        case Kind::Int: putText(f.key, std::to_string(*static_cast<const int*>(member))); break;
        case Kind::Unsigned: putText(f.key, std::to_string(*static_cast<const unsigned int*>(member))); break;
        case Kind::Flag: putText(f.key, *static_cast<const bool*>(member) ? "true" : "false"); break;
        case Kind::Float: putText(f.key, realText(*static_cast<const float*>(member), 9)); break;
        case Kind::Real: putText(f.key, realText(*static_cast<const double*>(member), 17)); break;
        case Kind::Record:
            open(f.key);
            object(f.nested(), member);
            close(f.key);
            break;
        // An empty list is written as an opening and a closing tag with nothing between, while an
        // empty text becomes a single self-closing tag in put.
        case Kind::TextList:
            open(f.key);
            for (const std::string& v : *static_cast<const std::vector<std::string>*>(member))
                put(f.item, v.data(), v.size(), true);
            close(f.key);
            break;
        case Kind::IntList:
            open(f.key);
            for (int v : *static_cast<const std::vector<int>*>(member))
                putText(f.item, std::to_string(v));
            close(f.key);
            break;
        case Kind::RecordList: {
            open(f.key);
            const Table& element = f.nested();
            const std::size_t count = f.list->size(member);
            for (std::size_t i = 0; i < count; ++i) {
                open(f.item);
                object(element, f.list->at(member, i));
                close(f.item);
            }
            close(f.key);
            break;
        }
        }
    }

    void open(const char* key)
    {
        m_out += '<';
        m_out += key;
        m_out += '>';
    }
    void close(const char* key)
    {
        m_out += "</";
        m_out += key;
        m_out += '>';
    }
    void putText(const char* key, const std::string& text) { put(key, text.data(), text.size(), false); }

    // An empty value is an empty element; markup characters, and control
    // characters a reader would drop or fold, are written as references.
    void put(const char* key, const char* text, std::size_t size, bool escape)
    {
        if (size == 0) {
            m_out += '<';
            m_out += key;
            m_out += "/>";
            return;
        }
        open(key);
        if (!escape) {
            m_out.append(text, size);
        } else {
            for (std::size_t i = 0; i < size; ++i) {
                const unsigned char c = static_cast<unsigned char>(text[i]);
                switch (c) {
                case '&': m_out += "&amp;"; break;
                case '<': m_out += "&lt;"; break;
                case '>': m_out += "&gt;"; break;
                default:
                    // Tab and line feed survive reading as they are, but a raw carriage return
                    // would be folded into a line feed, so it goes out as a numeric reference with
                    // 13. c is unsigned so that UTF-8 bytes from 0x80 up do not count as negative
                    // and land below 0x20.
                    if (c < 0x20 && c != '\t' && c != '\n') {
                        m_out += "&#";
                        m_out += std::to_string(c);
                        m_out += ';';
                    } else {
                        m_out += static_cast<char>(c);
                    }
                }
            }
        }
        close(key);
    }

    std::string& m_out;
};

// ---------------------------------------------------------------- JSON

using JsonPtr = protocol::CJsonPtr;

// A value of another JSON type than the field's takes the message records'
// rule (protocol::json): the empty text, 0 or false; an integer field reads
// 1 from true. A number outside the field's range keeps the default, as in
// the XML form.
template <class V>
void readNumber(V& value, const cJSON* item, double lo, double hi)
{
    if (!cJSON_IsNumber(item)) {
        if (std::is_integral<V>::value)
            value = static_cast<V>(protocol::json::intValue(item));
        else
            value = static_cast<V>(protocol::json::doubleValue(item));
        return;
    }
    const double d = item->valuedouble;
    // Both bounds are included and tested on the double, because the cast is undefined outside the
    // target's range. A fraction is cut for integer fields: 3.9 gives 3, where the XML reader
    // refuses the text.
    if (std::isfinite(d) && d >= lo && d <= hi)
        value = static_cast<V>(d);
}

void readJsonObject(const cJSON* object, const Table& table, void* record);

void readJsonField(const Field& f, void* member, const cJSON* item)
{
    switch (f.kind) {
    case Kind::Text: *static_cast<std::string*>(member) = protocol::json::stringValue(item); break;
    case Kind::Int: readNumber(*static_cast<int*>(member), item, INT_MIN, INT_MAX); break;
    case Kind::Unsigned: readNumber(*static_cast<unsigned int*>(member), item, 0.0, UINT_MAX); break;
    case Kind::Flag: *static_cast<bool*>(member) = protocol::json::boolValue(item); break;
    case Kind::Float: readNumber(*static_cast<float*>(member), item, -FLT_MAX, FLT_MAX); break;
    case Kind::Real: readNumber(*static_cast<double*>(member), item, -DBL_MAX, DBL_MAX); break;
    case Kind::Record:
        if (cJSON_IsObject(item))
            readJsonObject(item, f.nested(), member);
        break;
    // A list reads an array only; entries of another kind are skipped.
    case Kind::TextList: {
        if (!cJSON_IsArray(item))
            break;
        auto& list = *static_cast<std::vector<std::string>*>(member);
        for (const cJSON* c = item->child; c; c = c->next)
            if (cJSON_IsString(c) && c->valuestring)
                list.emplace_back(c->valuestring);
        break;
    }
    case Kind::IntList: {
        if (!cJSON_IsArray(item))
            break;
        auto& list = *static_cast<std::vector<int>*>(member);
        // The double is tested because cJSON clamps valueint to the limits of int, which would
        // hide a number out of range.
        for (const cJSON* c = item->child; c; c = c->next)
            if (cJSON_IsNumber(c) && std::isfinite(c->valuedouble) && c->valuedouble >= INT_MIN &&
                c->valuedouble <= INT_MAX)
                list.push_back(static_cast<int>(c->valuedouble));
        break;
    }
    case Kind::RecordList: {
        if (!cJSON_IsArray(item))
            break;
        f.list->reserve(member, f.list->size(member) + protocol::json::childCount(item));
        const Table& element = f.nested();
        for (const cJSON* c = item->child; c; c = c->next)
            if (cJSON_IsObject(c))
                readJsonObject(c, element, f.list->append(member));
        break;
    }
    }
}

void readJsonObject(const cJSON* object, const Table& table, void* record)
{
    protocol::json::MemberCursor members(object);
    for (const auto& f : table.fields) {
        void* member = f.at(record);
        if (f.kind >= Kind::TextList)
            clearList(f, member);
        if (const cJSON* item = members.find(f.key, f.unique))
            readJsonField(f, member, item);
    }
}

cJSON* jsonObject(const Table& table, const void* record);

// Returns a new node that the caller owns until it is attached to a parent, or null when cJSON
// cannot allocate it.
cJSON* jsonValue(const Field& f, const void* member)
{
    switch (f.kind) {
    case Kind::Text: return cJSON_CreateString(static_cast<const std::string*>(member)->c_str());
    case Kind::Int: return cJSON_CreateNumber(*static_cast<const int*>(member));
    case Kind::Unsigned: return cJSON_CreateNumber(*static_cast<const unsigned int*>(member));
    case Kind::Flag: return cJSON_CreateBool(*static_cast<const bool*>(member));
    case Kind::Float: return cJSON_CreateNumber(static_cast<double>(*static_cast<const float*>(member)));
    case Kind::Real: return cJSON_CreateNumber(*static_cast<const double*>(member));
    case Kind::Record: return jsonObject(f.nested(), member);
    case Kind::TextList: {
        // An entry that cannot be created is left out and the rest still go in; only a missing
        // array gives null.
        cJSON* array = cJSON_CreateArray();
        if (array)
            for (const std::string& v : *static_cast<const std::vector<std::string>*>(member))
                if (cJSON* e = cJSON_CreateString(v.c_str()))
                    cJSON_AddItemToArray(array, e);
        return array;
    }
    case Kind::IntList: {
        cJSON* array = cJSON_CreateArray();
        if (array)
            for (int v : *static_cast<const std::vector<int>*>(member))
                if (cJSON* e = cJSON_CreateNumber(v))
                    cJSON_AddItemToArray(array, e);
        return array;
    }
    case Kind::RecordList: {
        cJSON* array = cJSON_CreateArray();
        if (!array)
            return nullptr;
        const Table& element = f.nested();
        const std::size_t count = f.list->size(member);
        for (std::size_t i = 0; i < count; ++i)
            if (cJSON* e = jsonObject(element, f.list->at(member, i)))
                cJSON_AddItemToArray(array, e);
        return array;
    }
    }
    return nullptr;
}

cJSON* jsonObject(const Table& table, const void* record)
{
    cJSON* object = cJSON_CreateObject();
    if (!object)
        return nullptr;
    // A field whose value could not be built is left out of the object. Adding an item passes its
    // ownership to object, so deleting the root frees the whole tree.
    for (const auto& f : table.fields)
        if (cJSON* item = jsonValue(f, f.at(record)))
            cJSON_AddItemToObject(object, f.key, item);
    return object;
}

bool loadXml(pugi::xml_document& doc, const std::string& body)
{
    if (body.empty())
        return false;
    // Field texts are kept in their elements rather than in child nodes of
    // their own: half the nodes, and the text is still each element's value.
    const pugi::xml_parse_result result =
        doc.load_buffer(body.data(), body.size(), pugi::parse_default | pugi::parse_embed_pcdata, pugi::encoding_utf8);
    // True only when the whole text parsed. pugixml keeps the nodes read before an error, so
    // callers must not use doc after false.
    return static_cast<bool>(result);
}

// Gives the parsed tree, or null for an empty body, for text that does not parse and for a top
// level that is no object, such as [1] or 5.
JsonPtr loadJson(const std::string& body)
{
    if (body.empty())
        return JsonPtr();
    JsonPtr root = protocol::parseJson(body);
    if (!cJSON_IsObject(root.get()))
        return JsonPtr();
    return root;
}

} // namespace

namespace detail {

// Prints the message and ends the process, so it does not return; a null key is shown as an empty
// name.
void schemaFault(const char* record, const char* what, const char* key)
{
    std::fprintf(stderr, "host record %s: %s \"%s\"\n", record, what, key ? key : "");
    std::abort();
}

void markUniqueKeys(Table& table)
{
    // The keys are collected before the first uniqueKey call because each call needs the complete
    // list as well as the index.
    std::vector<const char*> keys;
    for (const Field& f : table.fields)
        keys.push_back(f.key);
    for (std::size_t i = 0; i < keys.size(); ++i)
        table.fields[i].unique = protocol::json::uniqueKey(keys, i);
}

// False means the record is untouched. True says only that the body is well formed and has the
// right root, not that its fields were present or held usable values.
bool parseXml(const std::string& body, const char* rootName, const Table& table, void* record)
{
    pugi::xml_document doc;
    if (!loadXml(doc, body))
        return false;
    pugi::xml_node root = doc.document_element();
    if (!root || std::strcmp(root.name(), rootName) != 0)
        return false;
    readXmlObject(root, table, record);
    return true;
}

// Starts at a node the caller already has and does not compare its name; a null node changes
// nothing.
void readXml(const pugi::xml_node& node, const Table& table, void* record)
{
    if (node)
        readXmlObject(node, table, record);
}

std::string renderXml(const char* rootName, const Table& table, const void* record)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    out += '<';
    out += rootName;
    out += '>';
    // The root name, like the field keys, goes out unescaped and must be a valid XML name; only
    // text values are escaped.
    XmlWriter(out).object(table, record);
    out += "</";
    out += rootName;
    out += '>';
    return out;
}

bool parseJson(const std::string& body, const Table& table, void* record)
{
    JsonPtr root = loadJson(body);
    if (!root)
        return false;
    // There is no root name to compare, so an object with none of the table's keys is still
    // accepted and gives true.
    readJsonObject(root.get(), table, record);
    return true;
}

void readJson(const cJSON* object, const Table& table, void* record)
{
    if (object)
        readJsonObject(object, table, record);
}

std::string renderJson(const Table& table, const void* record)
{
    const JsonPtr root(jsonObject(table, record));
    return protocol::printJson(root.get());
}

} // namespace detail

// Applies the same tests as detail::parseXml, so true means that call would read the body. The
// document is built and dropped again, so checking and then parsing costs two passes.
bool isXmlDocument(const std::string& body, const char* rootName)
{
    pugi::xml_document doc;
    if (!loadXml(doc, body))
        return false;
    pugi::xml_node root = doc.document_element();
    return root && std::strcmp(root.name(), rootName) == 0;
}

// Accepts exactly what detail::parseJson accepts, without looking at the fields.
bool isJsonObject(const std::string& body)
{
    return static_cast<bool>(loadJson(body));
}

} // namespace engine
} // namespace Abilex
