// Member look-up of the record engines. Fields are looked up through a cursor
// that reads a body in the record's own order in one pass; whatever the body's
// order, duplicates and key spellings, it must find what a scan from the first
// member finds. And the present-key set, a bit per declared field.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "Abilex/RecordEngine.h"
#include "TestRecords.h"

using namespace ostrel_test;

namespace {

int indexOf(const cJSON* object, const cJSON* m)
{
    int n = 0;
    for (const cJSON* c = object ? object->child : nullptr; c; c = c->next, ++n)
        if (c == m)
            return n;
    return -1;
}

// The cursor's answers for keys looked up in that order, as member indices of
// the object (-1: none); and the scan's answers for the same keys.
std::vector<int> cursorAnswers(const cJSON* object, const std::vector<const char*>& keys)
{
    protocol::json::MemberCursor cursor(object);
    std::vector<int> found;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const cJSON* m = cursor.find(keys[i], protocol::json::uniqueKey(keys, i));
        EXPECT_TRUE(m == nullptr || indexOf(object, m) >= 0) << "answer outside the object";
        found.push_back(indexOf(object, m));
    }
    return found;
}

std::vector<int> scanAnswers(const cJSON* object, const std::vector<const char*>& keys)
{
    std::vector<int> found;
    for (const char* key : keys)
        found.push_back(indexOf(object, protocol::json::member(object, key)));
    return found;
}

} // namespace

