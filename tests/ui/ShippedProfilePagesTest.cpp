// Every switch, fiber converter and enterprise router that the demo ships
// opens each page of its list with a filled table, the way the demo host
// opens its dialog.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "DemoHost.h"
#include "PageTestSupport.h"
#include "Simulator/ProfileDirectory.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "Waiting.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"
#include "ui/DeviceStatusFactory.h"
#include "ui/DeviceStatusItemModel.h"
#include "ui/DeviceStatusOptionBase.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

using ostrel::CDeviceStatusFactory;

std::vector<demo::ProfileEntry> switchProfiles()
{
    std::vector<demo::ProfileEntry> out;
    for (const auto& entry : demo::listProfiles(simulator::profileDirectory()))
        if (entry.category == 120 || entry.category == 122 || entry.category == 130)
            out.push_back(entry);
    return out;
}

} // namespace

namespace demo {
void PrintTo(const ProfileEntry& entry, std::ostream* os)
{
    *os << entry.file;
}
} // namespace demo

namespace {

class ShippedProfilePages : public ostrel_test::SimulatorTest, public ::testing::WithParamInterface<demo::ProfileEntry>
{
};

TEST_P(ShippedProfilePages, EveryListedPageShowsAFilledTable)
{
    const demo::ProfileEntry& entry = GetParam();
    std::string error;
    ASSERT_FALSE(m_sim->loadProfile(entry.path, &error).empty()) << error;
    ostrel::CSwitchDeviceStatusWidget dialog(entry.guid, demo::capabilitiesOf(demo::readText(entry.path)));
    auto* list = ostrel_test::child<TaloraGUIToolkit::CTreeView>(&dialog, "m_pItemTreeView");
    const auto* model = dialog.itemModel();
    ASSERT_NE(model, nullptr);

    std::vector<int> shown;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const int option = index.data(Qt::UserRole).toInt();
        emit list->SignalClicked(index);
        ostrel::CDeviceStatusOptionBase* page = dialog.currentPage();
        ASSERT_NE(page, nullptr) << option;
        if (option == CDeviceStatusFactory::DeviceStatus)
            continue;
        EXPECT_EQ(page, dialog.currentPage());
        // The page's own table (the first view the page holds) has rows.
        const auto views = page->findChildren<QAbstractItemView*>();
        ASSERT_FALSE(views.isEmpty()) << option;
        ASSERT_NE(views.front()->model(), nullptr) << option;
        EXPECT_GT(views.front()->model()->rowCount(), 0) << "option " << option;
        shown.push_back(option);
    }
    // Port status and statistics at least; the PoE page where the list names it.
    EXPECT_GE(shown.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Demo, ShippedProfilePages, ::testing::ValuesIn(switchProfiles()), [](const auto& info) {
    std::string name = info.param.file.substr(0, info.param.file.size() - 5);
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

QJsonObject profileObject(const std::string& file)
{
    const std::string text = demo::readText(simulator::profileDirectory() + "/" + file);
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

class ShippedProfileData : public ostrel_test::SimulatorTest
{
};

// The fiber converter's card panel draws every port its work state reports:
// each gets a picture at a position of the card, and no hole stays empty.
TEST_F(ShippedProfileData, TheFiberConverterReportsThePortsItsCardDraws)
{
    const std::string path = simulator::profileDirectory() + "/fiber-converter.json";
    std::string error;
    const std::string guid = m_sim->loadProfile(path, &error);
    ASSERT_FALSE(guid.empty()) << error;
    ostrel::CSwitchDeviceStatusWidget dialog(guid, demo::capabilitiesOf(demo::readText(path)));
    dialog.show();
    ostrel::CPanelStatusBase* panel = nullptr;
    ASSERT_TRUE(ostrel_test::waitUntil(
        [&] {
            panel = dialog.findChild<ostrel::CPanelStatusBase*>();
            return panel && panel->currentPicture(1);
        },
        "the card panel showing its ports"));

    const QJsonArray ports = profileObject("fiber-converter.json")
                                 .value(QStringLiteral("workState"))
                                 .toObject()
                                 .value(QStringLiteral("portStates"))
                                 .toArray();
    ASSERT_FALSE(ports.isEmpty());
    for (const QJsonValue& port : ports) {
        const auto number = static_cast<unsigned int>(port["portNo"].toInt());
        EXPECT_NE(panel->currentPicture(number), nullptr) << "port " << number;
        EXPECT_EQ(panel->portPositions().count(number), 1u) << "port " << number;
    }
    for (const auto& position : panel->portPositions())
        EXPECT_NE(panel->currentPicture(position.first), nullptr) << "an empty hole at port " << position.first;
}

// The access point that a controller's device page opens first is a
// healthy one, and the list still holds an access point whose radio reports
// an interference level out of range.
TEST(ShippedProfiles, TheControllersFirstAccessPointIsHealthy)
{
    // The channel state of a radio: normal at 0 and 15 to 20, interference
    // at 10 to 14, out of range otherwise.
    const auto inRange = [](int level) { return level == 0 || (level >= 10 && level <= 20); };
    const QJsonArray aps = profileObject("controller-ac.json")
                               .value(QStringLiteral("accessPoints"))
                               .toObject()
                               .value(QStringLiteral("apInfoList"))
                               .toArray();
    bool shownFound = false, outOfRangeElsewhere = false;
    for (const QJsonValue& ap : aps) {
        // The page opens AP-Office-52, the first of the controller's list.
        const bool shown = ap["deviceName"].toString() == QStringLiteral("AP-Office-52");
        shownFound = shownFound || shown;
        for (const QJsonValue& radio : ap["rfInfoList"].toArray()) {
            const int level = radio["interferenceLevel"].toInt();
            if (shown)
                EXPECT_TRUE(inRange(level)) << "band " << radio["band"].toInt() << ": " << level;
            else
                outOfRangeElsewhere = outOfRangeElsewhere || !inRange(level);
        }
    }
    EXPECT_TRUE(shownFound);
    EXPECT_TRUE(outOfRangeElsewhere);
}

TEST(ShippedProfiles, IncludeAFiberChassisAndAnEnterpriseRouter)
{
    bool fiber = false, router = false;
    for (const auto& entry : switchProfiles()) {
        fiber = fiber || entry.category == 122;
        router = router || entry.category == 130;
    }
    EXPECT_TRUE(fiber);
    EXPECT_TRUE(router);
}

} // namespace
