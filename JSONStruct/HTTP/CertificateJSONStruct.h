/*
 * Binds four small, unrelated groups of device settings and results to JSON. Requests name their
 * wrapping key through getRootName, while answers get theirs from a record whose name ends in
 * Data. The upgrade window and the certification standard use one type in both directions, so a
 * field added to either changes the request and the answer together.
 */
#pragma once

// Certificate verification, the device upgrade window, the attributes of one
// radar and the certification standard.

#include <string>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// Uses the same key, "deviceCert", as CertVerificationResult. The types are separate, so the flag
// sent with the request and the flag returned as the result cannot be mixed up in code.
struct CertVerificationReq : InboundRecord<CertVerificationReq>
{
    bool deviceCert = false;

    const char* getRootName() const override { return "certVerificationReq"; }

    PROTOCOL_RECORD(CertVerificationReq) { s.field(&Self::deviceCert, "deviceCert"); }
};

struct CertVerificationResult : ReturnRecord<CertVerificationResult>
{
    bool deviceCert = false;

    PROTOCOL_RECORD(CertVerificationResult) { s.field(&Self::deviceCert, "deviceCert"); }
};

struct CertVerificationResultData : ReturnRecord<CertVerificationResultData>
{
    CertVerificationResult certVerificationResult;

    PROTOCOL_RECORD(CertVerificationResultData) { s.field(&Self::certVerificationResult, "certVerificationResult"); }
};

// The times are carried as they come. Also the member of
// DeviceUpgradeConfigData.
struct DeviceUpgradeConfig : InboundRecord<DeviceUpgradeConfig>
{
    int mode = 0;
    // Both times are plain texts with no format fixed here, and the record does not compare them.
    // Code that needs the beginning to lie before the end has to test that itself.
    std::string beginTime;
    std::string endTime;

    const char* getRootName() const override { return "deviceUpgradeConfig"; }

    PROTOCOL_RECORD(DeviceUpgradeConfig)
    {
        s.field(&Self::mode, "mode").field(&Self::beginTime, "beginTime").field(&Self::endTime, "endTime");
    }
};

struct DeviceUpgradeConfigData : ReturnRecord<DeviceUpgradeConfigData>
{
    // The key of this member equals the root name of DeviceUpgradeConfig, so the answer has the
    // shape of the request: {"deviceUpgradeConfig": {"mode": 0, ...}}. The two texts are written
    // separately and must be changed together to keep that.
    DeviceUpgradeConfig deviceUpgradeConfig;

    PROTOCOL_RECORD(DeviceUpgradeConfigData) { s.field(&Self::deviceUpgradeConfig, "deviceUpgradeConfig"); }
};

// The radar element's keys without "guid".
struct RadarAttr : ReturnRecord<RadarAttr>
{
    std::string name;
    int no = 0;
    bool online = false;

    PROTOCOL_RECORD(RadarAttr) { s.field(&Self::name, "name").field(&Self::no, "no").field(&Self::online, "online"); }
};

struct RadarAttrData : ReturnRecord<RadarAttrData>
{
    RadarAttr radarAttr;

    PROTOCOL_RECORD(RadarAttrData) { s.field(&Self::radarAttr, "radarAttr"); }
};

// Also the member of CertificationStandardData.
struct CertificationStandard : InboundRecord<CertificationStandard>
{
    std::string standard;

    const char* getRootName() const override { return "certificationStandard"; }

    PROTOCOL_RECORD(CertificationStandard) { s.field(&Self::standard, "standard"); }
};

struct CertificationStandardData : ReturnRecord<CertificationStandardData>
{
    // Mirrors the request in the same way: "certificationStandard" is both the root name of the
    // member's type and the key bound here.
    CertificationStandard certificationStandard;

    PROTOCOL_RECORD(CertificationStandardData) { s.field(&Self::certificationStandard, "certificationStandard"); }
};

} // namespace protocol

// The records of this header, compiled once in CertificateJSONStruct.cpp.
#define PROTOCOL_CERTIFICATE_RECORDS(X) \
    X(CertVerificationReq) \
    X(CertVerificationResult) \
    X(CertVerificationResultData) \
    X(DeviceUpgradeConfig) \
    X(DeviceUpgradeConfigData) \
    X(RadarAttr) \
    X(RadarAttrData) \
    X(CertificationStandard) \
    X(CertificationStandardData)
// Both types of a pair are listed, the inner record and the one that wraps it, since each has a
// description of its own.
PROTOCOL_CERTIFICATE_RECORDS(PROTOCOL_EXTERN_RECORD)
