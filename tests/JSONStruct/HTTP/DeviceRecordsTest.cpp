// Resource elements, login-failure and upgrade records, the device record
// and its wrapper, and the device modification request: where they depart
// from the common reading and writing rules.

#include <gtest/gtest.h>

#include <algorithm>

#include "CatalogueTestUtil.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

using namespace cattest;

TEST(ResourceElements, ZoneKeepsItsDetectorTypeAsTheNumbersText)
{
    // Each pair is an input value and the text kept for it. A number is cut to its whole part
    // before it becomes text, so 2.7 gives "2". A JSON string isn't converted, so "12" gives "0",
    // and the booleans count as 1 and 0.
    const std::pair<const char*, const char*> cases[] = {
        {"5", "5"}, {"-2", "-2"}, {"2.7", "2"}, {"0", "0"}, {"\"12\"", "0"}, {"true", "1"}, {"false", "0"},
    };
    for (const auto& c : cases) {
        const auto zone = readFrom<protocol::Zone>(std::string(R"({"detectorType":)") + c.first + "}");
        EXPECT_EQ(zone.detectorType, c.second) << c.first;
        EXPECT_EQ(written(zone), std::string(R"({"guid":"","name":"","no":0,"online":false,"partitionNo":0,)") +
                                     R"("detectorType":")" + c.second + R"("})")
            << c.first;
    }
    auto zone = readFrom<protocol::Zone>(R"({"detectorType":7,"partitionNo":2})");
    readInto(zone, R"({"name":"hall"})");
    EXPECT_EQ(zone.detectorType, "7"); // an absent key keeps the text
    EXPECT_EQ(zone.partitionNo, 2);
    // Lossy by design: the written text is a JSON string, which reads back as "0".
    EXPECT_EQ(readFrom<protocol::Zone>(written(zone)).detectorType, "0");
}

TEST(ResourceElements, HeadKeysAndTheSwitchPortWithoutOnline)
{
    // Mixed-case keys still match, 4.9 is cut to 4, and 1.5 counts as true.
    const auto door = readFrom<protocol::Door>(R"({"GUID":"d1","Name":"east","no":4.9,"online":1.5,"location":"L1"})");
    EXPECT_EQ(door.guid, "d1");
    EXPECT_EQ(door.name, "east");
    EXPECT_EQ(door.no, 4);
    EXPECT_TRUE(door.online);
    EXPECT_EQ(door.location, "L1");
    EXPECT_EQ(door.presentKeys().size(), 5u);

    const auto port = readFrom<protocol::SwitchPort>(R"({"guid":"p","online":true,"type":2})");
    // A switch port has no such key, so the entry in the input is ignored and not recorded, which
    // leaves two present keys.
    EXPECT_FALSE(port.hasPresentKey("online"));
    EXPECT_EQ(port.presentKeys().size(), 2u);

    const auto ports = readFrom<protocol::PortListData>(R"({"portList":[{"no":3},"x",null,{"name":"uplink"}]})");
    // The string and the null still take a place each, as default ports without present keys, so
    // "uplink" stays at index 3.
    ASSERT_EQ(ports.portList.size(), 4u);
    EXPECT_EQ(ports.portList[0].no, 3);
    EXPECT_EQ(written(ports.portList[1]), written(protocol::SwitchPort()));
    EXPECT_TRUE(ports.portList[1].presentKeys().empty());
    EXPECT_EQ(ports.portList[3].name, "uplink");
}

TEST(UpgradeAndLoginFailure, DefaultsAndValueRules)
{
    auto upgrade = readFrom<protocol::DeviceUpgrade>(R"({"state":2,"code":"5-6"})");
    EXPECT_EQ(upgrade.code, "5-6");
    readInto(upgrade, R"({"progress":40})");
    EXPECT_EQ(upgrade.code, "5-6"); // kept when absent
    // A fresh record falls back to "0-0", whereas the one read twice above kept "5-6": the default
    // comes from building the record, not from reading it.
    EXPECT_EQ(readFrom<protocol::DeviceUpgrade>(R"({"state":1})").code, "0-0");

    const auto relative =
        readFrom<protocol::RelativeChannel>(R"({"relativechannelstatus":[3,true,"4",null,false,[1],{"a":1},-7.5]})");
    // Eight entries in, eight numbers out: true gives 1; the string, null, false, the array and
    // the object give 0; -7.5 is cut toward zero to -7.
    EXPECT_EQ(relative.RelativeChannelStatus, (std::vector<int>{3, 1, 0, 0, 0, 0, 0, -7}));
    EXPECT_EQ(written(relative), R"({"RelativeChannelStatus":[3,1,0,0,0,0,0,-7]})");

    // A number reads as true when its whole part is 1: 1.7 passes, while 2 and -1 are false,
    // unlike the usual C++ conversion. A quoted "1" and null are false too.
    const std::pair<const char*, bool> locks[] = {{"true", true}, {"1", true},      {"1.7", true},   {"2", false},
                                                  {"0", false},   {"\"1\"", false}, {"null", false}, {"-1", false}};
    for (const auto& l : locks)
        EXPECT_EQ(readFrom<protocol::LoginFailParam>(std::string(R"({"lock":)") + l.first + "}").lock, l.second)
            << l.first;
}

