// The checks of the requests that have rules of their own: the channel's
// extra settings and Ornvue values, switching an alarm output, and the
// commands on doors, partitions and relays with the door-status request.
// Each row reads its texts in turn into one request and checks it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "CatalogueTestUtil.h"
#include "CheckTables.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

using namespace cattest;
using namespace protocol;

// Neither request needs any field, so an empty object passes. A value is tested only when a read
// recorded its key, and the nested record goes by its own recorded keys.
TEST(RequestChecks, ChannelExtraAndOrnvueValuesTestOnlyWhatWasRead)
{
    const auto ornvue = make<OrnvueInfo>();
    const auto extra = make<ChannelExtra>();
    // The type may be 0 or 1, and the rows accept the fish-eye types 2 and 3 while 0, 4 and 9
    // fail. In the row with 4 and a nested 7 the outer message wins; with 2 the outer value passes
    // and the nested one is reported.
    runChecks({
        {ornvue, {R"({"type":1})"}, true, ""},
        {ornvue, {R"({"type":0})"}, true, ""},
        {ornvue, {"{}"}, true, ""},
        {ornvue, {R"({"type":2})"}, false, "Unknown type value."},
        {ornvue, {R"({"TYPE":-1})"}, false, "Unknown type value."},
        {ornvue, {R"({"type":1})", R"({"type":3})"}, false, "Unknown type value."},
        {extra, {"{}"}, true, ""},
        {extra, {R"({"fishEyeType":3,"ornvueInfo":{"type":0}})"}, true, ""},
        {extra, {R"({"ornvueInfo":{"type":1}})"}, true, ""},
        {extra, {R"({"fishEyeType":0})"}, false, "Unknown fishEyeType value."},
        // The first failure ends the check: the nested values are not looked at.
        {extra, {R"({"fishEyeType":4,"ornvueInfo":{"type":7}})"}, false, "Unknown fishEyeType value."},
        {extra, {R"({"fishEyeType":2,"ornvueInfo":{"type":7}})"}, false, "Unknown type value."},
        {extra, {R"({"ornvueInfo":{"type":7}})"}, false, "Unknown type value."},
        // Found under another case, recorded under the record's spelling.
        {extra, {R"({"FishEyeType":9})"}, false, "Unknown fishEyeType value."},
        // "type" outside "ornvueInfo" is not the nested record's key.
        {extra, {R"({"type":7,"ornvueInfo":{}})"}, true, ""},
    });

    // Values set by hand, without a read that found their key, are not tested.
    auto info = readFrom<OrnvueInfo>("{}");
    // The value 5 would be refused had it been read. The read found no key, so the check passes,
    // and it also clears the "x" left in the text.
    info.type = 5;
    std::string error = "x";
    EXPECT_TRUE(info.check(error));
    EXPECT_EQ(error, "");
    // Holds bad values at both levels but has no recorded key at either, so nothing is tested.
    ChannelExtra byHand;
    byHand.fishEyeType = 9;
    byHand.ornvueInfo.type = 9;
    EXPECT_TRUE(byHand.check(error));

    // The name is recorded in the record's spelling, not as it came. Code that asks for a key has
    // to use that spelling, as the lookup itself is case-sensitive.
    const auto found = readFrom<ChannelExtra>(R"({"FISHEYETYPE":2})");
    EXPECT_TRUE(found.hasPresentKey("fishEyeType"));
    EXPECT_FALSE(found.hasPresentKey("FISHEYETYPE"));
}

// The check asks whether "enable" was found, not what it held: "yes" passes just like true. The
// port is optional.
TEST(RequestChecks, AlarmOutputControlNeedsAnEnableThatWasRead)
{
    const auto control = make<AlarmOutputControl>();
    runChecks({
        {control, {R"({"Enable":false})"}, true, ""},
        {control, {R"({"enable":"yes"})"}, true, ""},
        {control, {R"({"enable":true,"alarmOutPort":2})"}, true, ""},
        {control, {R"({"alarmOutPort":3})"}, false, "enable field not exist!"},
        {control, {"{}"}, false, "enable field not exist!"},
    });
    // The string "true" reads as false, although a request carrying it passes the check. It
    // therefore counts as an order to switch off, not as an error.
    EXPECT_FALSE(readFrom<AlarmOutputControl>(R"({"enable":"true"})").enable);
    EXPECT_TRUE(readFrom<AlarmOutputControl>(R"({"enable":1})").enable);
    // A missing port leaves 0, and the check does not complain about it.
    EXPECT_EQ(readFrom<AlarmOutputControl>(R"({"enable":true})").alarmOutPort, 0);

    // Setting the flag in code records no key, so the check refuses the request even though enable
    // is true.
    AlarmOutputControl byHand;
    byHand.enable = true;
    std::string error;
    EXPECT_FALSE(byHand.check(error));
    EXPECT_EQ(error, "enable field not exist!");
}

