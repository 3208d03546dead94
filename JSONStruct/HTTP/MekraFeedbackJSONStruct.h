#pragma once

// Feedback reports to the Mekra service, their attachments and the reply to
// a report. Every key begins with a capital letter, and the attachment's
// wrapping key begins with a blank.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace protocol {

// Also the element of a report's "AttachmentInfoList", where it stands
// without its wrapping key.
struct MekraAttachmentInfo : InboundRecord<MekraAttachmentInfo>
{
    std::string FilePath;
    std::string FileSuffix;
    int FileSize = 0;

    const char* getRootName() const override { return " MekraAttachmentInfo"; }

    PROTOCOL_RECORD(MekraAttachmentInfo)
    {
        s.field(&Self::FilePath, "FilePath").field(&Self::FileSuffix, "FileSuffix").field(&Self::FileSize, "FileSize");
    }
};

struct MekraFeedbackInfo : InboundRecord<MekraFeedbackInfo>
{
    std::string Title;
    std::string ClientVersion;
    std::string QuestionType;
    std::string QuestionDes;
    std::vector<MekraAttachmentInfo> AttachmentInfoList;
    std::string DevInfo;
    std::string EmailAddr;

    const char* getRootName() const override { return "MekraFeedbackInfo"; }

    PROTOCOL_RECORD(MekraFeedbackInfo)
    {
        s.field(&Self::Title, "Title")
            .field(&Self::ClientVersion, "ClientVersion")
            .field(&Self::QuestionType, "QuestionType")
            .field(&Self::QuestionDes, "QuestionDes")
            .field(&Self::AttachmentInfoList, "AttachmentInfoList")
            .field(&Self::DevInfo, "DevInfo")
            .field(&Self::EmailAddr, "EmailAddr");
    }
};

struct MekraFeedbackInfoResponseData : ReturnRecord<MekraFeedbackInfoResponseData>
{
    int ErrorCode = 0;
    std::string ErrorMsg;

    PROTOCOL_RECORD(MekraFeedbackInfoResponseData)
    {
        s.field(&Self::ErrorCode, "ErrorCode").field(&Self::ErrorMsg, "ErrorMsg");
    }
};

} // namespace protocol

// The records of this header, compiled once in MekraFeedbackJSONStruct.cpp.
#define PROTOCOL_MEKRA_FEEDBACK_RECORDS(X) \
    X(MekraAttachmentInfo) \
    X(MekraFeedbackInfo) \
    X(MekraFeedbackInfoResponseData)
PROTOCOL_MEKRA_FEEDBACK_RECORDS(PROTOCOL_EXTERN_RECORD)
