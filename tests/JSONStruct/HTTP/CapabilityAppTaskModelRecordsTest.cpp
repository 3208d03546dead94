// Capability, app-platform, analysis-task and AI-model records: where they
// depart from the common reading rules (maps carried as element lists, lists
// that a read adds to, keys written under another name, 64-bit numbers kept
// as text, lists read from a bare array, keys never written), and round
// trips, the lossy ones kept lossy.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CatalogueTestUtil.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

using namespace cattest;
using namespace protocol;

// The member has two keys, iVideoInNum for reading and videoInNum for writing. The test pins down
// which of them presence, output and filter go by.
TEST(DeviceCapabilities, VideoInputCountIsReadUnderOneKeyAndWrittenUnderAnother)
{
    const auto caps = readFrom<SoftHardwareCapabilities>(R"({"iVideoInNum":4,"videoOutNum":2})");
    EXPECT_EQ(caps.iVideoInNum, 4);
    EXPECT_TRUE(caps.hasPresentKey("iVideoInNum"));
    // The presence check goes by the key that was read, so the written key is not reported.
    EXPECT_FALSE(caps.hasPresentKey("videoInNum"));
    const std::string out = written(caps);
    EXPECT_NE(out.find(R"("videoInNum":4,"videoOutNum":2)"), std::string::npos) << out;
    EXPECT_EQ(out.find("iVideoInNum"), std::string::npos) << out;

    // Read back from its own output the count is lost.
    EXPECT_EQ(readFrom<SoftHardwareCapabilities>(out).iVideoInNum, 0);
    // The neighbouring count uses one key both ways and survives, which shows that the loss comes
    // from the key and not from the read as a whole.
    EXPECT_EQ(readFrom<SoftHardwareCapabilities>(out).videoOutNum, 2);

    // The filter is asked about the written key.
    SoftHardwareCapabilities filtered = caps;
    // Mode 0 leaves out the listed keys. The read key matches nothing that is written, so the
    // count of 4 still appears.
    filtered.setSerializationFilter(0, {"iVideoInNum"});
    EXPECT_NE(written(filtered).find(R"("videoInNum":4)"), std::string::npos);
    filtered.setSerializationFilter(0, {"videoInNum"});
    EXPECT_EQ(written(filtered).find("videoInNum"), std::string::npos);
    // Mode 1 writes nothing but the listed keys. The call also replaces the earlier filter,
    // otherwise the key excluded just before would stay out.
    filtered.setSerializationFilter(1, {"videoInNum"});
    EXPECT_EQ(written(filtered), R"({"videoInNum":4})");
}