TEST(RequestChecks, DoorCommandsAndStatusRequests)
{
    // Two request types share the list rule: the control needs a command and a list of targets,
    // the status request just the list.
    const auto door = make<DoorControl>();
    const auto status = make<DoorStatusReq>();
    // Commands are compared exactly, so "open" is unknown although "OPEN" is valid; key names
    // match in any case. A command of the wrong type reads as empty and gives the empty message,
    // not the unknown one. With neither key present, the command is the one reported.
    runChecks({
        {door, {R"({"cmd":"OPEN","guidList":["d1"]})"}, true, ""},
        {door, {R"({"cmd":"CLOSE","guidList":["d1","d2"]})"}, true, ""},
        {door, {R"({"cmd":"ALWAYSOPEN","guidList":["d1"]})"}, true, ""},
        {door, {R"({"cmd":"ALWAYSCLOSE","guidList":["d1"]})"}, true, ""},
        {door, {R"({"cmd":"open","guidList":["d1"]})"}, false, "Unknown cmd value."},
        {door, {R"({"cmd":"away","guidList":["d1"]})"}, false, "Unknown cmd value."},
        {door, {R"({"cmd":"","guidList":["d1"]})"}, false, "cmd can't be empty!"},
        {door, {R"({"cmd":7,"guidList":["d1"]})"}, false, "cmd can't be empty!"},
        {door, {"{}"}, false, "cmd field not exist!"},
        {door, {R"({"guidList":["d1"]})"}, false, "cmd field not exist!"},
        {door, {R"({"cmd":"OPEN"})"}, false, "guidList field not exist!"},
        {door, {R"({"cmd":"OPEN","guidList":[]})"}, false, "guidList can't be empty!"},
        {door, {R"({"cmd":"OPEN","guidList":"d1"})"}, false, "guidList can't be empty!"},
        // The targets themselves are not examined.
        {door, {R"({"cmd":"OPEN","guidList":["",""]})"}, true, ""},
        {door, {R"({"cmd":"OPEN","guidList":[1,2]})"}, true, ""},
        {door, {R"({"CMD":"OPEN","GuidList":["d1"]})"}, true, ""},
        // A second read empties the list but keeps "cmd" and both keys recorded.
        {door, {R"({"cmd":"OPEN","guidList":["d1"]})", R"({"name":"x"})"}, false, "guidList can't be empty!"},
        {door, {R"({"cmd":"OPEN"})", R"({"guidList":["d1"]})"}, true, ""},
        {status, {R"({"guidList":["d1"]})"}, true, ""},
        {status, {"{}"}, false, "guidList field not exist!"},
        {status, {R"({"guidList":[]})"}, false, "guidList can't be empty!"},
        {status, {R"({"guidList":{}})"}, false, "guidList can't be empty!"},
        {status, {R"({"guidList":["d1"]})", "{}"}, false, "guidList can't be empty!"},
    });

    // Both fields hold good values, yet the first missing key is reported, because no read has
    // recorded either of them.
    DoorControl byHand;
    byHand.cmd = "OPEN";
    byHand.guidList = {"d1"};
    std::string error;
    EXPECT_FALSE(byHand.check(error));
    EXPECT_EQ(error, "cmd field not exist!");
    // Fails on the recorded key here too, even though the list has an element. The message differs
    // from that of an empty list, so the two cases stay apart.
    DoorStatusReq statusByHand;
    statusByHand.guidList = {"d1"};
    EXPECT_FALSE(statusByHand.check(error));
    EXPECT_EQ(error, "guidList field not exist!");
}

