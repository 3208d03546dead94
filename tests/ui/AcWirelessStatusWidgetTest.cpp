/*
 * Checks the wireless status page against a simulated controller: a test files a device with a
 * list of groups, calls showStatus() and compares the combo box and the table with what the device
 * holds. The data run from the profile through the page's queries into its model, and from there
 * through the sort proxy, where rows() reads them. add() has to come before showStatus(), since it
 * files the device and also hands the page its record. A later change() shows only after another
 * refresh.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QTimer>

#include <string>
#include <vector>

#include "SimulatorTest.h"
#include "TaloraGUIToolkit/ComboBox.h"
#include "TaloraGUIToolkit/ItemModels.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "Vantel/LogCapture.h"
#include "Widgets.h"
#include "WirelessTestSupport.h"
#include "ui/AcWirelessStatusWidget.h"

namespace {

using ostrel::CAcSSIDStatusModel;
using ostrel::CAcWirelessStatusWidget;
using ostrel_test::child;
using namespace ostrel_test;

using Row = std::vector<QString>;

const char* const kCapsLine = "GET /VEXNA/Transfers/AC/capabilities?format=json";
const char* const kPlainLine = "GET /VEXNA/System/Network/interfaces/bssParaCfg/APGroup?format=json";
const char* const kSearchLine = "POST /VEXNA/System/Network/interfaces/bssParaCfg/SearchAPGroup?format=json";

// The page is a member, so it is built before SetUp() installs the simulator and destroyed after
// TearDown() has uninstalled it.
class AcWirelessPageTest : public ostrel_test::SimulatorTest
{
protected:
    void add(std::vector<Abilex::APGroupBSS> groups, bool searchable = false, int protocol = 0)
    {
        simulator::DeviceProfile p = controller(kGuid, protocol);
        setGroups(p, std::move(groups), searchable);
        m_sim->addDevice(p);
        // The record carries the same GUID and protocol as the filed profile, so that the page's
        // requests reach that device in the form it expects.
        page.setDeviceBasicInfo(ostrel_test::makeDevice(kGuid, 124, protocol));
    }

    void change(std::vector<Abilex::APGroupBSS> groups)
    {
        // Replaces the whole list on the filed device. It dereferences apGroups, so the profile
        // must already have its groups from add().
        m_sim->updateProfile(kGuid, [&](simulator::DeviceProfile& p) { p.apGroups->apGroupList = groups; });
    }

    // The SSID of the first row, empty for an empty table.
    QString firstSsid() const
    {
        const std::vector<Row> all = rows();
        return all.empty() ? QString() : all.front().front();
    }

    // The table as the view shows it, through the proxy.
    std::vector<Row> rows() const
    {
        std::vector<Row> out;
        // Reading the proxy gives the rows in view order, so expected tables are written sorted by
        // SSID unless a test sorts otherwise.
        const QAbstractItemModel* m = page.proxyModel();
        for (int r = 0; r < m->rowCount(); ++r) {
            Row row;
            for (int c = 0; c < m->columnCount(); ++c)
                row.push_back(m->index(r, c).data().toString());
            out.push_back(row);
        }
        return out;
    }

    std::vector<QString> groups() const
    {
        std::vector<QString> out;
        for (int i = 0; i < combo()->count(); ++i)
            out.push_back(combo()->itemText(i));
        return out;
    }

    TaloraGUIToolkit::CComboBox* combo() const
    {
        // child() wants a non-const parent, which a const method cannot give it; findChild() works
        // on the const page but returns null without failing the test.
        return page.findChild<TaloraGUIToolkit::CComboBox*>(QStringLiteral("m_pGroupComBox"));
    }

    static constexpr const char* kGuid = "{AC-WIFI}";
    Open<CAcWirelessStatusWidget> page{nullptr};
};

// In an expected row an empty cell means that no entry was reported for that radio, while
// "Disabled" means an entry that is switched off.
const QString kOpen = QStringLiteral("Enabled");
const QString kOff = QStringLiteral("Disabled");

TEST_F(AcWirelessPageTest, ModelHeadersAndTableSettings)
{
    // The tester stays attached to the model for the whole test and reports broken model rules as
    // warnings instead of aborting.
    QAbstractItemModelTester tester(page.model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    const CAcSSIDStatusModel* model = page.model();
    ASSERT_EQ(model->columnCount(), 5);
    const std::vector<QString> headers = {QStringLiteral("SSID"), QStringLiteral("2.4 GHz"),
                                          QStringLiteral("5 GHz (1)"), QStringLiteral("5 GHz (2)"),
                                          QStringLiteral("Security Mode")};
    auto* view = child<TaloraGUIToolkit::CTableView>(&page, "m_pConnectedDeviceTreeView");
    const int widths[] = {200, 100, 100, 100, 100};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), headers[c]);
        // 129 is Qt::AlignLeft (1) together with Qt::AlignVCenter (128).
        EXPECT_EQ(model->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
        EXPECT_EQ(view->columnWidth(c), widths[c]) << c;
    }
    EXPECT_FALSE(page.proxyModel()->dynamicSortFilter());
    EXPECT_EQ(page.proxyModel()->sortRole(), int(Qt::DisplayRole));
    EXPECT_EQ(view->model(), page.proxyModel());
    EXPECT_TRUE(view->isSortingEnabled());
    EXPECT_EQ(view->header()->sortIndicatorSection(), 0);
    EXPECT_EQ(view->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    // The refresh timer stays idle until the first showStatus().
    EXPECT_FALSE(page.timer()->isActive());
    EXPECT_EQ(child<QWidget>(&page, "m_pGroupComBox")->maximumWidth(), 150);
}

TEST_F(AcWirelessPageTest, EntriesOfOneSsidJoinIntoOneRow)
{
    // The first number joins entries into a row and the second picks the column: 0 for 2.4 GHz, 1
    // and 2 for the two 5 GHz columns. Entries 5/0 "Old" and 5/1 "New" become one row with the
    // later name but the security of the radio 0 entry, "WPA2-personal". "Cams" has no radio 0
    // entry, so its security stays empty, and radio 7 has no column, so "Odd" shows its name
    // alone.
    add({group("Office", {ssid(3, 0, true, "Staff", "none"), ssid(3, 1, false, "Staff", "none"),
                          ssid(4, 2, true, "Cams", "WPA2-personal"), ssid(5, 0, true, "Old", "WPA2-personal"),
                          ssid(5, 1, true, "New", "WPA-enterprise"), ssid(6, 7, true, "Odd", "none")}),
         group("Other", {ssid(9, 0, true, "Elsewhere", "none")})});
    page.showStatus();
    EXPECT_EQ(rows(), (std::vector<Row>{
                          {"Cams", "", "", kOpen, ""},
                          {"New", kOpen, kOpen, "", "WPA2-personal"},
                          {"Odd", "", "", "", ""},
                          {"Staff", kOpen, kOff, "", "None"},
                      }));
    EXPECT_EQ(groups(), (std::vector<QString>{"Office", "Other"}));
    EXPECT_EQ(combo()->itemData(1).toString(), QStringLiteral("Other"));
    EXPECT_TRUE(page.timer()->isActive());
    EXPECT_EQ(page.timer()->interval(), 45000);

    // Choosing another group refills the table by itself, without a showStatus() call.
    combo()->setCurrentIndex(1);
    EXPECT_EQ(rows(), (std::vector<Row>{{"Elsewhere", kOpen, "", "", "None"}}));
}

TEST_F(AcWirelessPageTest, SameGroupNameTwiceShowsTheSsidsOfBoth)
{
    // The table gathers its entries by group name, not by position in the combo box, so both
    // groups called "A" contribute. Their numbers 1 and 2 differ, which keeps the SSIDs in
    // separate rows.
    add({group("A", {ssid(1, 0, true, "one", "none")}), group("A", {ssid(2, 0, false, "two", "none")})});
    page.showStatus();
    EXPECT_EQ(rows(), (std::vector<Row>{{"one", kOpen, "", "", "None"}, {"two", kOff, "", "", "None"}}));
}

TEST_F(AcWirelessPageTest, ChosenGroupSurvivesByExactNameOrFallsBackToTheFirst)
{
    add({group("A", {ssid(1, 0, true, "a-ssid", "none")}), group("B", {ssid(2, 0, true, "b-ssid", "none")})});
    page.showStatus();
    combo()->setCurrentIndex(1);
    ASSERT_EQ(firstSsid(), QStringLiteral("b-ssid"));

    // The names arrive out of alphabetical order to show that the combo box keeps the order of the
    // device.
    change({group("C"), group("B", {ssid(2, 0, true, "b-ssid", "none")}), group("A")});
    page.showStatus();
    EXPECT_EQ(groups(), (std::vector<QString>{"C", "B", "A"}));
    EXPECT_EQ(combo()->currentText(), QStringLiteral("B"));
    EXPECT_EQ(firstSsid(), QStringLiteral("b-ssid"));

    // "b" is not "B": the match is case-sensitive.
    change({group("b"), group("C")});
    page.showStatus();
    EXPECT_EQ(combo()->currentText(), QStringLiteral("b"));
    // The previous choice stood at index 1, which still exists here and holds "C"; index 0 shows
    // that a lost name leads to the first group, not to the old position.
    EXPECT_EQ(combo()->currentIndex(), 0);

    // With no groups left, the old rows must go as well as the combo box entries.
    change({});
    page.showStatus();
    EXPECT_EQ(combo()->count(), 0);
    EXPECT_TRUE(rows().empty());
}

TEST_F(AcWirelessPageTest, CapabilityChoosesThePagedOrThePlainQuery)
{
    // Twenty groups are more than one page of 15 holds, so the paged query has to be sent twice.
    std::vector<Abilex::APGroupBSS> many;
    for (int i = 0; i < 20; ++i)
        many.push_back(group("G" + std::to_string(100 + i), {ssid(i, 0, true, "s" + std::to_string(i), "none")}));
    add(many, true);
    page.showStatus();
    EXPECT_EQ(count(kGuid, kCapsLine), 1);
    EXPECT_EQ(count(kGuid, kPlainLine), 0);
    std::vector<std::string> bodies;
    // The full records are read here because count() and requestLines() leave out the request
    // body, which holds the paging values.
    for (const auto& r : m_sim->requests(kGuid))
        if (r.requestLine == kSearchLine)
            bodies.push_back(r.body);
    ASSERT_EQ(bodies.size(), 2u);
    const Abilex::APGroupBssSearchCond first(bodies[0]);
    const Abilex::APGroupBssSearchCond second(bodies[1]);
    // Positions count from 1: the first query covers groups 1 to 15, and the second starts at 1 +
    // 15 = 16 for the remaining 5.
    EXPECT_EQ(first.searchResultPosition, 1);
    EXPECT_EQ(first.maxResults, 15);
    EXPECT_EQ(second.searchResultPosition, 16);
    EXPECT_EQ(combo()->count(), 20);

    // The capability is asked for again on the next showStatus(), so the change takes effect on
    // the same page. Clearing the requests lets the counts below cover that refresh alone.
    m_sim->updateProfile(kGuid, [](simulator::DeviceProfile& p) { p.acCapabilities->isSupportAPGroupSearch = false; });
    m_sim->clearRequests();
    page.showStatus();
    EXPECT_EQ(count(kGuid, kPlainLine), 1);
    EXPECT_EQ(count(kGuid, kSearchLine), 0);
    EXPECT_EQ(combo()->count(), 20);
}

TEST_F(AcWirelessPageTest, FailedQueriesAreLoggedAndKeepTheLastList)
{
    // A first successful refresh gives the page a list that the failures below must leave in
    // place.
    add({group("A", {ssid(1, 0, true, "kept", "none")})}, false);
    page.showStatus();
    ASSERT_EQ(rows().size(), 1u);

    struct Case
    {
        const char* line;
        bool searchable;
        const char* message;
    };
    // Each line is paired with the capability value that makes the page send it; with the other
    // value the request would never go out and the failure would not be met.
    const Case cases[] = {{kPlainLine, false, "call GetAPGroupBSSList failed"},
                          {kSearchLine, true, "call PostAPGroupBssParaCfg failed"}};
    for (const Case& c : cases) {
        m_sim->updateProfile(
            kGuid, [&](simulator::DeviceProfile& p) { p.acCapabilities->isSupportAPGroupSearch = c.searchable; });
        const int control = m_sim->failRequest(kGuid, c.line, 3, 4);
        // A capture for each round keeps the messages of one refresh apart, so that back() below
        // is the last line of this one.
        Vantel::details::CLogCapture log;
        page.showStatus();
        EXPECT_TRUE(log.contains(c.message)) << c.message;
        const std::vector<std::string> infos = log.messages(Vantel::details::LogLevel::Info);
        // Stops here on an empty list, since back() on an empty vector is undefined.
        ASSERT_FALSE(infos.empty());
        EXPECT_EQ(infos.back(), c.message);
        EXPECT_EQ(rows(), (std::vector<Row>{{"kept", kOpen, "", "", "None"}})) << c.message;
        EXPECT_EQ(groups(), (std::vector<QString>{"A"}));
        // Without this the plain query would still be refused in the last part of the test, which
        // counts on it again.
        m_sim->removeControl(control);
    }

    // A failed capability query goes on with the defaults: the plain query.
    m_sim->failRequest(kGuid, kCapsLine, 3, 4);
    // The last round left isSupportAPGroupSearch true in the profile, so a plain query here can
    // only come from the defaults used after the failed capability query.
    m_sim->clearRequests();
    Vantel::details::CLogCapture log;
    page.showStatus();
    EXPECT_TRUE(log.contains("call getAcCapabilities failed"));
    EXPECT_EQ(count(kGuid, kPlainLine), 1);
    EXPECT_EQ(count(kGuid, kSearchLine), 0);
}

TEST_F(AcWirelessPageTest, OperatorsSortSurvivesTheRefresh)
{
    add({group(
        "A", {ssid(1, 0, true, "s1", "b-mode"), ssid(2, 0, true, "s2", "c-mode"), ssid(3, 0, true, "s3", "a-mode")})});
    page.showStatus();
    auto* view = child<TaloraGUIToolkit::CTableView>(&page, "m_pConnectedDeviceTreeView");
    view->sortByColumn(4, Qt::DescendingOrder);
    // The new entry s4 has the highest security text, so it belongs first under the chosen sort
    // but last under the default sort by SSID.
    change({group("A", {ssid(1, 0, true, "s1", "b-mode"), ssid(2, 0, true, "s2", "c-mode"),
                        ssid(3, 0, true, "s3", "a-mode"), ssid(4, 0, true, "s4", "d-mode")})});
    page.showStatus();
    std::vector<QString> security;
    for (const Row& r : rows())
        security.push_back(r[4]);
    // Sorted by SSID the column would read b, c, a, d, so this order proves that the descending
    // sort on column 4 was kept.
    EXPECT_EQ(security, (std::vector<QString>{"d-mode", "c-mode", "b-mode", "a-mode"}));
    EXPECT_EQ(view->header()->sortIndicatorSection(), 4);
}

TEST_F(AcWirelessPageTest, HidingStopsTheTimer)
{
    add({group("A")});
    // Qt sends a hide event only to a widget that was visible, so the page is shown first.
    page.show();
    page.showStatus();
    ASSERT_TRUE(page.timer()->isActive());
    page.hide();
    EXPECT_FALSE(page.timer()->isActive());
    // A refresh starts the timer again even though the page is still hidden.
    page.showStatus();
    EXPECT_TRUE(page.timer()->isActive());
}

TEST_F(AcWirelessPageTest, KavroControllerShowsAnEmptyPage)
{
    // The profile has a group and supports the search, so the empty page comes from protocol 8 and
    // not from a lack of data.
    add({group("A", {ssid(1, 0, true, "x", "none")})}, true, 8);
    page.showStatus();
    EXPECT_EQ(combo()->count(), 0);
    EXPECT_TRUE(rows().empty());
}

} // namespace
