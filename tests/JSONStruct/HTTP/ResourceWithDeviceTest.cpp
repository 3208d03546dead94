// The replies that pair a resource with its device, the channels of a
// device with its name, and the resource queries: what each reads under
// which key, what it keeps when a key is missing, and round trips.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "CatalogueTestUtil.h"
#include "CheckTables.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

using namespace cattest;
using namespace protocol;

namespace {

// A device record with one element in a few of its lists.
const char* kDevice = R"({"guid":"dev","alias":"Controller","deviceCategory":3,"isOnline":true,)"
                      R"("channelList":[{"guid":"c"}],"doorList":[{"guid":"d"}],"zoneList":[{"guid":"z"}]})";

// Reads the resource-with-device reply R from text made of its resource key
// and a device, and tells what it holds.
struct Shape
{
    // Only labels failures; it takes no part in reading.
    const char* record;
    // Held without quotes and in the spelling that is written, since it is also compared with the
    // written keys.
    const char* resourceKey;
    std::function<std::string(const std::string&)> resourceGuid; // after a read of the text
    // Like the other readers here, it parses the text into a new record on each call, so nothing
    // carries over from one check to the next.
    std::function<std::string(const std::string&)> deviceGuid;
    std::function<size_t(const std::string&)> deviceDoors;
    // Takes no text, because it lists the keys of a default-built reply.
    std::function<std::vector<std::string>()> writtenKeys;
};

// Both types are deduced from the member pointer: &DoorAndDeviceInfoRsp::door makes R the door
// reply and Res the type of its door. The member has to be declared in R itself, since a pointer
// to an inherited member would make R the base class.
template <class R, class Res>
Shape shape(const char* record, const char* key, Res R::*resource)
{
    // The member pointer is captured by value because the functions outlive this call. Each
    // returns a copy of the guid, taken before the temporary record is destroyed. Storing them as
    // std::function lets replies of different types share one table.
    return {record,
            key,
            [resource](const std::string& text) { return (readFrom<R>(text).*resource).guid; },
            [](const std::string& text) { return readFrom<R>(text).deviceResponse.guid; },
            [](const std::string& text) { return readFrom<R>(text).deviceResponse.doorList.size(); },
            [] { return cattest::writtenKeys(R()); }};
}

const Shape kShapes[] = {
    shape("ChannelAndDeviceInfoRsp", "channel", &ChannelAndDeviceInfoRsp::channel),
    shape("TaskAndDeviceInfoRsp", "task", &TaskAndDeviceInfoRsp::task),
    shape("AlarmInputAndDeviceInfoRsp", "alarmInput", &AlarmInputAndDeviceInfoRsp::alarmInput),
    shape("ZoneAndDeviceInfoRsp", "zone", &ZoneAndDeviceInfoRsp::zone),
    shape("DoorAndDeviceInfoRsp", "door", &DoorAndDeviceInfoRsp::door),
    shape("CardReaderAndDeviceInfoRsp", "cardReader", &CardReaderAndDeviceInfoRsp::cardReader),
    shape("AudioInAndDeviceInfoRsp", "audioIn", &AudioInAndDeviceInfoRsp::audioIn),
    shape("BroadcastAndDeviceInfoRsp", "Broadcast", &BroadcastAndDeviceInfoRsp::broadcast),
};

// Adds the outer braces only; the caller supplies the members with any commas between them.
std::string object(const std::string& members)
{
    return "{" + members + "}";
}

} // namespace

