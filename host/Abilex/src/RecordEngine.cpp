#include "Abilex/RecordEngine.h"

#include <charconv>
#include <cjson/cJSON.h>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include <pugixml.hpp>

namespace Abilex {
namespace engine {

namespace {

// ---------------------------------------------------------------- value texts

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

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
    for (const char* p = begin; *p; ++p)
        if (!isBlank(*p))
            end = p + 1;
    return end != begin;
}

bool parseInteger(const char* text, long long lo, long long hi, long long& out)
{
    const char *begin, *end;
    if (!span(text, begin, end))
        return false;
    if (*begin == '+') // from_chars takes no plus sign; the device may send one
        ++begin;
    long long v = 0;
    const std::from_chars_result r = std::from_chars(begin, end, v, 10);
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

class XmlReader : public FieldVisitor
{
public:
    explicit XmlReader(pugi::xml_node node) : m_node(node), m_cursor(node.first_child()) {}

    void field(const char* key, std::string& value) override
    {
        if (pugi::xml_node n = find(key))
            value = n.child_value();
    }
    void field(const char* key, int& value) override
    {
        long long v;
        if (pugi::xml_node n = find(key))
            if (parseInteger(n.child_value(), INT_MIN, INT_MAX, v))
                value = static_cast<int>(v);
    }
    void field(const char* key, unsigned int& value) override
    {
        long long v;
        if (pugi::xml_node n = find(key))
            if (parseInteger(n.child_value(), 0, UINT_MAX, v))
                value = static_cast<unsigned int>(v);
    }
    void field(const char* key, bool& value) override
    {
        if (pugi::xml_node n = find(key))
            parseFlag(n.child_value(), value);
    }
    void field(const char* key, float& value) override
    {
        double v;
        if (pugi::xml_node n = find(key))
            if (parseReal(n.child_value(), v) && std::fabs(v) <= 3.4028234663852886e38)
                value = static_cast<float>(v);
    }
    void field(const char* key, double& value) override
    {
        double v;
        if (pugi::xml_node n = find(key))
            if (parseReal(n.child_value(), v))
                value = v;
    }
    void field(const char* key, std::vector<std::string>& values, const char* item) override
    {
        pugi::xml_node n = find(key);
        if (!n)
            return;
        values.clear();
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (isElementNamed(c, item))
                values.emplace_back(c.child_value());
    }
    void field(const char* key, std::vector<int>& values, const char* item) override
    {
        pugi::xml_node n = find(key);
        if (!n)
            return;
        values.clear();
        long long v;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (isElementNamed(c, item) && parseInteger(c.child_value(), INT_MIN, INT_MAX, v))
                values.push_back(static_cast<int>(v));
    }

protected:
    void objectImpl(const char* key, ObjectRef record) override
    {
        if (pugi::xml_node n = find(key)) {
            XmlReader inner(n);
            record.describe(record.object, inner);
        }
    }
    void listImpl(const char* key, ListRef records, const char* item) override
    {
        pugi::xml_node n = find(key);
        if (!n)
            return;
        std::size_t count = 0;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            count += isElementNamed(c, item) ? 1 : 0;
        records.reserve(records.list, records.size(records.list) + count);
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (!isElementNamed(c, item))
                continue;
            ObjectRef element = records.append(records.list);
            XmlReader inner(c);
            element.describe(element.object, inner);
        }
    }

private:
    // Fields usually come in their declared order, so the search starts
    // after the element found last and wraps around once.
    pugi::xml_node find(const char* key)
    {
        for (pugi::xml_node n = m_cursor; n; n = n.next_sibling())
            if (isElementNamed(n, key)) {
                m_cursor = n.next_sibling();
                return n;
            }
        for (pugi::xml_node n = m_node.first_child(); n && n != m_cursor; n = n.next_sibling())
            if (isElementNamed(n, key)) {
                m_cursor = n.next_sibling();
                return n;
            }
        return pugi::xml_node();
    }

    pugi::xml_node m_node;
    pugi::xml_node m_cursor;
};

// Writes the XML text directly: the same element layout the reader reads.
class XmlWriter : public FieldVisitor
{
public:
    explicit XmlWriter(std::string& out) : m_out(out) {}

