// The catalogue as a whole: every record is reached through the umbrella
// header, listed once, is a reply or a request, and survives input of every
// wrong shape with a record that still writes itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "CatalogueRecords.h"
#include "CatalogueTestUtil.h"

using namespace cattest;

namespace {

// The whole catalogue.
constexpr std::size_t kCatalogueRecords = 279;

template <class R>
constexpr bool isReply = std::is_base_of<protocol::IReturnData, R>::value;
template <class R>
constexpr bool isRequest = std::is_base_of<protocol::IInboundData, R>::value;

} // namespace

TEST(CatalogueRecords, TheUmbrellaHoldsEveryRecordOnceEachAReplyOrARequest)
{
    EXPECT_EQ(CatalogueRecords::count, kCatalogueRecords);

    std::set<std::type_index> seen;
    CatalogueRecords::forEach([&](auto* tag) {
        using R = std::remove_pointer_t<decltype(tag)>;
        static_assert(isReply<R> != isRequest<R>, "a record is either a reply or a request");
        static_assert(std::is_default_constructible<R>::value && std::is_copy_constructible<R>::value &&
                          std::is_copy_assignable<R>::value && std::has_virtual_destructor<R>::value,
                      "records are values");
        EXPECT_TRUE(seen.insert(typeid(R)).second) << typeid(R).name() << " is listed twice";
    });
    EXPECT_EQ(seen.size(), kCatalogueRecords);
}

TEST(CatalogueRecords, InputOfEveryWrongShapeLeavesARecordThatWritesAnObject)
{
    // Texts where objects, arrays, texts and numbers are expected of every
    // key a record might have, and values of no use at all.
    const char* const inputs[] = {
        "[]",
        "[1,\"a\",null,{},[]]",
        "\"text\"",
        "-1e300",
        "{\"\":null,\"guid\":[],\"list\":{},\"no\":\"7\",\"name\":{\"a\":[1,2]}}",
        "{\"a\":{\"b\":{\"c\":{\"d\":{\"e\":[[[[[]]]]]}}}}}",
    };
    CatalogueRecords::forEach([&](auto* tag) {
        using R = std::remove_pointer_t<decltype(tag)>;
        R record;
        const std::string untouched = written(record);
        record.Parse(nullptr);
        EXPECT_EQ(written(record), untouched) << typeid(R).name();
        for (const char* text : inputs) {
            protocol::CJsonPtr json = protocol::parseJson(text);
            ASSERT_TRUE(json) << text;
            record.Parse(json.get());
            protocol::CJsonPtr out(record.CJSONPtr());
            ASSERT_TRUE(out) << typeid(R).name() << " " << text;
            EXPECT_TRUE(cJSON_IsObject(out.get())) << typeid(R).name() << " " << text;
            // A copy writes what the record writes.
            const R copy = record;
            EXPECT_EQ(written(copy), protocol::printJson(out.get())) << typeid(R).name() << " " << text;
        }
    });
}

namespace {

// The keys that a record reads back from its own default output, in the
// order its present-key set walks them (declaration order). Keys that are
// read but never written are not among them.
template <class R>
std::vector<std::string> keysReadBack()
{
    R record;
    readInto(record, written(R()));
    return std::vector<std::string>(record.presentKeys().begin(), record.presentKeys().end());
}

// The object of R's default output with only the given keys.
template <class R>
std::string onlyKeys(const std::vector<std::string>& keys)
{
    protocol::CJsonPtr all = protocol::parseJson(written(R()));
    protocol::CJsonPtr some(cJSON_CreateObject());
    for (const std::string& key : keys)
        cJSON_AddItemToObject(some.get(), key.c_str(),
                              cJSON_Duplicate(cJSON_GetObjectItemCaseSensitive(all.get(), key.c_str()), 1));
    return protocol::printJson(some.get());
}

} // namespace

// A record of more than 64 fields keeps the bits of its later fields apart;
// a read that finds none of them must still answer for them. Every record is
// checked, so the wide ones are among them whatever their number.
TEST(CatalogueRecords, PresentKeysAnswerForEveryKeyAfterAReadOfSome)
{
    std::vector<std::string> wide;
    CatalogueRecords::forEach([&](auto* tag) {
        using R = std::remove_pointer_t<decltype(tag)>;
        const std::vector<std::string> keys = keysReadBack<R>();
        if (keys.empty())
            return; // a bare list records no keys
        SCOPED_TRACE(typeid(R).name());
        if (keys.size() > 64)
            wide.push_back(typeid(R).name());

        // Early keys only, then the last key only.
        const std::vector<std::string> early(keys.begin(), keys.begin() + std::min<std::size_t>(2, keys.size()));
        const std::vector<std::string> last{keys.back()};
        R full;
        readInto(full, written(R()));
        for (const std::vector<std::string>* marked : {&early, &last}) {
            const R record = readFrom<R>(onlyKeys<R>(*marked));
            for (const std::string& key : keys)
                EXPECT_EQ(record.hasPresentKey(key), std::count(marked->begin(), marked->end(), key) == 1) << key;
            const std::vector<std::string> walked(record.presentKeys().begin(), record.presentKeys().end());
            EXPECT_EQ(walked, *marked);
            EXPECT_EQ(record.presentKeys().size(), marked->size());
            EXPECT_EQ(record.presentKeys(), std::unordered_set<std::string>(marked->begin(), marked->end()));
            if (marked->size() < keys.size()) {
                EXPECT_NE(record.presentKeys(), full.presentKeys());
                EXPECT_NE(full.presentKeys(), record.presentKeys());
            }

            const R copy = record;
            EXPECT_EQ(copy.presentKeys(), record.presentKeys());
            EXPECT_EQ(copy.hasPresentKey(keys.back()), marked->back() == keys.back());
            R assigned = full; // a set with every word over one with fewer
            assigned = record;
            EXPECT_EQ(assigned.presentKeys(), record.presentKeys());
            EXPECT_EQ(std::vector<std::string>(assigned.presentKeys().begin(), assigned.presentKeys().end()), *marked);
        }
    });
    EXPECT_FALSE(wide.empty()) << "the catalogue holds records of more than 64 fields";
    std::string names;
    for (const std::string& name : wide)
        names += (names.empty() ? "" : " ") + name;
    RecordProperty("recordsOfMoreThan64Fields", names);
}