// The same steps run for each reply in the table. For the door reply the full text is
// {"door":{"guid":"r1"},"deviceResponse":{...}}.
TEST(ResourceWithDevice, EveryReplyReadsItsResourceThenTheDevice)
{
    for (const Shape& s : kShapes) {
        // Quoted here because it is pasted into JSON text, whereas the written keys are compared
        // without quotes.
        const std::string key = std::string("\"") + s.resourceKey + "\"";
        const std::string resource = key + R"(:{"guid":"r1"})";
        const std::string both = object(resource + R"(,"deviceResponse":)" + kDevice);
        EXPECT_EQ(s.resourceGuid(both), "r1") << s.record;
        EXPECT_EQ(s.deviceGuid(both), "dev") << s.record;
        // kDevice has one door, so 1 shows that the device's lists are read along with its
        // scalars.
        EXPECT_EQ(s.deviceDoors(both), 1u) << s.record;
        // Writing has one fixed spelling and order, the resource first, although reading accepts
        // any case.
        EXPECT_EQ(s.writtenKeys(), (std::vector<std::string>{s.resourceKey, "deviceResponse"})) << s.record;

        // Either member missing: the other is read, the missing one stays default.
        EXPECT_EQ(s.resourceGuid(object(resource)), "r1") << s.record;
        EXPECT_EQ(s.deviceGuid(object(resource)), "") << s.record;
        EXPECT_EQ(s.resourceGuid(object(std::string(R"("deviceResponse":)") + kDevice)), "") << s.record;

        // Keys match whatever the case of their letters.
        std::string upper = key;
        // The cast matters because toupper is undefined for negative char values. Quotes pass
        // through unchanged, so "door" becomes "DOOR" with its quotes intact.
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(s.resourceGuid(object(upper + R"(:{"guid":"r2"})")), "r2") << s.record;

        // The resource under another reply's key is not this reply's resource.
        const char* other = std::string(s.resourceKey) == "door" ? "\"zone\"" : "\"door\"";
        // The foreign key must differ from the reply's own, so the door reply is given "zone" and
        // the others "door".
        EXPECT_EQ(s.resourceGuid(object(std::string(other) + R"(:{"guid":"r3"})")), "") << s.record;
    }
}

TEST(ResourceWithDevice, ANestedKeyThatIsNoObjectIsPresentAndEmptiesTheDeviceLists)
{
    // Fills scalars and lists first, so that the second read has something to keep or to empty.
    auto reply = readFrom<DoorAndDeviceInfoRsp>(std::string(R"({"door":{"guid":"d1","location":"hall"},)") +
                                                R"("deviceResponse":)" + kDevice + "}");
    ASSERT_EQ(reply.deviceResponse.doorList.size(), 1u);
    // Reads into the same record, with a string and an array where objects are expected.
    readInto(reply, R"({"door":"d2","deviceResponse":[1,2]})");
    // Presence depends on the key alone, not on whether its value could be used.
    EXPECT_TRUE(reply.hasPresentKey("door"));
    EXPECT_TRUE(reply.hasPresentKey("deviceResponse"));
    // Scalars keep what the first read gave; lists are emptied.
    EXPECT_EQ(reply.door.guid, "d1");
    EXPECT_EQ(reply.door.location, "hall");
    EXPECT_EQ(reply.deviceResponse.guid, "dev");
    // All three lists held one element after the first read, so being empty is the work of the
    // second.
    EXPECT_TRUE(reply.deviceResponse.doorList.empty());
    EXPECT_TRUE(reply.deviceResponse.channelList.empty());
    EXPECT_TRUE(reply.deviceResponse.zoneList.empty());

    // An absent nested key keeps the nested record whole, lists included.
    auto zone =
        readFrom<ZoneAndDeviceInfoRsp>(std::string(R"({"zone":{"detectorType":4},"deviceResponse":)") + kDevice + "}");
    // "zone" is present but names only one member, and "deviceResponse" is absent altogether.
    readInto(zone, R"({"zone":{"name":"Hall"}})");
    // The number 4 was stored as the text "4", and it survives because the second text has no
    // "detectorType".
    EXPECT_EQ(zone.zone.detectorType, "4");
    EXPECT_EQ(zone.zone.name, "Hall");
    EXPECT_EQ(zone.deviceResponse.zoneList.size(), 1u);
}

TEST(ResourceWithDevice, TheFilterLeavesOutTheReplysOwnKeysOnly)
{
    CardReaderAndDeviceInfoRsp reply;
    reply.cardReader.name = "R";
    // Each call replaces the filter set before it. The last call below lists only "guid", and
    // "deviceResponse" is written again.
    reply.setSerializationFilter(SerializationIgnoreItemFeatures::IgnoreListed, {"deviceResponse"});
    EXPECT_EQ(written(reply), R"({"cardReader":{"guid":"","name":"R","no":0,"online":false,"doorNo":0}})");
    reply.setSerializationFilter(SerializationIgnoreItemFeatures::WriteOnlyListed, {"deviceResponse"});
    EXPECT_EQ(writtenKeys(reply), (std::vector<std::string>{"deviceResponse"}));
    // "guid" of the nested records is not the reply's key: they write it.
    reply.setSerializationFilter(SerializationIgnoreItemFeatures::IgnoreListed, {"guid"});
    // rfind with position 0 can match only at the start, so a result of 0 means the text begins
    // with this prefix.
    EXPECT_EQ(written(reply).rfind(R"({"cardReader":{"guid":"","name":"R",)", 0), 0u);
    EXPECT_NE(written(reply).find(R"("deviceResponse":{"guid":"",)"), std::string::npos);
}

