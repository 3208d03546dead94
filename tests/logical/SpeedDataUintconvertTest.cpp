/*
 * Checks the display texts for speeds, durations, digit groups and device types, and the test for
 * listed peer device types. Most checks run over tables that pair an input with the exact result
 * expected, and a failing row prints its input. The table tests install no translator, so
 * translation keys are expected back unchanged. Two further tests install a KeyTranslator through
 * ScopedTranslator, which shows which texts are looked up and in which context.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QTranslator>

#include "logical/interface/SpeedDataUintconvert.h"

using ostrel::SpeedDataUintconvert;
using talora::Device::DeviceCategory;

namespace {

// Translates a few keys, and only in one context, so that a test sees both the
// key and the context a text was translated with.
class KeyTranslator : public QTranslator
{
public:
    KeyTranslator(const char* context, std::map<std::string, QString> texts)
        : m_context(context)
        , m_texts(std::move(texts))
    {
    }

    // A QTranslator with no file loaded reports itself empty. This one answers from m_texts, so it
    // has to say that it holds texts.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // Compares characters, not pointers. A null QString tells Qt that nothing was found here,
        // and it falls back to the source text in the end, so a lookup in the wrong context shows
        // up as the bare key.
        if (m_context != context)
            return QString();
        const auto found = m_texts.find(sourceText);
        return found == m_texts.end() ? QString() : found->second;
    }

private:
    std::string m_context;
    std::map<std::string, QString> m_texts;
};

// Installs a translator for the lifetime of a test.
class ScopedTranslator
{
public:
    // Keeps only the pointer, so the translator must outlive this object. The tests declare it
    // just before, and locals are destroyed in reverse order.
    explicit ScopedTranslator(QTranslator* translator)
        : m_translator(translator)
    {
        QCoreApplication::installTranslator(m_translator);
    }
    // Also runs when an assertion ends the test early, so no later test sees these translations.
    ~ScopedTranslator() { QCoreApplication::removeTranslator(m_translator); }

private:
    QTranslator* m_translator;
};

} // namespace

// Units run from 0 for bps to 3 for Gbps, and each step divides by 1000. So 2500000 in unit 1
// becomes 2500 Mbps and then 2.500Gbps, while 999999 in unit 0 stops after one step.
TEST(SpeedText, StepsUpTheUnitWhileTheValueReachesAThousand)
{
    struct Case
    {
        unsigned int value;
        int unit;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0, 0, "0.000bps"},
        {999, 0, "999.000bps"},
        {1000, 0, "1.000Kbps"},
        {1500, 0, "1.500Kbps"},
        {999999, 0, "999.999Kbps"},
        {1000000, 0, "1.000Mbps"},
        {2500000, 1, "2.500Gbps"},
        {54000, 1, "54.000Mbps"},
        {0, 3, "0.000Gbps"},
        {5000, 3, "5000.000Gbps"},     // nothing above Gbps
        {4294967295u, 0, "4.295Gbps"}, // largest value, through single precision
        {5000, 2, "5.000Gbps"},
        {5000, 7, "5000.000"}, // unknown unit: no step, no suffix
    };
    for (const Case& c : cases) {
        const QString text = SpeedDataUintconvert::speedDataAdaptiveUintconvert(
            c.value, static_cast<SpeedDataUintconvert::SpeedUint>(c.unit));
        EXPECT_EQ(text.toStdString(), c.text) << c.value << " in unit " << c.unit;
    }
}

// Reading skips leading blanks and stops at the first character that is no digit; a text without a
// number counts as 0. For the largest 64-bit value, three divisions by 1000 give about
// 18446744073.7. Floats of that size lie 2048 apart, and the nearest one is 18446743552.
TEST(SpeedText, ReadsDecimalTextsLikeStrtoull)
{
    struct Case
    {
        std::string value;
        int unit;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"abc", 2, "0.000Mbps"},
        {"1500xyz", 0, "1.500Kbps"},
        {"", 1, "0.000Kbps"},
        {"   2000", 0, "2.000Kbps"},
        // Beyond 32 bits the 64-bit value counts, held and divided in single precision.
        {"18446744073709551615", 0, "18446743552.000Gbps"},
        {"5000000000", 0, "5.000Gbps"},
        {"12.9", 0, "12.000bps"},
    };
    for (const Case& c : cases) {
        const QString text = SpeedDataUintconvert::speedDataAdaptiveUintconvertFromString(
            c.value, static_cast<SpeedDataUintconvert::SpeedUint>(c.unit));
        EXPECT_EQ(text.toStdString(), c.text) << '"' << c.value << "\" in unit " << c.unit;
    }
}

// Below the largest unit reached, each unit is written even when it is 0. 1299661 is two weeks
// (1209600) plus 90061, which is one day, hour, minute and second. The minutes form cuts the
// seconds off without rounding, so 3599 stays 59m and -5 gives 0m.
TEST(DurationText, LargestUnitFirstAndOnlyAsFarAsTheDurationReaches)
{
    struct Case
    {
        int seconds;
        const char* full;
        const char* minutes;
    };
    const std::vector<Case> cases = {
        {0, "0s", "0m"},
        {59, "59s", "0m"},
        {60, "1m 0s", "1m"},
        {3599, "59m 59s", "59m"},
        {3600, "1h 0m 0s", "1h 0m"},
        {90061, "1Daythdetynday 1h 1m 1s", "1Daythdetynday 1h 1m"},
        {604800, "1Week 0Daythdetynday 0h 0m 0s", "1Week 0Daythdetynday 0h 0m"},
        {1299661, "2Week 1Daythdetynday 1h 1m 1s", "2Week 1Daythdetynday 1h 1m"},
        {-5, "-5s", "0m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ostrel::formatDuration(c.seconds).toStdString(), c.full) << c.seconds;
        EXPECT_EQ(ostrel::formatDurationMinutes(c.seconds).toStdString(), c.minutes) << c.seconds;
    }
}

// The translated patterns keep %1, where the number is filled in. 694861 is 604800 + 86400 + 3600
// + 60 + 1, so one value passes through all five patterns.
TEST(DurationText, PartsAreTranslatedInTheQObjectContext)
{
    KeyTranslator translator(
        "QObject",
        {{"%1Week", "%1 wk"}, {"%1Daythdetynday", "%1 d"}, {"%1h", "%1 h"}, {"%1m", "%1 min"}, {"%1s", "%1 s"}});
    ScopedTranslator installed(&translator);
    EXPECT_EQ(ostrel::formatDuration(694861).toStdString(), "1 wk 1 d 1 h 1 min 1 s");
    EXPECT_EQ(ostrel::formatDurationMinutes(3660).toStdString(), "1 h 1 min");
}

// Works on characters and reads no number, so a short group comes first: seven characters split
// into 1, 3 and 3. A length that is a multiple of three, as in 123456, gets no leading comma.
TEST(DigitGroups, GroupsEveryThreeCharactersFromTheRight)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"1", "1"},
        {"100", "100"},
        {"1000", "1,000"},
        {"1234", "1,234"},
        {"123456", "123,456"},
        {"1234567", "1,234,567"},
        {"abcdefg", "a,bcd,efg"}, // every character counts
    };
    for (const auto& c : cases)
        EXPECT_EQ(ostrel::formatDigitGroups(c.first), c.second) << '"' << c.first << '"';
}

// The flag true asks for the English text and false for the translated key. Different categories
// may share both texts, as 125 and 129 do.
TEST(DeviceTypeText, EnglishTextsAndTranslationKeys)
{
    struct Case
    {
        int category;
        const char* english;
        const char* key;
    };
    const std::vector<Case> cases = {
        // Every row of the table, by category number.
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
        // Not listed, or out of range: named as category 0.
        {123, "Encoding Device", "EncodingDevice"},
        {2, "Encoding Device", "EncodingDevice"},
        {-2, "Encoding Device", "EncodingDevice"},
        {191, "Encoding Device", "EncodingDevice"},
        // 190 has no English text: both flags give the translation.
        {190, "Talora_Client.5ef2f3bd71b948a6a0ed3e2326d487f1.name",
         "Talora_Client.5ef2f3bd71b948a6a0ed3e2326d487f1.name"},
    };
    for (const Case& c : cases) {
        const auto category = static_cast<DeviceCategory>(c.category);
        EXPECT_EQ(ostrel::deviceTypeToString(category, true).toStdString(), c.english) << c.category;
        EXPECT_EQ(ostrel::deviceTypeToString(category, false).toStdString(), c.key) << c.category;
    }
}

// Switch has an English text, so true bypasses the translator although its key is known there.
// ExtendedDevice has none, so its key is looked up even with true.
TEST(DeviceTypeText, TranslatesKeysInTheQObjectContextButNotTheEnglishTexts)
{
    KeyTranslator translator("QObject", {{"Switchgear", "Switch (translated)"},
                                         {"Talora_Client.5ef2f3bd71b948a6a0ed3e2326d487f1.name", "Extended"}});
    ScopedTranslator installed(&translator);
    EXPECT_EQ(ostrel::deviceTypeToString(talora::Device::Switch, false).toStdString(), "Switch (translated)");
    EXPECT_EQ(ostrel::deviceTypeToString(talora::Device::Switch, true).toStdString(), "Switch");
    EXPECT_EQ(ostrel::deviceTypeToString(talora::Device::ExtendedDevice, true).toStdString(), "Extended");
}

// The refused values include the neighbours of the listed ones, such as 50 and 52 around 51, so a
// range check in place of single values would fail here.
TEST(PeerDeviceType, ListedTypes)
{
    for (int type : {1, 2, 3, 4, 5, 6, 51, 101, 201})
        EXPECT_TRUE(ostrel::isListedPeerDeviceType(type)) << type;
    for (int type : {0, 7, 50, 52, 100, 102, 200, 202, -1})
        EXPECT_FALSE(ostrel::isListedPeerDeviceType(type)) << type;
}
