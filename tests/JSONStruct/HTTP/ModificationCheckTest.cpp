// The checks of the requests that rename a door or a card reader, list
// stream media servers, or give a server new values. Each row reads its
// texts in turn into one request and checks it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CatalogueTestUtil.h"
#include "CheckTables.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

using namespace cattest;
using namespace protocol;

namespace {

// Builds a one-member JSON object, so with("name", "dd") gives {"name":"dd"}. The value is pasted
// in without escaping, and a quote or backslash in it would change or break the JSON; the rows
// that need an escape spell out the whole text instead.
std::string with(const char* key, const std::string& value)
{
    return std::string("{\"") + key + "\":\"" + value + "\"}";
}

} // namespace

// A missing name is accepted as long as a location was read, but a name that was read must be
// non-empty text within the length limit. Both an empty and a 300-character location pass.
TEST(ModificationChecks, DoorNameIsOptionalButLimitedAndTheLocationIsNeverExamined)
{
    const auto door = make<DoorModification>();
    // Sits exactly on the limit: 32 characters pass, and the row that appends one more expects the
    // format error at 33.
    const std::string name32(32, 'd');
    runChecks({
        {door, {R"({"name":"Front door"})"}, true, ""},
        {door, {with("name", name32)}, true, ""},
        {door, {with("name", name32 + "d")}, false, "name not match format!"},
        {door, {R"({"name":""})"}, false, "name can't be empty!"},
        {door, {R"({"name":"a\nb"})"}, false, "name not match format!"},
        // A name that is no text reads as the empty text.
        {door, {R"({"name":5})"}, false, "name can't be empty!"},
        {door, {R"({"NAME":""})"}, false, "name can't be empty!"},
        {door, {"{}"}, false, "no field exist!"},
        {door, {R"({"nom":"x"})"}, false, "no field exist!"},
        {door, {R"({"location":""})"}, true, ""},
        {door, {R"({"location":")" + std::string(300, 'l') + "\"}"}, true, ""},
        // Keys found by an earlier read still count.
        {door, {R"({"name":""})", R"({"location":"hall"})"}, false, "name can't be empty!"},
        {door, {R"({"location":"hall"})", "{}"}, true, ""},
    });

    // The check goes by the keys that a read recorded, not by the field values, so a name assigned
    // in code counts as no field at all.
    DoorModification byHand;
    byHand.name = "Gate";
    std::string error;
    EXPECT_FALSE(byHand.check(error));
    EXPECT_EQ(error, "no field exist!");
    // A name set by hand after a read that did not find "name" is not tested.
    auto located = readFrom<DoorModification>(R"({"location":"x"})");
    located.name = std::string(100, 'n');
    EXPECT_TRUE(located.check(error));
    // The text still held "no field exist!" from the check above, so finding it empty shows that a
    // passing check clears it.
    EXPECT_EQ(error, "");
}

// Unlike the door name, this one must be present, and 100 characters pass. A null or a number
// counts as present but reads as the empty text, which gives the second message rather than the
// first.
TEST(ModificationChecks, CardReaderNameIsRequiredButUnlimited)
{
    const auto reader = make<CardReaderModification>();
    runChecks({
        {reader, {R"({"name":"Reader 1"})"}, true, ""},
        {reader, {with("name", std::string(100, 'r'))}, true, ""},
        {reader, {R"({"Name":"x"})"}, true, ""},
        {reader, {"{}"}, false, "name field not exist!"},
        {reader, {R"({"location":"x"})"}, false, "name field not exist!"},
        {reader, {R"({"name":""})"}, false, "name can't be empty!"},
        {reader, {R"({"name":null})"}, false, "name can't be empty!"},
        {reader, {R"({"name":7})"}, false, "name can't be empty!"},
    });
    CardReaderModification byHand;
    byHand.name = "x";
    std::string error;
    EXPECT_FALSE(byHand.check(error));
    EXPECT_EQ(error, "name field not exist!");
}

TEST(ModificationChecks, ServerListNeedsOneGuid)
{
    const auto guids = make<SmsGuidList>();
    runChecks({
        {guids, {R"({"guidList":["s1"]})"}, true, ""},
        {guids, {R"({"guidList":[""]})"}, true, ""},
        {guids, {R"({"guidList":[]})"}, false, "guidList can't be empty!"},
        {guids, {"{}"}, false, "guidList can't be empty!"},
        {guids, {R"({"guidList":"s1"})"}, false, "guidList can't be empty!"},
        {guids, {R"({"guidList":["s1"]})", "{}"}, false, "guidList can't be empty!"},
    });
    // This check looks at the list itself and not at recorded keys, so a list filled in code
    // passes. The same rule explains why a missing key, an empty list and a plain string above
    // share one message.
    SmsGuidList byHand;
    byHand.guidList = {"s1"};
    std::string error = "x";
    EXPECT_TRUE(byHand.check(error));
    EXPECT_EQ(error, "");
}

// One recorded key out of alias, ip and port is enough. The port's value is not tested: 70000 and
// -1 both pass.
TEST(ModificationChecks, ServerAliasThenAddressEachOnlyWhenRead)
{
    const auto sms = make<SmsModificationReq>();
    // Both texts sit on their limits, 32 for the alias and 64 for the address; one more character
    // fails. The address is not tested for its form, since 64 digits in a row pass.
    const std::string alias32(32, 'a'), ip64(64, '1');
    runChecks({
        {sms, {R"({"alias":"Media 1","ip":"10.0.0.5","port":554})"}, true, ""},
        {sms, {R"({"port":70000})"}, true, ""},
        {sms, {R"({"port":-1})"}, true, ""},
        {sms, {"{}"}, false, "no field exist!"},
        {sms, {with("alias", alias32)}, true, ""},
        {sms, {with("alias", alias32 + "a")}, false, "alias not match format!"},
        {sms, {R"({"alias":""})"}, false, "alias can't be empty!"},
        {sms, {R"({"alias":"a\nb"})"}, false, "alias not match format!"},
        {sms, {with("ip", ip64)}, true, ""},
        {sms, {with("ip", ip64 + "1")}, false, "ip not match format!"},
        {sms, {R"({"ip":""})"}, false, "ip can't be empty!"},
        {sms, {R"({"ip":"10.0.0.1\n"})"}, false, "ip not match format!"},
        {sms, {R"({"alias":"Media","ip":""})"}, false, "ip can't be empty!"},
        // The alias is tried first.
        {sms, {R"({"alias":"","ip":""})"}, false, "alias can't be empty!"},
        {sms, {R"({"IP":"10.0.0.1","Alias":"m"})"}, true, ""},
    });
    // The alias is set but no read recorded it, so the request still counts as having no field.
    SmsModificationReq byHand;
    byHand.alias = "m";
    std::string error;
    EXPECT_FALSE(byHand.check(error));
    EXPECT_EQ(error, "no field exist!");
}
