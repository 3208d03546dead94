/*
 * Checks how records fill themselves from a parsed JSON tree and write themselves back as compact
 * text. A test makes a record with readFrom, or calls Parse on one that already holds values, then
 * compares its fields, its recorded keys and the text from written. Beside its fields a record
 * carries state of its own: the keys found so far, which add up over repeated reads, and a write
 * filter made of a mode and a key list. The order of calls on one record therefore matters. The
 * later tests define records for the special field kinds, such as converted text, appending lists
 * and maps.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <map>

#include "TestRecords.h"

using namespace ostrel_test;

namespace {

// Sorts a copy of the recorded keys, so expectations do not depend on the order in which the
// record hands them out. The iterator pair comes from two calls, which needs presentKeys() to
// return the same container both times.
std::vector<std::string> keysOf(const protocol::IJSONStruct& r)
{
    std::vector<std::string> keys(r.presentKeys().begin(), r.presentKeys().end());
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

TEST(RecordRead, NullAndEmptyObjectLeaveEverythingAlone)
{
    Everything r;
    r.words = {"kept"};
    // A null item must not touch even the list, although an empty object does clear it further
    // down.
    r.Parse(nullptr);
    EXPECT_EQ(r.text, "preset");
    EXPECT_EQ(r.words, std::vector<std::string>{"kept"});
    EXPECT_TRUE(r.presentKeys().empty());

    // An empty object keeps the scalars but empties the lists it looks up.
    protocol::CJsonPtr empty = protocol::parseJson("{}");
    // Parse gets a borrowed pointer; the CJsonPtr in the test keeps the tree and frees it.
    r.Parse(empty.get());
    EXPECT_EQ(r.text, "preset");
    EXPECT_EQ(r.number, 7);
    EXPECT_TRUE(r.words.empty());
    // Emptying a list does not count as finding its key, so nothing is recorded.
    EXPECT_TRUE(r.presentKeys().empty());
}

TEST(RecordRead, KeysAreFoundWhateverTheirCaseAndRecordedAsDefined)
{
    // Four members but three fields: "TEXT" and "text" both match the field defined as "text", and
    // the earlier one supplies the value.
    const Everything r = readFrom<Everything>(R"({"TEXT":"a","Number":3,"fLaG":true,"text":"second"})");
    EXPECT_EQ(r.text, "a"); // the first matching member counts
    EXPECT_EQ(r.number, 3);
    EXPECT_TRUE(r.flag);
    // The recorded spelling comes from the definition, so "TEXT" appears here as "text".
    EXPECT_EQ(keysOf(r), (std::vector<std::string>{"flag", "number", "text"}));
}

TEST(RecordRead, BlanksInKeysMustMatch)
{
    struct Blank : protocol::ReturnRecord<Blank>
    {
        int v = 0;
        // The trailing blank belongs to the key. Lookup ignores case but not blanks, so the first
        // read below leaves v at 0 and the second sets it to 5.
        PROTOCOL_LOCAL_RECORD(Blank) { s.field(&Self::v, "secondLevelThreshold "); }
    };
    EXPECT_EQ(readFrom<Blank>(R"({"secondLevelThreshold":5})").v, 0);
    EXPECT_EQ(readFrom<Blank>(R"({"SECONDLEVELTHRESHOLD ":5})").v, 5);
}

// Values are taken without a type check; every JSON type gives the documented
// value for every field kind.
TEST(RecordRead, ValueRulesForEveryJsonType)
{
    // One JSON value and what each of the four scalar kinds must make of it.
    struct Case
    {
        const char* json;
        const char* text;
        int number;
        bool flag;
        double ratio;
    };
    // Numbers are cut toward zero and held within int: -3.9 gives -3, and 1e12 gives INT_MAX. A
    // flag is true just when that integer is 1, so 1.999 gives true and 2 gives false. The literal
    // true counts as 1 for an int but as 0 for a double. Text comes from JSON strings alone; any
    // other type gives an empty string, not the preset one, because a key that is found overwrites
    // the field. 1e400 is beyond the range of a double and reads as infinity.
    const Case cases[] = {
        {"true", "", 1, true, 0},
        {"false", "", 0, false, 0},
        {"null", "", 0, false, 0},
        {"1", "", 1, true, 1},
        {"1.5", "", 1, true, 1.5},
        {"1.999", "", 1, true, 1.999},
        {"2", "", 2, false, 2},
        {"0", "", 0, false, 0},
        {"-1", "", -1, false, -1},
        {"3.9", "", 3, false, 3.9},
        {"-3.9", "", -3, false, -3.9},
        {"1e12", "", INT_MAX, false, 1e12},
        {"-1e12", "", INT_MIN, false, -1e12},
        {"1e400", "", INT_MAX, false, HUGE_VAL},
        {"\"7\"", "7", 0, false, 0},
        {"\"true\"", "true", 0, false, 0},
        {"12", "", 12, false, 12},
        {"[1]", "", 0, false, 0},
        {"{\"a\":1}", "", 0, false, 0},
    };
    for (const Case& c : cases) {
        const std::string v = c.json;
        // The same value goes under all four keys, so one row checks the four kinds against each
        // other.
        const Everything r =
            readFrom<Everything>("{\"text\":" + v + ",\"number\":" + v + ",\"flag\":" + v + ",\"ratio\":" + v + "}");
        EXPECT_EQ(r.text, c.text) << c.json;
        EXPECT_EQ(r.number, c.number) << c.json;
        EXPECT_EQ(r.flag, c.flag) << c.json;
        // Equal infinities pass this comparison, which the 1e400 row relies on.
        EXPECT_DOUBLE_EQ(r.ratio, c.ratio) << c.json;
        // A key counts as present whatever its value, null and mismatched types included.
        EXPECT_EQ(r.presentKeys().size(), 4u) << c.json;
    }
}

TEST(RecordRead, ListsTakeOneElementPerChildOfArrayOrObject)
{
    Everything r;
    // Old elements that must vanish: a read replaces the list and does not add to it.
    r.numbers = {9, 9, 9};
    // "words" is an object here; its member values become the elements and the names x and y are
    // dropped.
    protocol::CJsonPtr json = protocol::parseJson(R"({"words":{"x":"one","y":"two"},"numbers":[1,true,"3",4.7],
                             "inners":[{"name":"a","codes":[1,2]},5,{"NAME":"c"}]})");
    r.Parse(json.get());
    EXPECT_EQ(r.words, (std::vector<std::string>{"one", "two"}));
    // The elements follow the scalar integer rule: 1 stays 1, true gives 1, the string "3" gives 0
    // and 4.7 gives 1 less than 5, that is 4.
    EXPECT_EQ(r.numbers, (std::vector<int>{1, 1, 0, 4}));
    ASSERT_EQ(r.inners.size(), 3u);
    EXPECT_EQ(r.inners[0].name, "a");
    EXPECT_EQ(r.inners[0].codes, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.inners[1].name, ""); // a number element reads as a record at its defaults
    EXPECT_EQ(r.inners[2].name, "c");
    // A nested record keeps its own set of found keys, again in the defined spelling.
    EXPECT_TRUE(r.inners[2].hasPresentKey("name"));

    // A string value has no children; an absent key empties the list too.
    protocol::CJsonPtr second = protocol::parseJson(R"({"words":"text"})");
    r.Parse(second.get());
    EXPECT_TRUE(r.words.empty());
    EXPECT_TRUE(r.numbers.empty());
    EXPECT_TRUE(r.inners.empty());
}

TEST(RecordRead, SecondReadKeepsWhatItDoesNotFindAndAddsToPresentKeys)
{
    Everything r;
    protocol::CJsonPtr first = protocol::parseJson(R"({"text":"one","inner":{"name":"n","codes":[4]}})");
    r.Parse(first.get());
    protocol::CJsonPtr second = protocol::parseJson(R"({"number":5,"inner":17})");
    // The key "inner" is found although 17 has no members, so the nested record is read again and
    // finds nothing in it.
    r.Parse(second.get());
    EXPECT_EQ(r.text, "one");
    EXPECT_EQ(r.number, 5);
    // A nested value that is no object keeps the member's scalars and empties its lists.
    EXPECT_EQ(r.inner.name, "n");
    EXPECT_TRUE(r.inner.codes.empty());
    // The union of both reads: "text" and "inner" come from the first, "number" from the second.
    EXPECT_EQ(keysOf(r), (std::vector<std::string>{"inner", "number", "text"}));
    // "codes" stays recorded although the second read emptied the list. A recorded key tells that
    // some read found it, not that the current value came from the last one.
    EXPECT_EQ(keysOf(r.inner), (std::vector<std::string>{"codes", "name"}));
}

TEST(RecordWrite, WritesEveryFieldInWriteOrder)
{
    Everything r;
    // One default element makes the output show how a nested record looks inside a list.
    r.inners.resize(1);
    EXPECT_EQ(written(r), R"({"text":"preset","number":7,"flag":false,"ratio":0.5,"inner":{"name":"","codes":[]},)"
                          R"("words":[],"numbers":[],"inners":[{"name":"","codes":[]}]})");
    Reordered o;
    // The order belongs to the record and is not sorted: b, c, a.
    EXPECT_EQ(written(o), R"({"b":"","c":"","a":""})");
}

TEST(RecordWrite, IntegersPrintWithoutFraction)
{
    Everything r;
    r.number = 5;
    r.ratio = 2.25;
    r.numbers = {1, -2};
    const std::string out = written(r);
    // The comma is part of the search text, so an output of 5.0 or 5e0 would not match.
    EXPECT_NE(out.find(R"("number":5,)"), std::string::npos) << out;
    // 2.25 has an exact binary form, so the expected digits do not hang on rounding.
    EXPECT_NE(out.find(R"("ratio":2.25,)"), std::string::npos) << out;
    EXPECT_NE(out.find(R"("numbers":[1,-2])"), std::string::npos) << out;
}

TEST(RecordWrite, FilterModes)
{
    struct Case
    {
        // Mode 0 leaves out the listed keys, mode 1 writes the listed keys alone, and mode 2
        // ignores the list.
        std::uint32_t mode;
        std::vector<std::string> keys;
        const char* expected;
    };
    // The same list position means opposite things per mode: an empty list lets everything through
    // in mode 0 and nothing in mode 1. The row {"c", "a"} still prints a before c, because the
    // filter selects fields and does not order them.
    const Case cases[] = {
        {0, {}, R"({"a":"","b":"","c":""})"},
        {0, {"b"}, R"({"a":"","c":""})"},
        {0, {"B"}, R"({"a":"","b":"","c":""})"}, // the filter compares case-sensitively
        {1, {}, R"({})"},
        {1, {"c", "a"}, R"({"a":"","c":""})"},
        {2, {"a", "b", "c"}, R"({"a":"","b":"","c":""})"},
        {0, {""}, R"({"a":"","b":"","c":""})"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so each row starts from a record with no filter left over from
        // the row before.
        struct Abc : protocol::ReturnRecord<Abc>
        {
            std::string a, b, c;
            PROTOCOL_LOCAL_RECORD(Abc) { s.field(&Self::a, "a").field(&Self::b, "b").field(&Self::c, "c"); }
        } r;
        r.setSerializationFilter(c.mode, c.keys);
        EXPECT_EQ(written(r), c.expected) << "mode " << c.mode;
    }
}

TEST(RecordWrite, FilteredMembersAreLeftOutAndNestedFiltersAreTheirOwn)
{
    Everything r;
    r.inners.resize(2);
    // The elements must exist before they can get filters, hence the resize first.
    r.inners[0].setSerializationFilter(1, {"name"});
    // This list does not mention "name" or "codes", yet they appear inside the nested records: a
    // filter applies to the fields of its own record and is not passed down.
    r.setSerializationFilter(1, {"inners", "inner"});
    r.inner.setSerializationFilter(0, {"codes"});
    // The second element has no filter set and writes both its fields, while the first writes just
    // its name.
    EXPECT_EQ(written(r), R"({"inner":{"name":""},"inners":[{"name":""},{"name":"","codes":[]}]})");

    // A new call replaces mode and list together; nothing of the earlier "only these" list
    // remains.
    r.setSerializationFilter(0, {"inner", "inners", "words", "numbers"});
    EXPECT_EQ(written(r), R"({"text":"preset","number":7,"flag":false,"ratio":0.5})");
}

TEST(RecordWrite, ParseOfWrittenObjectGivesTheSameRecord)
{
    Everything r;
    // A quote and a line break need escaping on the way out and unescaping on the way in.
    r.text = "t\"ext\n";
    r.number = -42;
    r.flag = true;
    r.ratio = -0.125;
    r.inner.name = "x";
    r.inner.codes = {1, 2, 3};
    r.words = {"a", "", "c"};
    // Both ends of the int range must survive the double in which cJSON holds numbers.
    r.numbers = {INT_MIN, INT_MAX};
    r.inners.resize(2);
    r.inners[1].codes = {5};
    // CJSONPtr() hands over a raw tree, so it goes straight into a CJsonPtr that frees it.
    protocol::CJsonPtr json(r.CJSONPtr());
    const Everything back(json.get());
    // Comparing the written texts covers nested records and lists in one step.
    EXPECT_EQ(written(back), written(r));
    // Eight is the number of top-level keys that Everything writes, so reading its own output
    // finds them all.
    EXPECT_EQ(back.presentKeys().size(), 8u);
}

TEST(RecordValue, CopyCarriesKeysAndFilterMoveCopiesKeysAndTakesFilterList)
{
    Everything r = readFrom<Everything>(R"({"text":"a","inners":[{}]})");
    r.setSerializationFilter(1, {"text"});

    // Made before r is moved from, so it can stand for r's earlier state in the checks below.
    const Everything copy(r);
    EXPECT_EQ(copy.presentKeys(), r.presentKeys());
    EXPECT_EQ(copy.serializationMode(), 1u);
    EXPECT_EQ(copy.serializationKeys(), std::vector<std::string>{"text"});
    // "inners" was read and copied, but the copied filter keeps it out of the output.
    EXPECT_EQ(written(copy), R"({"text":"a"})");

    Everything assigned;
    assigned = r;
    EXPECT_EQ(assigned.presentKeys(), r.presentKeys());
    EXPECT_EQ(written(assigned), R"({"text":"a"})");

    Everything moved(std::move(r));
    EXPECT_EQ(moved.presentKeys(), copy.presentKeys());
    EXPECT_EQ(moved.serializationKeys(), std::vector<std::string>{"text"});
    // Reading r after the move is deliberate: this record type defines what remains in the source.
    EXPECT_EQ(r.presentKeys(), copy.presentKeys()); // the set is copied, not taken
    // The mode stays at 1 with an empty list, a combination that writes no fields at all.
    EXPECT_EQ(r.serializationMode(), 1u);
    EXPECT_TRUE(r.serializationKeys().empty()); // the key list is taken over

    Everything target;
    // Move assignment must follow the same split as move construction: keys copied, filter list
    // taken.
    target = std::move(moved);
    EXPECT_EQ(target.presentKeys(), copy.presentKeys());
    EXPECT_EQ(target.serializationKeys(), std::vector<std::string>{"text"});
    EXPECT_EQ(moved.presentKeys(), copy.presentKeys());
    EXPECT_TRUE(moved.serializationKeys().empty());
}

TEST(RecordValue, ConstructorFromJsonReadsAfterDefaults)
{
    protocol::CJsonPtr json = protocol::parseJson(R"({"number":11})");
    // The read has to run after the members' initialisers. If it ran in a base constructor, the
    // initialiser would put 7 back over the 11 just read.
    const Everything r(json.get());
    EXPECT_EQ(r.number, 11);
    EXPECT_EQ(r.text, "preset");
    // A null item is accepted and leaves the record at its defaults.
    const Everything fromNull(nullptr);
    EXPECT_EQ(fromNull.number, 7);
}

TEST(AddHelpers, AddUnlessFilteredAndCopyTheKey)
{
    // A record without fields; the helpers need it just for the filter it carries.
    struct Empty : protocol::ReturnRecord<Empty>
    {
        PROTOCOL_LOCAL_RECORD(Empty) {}
    } filter;
    filter.setSerializationFilter(0, {"skip"});
    protocol::CJsonPtr obj(cJSON_CreateObject());
    std::string key = "flag";
    protocol::addBoolToObject(filter, obj.get(), key.c_str(), true);
    // "XXXX" is as long as "flag", so it can overwrite the same buffer, and a kept pointer would
    // then print XXXX.
    key = "XXXX"; // the object holds its own copy of the key
    protocol::addNumberToObject(filter, obj.get(), "n", 3);
    protocol::addStringToObject(filter, obj.get(), "s", "v");
    // Ownership of the array passes to the helper whether it is added or not; the caller keeps no
    // pointer and must not free it.
    protocol::addItemToObject(filter, obj.get(), "skip", cJSON_CreateArray()); // freed, not added
    protocol::addStringToObject(filter, obj.get(), "skip", "no");
    EXPECT_EQ(protocol::printJson(obj.get()), R"({"flag":true,"n":3,"s":"v"})");
}

namespace {

// One record with every field kind beyond the plain ones.
struct Kinds : protocol::ReturnRecord<Kinds>
{
    std::string note;
    int mode = 0;
    std::string version;
    std::string number;
    bool alarm = false;
    std::string alarmText;
    std::string hidden = "h";

    // The converter given to localTextWhen, visible in results because "v1.2" becomes "V1.2".
    static std::string shout(const std::string& text)
    {
        std::string out = text;
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char may hold.
        for (char& c : out)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    }

    PROTOCOL_RECORD(Kinds)
    {
        // Fields are read in this order, and two of them depend on it: version looks at the mode
        // already read, and alarmText is built from the alarm already read. Moving mode behind
        // version would make the condition see the old mode.
        s.field(&Self::note, "note")
            .readOnly(&Self::hidden, "hidden")
            .field(&Self::mode, "mode")
            .localTextWhen(
                &Self::version, "version", [](const Self& r) { return r.mode == 6; }, &Kinds::shout)
            .template converted<protocol::IntAsText>(&Self::number, "number")
            .field(&Self::alarm, "alarm")
            .derive(&Self::alarmText, [](const Self& r) { return std::string(r.alarm ? "true" : "false"); });
        // Writing has an order of its own: number comes first although it is defined fifth. The
        // hidden key is not listed, and alarmText has no key to list.
        s.writeOrder({"number", "note", "mode", "version", "alarm"});
    }
};

} // namespace

TEST(FieldKinds, ReadOnlyFieldIsReadAndRecordedButNeverWritten)
{
    Kinds r = readFrom<Kinds>(R"({"HIDDEN":"from json","note":"n"})");
    EXPECT_EQ(r.hidden, "from json");
    EXPECT_TRUE(r.hasPresentKey("hidden"));
    // "hidden" holds a value read from the JSON and is still missing here.
    EXPECT_EQ(written(r), R"({"number":"","note":"n","mode":0,"version":"","alarm":false})");
    // The write filter's "only these" mode cannot bring it back either.
    r.setSerializationFilter(1, {"hidden", "note"});
    EXPECT_EQ(written(r), R"({"note":"n"})");
}

TEST(FieldKinds, IntAsTextReadsTheIntegerRuleAndWritesAString)
{
    // The integer is read first and then turned into text, so 2.7 gives "2" and 1e12 gives the int
    // maximum. The JSON string "12" gives "0", because strings are not parsed as numbers.
    const std::pair<const char*, const char*> cases[] = {
        {"5", "5"},    {"-2", "-2"},  {"2.7", "2"},           {"0", "0"},   {"\"12\"", "0"},
        {"true", "1"}, {"null", "0"}, {"1e12", "2147483647"}, {"[3]", "0"},
    };
    for (const auto& c : cases) {
        const Kinds r = readFrom<Kinds>(std::string(R"({"number":)") + c.first + "}");
        EXPECT_EQ(r.number, c.second) << c.first;
        EXPECT_TRUE(r.hasPresentKey("number")) << c.first;
    }
    Kinds r = readFrom<Kinds>(R"({"number":-40})");
    protocol::CJsonPtr other = protocol::parseJson(R"({"note":"x"})");
    r.Parse(other.get());
    EXPECT_EQ(r.number, "-40"); // an absent key keeps the text
    EXPECT_NE(written(r).find(R"("number":"-40")"), std::string::npos);
}

TEST(FieldKinds, LocalTextIsConvertedOnlyWhenTheConditionHoldsAtReadTime)
{
    struct Case
    {
        // The mode the record has before the read, which counts when the object brings none.
        int heldMode;
        const char* json;
        const char* version;
    };
    const Case cases[] = {
        {0, R"({"mode":6,"version":"v1.2"})", "V1.2"}, // the mode read just before decides
        {6, R"({"mode":5,"version":"v1.2"})", "v1.2"},
        {6, R"({"version":"v1.2"})", "V1.2"}, // no mode in the object: the held one decides
        {0, R"({"version":"v1.2"})", "v1.2"},
        {0, R"({"mode":6,"version":7})", ""}, // no text: empty either way
        {0, R"({"mode":6,"version":null})", ""},
    };
    for (const Case& c : cases) {
        Kinds r;
        r.mode = c.heldMode;
        protocol::CJsonPtr json = protocol::parseJson(c.json);
        r.Parse(json.get());
        EXPECT_EQ(r.version, c.version) << c.json;
        // The key is recorded even when its value holds no text.
        EXPECT_TRUE(r.hasPresentKey("version")) << c.json;
    }
    // The stored text is already converted; writing neither converts again nor restores "abc".
    Kinds r = readFrom<Kinds>(R"({"mode":6,"version":"abc"})");
    EXPECT_NE(written(r).find(R"("version":"ABC")"), std::string::npos); // written as stored
}

TEST(FieldKinds, DerivedMemberFollowsItsFieldAndHasNoKey)
{
    Kinds r = readFrom<Kinds>(R"({"alarm":1})");
    EXPECT_TRUE(r.alarm);
    EXPECT_EQ(r.alarmText, "true");
    // 2 does not read as true, so the flag turns false and the derived text is computed again.
    protocol::CJsonPtr two = protocol::parseJson(R"({"alarm":2})");
    r.Parse(two.get());
    EXPECT_EQ(r.alarmText, "false");
    // A mark that any recomputation would erase.
    r.alarmText = "set by hand";
    protocol::CJsonPtr none = protocol::parseJson(R"({"alarmText":"x"})");
    r.Parse(none.get());
    EXPECT_EQ(r.alarmText, "set by hand"); // an absent field leaves it; it has no key to read
    EXPECT_FALSE(r.hasPresentKey("alarmText"));
    EXPECT_EQ(written(r).find("alarmText"), std::string::npos);
}

namespace {

// Map entries on the wire.
struct Flag : protocol::ReturnRecord<Flag>
{
    // An entry without "no" lands in the map under this default, -1.
    int no = -1;
    bool on = false;

    // Entries are written with "on" before "no", as defined here.
    PROTOCOL_RECORD(Flag) { s.field(&Self::on, "on").field(&Self::no, "no"); }
};

struct Label : protocol::ReturnRecord<Label>
{
    std::string k;
    std::string v;

    PROTOCOL_RECORD(Label) { s.field(&Self::k, "k").field(&Self::v, "v"); }
};

using Labels = std::map<std::string, std::string>;

struct Group : protocol::ReturnRecord<Group>
{
    std::string k;
    Labels labels;

    // The mapped value is itself a map, carried by Label records one level down.
    PROTOCOL_RECORD(Group) { s.field(&Self::k, "k").mapThrough(&Self::labels, "labels", &Label::k, &Label::v); }
};

// The kinds that carry other shapes on the wire.
struct Shapes : protocol::ReturnRecord<Shapes>
{
    int count = 0;
    std::vector<std::string> tags;
    std::vector<Inner> parts;
    std::vector<Inner> plain;
    std::map<int, bool> flags;
    std::map<std::string, Labels> groups;
    std::string bigId;

    PROTOCOL_RECORD(Shapes)
    {
        // Read under "inCount" and written under "count".
        s.writtenAs(&Self::count, "inCount", "count")
            .appending(&Self::tags, "tags")
            .appending(&Self::parts, "parts")
            .field(&Self::plain, "plain")
            .mapThrough(&Self::flags, "flags", &Flag::no, &Flag::on)
            .mapThrough(&Self::groups, "groups", &Group::k, &Group::labels)
            .converted<protocol::Int64AsText>(&Self::bigId, "bigId");
    }
};

struct Bare : protocol::ReturnRecord<Bare>
{
    std::vector<Inner> items;

    // The list is read from the item given to Parse and not from a member; the key serves writing.
    PROTOCOL_RECORD(Bare) { s.bareList(&Self::items, "items"); }
};

} // namespace

TEST(FieldKinds, WriteKeyOfItsOwnIsTheOneWrittenAndFiltered)
{
    Shapes r = readFrom<Shapes>(R"({"INCOUNT":4})");
    EXPECT_EQ(r.count, 4);
    // Presence is recorded under the read key.
    EXPECT_EQ(keysOf(r), (std::vector<std::string>{"inCount"}));
    r.setSerializationFilter(1, {"count"});
    // The filter compares the written key, so "count" selects the field and "inCount" below
    // selects nothing.
    EXPECT_EQ(written(r), R"({"count":4})");
    r.setSerializationFilter(1, {"inCount"});
    EXPECT_EQ(written(r), "{}");
    r.setSerializationFilter(0, {"count"});
    EXPECT_EQ(written(r).find("count"), std::string::npos);
    // The written key is not read.
    EXPECT_EQ(readFrom<Shapes>(R"({"count":4})").count, 0);
}

TEST(FieldKinds, AppendingListsAddEveryReadToWhatTheyHold)
{
    Shapes r = readFrom<Shapes>(R"({"tags":["a"],"parts":[{"name":"p1"}],"plain":[{"name":"q1"}]})");
    protocol::CJsonPtr second =
        protocol::parseJson(R"({"tags":["b",{}],"parts":[{"name":"p2"}],"plain":[{"name":"q2"}]})");
    r.Parse(second.get());
    // The object {} has no text but is still an element, so it adds an empty string.
    EXPECT_EQ(r.tags, (std::vector<std::string>{"a", "b", ""}));
    ASSERT_EQ(r.parts.size(), 2u);
    EXPECT_EQ(r.parts[1].name, "p2");
    ASSERT_EQ(r.plain.size(), 1u); // an ordinary list is replaced
    EXPECT_EQ(r.plain[0].name, "q2");

    // Absent or not a container: nothing added, nothing lost.
    protocol::CJsonPtr third = protocol::parseJson(R"({"tags":"c"})");
    r.Parse(third.get());
    protocol::CJsonPtr none = protocol::parseJson("{}");
    r.Parse(none.get());
    EXPECT_EQ(r.tags.size(), 3u);
    EXPECT_EQ(r.parts.size(), 2u);
    // The ordinary list was cleared by the third read, which had no "plain", while both appending
    // lists kept their contents.
    EXPECT_TRUE(r.plain.empty());
    EXPECT_NE(written(r).find(R"("tags":["a","b",""],"parts":[{"name":"p1","codes":[]},{"name":"p2","codes":[]}])"),
              std::string::npos);
}

TEST(FieldKinds, MapsTravelAsListsOfTheirEntryRecords)
{
    // Flags in order: key 3 gets true, key 1 has no "on" and gets false, key 3 turns false.
    // {"on":true} goes under -1 as true, then "x" reads as a default entry and sets -1 to false.
    // Group b appears twice, and its second labels replace y and B with z alone.
    Shapes r = readFrom<Shapes>(R"({"flags":[{"no":3,"on":true},{"no":1},{"no":3,"on":false},{"on":true},"x"],)"
                                R"("groups":[{"k":"b","labels":[{"k":"y","v":"1"},{"k":"B","v":"2"}]},{"k":"a"},)"
                                R"({"k":"b","labels":[{"k":"z","v":"3"}]}]})");
    // The last entry of a key wins; no key is the entry's default key.
    EXPECT_EQ(r.flags, (std::map<int, bool>{{-1, false}, {1, false}, {3, false}}));
    // An inner map is replaced whole, never merged.
    EXPECT_EQ(r.groups, (std::map<std::string, Labels>{{"a", {}}, {"b", {{"z", "3"}}}}));
    EXPECT_EQ(keysOf(r), (std::vector<std::string>{"flags", "groups"}));

    // Each entry is written by a fresh entry record, in map order.
    r.groups["b"] = {{"ab", "3"}, {"B", "1"}, {"a", "2"}};
    // These names belong to the entry records, so a filter on the outer record must not remove
    // them.
    r.setSerializationFilter(0, {"k", "v", "on", "no"});
    const std::string out = written(r);
    EXPECT_NE(out.find(R"("flags":[{"on":false,"no":-1},{"on":false,"no":1},{"on":false,"no":3}])"), std::string::npos)
        << out;
    // std::map orders the keys by byte value, so "B" comes before "a" and "a" before "ab".
    EXPECT_NE(out.find(R"("groups":[{"k":"a","labels":[]},)"
                       R"({"k":"b","labels":[{"k":"B","v":"1"},{"k":"a","v":"2"},{"k":"ab","v":"3"}]}])"),
              std::string::npos)
        << out;
    // The written form reads back to the same nested map.
    EXPECT_EQ(readFrom<Shapes>(out).groups, r.groups);

    // Emptied before every read, present or not; filtered out as a whole.
    protocol::CJsonPtr none = protocol::parseJson(R"({"flags":5})");
    // 5 has no children and "groups" is absent; both maps end up empty.
    r.Parse(none.get());
    EXPECT_TRUE(r.flags.empty());
    EXPECT_TRUE(r.groups.empty());
    r.setSerializationFilter(0, {"flags"});
    EXPECT_EQ(written(r).find("flags"), std::string::npos);
    EXPECT_NE(written(r).find(R"("groups":[])"), std::string::npos);
}

TEST(FieldKinds, Int64AsTextKeepsTheWholeNumberAndHoldsItsRange)
{
    // 4294967296 does not fit 32 bits and must come through unchanged; 1e19 lies above the 64-bit
    // maximum and is held there. Unlike IntAsText, true gives "0" here.
    const std::pair<const char*, const char*> cases[] = {
        {"12.9", "12"},
        {"-3.7", "-3"},
        {"4294967296", "4294967296"},
        {"1e19", "9223372036854775807"},
        {"-1e19", "-9223372036854775808"},
        {"true", "0"},
        {"\"7\"", "0"},
        {"{}", "0"},
    };
    for (const auto& c : cases) {
        const Shapes r = readFrom<Shapes>(std::string(R"({"bigId":)") + c.first + "}");
        EXPECT_EQ(r.bigId, c.second) << c.first;
        EXPECT_NE(written(r).find(std::string(R"("bigId":")") + c.second + "\""), std::string::npos) << c.first;
    }
    // A tree built by hand may hold what no text holds.
    protocol::CJsonPtr json(cJSON_CreateObject());
    // JSON text cannot spell NaN, so the tree is built by hand. Converting NaN to an integer is
    // undefined in C++, so it has to be caught before the cast.
    cJSON_AddNumberToObject(json.get(), "bigId", std::nan(""));
    Shapes r;
    r.Parse(json.get());
    EXPECT_EQ(r.bigId, "0");
}

TEST(FieldKinds, BareListIsReadFromTheItemItselfAndWrittenUnderItsKey)
{
    Bare r = readFrom<Bare>(R"([{"name":"a"},{"name":"b","codes":[1]},7])");
    ASSERT_EQ(r.items.size(), 3u);
    EXPECT_EQ(r.items[1].codes, (std::vector<int>{1}));
    // The list looks up no key, so nothing is recorded although three elements were read.
    EXPECT_TRUE(r.presentKeys().empty());
    EXPECT_EQ(written(r), R"({"items":[{"name":"a","codes":[]},{"name":"b","codes":[1]},{"name":"","codes":[]}]})");

    // An object's members are its children too: its own output gives one
    // element that found no key of its own.
    r = readFrom<Bare>(written(r));
    // The written object has one child, the "items" array, and that array is read as one record
    // whose own children carry no matching names.
    ASSERT_EQ(r.items.size(), 1u);
    EXPECT_TRUE(r.items[0].presentKeys().empty());
    r.Parse(nullptr);
    // A null item keeps the list as it was, here with its one element.
    EXPECT_EQ(r.items.size(), 1u);
    r.setSerializationFilter(0, {"items"});
    EXPECT_EQ(written(r), "{}");
}
