// Partner-cloud feedback, stream media servers, capability query and cloud
// P2P, device apps, and Sarvo live and playback records: keys with capitals
// and blanks, list elements, numbers, and round trips.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueTestUtil.h"
#include "CheckTables.h"
#include "JSONStruct/HTTP/HTTPCommonJSONStruct.h"

using namespace cattest;
using namespace protocol;

// Reading matches keys whatever their letter case, while writing uses the record's own spelling
// and member order. The text gives devinfo before the attachments, yet the expected output has
// DevInfo after the list, so the order of the input leaves no trace.
TEST(MekraFeedback, CapitalKeysFoundInSmallLettersAndAttachmentsAsPlainElements)
{
    const auto report = readFrom<MekraFeedbackInfo>(
        R"({"title":"Crash","clientversion":"3.1","QUESTIONTYPE":"bug","questiondes":"d","devinfo":"NVR",)"
        R"("emailaddr":"a@b.c","attachmentinfolist":[{"filepath":"/tmp/log.txt","FileSuffix":"txt","filesize":12},)"
        R"("x",null]})");
    EXPECT_EQ(report.Title, "Crash");
    EXPECT_EQ(report.EmailAddr, "a@b.c");
    // An object, a string and a null each take a place, so three elements in the text give three
    // records. ASSERT_EQ ends the test on a wrong size, before the indexing below could reach past
    // the end of the list.
    ASSERT_EQ(report.AttachmentInfoList.size(), 3u);
    EXPECT_EQ(report.AttachmentInfoList[0].FileSize, 12);
    // The element read from "x" is a default record, which still writes its full set of keys with
    // empty values.
    EXPECT_EQ(written(report.AttachmentInfoList[1]), R"({"FilePath":"","FileSuffix":"","FileSize":0})");
    EXPECT_EQ(written(report),
              R"({"Title":"Crash","ClientVersion":"3.1","QuestionType":"bug","QuestionDes":"d",)"
              R"("AttachmentInfoList":[{"FilePath":"/tmp/log.txt","FileSuffix":"txt","FileSize":12},)"
              R"({"FilePath":"","FileSuffix":"","FileSize":0},{"FilePath":"","FileSuffix":"","FileSize":0}],)"
              R"("DevInfo":"NVR","EmailAddr":"a@b.c"})");

    // File sizes of 2 GiB and more are held at the 32-bit bounds.
    const std::pair<const char*, int> sizes[] = {
        {"2147483647", 2147483647}, {"4294967296", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"-1e15", -2147483647 - 1}, {"1536.9", 1536},           {"-7.9", -7}};
    // 4294967296 is 2^32, so keeping just its low 32 bits would give 0; expecting 2147483647 tells
    // clamping from wrapping. Fractions are cut towards zero: -7.9 gives -7, where rounding down
    // would give -8. The lower bound is spelt -2147483647 - 1 because 2147483648 does not fit a
    // 32-bit int before the minus is applied.
    for (const auto& s : sizes) {
        const auto attachment = readFrom<MekraAttachmentInfo>(std::string(R"({"FileSize":)") + s.first + "}");
        EXPECT_EQ(attachment.FileSize, s.second) << s.first;
        // The clamped value is what gets written, not the number from the text: -1e15 comes back
        // as -2147483648.
        EXPECT_EQ(written(attachment), R"({"FilePath":"","FileSuffix":"","FileSize":)" + std::to_string(s.second) + "}")
            << s.first;
    }

    const auto reply = readFrom<MekraFeedbackInfoResponseData>(R"({"errorcode":3,"errormsg":"busy"})");
    EXPECT_EQ(written(reply), R"({"ErrorCode":3,"ErrorMsg":"busy"})");
}

TEST(StreamMediaServers, ListsOfAddressesResultsAndServers)
{
    // The port goes above 65535 on purpose: the record carries it as a plain number and applies no
    // port range.
    const auto add = readFrom<SmsAddInfo>(R"({"alias":"m","ipList":["10.0.0.1",5,null,"fe80::1"],"port":70000})");
    // Entries that are not strings become empty strings instead of being dropped, so the later
    // ones keep their index: "fe80::1" stays fourth. Code that walks such a list must expect empty
    // entries.
    EXPECT_EQ(add.ipList, (std::vector<std::string>{"10.0.0.1", "", "", "fe80::1"}));
    EXPECT_EQ(written(add), R"({"alias":"m","ipList":["10.0.0.1","","","fe80::1"],"port":70000})");
    EXPECT_TRUE(readFrom<SmsAddInfo>(R"({"alias":"m"})").ipList.empty());

    const auto results = readFrom<SmsResultListData>(R"({"smsResultList":[{"alias":"a","guid":"g","code":"0-0"},1]})");
    ASSERT_EQ(results.smsResultList.size(), 2u);
    EXPECT_EQ(written(results.smsResultList[1]), R"({"alias":"","guid":"","code":""})");

    // An array in place of an object also counts as an element and gives a default record, so the
    // real server stays at index 1.
    const auto servers = readFrom<SmsResponseListData>(R"({"smsResponseList":[[],{"guid":"g","port":-1}]})");
    ASSERT_EQ(servers.smsResponseList.size(), 2u);
    EXPECT_EQ(written(servers.smsResponseList[0]), R"({"guid":"","alias":"","ip":"","port":0})");
    EXPECT_EQ(servers.smsResponseList[1].port, -1);

    // Keys missing from the text are written all the same, with empty strings for alias and ip, so
    // the output cannot show which ones were sent.
    const auto modification = readFrom<SmsModificationReq>(R"({"port":70000})");
    EXPECT_EQ(written(modification), R"({"alias":"","ip":"","port":70000})");
}

