/*
 * Wraps a payload's JSON object in named outer objects and unwraps it again. Parse walks down from
 * operation to section and optional subsection and hands the object found there to the shared
 * payload; CJSONPtr builds the same nesting from the inside out.
 */
#include "Abilex/KavroCapabilityWrap.h"

#include <utility>

#include "Protocol/JSONStruct/JSONField.h"

namespace Abilex {

CKAVROCapabilityWrap::CKAVROCapabilityWrap(std::string operation, std::string section, std::string subSection,
                                           std::shared_ptr<protocol::IReturnData> payload)
    : m_operation(std::move(operation))
    , m_section(std::move(section))
    , m_subSection(std::move(subSection))
    , m_payload(std::move(payload))
{
}

void CKAVROCapabilityWrap::Parse(cJSON* json)
{
    // Reset first, so a failed walk does not leave true from an earlier call.
    m_found = false;
    const cJSON* node = protocol::json::member(json, m_operation.c_str());
    if (cJSON_IsObject(node))
        node = protocol::json::member(node, m_section.c_str());
    if (cJSON_IsObject(node) && !m_subSection.empty())
        node = protocol::json::member(node, m_subSection.c_str());
    if (!cJSON_IsObject(node))
        return;
    m_found = true;
    if (m_payload)
        m_payload->Parse(const_cast<cJSON*>(node));
}

cJSON* CKAVROCapabilityWrap::CJSONPtr() const
{
    cJSON* inner = m_payload ? m_payload->CJSONPtr() : cJSON_CreateObject();
    if (!inner)
        return nullptr;
    // Innermost first: names a, b, c for operation, section and subsection give
    // {"a":{"b":{"c":payload}}}.
    const std::string* levels[] = {&m_subSection, &m_section, &m_operation};
    for (const std::string* name : levels) {
        if (name == &m_subSection && name->empty())
            continue;
        cJSON* outer = cJSON_CreateObject();
        if (!outer) {
            // Nothing owns inner yet, so it is freed by hand.
            cJSON_Delete(inner);
            return nullptr;
        }
        cJSON_AddItemToObject(outer, name->c_str(), inner);
        inner = outer;
    }
    return inner;
}

} // namespace Abilex
