/*
 * Describes three small records, each tying its members to JSON keys of the same spelling. All are
 * returned records without a root name, the query body included, and none sets a key order or a
 * check of its own. They hold plain text and do not refer to one another.
 */
#pragma once

// KAVRO capability ("functions") query body, device description reply and
// resource-name list.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// A query body, yet built on ReturnRecord, so it names no root key as the inbound records
// elsewhere do.
struct GetFunctionsData : ReturnRecord<GetFunctionsData>
{
    std::string identifier;

    PROTOCOL_RECORD(GetFunctionsData) { s.field(&Self::identifier, "identifier"); }
};

struct DeviceDescriptionData : ReturnRecord<DeviceDescriptionData>
{
    std::string deviceName;
    std::string deviceDescription;
    std::string deviceLocation;
    std::string model;
    std::string serialNumber;
    std::string subSerialNumber;
    std::string macAddress;
    // The key is all capitals too, unlike its neighbours in lower camel case.
    std::string ARCID;
    std::string boardModel;
    std::string mainboardModel;
    std::string chipPlatform;
    std::string deviceType;
    std::string series;
    std::string contactInformation;
    // Held as text; no date format is parsed or demanded here.
    std::string bootTime;
    std::string supportUrl;

    PROTOCOL_RECORD(DeviceDescriptionData)
    {
        s.field(&Self::deviceName, "deviceName")
            .field(&Self::deviceDescription, "deviceDescription")
            .field(&Self::deviceLocation, "deviceLocation")
            .field(&Self::model, "model")
            .field(&Self::serialNumber, "serialNumber")
            .field(&Self::subSerialNumber, "subSerialNumber")
            .field(&Self::macAddress, "macAddress")
            .field(&Self::ARCID, "ARCID")
            .field(&Self::boardModel, "boardModel")
            .field(&Self::mainboardModel, "mainboardModel")
            .field(&Self::chipPlatform, "chipPlatform")
            .field(&Self::deviceType, "deviceType")
            .field(&Self::series, "series")
            .field(&Self::contactInformation, "contactInformation")
            .field(&Self::bootTime, "bootTime")
            .field(&Self::supportUrl, "supportUrl");
    }
};

struct DomainsData : ReturnRecord<DomainsData>
{
    // The elements are bare strings, not objects with a key of their own.
    std::vector<std::string> domains;

    PROTOCOL_RECORD(DomainsData) { s.field(&Self::domains, "domains"); }
};

} // namespace protocol

// The records of this header, compiled once in DeviceFunctionJSONStruct.cpp.
#define PROTOCOL_DEVICE_FUNCTION_RECORDS(X) \
    X(GetFunctionsData) \
    X(DeviceDescriptionData) \
    X(DomainsData)
// Works from the same list as the .cpp, so a new record has to be entered there once to be covered
// by both.
PROTOCOL_DEVICE_FUNCTION_RECORDS(PROTOCOL_EXTERN_RECORD)