TEST(CloudP2P, AccountKeyInAnyCaseAndPtzIsANumber)
{
    // The wrapper key is read with a small c and written with a capital one. The number 1 for
    // online sets a flag, which is then written as true and not as 1.
    const auto account = readFrom<CloudP2PAccountResultData>(
        R"({"cloudP2PAccountResult":{"name":"me","accessToken":"at","areaDomain":"eu","userToken":"ut","online":1}})");
    EXPECT_EQ(written(account), R"({"CloudP2PAccountResult":{"name":"me","accessToken":"at","areaDomain":"eu",)"
                                R"("userToken":"ut","online":true}})");

    // The same 3 goes to two kinds of field: supportPTZ is a number and keeps it, while
    // supportVoiceTalk is a flag and stays false, since a flag takes 1 or true. Turning supportPTZ
    // into a flag would lose its value.
    const auto caps = readFrom<CloudP2PCapabilitiesData>(
        R"({"cloudP2PCapabilities":{"supportPTZ":3,"supportVoiceTalk":3,"supportVideoLevel":2.9}})");
    EXPECT_EQ(caps.cloudP2PCapabilities.supportPTZ, 3);
    EXPECT_FALSE(caps.cloudP2PCapabilities.supportVoiceTalk);
    EXPECT_EQ(caps.cloudP2PCapabilities.supportVideoLevel, 2);

    const auto condition = readFrom<CapabilitiesQueryCondition>(R"({"capabilitiesFieldFilterList":["a",1,{},"b"]})");
    EXPECT_EQ(condition.capabilitiesFieldFilterList, (std::vector<std::string>{"a", "", "", "b"}));
    EXPECT_TRUE(readFrom<CapabilitiesQueryCondition>("{}").capabilitiesFieldFilterList.empty());

    // Secrets are carried as given; nothing stands in for an absent one.
    const auto configs = readFrom<CloudP2PConfigsData>(R"({"cloudP2PConfigs":{"appKey":"k","qzjloginauthaddr":"q"}})");
    EXPECT_EQ(configs.cloudP2PConfigs.appSecret, "");
    EXPECT_EQ(configs.cloudP2PConfigs.QzjLoginAuthAddr, "q");
}

TEST(DeviceApps, UpperCamelKeysAndTheirLists)
{
    // The key is written back as GUIDlist, with a small l, though the text spells it GUIDList; a
    // reader that minds letter case must look for the written form.
    const auto task = readFrom<AppTask>(R"({"appPath":"/apps/a.pkg","GUIDList":["d1",2,"d3"]})");
    EXPECT_EQ(task.GUIDlist, (std::vector<std::string>{"d1", "", "d3"}));
    EXPECT_EQ(written(task), R"({"appPath":"/apps/a.pkg","GUIDlist":["d1","","d3"]})");
    EXPECT_TRUE(readFrom<AppTask>(R"({"appPath":"x"})").GUIDlist.empty());

    // Wrapper and list keys both start with a small letter here and are still found at each level
    // of nesting; the output restores their capitals.
    const auto apps =
        readFrom<AppListData>(R"({"appList":{"appInfoList":[{"id":4,"name":"Count","softVersion":"1.2"},"x"]}})");
    ASSERT_EQ(apps.appList.AppInfoList.size(), 2u);
    EXPECT_EQ(apps.appList.AppInfoList[0].id, 4);
    EXPECT_EQ(written(apps), R"({"AppList":{"AppInfoList":[{"id":4,"name":"Count","softVersion":"1.2"},)"
                             R"({"id":0,"name":"","softVersion":""}]}})");

    // The key ID is found despite its capitals, but the quoted "4" is not converted to a number,
    // so id keeps its default 0. The mismatch does not stop the read: manualCmd is still filled.
    const auto manage = readFrom<AppManage>(R"({"ID":"4","manualCmd":"restart"})");
    EXPECT_EQ(manage.id, 0);
    EXPECT_EQ(manage.manualCmd, "restart");
}