TEST(AudioAndBroadcast, CapitalisedKeysAreFoundInAnyCaseAndAudioKeysAreNotShared)
{
    // Both capitalised keys are given in lower case, at the outer and the inner level.
    const auto broadcast = readFrom<BroadcastAndDeviceInfoRspData>(
        R"({"broadcastanddeviceinforsp":{"broadcast":{"guid":"b1","childDevID":"child","childDevIndex":2}}})");
    EXPECT_EQ(broadcast.broadcastAndDeviceInfoRsp.broadcast.childDevID, "child");
    EXPECT_EQ(writtenKeys(broadcast), (std::vector<std::string>{"BroadcastAndDeviceInfoRsp"}));
    EXPECT_EQ(writtenKeys(broadcast.broadcastAndDeviceInfoRsp),
              (std::vector<std::string>{"Broadcast", "deviceResponse"}));

    // The fraction is cut off, not rounded: 3.9 becomes 3.
    const auto info = readFrom<BroadcastData>(R"({"BROADCASTINFO":{"name":"Hall","childDevIndex":3.9}})");
    EXPECT_EQ(written(info),
              R"({"BroadcastInfo":{"guid":"","name":"Hall","no":0,"online":false,"childDevID":"","childDevIndex":3}})");

    // The reply knows "audioIn" and the data record "audioInputInfo". Each ignores the other's
    // key, while a mere difference in case, as in "AudioInputInfo", is still found.
    EXPECT_EQ(readFrom<AudioInAndDeviceInfoRsp>(R"({"audioInputInfo":{"guid":"a1"}})").audioIn.guid, "");
    EXPECT_EQ(readFrom<AudioInputData>(R"({"audioIn":{"guid":"a1"}})").audioInputInfo.guid, "");
    EXPECT_EQ(readFrom<AudioInputData>(R"({"AudioInputInfo":{"guid":"a1","online":1}})").audioInputInfo.guid, "a1");
}

TEST(ResourceQueries, ChannelsOfADeviceWithItsName)
{
    const auto rsp = readFrom<ChannelsAndDeviceInfoRspData>(
        R"({"channelsAndDeviceInfoRsp":{"channelList":[{"guid":"c1","no":1,"enable":true},7,"c3"],)"
        R"("deviceNameInfo":{"alias":"NVR","deviceCategory":2.5}}})");
    const auto& list = rsp.channelsAndDeviceInfoRsp.channelList;
    // Stops the test on a wrong size, since the lines below index up to list[2]. The 7 and "c3"
    // are not skipped: each leaves a default channel in its place.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].enable);
    EXPECT_EQ(written(list[1]), written(Channel()));
    EXPECT_EQ(written(list[2]), written(Channel()));
    EXPECT_EQ(rsp.channelsAndDeviceInfoRsp.deviceNameInfo.deviceCategory, 2);

    EXPECT_EQ(written(readFrom<ChannelsAndDeviceInfoRsp>(R"({"deviceNameInfo":{"alias":"x"}})")),
              R"({"channelList":[],"deviceNameInfo":{"alias":"x","deviceCategory":0}})");
}

