#pragma once

// The Kivoa app platform: its apps by name and commodity number, the app
// identifier and states of a commodity, the versions of an app package (each
// with the lowest ZUNDA version it needs and the address of its file), and
// the ZUNDA devices of a commodity.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// "commodityId" arrives as a number and is kept as the decimal text of its
// 64-bit integer part; it is written as a string, which a second read takes
// as "0". A number beyond the 64-bit range is held at the nearest bound.
struct KivoaApp : ReturnRecord<KivoaApp>
{
    std::string appName;
    std::string commodityId;

    PROTOCOL_RECORD(KivoaApp)
    {
        s.field(&Self::appName, "appName").converted<Int64AsText>(&Self::commodityId, "commodityId");
    }
};

// Read from the bare array of apps that a reply's data holds; written as an
// object holding that array under "appList".
struct KivoaAppListData : ReturnRecord<KivoaAppListData>
{
    std::vector<KivoaApp> appList;

    PROTOCOL_RECORD(KivoaAppListData) { s.bareList(&Self::appList, "appList"); }
};

// "auditStatus" and "packStatus" are read but never written.
struct CommodityAppIdData : ReturnRecord<CommodityAppIdData>
{
    double commodityAppId = 0;
    std::string enableFlag;
    std::string auditStatus;
    std::string packStatus;

    PROTOCOL_RECORD(CommodityAppIdData)
    {
        s.field(&Self::commodityAppId, "commodityAppId")
            .field(&Self::enableFlag, "enableFlag")
            .readOnly(&Self::auditStatus, "auditStatus")
            .readOnly(&Self::packStatus, "packStatus");
    }
};

struct AppVersion : ReturnRecord<AppVersion>
{
    int commodityAppPackageId = 0;
    std::string appPackageUuid;
    int merchantId = 0;
    double commodityAppId = 0;
    std::string version;
    std::string zundaLowestVersion;
    std::string ossFileUrl;
    std::string appId;

    PROTOCOL_RECORD(AppVersion)
    {
        s.field(&Self::commodityAppPackageId, "commodityAppPackageId")
            .field(&Self::appPackageUuid, "appPackageUuid")
            .field(&Self::merchantId, "merchantId")
            .field(&Self::commodityAppId, "commodityAppId")
            .field(&Self::version, "version")
            .field(&Self::zundaLowestVersion, "zundaLowestVersion")
            .field(&Self::ossFileUrl, "ossFileUrl")
            .field(&Self::appId, "appId");
    }
};

// Read from the bare array of versions; written under "AppVersionList".
struct AppVersionListData : ReturnRecord<AppVersionListData>
{
    std::vector<AppVersion> AppVersionList;

    PROTOCOL_RECORD(AppVersionListData) { s.bareList(&Self::AppVersionList, "AppVersionList"); }
};

struct ZUNDADevice : ReturnRecord<ZUNDADevice>
{
    std::string deviceModel;
    std::string deviceName;
    std::string deviceSerial;

    PROTOCOL_RECORD(ZUNDADevice)
    {
        s.field(&Self::deviceModel, "deviceModel")
            .field(&Self::deviceName, "deviceName")
            .field(&Self::deviceSerial, "deviceSerial");
    }
};

// Here "commodityId" is a plain text, unlike KivoaApp's.
struct CommodityIdData : ReturnRecord<CommodityIdData>
{
    std::string commodityId;
    std::vector<ZUNDADevice> deviceList;

    PROTOCOL_RECORD(CommodityIdData)
    {
        s.field(&Self::commodityId, "commodityId").field(&Self::deviceList, "deviceList");
    }
};

} // namespace protocol

// The records of this header, compiled once in KivoaAppJSONStruct.cpp.
#define PROTOCOL_KIVOA_APP_RECORDS(X) \
    X(KivoaApp) \
    X(KivoaAppListData) \
    X(CommodityAppIdData) \
    X(AppVersion) \
    X(AppVersionListData) \
    X(ZUNDADevice) \
    X(CommodityIdData)
PROTOCOL_KIVOA_APP_RECORDS(PROTOCOL_EXTERN_RECORD)
