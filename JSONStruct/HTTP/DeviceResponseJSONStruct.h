/*
 * Gathers everything known of one device in a flat record, with nested records for login failures,
 * the upgrade state and the resources. PROTOCOL_RECORD works in three steps: it binds members to
 * keys, then fixes the order of reading, then the order of writing. The two orders are kept apart
 * because they differ, and the reading order matters, since one field is converted according to
 * another. The list record and the single-device reply of the modification header both nest this
 * type, so a change here reaches both.
 */
#pragma once

// One managed device as the HTTP interface hands it out: identity, address,
// login data and state, capabilities, channel numbering, version, upgrade
// state and the lists of its resources.

#include <string>
#include <vector>

#include "JSONStruct/HTTP/DeviceUpgradeJSONStruct.h"
#include "JSONStruct/HTTP/ResourceElementJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// "remark" and "isAuthenticationSuccess" are read but never written;
// "useTls" is written before "upnpMappingMode"; with encodeType 6 the
// software version is converted to the local code page while it is read.
struct DeviceResponse : ReturnRecord<DeviceResponse>
{
    // The members stand in their own order, which is not that of the JSON; the two order lists
    // below decide that.
    std::string guid;
    std::string alias;
    int deviceCategory = 0;
    int deviceType = 0;
    int deviceClass = 0;
    int addMode = 0;
    std::string address;
    int port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    std::string serialNo;
    // Bound with readOnly, so a value that was read is lost when the record is written out again.
    std::string remark;
    int loginMode = 0;
    bool enableDDNS = false;
    // Read before useTls but written after it. Keep both orders in mind when adding a key next to
    // these two.
    int upnpMappingMode = 0;
    int useTls = 0;
    int deviceMode = 0;
    bool encrypt = false;
    std::string streamKey;
    bool isOnline = false;
    // Read only, like remark, and therefore absent from the writing order.
    bool isAuthenticationSuccess = false;
    std::string code;
    std::string loginIp;
    int loginPort = 0;
    int httpPort = 0;
    // A nested record, so its values sit in an object of their own under "loginFailParam".
    LoginFailParam loginFailParam;
    // The three start numbers and audioChanNum are carried as plain integers; nothing here
    // compares them with the length of channelList.
    int startChanNo = 0;
    int startDChanNo = 0;
    int startTalkDChan = 0;
    int audioChanNum = 0;
    // Must be read before softwareVersion, whose conversion depends on it. Its starting 0 means no
    // conversion.
    int encodeType = 0;
    // Only this text is treated according to encodeType; alias and the other strings are bound as
    // ordinary fields.
    std::string softwareVersion;
    bool supportWeb = false;
    bool supportWebInsert = false;
    // Starts at true, unlike the flags around it, so a record nobody has filled in says yes here.
    bool showClientRemote = true;
    bool supportClientVCAConfig = false;
    // Also true from the start; code that builds a record for a device without this setting has to
    // clear it itself.
    bool securityHasSet = true;
    // Four separate integers follow, and there is no support3. The gap is in the JSON keys too, so
    // do not renumber them.
    int support = 0;
    int support1 = 0;
    int support2 = 0;
    int support4 = 0;
    int multiStreamProto = 0;
    // Text, although it stands among integer settings.
    std::string componentId;
    int encryptLevel = 0;
    int sdkLoginMode = 0;
    int supportZUNDA = 0;
    bool loginAbnormalEnable = false;
    // Kept as the text that was read; no time format is checked or converted here.
    std::string loginTime;
    std::string ipAddress;
    // Starts at -1, which keeps an unfilled record apart from one that holds a count of 0.
    int failTimes = -1;
    // Written in full as an object of its own, after failTimes and before the two access keys.
    DeviceUpgrade deviceUpgrade;
    // The fourteen resource lists start here. Each is a vector of its own record type and is empty
    // until filled. In the JSON, taskList follows channelList directly and radarList follows
    // alarmOutputList, while here both stand further down.
    std::vector<Channel> channelList;
    std::vector<AlarmInput> alarmInputList;
    std::vector<AlarmOutput> alarmOutputList;
    std::vector<Door> doorList;
    std::vector<CardReader> cardReaderList;
    std::vector<LaneController> laneControllerList;
    std::vector<Relay> relayList;
    std::vector<Partition> partitionList;
    std::vector<Zone> zoneList;
    std::vector<Radar> radarList;
    // The key is "portList", although the element type is SwitchPort; it has nothing to do with
    // the integer port above.
    std::vector<SwitchPort> portList;
    std::vector<Task> taskList;
    std::vector<AudioInput> audioInputList;
    std::vector<Broadcast> broadcastList;
    // Begins with a capital, as does its JSON key, so a search for the lower camel case spelling
    // will not find it.
    bool AudioCompliance = false;
    // Declared after the lists, but read and written before them, right after "deviceUpgrade"; the
    // same goes for secret_key.
    std::string access_key;
    std::string secret_key;
    bool analyzeSupportNewTask = false;
    bool supportTextSearch = false;
    // Starts at 128 whether or not supportTextSearch is set, so the number by itself does not show
    // that the search is available.
    int textSearchMaxNum = 128;