TEST(DeviceResponse, ReadOnlyKeysAreReadAndRecordedButNotWritten)
{
    const auto device = readFrom<protocol::DeviceResponse>(R"({"remark":"lobby","isAuthenticationSuccess":1})");
    EXPECT_EQ(device.remark, "lobby");
    EXPECT_TRUE(device.isAuthenticationSuccess);
    EXPECT_TRUE(device.hasPresentKey("remark"));
    EXPECT_TRUE(device.hasPresentKey("isAuthenticationSuccess"));
    // A plain search of the text is enough, since no key or default that a device writes contains
    // either name.
    const std::string out = written(device);
    EXPECT_EQ(out.find("remark"), std::string::npos);
    EXPECT_EQ(out.find("isAuthenticationSuccess"), std::string::npos);
}

TEST(DeviceResponse, WriteOrderDepartures)
{
    const std::vector<std::string> keys = writtenKeys(protocol::DeviceResponse());
    // Gives the position of a key, or the number of keys when it is absent. The checks below add
    // one to it, so they demand direct neighbours and not merely the right order.
    const auto at = [&](const char* key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
    EXPECT_EQ(at("useTls") + 1, at("upnpMappingMode"));
    EXPECT_EQ(at("deviceUpgrade") + 1, at("access_key"));
    EXPECT_EQ(at("secret_key") + 1, at("channelList"));
    EXPECT_EQ(at("channelList") + 1, at("taskList"));
}

TEST(DeviceResponse, SoftwareVersionUnderEncodeType)
{
    struct Case
    {
        // The encodeType the record holds before the read. The fourth case starts with 6 and its
        // JSON doesn't carry the key, so the version is read on a record that already has that
        // type.
        int held;
        const char* json;
        const char* version;
    };
    // The local code page of this host is UTF-8, so a converted text reads the same.
    const Case cases[] = {
        {0, u8R"({"encodeType":6,"softwareVersion":"V5.7 b\u00e9ta"})", u8"V5.7 b\u00e9ta"},
        {0, R"({"encodeType":5,"softwareVersion":"V5.7"})", "V5.7"},
        {0, R"({"softwareVersion":"V5.7"})", "V5.7"},
        {6, R"({"softwareVersion":"V5.8"})", "V5.8"},
        {0, R"({"encodeType":6,"softwareVersion":57})", ""},
        {0, R"({"softwareVersion":57})", ""},
    };
    for (const Case& c : cases) {
        protocol::DeviceResponse device;
        device.encodeType = c.held;
        readInto(device, c.json);
        EXPECT_EQ(device.softwareVersion, c.version) << c.json;
        // Holds for the two numeric cases as well: 57 is not a text and leaves the version empty,
        // yet the key was in the input and counts as present. Presence therefore doesn't promise a
        // usable value.
        EXPECT_TRUE(device.hasPresentKey("softwareVersion")) << c.json;
    }
}

TEST(DeviceResponse, KeysOfAnyCaseListsAndNestedRecords)
{
    auto device = readFrom<protocol::DeviceResponse>(
        R"({"audiocompliance":true,"useTls":1,"textSearchMaxNum":64,"failTimes":3,)"
        R"("loginFailParam":{"lock":true,"retryTimes":2},"deviceUpgrade":{"progress":50,"code":"1-1"},)"
        R"("taskList":[{"ID":"t1","monitorPointIndex":"7"}],"zoneList":[{"detectorType":9}],"SHOWCLIENTREMOTE":false})");
    EXPECT_TRUE(device.AudioCompliance);
    // Presence is recorded under the record's own spelling, and the key is written that way too,
    // whatever case the input used.
    EXPECT_TRUE(device.hasPresentKey("AudioCompliance"));
    EXPECT_NE(written(device).find(R"("AudioCompliance":true)"), std::string::npos);
    EXPECT_EQ(device.useTls, 1);
    EXPECT_FALSE(device.showClientRemote);
    EXPECT_TRUE(device.securityHasSet); // default true, not read
    EXPECT_TRUE(device.loginFailParam.lock);
    EXPECT_EQ(device.deviceUpgrade.code, "1-1");
    ASSERT_EQ(device.taskList.size(), 1u);
    EXPECT_EQ(device.taskList[0].ID, "t1");
    ASSERT_EQ(device.zoneList.size(), 1u);
    EXPECT_EQ(device.zoneList[0].detectorType, "9");
    // Every record keeps its own set of present keys, so those of a list element don't reach the
    // device.
    EXPECT_TRUE(device.taskList[0].hasPresentKey("ID"));
    EXPECT_FALSE(device.hasPresentKey("ID"));

    // A second read: absent lists empty, absent nested records stay, 2 is no true.
    readInto(device, R"({"AudioCompliance":2})");
    // The key is present this time, so its value replaces the earlier true.
    EXPECT_FALSE(device.AudioCompliance);
    // A list is cleared when its key is absent, while a plain member such as textSearchMaxNum
    // keeps its 64. Updating a device from a partial text therefore loses the lists that text
    // doesn't carry.
    EXPECT_TRUE(device.taskList.empty());
    EXPECT_TRUE(device.zoneList.empty());
    EXPECT_TRUE(device.loginFailParam.lock);
    EXPECT_EQ(device.deviceUpgrade.progress, 50);
    EXPECT_EQ(device.textSearchMaxNum, 64);

    const auto list = readFrom<protocol::DeviceResponseListData>(R"({"deviceResponseList":[{}, {}]})");
    ASSERT_EQ(list.deviceResponseList.size(), 2u);
    for (const auto& d : list.deviceResponseList)
        EXPECT_EQ(written(d), written(protocol::DeviceResponse()));
}

TEST(DeviceResponse, RoundTripLosesOnlyTheReadOnlyKeys)
{
    protocol::DeviceResponse device;
    device.guid = "{D-1}";
    device.password = "pw";
    device.remark = "kept only here";
    device.isAuthenticationSuccess = true;
    device.useTls = 1;
    device.upnpMappingMode = 1;
    device.failTimes = 0;
    device.secret_key = "s";
    // Only the second of two channels is changed, so the check at the end also notices a wrong
    // position in the list.
    device.channelList.resize(2);
    device.channelList[1].enablePicture = true;
    device.broadcastList.resize(1);
    device.broadcastList[0].childDevIndex = 3;
    device.deviceUpgrade.newVersion = "2.0";

    const protocol::DeviceResponseData wrapper = [&] {
        protocol::DeviceResponseData w;
        w.deviceResponse = device;
        return w;
    }();
    const auto back = readFrom<protocol::DeviceResponseData>(written(wrapper));
    EXPECT_EQ(written(back), written(wrapper));
    EXPECT_EQ(back.deviceResponse.remark, "");
    EXPECT_FALSE(back.deviceResponse.isAuthenticationSuccess);
    // Every written key is read back, defaults included. The two read-only keys were set on the
    // device but never reached the text, so they add nothing to the count.
    EXPECT_EQ(back.deviceResponse.presentKeys().size(), 70u);
    EXPECT_TRUE(back.deviceResponse.channelList[1].enablePicture);

    // Copying doesn't go through the written text, so remark survives here although the round trip
    // lost it.
    const protocol::DeviceResponse copy = device; // a copy carries lists and nested records
    EXPECT_EQ(written(copy), written(device));
    EXPECT_EQ(copy.remark, "kept only here");
}

TEST(DeviceModification, NestedRequestsAndAlarmOutputs)
{
    const auto req = readFrom<protocol::DeviceModificationReq>(
        R"({"deviceBasicInfo":{"alias":"a","enableDDNS":1,"useTls":1,"remark":"r"}})");
    EXPECT_TRUE(req.deviceBasicInfo.enableDDNS);
    EXPECT_EQ(req.deviceBasicInfo.useTls, 1);
    EXPECT_EQ(req.deviceBasicInfo.remark, "r");
    // An absent nested request isn't marked present but is still written with its defaults, so the
    // output alone doesn't tell whether it was sent.
    EXPECT_FALSE(req.hasPresentKey("deviceExtInfo"));
    EXPECT_NE(written(req).find(R"("deviceExtInfo":{"streamKey":""})"), std::string::npos);
    EXPECT_FALSE(readFrom<protocol::DeviceBasicInfo>(R"({"enableDDNS":2})").enableDDNS);

    auto info = readFrom<protocol::AlarmOutputInfoData>(
        R"({"alarmOutputInfo":{"alarmOutputParamList":[{"id":4,"state":1,"deviceIp":"10.1.1.1"}]}})");
    ASSERT_EQ(info.alarmOutputInfo.alarmOutputParamList.size(), 1u);
    EXPECT_TRUE(info.alarmOutputInfo.alarmOutputParamList[0].state);
    // Without its key the nested record isn't read at all, so its list isn't cleared. The next
    // read sends the key with an empty object: now the nested record is read, finds no list and
    // empties its own.
    readInto(info, R"({"other":1})");
    EXPECT_EQ(info.alarmOutputInfo.alarmOutputParamList.size(), 1u); // the nested record keeps its list
    readInto(info, R"({"alarmOutputInfo":{}})");
    EXPECT_TRUE(info.alarmOutputInfo.alarmOutputParamList.empty());
}
