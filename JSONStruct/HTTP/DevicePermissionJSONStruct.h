#pragma once

// A permission operation on a device, uploading a file to a device, and the
// automatic device-refresh setting.

#include <string>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// Keys in upper camel case, the wrapping key too.
struct DevicePermissionData : InboundRecord<DevicePermissionData>
{
    int OperateType = -1;
    int OperateCode = -1;
    std::string DeviceSerial;

    const char* getRootName() const override { return "DevicePermissionData"; }

    PROTOCOL_RECORD(DevicePermissionData)
    {
        s.field(&Self::OperateType, "OperateType")
            .field(&Self::OperateCode, "OperateCode")
            .field(&Self::DeviceSerial, "DeviceSerial");
    }
};

struct DevicePermissionDataReturn : ReturnRecord<DevicePermissionDataReturn>
{
    int OperateType = -1;
    int OperateCode = -1;
    std::string DeviceSerial;

    PROTOCOL_RECORD(DevicePermissionDataReturn)
    {
        s.field(&Self::OperateType, "OperateType")
            .field(&Self::OperateCode, "OperateCode")
            .field(&Self::DeviceSerial, "DeviceSerial");
    }
};

struct UploadFileToDev : InboundRecord<UploadFileToDev>
{
    std::string path;
    int type = 0;

    const char* getRootName() const override { return "uploadFileToDev"; }

    PROTOCOL_RECORD(UploadFileToDev) { s.field(&Self::path, "path").field(&Self::type, "type"); }
};

// Also the member of DeviceAutoRefreshConfigData. Any refresh time is taken.
struct DeviceAutoRefreshConfig : InboundRecord<DeviceAutoRefreshConfig>
{
    int refreshTime = 3;

    const char* getRootName() const override { return "deviceAutoRefreshConfig"; }

    PROTOCOL_RECORD(DeviceAutoRefreshConfig) { s.field(&Self::refreshTime, "refreshTime"); }
};

struct DeviceAutoRefreshConfigData : ReturnRecord<DeviceAutoRefreshConfigData>
{
    DeviceAutoRefreshConfig deviceAutoRefreshConfig;

    PROTOCOL_RECORD(DeviceAutoRefreshConfigData) { s.field(&Self::deviceAutoRefreshConfig, "deviceAutoRefreshConfig"); }
};

} // namespace protocol

// The records of this header, compiled once in DevicePermissionJSONStruct.cpp.
#define PROTOCOL_DEVICE_PERMISSION_RECORDS(X) \
    X(DevicePermissionData) \
    X(DevicePermissionDataReturn) \
    X(UploadFileToDev) \
    X(DeviceAutoRefreshConfig) \
    X(DeviceAutoRefreshConfigData)
PROTOCOL_DEVICE_PERMISSION_RECORDS(PROTOCOL_EXTERN_RECORD)
