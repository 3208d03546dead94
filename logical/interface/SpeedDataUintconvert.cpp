/*
 * Turns raw numbers and codes into display text. The two speed functions convert their input to
 * float and share speedText; the two duration functions build the small units themselves and let
 * prependLargerParts add the rest. Device names come from a table searched from the top, with a
 * fixed fallback entry. Translated texts are looked up through QObject::tr at call time, so they
 * follow the translators installed at that moment.
 */
#include "logical/interface/SpeedDataUintconvert.h"

#include <cstdlib>

#include <QObject>

namespace ostrel {

namespace {

QString speedText(float value, SpeedDataUintconvert::SpeedUint unit)
{
    int step = unit;
    // Both conditions are needed: the first stops at Gbps, the largest unit, however big the value
    // is. For example, 1234567 Kbps becomes 1234.567 Mbps and then 1.234567 Gbps, which is shown
    // as "1.235Gbps".
    while (step < SpeedDataUintconvert::Gbps && value >= 1000.0f) {
        value = static_cast<float>(static_cast<double>(value) / 1000.0);
        ++step;
    }
    QString text = QString("%1").arg(static_cast<double>(value), 0, 'f', 3, QChar('0'));
    switch (step) {
    case SpeedDataUintconvert::Bps: text += "bps"; break;
    case SpeedDataUintconvert::Kbps: text += "Kbps"; break;
    case SpeedDataUintconvert::Mbps: text += "Mbps"; break;
    case SpeedDataUintconvert::Gbps: text += "Gbps"; break;
    default: break;
    }
    return text;
}

// The translation of the key must keep the %1 placeholder, or the number has nowhere to go. Field
// width 0 means that the blank fill character never pads.
QString part(const char* key, int number)
{
    return QObject::tr(key).arg(number, 0, 10, QChar(' '));
}

// Prepends the hour, day and week parts of a duration to the text so far.
QString prependLargerParts(int seconds, QString text)
{
    // Each test uses the total seconds, not the remainder, so zero parts below the largest unit
    // stay visible. For 700000 seconds the hours are 8800 / 3600 = 2, the days 95200 / 86400 = 1
    // and the weeks 1.
    if (seconds / 3600 < 1)
        return text;
    text = part("%1h", (seconds % 86400) / 3600) + ' ' + text;
    if (seconds / 86400 < 1)
        return text;
    text = part("%1Daythdetynday", (seconds % 604800) / 86400) + ' ' + text;
    if (seconds / 604800 < 1)
        return text;
    return part("%1Week", seconds / 604800) + ' ' + text;
}

struct CategoryText
{
    talora::Device::DeviceCategory category;
    const char* english; // null: the translation serves both flags
    const char* key;
};

// Position matters for the second entry, which deviceTypeToString uses as its fallback by index.
// Several categories share a text, so a name cannot be mapped back to one category.
const CategoryText kCategoryTexts[] = {
    {talora::Device::UnknownDevice, "Device", "Device"},
    {talora::Device::EncodingDevice, "Encoding Device", "EncodingDevice"},
    {talora::Device::StorageServer, "Storage Server", "StorageServer"},
    {talora::Device::IntelligentAnalysisServer, "Telvan Server", "IntelligentAnalysisServerFjBwwnFa"},
    {talora::Device::MasterStation, "Master Station", "MasterStation"},
    {talora::Device::DoorStation, "Door Station", "DoorStation"},
    {talora::Device::IndoorStation, "Indoor Station", "IndoorStation"},
    {talora::Device::VideoIntercomDevice, "Video Intercom Device", "VideoIntercomDevice"},
    {talora::Device::AccessController, "Access Controller", "AccessController"},
    {talora::Device::CloudP2PDevice, "Cloud P2P Device", "CloudP2PDevice"},
    {talora::Device::AlarmDevice, "Alarm Device", "AlarmDevice"},
    {talora::Device::AccessControlDevice, "Access Controller", "AccessController"},
    {talora::Device::AlarmHost, "Alarm Device", "AlarmDevice"},
    {talora::Device::InformationReleaseServer, "Information Release Server", "InformationPublishingServer"},
    {talora::Device::SecurityRadar, "Security Radar", "SecurityRadar"},
    {talora::Device::NetworkTerminal, "NT", "IntelligentInternetOLUdvnoei"},
    {talora::Device::VisitorTerminal, "Visitor Terminal", "unjKZcVo"},
    {talora::Device::TurnstileDevice, "Turnstile Device", "Talora_Client.PersonnelAccessEquipSHfrUMej.name"},
    {talora::Device::Switch, "Switch", "Switchgear"},
    {talora::Device::NetworkBridge, "Network Bridge", "TheBridgeEquipment"},
    {talora::Device::FiberConverter, "Fiber Converter", "FiberOpticTransceiverEquipment"},
    {talora::Device::WirelessController, "Multiservice Wireless Controller",
     "Talora_Client.Multi-serviceWirelessController.name"},
    {talora::Device::WirelessAP, "Wireless AP", "TheWirelessAPRjVRMUcS"},
    {talora::Device::WirelessRouter, "Wireless Router", "WirelessRouterrZdffVaA"},
    {talora::Device::WirelessAPEx, "Wireless AP", "TheWirelessAPRjVRMUcS"},
    {talora::Device::EnterpriseRouter, "Enterprise Router", "Talora_Client.EnterpriseclassRouteypgXFRmT.name"},
    {talora::Device::InformationReleaseScreen, "Information Release Screen", "InformationDisplayScwgYTiAXO"},
    {talora::Device::AlarmDeviceEx, "Alarm Device", "AlarmDevice"},
    {talora::Device::IntelligentAnalysisServerEx, "Telvan Server", "IntelligentAnalysisServerFjBwwnFa"},
    {talora::Device::SecurityInspectionSystem, "Security Inspection System", "Talora_Client.AnJianJiWMtvDOApss.name"},
    {talora::Device::PaymentTerminal, "Payment Terminal", "Talora_Client.ConsumerDevice.name"},
    {talora::Device::ExtendedDevice, nullptr, "Talora_Client.5ef2f3bd71b948a6a0ed3e2326d487f1.name"},
};

} // namespace

QString SpeedDataUintconvert::speedDataAdaptiveUintconvert(unsigned int value, SpeedUint unit)
{
    return speedText(static_cast<float>(value), unit);
}

QString SpeedDataUintconvert::speedDataAdaptiveUintconvertFromString(std::string value, SpeedUint unit)
{
    // A number too large for the type gives the largest unsigned long long instead of an error,
    // and "12.5" is read as 12.
    const unsigned long long number = std::strtoull(value.c_str(), nullptr, 10);
    return speedText(static_cast<float>(number), unit);
}

// Works from the smallest unit up, putting each part in front. 93784 seconds gives 4 s, 3 m, 2 h
// and then 1 day; exactly 3600 gives one hour followed by zero minutes and zero seconds.
QString formatDuration(int seconds)
{
    QString text = part("%1s", seconds % 60);
    if (seconds / 60 < 1)
        return text;
    text = part("%1m", (seconds % 3600) / 60) + ' ' + text;
    return prependLargerParts(seconds, text);
}

// Leftover seconds are dropped, not rounded, so 59 seconds shows zero minutes.
QString formatDurationMinutes(int seconds)
{
    return prependLargerParts(seconds, part("%1m", (seconds % 3600) / 60));
}

std::string formatDigitGroups(const std::string& text)
{
    std::string result;
    std::size_t n = text.size();
    // n counts the leading characters not yet grouped. "1234567" goes from 7 to 4 to 1, leaving
    // "1" in front of ",234,567". Stopping at 3 keeps "123456" from gaining a leading comma, and
    // empty text stays empty.
    while (n > 3) {
        n -= 3;
        result = "," + text.substr(n, 3) + result;
    }
    return text.substr(0, n) + result;
}

QString deviceTypeToString(talora::Device::DeviceCategory category, bool english)
{
    const CategoryText* found = &kCategoryTexts[1]; // EncodingDevice
    for (const CategoryText& entry : kCategoryTexts) {
        if (entry.category == category) {
            found = &entry;
            break;
        }
    }
    if (english && found->english)
        return QString::fromLatin1(found->english);
    // Also reached with english set when the entry has no English text, as for ExtendedDevice.
    // Without a matching translation, tr returns the key itself.
    return QObject::tr(found->key);
}

bool isListedPeerDeviceType(int type)
{
    return (type >= 1 && type <= 6) || type == 51 || type == 101 || type == 201;
}

} // namespace ostrel