TEST(MemberCursor, FindsWhatTheScanFindsInEveryOrder)
{
    struct Case
    {
        const char* body;
        std::vector<const char*> keys;
    };
    const Case cases[] = {
        {R"({"a":1,"b":2,"c":3})", {"a", "b", "c"}},             // the record's own order
        {R"({"c":1,"b":2,"a":3})", {"a", "b", "c"}},             // reversed
        {R"({"a":1,"x":0,"b":2,"y":0,"c":3})", {"a", "b", "c"}}, // unknown members between
        {R"({"b":1,"a":2,"b":3,"c":4})", {"a", "b", "c"}},       // a duplicate after the cursor
        {R"({"a":1,"b":2,"a":3,"A":4})", {"b", "a"}},            // the first "a" was passed over
        {R"({"B":1,"b":2,"c":3})", {"c", "b"}},                  // case variants, the first one wins
        {R"({"port":1,"Port":2,"PORT":3})", {"Port", "port"}},   // keys that differ only in case
        {R"({"PORT":1,"x":2,"port":3})", {"x", "port", "Port"}}, // ... after a cursor move
        {R"({"u1":0,"u2":0,"u3":0,"u4":0,"u5":0,"u6":0,"u7":0,"u8":0,"u9":0,"a":1,"c":2,"b":3,"u1":4})",
         {"a", "b", "c", "u1"}}, // more members passed over than the cursor keeps
        {R"({"a":1})", {"missing", "a", "alsoMissing"}},
        {R"({})", {"a"}},
        {R"([{"a":1},2])", {"a"}}, // an array: no names
        {R"("text")", {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        protocol::CJsonPtr json = protocol::parseJson(c.body);
        ASSERT_TRUE(json);
        EXPECT_EQ(cursorAnswers(json.get(), c.keys), scanAnswers(json.get(), c.keys));
    }
    EXPECT_EQ(cursorAnswers(nullptr, {"a"}), (std::vector<int>{-1}));
}

// Bodies drawn at random from a few names in several spellings, with
// duplicates and strangers, read in random orders of keys that include keys
// equal without regard to case.
TEST(MemberCursor, RandomBodiesAgreeWithTheScan)
{
    const std::vector<const char*> pool = {"guid", "name", "ip", "port", "Port", "linkPort", "a", "b", "c", "d"};
    const char* const strangers[] = {"x", "portName", "GUI", "nam"};
    std::mt19937 random(20261227);
    for (int round = 0; round < 3000; ++round) {
        std::vector<const char*> keys = pool;
        std::shuffle(keys.begin(), keys.end(), random);
        keys.resize(1 + random() % keys.size());

        std::string body = "{";
        const int members = static_cast<int>(random() % 16);
        for (int m = 0; m < members; ++m) {
            std::string name = random() % 5 == 0 ? strangers[random() % 4] : pool[random() % pool.size()];
            if (random() % 3 == 0)
                for (char& ch : name)
                    if (random() % 2)
                        ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
            body += (m ? ",\"" : "\"") + name + "\":" + std::to_string(m);
        }
        body += "}";
        protocol::CJsonPtr json = protocol::parseJson(body);
        ASSERT_TRUE(json) << body;
        ASSERT_EQ(cursorAnswers(json.get(), keys), scanAnswers(json.get(), keys)) << body;
    }
}

namespace {

struct CaseTwins : protocol::ReturnRecord<CaseTwins>
{
    int lower = 0;
    int upper = 0;
    int other = 0;

    PROTOCOL_RECORD(CaseTwins)
    {
        s.field(&Self::lower, "port").field(&Self::upper, "Port").field(&Self::other, "other");
    }
};

struct HostTwins
{
    int lower = 0;
    int upper = 0;
    std::string other;

    ABILEX_JSON_RECORD(HostTwins)
    {
        s.field(&Self::lower, "port").field(&Self::upper, "Port").field(&Self::other, "other");
    }
};

} // namespace

TEST(RecordLookup, ReversedBodiesAndDuplicateKeysReadTheFirstMatch)
{
    const Everything reversed = readFrom<Everything>(
        R"({"inners":[{"name":"i"}],"numbers":[1,2],"words":["w"],"inner":{"codes":[3],"name":"n"},)"
        R"("ratio":2.5,"flag":true,"number":9,"text":"t"})");
    EXPECT_EQ(written(reversed), R"({"text":"t","number":9,"flag":true,"ratio":2.5,"inner":{"name":"n","codes":[3]},)"
                                 R"("words":["w"],"numbers":[1,2],"inners":[{"name":"i","codes":[]}]})");
    EXPECT_EQ(reversed.presentKeys().size(), 8u);

    const Everything doubled = readFrom<Everything>(R"({"number":1,"text":"first","number":2,"TEXT":"second"})");
    EXPECT_EQ(doubled.text, "first");
    EXPECT_EQ(doubled.number, 1);

    // Both twins read the first member whose name matches either.
    const CaseTwins twins = readFrom<CaseTwins>(R"({"other":5,"PORT":1,"Port":2,"port":3})");
    EXPECT_EQ(twins.lower, 1);
    EXPECT_EQ(twins.upper, 1);
    EXPECT_EQ(twins.other, 5);
    EXPECT_EQ(twins.presentKeys(), (std::unordered_set<std::string>{"port", "Port", "other"}));

    const HostTwins host(R"({"other":"o","other":"p","PORT":1,"Port":2,"port":3})");
    EXPECT_EQ(host.lower, 1);
    EXPECT_EQ(host.upper, 1);
    EXPECT_EQ(host.other, "o");
    const HostTwins hostReversed(R"({"port":3,"Port":2,"other":"o"})");
    EXPECT_EQ(hostReversed.lower, 3);
    EXPECT_EQ(hostReversed.upper, 3);
    EXPECT_EQ(hostReversed.other, "o");
}

namespace {

// A record of 70 fields: the present-key set keeps the bits past the 64th
// apart from the first 64.
#define WIDE_TENS(X, t) X(t##0) X(t##1) X(t##2) X(t##3) X(t##4) X(t##5) X(t##6) X(t##7) X(t##8) X(t##9)
#define WIDE_ALL(X) \
    WIDE_TENS(X, 0) WIDE_TENS(X, 1) WIDE_TENS(X, 2) WIDE_TENS(X, 3) WIDE_TENS(X, 4) WIDE_TENS(X, 5) WIDE_TENS(X, 6)
#define WIDE_MEMBER(n) int f##n = 0;
#define WIDE_FIELD(n) s.field(&Self::f##n, "f" #n);

struct Wide : protocol::ReturnRecord<Wide>
{
    WIDE_ALL(WIDE_MEMBER)

    PROTOCOL_RECORD(Wide) { WIDE_ALL(WIDE_FIELD) }
};

} // namespace

TEST(PresentKeys, BitsPastTheFirstWordKeysInDeclarationOrderAndValueRules)
{
    Wide r;
    EXPECT_TRUE(r.presentKeys().empty());
    EXPECT_TRUE(r.presentKeys().begin() == r.presentKeys().end());
    protocol::CJsonPtr first = protocol::parseJson(R"({"F69":1,"f65":2,"x":3})");
    r.Parse(first.get());
    protocol::CJsonPtr second = protocol::parseJson(R"({"f00":4,"f63":5,"f64":6})");
    r.Parse(second.get()); // a second read adds to the set
    EXPECT_EQ(r.f69, 1);
    EXPECT_EQ(r.f64, 6);

    const std::vector<std::string> inOrder(r.presentKeys().begin(), r.presentKeys().end());
    EXPECT_EQ(inOrder, (std::vector<std::string>{"f00", "f63", "f64", "f65", "f69"}));
    EXPECT_EQ(r.presentKeys().size(), 5u);
    EXPECT_TRUE(r.hasPresentKey("f69"));
    EXPECT_FALSE(r.hasPresentKey("F69")) << "keys are spelt as the record declares them";
    EXPECT_FALSE(r.hasPresentKey("f66"));
    EXPECT_FALSE(r.hasPresentKey("x"));
    EXPECT_EQ(r.presentKeys(), (std::unordered_set<std::string>{"f00", "f63", "f64", "f65", "f69"}));
    EXPECT_NE(r.presentKeys(), (std::unordered_set<std::string>{"f00", "f63", "f64", "f65", "f68"}));

    // Copies carry the set; a move copies it (the source keeps its own).
    Wide copy = r;
    EXPECT_EQ(copy.presentKeys(), r.presentKeys());
    Wide moved = std::move(copy);
    EXPECT_EQ(moved.presentKeys(), r.presentKeys());
    EXPECT_EQ(copy.presentKeys(), r.presentKeys()); // NOLINT(bugprone-use-after-move)
    Wide assigned;
    protocol::CJsonPtr other = protocol::parseJson(R"({"f01":1})");
    assigned.Parse(other.get());
    assigned = r;
    EXPECT_EQ(assigned.presentKeys(), r.presentKeys());
    EXPECT_FALSE(assigned.hasPresentKey("f01"));
    EXPECT_NE(Wide().presentKeys(), r.presentKeys());

    // Sets of two record types compare by their key texts.
    const Everything some = readFrom<Everything>(R"({"text":"t"})");
    EXPECT_EQ(Inner().presentKeys(), Wide().presentKeys());
    EXPECT_NE(some.presentKeys(), r.presentKeys());
    const Inner named = readFrom<Inner>(R"({"name":"n"})");
    EXPECT_NE(some.presentKeys(), named.presentKeys());
}