// The record holds a map from channel number to flag, while the JSON holds a list of objects.
// Sorting and the removal of duplicates both follow from that map.
TEST(DeviceCapabilities, ChannelDetectorMapIsKeyedByChannelInAscendingOrder)
{
    struct Case
    {
        // The raw JSON value given to the key, which need not be a list.
        const char* list;
        std::map<int, bool> entries;
        // What the map must write back: channels ascending, and the flag ahead of the number
        // whatever the order in the input.
        const char* writtenList;
    };
    const Case cases[] = {
        // A later element of a channel replaces an earlier one.
        {R"([{"channelNo":3,"channelSupportSilence":true},{"channelNo":1},{"channelNo":3,"channelSupportSilence":false}])",
         {{1, false}, {3, false}},
         R"([{"channelSupportSilence":false,"channelNo":1},{"channelSupportSilence":false,"channelNo":3}])"},
        // No channel number: channel -1, ordered before the others.
        {R"([{"channelNo":0,"channelSupportSilence":1},{"channelSupportSilence":true}])",
         {{-1, true}, {0, true}},
         R"([{"channelSupportSilence":true,"channelNo":-1},{"channelSupportSilence":true,"channelNo":0}])"},
        // A flag is true only for the value 1; an element that is no object
        // is a fresh entry at its defaults.
        {R"([{"channelNo":5,"channelSupportSilence":2},7])",
         {{-1, false}, {5, false}},
         R"([{"channelSupportSilence":false,"channelNo":-1},{"channelSupportSilence":false,"channelNo":5}])"},
        // Members of an object are children too.
        {R"({"a":{"channelNo":2,"channelSupportSilence":true}})",
         {{2, true}},
         R"([{"channelSupportSilence":true,"channelNo":2}])"},
        {R"("none")", {}, "[]"},
    };
    // The list text is spliced in unquoted, so a case may supply an array, an object or a string.
    // The key counts as present in each case, even for the string, which yields no entries.
    for (const Case& c : cases) {
        const auto caps = readFrom<DetectorCapability>(std::string(R"({"channelDetectorCapList":)") + c.list + "}");
        EXPECT_EQ(caps.channelDetectorCapList, c.entries) << c.list;
        EXPECT_TRUE(caps.hasPresentKey("channelDetectorCapList")) << c.list;
        EXPECT_EQ(written(caps),
                  std::string(R"({"supportSilence":false,"channelDetectorCapList":)") + c.writtenList + "}")
            << c.list;
    }

    // The map is emptied before every read; an absent key leaves it empty.
    auto caps = readFrom<DetectorCapability>(R"({"channelDetectorCapList":[{"channelNo":9}]})");
    // Reads into the same object, so channel 9 from the first read would still be there if the map
    // were not emptied.
    readInto(caps, R"({"supportSilence":true})");
    EXPECT_TRUE(caps.channelDetectorCapList.empty());
    EXPECT_TRUE(caps.supportSilence);
    EXPECT_FALSE(readFrom<DetectorCapability>("{}").hasPresentKey("channelDetectorCapList"));

    // Filtered out, the list is not written; the entries are written whole.
    caps.channelDetectorCapList = {{4, true}};
    // These are the keys of the entries, not of the record that carries the filter, so neither
    // takes effect and channel 4 is written in full.
    caps.setSerializationFilter(0, {"channelNo", "channelSupportSilence"});
    EXPECT_EQ(written(caps),
              R"({"supportSilence":true,"channelDetectorCapList":[{"channelSupportSilence":true,"channelNo":4}]})");
    // This time the filter names a key of the record itself, and the whole list goes, key
    // included.
    caps.setSerializationFilter(0, {"channelDetectorCapList"});
    EXPECT_EQ(written(caps), R"({"supportSilence":true})");
}

// Unlike the channel map above, this list is not emptied before a read, so reusing a record makes
// it grow.
TEST(DeviceCapabilities, PtzChannelsAreAddedToByEveryRead)
{
    VideoCapabilities caps = readFrom<VideoCapabilities>(R"({"IsOrnvuePTZChannel":["1","2"]})");
    EXPECT_EQ(caps.IsOrnvuePTZChannel, (std::vector<std::string>{"1", "2"}));
    // The key is matched without regard to case. The three elements are appended: "1" again, since
    // duplicates are kept, then 3 and null as empty strings because neither is text. The size goes
    // from 2 to 5.
    readInto(caps, R"({"isornvueptzchannel":["1",3,null]})");
    EXPECT_EQ(caps.IsOrnvuePTZChannel, (std::vector<std::string>{"1", "2", "1", "", ""}));
    // Without the key nothing is added and nothing is removed, so the size stays 5.
    readInto(caps, R"({"TextSearch":true})");
    EXPECT_EQ(caps.IsOrnvuePTZChannel.size(), 5u);
    EXPECT_TRUE(caps.TextSearch);
    // None of the reads carried this key, so the default stands.
    EXPECT_EQ(caps.TextSearchTextLength, -1);
}

