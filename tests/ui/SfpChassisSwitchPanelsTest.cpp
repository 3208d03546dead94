// The switch panels with middle-line, stacked and four-in-a-row SFP cages,
// and the chassis panels: positions from each row loop and each fixed
// place, the pictures of each medium, row, link and alarm, the ports whose
// optical half stands in a cage, the read before placing, the board records
// of a chassis, and the chooser's entries of every class.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QRect>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "PanelHarness.h"
#include "Talora/Device.h"
#include "ui/DevicePanelStatus/ChassisSwitchPanels.h"
#include "ui/DevicePanelStatus/FourSfpSwitchPanels.h"
#include "ui/DevicePanelStatus/MiddleSfpSwitchPanels.h"
#include "ui/DevicePanelStatus/StackedSfpSwitchPanels.h"
#include "ui/DeviceStatusWidget.h"
#include "ui/PanelChooser.h"

namespace {

using ostrel::CPanelStatusBase;
using ostrel_test::PanelHarness;
using ostrel_test::ScriptedPort;

// Expected result of shown() for a position that has no picture.
constexpr int kNone = PanelHarness::kNoPicture;
// Expected result of at() for a port without a place. The places in the tables below have positive
// coordinates, so it cannot be confused with one of them.
const QPoint kNowhere(-1, -1);

// Includes the query and the line end, so the prefix comparison in slotReads() accepts this exact
// request line and no longer variant of it.
const char* const kSlotLine = "GET /VEXNA/Transfers/Switches/slotInfo?format=json\r\n";

// Adds a simulated chassis to the harness's scripted switch. chassis() stores the identifier and
// the handle of the device it files in m_guid and m_device, and chassisPanel() and slotReads() use
// whatever was stored last. A test therefore calls chassis() before either of them, and again
// whenever it needs other slot records.
class SfpChassisPanelTest : public PanelHarness
{
protected:
    // The reply is scripted before the panel is made because some models already read the ports in
    // their constructor. showPanelStatus() then does the read that sets the pictures, so the
    // caller gets a panel that has been through one full update.
    std::unique_ptr<CPanelStatusBase> shownWith(const char* cls, const std::vector<ScriptedPort>& ports)
    {
        answer(ports);
        auto panel = make(cls);
        panel->showPanelStatus();
        return panel;
    }

    // Files (or replaces) a chassis switch reporting these slot records
    // (JSON objects), or with protocol 8 these KAVRO sections; the panels
    // made by chassisPanel() get its device handle.
    std::string chassis(const std::vector<std::string>& records, int protocol = 0, const std::string& kavro = "")
    {
        std::string list;
        for (const std::string& s : records)
            list += (list.empty() ? "" : ",") + s;
        // The identifier is the same on each call, so a second call in one test replaces the
        // device instead of adding another. The model text is fixed as well: the panel class under
        // test is chosen by chassisPanel(), not by this model.
        std::string text = "{\"device\":{\"guid\":\"{CHASSIS-HARNESS}\",\"name\":\"Chassis\",\"category\":120,"
                           "\"protocol\":" +
                           std::to_string(protocol) + ",\"model\":\"VK-Kt175\",\"ipAddress\":\"10.0.0.17\"}";
        // With protocol 0 the records go into the slotInfo section. Otherwise they are ignored and
        // the kavro text is inserted as it stands, so it has to be a complete JSON value; the
        // default empty string would leave the profile malformed.
        if (protocol == 0)
            text += ",\"basicInfo\":{\"model\":\"VK-Kt175\"},\"slotInfo\":{\"slotInfos\":[" + list + "]}";
        else
            text += ",\"kavro\":" + kavro;
        text += "}";
        std::string error;
        m_guid = m_sim->loadProfileText(text, &error);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns one. The parser's message is added to the failure.
        EXPECT_FALSE(m_guid.empty()) << error;
        m_device = std::make_shared<talora::CDevice>(m_guid, protocol, talora::Device::Switch, "VK-Kt175", "Chassis");
        return m_guid;
    }

    std::unique_ptr<CPanelStatusBase> chassisPanel(const char* cls)
    {
        // Takes the handle as it is at this moment. Before the first chassis() call m_device is
        // empty, and the panel would be given no device.
        auto panel = make(cls);
        panel->setDeviceBasicInfo(m_device);
        return panel;
    }

    int slotReads() const
    {
        int n = 0;
        // Searching backwards from index 0 can match at the start of the line alone, so this is a
        // prefix test. A request counts whether or not it was answered with success.
        for (const simulator::RequestRecord& r : m_sim->requests(m_guid))
            n += r.requestLine.rfind(kSlotLine, 0) == 0 ? 1 : 0;
        return n;
    }

