/*
 * Nests small records into larger JSON bodies. Alarm outputs go into a list, the list into an
 * object, and that object under one more key, while a reply for one device wraps the
 * DeviceResponse of the included header. The change request runs the other way: it is inbound and
 * joins two records, basic and extended settings, each of which also names a root key for use by
 * itself.
 */
#pragma once

// Alarm outputs with their devices, the reply that carries one device, and
// the request that changes a device's settings.

#include <string>
#include <vector>

#include "JSONStruct/HTTP/DeviceResponseJSONStruct.h"
#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct AlarmOutputParam : ReturnRecord<AlarmOutputParam>
{
    int id = 0;
    std::string guid;
    std::string name;
    bool state = false;
    // The device the output belongs to, next to the output's own guid above.
    std::string deviceGuid;
    std::string deviceIp;

    PROTOCOL_RECORD(AlarmOutputParam)
    {
        s.field(&Self::id, "id")
            .field(&Self::guid, "guid")
            .field(&Self::name, "name")
            .field(&Self::state, "state")
            .field(&Self::deviceGuid, "deviceGuid")
            .field(&Self::deviceIp, "deviceIp");
    }
};

struct AlarmOutputInfo : ReturnRecord<AlarmOutputInfo>
{
    std::vector<AlarmOutputParam> alarmOutputParamList;

    PROTOCOL_RECORD(AlarmOutputInfo) { s.field(&Self::alarmOutputParamList, "alarmOutputParamList"); }
};

// Adds the outer key, so the body reads {"alarmOutputInfo": {"alarmOutputParamList": [...]}}.
struct AlarmOutputInfoData : ReturnRecord<AlarmOutputInfoData>
{
    AlarmOutputInfo alarmOutputInfo;

    PROTOCOL_RECORD(AlarmOutputInfoData) { s.field(&Self::alarmOutputInfo, "alarmOutputInfo"); }
};

// Carries a single device under "deviceResponse"; DeviceResponseListData is the form for several.
struct DeviceResponseData : ReturnRecord<DeviceResponseData>
{
    DeviceResponse deviceResponse;

    PROTOCOL_RECORD(DeviceResponseData) { s.field(&Self::deviceResponse, "deviceResponse"); }
};

// "upnpMappingMode" comes before "useTls" here, unlike the device record.
struct DeviceBasicInfo : InboundRecord<DeviceBasicInfo>
{
    std::string alias;
    // Starts at 0, which DeviceAddReq accepts as a real mode, so the value alone does not show
    // whether the key was sent.
    int addMode = 0;
    // One address under "address", where DeviceAddReq takes a list under "addressList".
    std::string address;
    int port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    std::string remark;
    // This key and "secret_key" are in snake case, the same spelling as in DeviceResponse, so
    // settings and reply agree on them.
    std::string access_key;
    std::string secret_key;
    bool enableDDNS = false;
    int upnpMappingMode = 0;
    int useTls = 0;

    const char* getRootName() const override { return "deviceBasicInfo"; }

    PROTOCOL_RECORD(DeviceBasicInfo)
    {
        s.field(&Self::alias, "alias")
            .field(&Self::addMode, "addMode")
            .field(&Self::address, "address")
            .field(&Self::port, "port")
            .field(&Self::deviceInfo, "deviceInfo")
            .field(&Self::username, "username")
            .field(&Self::password, "password")
            .field(&Self::remark, "remark")
            .field(&Self::access_key, "access_key")
            .field(&Self::secret_key, "secret_key")
            .field(&Self::enableDDNS, "enableDDNS")
            .field(&Self::upnpMappingMode, "upnpMappingMode")
            .field(&Self::useTls, "useTls");
        // Moves "enableDDNS", "upnpMappingMode" and "useTls" ahead of "remark" and the two keys,
        // against the order of the members. Reading and writing share this list, so a change here
        // affects both.
        const std::initializer_list<const char*> order = {
            "alias",      "addMode",         "address", "port",   "deviceInfo", "username",  "password",
            "enableDDNS", "upnpMappingMode", "useTls",  "remark", "access_key", "secret_key"};
        s.readOrder(order).writeOrder(order);
    }
};

struct DeviceExtInfo : InboundRecord<DeviceExtInfo>
{
    std::string streamKey;

    const char* getRootName() const override { return "deviceExtInfo"; }

    PROTOCOL_RECORD(DeviceExtInfo) { s.field(&Self::streamKey, "streamKey"); }
};

// Its check does not call those of its two members.
struct DeviceModificationReq : InboundRecord<DeviceModificationReq>
{
    // As a member it is found under the key given in the field call below, which is the same text
    // as its own root name. Renaming one does not rename the other.
    DeviceBasicInfo deviceBasicInfo;
    DeviceExtInfo deviceExtInfo;

    const char* getRootName() const override { return "deviceModificationReq"; }

    PROTOCOL_RECORD(DeviceModificationReq)
    {
        s.field(&Self::deviceBasicInfo, "deviceBasicInfo").field(&Self::deviceExtInfo, "deviceExtInfo");
    }
};

} // namespace protocol

// The records of this header, compiled once in DeviceModificationJSONStruct.cpp.
#define PROTOCOL_DEVICE_MODIFICATION_RECORDS(X) \
    X(AlarmOutputParam) \
    X(AlarmOutputInfo) \
    X(AlarmOutputInfoData) \
    X(DeviceResponseData) \
    X(DeviceBasicInfo) \
    X(DeviceExtInfo) \
    X(DeviceModificationReq)
// Expands the list above once more, now to declare the records; a type left out of the list is
// missed here and in the .cpp alike.
PROTOCOL_DEVICE_MODIFICATION_RECORDS(PROTOCOL_EXTERN_RECORD)