TEST(DeviceCapabilities, TheWholeRecordRoundTripsButForTheVideoInputCount)
{
    // Mixes in forms that a read accepts but a write does not produce: a flag given as 1, a key in
    // small letters and the count under its read key. That is why the input is not compared with
    // the output directly.
    const char* text =
        R"({"capabilities":{"softHardwareCapabilities":{"supportIEBrowser":false,"webLocation":"/web","deviceId":"D1",)"
        R"("iVideoInNum":16,"videoOutNum":1,"showClientRemote":false,"analyzeSupportNewTask":true},)"
        R"("securityCPCapabilities":{"sdkAlarmHostAbility":"ab","vexnaStatusCapabilities":"<st/>",)"
        R"("panicAlarmCapabilities":{"supportSiren":true,"supportAlarmLamp":1}},)"
        R"("videoCapabilities":{"Ornvue":true,"WhiteLightAlarm":true,"IsOrnvuePTZChannel":["7"],)"
        R"("TextSearchTextLength":64,"ZimDevReleaseDate":"2026-01-02"},)"
        R"("detectorCapabilities":{"supportSilence":true,"channelDetectorCapList":[{"channelNo":2,"channelSupportSilence":true}]},)"
        R"("switchcapabilities":{"isLayer3Switch":true,"switchPriority":3,"deviceTypeName":"core"}}})";
    const auto first = readFrom<CapabilitiesData>(text);
    const Capabilities& caps = first.capabilities;
    EXPECT_FALSE(caps.softHardwareCapabilities.supportIEBrowser);
    EXPECT_EQ(caps.softHardwareCapabilities.iVideoInNum, 16);
    EXPECT_EQ(caps.securityCPCapabilities.vexnaStatusCapabilities, "<st/>");
    // The input has 1 here, which reads as true.
    EXPECT_TRUE(caps.securityCPCapabilities.panicAlarmCapabilities.supportAlarmLamp);
    EXPECT_EQ(caps.videoCapabilities.TextSearchTextLength, 64);
    EXPECT_EQ(caps.detectorCapabilities.channelDetectorCapList, (std::map<int, bool>{{2, true}}));
    // Found under the key in small letters, written under its own.
    EXPECT_TRUE(caps.switchCapabilities.isLayer3Switch);
    EXPECT_EQ(caps.switchCapabilities.switchPriority, 3);
    EXPECT_TRUE(caps.hasPresentKey("SwitchCapabilities"));

    const std::string out = written(first);
    EXPECT_NE(out.find(R"("SwitchCapabilities":{"supportBasicInfo":false)"), std::string::npos);
    // The first write put the 16 under videoInNum, which a read does not look for, so the second
    // record falls back to 0.
    const auto second = readFrom<CapabilitiesData>(out);
    EXPECT_EQ(second.capabilities.softHardwareCapabilities.iVideoInNum, 0);
    // A copy of the first record with only the count reset. Comparing the written texts then shows
    // that no other written value changed on the way.
    auto expected = first;
    expected.capabilities.softHardwareCapabilities.iVideoInNum = 0;
    EXPECT_EQ(written(second), written(expected));
}

// The JSON number is cut towards zero to a 64-bit integer and stored as decimal text, so the
// member is a string even though the input is a number.
TEST(AppPlatform, CommodityNumberIsKeptAsTheTextOfItsInt64Part)
{
    // The first text is raw JSON and the second is the member's expected value. -0.5 gives "0"
    // without a sign because it passes through an integer; 123456789012 would not fit in 32 bits;
    // 9223372036854775808 is one above the largest 64-bit value and is held at that value.
    const std::pair<const char*, const char*> cases[] = {
        {"12.9", "12"},
        {"-3.7", "-3"},
        {"0", "0"},
        {"-0.5", "0"},
        {"123456789012", "123456789012"},
        {"-9007199254740992", "-9007199254740992"},
        // Beyond the 64-bit range: held at its bounds.
        {"1e19", "9223372036854775807"},
        {"9223372036854775808", "9223372036854775807"},
        {"-1e300", "-9223372036854775808"},
        // No number: "0", whatever the value.
        {"\"123\"", "0"},
        {"true", "0"},
        {"null", "0"},
        {"[5]", "0"},
    };
    for (const auto& c : cases) {
        const auto app = readFrom<KivoaApp>(std::string(R"({"appName":"cam","commodityId":)") + c.first + "}");
        EXPECT_EQ(app.commodityId, c.second) << c.first;
        // The key counts as present even where its value is no number, so "0" alone does not tell
        // a real zero from an unusable value.
        EXPECT_TRUE(app.hasPresentKey("commodityId")) << c.first;
        EXPECT_EQ(written(app), std::string(R"({"appName":"cam","commodityId":")") + c.second + "\"}") << c.first;
    }

    // Its own output holds the number as a string, which reads "0"; the
    // commodity record reads the same key as plain text.
    const auto app = readFrom<KivoaApp>(R"({"commodityId":4294967296})");
    // The write gives "4294967296" in quotes, and a quoted value is no number for this record, so
    // a round trip ends at "0".
    EXPECT_EQ(readFrom<KivoaApp>(written(app)).commodityId, "0");
    // The opposite rule holds here: a bare number is not text and leaves "", while the quoted form
    // is kept as it stands.
    EXPECT_EQ(readFrom<CommodityIdData>(R"({"commodityId":4294967296})").commodityId, "");
    EXPECT_EQ(readFrom<CommodityIdData>(R"({"commodityId":"4294967296"})").commodityId, "4294967296");
}