TEST(SarvoLive, PreviewFlagWrapperKeyAndSessionDefaults)
{
    // A flag is not the C rule of "anything but zero": 2 gives false. The last row has escaped
    // quotes, so its text holds the string "1", which gives false too.
    const std::pair<const char*, bool> flags[] = {{"1", true}, {"true", true}, {"2", false}, {"\"1\"", false}};
    for (const auto& f : flags)
        EXPECT_EQ(readFrom<SarvoPreview>(std::string(R"({"isDailPreview":)") + f.first + "}").isDailPreview, f.second)
            << f.first;

    // The wrapper is read with a capital S and written with a small one; the three ports absent
    // from the text are written as 0.
    const auto port = readFrom<SarvoSMSPortData>(R"({"SarvoSMSPort":{"strIP":"10.0.0.9","videoPort":6000}})");
    EXPECT_EQ(written(port), R"({"sarvoSMSPort":{"strIP":"10.0.0.9","videoPort":6000,"videoPortVIC":0,)"
                             R"("audioPort":0,"playbackPort":0}})");

    const auto session = readFrom<SessionIDData>(R"({"deviceID":"dev"})");
    EXPECT_EQ(session.sessionID, 0);
    // A sessionID of 0 could be a sent zero or a missing key, and the value alone cannot tell them
    // apart. The present keys can, so code that needs the difference must ask hasPresentKey.
    EXPECT_FALSE(session.hasPresentKey("sessionID"));
    EXPECT_TRUE(session.hasPresentKey("deviceID"));

    // Records are values: a copy carries the fields and the present keys.
    SarvoVoice voice = readFrom<SarvoVoice>(R"({"channel":2,"strIP":"10.0.0.2"})");
    // The copy is taken before channel changes to 9, so finding 2 in it below shows that the two
    // records share no storage for the field.
    const SarvoVoice copy = voice;
    voice.channel = 9;
    EXPECT_EQ(copy.channel, 2);
    EXPECT_TRUE(copy.hasPresentKey("strIP"));
    EXPECT_EQ(written(copy), R"({"channel":2,"strIP":"10.0.0.2","audioPort":0})");
}

TEST(SarvoPlayback, BlanksBelongToTheKeysAndStopTimeIsSpeltPerRecord)
{
    // " FileName " needs both blanks; the letters may be in any case.
    EXPECT_EQ(readFrom<RecFileInfo>(R"({"FileName":"a.mp4"})").FileName, "");
    EXPECT_EQ(readFrom<RecFileInfo>(R"({" FileName":"a.mp4"})").FileName, "");
    EXPECT_EQ(readFrom<RecFileInfo>(R"({" filename ":"a.mp4"})").FileName, "a.mp4");

    // The list key has a leading blank and no trailing one, unlike " FileName " with both.
    // StopTime lands in stopTime because just the letter case differs.
    const auto found = readFrom<SarvoRecFindResult>(
        R"({" RecFileInfoList":[{" FileName ":"a.mp4","StopTime":"10:00","FileSize":5},7]})");
    ASSERT_EQ(found.RecFileInfoList.size(), 2u);
    EXPECT_EQ(found.RecFileInfoList[0].stopTime, "10:00");
    EXPECT_EQ(written(found.RecFileInfoList[1]), written(RecFileInfo()));
    // Without its leading blank the list key is not recognised, so the list stays empty although
    // the text holds an element.
    EXPECT_TRUE(readFrom<SarvoRecFindResult>(R"({"RecFileInfoList":[{}]})").RecFileInfoList.empty());

    auto search = readFrom<SarvoFindRecFileParam>(R"({"StopTime":"23:59","channel":3})");
    EXPECT_EQ(search.stopTime, "23:59");
    // SearchType, Channel, RecordType and StartTime are written first, which puts stopTime at
    // index 4. The two records spell this key differently, and written text must keep each
    // spelling.
    EXPECT_EQ(writtenKeys(search)[4], "stopTime");
    EXPECT_EQ(writtenKeys(PlayBackbyTime())[1], "StopTime");

    // A second read empties the list whose key is missing and keeps scalars.
    auto result = found;
    readInto(result, "{}");
    EXPECT_TRUE(result.RecFileInfoList.empty());
    // This text names neither Channel nor StopTime, so the 3 from the first read survives. A
    // record used for several reads therefore keeps old scalars; start from a new one where that
    // matters.
    readInto(search, R"({"TimeType":1})");
    EXPECT_EQ(search.Channel, 3);

    const auto playback = readFrom<SarvoPlayBackParam>(
        R"({"playbackbyname":{"FileName":"a.mp4","SeekType":1},"StreamSever":{"StreamIP":"10.0.0.3"},)"
        R"("PlayBackbyTime":"now","Channel":2})");
    EXPECT_EQ(playback.playBackbyName.FileName, "a.mp4");
    EXPECT_EQ(playback.streamSever.StreamIP, "10.0.0.3");
    // PlayBackbyTime holds a string where an object belongs. The key counts as present, yet the
    // nested record keeps its defaults, so presence says nothing about whether the value had a
    // usable type.
    EXPECT_TRUE(playback.hasPresentKey("PlayBackbyTime"));
    EXPECT_EQ(written(playback.playBackbyTime), written(PlayBackbyTime()));
}

