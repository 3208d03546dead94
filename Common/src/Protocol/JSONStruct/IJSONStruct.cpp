#include "Protocol/JSONStruct/IJSONStruct.h"

#include <cstring>

namespace protocol {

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

void addItemToObject(const SerializationIgnoreItemFeatures& filter, cJSON* object, const char* key, cJSON* item)
{
    if (!item)
        return;
    if (filter.isIgnored(key) || !cJSON_AddItemToObject(object, key, item))
        cJSON_Delete(item);
}

} // namespace protocol