TEST(AppPlatform, ListRecordsReadTheBareArrayTheyAreHanded)
{
    // The third element is no object, yet it still takes a place in the list as an app at its
    // defaults. Positions in the list therefore match positions in the array.
    auto apps = readFrom<KivoaAppListData>(R"([{"appName":"a","commodityId":1},{"appName":"b"},"x"])");
    ASSERT_EQ(apps.appList.size(), 3u);
    EXPECT_EQ(apps.appList[0].commodityId, "1");
    EXPECT_EQ(apps.appList[1].appName, "b");
    // With no key found, commodityId stays "" instead of becoming "0".
    EXPECT_EQ(written(apps.appList[2]), R"({"appName":"","commodityId":""})");
    // The elements are taken straight from the value handed in, without looking up appList, so no
    // key is recorded.
    EXPECT_TRUE(apps.presentKeys().empty());
    EXPECT_EQ(written(apps), R"({"appList":[{"appName":"a","commodityId":"1"},{"appName":"b","commodityId":""},)"
                             R"({"appName":"","commodityId":""}]})");

    // Its own output is an object whose one child is the array: one app that
    // found no key.
    const auto again = readFrom<KivoaAppListData>(written(apps));
    // The child count of the outer object decides the size: one child, appList, gives one element,
    // not the three that were written.
    ASSERT_EQ(again.appList.size(), 1u);
    EXPECT_TRUE(again.appList[0].presentKeys().empty());
    EXPECT_EQ(again.appList[0].appName, "");

    // A second read replaces the elements; null leaves them.
    readInto(apps, R"([{"appName":"c"}])");
    ASSERT_EQ(apps.appList.size(), 1u);
    EXPECT_EQ(apps.appList[0].appName, "c");
    // A null pointer ends the read before the list is touched. A JSON string, read next, is a
    // value without children and does empty the list.
    apps.Parse(nullptr);
    EXPECT_EQ(apps.appList.size(), 1u);
    readInto(apps, R"("text")");
    EXPECT_TRUE(apps.appList.empty());

    auto versions = readFrom<AppVersionListData>(
        R"([{"commodityAppPackageId":12.8,"merchantId":"3","commodityAppId":7.25,"version":"1.0.2",)"
        R"("zundaLowestVersion":"2.1","ossFileUrl":"https://files/app.pkg","appId":"A"}])");
    ASSERT_EQ(versions.AppVersionList.size(), 1u);
    const AppVersion& v = versions.AppVersionList[0];
    // Three kinds of number handling in one element: 12.8 is cut to 12, the quoted "3" is no
    // number and gives 0, and 7.25 keeps its fraction.
    EXPECT_EQ(v.commodityAppPackageId, 12);
    EXPECT_EQ(v.merchantId, 0);
    EXPECT_DOUBLE_EQ(v.commodityAppId, 7.25);
    EXPECT_EQ(v.ossFileUrl, "https://files/app.pkg");
    // The filter still goes by the list's key on writing, although reading never used it. As it is
    // the only key, an empty object remains.
    versions.setSerializationFilter(0, {"AppVersionList"});
    EXPECT_EQ(written(versions), "{}");
}

TEST(AppPlatform, StatesAreReadButNeverWrittenAndDevicesFollowTheCommonListRule)
{
    const auto states =
        readFrom<CommodityAppIdData>(R"({"commodityAppId":7,"enableFlag":"1","auditStatus":"2","packStatus":"3"})");
    // Both states are stored and marked present on reading, but the write below omits them, so a
    // record rebuilt from its own output loses them.
    EXPECT_EQ(states.auditStatus, "2");
    EXPECT_EQ(states.packStatus, "3");
    EXPECT_TRUE(states.hasPresentKey("packStatus"));
    EXPECT_EQ(written(states), R"({"commodityAppId":7,"enableFlag":"1"})");

    auto devices = readFrom<CommodityIdData>(
        R"({"commodityId":"C9","deviceList":[{"deviceModel":"M","deviceName":"N","deviceSerial":"S1"},[]]})");
    // The empty array in second place counts as an element and becomes a device at its defaults.
    ASSERT_EQ(devices.deviceList.size(), 2u);
    EXPECT_EQ(devices.deviceList[0].deviceSerial, "S1");
    EXPECT_EQ(written(devices.deviceList[1]), R"({"deviceModel":"","deviceName":"","deviceSerial":""})");
    // The defaulted device is written out as a full object, so from the first write onwards the
    // text no longer changes.
    EXPECT_EQ(written(readFrom<CommodityIdData>(written(devices))), written(devices));
    // A read without the key empties this list, unlike the lists that reads add to.
    readInto(devices, R"({"commodityId":"C10"})");
    EXPECT_TRUE(devices.deviceList.empty());
}

// Two lists of the same family follow different rules: TaskChannelInfoList grows with each read,
// while ruleInfoList starts afresh.
TEST(AnalysisTasks, ChannelsAreAddedToByEveryReadWhileRulesAreReplaced)
{
    TaskInfo task = readFrom<TaskInfo>(
        R"({"guid":"t1","id":"ID-1","TaskChannelInfoList":[{"channelGuid":"c1","ruleInfoList":[{"ID":"r1"}]}]})");
    EXPECT_EQ(task.ID, "ID-1");
    // The input spelled the key "id", yet presence is found under the record's own spelling. The
    // rule inside shows the reverse, with "ID" read into id.
    EXPECT_TRUE(task.hasPresentKey("ID"));
    ASSERT_EQ(task.TaskChannelInfoList.size(), 1u);
    ASSERT_EQ(task.TaskChannelInfoList[0].ruleInfoList.size(), 1u);
    EXPECT_EQ(task.TaskChannelInfoList[0].ruleInfoList[0].id, "r1");
    EXPECT_TRUE(task.TaskChannelInfoList[0].ruleInfoList[0].hasPresentKey("id"));

    readInto(task, R"({"TaskChannelInfoList":[{"channelGuid":"c2"},{"channelGuid":"c3"}],"taskType":2})");
    // One channel from the first read plus two from this one, in the order read; c1 is neither
    // replaced nor merged.
    ASSERT_EQ(task.TaskChannelInfoList.size(), 3u);
    EXPECT_EQ(task.TaskChannelInfoList[0].channelGuid, "c1");
    EXPECT_EQ(task.TaskChannelInfoList[2].channelGuid, "c3");
    // A plain member keeps its value when a later read lacks its key, so guid is still that of the
    // first read.
    EXPECT_EQ(task.guid, "t1");
    readInto(task, "{}");
    EXPECT_EQ(task.TaskChannelInfoList.size(), 3u);
    // Growth is tied to the one object; a new record starts with no channels.
    EXPECT_TRUE(readFrom<TaskInfo>(R"({"guid":"x"})").TaskChannelInfoList.empty());

    TaskChannelInfo channel = readFrom<TaskChannelInfo>(R"({"ruleInfoList":[{"id":"a"},{"id":"b"}]})");
    readInto(channel, R"({"streamID":"s"})");
    // The two rules are gone because the second read had no ruleInfoList key.
    EXPECT_TRUE(channel.ruleInfoList.empty());
}

TEST(AnalysisTasks, ATaskRoundTripsWithItsKeysInTheirOrder)
{
    // Holds the keys of the task, its channel and its rule in write order with no spaces, so the
    // output must equal the input character for character.
    const char* text =
        R"({"taskInfo":{"guid":"t","name":"Gate","ID":"7","relatedServer":"srv","monitorPointIndex":"m",)"
        R"("channelNo":2,"relateChannelNo":3,"TaskChannelInfoList":[{"channelGuid":"c","channelName":"Cam",)"
        R"("channelNo":1,"recordID":4,"taskChannelType":5,"streamID":"s","ruleInfoList":[{"guid":"r","id":"9",)"
        R"("name":"Line","eventType":"cross"}]}],"algorithmType":"face","taskType":1}})";
    const auto task = readFrom<TaskInfoData>(text);
    EXPECT_EQ(written(task), text);
    EXPECT_EQ(
        written(readFrom<TaskRuleInfoData>(R"({"ruleInfo":{"guid":"r","id":"9","name":"Line","eventType":"cross"}})")),
        R"({"ruleInfo":{"guid":"r","id":"9","name":"Line","eventType":"cross"}})");
    const auto request = readFrom<TaskInfoReq>(R"({"relatedserver":"srv","relateChannelNo":3.9})");
    // The key in small letters comes back in the record's own spelling, and 3.9 is cut to 3.
    EXPECT_EQ(written(request), R"({"relatedServer":"srv","relateChannelNo":3})");
}

// The labels are a string map carried in JSON as a list of key and value pairs, so the written
// order comes from the map and not from the input.
TEST(AiModels, LabelMapsAreOrderedByteWiseAndALaterEntryWins)
{
    struct Case
    {
        const char* labels;
        std::map<std::string, std::string> entries;
        const char* writtenLabels;
    };
    // Capitals sort before small letters by byte value, hence "B" before "a", and "a" comes before
    // "ab" as its prefix. In the first case b is stored as 2 and then overwritten by 3, leaving
    // two entries from three elements.
    const Case cases[] = {
        {R"([{"strKey":"b","strValue":"2"},{"strKey":"a","strValue":"1"},{"strKey":"b","strValue":"3"}])",
         {{"a", "1"}, {"b", "3"}},
         R"([{"strKey":"a","strValue":"1"},{"strKey":"b","strValue":"3"}])"},
        {R"([{"strKey":"ab"},{"strKey":"a"},{"strKey":"B"}])",
         {{"B", ""}, {"a", ""}, {"ab", ""}},
         R"([{"strKey":"B","strValue":""},{"strKey":"a","strValue":""},{"strKey":"ab","strValue":""}])"},
        // No key, or no object: the entry with the empty key, the last one winning.
        {R"([{"strValue":"x"},5,{"strValue":"y"}])", {{"", "y"}}, R"([{"strKey":"","strValue":"y"}])"},
        {R"({"one":{"strKey":"k","strValue":"v"}})", {{"k", "v"}}, R"([{"strKey":"k","strValue":"v"}])"},
        {"null", {}, "[]"},
    };
    for (const Case& c : cases) {
        const auto d = readFrom<PELVODescription>(std::string(R"({"mapLabel":)") + c.labels + "}");
        EXPECT_EQ(d.mapLabel, c.entries) << c.labels;
        // Presence depends on the key alone, so it holds for null too, although that leaves the
        // map empty.
        EXPECT_TRUE(d.hasPresentKey("mapLabel")) << c.labels;
        EXPECT_EQ(written(d), std::string(R"({"model":"","type":0,"mutiProOld":false,"mapLabel":)") + c.writtenLabels +
                                  R"(,"mapLabelChild":[]})")
            << c.labels;
    }

    // Absent, the map is emptied and its key is not present.
    auto d = readFrom<PELVODescription>(R"({"mapLabel":[{"strKey":"a"}]})");
    // The same record is read again, so label a would remain if an absent key left the map alone.
    readInto(d, R"({"model":"m"})");
    EXPECT_TRUE(d.mapLabel.empty());
    EXPECT_FALSE(readFrom<PELVODescription>(R"({"model":"m"})").hasPresentKey("mapLabel"));

    // The holder's filter does not reach into the entries.
    d.mapLabel = {{"k", "v"}};
    // Of the three names only mapLabelChild is a key of the holder, so it alone disappears; strKey
    // and strValue belong to the entries and are still written. The model "m" comes from the
    // second read above.
    d.setSerializationFilter(0, {"strKey", "strValue", "mapLabelChild"});
    EXPECT_EQ(written(d), R"({"model":"m","type":0,"mutiProOld":false,"mapLabel":[{"strKey":"k","strValue":"v"}]})");
}

// A repeated outer key does not merge: the first "car" brings colour and axles, the later one
// brings wheels, and only wheels is left. The outer map is sorted too, so "bus" is written before
// "car" although it was read after it.
TEST(AiModels, NestedLabelMapsReplaceTheInnerMapOfAKeyWhole)
{
    const auto single = readFrom<SinglePELVODescription>(
        R"({"DEVICEguid":"dev","mapLabelChild":[)"
        R"({"strKey":"car","mapValueChild":[{"strKey":"colour","strValue":"red"},{"strKey":"axles","strValue":"2"}]},)"
        R"({"strKey":"bus","mapValueChild":[{"strKey":"seats","strValue":"40"}]},)"
        R"({"strKey":"car","mapValueChild":[{"strKey":"wheels","strValue":"4"}]}]})");
    // The input spells the key DEVICEguid, which still finds deviceGUID.
    EXPECT_EQ(single.deviceGUID, "dev");
    EXPECT_EQ(single.mapLabelChild, (PELVOChildLabelMap{{"bus", {{"seats", "40"}}}, {"car", {{"wheels", "4"}}}}));
    EXPECT_EQ(written(single),
              R"({"deviceGUID":"dev","MPID":"","CoordinationModelMPID":"","algorithmID":"","MPName":"","model":"",)"
              R"("type":0,"mutiProOld":false,"mapLabel":[],"mapLabelChild":[)"
              R"({"strKey":"bus","mapValueChild":[{"strKey":"seats","strValue":"40"}]},)"
              R"({"strKey":"car","mapValueChild":[{"strKey":"wheels","strValue":"4"}]}]})");
    // Once written the entries are sorted and free of duplicates, so reading and writing again
    // gives the same text.
    EXPECT_EQ(written(readFrom<SinglePELVODescription>(written(single))), written(single));
}

TEST(AiModels, CoordinationModelsAreAddedToAndLoseTheirSuperPrecisionModel)
{
    // The member is read under SuperPrecisionMPID but written under strSuperPrecisionMPID, so the
    // "x" shows in the output and is not found when that output is read back.
    const auto coordination = readFrom<PELVOCoordinationModelParam>(R"({"SuperPrecisionMPID":"x","MPID":"m"})");
    EXPECT_EQ(coordination.SuperPrecisionMPID, "x");
    const std::string out = written(coordination);
    EXPECT_EQ(out, R"({"MPID":"m","MPName":"","MPVersion":"","PerformanceMPID":"","strSuperPrecisionMPID":"x",)"
                   R"("ApplicationMode":-1})");
    EXPECT_EQ(readFrom<PELVOCoordinationModelParam>(out).SuperPrecisionMPID, "");
    EXPECT_FALSE(readFrom<PELVOCoordinationModelParam>(out).hasPresentKey("SuperPrecisionMPID"));

    DevicePELVOModelData models = readFrom<DevicePELVOModelData>(
        R"({"PELVOModelParamList":[{"MPID":"a","engineList":[1,2.9,true,"4"],"algSorting":1}],)"
        R"("PELVOCoordinationModelParamList":[{"MPID":"c1"}]})");
    ASSERT_EQ(models.PELVOModelParamList.size(), 1u);
    // Shows how list elements turn into integers: 1 stays, 2.9 is cut to 2, true becomes 1 and the
    // string "4" becomes 0 rather than being converted.
    EXPECT_EQ(models.PELVOModelParamList[0].engineList, (std::vector<int>{1, 2, 1, 0}));
    EXPECT_TRUE(models.PELVOModelParamList[0].algSorting);
    // Both lists get one new element, but model a is replaced by b while coordination model c2
    // joins c1. A caller that reuses the record ends up with lists from different reads.
    readInto(models, R"({"PELVOModelParamList":[{"MPID":"b","deviceGUID":"d"}],)"
                     R"("PELVOCoordinationModelParamList":[{"MPID":"c2"}]})");
    ASSERT_EQ(models.PELVOModelParamList.size(), 1u);
    EXPECT_EQ(models.PELVOModelParamList[0].MPID, "b");
    EXPECT_EQ(models.PELVOModelParamList[0].deviceGuid, "d");
    ASSERT_EQ(models.PELVOCoordinationModelParamList.size(), 2u);
    EXPECT_EQ(models.PELVOCoordinationModelParamList[0].MPID, "c1");
    EXPECT_EQ(models.PELVOCoordinationModelParamList[1].MPID, "c2");
}

TEST(AiModels, AModelWithItsDescriptionsRoundTrips)
{
    // Comes back unchanged because it avoids the lossy cases: keys are in write order, the label
    // lists have no duplicates, and strSuperPrecisionMPID is empty, which equals the default left
    // when that key is not recognised on reading.
    const char* text =
        R"({"PELVOModelParamList":[{"deviceGuid":"d","MPID":"m","MPName":"Faces","status":2,"engineList":[0,3],)"
        R"("descriptionList":[{"model":"v2","type":1,"mutiProOld":true,"mapLabel":[{"strKey":"1","strValue":"face"}],)"
        R"("mapLabelChild":[{"strKey":"1","mapValueChild":[{"strKey":"age","strValue":"adult"}]}]}],)"
        R"("algorithmID":"alg","name":"n","targetType":"t","descriptionUrl":"u","modelType":"mt",)"
        R"("analysisSourceType":"video","packageType":"p","version":"1.2","enumType":4,"algSorting":true}],)"
        R"("PELVOCoordinationModelParamList":[{"MPID":"c","MPName":"","MPVersion":"3","PerformanceMPID":"pm",)"
        R"("strSuperPrecisionMPID":"","ApplicationMode":2}]})";
    EXPECT_EQ(written(readFrom<DevicePELVOModelData>(text)), text);
}
