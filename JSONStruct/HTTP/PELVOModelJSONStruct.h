#pragma once

// The models of the PELVO AI platform: the algorithm models of a device with
// their coordination models, the descriptions of a model with their label
// maps, and two requests that name a model.
//
// A label map is an ordered map (keys compared byte by byte) that travels as
// an array of PELVODescriptionLabel objects, one per entry; a nested label
// map travels as an array of PELVODescriptionChildLabel objects. Reading
// empties the map first, and a later entry with the same key wins.

#include <map>
#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

using PELVOLabelMap = std::map<std::string, std::string>;
using PELVOChildLabelMap = std::map<std::string, PELVOLabelMap>;

// One entry of a label map on the wire.
struct PELVODescriptionLabel : ReturnRecord<PELVODescriptionLabel>
{
    std::string strKey;
    std::string strValue;

    PROTOCOL_RECORD(PELVODescriptionLabel) { s.field(&Self::strKey, "strKey").field(&Self::strValue, "strValue"); }
};

// One entry of a nested label map on the wire.
struct PELVODescriptionChildLabel : ReturnRecord<PELVODescriptionChildLabel>
{
    std::string strKey;
    PELVOLabelMap mapValueChild;

    PROTOCOL_RECORD(PELVODescriptionChildLabel)
    {
        s.field(&Self::strKey, "strKey")
            .mapThrough(&Self::mapValueChild, "mapValueChild", &PELVODescriptionLabel::strKey,
                        &PELVODescriptionLabel::strValue);
    }
};

struct PELVODescription : ReturnRecord<PELVODescription>
{
    std::string model;
    int type = 0;
    bool mutiProOld = false;
    PELVOLabelMap mapLabel;
    PELVOChildLabelMap mapLabelChild;

    PROTOCOL_RECORD(PELVODescription)
    {
        s.field(&Self::model, "model")
            .field(&Self::type, "type")
            .field(&Self::mutiProOld, "mutiProOld")
            .mapThrough(&Self::mapLabel, "mapLabel", &PELVODescriptionLabel::strKey, &PELVODescriptionLabel::strValue)
            .mapThrough(&Self::mapLabelChild, "mapLabelChild", &PELVODescriptionChildLabel::strKey,
                        &PELVODescriptionChildLabel::mapValueChild);
    }
};

// One description together with the identifiers of its model.
struct SinglePELVODescription : ReturnRecord<SinglePELVODescription>
{
    std::string deviceGUID;
    std::string MPID;
    std::string CoordinationModelMPID;
    std::string algorithmID;
    std::string MPName;
    std::string model;
    int type = 0;
    bool mutiProOld = false;
    PELVOLabelMap mapLabel;
    PELVOChildLabelMap mapLabelChild;

    PROTOCOL_RECORD(SinglePELVODescription)
    {
        s.field(&Self::deviceGUID, "deviceGUID")
            .field(&Self::MPID, "MPID")
            .field(&Self::CoordinationModelMPID, "CoordinationModelMPID")
            .field(&Self::algorithmID, "algorithmID")
            .field(&Self::MPName, "MPName")
            .field(&Self::model, "model")
            .field(&Self::type, "type")
            .field(&Self::mutiProOld, "mutiProOld")
            .mapThrough(&Self::mapLabel, "mapLabel", &PELVODescriptionLabel::strKey, &PELVODescriptionLabel::strValue)
            .mapThrough(&Self::mapLabelChild, "mapLabelChild", &PELVODescriptionChildLabel::strKey,
                        &PELVODescriptionChildLabel::mapValueChild);
    }
};

struct PELVOModelParam : ReturnRecord<PELVOModelParam>
{
    std::string deviceGuid;
    std::string MPID;
    std::string MPName;
    int status = 0;
    std::vector<int> engineList;
    std::vector<PELVODescription> descriptionList;
    std::string algorithmID;
    std::string name;
    std::string targetType;
    std::string descriptionUrl;
    std::string modelType;
    std::string analysisSourceType;
    std::string packageType;
    std::string version;
    int enumType = 0;
    bool algSorting = false;

