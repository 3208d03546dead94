/*
 * Holds the messages of four exchanges about devices. The inbound records give the name they are
 * wrapped under through getRootName, while the replies get their outer key from a wrapper record
 * with a single member, whose name ends in Data. No request here overrides check, so code that
 * uses one must be ready for members that still hold their defaults. The list macro at the end
 * names the records once, both for the declarations here and for the instantiations in the source
 * file.
 */
#pragma once

// Synchronising devices, asking whether a device exists (and is logged in),
// importing an uploaded file to a device, and the devices reported by the
// pure-password verification.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// One device to synchronise; also the element of SynchronousReq's list.
struct SyncDevice : InboundRecord<SyncDevice>
{
    std::string guid;

    const char* getRootName() const override { return "syncDevice"; }

    PROTOCOL_RECORD(SyncDevice) { s.field(&Self::guid, "guid"); }
};

struct SynchronousReq : InboundRecord<SynchronousReq>
{
    std::string msgGuid;
    int type = 0;
    // Both times are plain texts; nothing in this record parses them or compares start with end.
    std::string startTime;
    std::string endTime;
    int serialNo = 0;
    // The elements are described by SyncDevice itself, so a key added there also appears in this
    // request.
    std::vector<SyncDevice> syncDeviceList;
    int eventType = 0;

    const char* getRootName() const override { return "synchronousReq"; }

    PROTOCOL_RECORD(SynchronousReq)
    {
        s.field(&Self::msgGuid, "msgGuid")
            .field(&Self::type, "type")
            .field(&Self::startTime, "startTime")
            .field(&Self::endTime, "endTime")
            .field(&Self::serialNo, "serialNo")
            .field(&Self::syncDeviceList, "syncDeviceList")
            .field(&Self::eventType, "eventType");
    }
};

struct DeviceSync : ReturnRecord<DeviceSync>
{
    // Concerns one device only; the outcome of the whole run is syncState in SynchronousRet.
    int state = 0;
    std::string deviceGuid;
    int error = 0;

    PROTOCOL_RECORD(DeviceSync)
    {
        s.field(&Self::state, "state").field(&Self::deviceGuid, "deviceGuid").field(&Self::error, "error");
    }
};

// The reply names the message under "strMsgGuid", not the request's "msgGuid".
struct SynchronousRet : ReturnRecord<SynchronousRet>
{
    std::string strMsgGuid;
    std::string startTime;
    std::string endTime;
    int syncState = 0;
    std::vector<DeviceSync> deviceSyncList;

    PROTOCOL_RECORD(SynchronousRet)
    {
        // The two times have the same keys as in the request, but the message id does not, so code
        // that builds the reply must copy msgGuid into strMsgGuid explicitly.
        s.field(&Self::strMsgGuid, "strMsgGuid")
            .field(&Self::startTime, "startTime")
            .field(&Self::endTime, "endTime")
            .field(&Self::syncState, "syncState")
            .field(&Self::deviceSyncList, "deviceSyncList");
    }
};

// Supplies the outer key "synchronousRet" around the reply.
struct SynchronousRetData : ReturnRecord<SynchronousRetData>
{
    SynchronousRet synchronousRet;

    PROTOCOL_RECORD(SynchronousRetData) { s.field(&Self::synchronousRet, "synchronousRet"); }
};

struct DeviceExisted : InboundRecord<DeviceExisted>
{
    std::string ipAddress;
    // 0 is not a port one can connect to, so the default stands for no port given.
    int loginPort = 0;
    std::string username;
    std::string password;

    const char* getRootName() const override { return "deviceExisted"; }

    PROTOCOL_RECORD(DeviceExisted)
    {
        s.field(&Self::ipAddress, "ipAddress")
            .field(&Self::loginPort, "loginPort")
            .field(&Self::username, "username")
            .field(&Self::password, "password");
    }
};

struct DeviceExistedResult : ReturnRecord<DeviceExistedResult>
{
    std::string guid;
    // The flag and loginID are separate members that nothing here keeps in step, so code that
    // fills the result sets both. The defaults agree: false goes with -1, which leaves 0 free as a
    // real login id.
    bool logined = false;
    int loginID = -1; // -1: no login

    PROTOCOL_RECORD(DeviceExistedResult)
    {
        s.field(&Self::guid, "guid").field(&Self::logined, "logined").field(&Self::loginID, "loginID");
    }
};

// Supplies the outer key "deviceExistedResult" around the answer.
struct DeviceExistedResultData : ReturnRecord<DeviceExistedResultData>
{
    DeviceExistedResult deviceExistedResult;

    PROTOCOL_RECORD(DeviceExistedResultData) { s.field(&Self::deviceExistedResult, "deviceExistedResult"); }
};

struct ImportFiles : InboundRecord<ImportFiles>
{
    std::string uploadFileGuid;
    std::string deviceGuid;
    std::string password;

    const char* getRootName() const override { return "importFiles"; }

    PROTOCOL_RECORD(ImportFiles)
    {
        s.field(&Self::uploadFileGuid, "uploadFileGuid")
            .field(&Self::deviceGuid, "deviceGuid")
            .field(&Self::password, "password");
        // Differs from the chain above, where deviceGuid comes before password; here the two
        // change places. The list must name the same three keys as the chain.
        const std::initializer_list<const char*> order = {"uploadFileGuid", "password", "deviceGuid"};
        // Applied to both directions, so the record is written in the order in which it is read.
        s.readOrder(order).writeOrder(order);
    }
};

struct PurePwdDevice : ReturnRecord<PurePwdDevice>
{
    // These two keys begin with a capital, unlike the others in this header, and JSON keys are
    // case-sensitive.
    std::string DeviceName;
    std::string DeviceIP;

    PROTOCOL_RECORD(PurePwdDevice) { s.field(&Self::DeviceName, "DeviceName").field(&Self::DeviceIP, "DeviceIP"); }
};

struct PurePwdVerityEnableDeviceRsp : ReturnRecord<PurePwdVerityEnableDeviceRsp>
{
    std::vector<PurePwdDevice> purePwdDeviceList;

    PROTOCOL_RECORD(PurePwdVerityEnableDeviceRsp) { s.field(&Self::purePwdDeviceList, "purePwdDeviceList"); }
};

// The string in the description is what the other side sees. The member could be renamed alone,
// but a change to the key text changes the message.
struct PurePwdVerityEnableDeviceRspData : ReturnRecord<PurePwdVerityEnableDeviceRspData>
{
    PurePwdVerityEnableDeviceRsp purePwdVerityEnableDeviceRsp;

    PROTOCOL_RECORD(PurePwdVerityEnableDeviceRspData)
    {
        s.field(&Self::purePwdVerityEnableDeviceRsp, "purePwdVerityEnableDeviceRsp");
    }
};

} // namespace protocol

// The records of this header, compiled once in DeviceSyncJSONStruct.cpp.
#define PROTOCOL_DEVICE_SYNC_RECORDS(X) \
    X(SyncDevice) \
    X(SynchronousReq) \
    X(DeviceSync) \
    X(SynchronousRet) \
    X(SynchronousRetData) \
    X(DeviceExisted) \
    X(DeviceExistedResult) \
    X(DeviceExistedResultData) \
    X(ImportFiles) \
    X(PurePwdDevice) \
    X(PurePwdVerityEnableDeviceRsp) \
    X(PurePwdVerityEnableDeviceRspData)
// Follows the twelve records because it names them; the source file expands the same list.
PROTOCOL_DEVICE_SYNC_RECORDS(PROTOCOL_EXTERN_RECORD)
