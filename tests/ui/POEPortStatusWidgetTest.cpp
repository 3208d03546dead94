/*
 * Checks the table of the PoE page against simulated devices of two protocols. The parameterized
 * test loads a profile, opens the page, calls showStatus and compares the rows; then it makes the
 * requests behind the page fail one at a time and expects the earlier rows to stay. The last test
 * draws the line between the two outcomes: a failed request keeps the table, while a successful
 * reply without ports empties it.
 */
#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "ui/POEPortStatusModel.h"
#include "ui/POEPortStatusWidget.h"

namespace {

using ostrel::CPOEPortStatusWidget;
using ostrel_test::Rows;

const char* const kPoeLine = "GET /VEXNA/Transfers/Switches/portCfg/portPOEInfo?format=json\r\n";
const char* const kBasicLine = "GET /VEXNA/Transfers/Switches/basicInfo\r\n";
const char* const kWorkStateLine = "GET /VEXNA/Transfers/Switches/workState";
const char* const kKavroSearch = "POE/SearchPortPoeInfo/OPERATE";

// Port 1 is a PoE port although the work state calls it wireless; port 3
// is listed twice (the later entry counts); ports 4 and 6 have a switch of
// one and of three values, port 5 has no PoE entry: none of them is a PoE
// port.
const std::string kVexnaSections =
    "\"poeInfo\":{\"portList\":[{\"portNo\":1,\"enabled\":true},{\"portNo\":2,\"enabled\":false},"
    "{\"portNo\":3,\"enabled\":true},{\"portNo\":3,\"enabled\":false},{\"portNo\":4,\"enabled\":true},"
    "{\"portNo\":6,\"enabled\":true},{\"portNo\":7,\"enabled\":true}]},"
    "\"poeCapabilities\":{\"isSupportPoe\":true,\"portList\":["
    "{\"portNo\":1,\"enabledOptions\":[\"true\",\"false\"]},{\"portNo\":2,\"enabledOptions\":[\"true\",\"false\"]},"
    "{\"portNo\":3,\"enabledOptions\":[\"true\",\"false\"]},{\"portNo\":4,\"enabledOptions\":[\"false\"]},"
    "{\"portNo\":5,\"enabledOptions\":[\"true\",\"false\"]},{\"portNo\":6,\"enabledOptions\":[\"a\",\"b\",\"c\"]},"
    "{\"portNo\":7,\"enabledOptions\":[\"true\",\"false\"]}]},"
    "\"basicInfo\":{\"portList\":[{\"portNo\":1,\"portName\":\"GE1\"},{\"portNo\":2,\"portName\":\"GE2\"},"
    "{\"portNo\":3,\"portName\":\"GE3\"},{\"portNo\":4,\"portName\":\"GE4\"}]},"
    "\"workState\":{\"portStates\":["
    "{\"portNo\":1,\"portType\":\"wireless\",\"poeOutputPower\":7.0},{\"portNo\":2,\"poeOutputPower\":5.5},"
    "{\"portNo\":3,\"poeOutputPower\":3.0},{\"portNo\":4,\"poeOutputPower\":1.0},{\"portNo\":5,\"poeOutputPower\":1.0},"
    "{\"portNo\":6,\"poeOutputPower\":1.0},{\"portNo\":7,\"poeOutputPower\":12.34}]}";

// Four rows remain of seven ports, since ports 4, 5 and 6 drop out. Port 3 is off because its
// later entry says so, and its reported 3.0 is not shown. Port 7 reports 12.34, which is shown
// with one decimal as 12.3.
const Rows kVexnaRows = {
    {"GE1", "On", "7.0"},
    {"GE2", "Off", "--"}, // switched off: no power, whatever the port reports
    {"GE3", "Off", "--"},
    {"", "On", "12.3"}, // no basic-information entry
};

// The result limit is 2 while three ports are listed, and the expected rows hold all three.
const std::string kKavroSections = "\"kavro\":{\"poe\":{\"maxResults\":2,\"ports\":["
                                   "{\"portNo\":1,\"portName\":\"GE1/0/1\",\"poeEnable\":true,\"outputPower\":9.8},"
                                   "{\"portNo\":2,\"portName\":\"GE1/0/2\",\"poeEnable\":false,\"outputPower\":3.0},"
                                   "{\"portNo\":3,\"portName\":\"WLAN\",\"poeEnable\":true,\"outputPower\":15}]}}";

// The whole number 15 is shown as "15.0", and a port that is switched off shows "--" although it
// reports 3.0. The port named WLAN stays in the table.
const Rows kKavroRows = {
    {"GE1/0/1", "On", "9.8"},
    {"GE1/0/2", "Off", "--"},
    {"WLAN", "On", "15.0"},
};

struct RowCase
{
    const char* name;
    int protocol;
    // The texts and rows are held by pointer, so they must outlive the registered parameters; the
    // constants at namespace level do.
    const std::string* sections;
    const Rows* rows;
    std::vector<std::string> failingLines; // each alone keeps the rows
};

// GoogleTest finds this function through the namespace of RowCase, so it has to stay beside the
// type. Without it a failure would print the raw bytes of the parameter.
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class POEPortRows : public ostrel_test::SimulatorTest, public ::testing::WithParamInterface<RowCase>
{
};

TEST_P(POEPortRows, RowsAndFailuresKeepingThem)
{
    const RowCase& c = GetParam();
    const std::string guid = load(ostrel_test::Profile("{POE-1}", 120, c.protocol, *c.sections));
    auto page = ostrel_test::openPage<CPOEPortStatusWidget>(guid, 120, c.protocol);
    // Watches the model through all the updates that follow and reports broken model rules as
    // warnings instead of aborting. It is declared after the page and so is destroyed before the
    // model it observes.
    QAbstractItemModelTester tester(page->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    page->showStatus();
    EXPECT_EQ(ostrel_test::headersOf(*page->model()),
              (std::vector<std::string>{"Port Name", "PoE", "Output Power (W)"}));
    EXPECT_EQ(ostrel_test::rowsOf(*page->model()), *c.rows);
    EXPECT_EQ(ostrel_test::child<TaloraGUIToolkit::CTableView>(page.get(), "m_pPOEPortStatusTreeView")->columnWidth(0),
              150);

    // A VEXNA row is put together from several replies. A page that went on with the remaining
    // ones would show, for instance, blank names once basicInfo fails.
    for (const std::string& line : c.failingLines) {
        const int id = m_sim->failRequest(guid, line, 17, 5);
        page->showStatus();
        EXPECT_EQ(ostrel_test::rowsOf(*page->model()), *c.rows) << line;
        // Lifted again before the next round, so that just one request fails at a time.
        m_sim->removeControl(id);
    }
}

// The two cases differ in their requests: VEXNA depends on four, KAVRO on a single search. The
// case name becomes part of the test name and may therefore hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(BothRoads, POEPortRows,
                         ::testing::Values(RowCase{"VEXNA",
                                                   0,
                                                   &kVexnaSections,
                                                   &kVexnaRows,
                                                   {kPoeLine, ostrel_test::kPoeCapLine, kBasicLine, kWorkStateLine}},
                                           RowCase{"KAVRO", 8, &kKavroSections, &kKavroRows, {kKavroSearch}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the parameterized fixture as a plain one, so it runs once and must not call GetParam.
TEST_F(POEPortRows, AKavroReplyWithoutPortsEmptiesTheTable)
{
    const std::string guid = load(ostrel_test::Profile("{POE-2}", 120, 8, kKavroSections));
    auto page = ostrel_test::openPage<CPOEPortStatusWidget>(guid, 120, 8);
    page->showStatus();
    // Makes sure the table was filled, so that the zero below is a real change.
    ASSERT_EQ(page->model()->rowCount(), 3);
    // The reply reports success with no matches, which counts as a new state of the device and
    // replaces the three rows.
    m_sim->answerWith(guid, kKavroSearch, "{\"responseStatusStrg\":\"OK\",\"numOfMatches\":0,\"PortPoeInfoList\":[]}");
    page->showStatus();
    EXPECT_EQ(page->model()->rowCount(), 0);
}

} // namespace
