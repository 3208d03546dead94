// Reply bodies in the log: every place of the query layer that logs a body
// logs it in its log form (LogSafeText.h), so that Wi-Fi keys, passwords and
// session identifiers never reach the host's log, while the rest of the
// body, and the query's own text, stay as they were.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Abilex/WirelessRecords.h"
#include "Protocol/JSONStruct/LogSafeText.h"
#include "SimulatorTest.h"
#include "logical/interface/ParamInterface.h"

using ostrel::ParamInterface;
using ostrel_test::SimulatorTest;

namespace {

std::string replaced(std::string text, const std::string& what, const std::string& with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Every secret planted in this file's bodies.
const char* const kSecrets[] = {"office-key-1", "bridge-pass", "kv-key-7", "sess-0042", "kv-psk-9", "tok-55"};

class ReplyLogTest : public SimulatorTest
{
};

} // namespace

TEST_F(ReplyLogTest, VexnaWirelessReplyLogsItsKeysHidden)
{
    const std::string guid = addDevice("{vexna-radio}");
    Abilex::Wireless reported;
    reported.ssid = "office";
    reported.securityMode = "WPA2-personal";
    reported.channelWidth = "40";
    const std::string plain = reported.render();
    const std::string keys = "<WPA><algorithmType>AES</algorithmType><sharedKey>office-key-1</sharedKey>"
                             "<wpaKeyLength>12</wpaKeyLength></WPA><wpaKey>office-key-1</wpaKey>";
    const std::string closing = "</Wireless>";
    ASSERT_NE(plain.find(closing), std::string::npos) << plain;
    const std::string body = replaced(plain, closing, keys + closing);
    answer(guid, "GET /VEXNA/System/Network/interfaces/1/wireless", body);

    Abilex::Wireless wireless;
    ASSERT_TRUE(ParamInterface::getNetworkPortWirelessInfo(wireless, guid, "1"));
    EXPECT_EQ(wireless.ssid, "office");
    EXPECT_EQ(wireless.channelWidthText, "40MHz");

    // The same line as ever, the keys hidden, their length and the rest as reported.
    EXPECT_EQ(infos(),
              std::vector<std::string>{"Get Network Wireless Info:[" + replaced(body, "office-key-1", "***") + "]."});
}

// A reply with a status line before its XML: the host's reader skips it and
// reads the record in full, and the masker, which takes the body for JSON
// from its first byte, still hides the keys.
TEST_F(ReplyLogTest, VexnaWirelessReplyAfterAStatusLineLogsItsKeysHidden)
{
    const std::string guid = addDevice("{vexna-radio}");
    Abilex::Wireless reported;
    reported.ssid = "office";
    reported.securityMode = "WPA2-personal";
    const std::string plain = reported.render();
    const std::string closing = "</Wireless>";
    ASSERT_NE(plain.find(closing), std::string::npos) << plain;
    const std::string body =
        "OK\n" + replaced(plain, closing,
                          "<WPA><sharedKey>office-key-1</sharedKey></WPA><wpaKey>office-key-1</wpaKey>" + closing);
    answer(guid, "GET /VEXNA/System/Network/interfaces/1/wireless", body);

    Abilex::Wireless wireless;
    ASSERT_TRUE(ParamInterface::getNetworkPortWirelessInfo(wireless, guid, "1"));
    EXPECT_EQ(wireless.ssid, "office");
    EXPECT_EQ(infos(),
              std::vector<std::string>{"Get Network Wireless Info:[" + replaced(body, "office-key-1", "***") + "]."});
}

TEST_F(ReplyLogTest, KavroWirelessConfigsLogTheirKeysAndPasswordsHidden)
{
    const std::string guid = addKavroDevice("{kavro-radio}");
    const std::string body = R"({"WirelessConfigList": [{"networkCardID": 1, "id": 4, "SSID": "link-01",)"
                             R"( "securityMode": "WPA2-personal", "key": "kv-key-7", "password": "bridge-pass",)"
                             R"( "encryption": {"psk": "kv-psk-9", "keyIndex": 1}, "channelWidth": "80"}]})";
    answer(guid, "WIFIMgr/WirelessConfigList/GET", body);

    Abilex::Wireless wireless;
    ASSERT_TRUE(ParamInterface::getNetworkPortWirelessInfo(wireless, guid, "1"));
    EXPECT_EQ(wireless.ssid, "link-01");
    EXPECT_EQ(infos(), std::vector<std::string>{
                           R"(GET WirelessConfigList:[{"WirelessConfigList": [{"networkCardID": 1, "id": 4,)"
                           R"( "SSID": "link-01", "securityMode": "WPA2-personal", "key": "***", "password": "***",)"
                           R"( "encryption": {"psk": "***", "keyIndex": 1}, "channelWidth": "80"}]}].)"});
}

// Each place that logs a body, with a body that carries secrets: the line
// is logged where it always was, and no secret is in any line. The last one
// logs a body that does not parse, at Error.
TEST_F(ReplyLogTest, EveryLoggedBodyHidesItsSecrets)
{
    using Vantel::details::LogLevel;
    const std::string vexna = addDevice("{vexna-controller}");
    const std::string kavro = addKavroDevice("{kavro-switch}");
    struct Site
    {
        const char* name;
        std::string guid;
        const char* line;
        std::string body;
        std::function<bool()> query;
        LogLevel level;
        const char* logged; // how the line that holds the body starts
    };
    const std::vector<Site> sites = {
        {"VEXNA single request", vexna, "GET /VEXNA/System/status\r\n",
         "<DeviceStatus><sessionId>sess-0042</sessionId></DeviceStatus>",
         [&] {
             Abilex::DeviceStatus status;
             return ParamInterface::getSwitchDeviceStatus(status, vexna);
         },
         LogLevel::Info, "Get Switch Device Status:["},
        {"VEXNA search page", vexna, "POST /VEXNA/Transfers/AP/basicInfo?format=json",
         R"({"responseStatus":"OK","apInfoList":[{"deviceName":"ap-1","wpaKey":"office-key-1"}]})",
         [&] {
             Abilex::ApInfoList list;
             return ParamInterface::getApInfoList(list, vexna);
         },
         LogLevel::Info, "Get device {vexna-controller} apInfo list "},
        {"KAVRO search page", kavro, "PortMgr/SearchPortStatus/OPERATE",
         R"({"responseStatusStrg":"OK","numOfMatches":1,"MatchList":[{"portNo":1,"token":"tok-55"}]})",
         [&] {
             Abilex::SwitchesWorkState state;
             return ParamInterface::getSwitchesWorkState(state, kavro);
         },
         LogLevel::Info, "Get Switch Work State:["},
        {"KAVRO slot list", kavro, "PortMgr/GetSlotInfo/OPERATE",
         R"({"responseStatusStrg":"OK","SlotInfoList":[{"slotNo":1,"password":"bridge-pass"}]})",
         [&] {
             Abilex::SwitchSlotInfolList list;
             return ParamInterface::getSwitchSlotInfolList(list, kavro);
         },
         LogLevel::Info, "Get Switch Slot Info List:["},
        {"KAVRO capability that does not parse", kavro, "DynamicCapability/GetFunctions/OPERATE",
         R"({"WIFIMgr":{"key":"kv-key-7","password":{"value":"bridge-pass"},)",
         [&] {
             Abilex::CBridgeRegionCapabilities caps;
             return !ParamInterface::getBridgeRegionCapabilities(caps, kavro);
         },
         LogLevel::Error, "Failed to cJSON_Parse( ["},
    };
    for (const Site& site : sites) {
        SCOPED_TRACE(site.name);
        clearLog();
        const int control = m_sim->answerWith(site.guid, site.line, site.body);
        EXPECT_TRUE(site.query());
        const std::vector<std::string> lines = logged(site.level);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].rfind(site.logged, 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("***"), std::string::npos) << lines[0];
        for (const Vantel::details::LogRecord& record : records())
            for (const char* secret : kSecrets)
                EXPECT_EQ(record.message.find(secret), std::string::npos) << secret << " in " << record.message;
        m_sim->removeControl(control);
    }
}
