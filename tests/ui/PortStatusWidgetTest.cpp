/*
 * Runs the port status page against a simulated device and compares its table, as text rows, with
 * expected rows written out below. The JSON section strings are loaded as a device profile, the
 * page is opened on the identifier that load() returns, and showStatus() has filled the model by
 * the time it returns, so rows are read straight after it. One test body runs for protocol 0 and
 * protocol 8 with their own data. The two remaining tests use protocol 0 and check how the table
 * becomes empty: failed requests and a device with wireless ports alone.
 */
#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "Vantel/LogCapture.h"
#include "ui/PortStatusModel.h"
#include "ui/PortStatusWidget.h"

namespace {

using ostrel::CPortStatusWidget;
using ostrel_test::Rows;

const char* const kWorkStateLine = "GET /VEXNA/Transfers/Switches/workState";
const char* const kBasicLine = "GET /VEXNA/Transfers/Switches/basicInfo\r\n";

// The record carries a port name of its own, such as "own1" for number 1, that no expected row
// contains. A table that took names from the work state instead of the basic information would
// therefore fail.
std::string vexnaPort(int no, const char* link, const char* speed, const char* duplex, bool flow, const char* media)
{
    return "{\"portNo\":" + std::to_string(no) + ",\"portName\":\"own" + std::to_string(no) + "\",\"linkStatus\":\"" +
           link + "\",\"speed\":\"" + speed + "\",\"duplex\":\"" + duplex +
           "\",\"flowControl\":" + (flow ? "true" : "false") + ",\"portType\":\"" + media + "\"}";
}

// VEXNA: names from the basic information (first match), states from the
// work-state reader. Every rule of the row in one device.
const std::string kVexnaSections =
    "\"basicInfo\":{\"portList\":[{\"portNo\":1,\"portName\":\"GE1\"},{\"portNo\":2,\"portName\":\"GE2\"},"
    "{\"portNo\":2,\"portName\":\"second "
    "GE2\"},{\"portNo\":3,\"portName\":\"GE3\"},{\"portNo\":5,\"portName\":\"WL5\"},"
    "{\"portNo\":6,\"portName\":\"GE6\"}]},"
    "\"workState\":{\"portStates\":[" +
    vexnaPort(1, "connected", "1000M", "duplex", true, "electrical") + "," +
    vexnaPort(2, "disconnected", "100M", "duplex", true, "electrical") + "," +
    vexnaPort(3, "Disconnected", "", "halfDuplex", false, "optical") + "," +
    vexnaPort(4, "", "10G", "auto", false, "optical") + "," +
    vexnaPort(5, "connected", "1000M", "duplex", true, "wireless") + "," +
    vexnaPort(6, "connected", "100M", "full", false, "Wireless") + "," +
    vexnaPort(2, "connected", "10M", "halfDuplex", true, "electrical") + "]}";

// Seven work-state records give six rows, in record order: port 5 is "wireless" and is dropped,
// and port 2 appears twice. Its first record says "disconnected", which blanks rate, duplex and
// flow control although the record reports 100M and flow control on.
const Rows kVexnaRows = {
    {"GE1", "1000M", "Full duplex", "On"},  {"GE2", "--", "--", "--"},
    {"GE3", "", "Half duplex", "Off"},      // another letter case is no "disconnected"
    {"", "10G", "Auto-negotiation", "Off"}, // no basic-information entry: no name
    {"GE6", "100M", "--", "Off"},           // "Wireless" is not "wireless"; "full" is no duplex text
    {"GE2", "10M", "Half duplex", "On"},    // the first entry of the number names it
};

// KAVRO: the port's own name, from the port status search.
const std::string kKavroSections =
    "\"kavro\":{\"ports\":["
    "{\"portNo\":1,\"portName\":\"GE1/0/"
    "1\",\"linkStatus\":1,\"mediaType\":0,\"speed\":4,\"duplex\":1,\"flowControl\":1},"
    "{\"portNo\":2,\"portName\":\"GE1/0/2\",\"linkStatus\":0,\"mediaType\":0,\"speed\":4,\"duplex\":1},"
    "{\"portNo\":3,\"portName\":\"WLAN\",\"linkStatus\":1,\"mediaType\":2,\"speed\":4,\"duplex\":1},"
    "{\"portNo\":4,\"portName\":\"XG1/0/4\",\"linkStatus\":1,\"mediaType\":1,\"speed\":5,\"duplex\":3}]}";

// Port 3, with media type 2, gets no row. Link status 0 blanks port 2 like a disconnected VEXNA
// port. Port 4 has no flowControl field and still reads "Off".
const Rows kKavroRows = {
    {"GE1/0/1", "1000M", "Full duplex", "On"},
    {"GE1/0/2", "--", "--", "--"},
    {"XG1/0/4", "10G", "Auto-negotiation", "Off"},
};

// Holds pointers to constants of this namespace, which outlive the tests, so gtest copies no long
// strings with a case.
struct RowCase
{
    const char* name;
    int protocol;
    const std::string* sections;
    const Rows* rows;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of RowCase;
// without it a failing case would be printed as raw bytes.
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class PortStatusRows : public ostrel_test::SimulatorTest, public ::testing::WithParamInterface<RowCase>
{
};

TEST_P(PortStatusRows, BuildsOneRowPerWiredPort)
{
    const RowCase& c = GetParam();
    const std::string guid = load(ostrel_test::Profile("{PS-1}", 120, c.protocol, *c.sections));
    Vantel::details::CLogCapture log;
    auto page = ostrel_test::openPage<CPortStatusWidget>(guid, 120, c.protocol);
    // Attached before showStatus(), so the model's change signals are checked while the rows
    // arrive. In Warning mode a violation is logged and does not fail the test by itself.
    QAbstractItemModelTester tester(page->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    page->showStatus();

    EXPECT_EQ(ostrel_test::headersOf(*page->model()),
              (std::vector<std::string>{"Port Name", "Rate", "Duplex", "Flow Control"}));
    EXPECT_EQ(ostrel_test::rowsOf(*page->model()), *c.rows);
    EXPECT_FALSE(page->isFetching());
    const auto messages = log.messages(Vantel::details::LogLevel::Info);
    auto has = [&](const char* m) { return std::find(messages.begin(), messages.end(), m) != messages.end(); };
    EXPECT_TRUE(has("CPortStatusWidget::showStatus=============3"));
    EXPECT_TRUE(has("CPortStatusWidget::showStatus=============4"));
    // Markers 1 and 2 belong to the KAVRO road.
    EXPECT_EQ(has("CPortStatusWidget::showStatus=============1"), c.protocol == 8);
    EXPECT_EQ(has("CPortStatusWidget::showStatus=============2"), c.protocol == 8);
}

// The name generator makes names such as BothRoads/PortStatusRows.BuildsOneRowPerWiredPort/VEXNA.
// gtest accepts just letters, digits and underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(BothRoads, PortStatusRows,
                         ::testing::Values(RowCase{"VEXNA", 0, &kVexnaSections, &kVexnaRows},
                                           RowCase{"KAVRO", 8, &kKavroSections, &kKavroRows}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the parameterized fixture without a parameter, so GetParam() must not be called in this
// body.
TEST_F(PortStatusRows, FailuresEmptyTheTable)
{
    const std::string guid = load(ostrel_test::Profile("{PS-2}", 120, 0, kVexnaSections));
    auto page = ostrel_test::openPage<CPortStatusWidget>(guid, 120, 0);
    page->showStatus();
    // A filled table first: the later count of 0 then proves that old rows were removed, not that
    // none ever came.
    ASSERT_EQ(page->model()->rowCount(), 6);

    // The work state fails: the emptied record shows an empty table.
    const int work = m_sim->failRequest(guid, kWorkStateLine, 17, 5);
    page->showStatus();
    EXPECT_EQ(page->model()->rowCount(), 0);
    m_sim->removeControl(work);

    // The basic information fails: the work state is not even asked for.
    page->showStatus();
    ASSERT_EQ(page->model()->rowCount(), 6);
    // Forgets the work-state requests of the earlier showStatus() calls, which would otherwise
    // spoil the count of 0 below.
    m_sim->clearRequests();
    m_sim->failRequest(guid, kBasicLine, 17, 5);
    page->showStatus();
    EXPECT_EQ(page->model()->rowCount(), 0);
    EXPECT_EQ(count(guid, kWorkStateLine), 0);
}

TEST_F(PortStatusRows, OnlyWirelessPortsGiveAnEmptyTable)
{
    const std::string guid =
        load(ostrel_test::Profile("{PS-3}", 120, 0,
                                  "\"basicInfo\":{\"portList\":[]},\"workState\":{\"portStates\":[" +
                                      vexnaPort(1, "connected", "1000M", "duplex", true, "wireless") + "]}"));
    auto page = ostrel_test::openPage<CPortStatusWidget>(guid, 120, 0);
    page->showStatus();
    EXPECT_EQ(page->model()->rowCount(), 0);
}

} // namespace