// Uses the same rules as the door commands but another set of words; "OPEN", valid for a door, is
// unknown here.
TEST(RequestChecks, PartitionCommands)
{
    const auto partition = make<PartitionControl>();
    // The seven accepted words come first, and their inner capitals matter: "clearalarm" fails
    // where "clearAlarm" passes. In the last row the second text replaces the command but names no
    // list, so the list is emptied while its key stays recorded. That is why the message speaks of
    // an empty list and not of a missing field.
    runChecks({
        {partition, {R"({"cmd":"away","guidList":["p1"]})"}, true, ""},
        {partition, {R"({"cmd":"instant","guidList":["p1"]})"}, true, ""},
        {partition, {R"({"cmd":"stay","guidList":["p1"]})"}, true, ""},
        {partition, {R"({"cmd":"disarm","guidList":["p1"]})"}, true, ""},
        {partition, {R"({"cmd":"clearAlarm","guidList":["p1"]})"}, true, ""},
        {partition, {R"({"cmd":"bypass","guidList":["p1"]})"}, true, ""},
        {partition, {R"({"cmd":"bypassRecover","guidList":["p1"]})"}, true, ""},
        {partition, {R"({"cmd":"Away","guidList":["p1"]})"}, false, "Unknown cmd value."},
        {partition, {R"({"cmd":"clearalarm","guidList":["p1"]})"}, false, "Unknown cmd value."},
        {partition, {R"({"cmd":"OPEN","guidList":["p1"]})"}, false, "Unknown cmd value."},
        {partition, {R"({"cmd":null,"guidList":["p1"]})"}, false, "cmd can't be empty!"},
        {partition, {R"({"guidList":["p1"]})"}, false, "cmd field not exist!"},
        {partition, {R"({"cmd":"away"})"}, false, "guidList field not exist!"},
        {partition, {R"({"cmd":"away","guidList":[]})"}, false, "guidList can't be empty!"},
        {partition, {R"({"cmd":"away","guidList":"p1"})"}, false, "guidList can't be empty!"},
        {partition, {R"({"Cmd":"away","GUIDLIST":[""]})"}, true, ""},
        {partition, {R"({"cmd":"away","guidList":["p1"]})", R"({"cmd":"stay"})"}, false, "guidList can't be empty!"},
    });
}

// Relays are addressed by numbers under "noList", and the words are lower-case "open" and "close";
// the door's "OPEN" is refused here.
TEST(RequestChecks, RelayCommandsNameRelaysByNumber)
{
    const auto relay = make<RelayControl>();
    // A bare 3 or "3" is not taken as a list of one and leaves the list empty. Elements that are
    // no numbers still fill places, so ["a","b"] passes the test for an empty list. In the last
    // row the second text brings a command alone, which drops relay 4 and makes the check fail.
    runChecks({
        {relay, {R"({"cmd":"open","noList":[1]})"}, true, ""},
        {relay, {R"({"cmd":"close","noList":[1,2]})"}, true, ""},
        {relay, {R"({"cmd":"CLOSE","noList":[1]})"}, false, "Unknown cmd value."},
        {relay, {R"({"cmd":"OPEN","noList":[1]})"}, false, "Unknown cmd value."},
        {relay, {R"({"cmd":"","noList":[1]})"}, false, "cmd can't be empty!"},
        {relay, {R"({"cmd":1,"noList":[1]})"}, false, "cmd can't be empty!"},
        {relay, {"{}"}, false, "cmd field not exist!"},
        {relay, {R"({"cmd":"open"})"}, false, "noList field not exist!"},
        {relay, {R"({"cmd":"open","noList":[]})"}, false, "noList can't be empty!"},
        {relay, {R"({"cmd":"open","noList":3})"}, false, "noList can't be empty!"},
        {relay, {R"({"cmd":"open","noList":"3"})"}, false, "noList can't be empty!"},
        // Zero, negative, repeated and non-numeric numbers all pass.
        {relay, {R"({"cmd":"open","noList":[0,-1,0]})"}, true, ""},
        {relay, {R"({"cmd":"open","noList":["a","b"]})"}, true, ""},
        {relay, {R"({"CMD":"open","NoList":[4]})"}, true, ""},
        {relay, {R"({"cmd":"open","noList":[4]})", R"({"cmd":"close"})"}, false, "noList can't be empty!"},
    });
    // A command and a relay set in code do not replace a read: without a recorded "cmd" the check
    // stops at the first rule.
    RelayControl byHand;
    byHand.cmd = "open";
    byHand.noList = {1};
    std::string error;
    EXPECT_FALSE(byHand.check(error));
    EXPECT_EQ(error, "cmd field not exist!");
}
