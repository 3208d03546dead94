#pragma once

// Records of the KAVRO side that the query interface names. They are JSON
// messages of the protocol framework.

#include <string>
#include <vector>

#include "Protocol/JSONStruct/JSONField.h"

namespace Abilex {
namespace POE {
namespace SearchPortPoeInfo {

// The PoE state of one port.
struct PortPoeInfo : protocol::ReturnRecord<PortPoeInfo>
{
    int portNo = 0;
    std::string portName;
    bool poeEnable = false;
    double outputPower = 0.0; // watts

    PROTOCOL_RECORD(PortPoeInfo)
    {
        s.field(&Self::portNo, "portNo")
            .field(&Self::portName, "portName")
            .field(&Self::poeEnable, "poeEnable")
            .field(&Self::outputPower, "outputPower");
    }
};

// One page (or, gathered, every page) of the PoE port search.
struct ResponseStatusData : protocol::ReturnRecord<ResponseStatusData>
{
    std::string responseStatusStrg; // "MORE" while more pages follow
    int numOfMatches = 0;
    std::vector<PortPoeInfo> portPoeInfoList;

    PROTOCOL_RECORD(ResponseStatusData)
    {
        s.field(&Self::responseStatusStrg, "responseStatusStrg")
            .field(&Self::numOfMatches, "numOfMatches")
            .field(&Self::portPoeInfoList, "PortPoeInfoList");
    }
};

} // namespace SearchPortPoeInfo
} // namespace POE
} // namespace Abilex