    // The encode type under which the software version arrives in UTF-8.
    static constexpr int kUtf8EncodeType = 6;

    // The member pointers and key texts are written out by hand and can differ; a renamed member
    // keeps its JSON key until the text is changed as well.
    PROTOCOL_RECORD(DeviceResponse)
    {
        // Binds the 72 members. All but three are ordinary fields: remark and
        // isAuthenticationSuccess are read only, and softwareVersion carries a condition that
        // receives the whole record. The condition can therefore look at encodeType: with 6 the
        // text is converted, with 0 it is left as it arrived.
        s.field(&Self::guid, "guid")
            .field(&Self::alias, "alias")
            .field(&Self::deviceCategory, "deviceCategory")
            .field(&Self::deviceType, "deviceType")
            .field(&Self::deviceClass, "deviceClass")
            .field(&Self::addMode, "addMode")
            .field(&Self::address, "address")
            .field(&Self::port, "port")
            .field(&Self::deviceInfo, "deviceInfo")
            .field(&Self::username, "username")
            .field(&Self::password, "password")
            .field(&Self::serialNo, "serialNo")
            .readOnly(&Self::remark, "remark")
            .field(&Self::loginMode, "loginMode")
            .field(&Self::enableDDNS, "enableDDNS")
            .field(&Self::upnpMappingMode, "upnpMappingMode")
            .field(&Self::useTls, "useTls")
            .field(&Self::deviceMode, "deviceMode")
            .field(&Self::encrypt, "encrypt")
            .field(&Self::streamKey, "streamKey")
            .field(&Self::isOnline, "isOnline")
            .readOnly(&Self::isAuthenticationSuccess, "isAuthenticationSuccess")
            .field(&Self::code, "code")
            .field(&Self::loginIp, "loginIp")
            .field(&Self::loginPort, "loginPort")
            .field(&Self::httpPort, "httpPort")
            .field(&Self::loginFailParam, "loginFailParam")
            .field(&Self::startChanNo, "startChanNo")
            .field(&Self::startDChanNo, "startDChanNo")
            .field(&Self::startTalkDChan, "startTalkDChan")
            .field(&Self::audioChanNum, "audioChanNum")
            .field(&Self::encodeType, "encodeType")
            .localTextWhen(&Self::softwareVersion, "softwareVersion",
                           [](const Self& r) { return r.encodeType == kUtf8EncodeType; })
            .field(&Self::supportWeb, "supportWeb")
            .field(&Self::supportWebInsert, "supportWebInsert")
            .field(&Self::showClientRemote, "showClientRemote")
            .field(&Self::supportClientVCAConfig, "supportClientVCAConfig")
            .field(&Self::securityHasSet, "securityHasSet")
            .field(&Self::support, "support")
            .field(&Self::support1, "support1")
            .field(&Self::support2, "support2")
            .field(&Self::support4, "support4")
            .field(&Self::multiStreamProto, "multiStreamProto")
            .field(&Self::componentId, "componentId")
            .field(&Self::encryptLevel, "encryptLevel")
            .field(&Self::sdkLoginMode, "sdkLoginMode")
            .field(&Self::supportZUNDA, "supportZUNDA")
            .field(&Self::loginAbnormalEnable, "loginAbnormalEnable")
            .field(&Self::loginTime, "loginTime")
            .field(&Self::ipAddress, "ipAddress")
            .field(&Self::failTimes, "failTimes")
            .field(&Self::deviceUpgrade, "deviceUpgrade")
            .field(&Self::channelList, "channelList")
            .field(&Self::alarmInputList, "alarmInputList")
            .field(&Self::alarmOutputList, "alarmOutputList")
            .field(&Self::doorList, "doorList")
            .field(&Self::cardReaderList, "cardReaderList")
            .field(&Self::laneControllerList, "laneControllerList")
            .field(&Self::relayList, "relayList")
            .field(&Self::partitionList, "partitionList")
            .field(&Self::zoneList, "zoneList")
            .field(&Self::radarList, "radarList")
            .field(&Self::portList, "portList")
            .field(&Self::taskList, "taskList")
            .field(&Self::audioInputList, "audioInputList")
            .field(&Self::broadcastList, "broadcastList")
            .field(&Self::AudioCompliance, "AudioCompliance")
            .field(&Self::access_key, "access_key")
            .field(&Self::secret_key, "secret_key")
            .field(&Self::analyzeSupportNewTask, "analyzeSupportNewTask")
            .field(&Self::supportTextSearch, "supportTextSearch")
            .field(&Self::textSearchMaxNum, "textSearchMaxNum");
        // Names all 72 keys. "encodeType" must stay ahead of "softwareVersion": were it read
        // later, the condition could still see the starting 0, and a UTF-8 version text would be
        // kept unconverted. Every key bound above belongs here, the two read-only ones included.
        s.readOrder({"guid",
                     "alias",
                     "deviceCategory",
                     "deviceType",
                     "deviceClass",
                     "addMode",
                     "address",
                     "port",
                     "deviceInfo",
                     "username",
                     "password",
                     "serialNo",
                     "remark",
                     "loginMode",
                     "enableDDNS",
                     "upnpMappingMode",
                     "useTls",
                     "deviceMode",
                     "encrypt",
                     "streamKey",
                     "isOnline",
                     "isAuthenticationSuccess",
                     "code",
                     "loginIp",
                     "loginPort",
                     "httpPort",
                     "loginFailParam",
                     "startChanNo",
                     "startDChanNo",
                     "startTalkDChan",
                     "audioChanNum",
                     "encodeType",
                     "softwareVersion",
                     "supportWeb",
                     "supportWebInsert",
                     "showClientRemote",
                     "supportClientVCAConfig",
                     "securityHasSet",
                     "support",
                     "support1",
                     "support2",
                     "support4",
                     "multiStreamProto",
                     "componentId",
                     "encryptLevel",
                     "sdkLoginMode",
                     "supportZUNDA",
                     "loginAbnormalEnable",
                     "loginTime",
                     "ipAddress",
                     "failTimes",
                     "deviceUpgrade",
                     "access_key",
                     "secret_key",
                     "channelList",
                     "taskList",
                     "alarmInputList",
                     "alarmOutputList",
                     "radarList",
                     "doorList",
                     "cardReaderList",
                     "laneControllerList",
                     "relayList",
                     "partitionList",
                     "zoneList",
                     "portList",
                     "audioInputList",
                     "broadcastList",
                     "AudioCompliance",
                     "analyzeSupportNewTask",
                     "supportTextSearch",
                     "textSearchMaxNum"});
        // Names 70 keys, the reading list without "remark" and "isAuthenticationSuccess". The
        // remaining difference is the pair "useTls" and "upnpMappingMode", which change places. A
        // new field that is to be written must be added to this list as well as to the reading
        // one.
        s.writeOrder({"guid",
                      "alias",
                      "deviceCategory",
                      "deviceType",
                      "deviceClass",
                      "addMode",
                      "address",
                      "port",
                      "deviceInfo",
                      "username",
                      "password",
                      "serialNo",
                      "loginMode",
                      "enableDDNS",
                      "useTls",
                      "upnpMappingMode",
                      "deviceMode",
                      "encrypt",
                      "streamKey",
                      "isOnline",
                      "code",
                      "loginIp",
                      "loginPort",
                      "httpPort",
                      "loginFailParam",
                      "startChanNo",
                      "startDChanNo",
                      "startTalkDChan",
                      "audioChanNum",
                      "encodeType",
                      "softwareVersion",
                      "supportWeb",
                      "supportWebInsert",
                      "showClientRemote",
                      "supportClientVCAConfig",
                      "securityHasSet",
                      "support",
                      "support1",
                      "support2",
                      "support4",
                      "multiStreamProto",
                      "componentId",
                      "encryptLevel",
                      "sdkLoginMode",
                      "supportZUNDA",
                      "loginAbnormalEnable",
                      "loginTime",
                      "ipAddress",
                      "failTimes",
                      "deviceUpgrade",
                      "access_key",
                      "secret_key",
                      "channelList",
                      "taskList",
                      "alarmInputList",
                      "alarmOutputList",
                      "radarList",
                      "doorList",
                      "cardReaderList",
                      "laneControllerList",
                      "relayList",
                      "partitionList",
                      "zoneList",
                      "portList",
                      "audioInputList",
                      "broadcastList",
                      "AudioCompliance",
                      "analyzeSupportNewTask",
                      "supportTextSearch",
                      "textSearchMaxNum"});
    }
};

// Several devices under one key. Each element is a full DeviceResponse with all its resource
// lists, so the body grows with both the devices and their resources.
struct DeviceResponseListData : ReturnRecord<DeviceResponseListData>
{
    std::vector<DeviceResponse> deviceResponseList;

    PROTOCOL_RECORD(DeviceResponseListData) { s.field(&Self::deviceResponseList, "deviceResponseList"); }
};

} // namespace protocol

// The records of this header, compiled once in DeviceResponseJSONStruct.cpp.
#define PROTOCOL_DEVICE_RESPONSE_RECORDS(X) \
    X(DeviceResponse) \
    X(DeviceResponseListData)
// Both records are declared from the one list above, which the .cpp expands again to compile them;
// keep new types in that list and not in separate lines.
PROTOCOL_DEVICE_RESPONSE_RECORDS(PROTOCOL_EXTERN_RECORD)
