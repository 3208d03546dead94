/*
 * Runs the port statistics page against a simulated device and compares the texts in its table,
 * the timer's state and the requests that arrive. A test loads a profile built from JSON sections,
 * opens a page on the returned guid and calls showStatus(), which fetches the data and fills the
 * model. The clear button, the refresh button and the timer then act on that same page. The chosen
 * refresh period is shared by all pages and outlives them, so the fixture puts it back after each
 * test.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include "PageTestSupport.h"
#include "TaloraGUIToolkit/Buttons.h"
#include "TaloraGUIToolkit/ComboBox.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "Vantel/LogCapture.h"
#include "Waiting.h"
#include "ui/PortStatisticModel.h"
#include "ui/PortStatisticWidget.h"

namespace {

using ostrel::CPortStatisticWidget;
using ostrel_test::Rows;

// Request lines as the simulator knows them, used both to count requests and to pick the one that
// should fail, so the text has to match exactly.
const char* const kWorkStateLine = "GET /VEXNA/Transfers/Switches/workState";
const char* const kClearLine = "PUT /VEXNA/Transfers/Switches/portSumClear";

// Builds the state of one port. bytes fills both sendBytes and sendPackets, so those two columns
// show the same text, while the receiving values are fixed: 1500 appears as 1.500Kbps and 2000000
// as 2.000Mbps.
std::string counters(int no, const char* link, const char* media, const char* bytes, const char* rate, const char* peak)
{
    return "{\"portNo\":" + std::to_string(no) + ",\"linkStatus\":\"" + link + "\",\"portType\":\"" + media +
           "\",\"sendBytes\":\"" + bytes + "\",\"sendPackets\":\"" + bytes + "\",\"receiveBytes\":\"999\"," +
           "\"receivePackets\":\"12\",\"sendRate\":\"" + rate + "\",\"receiveRate\":\"1500\",\"peakSendRate\":\"" +
           peak + "\",\"peakReceiveRate\":\"2000000\"}";
}

// Port 5 is wireless and has no entry in portList, and it gets no row. Port 6 says "Disconnected"
// with a capital and still shows its counters, so the comparison with "disconnected" heeds case.
// For port 4 both extremes round to 2^64 in single precision. Single-precision numbers near 2^64 /
// 10^9 are 2048 apart, and the nearest is 18446743552, the figure in the expected row.
const std::string kVexnaSections =
    "\"basicInfo\":{\"portList\":[{\"portNo\":1,\"portName\":\"GE1\"},{\"portNo\":2,\"portName\":\"GE2\"},"
    "{\"portNo\":3,\"portName\":\"GE3\"},{\"portNo\":4,\"portName\":\"GE4\"},{\"portNo\":6,\"portName\":\"GE6\"}]},"
    "\"workState\":{\"portStates\":[" +
    counters(1, "connected", "electrical", "1234567", "0", "0") + "," +
    counters(2, "disconnected", "electrical", "5", "5", "5") + "," +
    counters(3, "connected", "optical", "abc", "fast", "abc") + "," +
    counters(4, "connected", "optical", "1000", "12345678901234567890123", "-5") + "," +
    counters(5, "connected", "wireless", "1", "1", "1") + "," + counters(6, "Disconnected", "electrical", "", "", "") +
    "]}";

// Columns: name, bytes sent, packets sent, bytes received, packets received,
// sending rate, receiving rate, peak sending, peak receiving.
const Rows kVexnaRows = {
    {"GE1", "1,234,567", "1,234,567", "999", "12", "0.000bps", "1.500Kbps", "--", "2.000Mbps"},
    {"GE2", "--", "--", "--", "--", "--", "--", "--", "--"},
    // Texts that are no numbers: counters regrouped as they are, rates 0,
    // peaks "--".
    {"GE3", "abc", "abc", "999", "12", "0.000bps", "1.500Kbps", "--", "2.000Mbps"},
    // A rate beyond every integer saturates; a negative peak wraps the way
    // strtoull reads it (2^64 - 5), held as a single-precision float.
    {"GE4", "1,000", "1,000", "999", "12", "18446743552.000Gbps", "1.500Kbps", "18446743552.000Gbps", "2.000Mbps"},
    {"GE6", "", "", "999", "12", "0.000bps", "1.500Kbps", "--", "2.000Mbps"},
};

// The same kind of data for the other protocol, with numbers for link and media in place of words.
// Port 3 has media type 2 and gets no row although it is connected and has statistics.
const std::string kKavroSections =
    "\"kavro\":{\"ports\":[{\"portNo\":1,\"portName\":\"GE1/0/1\",\"linkStatus\":1,\"mediaType\":0},"
    "{\"portNo\":2,\"portName\":\"GE1/0/2\",\"linkStatus\":0,\"mediaType\":0},"
    "{\"portNo\":3,\"portName\":\"WLAN\",\"linkStatus\":1,\"mediaType\":2}],"
    "\"portStatistics\":["
    "{\"portNo\":1,\"portName\":\"GE1/0/1\",\"linkStatus\":1,\"sendBytes\":\"66575834062\",\"sendRate\":1500.5,"
    "\"sendPackets\":\"92466436\",\"peakSendRate\":968713120.538,\"receiveBytes\":\"17\",\"receiveRate\":0.0,"
    "\"receivePackets\":\"1\",\"peakReceiveRate\":0.0},"
    "{\"portNo\":2,\"portName\":\"GE1/0/2\",\"linkStatus\":0,\"sendBytes\":\"0\",\"sendPackets\":\"0\","
    "\"receiveBytes\":\"0\",\"receivePackets\":\"0\"},"
    "{\"portNo\":3,\"portName\":\"WLAN\",\"linkStatus\":1,\"sendBytes\":\"1\",\"sendPackets\":\"1\","
    "\"receiveBytes\":\"1\",\"receivePackets\":\"1\"}]}";

// A current rate of zero is written as 0.000bps but a peak of zero as "--". Port 2 is not
// connected, so its zero counters become dashes too.
const Rows kKavroRows = {
    {"GE1/0/1", "66,575,834,062", "92,466,436", "17", "1", "1.500Kbps", "0.000bps", "968.713Mbps", "--"},
    {"GE1/0/2", "--", "--", "--", "--", "--", "--", "--", "--"},
};

struct RowCase
{
    // Also becomes the last part of the test's name, so it may hold only characters that are valid
    // there.
    const char* name;
    int protocol;
    // Points to a constant of this file, which outlives the test cases, and so does rows.
    const std::string* sections;
    const Rows* rows;
};

// GoogleTest finds this by the argument's namespace and prints the name in its messages instead of
// the bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class PortStatisticTest : public ostrel_test::SimulatorTest
{
protected:
    void TearDown() override
    {
        // The remembered period outlives every page; put it back.
        CPortStatisticWidget reset;
        // Index 0 is 10 s. The new page starts with the remembered period, so if a test left 20 or
        // 30 s this is a real change and is stored. It happens before the base tears the simulator
        // down.
        ostrel_test::child<QComboBox>(&reset, "m_pRefreshRatecomboBox")->setCurrentIndex(0);
        ostrel_test::SimulatorTest::TearDown();
    }
};

class PortStatisticRows : public PortStatisticTest, public ::testing::WithParamInterface<RowCase>
{
};

TEST_P(PortStatisticRows, BuildsOneRowPerWiredPort)
{
    const RowCase& c = GetParam();
    const std::string guid = load(ostrel_test::Profile("{ST-1}", 120, c.protocol, *c.sections));
    // Captures from before the page is opened, so the lines written by showStatus() cannot be
    // missed.
    Vantel::details::CLogCapture log;
    auto page = ostrel_test::openPage<CPortStatisticWidget>(guid, 120, c.protocol);
    // Attached before the model is filled, so it watches the rows arrive. In this mode it logs a
    // breach of the model rules as a warning.
    QAbstractItemModelTester tester(page->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    page->showStatus();
    EXPECT_EQ(ostrel_test::rowsOf(*page->model()), *c.rows);
    auto* view = ostrel_test::child<TaloraGUIToolkit::CTableView>(page.get(), "m_pPortStatisticsTreeView");
    // The port name and the two peak columns.
    for (int column : {0, 7, 8})
        EXPECT_EQ(view->columnWidth(column), 150) << column;
    EXPECT_EQ(ostrel_test::headersOf(*page->model()),
              (std::vector<std::string>{"Port Name", "Bytes Sent", "Packets Sent", "Bytes Received", "Packets Received",
                                        "Sending Rate", "Receiving Rate", "Peak Tx (7 Days)", "Peak Rx (7 Days)"}));
    // Steps 1 and 2 are logged on the KAVRO road alone, protocol 8, while 3 and 4 belong to both
    // roads.
    EXPECT_EQ(log.contains("CPortStatisticWidget::showStatus=============1"), c.protocol == 8);
    EXPECT_EQ(log.contains("CPortStatisticWidget::showStatus=============2"), c.protocol == 8);
    EXPECT_TRUE(log.contains("CPortStatisticWidget::showStatus=============3"));
    EXPECT_TRUE(log.contains("CPortStatisticWidget::showStatus=============4"));
}

INSTANTIATE_TEST_SUITE_P(BothRoads, PortStatisticRows,
                         ::testing::Values(RowCase{"VEXNA", 0, &kVexnaSections, &kVexnaRows},
                                           RowCase{"KAVRO", 8, &kKavroSections, &kKavroRows}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortStatisticTest, TheChosenPeriodIsSharedByEveryLaterPage)
{
    CPortStatisticWidget first;
    QComboBox* combo = ostrel_test::child<QComboBox>(&first, "m_pRefreshRatecomboBox");
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("10s"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("30s"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("10s"));
    // The timer runs from the start, before the page is shown.
    EXPECT_TRUE(first.refreshTimer()->isActive());
    EXPECT_EQ(first.refreshTimer()->interval(), 10000);

    combo->setCurrentIndex(2);
    // The entries stand for 10, 20 and 30 s, and the timer counts in milliseconds, so index 2
    // gives 30000 at once, without a restart of the page.
    EXPECT_EQ(first.refreshTimer()->interval(), 30000);
    EXPECT_EQ(CPortStatisticWidget::rememberedRefreshRate(), 30);

    CPortStatisticWidget second;
    EXPECT_EQ(ostrel_test::child<QComboBox>(&second, "m_pRefreshRatecomboBox")->currentText(), QStringLiteral("30s"));
    EXPECT_TRUE(second.refreshTimer()->isActive());
    EXPECT_EQ(second.refreshTimer()->interval(), 30000);

    // The choice in the later page does not change the earlier one's timer.
    ostrel_test::child<QComboBox>(&second, "m_pRefreshRatecomboBox")->setCurrentIndex(1);
    // A page takes the remembered period when it is built. Changing it to 20 s in the second page
    // leaves the first running at 30 s.
    EXPECT_EQ(first.refreshTimer()->interval(), 30000);
    EXPECT_EQ(CPortStatisticWidget::rememberedRefreshRate(), 20);
}

TEST_F(PortStatisticTest, ClearShowsZerosThenRefreshesAfterTwoSeconds)
{
    const std::string guid = load(ostrel_test::Profile("{ST-2}", 120, 0, kVexnaSections));
    auto page = ostrel_test::openPage<CPortStatisticWidget>(guid, 120, 0);
    page->showStatus();
    // Forgets the fetch made by showStatus(), so that the counts below begin at the click.
    m_sim->clearRequests();

    ostrel_test::child<QPushButton>(page.get(), "m_pClearButton")->click();
    EXPECT_EQ(count(guid, kClearLine), 1);
    EXPECT_EQ(count(guid, kWorkStateLine), 0); // the zeros are shown before any new data
    const Rows rows = ostrel_test::rowsOf(*page->model());
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::string> zeros(8, "0"), dashes(8, "--");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string> counters(rows[r].begin() + 1, rows[r].end());
        // The four connected ports show a plain "0" in all eight columns, rates included, and not
        // 0.000bps. GE2, row 1, is disconnected and keeps its dashes.
        EXPECT_EQ(counters, r == 1 ? dashes : zeros) << rows[r][0];
    }
    EXPECT_TRUE(page->refreshTimer()->isActive());
    EXPECT_EQ(page->refreshTimer()->interval(), CPortStatisticWidget::kClearRestartMs);
    // The flag tells the next refresh to go back to the chosen period. Without it the page would
    // go on fetching every two seconds.
    EXPECT_TRUE(page->isRestoreIntervalPending());

    // The tick 2 s later fetches the cleared counters and restores the period
    // (a timer never fires early, beyond its coarse margin).
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(ostrel_test::waitUntil([&] { return count(guid, kWorkStateLine) > 0; }, "the tick after the clear"));
    // A coarse Qt timer may fire 5 percent early, 100 ms of 2000, and the clock starts a little
    // after the click. 1500 leaves room for both and still rules out an immediate fetch.
    EXPECT_GE(waited.elapsed(), 1500);
    EXPECT_EQ(count(guid, kWorkStateLine), 1);
    // The device has cleared its counter, and GE1 sends at rate 0, so it has not grown since.
    EXPECT_EQ(ostrel_test::rowsOf(*page->model())[0][1], "0");
    EXPECT_EQ(page->refreshTimer()->interval(), 10000);
    EXPECT_FALSE(page->isRestoreIntervalPending());
}

TEST_F(PortStatisticTest, AFailedClearKeepsTheRowsAndStillRestartsAtTwoSeconds)
{
    const std::string guid = load(ostrel_test::Profile("{ST-3}", 120, 0, kVexnaSections));
    auto page = ostrel_test::openPage<CPortStatisticWidget>(guid, 120, 0);
    page->showStatus();
    const Rows before = ostrel_test::rowsOf(*page->model());
    // Set up after the first showStatus(), so the page already has rows that could be lost.
    m_sim->failRequest(guid, kClearLine, 17, 5);
    ostrel_test::child<QPushButton>(page.get(), "m_pClearButton")->click();
    // The zeros appear only when the device accepted the clear; otherwise the last known counters
    // stay.
    EXPECT_EQ(ostrel_test::rowsOf(*page->model()), before);
    EXPECT_EQ(page->refreshTimer()->interval(), CPortStatisticWidget::kClearRestartMs);
    // The refresh button ends the short period as well.
    ostrel_test::child<QPushButton>(page.get(), "m_pRefreshButton")->click();
    EXPECT_EQ(page->refreshTimer()->interval(), 10000);
}

TEST_F(PortStatisticTest, FailedFetchesEmptyTheTableAndCountersGrowBetweenReads)
{
    const std::string guid =
        load(ostrel_test::Profile("{ST-4}", 120, 0,
                                  "\"basicInfo\":{\"portList\":[{\"portNo\":1,\"portName\":\"GE1\"}]},"
                                  "\"workState\":{\"portStates\":[" +
                                      counters(1, "connected", "electrical", "1000", "8000", "1") + "]}"));
    auto page = ostrel_test::openPage<CPortStatisticWidget>(guid, 120, 0);
    page->showStatus();
    EXPECT_EQ(ostrel_test::rowsOf(*page->model())[0][1], "1,000");
    page->showStatus();
    // 8000 bits are 1000 bytes, so 1000 becomes 2000. The test does not wait: the simulator moves
    // its counters on between reads.
    EXPECT_EQ(ostrel_test::rowsOf(*page->model())[0][1], "2,000"); // one second at 8000 bps

    m_sim->failRequest(guid, kWorkStateLine, 17, 5);
    page->showStatus();
    // Old rows must not stay and pass for current data, so a failed fetch empties the model and
    // the page's own list together.
    EXPECT_EQ(page->model()->rowCount(), 0);
    EXPECT_TRUE(page->shownRows().empty());
}

TEST_F(PortStatisticTest, HidingStopsTheRefreshAndShowingRestartsIt)
{
    const std::string guid = load(ostrel_test::Profile("{ST-5}", 120, 0, kVexnaSections));
    auto page = ostrel_test::openPage<CPortStatisticWidget>(guid, 120, 0);
    page->show();
    page->hide();
    EXPECT_FALSE(page->refreshTimer()->isActive());
    // Drops whatever show() has fetched, so that the single request below comes from showStatus().
    m_sim->clearRequests();
    page->showStatus();
    EXPECT_TRUE(page->refreshTimer()->isActive());
    EXPECT_EQ(count(guid, kWorkStateLine), 1);
}

} // namespace