    PROTOCOL_RECORD(PELVOModelParam)
    {
        s.field(&Self::deviceGuid, "deviceGuid")
            .field(&Self::MPID, "MPID")
            .field(&Self::MPName, "MPName")
            .field(&Self::status, "status")
            .field(&Self::engineList, "engineList")
            .field(&Self::descriptionList, "descriptionList")
            .field(&Self::algorithmID, "algorithmID")
            .field(&Self::name, "name")
            .field(&Self::targetType, "targetType")
            .field(&Self::descriptionUrl, "descriptionUrl")
            .field(&Self::modelType, "modelType")
            .field(&Self::analysisSourceType, "analysisSourceType")
            .field(&Self::packageType, "packageType")
            .field(&Self::version, "version")
            .field(&Self::enumType, "enumType")
            .field(&Self::algSorting, "algSorting");
    }
};

// The field read from "SuperPrecisionMPID" is written under
// "strSuperPrecisionMPID", which is never read: a record read from its own
// output loses it.
struct PELVOCoordinationModelParam : ReturnRecord<PELVOCoordinationModelParam>
{
    std::string MPID;
    std::string MPName;
    std::string MPVersion;
    std::string PerformanceMPID;
    std::string SuperPrecisionMPID;
    int ApplicationMode = -1;

    PROTOCOL_RECORD(PELVOCoordinationModelParam)
    {
        s.field(&Self::MPID, "MPID")
            .field(&Self::MPName, "MPName")
            .field(&Self::MPVersion, "MPVersion")
            .field(&Self::PerformanceMPID, "PerformanceMPID")
            .writtenAs(&Self::SuperPrecisionMPID, "SuperPrecisionMPID", "strSuperPrecisionMPID")
            .field(&Self::ApplicationMode, "ApplicationMode");
    }
};

// "PELVOCoordinationModelParamList" is not emptied before it is read, so a
// second read adds its models after those already held; the model list is
// replaced.
struct DevicePELVOModelData : ReturnRecord<DevicePELVOModelData>
{
    std::vector<PELVOModelParam> PELVOModelParamList;
    std::vector<PELVOCoordinationModelParam> PELVOCoordinationModelParamList;

    PROTOCOL_RECORD(DevicePELVOModelData)
    {
        s.field(&Self::PELVOModelParamList, "PELVOModelParamList")
            .appending(&Self::PELVOCoordinationModelParamList, "PELVOCoordinationModelParamList");
    }
};

struct ModelIDReq : InboundRecord<ModelIDReq>
{
    std::string modelID;

    const char* getRootName() const override { return "modelIDReq"; }

    PROTOCOL_RECORD(ModelIDReq) { s.field(&Self::modelID, "modelID"); }
};

struct ModelIDDescReq : InboundRecord<ModelIDDescReq>
{
    std::string MPID;
    std::string modelID;

    const char* getRootName() const override { return "modelIDDescReq"; }

    PROTOCOL_RECORD(ModelIDDescReq) { s.field(&Self::MPID, "MPID").field(&Self::modelID, "modelID"); }
};

} // namespace protocol

// The records of this header, compiled once in PELVOModelJSONStruct.cpp.
#define PROTOCOL_PELVO_MODEL_RECORDS(X) \
    X(PELVODescriptionLabel) \
    X(PELVODescriptionChildLabel) \
    X(PELVODescription) \
    X(SinglePELVODescription) \
    X(PELVOModelParam) \
    X(PELVOCoordinationModelParam) \
    X(DevicePELVOModelData) \
    X(ModelIDReq) \
    X(ModelIDDescReq)
PROTOCOL_PELVO_MODEL_RECORDS(PROTOCOL_EXTERN_RECORD)