    void field(const char* key, std::string& value) override { put(key, value.data(), value.size(), true); }
    void field(const char* key, int& value) override { putText(key, std::to_string(value)); }
    void field(const char* key, unsigned int& value) override { putText(key, std::to_string(value)); }
    void field(const char* key, bool& value) override { putText(key, value ? "true" : "false"); }
    void field(const char* key, float& value) override { putText(key, realText(value, 9)); }
    void field(const char* key, double& value) override { putText(key, realText(value, 17)); }
    void field(const char* key, std::vector<std::string>& values, const char* item) override
    {
        open(key);
        for (const std::string& v : values)
            put(item, v.data(), v.size(), true);
        close(key);
    }
    void field(const char* key, std::vector<int>& values, const char* item) override
    {
        open(key);
        for (int v : values)
            putText(item, std::to_string(v));
        close(key);
    }

protected:
    void objectImpl(const char* key, ObjectRef record) override
    {
        open(key);
        record.describe(record.object, *this);
        close(key);
    }
    void listImpl(const char* key, ListRef records, const char* item) override
    {
        open(key);
        const std::size_t count = records.size(records.list);
        for (std::size_t i = 0; i < count; ++i) {
            ObjectRef element = records.at(records.list, i);
            open(item);
            element.describe(element.object, *this);
            close(item);
        }
        close(key);
    }

private:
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

struct JsonDeleter
{
    void operator()(cJSON* p) const { cJSON_Delete(p); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

bool jsonInteger(const cJSON* item, long long lo, long long hi, long long& out)
{
    if (!cJSON_IsNumber(item))
        return false;
    const double d = item->valuedouble;
    if (!std::isfinite(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi))
        return false;
    out = static_cast<long long>(d);
    return true;
}

class JsonReader : public FieldVisitor
{
public:
    explicit JsonReader(const cJSON* object) : m_object(object) {}

    void field(const char* key, std::string& value) override
    {
        const cJSON* item = find(key);
        if (cJSON_IsString(item) && item->valuestring)
            value = item->valuestring;
    }
    void field(const char* key, int& value) override
    {
        long long v;
        if (jsonInteger(find(key), INT_MIN, INT_MAX, v))
            value = static_cast<int>(v);
    }
    void field(const char* key, unsigned int& value) override
    {
        long long v;
        if (jsonInteger(find(key), 0, UINT_MAX, v))
            value = static_cast<unsigned int>(v);
    }
    void field(const char* key, bool& value) override
    {
        const cJSON* item = find(key);
        if (cJSON_IsBool(item))
            value = cJSON_IsTrue(item) != 0;
        else if (cJSON_IsNumber(item) && (item->valuedouble == 0.0 || item->valuedouble == 1.0))
            value = item->valuedouble == 1.0;
    }
    void field(const char* key, float& value) override
    {
        const cJSON* item = find(key);
        if (cJSON_IsNumber(item) && std::isfinite(item->valuedouble) &&
            std::fabs(item->valuedouble) <= 3.4028234663852886e38)
            value = static_cast<float>(item->valuedouble);
    }
    void field(const char* key, double& value) override
    {
        const cJSON* item = find(key);
        if (cJSON_IsNumber(item) && std::isfinite(item->valuedouble))
            value = item->valuedouble;
    }
    void field(const char* key, std::vector<std::string>& values, const char* item) override
    {
        const cJSON* array = find(key);
        if (!cJSON_IsArray(array))
            return;
        values.clear();
        for (const cJSON* e = array->child; e; e = e->next)
            if (cJSON_IsString(e) && e->valuestring)
                values.emplace_back(e->valuestring);
    }
    void field(const char* key, std::vector<int>& values, const char* item) override
    {
        const cJSON* array = find(key);
        if (!cJSON_IsArray(array))
            return;
        values.clear();
        long long v;
        for (const cJSON* e = array->child; e; e = e->next)
            if (jsonInteger(e, INT_MIN, INT_MAX, v))
                values.push_back(static_cast<int>(v));
    }

protected:
    void objectImpl(const char* key, ObjectRef record) override
    {
        const cJSON* item = find(key);
        if (cJSON_IsObject(item)) {
            JsonReader inner(item);
            record.describe(record.object, inner);
        }
    }
    void listImpl(const char* key, ListRef records, const char* item) override
    {
        const cJSON* array = find(key);
        if (!cJSON_IsArray(array))
            return;
        records.reserve(records.list, records.size(records.list) + static_cast<std::size_t>(cJSON_GetArraySize(array)));
        for (const cJSON* e = array->child; e; e = e->next) {
            if (!cJSON_IsObject(e))
                continue;
            ObjectRef element = records.append(records.list);
            JsonReader inner(e);
            element.describe(element.object, inner);
        }
    }

private:
    const cJSON* find(const char* key) const { return cJSON_GetObjectItem(m_object, key); }

    const cJSON* m_object;
};

class JsonWriter : public FieldVisitor
{
public:
    explicit JsonWriter(cJSON* object) : m_object(object) {}

    void field(const char* key, std::string& value) override { add(key, cJSON_CreateString(value.c_str())); }
    void field(const char* key, int& value) override { add(key, cJSON_CreateNumber(value)); }
    void field(const char* key, unsigned int& value) override { add(key, cJSON_CreateNumber(value)); }
    void field(const char* key, bool& value) override { add(key, cJSON_CreateBool(value)); }
    void field(const char* key, float& value) override { add(key, cJSON_CreateNumber(static_cast<double>(value))); }
    void field(const char* key, double& value) override { add(key, cJSON_CreateNumber(value)); }
    void field(const char* key, std::vector<std::string>& values, const char* item) override
    {
        cJSON* array = cJSON_CreateArray();
        for (const std::string& v : values)
            cJSON_AddItemToArray(array, cJSON_CreateString(v.c_str()));
        add(key, array);
    }
    void field(const char* key, std::vector<int>& values, const char* item) override
    {
        cJSON* array = cJSON_CreateArray();
        for (int v : values)
            cJSON_AddItemToArray(array, cJSON_CreateNumber(v));
        add(key, array);
    }

protected:
    void objectImpl(const char* key, ObjectRef record) override
    {
        cJSON* object = cJSON_CreateObject();
        JsonWriter inner(object);
        record.describe(record.object, inner);
        add(key, object);
    }
    void listImpl(const char* key, ListRef records, const char* item) override
    {
        cJSON* array = cJSON_CreateArray();
        const std::size_t count = records.size(records.list);
        for (std::size_t i = 0; i < count; ++i) {
            ObjectRef element = records.at(records.list, i);
            cJSON* object = cJSON_CreateObject();
            JsonWriter inner(object);
            element.describe(element.object, inner);
            cJSON_AddItemToArray(array, object);
        }
        add(key, array);
    }

private:
    void add(const char* key, cJSON* item)
    {
        if (item)
            cJSON_AddItemToObject(m_object, key, item);
    }

    cJSON* m_object;
};

bool loadXml(pugi::xml_document& doc, const std::string& body)
{
    if (body.empty())
        return false;
    // Field texts are kept in their elements rather than in child nodes of
    // their own: half the nodes, and the text is still each element's value.
    const pugi::xml_parse_result result = doc.load_buffer(
        body.data(), body.size(), pugi::parse_default | pugi::parse_embed_pcdata, pugi::encoding_utf8);
    return static_cast<bool>(result);
}

JsonPtr loadJson(const std::string& body)
{
    if (body.empty())
        return JsonPtr();
    JsonPtr root(cJSON_ParseWithLength(body.data(), body.size()));
    if (!cJSON_IsObject(root.get()))
        return JsonPtr();
    return root;
}

} // namespace

bool parseXml(const std::string& body, const char* rootName, ObjectRef record)
{
    pugi::xml_document doc;
    if (!loadXml(doc, body))
        return false;
    pugi::xml_node root = doc.document_element();
    if (!root || std::strcmp(root.name(), rootName) != 0)
        return false;
    XmlReader reader(root);
    record.describe(record.object, reader);
    return true;
}

bool parseJson(const std::string& body, ObjectRef record)
{
    JsonPtr root = loadJson(body);
    if (!root)
        return false;
    JsonReader reader(root.get());
    record.describe(record.object, reader);
    return true;
}

void readXmlNode(const pugi::xml_node& node, ObjectRef record)
{
    if (!node)
        return;
    XmlReader reader(node);
    record.describe(record.object, reader);
}

std::string renderXml(const char* rootName, ObjectRef record)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    out += '<';
    out += rootName;
    out += '>';
    XmlWriter writer(out);
    record.describe(record.object, writer);
    out += "</";
    out += rootName;
    out += '>';
    return out;
}

std::string renderJson(ObjectRef record)
{
    JsonPtr root(cJSON_CreateObject());
    JsonWriter writer(root.get());
    record.describe(record.object, writer);
    char* printed = cJSON_PrintUnformatted(root.get());
    if (!printed)
        return std::string();
    std::string text(printed);
    cJSON_free(printed);
    return text;
}

bool isXmlDocument(const std::string& body, const char* rootName)
{
    pugi::xml_document doc;
    if (!loadXml(doc, body))
        return false;
    pugi::xml_node root = doc.document_element();
    return root && std::strcmp(root.name(), rootName) == 0;
}

bool isJsonObject(const std::string& body) { return static_cast<bool>(loadJson(body)); }

} // namespace engine
} // namespace Abilex
