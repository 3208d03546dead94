#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <cjson/cJSON.h>

namespace protocol {

template <class T>
class Schema;

// Root of every message record: reads itself from a cJSON object and writes
// itself into a new one. Remembers which keys its reads have found.
class IJSONStruct
{
public:
    IJSONStruct() : m_presentKeys(8) {}
    // A move copies the present-key set, so only the copy operations exist.
    IJSONStruct(const IJSONStruct&) = default;
    IJSONStruct& operator=(const IJSONStruct&) = default;

    // Reads the fields from a JSON object; null changes nothing.
    virtual void Parse(cJSON* json) = 0;
    // A new JSON object holding the fields; the caller frees it with cJSON_Delete.
    virtual cJSON* CJSONPtr() const = 0;

    // The keys that Parse found, spelt as the record defines them.
    const std::unordered_set<std::string>& presentKeys() const { return m_presentKeys; }
    bool hasPresentKey(const std::string& key) const { return m_presentKeys.count(key) != 0; }

protected:
    ~IJSONStruct() = default;
    void markPresent(const char* key) { m_presentKeys.emplace(key); }

private:
    template <class T>
    friend class Schema;

    std::unordered_set<std::string> m_presentKeys;
};

// The write filter of a record. Mode 0 leaves the listed keys out, mode 1
// writes only the listed keys, any other mode writes everything. Reading is
// never filtered.
class SerializationIgnoreItemFeatures
{
public:
    enum Mode : std::uint32_t
    {
        IgnoreListed = 0,
        WriteOnlyListed = 1,
    };

    SerializationIgnoreItemFeatures() = default;
    // A copy copies mode and keys; a move copies the mode and takes the keys.
    SerializationIgnoreItemFeatures(const SerializationIgnoreItemFeatures&) = default;
    SerializationIgnoreItemFeatures(SerializationIgnoreItemFeatures&&) = default;
    SerializationIgnoreItemFeatures& operator=(const SerializationIgnoreItemFeatures&) = default;
    SerializationIgnoreItemFeatures& operator=(SerializationIgnoreItemFeatures&&) = default;

    bool isIgnored(const char* key) const;

    std::uint32_t serializationMode() const { return m_mode; }
    const std::vector<std::string>& serializationKeys() const { return m_keys; }
    void setSerializationFilter(std::uint32_t mode, std::vector<std::string> keys)
    {
        m_mode = mode;
        m_keys = std::move(keys);
    }

protected:
    ~SerializationIgnoreItemFeatures() = default;

private:
    std::uint32_t m_mode = IgnoreListed;
    std::vector<std::string> m_keys;
};

// Base of request records: the bodies that are sent.
class IInboundData : public virtual SerializationIgnoreItemFeatures, public IJSONStruct
{
public:
    IInboundData() = default;
    IInboundData(const IInboundData&) = default;
    IInboundData(IInboundData&&) = default;
    IInboundData& operator=(const IInboundData&) = default;
    // Written out: a defaulted move of a virtual base may run twice.
    IInboundData& operator=(IInboundData&& other)
    {
        SerializationIgnoreItemFeatures::operator=(std::move(other));
        IJSONStruct::operator=(other);
        return *this;
    }

    // The key under which the request's object stands when it is wrapped.
    virtual const char* getRootName() const = 0;
    virtual ~IInboundData() = default;
    // Validation hook: true when the fields are acceptable; otherwise false
    // with a message in error. The base accepts everything.
    virtual bool check(std::string& error);
};

// Base of reply records and of records used inside other records.
class IReturnData : public virtual SerializationIgnoreItemFeatures, public IJSONStruct
{
public:
    IReturnData() = default;
    IReturnData(const IReturnData&) = default;
    IReturnData(IReturnData&&) = default;
    IReturnData& operator=(const IReturnData&) = default;
    // Written out: a defaulted move of a virtual base may run twice.
    IReturnData& operator=(IReturnData&& other)
    {
        SerializationIgnoreItemFeatures::operator=(std::move(other));
        IJSONStruct::operator=(other);
        return *this;
    }

    virtual ~IReturnData() = default;
};

// Add helpers: each adds under a copy of the key unless the filter leaves the
// key out. addItemToObject frees the item when the key is left out.
void addBoolToObject(const SerializationIgnoreItemFeatures& filter, cJSON* object, const char* key, bool value);
void addNumberToObject(const SerializationIgnoreItemFeatures& filter, cJSON* object, const char* key, double value);
void addStringToObject(const SerializationIgnoreItemFeatures& filter, cJSON* object, const char* key, const char* value);
void addItemToObject(const SerializationIgnoreItemFeatures& filter, cJSON* object, const char* key, cJSON* item);

} // namespace protocol
