/*
 * Tests the access point list in two layers: the model alone, which turns access point records
 * into eleven text columns, and the page, which fetches the records from a simulated controller
 * and shows them through a sorting proxy. A fetch runs on a worker thread and hands its rows over
 * as a queued call, so a test starts it, waits for it and delivers the posted event before looking
 * at the model. In a page test add() comes first, since it creates the page the other helpers use.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <string>
#include <vector>

#include "SimulatorTest.h"
#include "TaloraGUIToolkit/ItemModels.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "Waiting.h"
#include "Widgets.h"
#include "WirelessTestSupport.h"
#include "ui/ApInfoListModel.h"
#include "ui/ApInfoListWidget.h"

namespace {

using ostrel::CApInfoListModel;
using ostrel::CApInfoListWidget;
using ostrel_test::child;
using namespace ostrel_test;

using Row = std::vector<QString>;

// Display texts of one row; a cell without data comes out as an empty string. With the proxy as m,
// r is the sorted position.
Row row(const QAbstractItemModel* m, int r)
{
    Row out;
    for (int c = 0; c < m->columnCount(); ++c)
        out.push_back(m->index(r, c).data().toString());
    return out;
}

Row radioColumns(const QAbstractItemModel* m, int r)
{
    const Row all = row(m, r);
    // Columns 6 to 9: bands, power, channel and clients. The end iterator at 10 is exclusive, so
    // the model needs at least ten columns.
    return Row(all.begin() + 6, all.begin() + 10);
}

// ---------------------------------------------------------------- model

TEST(ApInfoListModel, RadioColumnsJoinTheRadiosOfAnAccessPoint)
{
    struct Case
    {
        const char* name;
        std::vector<Abilex::rfInfo> radios;
        Row expected;
    };
    // radio() takes band, power, channel and clients. Three radios turn 5GHz into 5GHz(1), and a
    // radio of unknown band counts among the three: bands 0, 7, 1 give 2.4GHz//5GHz(1), with an
    // empty place for band 7. An unknown band at the front leaves no separator, so 7, 1 gives
    // plain 5GHz.
    const std::vector<Case> cases = {
        {"two radios",
         {radio(0, 20, 6, 3), radio(1, 23, 149, 5)},
         {"2.4GHz/5GHz", "20dbm/23dbm", "6/149", "3(2.4GHz)/ 5(5GHz)"}},
        {"three radios",
         {radio(0, 20, 1, 4), radio(1, 23, 36, 0), radio(2, 24, 157, 2)},
         {"2.4GHz/5GHz(1)/5GHz(2)", "20dbm/23dbm/24dbm", "1/36/157", "4(2.4GHz)/ 0(5GHz(1))/ 2(5GHz(2))"}},
        {"no radios", {}, {"", "", "", ""}},
        {"unknown band between",
         {radio(0, 20, 6, 1), radio(7, 9, 9, 9), radio(1, 23, 44, 2)},
         {"2.4GHz//5GHz(1)", "20dbm//23dbm", "6//44", "1(2.4GHz)/ / 2(5GHz(1))"}},
        {"unknown band first", {radio(7), radio(1, 23, 44, 2)}, {"5GHz", "23dbm", "44", "2(5GHz)"}},
        {"negative values", {radio(2, -1, -6, -2)}, {"5GHz(2)", "-1dbm", "-6", "-2(5GHz(2))"}},
    };
    CApInfoListModel model(nullptr);
    for (const Case& c : cases) {
        model.setApInfoList({ap("a", "10.0.0.1", "aa", "online", c.radios)});
        ASSERT_EQ(model.rowCount(), 1);
        EXPECT_EQ(radioColumns(&model, 0), c.expected) << c.name;
    }
}

TEST(ApInfoListModel, StateWordsAreComparedExactly)
{
    // The last three words match none of the first seven and read as Offline; a difference in case
    // or in one letter is enough. receiveFirmwar is the spelling the model matches.
    const std::pair<const char*, const char*> cases[] = {
        {"offline", "Offline"},
        {"online", "Online"},
        {"waitUpgrade", "Waiting for upgrade"},
        {"receiveFirmwar", "Receiving firmware"},
        {"updating", "Upgrading"},
        {"success", "Upgrade succeeded"},
        {"failed", "Upgrade failed"},
        {"Online", "Offline"},
        {"", "Offline"},
        {"receiveFirmware", "Offline"},
    };
    CApInfoListModel model(nullptr);
    for (const auto& c : cases)
        EXPECT_EQ(model.statusText(c.first), QString::fromLatin1(c.second)) << c.first;
}

TEST(ApInfoListModel, RowsHeadersAndTheAddressRolesOfColumnZero)
{
    CApInfoListModel model(nullptr);
    // Attached before the first fill so that it watches the model's signals during the fills as
    // well. In Warning mode it logs a violation and does not fail the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(model.columnCount(), 11);
    const char* headers[] = {"AP Model",    "Device Name", "Software Version", "Serial No.", "IP Address",
                             "MAC Address", "Bands",       "Transmit Power",   "Channel",    "Clients",
                             "State"};
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(model.headerData(c, Qt::Horizontal).toString(), QString::fromLatin1(headers[c]));
        // 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128).
        EXPECT_EQ(model.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    }

    // The bytes C3 A4 are the UTF-8 form of U+00E4, so the expected row needs a model that decodes
    // names as UTF-8; read as Latin-1 they would give two characters.
    model.setApInfoList({ap("n\xC3\xA4me", "10.0.0.1", "aa:01", "updating"), ap("b", "10.0.0.2", "aa:02")});
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(row(&model, 0), (Row{"VK-n\u00e4me", "n\u00e4me", "V1.0", "SN-n\u00e4me", "10.0.0.1", "aa:01", "", "", "",
                                   "", "Upgrading"}));
    // Roles 257 and 258 are Qt::UserRole (256) plus 1 and 2: IP address and MAC address. Columns 0
    // and 4 answer both, while the name column gives nothing for 257.
    EXPECT_EQ(model.index(1, 0).data(257).toString(), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(model.index(1, 0).data(258).toString(), QStringLiteral("aa:02"));
    EXPECT_EQ(model.index(1, 4).data(257).toString(), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(model.index(1, 4).data(258).toString(), QStringLiteral("aa:02"));
    EXPECT_FALSE(model.index(1, 1).data(257).isValid());

    // Every fill replaces all rows.
    model.setApInfoList({ap("c", "10.0.0.3", "aa:03")});
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 0).data(257).toString(), QStringLiteral("10.0.0.3"));
    model.setApInfoList({});
    EXPECT_EQ(model.rowCount(), 0);
}

// ---------------------------------------------------------------- page

class ApListPageTest : public ostrel_test::SimulatorTest
{
protected:
    // The page goes before the simulator is torn down, because its fetches talk to it. page is
    // null when a test has deleted it itself.
    void TearDown() override
    {
        if (page)
            page->waitForFetches();
        delete page;
        ostrel_test::SimulatorTest::TearDown();
    }

    // Call it once per test: a second call would overwrite the page pointer and leak the first
    // page.
    void add(std::vector<Abilex::ApInfo> aps, bool apGroups = true, int protocol = 0)
    {
        simulator::DeviceProfile p = controller(kGuid, protocol);
        setAccessPoints(p, std::move(aps));
        m_sim->addDevice(p);
        page = new Open<CApInfoListWidget>(nullptr);
        page->setDeviceBasicInfo(ostrel_test::makeDevice(kGuid, 124, protocol));
        protocol::SwitchCapabilities caps;
        caps.isSupportAPGroup = apGroups;
        page->setDeviceCapbility(caps);
    }

    // One fetch, waited for, and its rows delivered.
    void refresh()
    {
        // showStatus() starts the fetch and returns. After the wait the rows are still in the
        // page's event queue; sending its MetaCall events fills the model without running the
        // event loop.
        page->showStatus();
        page->waitForFetches();
        QCoreApplication::sendPostedEvents(page, QEvent::MetaCall);
    }

    TaloraGUIToolkit::CTableView* view() const
    {
        return page->findChild<TaloraGUIToolkit::CTableView*>(QStringLiteral("m_pPortStatisticsTreeView"));
    }

    // Hides SimulatorTest::count() inside this fixture, so request counts need the qualified name.
    QString count() const { return page->findChild<QLabel*>(QStringLiteral("label"))->text(); }

    // The click needs a position inside the viewport, so the view is made large and scrolled to
    // the cell before visualRect() is asked. The row is counted in sorted order.
    void click(int proxyRow, int column)
    {
        view()->resize(1200, 600);
        const QModelIndex index = page->proxyModel()->index(proxyRow, column);
        view()->scrollTo(index);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, view()->visualRect(index).center());
    }

    static constexpr const char* kGuid = "{AP-LIST}";
    Open<CApInfoListWidget>* page = nullptr;
};

// The names are out of order, and two entries do not count as online: a is offline, and c has the
// capitalised word Online, which the model does not match. That gives 3 of 5.
std::vector<Abilex::ApInfo> fiveAps()
{
    return {ap("e", "10.0.0.5", "ee", "online", {radio(0, 20, 11)}),
            ap("a", "10.0.0.1", "aa", "offline", {radio(0, 20, 1)}),
            ap("c", "10.0.0.3", "cc", "Online", {radio(0, 20, 6)}),
            ap("b", "10.0.0.2", "bb", "online", {radio(0, 20, 13)}),
            ap("d", "10.0.0.4", "dd", "online", {radio(0, 20, 3)})};
}

TEST_F(ApListPageTest, FillShowsEveryAccessPointAndTheOnlineCount)
{
    add(fiveAps());
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("m_ApCountLabel"))->text(), QStringLiteral("Online APs"));
    EXPECT_TRUE(page->timer()->isActive());
    EXPECT_EQ(page->timer()->interval(), 30000);
    // With this off the proxy does not sort again by itself when rows change, so a refresh has to
    // do it.
    EXPECT_FALSE(page->proxyModel()->dynamicSortFilter());
    EXPECT_EQ(view()->model(), page->proxyModel());
    EXPECT_EQ(view()->editTriggers(), QAbstractItemView::NoEditTriggers);

    refresh();
    ASSERT_EQ(page->proxyModel()->rowCount(), 5);
    // Sorted by the model column, ascending.
    EXPECT_EQ(row(page->proxyModel(), 0)[1], QStringLiteral("a"));
    // Column 0 holds VK- plus the name, so sorting by it gives the order of the names, a to e.
    EXPECT_EQ(row(page->proxyModel(), 4)[1], QStringLiteral("e"));
    EXPECT_EQ(count(), QStringLiteral("3/5"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("m_ApCountLabel"))->text(), QStringLiteral("Online APs/Total:"));
    EXPECT_EQ(page->model()->index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(),
              CApInfoListModel::deviceNameColour());
}

TEST_F(ApListPageTest, NamesStayPlainWithoutApGroups)
{
    add(fiveAps(), false);
    refresh();
    ASSERT_EQ(page->model()->rowCount(), 5);
    EXPECT_FALSE(page->model()->index(0, 1).data(Qt::ForegroundRole).isValid());
}

TEST_F(ApListPageTest, ListLongerThanOnePageIsReadWhole)
{
    std::vector<Abilex::ApInfo> aps;
    // i % 4 is 0 for 30 of the 120 indices, which become offline; 90 stay online.
    for (int i = 0; i < 120; ++i)
        aps.push_back(ap("ap" + std::to_string(i), "10.1.0." + std::to_string(i), std::to_string(i),
                         i % 4 ? "online" : "offline"));
    add(aps);
    refresh();
    EXPECT_EQ(page->model()->rowCount(), 120);
    EXPECT_EQ(count(), QStringLiteral("90/120"));
    EXPECT_EQ(ostrel_test::SimulatorTest::count(kGuid, apSearchLine()), 3);
}

TEST_F(ApListPageTest, FailedQueryShowsWhatTheListHolds)
{
    add(fiveAps());
    refresh();
    ASSERT_EQ(page->model()->rowCount(), 5);
    // The failed fetch still fills the page, but with an empty list: the five earlier rows go and
    // the count falls to 0/0.
    m_sim->failRequest(kGuid, apSearchLine(), 3, 4);
    refresh();
    EXPECT_EQ(page->model()->rowCount(), 0);
    EXPECT_EQ(count(), QStringLiteral("0/0"));
}

TEST_F(ApListPageTest, KavroControllerShowsAnEmptyList)
{
    add(fiveAps(), true, 8);
    refresh();
    EXPECT_EQ(page->model()->rowCount(), 0);
    EXPECT_EQ(count(), QStringLiteral("0/0"));
}

TEST_F(ApListPageTest, OperatorsSortSurvivesTheRefresh)
{
    add(fiveAps());
    refresh();
    view()->sortByColumn(8, Qt::DescendingOrder);
    m_sim->updateProfile(kGuid, [](simulator::DeviceProfile& p) {
        p.accessPoints->apInfoList.push_back(ap("f", "10.0.0.6", "ff", "online", {radio(0, 20, 9)}));
    });
    refresh();
    // As numbers the channels would run 13, 11, 9, 6, 3, 1. As texts the first character decides,
    // so 9 comes before 13.
    std::vector<QString> channels;
    for (int r = 0; r < page->proxyModel()->rowCount(); ++r)
        channels.push_back(row(page->proxyModel(), r)[8]);
    // Display texts, compared as texts.
    EXPECT_EQ(channels, (std::vector<QString>{"9", "6", "3", "13", "11", "1"}));
    EXPECT_EQ(view()->header()->sortIndicatorSection(), 8);
    EXPECT_EQ(view()->header()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(ApListPageTest, ClickOnANameEmitsThatRowsAddresses)
{
    add(fiveAps());
    refresh();
    // Descending names give e, d, c, b, a, so row 0 is e and row 3 is b.
    view()->sortByColumn(1, Qt::DescendingOrder);
    QSignalSpy spy(page, &CApInfoListWidget::signalUpdateToApStatus);
    click(0, 1); // "e", first after sorting by name descending
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(spy.at(0).at(1).toString(), QStringLiteral("ee"));
    click(3, 1); // "b"
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(spy.at(1).at(1).toString(), QStringLiteral("bb"));
    for (int column : {0, 4, 5, 10})
        click(0, column);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(ApListPageTest, HiddenPageStartsNoFetchUntilShownAgain)
{
    add(fiveAps());
    page->show();
    refresh();
    const int before = ostrel_test::SimulatorTest::count(kGuid, apSearchLine());
    page->hide();
    EXPECT_FALSE(page->timer()->isActive());
    // 50 ms is far below the 30-second interval. The wait catches a fetch started by hiding
    // itself, and the inactive timer rules out a later one.
    QTest::qWait(50);
    EXPECT_EQ(ostrel_test::SimulatorTest::count(kGuid, apSearchLine()), before);
    refresh();
    EXPECT_TRUE(page->timer()->isActive());
    EXPECT_EQ(ostrel_test::SimulatorTest::count(kGuid, apSearchLine()), before + 1);
}

TEST_F(ApListPageTest, FetchStillRunningWhenHiddenCompletesAndFills)
{
    add(fiveAps());
    page->show();
    // Set up before showStatus(), so that the answer cannot arrive ahead of hide(). release() has
    // to precede waitForFetches(), which waits for that same held fetch.
    ostrel_test::HeldAnswers held(m_sim, kGuid, apSearchLine());
    page->showStatus();
    held.waitUntilHeld();
    page->hide();
    held.release();
    page->waitForFetches();
    QCoreApplication::sendPostedEvents(page, QEvent::MetaCall);
    EXPECT_EQ(page->model()->rowCount(), 5);
}

// The factory hands the page its records on every selection; a fetch that
// runs meanwhile keeps the device it started with (a race under TSan before).
TEST_F(ApListPageTest, RecordsHandedAgainWhileAFetchRuns)
{
    add(fiveAps());
    ostrel_test::HeldAnswers held(m_sim, kGuid, apSearchLine());
    page->showStatus();
    held.waitUntilHeld();
    // The fetch is known to be waiting here, so the twenty hand-overs overlap with it;
    // processEvents() lets work they may have queued run in between.
    for (int i = 0; i < 20; ++i) {
        page->setDeviceBasicInfo(ostrel_test::makeDevice(kGuid, 124, 0));
        QCoreApplication::processEvents();
    }
    held.release();
    page->waitForFetches();
    QCoreApplication::sendPostedEvents(page, QEvent::MetaCall);
    EXPECT_EQ(page->model()->rowCount(), 5);
}

TEST_F(ApListPageTest, DestroyingThePageWaitsForRunningFetches)
{
    add(fiveAps());
    // The delay keeps the fetches running when the delete starts, so the destructor has something
    // to wait for.
    m_sim->delayRequest(kGuid, apSearchLine(), std::chrono::milliseconds(80));
    // Two fetches at once take turns on the page's lock.
    page->showStatus();
    page->showStatus();
    QPointer<QObject> alive(page);
    delete page;
    // Cleared so that TearDown() does not touch the deleted page.
    page = nullptr;
    EXPECT_TRUE(alive.isNull());
    // Nothing is left running and no queued fill reaches the destroyed page.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ostrel_test::SimulatorTest::count(kGuid, apSearchLine()), 2);
}

} // namespace
