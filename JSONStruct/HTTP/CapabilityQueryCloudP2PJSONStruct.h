/*
 * Binds the records of a capability query and of the cloud P2P service to their JSON keys. Data
 * that comes in uses inbound records, which name their own wrapping key through getRootName; data
 * that goes back uses return records, each placed under its key by a matching record whose name
 * ends in Data. The key texts are not uniform in their capitals and blanks, so they must be copied
 * exactly and not derived from the type names.
 */
#pragma once

// The capability query condition, and the cloud peer-to-peer service: its
// configuration, an account, the tokens of an account, and the P2P
// capabilities of a device. Every value is carried as the message gives it.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct CapabilitiesQueryCondition : InboundRecord<CapabilitiesQueryCondition>
{
    // Holds the field names as texts and does not compare them with the known capabilities. What
    // an unknown name or an empty list means is decided by the code that uses the condition.
    std::vector<std::string> capabilitiesFieldFilterList;

    const char* getRootName() const override { return "capabilitiesQueryCondition"; }

    PROTOCOL_RECORD(CapabilitiesQueryCondition)
    {
        s.field(&Self::capabilitiesFieldFilterList, "capabilitiesFieldFilterList");
    }
};

// "supportPTZ" is a number, not a flag.
struct CloudP2PCapabilities : ReturnRecord<CloudP2PCapabilities>
{
    // Levels are numbers here, and supportVoiceTalk is the one plain yes or no. Testing a level as
    // if it were a flag would lose the difference between 1 and 2.
    int supportVideoLevel = 0;
    bool supportVoiceTalk = false;
    int supportPTZ = 0;
    int videoLev = 0;
    std::string shared;
    std::string sptExtShort;

    PROTOCOL_RECORD(CloudP2PCapabilities)
    {
        s.field(&Self::supportVideoLevel, "supportVideoLevel")
            .field(&Self::supportVoiceTalk, "supportVoiceTalk")
            .field(&Self::supportPTZ, "supportPTZ")
            .field(&Self::videoLev, "videoLev")
            .field(&Self::shared, "shared")
            .field(&Self::sptExtShort, "sptExtShort");
    }
};

// Gives the answer its outer key: {"cloudP2PCapabilities": {"supportVideoLevel": 0, ...}}.
struct CloudP2PCapabilitiesData : ReturnRecord<CloudP2PCapabilitiesData>
{
    CloudP2PCapabilities cloudP2PCapabilities;

    PROTOCOL_RECORD(CloudP2PCapabilitiesData) { s.field(&Self::cloudP2PCapabilities, "cloudP2PCapabilities"); }
};

struct CloudP2PConfigs : ReturnRecord<CloudP2PConfigs>
{
    std::string authAddr;
    std::string openAddr;
    std::string appKey;
    std::string appSecret;
    std::string pushSecret;
    std::string loginVersion;
    // The one key of this record that begins with a capital letter; it must match the binding
    // below letter for letter.
    std::string QzjLoginAuthAddr;

    PROTOCOL_RECORD(CloudP2PConfigs)
    {
        s.field(&Self::authAddr, "authAddr")
            .field(&Self::openAddr, "openAddr")
            .field(&Self::appKey, "appKey")
            .field(&Self::appSecret, "appSecret")
            .field(&Self::pushSecret, "pushSecret")
            .field(&Self::loginVersion, "loginVersion")
            .field(&Self::QzjLoginAuthAddr, "QzjLoginAuthAddr");
    }
};

struct CloudP2PConfigsData : ReturnRecord<CloudP2PConfigsData>
{
    CloudP2PConfigs cloudP2PConfigs;

    PROTOCOL_RECORD(CloudP2PConfigsData) { s.field(&Self::cloudP2PConfigs, "cloudP2PConfigs"); }
};

// Shares accessToken, areaDomain and userToken with CloudP2PAccountInfo but derives from a
// different record base, so the three are declared in both. A change to one of these keys has to
// be weighed for each direction separately.
struct CloudP2PAccountResult : ReturnRecord<CloudP2PAccountResult>
{
    std::string name;
    std::string accessToken;
    std::string areaDomain;
    std::string userToken;
    bool online = false;

    PROTOCOL_RECORD(CloudP2PAccountResult)
    {
        s.field(&Self::name, "name")
            .field(&Self::accessToken, "accessToken")
            .field(&Self::areaDomain, "areaDomain")
            .field(&Self::userToken, "userToken")
            .field(&Self::online, "online");
    }
};

// The key begins with a capital letter.
struct CloudP2PAccountResultData : ReturnRecord<CloudP2PAccountResultData>
{
    CloudP2PAccountResult cloudP2PAccountResult;

    PROTOCOL_RECORD(CloudP2PAccountResultData) { s.field(&Self::cloudP2PAccountResult, "CloudP2PAccountResult"); }
};

// The wrapping key begins with a blank.
struct CloudP2PAccountInfo : InboundRecord<CloudP2PAccountInfo>
{
    std::string accessToken;
    std::string areaDomain;
    std::string tokenFileName;
    // The content travels inside the message as text beside its name; this record opens no file.
    std::string tokenFileContent;
    std::string userToken;

    // The blank is part of the key, 20 characters in all. Trimming it would give a different key,
    // and messages that use the present one would no longer match.
    const char* getRootName() const override { return " CloudP2PAccountInfo"; }

    PROTOCOL_RECORD(CloudP2PAccountInfo)
    {
        s.field(&Self::accessToken, "accessToken")
            .field(&Self::areaDomain, "areaDomain")
            .field(&Self::tokenFileName, "tokenFileName")
            .field(&Self::tokenFileContent, "tokenFileContent")
            .field(&Self::userToken, "userToken");
    }
};

} // namespace protocol

// The records of this header, compiled once in CapabilityQueryCloudP2PJSONStruct.cpp.
#define PROTOCOL_CAPABILITY_QUERY_CLOUD_P2_P_RECORDS(X) \
    X(CapabilitiesQueryCondition) \
    X(CloudP2PCapabilities) \
    X(CloudP2PCapabilitiesData) \
    X(CloudP2PConfigs) \
    X(CloudP2PConfigsData) \
    X(CloudP2PAccountResult) \
    X(CloudP2PAccountResultData) \
    X(CloudP2PAccountInfo)
// A record added above also needs an entry in the list, which serves this line and the
// instantiation in the .cpp alike.
PROTOCOL_CAPABILITY_QUERY_CLOUD_P2_P_RECORDS(PROTOCOL_EXTERN_RECORD)
