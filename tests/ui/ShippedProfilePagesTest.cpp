// Every switch, fiber converter and enterprise router that the demo ships
// opens each page of its list with a filled table, the way the demo host
// opens its dialog.

#include <gtest/gtest.h>

#include <QAbstractItemView>

#include "DemoHost.h"
#include "PageTestSupport.h"
#include "Simulator/ProfileDirectory.h"
#include "TaloraGUIToolkit/ItemViews.h"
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
