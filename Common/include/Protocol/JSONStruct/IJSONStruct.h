#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <cjson/cJSON.h>

namespace protocol {

template <class T>
class Schema;

// The keys of one record type in declaration order, built once with the
// type's field table. A present-key set names its keys by their place here.
struct KeyTable
{
    std::vector<const char*> keys;
};

// The keys that a record's reads have found: a bit per declared field of the
// record's type, so that marking a key costs no allocation (records of more
// than 64 fields keep the bits past the 64th in a vector, grown only as far
// as the last word a read marked). A set stays bound to the key table of the
// record type that read it. Iteration gives the keys in declaration order;
// comparison is by key texts.
class PresentKeys
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = const char*;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = value_type;

        const_iterator() = default;
        const char* operator*() const { return m_set->m_table->keys[m_index]; }
        const_iterator& operator++()
        {
            m_index = m_set->nextFrom(m_index + 1);
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_index == b.m_index; }
        friend bool operator!=(const const_iterator& a, const const_iterator& b) { return a.m_index != b.m_index; }

    private:
        friend class PresentKeys;
        const_iterator(const PresentKeys* set, std::size_t index)
            : m_set(set)
            , m_index(index)
        {
        }
        const PresentKeys* m_set = nullptr;
        std::size_t m_index = 0;
    };
    using iterator = const_iterator;
    using value_type = const char*;
    using size_type = std::size_t;

    const_iterator begin() const { return const_iterator(this, nextFrom(0)); }
    const_iterator end() const { return const_iterator(this, fieldCount()); }

    bool empty() const;
    std::size_t size() const;
    // 1 when the key, spelt exactly as the record declares it, is present.
    std::size_t count(const char* key) const;
    std::size_t count(const std::string& key) const { return count(key.c_str()); }

    friend bool operator==(const PresentKeys& a, const PresentKeys& b);
    friend bool operator==(const PresentKeys& a, const std::unordered_set<std::string>& b);
    friend bool operator==(const std::unordered_set<std::string>& a, const PresentKeys& b) { return b == a; }
    friend bool operator!=(const PresentKeys& a, const PresentKeys& b) { return !(a == b); }
    friend bool operator!=(const PresentKeys& a, const std::unordered_set<std::string>& b) { return !(a == b); }
    friend bool operator!=(const std::unordered_set<std::string>& a, const PresentKeys& b) { return !(b == a); }

private:
    template <class T>
    friend class Schema;

    static constexpr std::size_t kWordBits = 64;

    std::size_t fieldCount() const { return m_table ? m_table->keys.size() : 0; }
    // The words past the first exist only up to the last one a read marked.
    bool test(std::size_t index) const
    {
        if (index < kWordBits)
            return (m_low >> index) & 1u;
        const std::size_t word = index / kWordBits - 1;
        return word < m_high.size() && ((m_high[word] >> (index % kWordBits)) & 1u);
    }
    // The first present index from index on; fieldCount() when there is none.
    std::size_t nextFrom(std::size_t index) const;

    // Marks the field at index of the table. A set still bound to another
    // table (which a record's own Parse never gives) starts over with this one.
    void mark(const KeyTable* table, std::size_t index)
    {
        if (m_table != table) {
            m_table = table;
            m_low = 0;
            m_high.clear();
        }
        if (index < kWordBits) {
            m_low |= std::uint64_t(1) << index;
            return;
        }
        const std::size_t word = index / kWordBits - 1;
        if (m_high.size() <= word)
            m_high.resize(word + 1, 0);
        m_high[word] |= std::uint64_t(1) << (index % kWordBits);
    }

    const KeyTable* m_table = nullptr;
    std::uint64_t m_low = 0;
    std::vector<std::uint64_t> m_high;
};

// Root of every message record: reads itself from a cJSON object and writes
// itself into a new one. Remembers which keys its reads have found.
class IJSONStruct
{
public:
    IJSONStruct() = default;
    // A move copies the present-key set, so only the copy operations exist.
    IJSONStruct(const IJSONStruct&) = default;
    IJSONStruct& operator=(const IJSONStruct&) = default;

    // Reads the fields from a JSON object; null changes nothing.
    virtual void Parse(cJSON* json) = 0;
    // A new JSON object holding the fields; the caller frees it with cJSON_Delete.
    virtual cJSON* CJSONPtr() const = 0;

    // The keys that Parse found, spelt as the record defines them.
    const PresentKeys& presentKeys() const { return m_presentKeys; }
    bool hasPresentKey(const std::string& key) const { return m_presentKeys.count(key) != 0; }

protected:
    ~IJSONStruct() = default;

private:
    template <class T>
    friend class Schema;

    PresentKeys m_presentKeys;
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
void addStringToObject(const SerializationIgnoreItemFeatures& filter, cJSON* object, const char* key,
                       const char* value);
void addItemToObject(const SerializationIgnoreItemFeatures& filter, cJSON* object, const char* key, cJSON* item);

} // namespace protocol
