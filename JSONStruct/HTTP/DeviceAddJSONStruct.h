/*
 * Ties each member to its JSON key inside PROTOCOL_RECORD, so one description serves both reading
 * and writing. The inbound records also name a root key, which the returned ones here do not.
 * DeviceAddReq alone brings its own check, and that check relies on the members and the set of
 * present keys, so it belongs after reading. DeviceResultListData nests DeviceResult, so a change
 * to that record shows in the elements of the list.
 */
#pragma once

// Adding devices, the result per device, a list of devices and a device
// query.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// A request to add one device, or several by address; what check demands
// depends on addMode (0, 3, 6, 7, 8 or 9).
struct DeviceAddReq : InboundRecord<DeviceAddReq>
{
    std::string alias;
    // 0 is both the starting value and a real mode, which is why check asks for the key itself.
    int addMode = 0;
    // Used by check in modes 0 and 3, where it must not be empty; mode 3 allows one element only.
    std::vector<std::string> addressList;
    // Must be 80 in mode 3, and 1 to 65535 in modes 0 and 8 and in mode 7 with DDNS and
    // upnpMappingMode 1. The starting 0 fails all of these.
    int port = 0;
    // Modes 3, 6 and 9 want 1 to 64 characters; mode 7 with DDNS wants a domain name or a copy of
    // shortSerialNo.
    std::string deviceInfo;
    std::string username;
    std::string password;
    // Switches on the limits for the two offline counts, in modes 0 and 3 only.
    bool isOffline = false;
    bool importGroup = false;
    // Like offlineAlarmInputs, held to 0 to 32 inclusive while isOffline is set; otherwise check
    // does not look at it.
    int offlineCameras = 0;
    int offlineAlarmInputs = 0;
    bool timeSynchronization = false;
    std::string shortSerialNo;
    std::string verificationCode;
    std::string remark;
    bool enableDDNS = false;
    int upnpMappingMode = 0;
    int useTls = 0;
    int orbiskAddType = 0;

    const char* getRootName() const override { return "deviceAddReq"; }
    bool check(std::string& error) override;

    PROTOCOL_RECORD(DeviceAddReq)
    {
        s.field(&Self::alias, "alias")
            .field(&Self::addMode, "addMode")
            .field(&Self::addressList, "addressList")
            .field(&Self::port, "port")
            .field(&Self::deviceInfo, "deviceInfo")
            .field(&Self::username, "username")
            .field(&Self::password, "password")
            .field(&Self::isOffline, "isOffline")
            .field(&Self::importGroup, "importGroup")
            .field(&Self::offlineCameras, "offlineCameras")
            .field(&Self::offlineAlarmInputs, "offlineAlarmInputs")
            .field(&Self::timeSynchronization, "timeSynchronization")
            .field(&Self::shortSerialNo, "shortSerialNo")
            .field(&Self::verificationCode, "verificationCode")
            .field(&Self::remark, "remark")
            .field(&Self::enableDDNS, "enableDDNS")
            .field(&Self::upnpMappingMode, "upnpMappingMode")
            .field(&Self::useTls, "useTls")
            .field(&Self::orbiskAddType, "orbiskAddType");
        // The same keys as above, but "remark" moves from before "enableDDNS" to after "useTls". A
        // new field needs its name here as well, to keep both lists in step.
        const std::initializer_list<const char*> order = {
            "alias",         "addMode",          "addressList",        "port",
            "deviceInfo",    "username",         "password",           "isOffline",
            "importGroup",   "offlineCameras",   "offlineAlarmInputs", "timeSynchronization",
            "shortSerialNo", "verificationCode", "enableDDNS",         "upnpMappingMode",
            "useTls",        "remark",           "orbiskAddType"};
        s.readOrder(order).writeOrder(order);
    }

private:
    // Called by check for mode 7 with enableDDNS set, after shortSerialNo and upnpMappingMode have
    // passed their rules, on which it relies.
    bool checkDdnsDeviceInfo(std::string& error) const;
};

struct DeviceResult : ReturnRecord<DeviceResult>
{
    std::string alias;
    std::string guid;
    int deviceCategory = -1;
    std::string code;

    PROTOCOL_RECORD(DeviceResult)
    {
        s.field(&Self::alias, "alias")
            .field(&Self::guid, "guid")
            .field(&Self::deviceCategory, "deviceCategory")
            .field(&Self::code, "code");
    }
};

struct DeviceResultListData : ReturnRecord<DeviceResultListData>
{
    std::vector<DeviceResult> deviceResultList;

    PROTOCOL_RECORD(DeviceResultListData) { s.field(&Self::deviceResultList, "deviceResultList"); }
};

struct DeviceList : InboundRecord<DeviceList>
{
    std::string password;
    std::vector<std::string> guidList;
    std::string filepath;

    const char* getRootName() const override { return "deviceList"; }

    PROTOCOL_RECORD(DeviceList)
    {
        s.field(&Self::password, "password").field(&Self::guidList, "guidList").field(&Self::filepath, "filepath");
        // "guidList" goes ahead of "password" here, although the members and the field calls have
        // them the other way round.
        const std::initializer_list<const char*> order = {"guidList", "password", "filepath"};
        s.readOrder(order).writeOrder(order);
    }
};

struct DeviceQueryCondition : InboundRecord<DeviceQueryCondition>
{
    int queryType = 0;
    std::vector<int> deviceCategoryFilterList;
    std::vector<std::string> deviceFieldFilterList;
    std::vector<std::string> resourceFieldFilterList;

    const char* getRootName() const override { return "deviceQueryCondition"; }

    PROTOCOL_RECORD(DeviceQueryCondition)
    {
        s.field(&Self::queryType, "queryType")
            .field(&Self::deviceCategoryFilterList, "deviceCategoryFilterList")
            .field(&Self::deviceFieldFilterList, "deviceFieldFilterList")
            .field(&Self::resourceFieldFilterList, "resourceFieldFilterList");
    }
};

} // namespace protocol

// The records of this header, compiled once in DeviceAddJSONStruct.cpp.
#define PROTOCOL_DEVICE_ADD_RECORDS(X) \
    X(DeviceAddReq) \
    X(DeviceResult) \
    X(DeviceResultListData) \
    X(DeviceList) \
    X(DeviceQueryCondition)
// A record added to this header must also join the list above; otherwise neither this line nor the
// .cpp covers it.
PROTOCOL_DEVICE_ADD_RECORDS(PROTOCOL_EXTERN_RECORD)