    std::shared_ptr<talora::CDevice> m_device;
};

// The type is put between the quotes unescaped, so it must not contain quotes or backslashes.
// Wrong case, blanks and the empty string pass through unchanged, which the tests of exact type
// matching rely on.
std::string slot(unsigned int no, const char* type, bool inserted)
{
    return "{\"slotNo\":" + std::to_string(no) + ",\"boardType\":\"" + type +
           "\",\"boardInserted\":" + (inserted ? "true" : "false") + "}";
}

int w(const CPanelStatusBase& p, unsigned int id)
{
    return PanelHarness::size(p, id).width();
}
int h(const CPanelStatusBase& p, unsigned int id)
{
    return PanelHarness::size(p, id).height();
}

// Looks at positions 0 to 63, which takes in the slots 0 to 9 used by the chassis tests. It asks
// for pictures and not for places, so a panel with all its places set still counts as showing
// nothing.
bool noneShown(const CPanelStatusBase& panel)
{
    for (unsigned int port = 0; port < 64; ++port)
        if (panel.currentPicture(port))
            return false;
    return true;
}

// The x of the pair 2k-1, 2k (k from 1) of a row loop: the steps before it,
// the larger one after every pair whose even port is a multiple of group.
int pairX(int x0, int k, int step, int largeStep, int group)
{
    int x = x0;
    // Pair 1 takes no step and stands at x0. For x0 11, steps E+1 and E+9 and group 12, pair 7
    // adds five small steps and, after pair 6 with its even port 12, one large step: 11 + 5(E+1) +
    // (E+9) = 6E + 25.
    for (int pair = 1; pair < k; ++pair)
        x += (2 * pair) % group == 0 ? largeStep : step;
    return x;
}

// ---------------------------------------------------------------- positions

TEST_F(SfpChassisPanelTest, RowLoopsAndFixedPlacesFollowEachModelsSheet)
{
    // An empty but successful reply is enough here. Without one, the models that read before
    // placing would have no positions to compare.
    answer({});
    struct Case
    {
        const char* cls;
        unsigned int ePicture;           // E of the sheet
        int x0, upperY, lowerY;          // lowerY: plus E.h
        int step, largeStep, group;      // plus E.w
        std::vector<unsigned int> pairs; // the k of the pairs to check
    };
    // The pairs are chosen around the wide gaps. With group 8 the first gap lies between pairs 4
    // and 5 and the second between 8 and 9; with group 12 they lie after pairs 6 and 12. For
    // CKt286 and CKt282 both steps are equal, so the group has no effect on them.
    const Case cases[] = {
        {"ostrel::CKt286SwitchPanel", 9, 332, 30, 36, 3, 3, 8, {1, 4}},
        {"ostrel::CKt282SwitchPanel", 9, 354, 30, 36, 3, 3, 8, {2, 4}},
        {"ostrel::CKt280SwitchPanel", 9, 278, 30, 36, 3, 16, 8, {4, 5, 8}},
        {"ostrel::CKt257SwitchPanel", 9, 224, 30, 36, 1, 12, 8, {5, 9, 12}},
        {"ostrel::CKt281SwitchPanel", 9, 224, 30, 36, 1, 12, 8, {4, 5, 12}},
        {"ostrel::CKt283SwitchPanel", 12, 278, 30, 36, 3, 16, 8, {5, 8}},
        {"ostrel::CKt284SwitchPanel", 12, 244, 30, 36, 1, 12, 8, {5, 9, 12}},
        {"ostrel::CKt147SwitchPanel", 9, 16, 21, 27, 3, 17, 8, {1, 2, 4, 5, 12}},
        {"ostrel::CKt144SwitchPanel", 9, 16, 21, 27, 3, 17, 8, {5, 9}},
        {"ostrel::CKt285SwitchPanel", 9, 207, 30, 36, 1, 8, 8, {5, 12}},
        {"ostrel::CKt149SwitchPanel", 9, 11, 22, 28, 1, 9, 12, {6, 7, 13, 24}},
        {"ostrel::CKt258SwitchPanel", 9, 11, 22, 28, 1, 9, 12, {7, 24}},
        {"ostrel::CKt146SwitchPanel", 9, 11, 22, 28, 1, 9, 12, {7, 19}},
    };
    for (const Case& c : cases) {
        auto panel = make(c.cls);
        // The width is measured on the panel itself, so the expected places follow the size of the
        // loaded picture. A width of 0 would mean there is nothing to measure, and the comparisons
        // for this model would say little; hence the ASSERT.
        const int E = w(*panel, c.ePicture);
        ASSERT_GT(E, 0) << c.cls;
        for (unsigned int k : c.pairs) {
            // For CKt147 and pair 5 this is 16 + 3(E+3) + (E+17) = 4E + 42. Port 9 is then
            // expected at y 21 and port 10 at 27 plus the picture's height, both at the same x.
            const int x = pairX(c.x0, static_cast<int>(k), E + c.step, E + c.largeStep, c.group);
            EXPECT_EQ(at(*panel, 2 * k - 1), QPoint(x, c.upperY)) << c.cls << " port " << 2 * k - 1;
            EXPECT_EQ(at(*panel, 2 * k), QPoint(x, h(*panel, c.ePicture) + c.lowerY)) << c.cls << " port " << 2 * k;
        }
    }

    // The places after the loop, as constants and from S (or L).
    struct Fixed
    {
        const char* cls;
        unsigned int port;
        int x, y;
        unsigned int xWidthOf, yHeightOf; // 0: none; else that picture's size added
    };
    // clang-format off
    const Fixed fixed[] = {
        {"ostrel::CKt286SwitchPanel", 9, 433, 30, 0, 0},
        {"ostrel::CKt286SwitchPanel", 10, 433, 36, 0, 9},
        {"ostrel::CKt286SwitchPanel", 11, 465, 55, 0, 0},
        {"ostrel::CKt286SwitchPanel", 12, 470, 55, 3, 0},
        {"ostrel::CKt286SwitchPanel", 13, 525, 51, 0, 0},
        {"ostrel::CKt282SwitchPanel", 9, 449, 55, 0, 0},
        {"ostrel::CKt282SwitchPanel", 10, 454, 55, 3, 0},
        {"ostrel::CKt282SwitchPanel", 11, 509, 51, 0, 0},
        {"ostrel::CKt280SwitchPanel", 18, 472, 36, 0, 9},
        {"ostrel::CKt280SwitchPanel", 20, 504, 55, 3, 0},
        {"ostrel::CKt280SwitchPanel", 21, 554, 51, 0, 0},
        {"ostrel::CKt257SwitchPanel", 25, 485, 30, 0, 0},
        {"ostrel::CKt257SwitchPanel", 28, 515, 55, 3, 0},
        {"ostrel::CKt281SwitchPanel", 27, 511, 55, 0, 0},
        {"ostrel::CKt281SwitchPanel", 29, 563, 51, 0, 0},
        {"ostrel::CKt283SwitchPanel", 17, 555, 28, 0, 0},
        {"ostrel::CKt283SwitchPanel", 18, 555, 36, 0, 6},
        {"ostrel::CKt283SwitchPanel", 19, 524, 51, 0, 0},
        {"ostrel::CKt284SwitchPanel", 26, 555, 36, 0, 3},
        {"ostrel::CKt284SwitchPanel", 27, 507, 51, 0, 0},
        {"ostrel::CKt147SwitchPanel", 29, 481, 45, 0, 0},
        {"ostrel::CKt285SwitchPanel", 29, 537, 51, 0, 0},
        {"ostrel::CKt149SwitchPanel", 53, 513, 20, 0, 0},
        {"ostrel::CKt146SwitchPanel", 53, 513, 20, 0, 0},
    };
    // clang-format on
    for (const Fixed& f : fixed) {
        auto panel = make(f.cls);
        // Picture number 0 means a plain constant here, although 0 is also the frame's picture.
        // For CKt286, port 10 stands at x 433 and at y 36 plus the height of picture 9, and port
        // 12 at x 470 plus the width of picture 3 and at y 55.
        const QPoint expected(f.x + (f.xWidthOf ? w(*panel, f.xWidthOf) : 0),
                              f.y + (f.yHeightOf ? h(*panel, f.yHeightOf) : 0));
        EXPECT_EQ(at(*panel, f.port), expected) << f.cls << " port " << f.port;
    }
    EXPECT_EQ(at(*make("ostrel::CKt282SwitchPanel"), 12), kNowhere) << "no electrical pair after the loop";

    // The four cages in a row: CKt147 advances by E + 20, CKt144 by S + 17,
    // CKt285 by S + 1, the 48-port models by S alone.
    struct Cages
    {
        // Cage number first + i is expected at x0 + i * (width of picture pitchOf + gap), with y
        // the same for all four. For CKt285, port 27 is the third cage and stands at 453 + 2(S+1).
        const char* cls;
        unsigned int first;
        int x0, y;
        unsigned int pitchOf;
        int gap;
    };
    for (const Cages& c :
         {Cages{"ostrel::CKt147SwitchPanel", 25, 315, 44, 9, 20},
          Cages{"ostrel::CKt144SwitchPanel", 25, 315, 44, 3, 17}, Cages{"ostrel::CKt285SwitchPanel", 25, 453, 55, 3, 1},
          Cages{"ostrel::CKt149SwitchPanel", 49, 499, 45, 3, 0},
          Cages{"ostrel::CKt258SwitchPanel", 49, 499, 45, 3, 0}}) {
        auto panel = make(c.cls);
        const int pitch = w(*panel, c.pitchOf) + c.gap;
        for (unsigned int i = 0; i < 4; ++i)
            EXPECT_EQ(at(*panel, c.first + i), QPoint(c.x0 + static_cast<int>(i) * pitch, c.y))
                << c.cls << " cage " << c.first + i;
        // The number right after the cages, 29 or 53, is the extra port and does have a place. The
        // one after that is the first that must have none.
        EXPECT_EQ(at(*panel, c.first + 5), kNowhere) << c.cls;
    }
    // The pictures differ in width, so the two rules give different places.
    auto kt147 = make("ostrel::CKt147SwitchPanel");
    // Cage 28 stands at 315 + 3(E+20) by one rule and at 315 + 3(S+17) by the other. These are
    // equal exactly when E + 3 equals S, so this must be ruled out before the places can be
    // expected to differ.
    ASSERT_NE(w(*kt147, 9) + 3, w(*kt147, 3));
    EXPECT_NE(at(*kt147, 28), at(*make("ostrel::CKt144SwitchPanel"), 28));
}

TEST_F(SfpChassisPanelTest, OnlyTheModelsThatSaySoReadBeforePlacingAndAFailedReadPlacesNothing)
{
    // Here reads tells whether the constructor queries the ports, extra is the port that has a
    // picture from construction on, and upperLinked is the picture of a connected copper port in
    // the upper row. Most expectations below follow from reads alone, because a model that reads
    // first depends on the answer for its places.
    struct Case
    {
        const char* cls;
        bool reads;
        unsigned int extra;
        int extraPicture;
        int upperLinked;
    };
    const Case cases[] = {
        {"ostrel::CKt286SwitchPanel", false, 13, 4, 6}, {"ostrel::CKt282SwitchPanel", false, 11, 4, 6},
        {"ostrel::CKt280SwitchPanel", true, 21, 4, 6},  {"ostrel::CKt257SwitchPanel", true, 29, 4, 6},
        {"ostrel::CKt281SwitchPanel", false, 29, 4, 6}, {"ostrel::CKt283SwitchPanel", false, 19, 7, 9},
        {"ostrel::CKt284SwitchPanel", false, 27, 7, 9}, {"ostrel::CKt147SwitchPanel", true, 29, 7, 6},
        {"ostrel::CKt144SwitchPanel", true, 29, 7, 6},  {"ostrel::CKt285SwitchPanel", false, 29, 4, 6},
        {"ostrel::CKt149SwitchPanel", false, 53, 4, 6}, {"ostrel::CKt258SwitchPanel", false, 53, 4, 6},
        {"ostrel::CKt146SwitchPanel", true, 53, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        m_sim->clearControls();
        answer({{1, "electrical", "connected"}, {3, "optical", "connected"}});
        // reads() keeps counting over all cases, so just the difference across one construction is
        // meaningful.
        const int before = reads();
        auto panel = make(c.cls);
        EXPECT_EQ(reads() - before, c.reads ? 1 : 0);
        // Right after construction only the extra port has a picture.
        EXPECT_EQ(shown(*panel, c.extra), c.extraPicture);
        // Port 1 is reported as connected, and still no model shows it yet. A read made in the
        // constructor serves the placing; pictures of reported ports come with showPanelStatus().
        EXPECT_EQ(panel->currentPicture(1), nullptr);

        // Construction while the device does not answer.
        failReads();
        auto blind = make(c.cls);
        // A model that reads first gives up placing when the read fails. A model that does not
        // read is unaffected and has its places as usual.
        EXPECT_EQ(blind->portPositions().empty(), c.reads);
        EXPECT_EQ(shown(*blind, c.extra), c.reads ? kNone : c.extraPicture);
        // A later successful read sets pictures, drawn only where there are places.
        m_sim->clearControls();
        answer({{1, "electrical", "connected"}, {3, "optical", "connected"}});
        blind->showPanelStatus();
        // Pictures and places are kept separately: the successful read records a picture for port
        // 1 on each model, but a panel left without places does not obtain them later. Such a port
        // has a picture and is not drawn.
        EXPECT_EQ(shown(*blind, 1), c.upperLinked);
        EXPECT_EQ(at(*blind, 1) == kNowhere, c.reads);
        // The frame picture does not depend on the port read, so it is there even when
        // construction got no answer.
        ASSERT_NE(blind->picture(0), nullptr);
        EXPECT_FALSE(blind->picture(0)->isNull());
    }
}

// ---------------------------------------------------------------- pictures

struct ShowCase
{
    // The positions in shows need not be the reported port numbers: an optical port may be drawn
    // in a cage with another number, and unreported neighbours are listed to show that they keep
    // their presets.
    const char* cls;
    std::vector<ScriptedPort> ports;
    std::vector<std::pair<unsigned int, int>> shows; // position -> picture id
};

// Pictures come in threes: not connected, alarm, connected. On most models 1 to 3 belong to the
// cages, 4 to 6 to the upper copper row and 7 to 9 to the lower one. CKt283 and CKt284 have two
// cage families, 1 to 3 and 4 to 6, and copper starts at 7. Medium and link texts are compared
// exactly: "Connected" shows as not connected, and "Electrical" gives no picture. Whether
// "multiplex" counts as copper depends on the model.
TEST_F(SfpChassisPanelTest, ReportedPortsTakeThePictureOfTheirMediumRowAndLink)
{
    // clang-format off
    const ShowCase cases[] = {
        // Optical 9 and 10 are drawn in cages 11 and 12; their own places show
        // the other row's unconnected copper picture.
        {"ostrel::CKt286SwitchPanel", {{9, "optical", "connected"}}, {{11, 3}, {9, 7}, {12, 1}, {10, kNone}}},
        {"ostrel::CKt286SwitchPanel", {{10, "optical", "down"}}, {{12, 1}, {10, 4}, {11, 1}}},
        {"ostrel::CKt286SwitchPanel", {{9, "electrical", "connected"}}, {{9, 6}, {11, 1}}},
        {"ostrel::CKt286SwitchPanel", {{5, "optical", "connected"}, {4, "multiplex", "connected"}}, {{5, kNone}, {4, kNone}}},
        {"ostrel::CKt286SwitchPanel", {{4, "electrical", "connected"}, {3, "electrical", "Connected"}}, {{4, 9}, {3, 4}}},
        {"ostrel::CKt282SwitchPanel", {{5, "multiplex", "connected"}, {9, "optical", "connected"}, {6, "optical", "down"}},
         {{5, kNone}, {9, 3}, {6, 1}}},
        {"ostrel::CKt280SwitchPanel", {{3, "multiplex", "connected"}, {19, "optical", "down"}, {18, "electrical", "connected"}},
         {{3, 6}, {19, 1}, {18, 9}}},
        {"ostrel::CKt257SwitchPanel", {{2, "multiplex", "connected"}, {27, "optical", "connected"}, {7, "Electrical", "connected"}},
         {{2, 9}, {27, 3}, {7, kNone}}},
        // Nothing reported: the presets of 25 to 28.
        {"ostrel::CKt281SwitchPanel", {}, {{25, 7}, {26, 4}, {27, 1}, {28, 1}, {29, 4}}},
        {"ostrel::CKt281SwitchPanel", {{25, "optical", "connected"}, {26, "electrical", "connected"}},
         {{27, 3}, {25, 7}, {26, 9}, {28, 1}}},
        {"ostrel::CKt281SwitchPanel", {{3, "optical", "connected"}, {5, "multiplex", "connected"}}, {{3, kNone}, {5, kNone}}},
        // Each row's cage has its own family.
        {"ostrel::CKt283SwitchPanel", {{17, "optical", "connected"}, {18, "optical", "down"}, {12, "multiplex", "connected"}},
         {{17, 3}, {18, 4}, {12, 12}}},
        {"ostrel::CKt283SwitchPanel", {{18, "optical", "connected"}, {1, "electrical", "down"}}, {{18, 6}, {1, 7}}},
        {"ostrel::CKt284SwitchPanel", {{26, "optical", "down"}, {25, "optical", "down"}, {24, "electrical", "down"}},
         {{26, 1}, {25, 4}, {24, 10}}},
        {"ostrel::CKt284SwitchPanel", {{25, "optical", "connected"}, {26, "optical", "connected"}}, {{25, 6}, {26, 3}}},
        // One cage family for both rows; the extra port follows its row when reported.
        {"ostrel::CKt147SwitchPanel", {{3, "multiplex", "connected"}, {26, "optical", "connected"}, {29, "electrical", "connected"}},
         {{3, 6}, {26, 3}, {29, 6}}},
        {"ostrel::CKt285SwitchPanel", {{26, "optical", "down"}, {4, "multiplex", "connected"}, {5, "serial", "connected"}},
         {{26, 1}, {4, 9}, {5, kNone}, {29, 4}}},
        {"ostrel::CKt149SwitchPanel", {{48, "electrical", "down"}, {52, "optical", "connected"}, {53, "electrical", "down"}},
         {{48, 7}, {52, 3}, {53, 4}}},
    };
    // clang-format on
    for (const ShowCase& c : cases) {
        // A new panel for each case, so that no picture from an earlier reply can satisfy an
        // expectation.
        auto panel = shownWith(c.cls, c.ports);
        for (const auto& s : c.shows)
            EXPECT_EQ(shown(*panel, s.first), s.second) << c.cls << " position " << s.first;
    }
}

// A mark picks its picture from the kind recorded by the last read, and clearing always ends at
// the connected picture, even if the port was reported down. Port 3 of CKt286, down, goes from 4
// to 5 and then to 6; a reader of the panel sees the true link again after a later read.
TEST_F(SfpChassisPanelTest, AlarmMarksTakeTheAlarmPictureOfTheRecordedKindAndClearToConnected)
{
    struct Case
    {
        // The mark is set on port.port, but its picture is looked for at drawnAt. The two differ
        // where an optical port is drawn in a cage of another number, such as 9 in cage 11.
        const char* cls;
        ScriptedPort port;
        unsigned int drawnAt;
        int alarm, clear;
    };
    const Case cases[] = {
        {"ostrel::CKt286SwitchPanel", {3, "electrical", "down"}, 3, 5, 6},
        {"ostrel::CKt286SwitchPanel", {10, "electrical", "down"}, 10, 8, 9},
        {"ostrel::CKt286SwitchPanel", {9, "optical", "down"}, 11, 2, 3},
        {"ostrel::CKt286SwitchPanel", {10, "optical", "connected"}, 12, 2, 3},
        {"ostrel::CKt282SwitchPanel", {9, "optical", "down"}, 9, 2, 3},
        // Kind 0 comes before the type: a port of another type marks as copper.
        {"ostrel::CKt282SwitchPanel", {5, "multiplex", "connected"}, 5, 5, 6},
        {"ostrel::CKt282SwitchPanel", {6, "serial", "connected"}, 6, 8, 9},
        {"ostrel::CKt280SwitchPanel", {3, "multiplex", "down"}, 3, 5, 6},
        {"ostrel::CKt280SwitchPanel", {20, "optical", "down"}, 20, 2, 3},
        {"ostrel::CKt257SwitchPanel", {4, "multiplex", "down"}, 4, 8, 9},
        {"ostrel::CKt281SwitchPanel", {25, "optical", "down"}, 27, 2, 3},
        {"ostrel::CKt281SwitchPanel", {26, "optical", "down"}, 28, 2, 3},
        {"ostrel::CKt281SwitchPanel", {26, "electrical", "down"}, 26, 8, 9},
        // Either stacked cage marks with the lower cage's pictures.
        {"ostrel::CKt283SwitchPanel", {17, "optical", "connected"}, 17, 5, 6},
        {"ostrel::CKt283SwitchPanel", {18, "optical", "down"}, 18, 5, 6},
        {"ostrel::CKt283SwitchPanel", {11, "multiplex", "down"}, 11, 8, 9},
        {"ostrel::CKt284SwitchPanel", {25, "optical", "down"}, 25, 2, 3},
        {"ostrel::CKt284SwitchPanel", {2, "electrical", "down"}, 2, 11, 12},
        {"ostrel::CKt147SwitchPanel", {3, "electrical", "down"}, 3, 5, 6},
        {"ostrel::CKt144SwitchPanel", {28, "optical", "down"}, 28, 2, 3},
        {"ostrel::CKt285SwitchPanel", {26, "optical", "down"}, 26, 2, 3},
        {"ostrel::CKt146SwitchPanel", {50, "electrical", "down"}, 50, 8, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " port " + std::to_string(c.port.port));
        auto panel = shownWith(c.cls, {c.port});
        const auto p = static_cast<unsigned int>(c.port.port);
        // Taken before the mark, because a port drawn in a cage shows an unconnected copper
        // picture at its own position, and the mark must not touch that.
        const int ownBefore = shown(*panel, p);
        EXPECT_EQ(paintsDuring(*panel, [&] { panel->setPortAlarmState(p, true, true); }), 1);
        EXPECT_EQ(shown(*panel, c.drawnAt), c.alarm);
        if (c.drawnAt != p) {
            EXPECT_EQ(shown(*panel, p), ownBefore) << "the port's own place keeps its picture";
        }
        EXPECT_EQ(panel->alarmedPorts().count(p), 1u);
        // The set of alarmed ports is keyed by the port's own number, not by the cage. Marking
        // optical 9 adds 9 and leaves 11 out, so later queries have to use the reported number.
        EXPECT_EQ(panel->alarmedPorts().count(c.drawnAt), c.drawnAt == p ? 1u : 0u);
        panel->setPortAlarmState(p, false, false);
        EXPECT_EQ(shown(*panel, c.drawnAt), c.clear);
        EXPECT_EQ(panel->alarmedPorts().count(p), 0u);
    }
}

// Reaching the base shows in two ways, a single repaint and the number's entry in the alarmed set.
// Where the model returns earlier, neither happens. In both cases the picture at the marked
// position must stay as it was, since there is nothing to switch to an alarm picture.
TEST_F(SfpChassisPanelTest, AnAlarmOnAPortWithoutAPictureReachesTheBaseWhereTheModelSaysSo)
{
    struct Case
    {
        const char* cls;
        ScriptedPort port; // reported; port 40 is never reported
        unsigned int marked;
        bool reachesBase;
    };
    // The models differ on a port with no recorded kind. CKt281, CKt147 and CKt149 pass the mark
    // on, while the others listed with port 40 drop it. The same "multiplex" port 5 therefore ends
    // up alarmed on CKt281 and not on CKt286.
    const Case cases[] = {
        {"ostrel::CKt281SwitchPanel", {1, "electrical", "connected"}, 40, true},
        {"ostrel::CKt147SwitchPanel", {1, "electrical", "connected"}, 40, true},
        {"ostrel::CKt149SwitchPanel", {7, "multiplex", "connected"}, 40, true},
        {"ostrel::CKt282SwitchPanel", {1, "electrical", "connected"}, 40, false},
        {"ostrel::CKt286SwitchPanel", {1, "electrical", "connected"}, 40, false},
        {"ostrel::CKt280SwitchPanel", {1, "electrical", "connected"}, 40, false},
        {"ostrel::CKt257SwitchPanel", {1, "electrical", "connected"}, 40, false},
        {"ostrel::CKt283SwitchPanel", {1, "electrical", "connected"}, 40, false},
        // Optical ports without a cage: the kind is there, the picture is not.
        {"ostrel::CKt286SwitchPanel", {5, "optical", "connected"}, 5, true},
        {"ostrel::CKt281SwitchPanel", {3, "optical", "connected"}, 3, true},
        // A type that no rule takes records no kind.
        {"ostrel::CKt286SwitchPanel", {5, "multiplex", "connected"}, 5, false},
        {"ostrel::CKt281SwitchPanel", {5, "multiplex", "connected"}, 5, true},
        {"ostrel::CKt284SwitchPanel", {5, "serial", "connected"}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " port " + std::to_string(c.marked));
        auto panel = shownWith(c.cls, {c.port});
        const int before = shown(*panel, c.marked);
        EXPECT_EQ(paintsDuring(*panel, [&] { panel->setPortAlarmState(c.marked, true, false); }),
                  c.reachesBase ? 1 : 0);
        EXPECT_EQ(panel->alarmedPorts().count(c.marked), c.reachesBase ? 1u : 0u);
        EXPECT_EQ(shown(*panel, c.marked), before);
    }
}

TEST_F(SfpChassisPanelTest, TheAlarmPaintingModelsRepaintMarkedPortsOnTheNextRead)
{
    // CKt286: a marked optical 9 keeps its cage's alarm picture whatever its link.
    auto kt286 = shownWith("ostrel::CKt286SwitchPanel", {{9, "optical", "connected"}, {4, "electrical", "down"}});
    kt286->setPortAlarmState(9, true, false);
    kt286->setPortAlarmState(4, true, false);
    // The links are swapped while both ports are marked. Without the marks the next read would
    // give cage 11 picture 1 and port 4 picture 9; with them, both must show the alarm picture of
    // their family, 2 and 8.
    answer({{9, "optical", "down"}, {4, "electrical", "connected"}});
    kt286->showPanelStatus();
    EXPECT_EQ(shown(*kt286, 11), 2);
    EXPECT_EQ(shown(*kt286, 9), 7);
    EXPECT_EQ(shown(*kt286, 4), 8);
    // A marked copper 9 or 10 that comes back optical lights its cage and
    // shows the other row's unconnected picture at its own position.
    auto pair286 = shownWith("ostrel::CKt286SwitchPanel", {{9, "electrical", "connected"}, {10, "electrical", "down"}});
    pair286->setPortAlarmState(9, true, false);
    pair286->setPortAlarmState(10, true, false);
    // Confirms that the alarm pictures first stand at the ports' own copper positions. Only then
    // does the change to optical show that the alarm moves into the cages and that the old
    // positions are reset.
    ASSERT_EQ(shown(*pair286, 9), 5);
    ASSERT_EQ(shown(*pair286, 10), 8);
    answer({{9, "optical", "connected"}, {10, "optical", "down"}});
    pair286->showPanelStatus();
    EXPECT_EQ(shown(*pair286, 11), 2);
    EXPECT_EQ(shown(*pair286, 9), 7);
    EXPECT_EQ(shown(*pair286, 12), 2);
    EXPECT_EQ(shown(*pair286, 10), 4);

    // CKt280: "multiplex" counts as electrical only outside the alarmed-port
    // set: a marked "multiplex" port keeps its picture and loses its kind,
    // so clearing its mark changes nothing; a marked "electrical" port is
    // painted and keeps its kind.
    auto kt280 =
        shownWith("ostrel::CKt280SwitchPanel", {{3, "multiplex", "connected"}, {5, "electrical", "connected"}});
    // Both marks take the upper copper alarm picture at this point, because the first read
    // recorded a copper kind for "multiplex" as well. The difference appears after the next read.
    kt280->setPortAlarmState(3, true, false);
    kt280->setPortAlarmState(5, true, false);
    EXPECT_EQ(shown(*kt280, 3), 5);
    kt280->showPanelStatus();
    EXPECT_EQ(shown(*kt280, 3), 5);
    EXPECT_EQ(shown(*kt280, 5), 5);
    kt280->setPortAlarmState(3, false, false);
    kt280->setPortAlarmState(5, false, false);
    EXPECT_EQ(shown(*kt280, 3), 5);
    // The mark stays set although it was cleared above: with its kind gone, the call ends before
    // the base is told. Port 5 kept its kind, so the same call takes it to the connected picture.
    EXPECT_TRUE(kt280->isPortAlarmed(3));
    EXPECT_EQ(shown(*kt280, 5), 6);

    // CKt281: the presets come first on every read, then a marked optical 25
    // paints its cage.
    auto kt281 = shownWith("ostrel::CKt281SwitchPanel", {{25, "optical", "connected"}});
    // Order matters here: the mark must exist before the second read, which writes the presets of
    // 25 to 28 again. Cage 27 showing 2 and not its preset 1 proves that the alarm is painted
    // after them.
    kt281->setPortAlarmState(25, true, false);
    kt281->showPanelStatus();
    EXPECT_EQ(shown(*kt281, 27), 2);
    EXPECT_EQ(shown(*kt281, 25), 7);

    // The skipping models leave a marked port alone on the next read.
    auto kt284 = shownWith("ostrel::CKt284SwitchPanel", {{25, "optical", "connected"}});
    // Port 25 was connected, shown as 6, before the mark changed it to 2. If the next read treated
    // it like an unmarked port, it would return to 6.
    kt284->setPortAlarmState(25, true, false);
    kt284->showPanelStatus();
    EXPECT_EQ(shown(*kt284, 25), 2);
}

TEST_F(SfpChassisPanelTest, AFailedReadChangesNothingAndPaintsNothing)
{
    for (const char* cls : {"ostrel::CKt286SwitchPanel", "ostrel::CKt281SwitchPanel", "ostrel::CKt283SwitchPanel",
                            "ostrel::CKt149SwitchPanel"}) {
        SCOPED_TRACE(cls);
        // Each round ends with failing reads, so the failure must be lifted before the next panel
        // is built and read.
        m_sim->clearControls();
        auto panel = shownWith(cls, {{1, "electrical", "connected"}, {2, "optical", "down"}});
        // The mark makes port 1 show something that a plain read would not produce, so a read that
        // touched it after all is more likely to be noticed.
        panel->setPortAlarmState(1, true, false);
        const int one = shown(*panel, 1), two = shown(*panel, 2);
        // The cast is valid for the classes in this list, which derive from CSwitchPanel. The
        // recorded kind is compared as well as the picture, because a lost kind would not be
        // visible until the next alarm mark.
        const int kind = static_cast<ostrel::CSwitchPanel&>(*panel).portKind(2);
        failReads();
        EXPECT_EQ(paintsDuring(*panel, [&] { panel->showPanelStatus(); }), 0);
        EXPECT_EQ(shown(*panel, 1), one);
        EXPECT_EQ(shown(*panel, 2), two);
        EXPECT_EQ(static_cast<ostrel::CSwitchPanel&>(*panel).portKind(2), kind);
    }
}

TEST_F(SfpChassisPanelTest, EveryPortFitsItsFrame)
{
    std::vector<ScriptedPort> copper, optical;
    // Numbers 0 to 56 go beyond the highest port with a fixed place in the tables above, 53, so
    // the places of each model are offered a report. Numbers without a place are harmless: the
    // check below walks over places.
    for (int port = 0; port <= 56; ++port) {
        copper.push_back({port, "electrical", "connected"});
        optical.push_back({port, "optical", "connected"});
    }
    for (const char* cls : {"ostrel::CKt286SwitchPanel", "ostrel::CKt282SwitchPanel", "ostrel::CKt280SwitchPanel",
                            "ostrel::CKt257SwitchPanel", "ostrel::CKt281SwitchPanel", "ostrel::CKt283SwitchPanel",
                            "ostrel::CKt284SwitchPanel", "ostrel::CKt147SwitchPanel", "ostrel::CKt144SwitchPanel",
                            "ostrel::CKt285SwitchPanel", "ostrel::CKt149SwitchPanel", "ostrel::CKt258SwitchPanel",
                            "ostrel::CKt146SwitchPanel"}) {
        // Two runs are needed because the medium changes both the picture size and the place: on
        // some models an optical port is drawn in a cage instead of at its own position.
        for (const auto* ports : {&copper, &optical}) {
            auto panel = shownWith(cls, *ports);
            const QRect frame(QPoint(0, 0), size(*panel, 0));
            ASSERT_FALSE(frame.isEmpty()) << cls;
            // The models have different numbers of pictures, so the loop ends at the first number
            // that has none. A picture that exists but is null means that its resource did not
            // load.
            for (unsigned int id = 1; id <= 12 && panel->picture(id); ++id)
                EXPECT_FALSE(panel->picture(id)->isNull()) << cls << " picture " << id;
            for (const auto& pos : panel->portPositions()) {
                const QPixmap* current = panel->currentPicture(pos.first);
                // Some places stay without a picture for a medium the model does not take there.
                // Nothing is drawn at them, so there is nothing to fit.
                if (current) {
                    EXPECT_TRUE(frame.contains(QRect(pos.second, current->size()))) << cls << " port " << pos.first;
                }
            }
        }
    }
}

// ---------------------------------------------------------------- chassis

TEST_F(SfpChassisPanelTest, ChassisSlotsStandByTheSizesOfTheBoardPicturesAsStored)
{
    // An empty slot list is enough, because the places are computed during construction from
    // picture sizes and not from the records.
    chassis({});
    struct Slot
    {
        unsigned int slot;
        int x, y;
        int mainWidths, mainHeights, interfaceHeights; // added to x, y, y
    };
    struct Case
    {
        const char* cls;
        std::vector<Slot> records;
    };
    // clang-format off
    const Case cases[] = {
        {"ostrel::CKt173SwitchPanel", {{0, 4, 63, 0, 0, 0}, {1, 9, 63, 1, 0, 0}, {2, 4, 136, 0, 0, 0}, {3, 4, 141, 0, 0, 1}}},
        {"ostrel::CKt174SwitchPanel", {{1, 9, 63, 1, 0, 0}, {4, 4, 146, 0, 0, 2}}},
        {"ostrel::CKt175SwitchPanel", {{0, 5, 63, 0, 0, 0}, {1, 5, 65, 0, 1, 0}, {2, 5, 187, 0, 0, 0}, {7, 5, 197, 0, 0, 5}}},
        {"ostrel::CKt260SwitchPanel", {{0, 5, 63, 0, 0, 0}, {9, 5, 99, 0, 0, 9}}},
        // One column, each slot 5 px below the previous one's board.
        {"ostrel::CKt177SwitchPanel",
         {{0, 5, 63, 0, 0, 0}, {3, 5, 78, 0, 0, 3}, {4, 5, 83, 0, 0, 4}, {5, 5, 88, 0, 1, 4}, {6, 5, 93, 0, 2, 4},
          {9, 5, 108, 0, 2, 7}}},
        {"ostrel::CKt178SwitchPanel", {{0, 5, 58, 0, 0, 0}, {1, 5, 60, 0, 1, 0}, {2, 5, 182, 0, 0, 0}}},
        {"ostrel::CKt179SwitchPanel", {{1, 7, 58, 1, 0, 0}, {2, 5, 120, 0, 0, 0}, {4, 5, 124, 0, 0, 2}}},
        {"ostrel::CKt180SwitchPanel", {{2, 5, 62, 0, 0, 2}, {3, 5, 211, 0, 0, 0}, {4, 5, 213, 0, 1, 0}, {7, 5, 339, 0, 0, 2}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto panel = chassisPanel(c.cls);
        const QSize main = size(*panel, 1), interface = size(*panel, 3);
        // Picture 3 is needed on every chassis. Picture 1 is not checked, because CKt260 has none;
        // its rows use a factor of 0 for the main board, so the missing size has no influence.
        ASSERT_FALSE(interface.isEmpty()) << c.cls;
        for (const Slot& s : c.records)
            EXPECT_EQ(at(*panel, s.slot),
                      QPoint(s.x + s.mainWidths * main.width(),
                             s.y + s.mainHeights * main.height() + s.interfaceHeights * interface.height()))
                << c.cls << " slot " << s.slot;
        EXPECT_TRUE(noneShown(*panel)) << c.cls;
    }
    // Covers all eight panels made above, since the count runs on the same device.
    EXPECT_EQ(slotReads(), 0) << "construction reads nothing";

    // Scaled before they are measured: the kt173 boards stand 268 + 5 apart
    // whatever the resource's size, and the frames of kt173, kt174 and
    // kt177 take the sizes their sheets give.
    auto kt173 = chassisPanel("ostrel::CKt173SwitchPanel");
    EXPECT_EQ(size(*kt173, 1), QSize(268, 69));
    EXPECT_EQ(size(*kt173, 2), QSize(268, 69));
    // Slot 1 is expected at 9 plus one main board width, and 9 + 268 = 277. That leaves 5 px to
    // the right edge of slot 0's board, which starts at 4. Measuring before scaling would give
    // another x.
    EXPECT_EQ(at(*kt173, 1), QPoint(277, 63));
    EXPECT_EQ(size(*kt173, 0), QSize(594, 248));
    EXPECT_EQ(size(*chassisPanel("ostrel::CKt174SwitchPanel"), 0), QSize(594, 301));
    EXPECT_EQ(size(*chassisPanel("ostrel::CKt177SwitchPanel"), 0), QSize(594, 636));
    // CKt260 has no main board pictures.
    auto kt260 = chassisPanel("ostrel::CKt260SwitchPanel");
    EXPECT_EQ(kt260->picture(1), nullptr);
    EXPECT_EQ(kt260->picture(2), nullptr);
    EXPECT_NE(kt260->picture(4), nullptr);
}

TEST_F(SfpChassisPanelTest, EachBoardRecordSetsItsSlotsPictureByItsExactTypeAndPresence)
{
    // Slots 0 to 3 cover the four combinations of board type and presence. Slots 4 to 6 have types
    // that are almost right, slot 7 is reported twice, and slot 8 is beyond the last place of this
    // chassis.
    chassis({slot(0, "mainBoard", true), slot(1, "mainBoard", false), slot(2, "interfaceBoard", true),
             slot(3, "interfaceBoard", false), slot(4, "MainBoard", true), slot(5, "", true),
             slot(6, " interfaceBoard", true), slot(7, "mainBoard", true), slot(7, "interfaceBoard", false),
             slot(8, "interfaceBoard", true)});
    auto panel = chassisPanel("ostrel::CKt175SwitchPanel");
    // Ten records, one repaint: the panel updates once at the end of the read and not for each
    // record.
    EXPECT_EQ(paintsDuring(*panel, [&] { panel->showPanelStatus(); }), 1);
    EXPECT_EQ(slotReads(), 1);
    EXPECT_EQ(shown(*panel, 0), 1);
    EXPECT_EQ(shown(*panel, 1), 2);
    EXPECT_EQ(shown(*panel, 2), 3);
    EXPECT_EQ(shown(*panel, 3), 4);
    // The type is compared as it stands. Another capital letter, an empty text or a leading blank
    // makes the record count for nothing, although the board is reported as inserted.
    for (unsigned int skipped : {4u, 5u, 6u})
        EXPECT_EQ(shown(*panel, skipped), kNone) << "slot " << skipped;
    EXPECT_EQ(shown(*panel, 7), 4) << "the later record wins";
    // Slot 8 has no place on this chassis: kept, never drawn.
    EXPECT_EQ(shown(*panel, 8), 3);
    EXPECT_EQ(at(*panel, 8), kNowhere);

    // A main board in an interface slot is drawn with the main board picture;
    // CKt260 skips main boards wherever they are.
    chassis({slot(1, "mainBoard", true), slot(3, "mainBoard", false), slot(2, "interfaceBoard", true)});
    auto kt180 = chassisPanel("ostrel::CKt180SwitchPanel");
    kt180->showPanelStatus();
    EXPECT_EQ(shown(*kt180, 1), 1);
    EXPECT_EQ(shown(*kt180, 3), 2);
    EXPECT_EQ(shown(*kt180, 2), 3);
    auto kt260 = chassisPanel("ostrel::CKt260SwitchPanel");
    kt260->showPanelStatus();
    EXPECT_EQ(shown(*kt260, 1), kNone);
    EXPECT_EQ(shown(*kt260, 3), kNone);
    EXPECT_EQ(shown(*kt260, 2), 3);

    // Alarm marks reach the base and change no picture.
    EXPECT_EQ(paintsDuring(*kt180, [&] { kt180->setPortAlarmState(3, true, false); }), 0);
    EXPECT_EQ(shown(*kt180, 3), 2);
    EXPECT_TRUE(kt180->isPortAlarmed(3));
}

TEST_F(SfpChassisPanelTest, AnInterfaceBoardInTheSecondMainSlotOfKt178StandsLower)
{
    struct Case
    {
        std::vector<std::string> records;
        // Pixels that slot 1 moves down during showPanelStatus(): 5 for each "interfaceBoard"
        // record of that slot, whether inserted or not.
        int slot1Drop;
    };
    // The fourth case has two records for slot 1 and so moves it by 10: the shift is added for
    // each record, not set once. The last case shows that the type must match exactly for a shift.
    const Case cases[] = {
        {{slot(1, "mainBoard", true), slot(2, "interfaceBoard", true)}, 0},
        {{slot(1, "interfaceBoard", true), slot(2, "interfaceBoard", true)}, 5},
        {{slot(1, "interfaceBoard", false)}, 5},
        {{slot(1, "interfaceBoard", true), slot(1, "interfaceBoard", false)}, 10},
        {{slot(1, "Interfaceboard", true)}, 0},
    };
    for (const Case& c : cases) {
        chassis(c.records);
        // The panel is made anew for each case because the read changes the stored place; a shift
        // from one case would otherwise be carried into the next.
        auto panel = chassisPanel("ostrel::CKt178SwitchPanel");
        const QPoint one = at(*panel, 1), two = at(*panel, 2);
        panel->showPanelStatus();
        EXPECT_EQ(at(*panel, 1), one + QPoint(0, c.slot1Drop)) << c.records.front();
        // Slot 2 holds an interface board in two of the cases and must not move: the shift belongs
        // to slot 1 and does not pass down to the slots below.
        EXPECT_EQ(at(*panel, 2), two) << c.records.front();
    }
    // The other chassis move nothing.
    chassis({slot(1, "interfaceBoard", true)});
    auto kt175 = chassisPanel("ostrel::CKt175SwitchPanel");
    const QPoint before = at(*kt175, 1);
    kt175->showPanelStatus();
    EXPECT_EQ(at(*kt175, 1), before);
    EXPECT_EQ(shown(*kt175, 1), 3);
}

TEST_F(SfpChassisPanelTest, AChassisWithoutHandleOrAnswerShowsItsFrameAlone)
{
    chassis({slot(0, "mainBoard", true)});
    // No device handle: no query, no paint.
    auto orphan = make("ostrel::CKt179SwitchPanel");
    // The device on file would answer, so the missing handle alone is what stops the query here.
    EXPECT_EQ(paintsDuring(*orphan, [&] { orphan->showPanelStatus(); }), 0);
    EXPECT_EQ(slotReads(), 0);
    EXPECT_TRUE(noneShown(*orphan));

    // The query fails: no paint, nothing set.
    m_sim->failRequest(m_guid, kSlotLine, 3, 7);
    // The failure is set before the panel is made, but construction does not query, so the one
    // counted request comes from showPanelStatus().
    auto failed = chassisPanel("ostrel::CKt179SwitchPanel");
    EXPECT_EQ(paintsDuring(*failed, [&] { failed->showPanelStatus(); }), 0);
    EXPECT_EQ(slotReads(), 1);
    EXPECT_TRUE(noneShown(*failed));
    m_sim->clearControls();

    // An empty list still repaints.
    chassis({});
    auto empty = chassisPanel("ostrel::CKt179SwitchPanel");
    // An empty list is a successful answer, so it takes the normal way to the repaint. That
    // separates it from the failed query above, which leaves the panel unpainted.
    EXPECT_EQ(paintsDuring(*empty, [&] { empty->showPanelStatus(); }), 1);
    EXPECT_TRUE(noneShown(*empty));
    // No title row, so no legend either.
    auto* title = empty->findChild<QWidget*>(QStringLiteral("titleWidget"));
    ASSERT_NE(title, nullptr);
    // isHidden() tells whether the row itself was hidden. isVisible() would also be false merely
    // because a parent is not on screen.
    EXPECT_TRUE(title->isHidden());

    // KAVRO slot records carry no board type: every slot is skipped.
    chassis({}, 8, R"({"slots":[{"slotNo":0,"groupNo":0,"state":"on","role":"master"},{"slotNo":2,"state":"off"}]})");
    auto kavro = chassisPanel("ostrel::CKt175SwitchPanel");
    // The query succeeds, so one repaint follows as for the empty list, even though none of the
    // records sets a picture.
    EXPECT_EQ(paintsDuring(*kavro, [&] { kavro->showPanelStatus(); }), 1);
    EXPECT_TRUE(noneShown(*kavro));
}

TEST_F(SfpChassisPanelTest, EveryBoardFitsItsChassis)
{
    struct Case
    {
        const char* cls;
        // CKt260 has no main slots, since it skips main boards and a place without a picture fails
        // the check below. CKt178 names slot 0 alone, so its slot 1 gets an interface board and is
        // checked at the lowered place.
        std::vector<unsigned int> mains; // the other records get interface boards
    };
    for (const Case& c : {Case{"ostrel::CKt173SwitchPanel", {0, 1}}, Case{"ostrel::CKt174SwitchPanel", {0, 1}},
                          Case{"ostrel::CKt175SwitchPanel", {0, 1}}, Case{"ostrel::CKt260SwitchPanel", {}},
                          Case{"ostrel::CKt177SwitchPanel", {4, 5}}, Case{"ostrel::CKt178SwitchPanel", {0}},
                          Case{"ostrel::CKt179SwitchPanel", {0, 1}}, Case{"ostrel::CKt180SwitchPanel", {3, 4}}}) {
        // Present and absent boards use different pictures, so both have to fit.
        for (bool inserted : {true, false}) {
            std::vector<std::string> records;
            // Slots 0 to 9 reach the highest slot that has a place on these chassis, such as slot
            // 9 of CKt177. Surplus records on smaller chassis have no place and are not visited
            // below.
            for (unsigned int s = 0; s < 10; ++s) {
                const bool main = std::find(c.mains.begin(), c.mains.end(), s) != c.mains.end();
                records.push_back(slot(s, main ? "mainBoard" : "interfaceBoard", inserted));
            }
            chassis(records);
            auto panel = chassisPanel(c.cls);
            panel->showPanelStatus();
            const QRect frame(QPoint(0, 0), size(*panel, 0));
            ASSERT_FALSE(frame.isEmpty()) << c.cls;
            std::vector<QRect> drawn;
            for (const auto& pos : panel->portPositions()) {
                const QPixmap* current = panel->currentPicture(pos.first);
                // Each place must have a board, as each slot was reported. ASSERT stops before the
                // null pointer would be used in the next lines.
                ASSERT_NE(current, nullptr) << c.cls << " slot " << pos.first;
                EXPECT_FALSE(current->isNull()) << c.cls << " slot " << pos.first;
                const QRect board(pos.second, current->size());
                EXPECT_TRUE(frame.contains(board)) << c.cls << " slot " << pos.first;
                // Comparing a board with those already collected checks each pair once. This also
                // catches boards that fit the frame but lie on top of each other.
                for (const QRect& other : drawn)
                    EXPECT_FALSE(board.intersects(other)) << c.cls << " slot " << pos.first;
                drawn.push_back(board);
            }
        }
    }
}

// ---------------------------------------------------------------- chooser

TEST_F(SfpChassisPanelTest, TheChooserMakesEachClassFromItsModelStrings)
{
    using namespace ostrel;
    // Two names are checked because one is not enough. A class without its own Q_OBJECT macro
    // reports the meta name of its nearest base that has one, so several models answer
    // "ostrel::CPanelStatusBase" and just the C++ type tells them apart.
    struct Chosen
    {
        const char* model;
        bool exact;
        std::type_index type;
        const char* metaName;
        int frameHeight;
    };
    const Chosen cases[] = {
        {"VK-Kt153", true, typeid(CKt286SwitchPanel), "ostrel::CPanelStatusBase", 0},
        {"VK-Kt157", true, typeid(CKt282SwitchPanel), "ostrel::CPanelStatusBase", 0},
        {"VK-Kt152", true, typeid(CKt280SwitchPanel), "ostrel::CPanelStatusBase", 0},
        {"VK-Kt151", true, typeid(CKt257SwitchPanel), "ostrel::CKt257SwitchPanel", 0},
        {"VK-Kt156", true, typeid(CKt281SwitchPanel), "ostrel::CPanelStatusBase", 0},
        {"VK-Kt158", true, typeid(CKt283SwitchPanel), "ostrel::CPanelStatusBase", 0},
        {"VK-Kt159", true, typeid(CKt284SwitchPanel), "ostrel::CPanelStatusBase", 0},
        {"VK-Kt147-24", false, typeid(CKt147SwitchPanel), "ostrel::CKt147SwitchPanel", 0},
        {"VK-Kt148", false, typeid(CKt147SwitchPanel), "ostrel::CKt147SwitchPanel", 0},
        {"VK-Kt144", false, typeid(CKt144SwitchPanel), "ostrel::CKt144SwitchPanel", 0},
        {"VK-Kt160", true, typeid(CKt285SwitchPanel), "ostrel::CPanelStatusBase", 0},
        {"X/VK-Kt149", false, typeid(CKt149SwitchPanel), "ostrel::CKt149SwitchPanel", 0},
        {"VK-Kt142", false, typeid(CKt258SwitchPanel), "ostrel::CKt258SwitchPanel", 0},
        {"VK-Kt146", false, typeid(CKt146SwitchPanel), "ostrel::CKt146SwitchPanel", 0},
        {"VK-Kt173", false, typeid(CKt173SwitchPanel), "ostrel::CKt173SwitchPanel", 248},
        {"VK-Kt174", false, typeid(CKt174SwitchPanel), "ostrel::CKt174SwitchPanel", 301},
        {"VK-Kt175-C", false, typeid(CKt175SwitchPanel), "ostrel::CKt175SwitchPanel", 499},
        {"VK-Kt176", false, typeid(CKt260SwitchPanel), "ostrel::CKt260SwitchPanel", 596},
        {"VK-Kt177", false, typeid(CKt177SwitchPanel), "ostrel::CKt177SwitchPanel", 636},
        {"VK-Kt178", false, typeid(CKt178SwitchPanel), "ostrel::CKt178SwitchPanel", 240},
        {"VK-Kt179", false, typeid(CKt179SwitchPanel), "ostrel::CKt179SwitchPanel", 280},
        {"VK-Kt180", false, typeid(CKt180SwitchPanel), "ostrel::CKt180SwitchPanel", 495},
    };
    // Some of the classes read the ports while they are constructed, so a reply has to be ready
    // before create() is called.
    answer({});
    for (const Chosen& c : cases) {
        // An exact entry gets its text as the last argument with the model left empty, and the
        // others the other way round. An entry that looked at the wrong one of the two would find
        // an empty string and the lookup would fail.
        const PanelModelEntry* entry = CPanelChooser::choose(120, c.exact ? "" : c.model, c.exact ? c.model : "");
        ASSERT_NE(entry, nullptr) << c.model;
        EXPECT_EQ(entry->frameHeight, c.frameHeight) << c.model;
        // No parent is given, so the unique_ptr is the sole owner and deletes the panel at the end
        // of each round.
        std::unique_ptr<CPanelStatusBase> panel(CPanelChooser::create(*entry, nullptr));
        ASSERT_TRUE(panel) << c.model;
        const CPanelStatusBase& made = *panel;
        // Applied to a reference to a polymorphic object, typeid gives the type of the object that
        // was really made and not CPanelStatusBase.
        EXPECT_EQ(std::type_index(typeid(made)), c.type) << c.model;
        EXPECT_STREQ(panel->metaObject()->className(), c.metaName) << c.model;
    }
    // The exact entries compare the whole reply text.
    EXPECT_EQ(CPanelChooser::choose(120, "VK-Kt153", "VK-Kt153-P"), nullptr);
}

TEST_F(SfpChassisPanelTest, TheDevicePageFixesTheChassisFrameHeightAndShowsTheBoards)
{
    chassis({slot(0, "mainBoard", true), slot(1, "mainBoard", false), slot(2, "interfaceBoard", true)});
    ostrel::CDeviceStatusWidget page;
    // The handle comes first, because the page needs the device before showStatusPublic() can
    // choose the panel and query its slots. The class expected below follows from the model text
    // that chassis() gives to the handle.
    page.setDeviceBasicInfo(m_device);
    page.showStatusPublic();
    ASSERT_NE(page.mainPanel(), nullptr);
    EXPECT_STREQ(page.mainPanel()->metaObject()->className(), "ostrel::CKt175SwitchPanel");
    auto* frame = page.findChild<QFrame*>(QStringLiteral("m_pPanelFrame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->minimumHeight(), 499);
    // Equal minimum and maximum fix the height. 499 is the frame height of the CKt175 entry in the
    // chooser test above, so the two have to be changed together.
    EXPECT_EQ(frame->maximumHeight(), 499);
    // The frame around it makes room too, so that the chassis is not cut off.
    auto* around = page.findChild<QFrame*>(QStringLiteral("m_pPanelFrameTemp"));
    ASSERT_NE(around, nullptr);
    EXPECT_GE(around->minimumHeight(), 499);
    EXPECT_EQ(shown(*page.mainPanel(), 0), 1);
    EXPECT_EQ(shown(*page.mainPanel(), 1), 2);
    EXPECT_EQ(shown(*page.mainPanel(), 2), 3);
    // The whole page makes a single slot query: neither choosing nor building the panel adds one.
    EXPECT_EQ(slotReads(), 1);
}

} // namespace
