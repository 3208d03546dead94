#pragma once

// One analysis task in detail: the task with its related server and channel,
// its algorithm and task types, its channels and the rules of each channel;
// the task and a rule each alone in a reply wrapper, and the request for task
// information by related server and channel number.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

struct TaskRuleInfo : ReturnRecord<TaskRuleInfo>
{
    std::string guid;
    std::string id;
    std::string name;
    std::string eventType;

    PROTOCOL_RECORD(TaskRuleInfo)
    {
        s.field(&Self::guid, "guid")
            .field(&Self::id, "id")
            .field(&Self::name, "name")
            .field(&Self::eventType, "eventType");
    }
};

struct TaskRuleInfoData : ReturnRecord<TaskRuleInfoData>
{
    TaskRuleInfo ruleInfo;

    PROTOCOL_RECORD(TaskRuleInfoData) { s.field(&Self::ruleInfo, "ruleInfo"); }
};

// "taskChannelType" is read and written before "streamID".
struct TaskChannelInfo : ReturnRecord<TaskChannelInfo>
{
    std::string channelGuid;
    std::string channelName;
    int channelNo = 0;
    int recordID = 0;
    std::string streamID;
    int taskChannelType = 0;
    std::vector<TaskRuleInfo> ruleInfoList;

    PROTOCOL_RECORD(TaskChannelInfo)
    {
        s.field(&Self::channelGuid, "channelGuid")
            .field(&Self::channelName, "channelName")
            .field(&Self::channelNo, "channelNo")
            .field(&Self::recordID, "recordID")
            .field(&Self::streamID, "streamID")
            .field(&Self::taskChannelType, "taskChannelType")
            .field(&Self::ruleInfoList, "ruleInfoList");
        const std::initializer_list<const char*> order = {"channelGuid",     "channelName", "channelNo",   "recordID",
                                                          "taskChannelType", "streamID",    "ruleInfoList"};
        s.readOrder(order).writeOrder(order);
    }
};

// "TaskChannelInfoList" is not emptied before it is read, so a second read
// adds its channels after those already held; it is read and written before
// "algorithmType".
struct TaskInfo : ReturnRecord<TaskInfo>
{
    std::string guid;
    std::string name;
    std::string ID;
    std::string relatedServer;
    std::string monitorPointIndex;
    int channelNo = 0;
    int relateChannelNo = 0;
    std::string algorithmType;
    std::vector<TaskChannelInfo> TaskChannelInfoList;
    int taskType = -1;

    PROTOCOL_RECORD(TaskInfo)
    {
        s.field(&Self::guid, "guid")
            .field(&Self::name, "name")
            .field(&Self::ID, "ID")
            .field(&Self::relatedServer, "relatedServer")
            .field(&Self::monitorPointIndex, "monitorPointIndex")
            .field(&Self::channelNo, "channelNo")
            .field(&Self::relateChannelNo, "relateChannelNo")
            .field(&Self::algorithmType, "algorithmType")
            .appending(&Self::TaskChannelInfoList, "TaskChannelInfoList")
            .field(&Self::taskType, "taskType");
        const std::initializer_list<const char*> order = {"guid",
                                                          "name",
                                                          "ID",
                                                          "relatedServer",
                                                          "monitorPointIndex",
                                                          "channelNo",
                                                          "relateChannelNo",
                                                          "TaskChannelInfoList",
                                                          "algorithmType",
                                                          "taskType"};
        s.readOrder(order).writeOrder(order);
    }
};

struct TaskInfoData : ReturnRecord<TaskInfoData>
{
    TaskInfo taskInfo;

    PROTOCOL_RECORD(TaskInfoData) { s.field(&Self::taskInfo, "taskInfo"); }
};

struct TaskInfoReq : InboundRecord<TaskInfoReq>
{
    std::string relatedServer;
    int relateChannelNo = 0;

    const char* getRootName() const override { return "taskInfoRequery"; }

    PROTOCOL_RECORD(TaskInfoReq)
    {
        s.field(&Self::relatedServer, "relatedServer").field(&Self::relateChannelNo, "relateChannelNo");
    }
};

} // namespace protocol

// The records of this header, compiled once in TaskInfoJSONStruct.cpp.
#define PROTOCOL_TASK_INFO_RECORDS(X) \
    X(TaskRuleInfo) \
    X(TaskRuleInfoData) \
    X(TaskChannelInfo) \
    X(TaskInfo) \
    X(TaskInfoData) \
    X(TaskInfoReq)
PROTOCOL_TASK_INFO_RECORDS(PROTOCOL_EXTERN_RECORD)
