#pragma once

// Apps installed on devices: installing a package on devices, a manual
// command to one app, and the apps of a device.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// The last four letters of "GUIDlist" are small.
struct AppTask : InboundRecord<AppTask>
{
    std::string appPath;
    std::vector<std::string> GUIDlist;

    const char* getRootName() const override { return "appTask"; }

    PROTOCOL_RECORD(AppTask) { s.field(&Self::appPath, "appPath").field(&Self::GUIDlist, "GUIDlist"); }
};

struct AppInfo : ReturnRecord<AppInfo>
{
    int id = 0;
    std::string name;
    std::string softVersion;

    PROTOCOL_RECORD(AppInfo)
    {
        s.field(&Self::id, "id").field(&Self::name, "name").field(&Self::softVersion, "softVersion");
    }
};

struct AppList : ReturnRecord<AppList>
{
    std::vector<AppInfo> AppInfoList;

    PROTOCOL_RECORD(AppList) { s.field(&Self::AppInfoList, "AppInfoList"); }
};

struct AppListData : ReturnRecord<AppListData>
{
    AppList appList;

    PROTOCOL_RECORD(AppListData) { s.field(&Self::appList, "AppList"); }
};

// Wrapped under "AppManage", in upper camel case.
struct AppManage : InboundRecord<AppManage>
{
    int id = 0;
    std::string manualCmd;

    const char* getRootName() const override { return "AppManage"; }

    PROTOCOL_RECORD(AppManage) { s.field(&Self::id, "id").field(&Self::manualCmd, "manualCmd"); }
};

} // namespace protocol

// The records of this header, compiled once in DeviceAppJSONStruct.cpp.
#define PROTOCOL_DEVICE_APP_RECORDS(X) \
    X(AppTask) \
    X(AppInfo) \
    X(AppList) \
    X(AppListData) \
    X(AppManage)
PROTOCOL_DEVICE_APP_RECORDS(PROTOCOL_EXTERN_RECORD)
