// Adding devices: the mode-dependent check of the add request, and the
// result, list and query records.

#include <gtest/gtest.h>

#include <functional>

#include "CatalogueTestUtil.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"
#include "Protocol/JSONStruct/ParseJSONUtil.h"

using namespace cattest;
using protocol::DeviceAddReq;

namespace {

// A request read from {"addMode": mode} and then filled so that every rule of
// that mode passes.
DeviceAddReq valid(int mode, bool ddns = false)
{
    // Read from text on purpose: check refuses a request whose addMode was never read, and
    // assigning the member would not record the key as present. For mode 0 the value even equals
    // the default, so only the read makes the difference.
    DeviceAddReq r = readFrom<DeviceAddReq>("{\"addMode\":" + std::to_string(mode) + "}");
    r.enableDDNS = ddns;
    switch (mode) {
    case 0:
    case 8:
        r.alias = "gate camera";
        r.addressList = {"10.0.0.7"};
        r.port = 8000;
        r.username = "admin";
        r.password = "pw";
        break;
    case 3:
        r.alias = "gate camera";
        r.addressList = {"10.0.0.7"};
        // Mode 3 accepts this port, while 8080 is refused below with "port is not match.". The
        // mode also needs deviceInfo, which modes 0 and 8 can leave empty.
        r.port = 80;
        r.deviceInfo = "info";
        r.username = "admin";
        r.password = "pw";
        break;
    case 6:
    case 9:
        // Username, password and address list stay empty and the port stays 0, and the request
        // still passes.
        r.alias = "gate camera";
        r.deviceInfo = "info";
        break;
    case 7:
        r.shortSerialNo = "AB12345";
        if (ddns) {
            r.username = "admin";
            r.password = "pw";
            // Keeps the domain name rules: more than five characters, no capitals, no hyphen at
            // the end, and a first character of code 97 ('a') or above. '1' is 49 and '-' is 45,
            // so names starting with them report "deviceInfo is lesser than 97.". 'G' is 71, also
            // below 97, but "Gate-cam1" reports the format message, so the format rule runs before
            // the first-character rule. The serial number itself is accepted as well, capitals
            // included.
            r.deviceInfo = "gate-cam1";
        }
        break;
    // The unknown-mode cases don't come through here; they start from valid(0) and overwrite
    // addMode, which keeps the key present.
    default: break;
    }
    return r;
}

struct Case
{
    const char* what;
    DeviceAddReq request;
    std::function<void(DeviceAddReq&)> change;
    bool ok;
    // The exact text expected after the check: empty for a pass, and also for the refusals that
    // give no message.
    std::string error;
};

} // namespace

