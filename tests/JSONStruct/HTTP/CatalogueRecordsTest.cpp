// The catalogue as a whole: every record is reached through the umbrella
// header, listed once, is a reply or a request, and survives input of every
// wrong shape with a record that still writes itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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

namespace {

// A record type with its type erased: the checks below are compiled once and
// run over every record, rather than compiled once per record of the
// catalogue (which took minutes).
struct RecordKind
{
    // The record's base has no public destructor: each kind deletes its own.
    using Held = std::unique_ptr<protocol::IJSONStruct, void (*)(protocol::IJSONStruct*)>;

    const char* name; // typeid(R).name()
    Held (*make)();
    Held (*copy)(const protocol::IJSONStruct&);
    void (*assign)(protocol::IJSONStruct& to, const protocol::IJSONStruct& from);
};

template <class R>
void drop(protocol::IJSONStruct* record)
{
    delete static_cast<R*>(record);
}

template <class R>
RecordKind kindOf()
{
    return {typeid(R).name(), [] { return RecordKind::Held(new R, &drop<R>); },
            [](const protocol::IJSONStruct& record) {
                return RecordKind::Held(new R(static_cast<const R&>(record)), &drop<R>);
            },
            [](protocol::IJSONStruct& to, const protocol::IJSONStruct& from) {
                static_cast<R&>(to) = static_cast<const R&>(from);
            }};
}

std::vector<RecordKind> catalogueKinds()
{
    std::vector<RecordKind> kinds;
    CatalogueRecords::forEach([&](auto* tag) { kinds.push_back(kindOf<std::remove_pointer_t<decltype(tag)>>()); });
    return kinds;
}

} // namespace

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
    const std::vector<RecordKind> kinds = catalogueKinds();
    ASSERT_EQ(kinds.size(), kCatalogueRecords);
    for (const RecordKind& kind : kinds) {
        const RecordKind::Held record = kind.make();
        const std::string untouched = written(*record);
        record->Parse(nullptr);
        EXPECT_EQ(written(*record), untouched) << kind.name;
        for (const char* text : inputs) {
            protocol::CJsonPtr json = protocol::parseJson(text);
            ASSERT_TRUE(json) << text;
            record->Parse(json.get());
            protocol::CJsonPtr out(record->CJSONPtr());
            ASSERT_TRUE(out) << kind.name << " " << text;
            EXPECT_TRUE(cJSON_IsObject(out.get())) << kind.name << " " << text;
            // A copy writes what the record writes.
            const RecordKind::Held copy = kind.copy(*record);
            EXPECT_EQ(written(*copy), protocol::printJson(out.get())) << kind.name << " " << text;
        }
    }
}

namespace {

// The keys that a record reads back from its own default output, in the
// order its present-key set walks them (declaration order). Keys that are
// read but never written are not among them.
std::vector<std::string> keysReadBack(const RecordKind& kind)
{
    const RecordKind::Held record = kind.make();
    readInto(*record, written(*kind.make()));
    return std::vector<std::string>(record->presentKeys().begin(), record->presentKeys().end());
}

// The object of the record's default output with only the given keys.
std::string onlyKeys(const RecordKind& kind, const std::vector<std::string>& keys)
{
    protocol::CJsonPtr all = protocol::parseJson(written(*kind.make()));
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
    for (const RecordKind& kind : catalogueKinds()) {
        const std::vector<std::string> keys = keysReadBack(kind);
        if (keys.empty())
            continue; // a bare list records no keys
        SCOPED_TRACE(kind.name);
        if (keys.size() > 64)
            wide.push_back(kind.name);

        // Early keys only, then the last key only.
        const std::vector<std::string> early(keys.begin(), keys.begin() + std::min<std::size_t>(2, keys.size()));
        const std::vector<std::string> last{keys.back()};
        const RecordKind::Held full = kind.make();
        readInto(*full, written(*kind.make()));
        for (const std::vector<std::string>* marked : {&early, &last}) {
            const RecordKind::Held record = kind.make();
            readInto(*record, onlyKeys(kind, *marked));
            for (const std::string& key : keys)
                EXPECT_EQ(record->hasPresentKey(key), std::count(marked->begin(), marked->end(), key) == 1) << key;
            const std::vector<std::string> walked(record->presentKeys().begin(), record->presentKeys().end());
            EXPECT_EQ(walked, *marked);
            EXPECT_EQ(record->presentKeys().size(), marked->size());
            EXPECT_EQ(record->presentKeys(), std::unordered_set<std::string>(marked->begin(), marked->end()));
            if (marked->size() < keys.size()) {
                EXPECT_NE(record->presentKeys(), full->presentKeys());
                EXPECT_NE(full->presentKeys(), record->presentKeys());
            }

            const RecordKind::Held copy = kind.copy(*record);
            EXPECT_EQ(copy->presentKeys(), record->presentKeys());
            EXPECT_EQ(copy->hasPresentKey(keys.back()), marked->back() == keys.back());
            const RecordKind::Held assigned = kind.copy(*full); // a set with every word over one with fewer
            kind.assign(*assigned, *record);
            EXPECT_EQ(assigned->presentKeys(), record->presentKeys());
            EXPECT_EQ(std::vector<std::string>(assigned->presentKeys().begin(), assigned->presentKeys().end()),
                      *marked);
        }
    }
    EXPECT_FALSE(wide.empty()) << "the catalogue holds records of more than 64 fields";
    std::string names;
    for (const std::string& name : wide)
        names += (names.empty() ? "" : " ") + name;
    RecordProperty("recordsOfMoreThan64Fields", names);
}
