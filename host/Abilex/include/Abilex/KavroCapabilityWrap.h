#pragma once

// The reply of a KAVRO capability query ("DynamicCapability" / "GetFunctions"
// / "OPERATE" for one resource) names each operation of the resource and, per
// operation, its sections:
//
//     { "SearchPortPoeInfo": { "actions": { "input": { "maxResults": 20 } } },
//       "WiFiRegionParams":  { "props": { "regionList": [1, 2, 3] } } }
//
// A wrap picks one operation, one section and (when not empty) one
// sub-section out of such a reply and reads that object into its payload
// record. Writing a wrap gives the same nesting around the payload, which is
// how a device answers. Names are matched without regard to ASCII case, as
// every record key is.

#include <memory>
#include <string>

#include "Protocol/JSONStruct/IJSONStruct.h"

namespace Abilex {

class CKAVROCapabilityWrap : public protocol::IReturnData
{
public:
    CKAVROCapabilityWrap(std::string operation, std::string section, std::string subSection,
                         std::shared_ptr<protocol::IReturnData> payload);

    // Reads the payload from the reply's operation / section / sub-section
    // object. A reply without that object leaves the payload as it was.
    void Parse(cJSON* json) override;
    // { operation: { section: { subSection: payload } } }, the sub-section
    // level left out when it is empty.
    cJSON* CJSONPtr() const override;

    // Whether the last Parse found the payload's object.
    bool found() const { return m_found; }

    const std::shared_ptr<protocol::IReturnData>& payload() const { return m_payload; }

private:
    std::string m_operation;
    std::string m_section;
    std::string m_subSection;
    std::shared_ptr<protocol::IReturnData> m_payload;
    bool m_found = false;
};

} // namespace Abilex
