/*
 * Builds a device profile as JSON by joining strings. The setters return the object itself so that
 * calls can be chained, and text() puts the parts together anew on each call, which read() then
 * parses. Nothing is escaped on the way, so names, keys and values must already be fit to stand in
 * JSON.
 */
#include "Profile.h"

#include <utility>

namespace ostrel_test {

Profile::Profile(std::string guid, int category, int protocol, std::string sections, std::string name)
    : m_guid(std::move(guid))
    , m_category(category)
    , m_protocol(protocol)
    , m_sections(std::move(sections))
    , m_name(std::move(name))
{
}

Profile& Profile::category(int value)
{
    m_category = value;
    return *this;
}

Profile& Profile::protocol(int value)
{
    m_protocol = value;
    return *this;
}

Profile& Profile::name(std::string value)
{
    m_name = std::move(value);
    return *this;
}

Profile& Profile::model(std::string value)
{
    m_model = std::move(value);
    return *this;
}

Profile& Profile::section(const std::string& key, const std::string& jsonValue)
{
    // A comma goes in only when something stands before it: section("a", "1") and then
    // section("b", "{}") give "a":1,"b":{}.
    if (!m_sections.empty())
        m_sections += ",";
    m_sections += "\"" + key + "\":" + jsonValue;
    return *this;
}

Profile& Profile::members(const std::string& jsonMembers)
{
    // Returning early keeps an empty argument from leaving a dangling comma.
    if (jsonMembers.empty())
        return *this;
    if (!m_sections.empty())
        m_sections += ",";
    m_sections += jsonMembers;
    return *this;
}

std::string Profile::text() const
{
    std::string text = "{\"device\":{\"guid\":\"" + m_guid + "\",\"name\":\"" + m_name +
                       "\",\"category\":" + std::to_string(m_category) + ",\"protocol\":" + std::to_string(m_protocol) +
                       ",\"model\":\"" + m_model + "\",\"ipAddress\":\"" + m_ipAddress + "\"}";
    if (!m_sections.empty())
        text += "," + m_sections;
    return text + "}";
}

bool Profile::read(simulator::DeviceProfile& out, std::string* error) const
{
    return simulator::DeviceProfile::fromJson(text(), out, error);
}

} // namespace ostrel_test
