/*
 * Maps JSON objects to plain structs: each struct pairs its members with their keys inside
 * PROTOCOL_RECORD, and structs nest by naming another record, or a vector of one, as a field. The
 * records built on InboundRecord also give a root name, while those built on ReturnRecord give
 * none. The list macro at the end is expanded here and again in the .cpp file, so a new struct
 * needs its entry in that list too.
 */
#pragma once

// The QR-code reply with the devices the operation failed for, presets and
// the outcome per preset.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// The element type of deviceFailureList. The code stays text here; this record does not split it
// into numbers.
struct DeviceFailure : ReturnRecord<DeviceFailure>
{
    std::string alias;
    std::string guid;
    std::string code;

    PROTOCOL_RECORD(DeviceFailure)
    {
        s.field(&Self::alias, "alias").field(&Self::guid, "guid").field(&Self::code, "code");
    }
};

struct QrCodesRsp : ReturnRecord<QrCodesRsp>
{
    std::string imageData;
    std::vector<DeviceFailure> deviceFailureList;

    PROTOCOL_RECORD(QrCodesRsp)
    {
        s.field(&Self::imageData, "imageData").field(&Self::deviceFailureList, "deviceFailureList");
    }
};

// Adds one level around the reply, so the image is reached as qrCodesRsp, then imageData.
struct QrCodesRspData : ReturnRecord<QrCodesRspData>
{
    QrCodesRsp qrCodesRsp;

    PROTOCOL_RECORD(QrCodesRspData) { s.field(&Self::qrCodesRsp, "qrCodesRsp"); }
};

// One preset; also the element of PresetInfoListData's list.
struct PresetInfo : InboundRecord<PresetInfo>
{
    std::string guid;
    std::string name;
    // The initializers matter because a plain int member would otherwise start with an
    // indeterminate value.
    int no = 0;
    int cloudP2PNo = 0;

    const char* getRootName() const override { return "presetInfo"; }

    PROTOCOL_RECORD(PresetInfo)
    {
        s.field(&Self::guid, "guid")
            .field(&Self::name, "name")
            .field(&Self::no, "no")
            .field(&Self::cloudP2PNo, "cloudP2PNo");
    }
};

struct PresetInfoListData : ReturnRecord<PresetInfoListData>
{
    std::vector<PresetInfo> presetInfoList;

    PROTOCOL_RECORD(PresetInfoListData) { s.field(&Self::presetInfoList, "presetInfoList"); }
};

// Holds bare guid strings, so the list looks like ["a","b"] and not like an array of preset
// objects.
struct PresetList : InboundRecord<PresetList>
{
    std::vector<std::string> guidList;

    const char* getRootName() const override { return "presetList"; }

    PROTOCOL_RECORD(PresetList) { s.field(&Self::guidList, "guidList"); }
};

struct PresetResult : ReturnRecord<PresetResult>
{
    std::string guid;
    std::string code;

    PROTOCOL_RECORD(PresetResult) { s.field(&Self::guid, "guid").field(&Self::code, "code"); }
};

// The list sits directly in this record, with no inner reply record as in QrCodesRspData.
struct PresetResultListData : ReturnRecord<PresetResultListData>
{
    std::vector<PresetResult> presetResultList;

    PROTOCOL_RECORD(PresetResultListData) { s.field(&Self::presetResultList, "presetResultList"); }
};

} // namespace protocol

// The records of this header, compiled once in QrCodePresetJSONStruct.cpp.
#define PROTOCOL_QR_CODE_PRESET_RECORDS(X) \
    X(DeviceFailure) \
    X(QrCodesRsp) \
    X(QrCodesRspData) \
    X(PresetInfo) \
    X(PresetInfoListData) \
    X(PresetList) \
    X(PresetResult) \
    X(PresetResultListData)
PROTOCOL_QR_CODE_PRESET_RECORDS(PROTOCOL_EXTERN_RECORD)