// A typical failing case starts from a request that passes and spoils one field, so the message
// names the rule that caught it. Where two fields are spoiled, the message that wins pins the
// order of the rules.
TEST(DeviceAddCheck, RulesInOrderFirstFailureEnds)
{
    // Built from the shared message constant, so a new wording there doesn't break the alias case.
    const std::string invalidAlias = Vantel::StringUtil::FormatString(protocol::kInvalidCharMessage, "alias");
    const auto none = [](DeviceAddReq&) {};
    const Case cases[] = {
        {"mode 0 passes", valid(0), none, true, ""},
        {"mode 3 passes", valid(3), none, true, ""},
        {"mode 6 passes without login", valid(6), none, true, ""},
        {"mode 7 passes without login or address", valid(7), none, true, ""},
        {"mode 7 with DDNS passes", valid(7, true), none, true, ""},
        {"mode 8 passes", valid(8), none, true, ""},
        {"mode 9 passes", valid(9), none, true, ""},
        // addMode must have been read.
        {"built by hand, never read", DeviceAddReq(),
         [](DeviceAddReq& r) {
             // These are the values valid(0) sets, with addMode at its default 0. The refusal
             // therefore comes from the missing key alone, and it leaves the error text empty.
             r.alias = "gate camera";
             r.addressList = {"10.0.0.7"};
             r.port = 8000;
             r.username = "admin";
             r.password = "pw";
         },
         false, ""},
        {"read without addMode", readFrom<DeviceAddReq>(R"({"alias":"x","port":1})"), none, false, ""},
        {"mode 1", valid(0), [](DeviceAddReq& r) { r.addMode = 1; }, false, "Unknown addMode value."},
        {"mode 5", valid(0), [](DeviceAddReq& r) { r.addMode = 5; }, false, "Unknown addMode value."},
        // Mode 7: serial number and mapping mode.
        {"serial empty", valid(7), [](DeviceAddReq& r) { r.shortSerialNo.clear(); }, false,
         "shortSerialNo can't be empty!"},
        {"serial of ten", valid(7), [](DeviceAddReq& r) { r.shortSerialNo = "ABCDEFGHIJ"; }, false,
         "shortSerialNo not match format!"},
        {"serial with a blank", valid(7), [](DeviceAddReq& r) { r.shortSerialNo = "AB 12"; }, false,
         "shortSerialNo not match format!"},
        {"mapping mode 2", valid(7), [](DeviceAddReq& r) { r.upnpMappingMode = 2; }, false,
         "Unknown upnpMappingMode value."},
        // Alias, except for several addresses in mode 0.
        {"mode 0 alias empty", valid(0), [](DeviceAddReq& r) { r.alias.clear(); }, false, "alias can't be empty!"},
        {"mode 0 two addresses, no alias", valid(0),
         [](DeviceAddReq& r) {
             // Passes with "a" and "b", so the form of the addresses isn't judged either.
             r.alias.clear();
             r.addressList = {"a", "b"};
         },
         true, ""},
        {"alias with a colon", valid(8), [](DeviceAddReq& r) { r.alias = "a:b"; }, false, invalidAlias},
        {"alias of 33 bytes", valid(6), [](DeviceAddReq& r) { r.alias = std::string(33, 'a'); }, false,
         "alias length is greater than 32."},
        {"alias of 32 bytes", valid(6), [](DeviceAddReq& r) { r.alias = std::string(32, 'a'); }, true, ""},
        {"mode 7 ignores the alias", valid(7), [](DeviceAddReq& r) { r.alias = "a:b"; }, true, ""},
        // Login, except in modes 6 and 9 and in mode 7 without DDNS.
        {"username empty", valid(0), [](DeviceAddReq& r) { r.username.clear(); }, false, "username can't be empty!"},
        {"password empty", valid(8), [](DeviceAddReq& r) { r.password.clear(); }, false, "password can't be empty!"},
        {"DDNS needs a password", valid(7, true), [](DeviceAddReq& r) { r.password.clear(); }, false,
         "password can't be empty!"},
        // Addresses and offline counts in modes 0 and 3.
        {"no address", valid(0), [](DeviceAddReq& r) { r.addressList.clear(); }, false, "addressList can't be empty!"},
        {"mode 3 two addresses, before the port", valid(3),
         [](DeviceAddReq& r) {
             // Both fields are wrong for mode 3. The port alone would give "port is not match.",
             // so the empty text proves that the address count is judged first.
             r.addressList = {"a", "b"};
             r.port = 8080;
         },
         false, ""},
        {"offline cameras 33", valid(0),
         [](DeviceAddReq& r) {
             // One above the limit of 32. Setting isOffline is what brings the rule in: the same
             // 33 passes further down without it.
             r.isOffline = true;
             r.offlineCameras = 33;
         },
         false, "offlineCameras is greater than 32."},
        {"offline alarm inputs -1", valid(3),
         [](DeviceAddReq& r) {
             r.isOffline = true;
             r.offlineAlarmInputs = -1;
         },
         false, "offlineAlarmInputs is lesser than 0."},
        {"counts ignored while online", valid(0),
         [](DeviceAddReq& r) {
             r.offlineCameras = 33;
             r.offlineAlarmInputs = -1;
         },
         true, ""},
        // Port and device information by mode.
        {"mode 0 port 0", valid(0), [](DeviceAddReq& r) { r.port = 0; }, false, "port is lesser than 1."},
        {"mode 8 port 65536", valid(8), [](DeviceAddReq& r) { r.port = 65536; }, false, "port is greater than 65535."},
        {"mode 3 port 8080", valid(3), [](DeviceAddReq& r) { r.port = 8080; }, false, "port is not match."},
        {"mode 3 no device info", valid(3), [](DeviceAddReq& r) { r.deviceInfo.clear(); }, false,
         "deviceInfo can't be empty!"},
        {"mode 9 device info of 65", valid(9), [](DeviceAddReq& r) { r.deviceInfo = std::string(65, 'i'); }, false,
         "deviceInfo not match format!"},
        {"mode 6 no device info", valid(6), [](DeviceAddReq& r) { r.deviceInfo.clear(); }, false,
         "deviceInfo can't be empty!"},
        // Mode 7 with DDNS: port under mapping mode 1, then the domain name.
        {"DDNS mapped port 0", valid(7, true),
         [](DeviceAddReq& r) {
             // The next case sends the same port 0 with the mapping mode left at 0 and passes, so
             // it is mapping mode 1 that brings the port rule in.
             r.upnpMappingMode = 1;
             r.port = 0;
         },
         false, "port is lesser than 1."},
        {"DDNS unmapped port 0", valid(7, true), [](DeviceAddReq& r) { r.port = 0; }, true, ""},
        {"DDNS serial as device info, capitals", valid(7, true), [](DeviceAddReq& r) { r.deviceInfo = "AB12345"; },
         true, ""},
        {"DDNS name of five", valid(7, true), [](DeviceAddReq& r) { r.deviceInfo = "abcde"; }, false,
         "deviceInfo not match format!"},
        {"DDNS name with capitals", valid(7, true), [](DeviceAddReq& r) { r.deviceInfo = "Gate-cam1"; }, false,
         "deviceInfo not match format!"},
        {"DDNS name ending in a hyphen", valid(7, true), [](DeviceAddReq& r) { r.deviceInfo = "abcde-"; }, false, ""},
        {"DDNS name starting with a digit", valid(7, true), [](DeviceAddReq& r) { r.deviceInfo = "1gate-cam"; }, false,
         "deviceInfo is lesser than 97."},
        {"DDNS name starting with a hyphen", valid(7, true), [](DeviceAddReq& r) { r.deviceInfo = "-gatecam"; }, false,
         "deviceInfo is lesser than 97."},
        {"DDNS empty name", valid(7, true), [](DeviceAddReq& r) { r.deviceInfo.clear(); }, false,
         "deviceInfo can't be empty!"},
        {"no DDNS, any device info", valid(7), [](DeviceAddReq& r) { r.deviceInfo = "-"; }, true, ""},
    };
    for (const Case& c : cases) {
        // The table is const and change edits in place, so each case works on its own copy.
        DeviceAddReq request = c.request;
        c.change(request);
        // The check has to replace this text, with an empty one on success and on refusals without
        // a message. Starting from an empty string would hide a check that leaves old text behind.
        std::string error = "stale text";
        EXPECT_EQ(request.check(error), c.ok) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(DeviceAddCheck, PresenceOfAddModeAccumulatesOverReads)
{
    // Capitals in the key still match, and presence is recorded under the name "addMode". Mode 6
    // needs an alias and device information; this text brings the first and the next read brings
    // the second.
    DeviceAddReq r = readFrom<DeviceAddReq>(R"({"alias":"gate","ADDMODE":6})");
    EXPECT_TRUE(r.hasPresentKey("addMode"));
    readInto(r, R"({"deviceInfo":"info"})"); // a later read without addMode keeps it present
    std::string error;
    // Passes only if the second read also left the alias "gate" and mode 6 in place, since neither
    // key was in its text.
    EXPECT_TRUE(r.check(error)) << error;
}

TEST(DeviceAddRecords, OrdersAndRoundTrip)
{
    DeviceAddReq r = valid(0);
    r.remark = "north wing";
    r.orbiskAddType = 2;
    r.useTls = 1;
    const std::vector<std::string> keys = writtenKeys(r);
    // ASSERT stops the test here if the count is off, because the next checks index the list up to
    // 17.
    ASSERT_EQ(keys.size(), 19u);
    EXPECT_EQ(keys[16], "useTls");
    EXPECT_EQ(keys[17], "remark"); // after "useTls", not in declaration place
    const DeviceAddReq back = readFrom<DeviceAddReq>(written(r));
    EXPECT_EQ(written(back), written(r));
    // Defaults are written too, so reading the text back marks each of the 19 keys present.
    EXPECT_EQ(back.presentKeys().size(), 19u);

    // Here guidList arrives as an object: its values are taken in order and the names "a" and "b"
    // are dropped.
    const auto list = readFrom<protocol::DeviceList>(R"({"password":"p","guidList":{"a":"g1","b":"g2"}})");
    EXPECT_TRUE(list.hasPresentKey("password"));
    EXPECT_EQ(list.guidList, (std::vector<std::string>{"g1", "g2"}));
    EXPECT_EQ(writtenKeys(list), (std::vector<std::string>{"guidList", "password", "filepath"}));

    const auto query = readFrom<protocol::DeviceQueryCondition>(
        R"({"queryType":2,"deviceCategoryFilterList":[120,"121",1.9,true],"deviceFieldFilterList":["alias",3]})");
    // Entries are converted one by one and none is dropped: 120 stays, the string "121" gives 0,
    // 1.9 is cut to 1 and true gives 1.
    EXPECT_EQ(query.deviceCategoryFilterList, (std::vector<int>{120, 0, 1, 1}));
    // A number in a list of texts gives an empty text, not "3".
    EXPECT_EQ(query.deviceFieldFilterList, (std::vector<std::string>{"alias", ""}));

    // The 7 is not an object, yet it takes its place in the list as a default result, so positions
    // still match the input.
    const auto results = readFrom<protocol::DeviceResultListData>(
        R"({"deviceResultList":[{"alias":"a","deviceCategory":120},{"code":"1-2"},7]})");
    ASSERT_EQ(results.deviceResultList.size(), 3u);
    EXPECT_EQ(results.deviceResultList[0].deviceCategory, 120);
    // The second entry has no deviceCategory and keeps -1, which sets an absent category apart
    // from a sent 0.
    EXPECT_EQ(results.deviceResultList[1].deviceCategory, -1);
    EXPECT_EQ(results.deviceResultList[1].code, "1-2");
    EXPECT_EQ(written(results.deviceResultList[2]), written(protocol::DeviceResult()));
}