TEST(ResourceQueries, FlagsAndChannelIndexes)
{
    // A number counts as true when its whole part is 1: 1.5 is cut to 1 and is true, while 2 and
    // -1 are false. The quoted "true" is a string and gives false.
    const std::pair<const char*, bool> flags[] = {{"true", true},      {"1", true},     {"1.5", true},
                                                  {"2", false},        {"0", false},    {"-1", false},
                                                  {"\"true\"", false}, {"null", false}, {"false", false}};
    for (const auto& f : flags) {
        const std::string need = std::string(R"({"needDeviceResponse":)") + f.first + "}";
        EXPECT_EQ(readFrom<ChannelQueryReq>(need).needDeviceResponse, f.second) << f.first;
        EXPECT_EQ(readFrom<DoorQueryReq>(need).needDeviceResponse, f.second) << f.first;
        EXPECT_EQ(readFrom<ChannelParamReq>(std::string(R"({"needZeroChennel":)") + f.first + "}").needZeroChennel,
                  f.second)
            << f.first;
    }
    // The correctly spelt key is another key.
    EXPECT_FALSE(readFrom<ChannelParamReq>(R"({"needZeroChannel":true})").needZeroChennel);

    const auto param =
        readFrom<ChannelParamReq>(R"({"needZeroChennel":true,"channelIdxList":[1,"2",3.7,true,null,{}]})");
    // Every element keeps its position. 3.7 is cut to 3 and true becomes 1, while the string "2",
    // null and the object become 0.
    EXPECT_EQ(param.channelIdxList, (std::vector<int>{1, 0, 3, 1, 0, 0}));
    EXPECT_EQ(written(param), R"({"needZeroChennel":true,"channelIdxList":[1,0,3,1,0,0]})");

    // The keys come in the opposite order and capitalised; the written text has the record's own
    // order and spelling.
    const auto alarm = readFrom<AlarmInputQueryReq>(R"({"Type":2,"NeedDeviceResponse":true})");
    EXPECT_EQ(written(alarm), R"({"needDeviceResponse":true,"type":2})");
}

// Texts in write order that read into a record and write back unchanged.
TEST(ResourceWithDevice, FilledRecordsWriteBackWhatTheyRead)
{
    // Without zones: a zone's detector type, written as text, reads back as 0.
    const std::string device = written(readFrom<DeviceResponse>(
        R"({"guid":"dev","alias":"Controller","isOnline":true,"channelList":[{"guid":"c"}],"doorList":[{"guid":"d"}]})"));
    // The device text is itself the output of a write, so it holds the full set of keys in write
    // order and can be embedded unchanged. kDevice would not do, as it leaves out keys that
    // writing adds. The "}}" after the device closes the reply and its wrapper. A member added to
    // one of these records must be added to its text too.
    runRoundTrips({
        {"ChannelAndDeviceInfoRspData", &roundTrip<ChannelAndDeviceInfoRspData>,
         R"({"channelAndDeviceInfoRsp":{"channel":{"type":1,"guid":"c","name":"Gate","no":2,"enable":true,)"
         R"("online":true,"enablePicture":true},"deviceResponse":)" +
             device + "}}"},
        {"TaskAndDeviceInfoRspData", &roundTrip<TaskAndDeviceInfoRspData>,
         R"({"taskAndDeviceInfoRsp":{"task":{"guid":"t","name":"Count","ID":"7","monitorPointIndex":"m",)"
         R"("channelNo":3,"enable":true,"online":false},"deviceResponse":)" +
             device + "}}"},
        {"AlarmInputAndDeviceInfoRspData", &roundTrip<AlarmInputAndDeviceInfoRspData>,
         R"({"alarmInputAndDeviceInfoRsp":{"alarmInput":{"type":2,"guid":"i","name":"Hall","no":4,"online":true},)"
         R"("deviceResponse":)" +
             device + "}}"},
        {"CardReaderAndDeviceInfoRspData", &roundTrip<CardReaderAndDeviceInfoRspData>,
         R"({"cardReaderAndDeviceInfoRsp":{"cardReader":{"guid":"r","name":"In","no":1,"online":true,"doorNo":2},)"
         R"("deviceResponse":)" +
             device + "}}"},
        {"AudioInAndDeviceInfoRspData", &roundTrip<AudioInAndDeviceInfoRspData>,
         R"({"audioInAndDeviceInfoRsp":{"audioIn":{"guid":"a","name":"Mic","no":1,"online":true},)"
         R"("deviceResponse":)" +
             device + "}}"},
        {"ChannelsAndDeviceInfoRspData", &roundTrip<ChannelsAndDeviceInfoRspData>,
         R"({"channelsAndDeviceInfoRsp":{"channelList":[{"type":0,"guid":"c","name":"n","no":1,"enable":true,)"
         R"("online":false,"enablePicture":false}],"deviceNameInfo":{"alias":"NVR","deviceCategory":1}}})"},
        {"DoorModification", &roundTrip<DoorModification>, R"({"name":"Front","location":"Hall"})"},
        {"AnalyzeChannelQueryReq", &roundTrip<AnalyzeChannelQueryReq>, R"({"subObjectID":"sub-1"})"},
        {"DownloadReq", &roundTrip<DownloadReq>, R"({"url":"https://10.0.0.1/a.bin"})"},
    });
}