// Texts in write order that read into a record and write back unchanged.
TEST(CloudStreamingRoundTrips, FilledRecordsWriteBackWhatTheyRead)
{
    // Output is compared with the input as an exact string, so a new row must give each key the
    // record writes, in its write order and spelling, with values that reading leaves alone. A key
    // left out would come back with its default and fail the row. Mostly non-default values are
    // used because a field that was never read would otherwise go unnoticed. The first member of a
    // row is just the label printed on failure.
    runRoundTrips({
        {"MekraFeedbackInfoResponseData", &roundTrip<MekraFeedbackInfoResponseData>,
         R"({"ErrorCode":-2,"ErrorMsg":"no"})"},
        {"SmsResultListData", &roundTrip<SmsResultListData>,
         R"({"smsResultList":[{"alias":"a","guid":"g","code":"0-0"},{"alias":"b","guid":"h","code":"3-1"}]})"},
        {"SmsResponseData", &roundTrip<SmsResponseData>,
         R"({"smsResponse":{"guid":"g","alias":"a","ip":"10.0.0.1","port":554}})"},
        {"SmsGuidList", &roundTrip<SmsGuidList>, R"({"guidList":["g1","g2"]})"},
        {"CloudP2PCapabilitiesData", &roundTrip<CloudP2PCapabilitiesData>,
         R"({"cloudP2PCapabilities":{"supportVideoLevel":2,"supportVoiceTalk":true,"supportPTZ":3,"videoLev":1,)"
         R"("shared":"s","sptExtShort":"x"}})"},
        {"CloudP2PConfigsData", &roundTrip<CloudP2PConfigsData>,
         R"({"cloudP2PConfigs":{"authAddr":"a","openAddr":"o","appKey":"k","appSecret":"s","pushSecret":"p",)"
         R"("loginVersion":"2","QzjLoginAuthAddr":"q"}})"},
        {"CloudP2PAccountInfo", &roundTrip<CloudP2PAccountInfo>,
         R"({"accessToken":"a","areaDomain":"d","tokenFileName":"t.json","tokenFileContent":"{}","userToken":"u"})"},
        {"AppManage", &roundTrip<AppManage>, R"({"id":4,"manualCmd":"stop"})"},
        {"SarvoPreview", &roundTrip<SarvoPreview>,
         R"({"channel":1,"linkMode":2,"streamType":1,"strIP":"10.0.0.4","videoPort":6001,"isDailPreview":true})"},
        {"PushStream", &roundTrip<PushStream>, R"({"streamSessionID":12,"streamType":1})"},
        {"SessionIDData", &roundTrip<SessionIDData>, R"({"sessionID":-5,"deviceID":"d"})"},
        {"SarvoFindRecFileParam", &roundTrip<SarvoFindRecFileParam>,
         R"({"SearchType":1,"Channel":2,"RecordType":3,"StartTime":"a","stopTime":"b","StartIndex":4,)"
         R"("MaxFileCountPer":50,"TimeType":1})"},
        {"SarvoRecFindResult", &roundTrip<SarvoRecFindResult>,
         R"({" RecFileInfoList":[{" FileName ":"a.mp4","StartTime":"s","stopTime":"e","FileSize":1024,)"
         R"("FileMainType":1,"FileSubType":2,"FileIndex":3,"TimeDiffH":-8,"TimeDiffM":30}]})"},
        {"SarvoPlayBackParam", &roundTrip<SarvoPlayBackParam>,
         R"({"Channel":1,"PlayBackMode":2,"StreamPackage":1,"PlayBackbyName":{"FileName":"a","SeekType":1,)"
         R"("FileOffset":2,"FileSpan":3},"PlayBackbyTime":{"StartTime":"s","StopTime":"e","LocalOrUTC":1,)"
         R"("DuplicateSegment":0},"StreamSever":{"StreamIP":"10.0.0.5","StreamPlayBackPort":7000}})"},
        {"SarvoPlayBackOperateParam", &roundTrip<SarvoPlayBackOperateParam>, R"({"OperateMode":3,"SessionID":9})"},
    });
}
