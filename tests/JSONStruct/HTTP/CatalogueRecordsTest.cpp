// The catalogue as a whole: every record is reached through the umbrella
// header, listed once, is a reply or a request, and survives input of every
// wrong shape with a record that still writes itself.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <type_traits>
#include <typeindex>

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
            JsonPtr json = parse(text);
            ASSERT_TRUE(json) << text;
            record.Parse(json.get());
            JsonPtr out(record.CJSONPtr());
            ASSERT_TRUE(out) << typeid(R).name() << " " << text;
            EXPECT_TRUE(cJSON_IsObject(out.get())) << typeid(R).name() << " " << text;
            // A copy writes what the record writes.
            const R copy = record;
            EXPECT_EQ(written(copy), print(out.get())) << typeid(R).name() << " " << text;
        }
    });
}
