#include "logical/interface/SpeedDataUintconvert.h"

#include <cstdlib>

#include <QObject>

namespace ostrel {

namespace {

QString speedText(float value, SpeedDataUintconvert::SpeedUint unit)
{
    int step = unit;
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

QString part(const char* key, int number)
{
    return QObject::tr(key).arg(number, 0, 10, QChar(' '));
}

// Prepends the hour, day and week parts of a duration to the text so far.
QString prependLargerParts(int seconds, QString text)
{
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
    int category;
    const char* english; // null: the translation serves both flags
    const char* key;
};

const CategoryText kCategoryTexts[] = {
    {-1, "Device", "Device"},
    {0, "Encoding Device", "EncodingDevice"},
    {1, "Storage Server", "StorageServer"},
    {4, "Telvan Server", "IntelligentAnalysisServerFjBwwnFa"},
    {14, "Master Station", "MasterStation"},
    {15, "Door Station", "DoorStation"},
    {16, "Indoor Station", "IndoorStation"},
    {18, "Video Intercom Device", "VideoIntercomDevice"},
    {19, "Access Controller", "AccessController"},
    {100, "Cloud P2P Device", "CloudP2PDevice"},
    {101, "Alarm Device", "AlarmDevice"},
    {102, "Access Controller", "AccessController"},
    {103, "Alarm Device", "AlarmDevice"},
    {105, "Information Release Server", "InformationPublishingServer"},
    {106, "Security Radar", "SecurityRadar"},
    {107, "NT", "IntelligentInternetOLUdvnoei"},
    {108, "Visitor Terminal", "unjKZcVo"},
    {109, "Turnstile Device", "Talora_Client.PersonnelAccessEquipSHfrUMej.name"},
    {120, "Switch", "Switchgear"},
    {121, "Network Bridge", "TheBridgeEquipment"},
    {122, "Fiber Converter", "FiberOpticTransceiverEquipment"},
    {124, "Multiservice Wireless Controller", "Talora_Client.Multi-serviceWirelessController.name"},
    {125, "Wireless AP", "TheWirelessAPRjVRMUcS"},
    {126, "Wireless Router", "WirelessRouterrZdffVaA"},
    {129, "Wireless AP", "TheWirelessAPRjVRMUcS"},
    {130, "Enterprise Router", "Talora_Client.EnterpriseclassRouteypgXFRmT.name"},
    {150, "Information Release Screen", "InformationDisplayScwgYTiAXO"},
    {160, "Alarm Device", "AlarmDevice"},
    {170, "Telvan Server", "IntelligentAnalysisServerFjBwwnFa"},
    {171, "Security Inspection System", "Talora_Client.AnJianJiWMtvDOApss.name"},
    {180, "Payment Terminal", "Talora_Client.ConsumerDevice.name"},
    {190, nullptr, "Talora_Client.5ef2f3bd71b948a6a0ed3e2326d487f1.name"},
};

} // namespace

QString SpeedDataUintconvert::speedDataAdaptiveUintconvert(unsigned int value, SpeedUint unit)
{
    return speedText(static_cast<float>(value), unit);
}

QString SpeedDataUintconvert::speedDataAdaptiveUintconvertFromString(std::string value, SpeedUint unit)
{
    const unsigned long long number = std::strtoull(value.c_str(), nullptr, 10);
    return speedText(static_cast<float>(number), unit);
}

QString formatDuration(int seconds)
{
    QString text = part("%1s", seconds % 60);
    if (seconds / 60 < 1)
        return text;
    text = part("%1m", (seconds % 3600) / 60) + ' ' + text;
    return prependLargerParts(seconds, text);
}

QString formatDurationMinutes(int seconds)
{
    return prependLargerParts(seconds, part("%1m", (seconds % 3600) / 60));
}

std::string formatDigitGroups(const std::string& text)
{
    std::string result;
    std::size_t n = text.size();
    while (n > 3) {
        n -= 3;
        result = "," + text.substr(n, 3) + result;
    }
    return text.substr(0, n) + result;
}

QString deviceTypeToString(talora::Device::DeviceCategory category, bool english)
{
    const int code = static_cast<int>(category);
    const CategoryText* found = &kCategoryTexts[1]; // category 0
    for (const CategoryText& entry : kCategoryTexts) {
        if (entry.category == code) {
            found = &entry;
            break;
        }
    }
    if (english && found->english)
        return QString::fromLatin1(found->english);
    return QObject::tr(found->key);
}

bool isListedPeerDeviceType(int type)
{
    return (type >= 1 && type <= 6) || type == 51 || type == 101 || type == 201;
}

} // namespace ostrel
