#pragma once

// The field codecs of the record engine (JSONField.h): how each field kind
// is read from one JSON value and written under its key, the conversions of
// converted<Conv>() fields, and which member types are fields at all.

#include <string>
#include <type_traits>
#include <vector>

#include "Protocol/JSONStruct/CJsonUtil.h"
#include "Protocol/JSONStruct/IJSONStruct.h"
#include "Protocol/JSONStruct/JSONValue.h"

namespace protocol {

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
    CJsonPtr item(make());
    if (item && cJSON_AddItemToObjectCS(object, key, item.get()))
        item.release();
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
    static void read(std::vector<E>& v, const cJSON* item)
    {
        v.reserve(v.size() + json::childCount(item));
        for (const cJSON* child = json::firstChild(item); child; child = child->next)
            Element<E>::append(v, child);
    }
    static void write(const SerializationIgnoreItemFeatures& f, cJSON* obj, const char* key, const std::vector<E>& v)
    {
        addField(f, obj, key, [&] {
            CJsonPtr array(cJSON_CreateArray());
            if (array)
                for (const E& e : v)
                    if (cJSON* item = Element<E>::create(e))
                        cJSON_AddItemToArray(array.get(), item);
            return array.release();
        });
    }
};

template <class V>
struct IsList : std::false_type
{
};
template <class E>
struct IsList<std::vector<E>> : std::true_type
{
};

template <class M>
struct IsFieldType : std::integral_constant<bool, std::is_same<M, std::string>::value || std::is_same<M, int>::value ||
                                                      std::is_same<M, bool>::value || std::is_same<M, double>::value ||
                                                      IsRecord<M>::value || IsList<M>::value>
{
};

} // namespace detail

} // namespace protocol
