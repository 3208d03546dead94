// The port pictures of every switch model panel, as a device of that model
// reports its ports: no two pictures drawn at the same time overlap, and
// every one of them (and the logo) lies inside the frame picture. Positions
// follow from the picture sizes, so a change of the host's pictures can
// move ports onto each other; this is the check that catches it.

#include <gtest/gtest.h>

#include <QPixmap>
#include <QRect>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "PanelHarness.h"
#include "ui/PanelChooser.h"

namespace {

using ostrel::CPanelStatusBase;
using ostrel_test::PanelHarness;
using ostrel_test::ScriptedPort;

// How a device reports a run of its ports: always "electrical", always
// "optical", or either (a combination port, or a port whose module the
// operator chooses).
enum class Reports
{
    Electrical,
    Optical,
    Either,
};

struct PortRange
{
    unsigned int first;
    unsigned int last;
    Reports reports;
};

// A device of one model panel class: the ports it reports, and whether it
// reports the port order (then both orders are tried).
struct Device
{
    std::vector<PortRange> ports;
    bool portOrder = false;
};

constexpr Reports E = Reports::Electrical;
constexpr Reports O = Reports::Optical;
constexpr Reports C = Reports::Either;

// The ports of the models that each fixed-port class draws.
const std::map<std::string, Device> kDevices = {
    // Two rows, two cages on a middle line.
    {"ostrel::CKt256SwitchPanel", {{{1, 10, E}, {11, 12, O}}}},
    {"ostrel::CKt286SwitchPanel", {{{1, 8, E}, {9, 10, C}}}},
    {"ostrel::CKt282SwitchPanel", {{{1, 8, E}, {9, 10, O}}}},
    {"ostrel::CKt280SwitchPanel", {{{1, 18, E}, {19, 20, O}}}},
    {"ostrel::CKt257SwitchPanel", {{{1, 26, E}, {27, 28, O}}}},
    {"ostrel::CKt281SwitchPanel", {{{1, 24, E}, {25, 26, C}}}},
    // Two rows, two cages one above the other.
    {"ostrel::CKt283SwitchPanel", {{{1, 16, E}, {17, 18, O}}}},
    {"ostrel::CKt284SwitchPanel", {{{1, 24, E}, {25, 26, O}}}},
    // Copper only.
    {"ostrel::CKt101SwitchPanel", {{{1, 5, E}}}},
    {"ostrel::CKt104SwitchPanel", {{{1, 8, E}}}},
    {"ostrel::CKt109SerialSwitchPanel", {{{1, 9, E}}}},
    {"ostrel::CKt112SwitchPanel", {{{1, 16, E}}}},
    {"ostrel::CKt119SwitchPanel", {{{1, 24, E}}}},
    // The last two ports are combination ports.
    {"ostrel::CKt111SerialSwitchPanel", {{{1, 8, E}, {9, 10, C}}}},
    {"ostrel::CKt117SerialSwitchPanel", {{{1, 16, E}, {17, 18, C}}}},
    {"ostrel::CKt124SerialSwitchPanel", {{{1, 24, E}, {25, 26, C}}}},
    // Optical ports of their own after the copper ones.
    {"ostrel::CKv171SwitchPanel", {{{1, 4, E}, {5, 6, O}}}},
    {"ostrel::CKv170SwitchPanel", {{{1, 8, E}, {9, 12, O}}}},
    {"ostrel::CKv172SwitchPanel", {{{1, 24, E}, {25, 28, O}}}},
    // The port order decides the rows; the two further ports take either
    // module.
    {"ostrel::CKt114SwitchPanel", {{{1, 16, E}, {17, 18, C}}, true}},
    {"ostrel::CKt121SwitchPanel", {{{1, 24, E}, {25, 26, C}}, true}},
    {"ostrel::CKt254SwitchPanel", {{{1, 16, E}, {17, 18, C}}, true}},
    {"ostrel::CKt255SwitchPanel", {{{1, 24, E}, {25, 26, C}}, true}},
    {"ostrel::CKt253SwitchPanel", {{{1, 8, E}, {9, 10, O}}}},
    // Logo panels.
    {"ostrel::CKt163SwitchPanel", {{{1, 24, E}, {25, 26, O}}}},
    {"ostrel::CKt164SwitchPanel", {{{1, 8, E}, {9, 10, O}}}},
    {"ostrel::CKt165SwitchPanel", {{{1, 8, E}, {9, 10, O}}}},
    {"ostrel::CKt166SwitchPanel", {{{1, 24, E}, {25, 28, C}}}},
    {"ostrel::CKt167SwitchPanel", {{{1, 8, C}, {9, 28, O}}}},
    {"ostrel::CKt168SwitchPanel", {{{1, 8, C}, {9, 24, E}, {25, 28, O}}}},
    // All optical.
    {"ostrel::CKt140SwitchPanel", {{{1, 52, O}}}},
    {"ostrel::CKt135SwitchPanel", {{{1, 26, O}}}},
    {"ostrel::CKt136SwitchPanel", {{{1, 50, O}}}},
    // Combination ports drawn at two places.
    {"ostrel::CKt143SwitchPanel", {{{1, 46, O}, {47, 48, C}, {49, 52, O}}}},
    {"ostrel::CKt138SwitchPanel", {{{1, 16, O}, {17, 24, C}, {25, 28, O}}}},
    {"ostrel::CKt137SwitchPanel", {{{1, 16, E}, {17, 24, C}, {25, 28, O}}}},
    {"ostrel::CKt145SwitchPanel", {{{1, 16, O}, {17, 24, C}, {25, 28, O}}}},
    {"ostrel::CKt259SwitchPanel", {{{1, 16, O}, {17, 24, C}, {25, 28, O}}}},
    // Copper and optical, no combination ports.
    {"ostrel::CKt139SwitchPanel", {{{1, 48, E}, {49, 52, O}}}},
    {"ostrel::CKt169SwitchPanel", {{{1, 24, O}, {25, 48, E}, {49, 52, O}}}},
    // Two rows of copper, four cages in a row.
    {"ostrel::CKt147SwitchPanel", {{{1, 24, E}, {25, 28, O}}}},
    {"ostrel::CKt144SwitchPanel", {{{1, 24, E}, {25, 28, O}}}},
    {"ostrel::CKt285SwitchPanel", {{{1, 24, E}, {25, 28, O}}}},
    {"ostrel::CKt149SwitchPanel", {{{1, 48, E}, {49, 52, O}}}},
    {"ostrel::CKt258SwitchPanel", {{{1, 48, E}, {49, 52, O}}}},
    {"ostrel::CKt146SwitchPanel", {{{1, 48, E}, {49, 52, O}}}},
};

// Pairs of positions whose pictures would overlap whatever the pictures'
// sizes, because the class's own fixed positions put them there: {class,
// variant, lower position, higher position}. None today: with the host's
// pictures every model fits.
struct KnownOverlap
{
    const char* cls;
    int variant;
    unsigned int a;
    unsigned int b;
};
const std::vector<KnownOverlap> kKnownOverlaps = {};

bool known(const std::string& cls, int variant, unsigned int a, unsigned int b)
{
    for (const KnownOverlap& k : kKnownOverlaps)
        if (cls == k.cls && variant == k.variant && std::min(a, b) == k.a && std::max(a, b) == k.b)
            return true;
    return false;
}

// What one picture covers on the frame.
struct Drawn
{
    unsigned int position; // 0 for the logo
    QRect rect;
};

std::vector<Drawn> drawnPictures(const CPanelStatusBase& panel)
{
    std::vector<Drawn> drawn;
    for (const auto& pos : panel.portPositions()) {
        const QPixmap* current = panel.currentPicture(pos.first);
        if (current && !current->isNull())
            drawn.push_back({pos.first, QRect(pos.second, current->size())});
    }
    return drawn;
}

class SwitchPanelOverlapTest : public PanelHarness
{
protected:
    // Checks what the panel draws now; `when` names the moment.
    void check(const std::string& cls, int variant, const CPanelStatusBase& panel, const std::string& when,
               std::set<std::string>& found)
    {
        const QPixmap* framePicture = panel.picture(0);
        ASSERT_TRUE(framePicture && !framePicture->isNull()) << cls << " " << variant;
        const QRect frame(QPoint(0, 0), framePicture->size());
        const std::vector<Drawn> drawn = drawnPictures(panel);
        const std::string where = cls + " variant " + std::to_string(variant) + ", " + when;
        for (const Drawn& d : drawn)
            EXPECT_TRUE(frame.contains(d.rect)) << where << ": position " << d.position << " " << describe(d.rect)
                                                << " leaves the frame " << describe(frame);
        if (!panel.logos().empty()) {
            const QRect logo(panel.logoPoint(), QSize(48, 7));
            EXPECT_TRUE(frame.contains(logo)) << where << ": the logo leaves the frame";
            for (const Drawn& d : drawn)
                EXPECT_FALSE(logo.intersects(d.rect)) << where << ": the logo covers position " << d.position;
        }
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                const QRect both = drawn[i].rect.intersected(drawn[j].rect);
                if (both.isEmpty())
                    continue;
                const unsigned int a = drawn[i].position, b = drawn[j].position;
                if (known(cls, variant, a, b)) {
                    found.insert(cls + " " + std::to_string(a) + "/" + std::to_string(b));
                    continue;
                }
                ADD_FAILURE() << where << ": positions " << a << " " << describe(drawn[i].rect) << " and " << b << " "
                              << describe(drawn[j].rect) << " overlap by " << both.width() << " x " << both.height();
            }
        }
    }

    static std::string describe(const QRect& r)
    {
        std::ostringstream out;
        out << r.width() << "x" << r.height() << "@(" << r.x() << "," << r.y() << ")";
        return out.str();
    }
};

// The reported ports of one pass: every port of the device once, the
// ports that take either module as `either` says for their parity.
enum class EitherAs
{
    Electrical,
    Optical,
    OddElectrical,
    OddOptical,
};
const char* const kEitherAs[] = {"electrical", "optical", "odd ones electrical", "odd ones optical"};

std::vector<ScriptedPort> reported(const Device& device, EitherAs either, bool connected)
{
    std::vector<ScriptedPort> ports;
    const std::string link = connected ? "connected" : "disconnected";
    for (const PortRange& r : device.ports) {
        for (unsigned int port = r.first; port <= r.last; ++port) {
            bool optical = r.reports == O;
            if (r.reports == C) {
                const bool odd = port % 2 == 1;
                optical = either == EitherAs::Optical || (either == EitherAs::OddOptical && odd) ||
                          (either == EitherAs::OddElectrical && !odd);
            }
            ports.push_back({static_cast<int>(port), optical ? "optical" : "electrical", link});
        }
    }
    return ports;
}

TEST_F(SwitchPanelOverlapTest, NoTwoPortPicturesOverlapAndEveryOneLiesOnItsFrame)
{
    // Every class and variant of a switch model that the chooser makes.
    std::set<std::pair<std::string, int>> built;
    std::size_t count = 0;
    const ostrel::PanelModelEntry* table = ostrel::CPanelChooser::modelTable(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The chassis panels draw board slots; EveryBoardFitsItsChassis
        // checks those.
        if (table[i].kind == 120 && table[i].frameHeight == 0)
            built.insert({table[i].className, table[i].variant});
    }
    ASSERT_GE(built.size(), 50u);

    std::set<std::string> knownFound;
    for (const auto& [cls, variant] : built) {
        const auto device = kDevices.find(cls);
        ASSERT_NE(device, kDevices.end()) << cls << " has no device description here";
        const bool anyEither = [&] {
            for (const PortRange& r : device->second.ports)
                if (r.reports == C)
                    return true;
            return false;
        }();
        std::vector<EitherAs> passes = {EitherAs::Electrical};
        if (anyEither)
            passes = {EitherAs::Electrical, EitherAs::Optical, EitherAs::OddElectrical, EitherAs::OddOptical};
        std::vector<std::string> orders = {""};
        if (device->second.portOrder)
            orders = {"", "portNO1"};

        for (const std::string& order : orders) {
            for (EitherAs either : passes) {
                const std::string what =
                    "order \"" + order + "\", either-way ports " + kEitherAs[static_cast<int>(either)];
                topLeftPort = order;
                answer(reported(device->second, either, false));
                {
                    auto panel = make(cls, variant);
                    ASSERT_TRUE(panel);
                    check(cls, variant, *panel, what + ", built", knownFound);
                    panel->showPanelStatus();
                    check(cls, variant, *panel, what + ", unconnected", knownFound);
                }
                const std::vector<ScriptedPort> ports = reported(device->second, either, true);
                answer(ports);
                auto panel = make(cls, variant);
                ASSERT_TRUE(panel);
                panel->showPanelStatus();
                check(cls, variant, *panel, what + ", connected", knownFound);
                // Every reported port marked, read again with the marks
                // (the alarm pictures of the read), then cleared.
                for (const ScriptedPort& p : ports)
                    panel->setPortAlarmState(static_cast<unsigned int>(p.port), true, false);
                check(cls, variant, *panel, what + ", alarmed", knownFound);
                panel->showPanelStatus();
                check(cls, variant, *panel, what + ", alarmed and read", knownFound);
                for (const ScriptedPort& p : ports)
                    panel->setPortAlarmState(static_cast<unsigned int>(p.port), false, false);
                check(cls, variant, *panel, what + ", cleared", knownFound);
            }
        }
    }
    // A listed overlap that no longer happens is taken off the list.
    for (const KnownOverlap& k : kKnownOverlaps) {
        EXPECT_TRUE(knownFound.count(std::string(k.cls) + " " + std::to_string(k.a) + "/" + std::to_string(k.b)))
            << k.cls << " " << k.a << "/" << k.b << " no longer overlap";
    }
}

// The panel draws its frame picture centred in its drawing frame, which
// the page may widen but never narrows below its minimum width, the width
// it has in the list form of the dialog: a wider picture would stand out
// over the drawing frame's border on either side. (In height the page gives
// the drawing frame more than its minimum.)
TEST_F(SwitchPanelOverlapTest, EveryFramePictureFitsTheNarrowestDrawingFrame)
{
    std::size_t count = 0;
    const ostrel::PanelModelEntry* table = ostrel::CPanelChooser::modelTable(count);
    std::set<std::pair<std::string, int>> checked;
    for (std::size_t i = 0; i < count; ++i) {
        // The chooser sets the height of a chassis panel's frame itself.
        if (table[i].kind != 120 || table[i].frameHeight != 0 ||
            !checked.insert({table[i].className, table[i].variant}).second)
            continue;
        answer({});
        auto panel = make(table[i].className, table[i].variant);
        ASSERT_TRUE(panel);
        const QPixmap* framePicture = panel->picture(0);
        ASSERT_TRUE(framePicture && !framePicture->isNull()) << table[i].className << " " << table[i].variant;
        const QSize drawingFrame = panel->panelFrame()->minimumSize();
        ASSERT_FALSE(drawingFrame.isEmpty());
        EXPECT_LE(framePicture->width(), drawingFrame.width())
            << table[i].className << " variant " << table[i].variant << ": its frame picture of "
            << framePicture->width() << " x " << framePicture->height() << " is wider than the drawing frame of "
            << drawingFrame.width() << " x " << drawingFrame.height();
    }
    EXPECT_GE(checked.size(), 50u);
}

} // namespace

namespace {

// The status lights of the host's switch fronts: power, system, PoE.
bool isLight(QRgb pixel)
{
    for (const QColor& light : {QColor(0x33, 0xb8, 0x39), QColor(0x4a, 0x90, 0xe2), QColor(0xf5, 0xa6, 0x23)}) {
        const int dr = qRed(pixel) - light.red(), dg = qGreen(pixel) - light.green(), db = qBlue(pixel) - light.blue();
        if (qAlpha(pixel) > 128 && dr * dr + dg * dg + db * db < 40 * 40)
            return true;
    }
    return false;
}

TEST_F(SwitchPanelOverlapTest, TheLogoLeavesTheFrameLightsInSight)
{
    std::size_t count = 0;
    const ostrel::PanelModelEntry* table = ostrel::CPanelChooser::modelTable(count);
    int logoPanels = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (table[i].kind != 120 || table[i].frameHeight != 0)
            continue;
        answer({});
        auto panel = make(table[i].className, table[i].variant);
        ASSERT_TRUE(panel);
        if (panel->logos().empty())
            continue;
        ++logoPanels;
        const QImage frame = panel->picture(0)->toImage();
        const QRect logo = QRect(panel->logoPoint(), QSize(48, 7)).intersected(frame.rect());
        int covered = 0;
        for (int y = logo.top(); y <= logo.bottom(); ++y)
            for (int x = logo.left(); x <= logo.right(); ++x)
                covered += isLight(frame.pixel(x, y)) ? 1 : 0;
        EXPECT_EQ(covered, 0) << table[i].model << ": the logo covers a status light of its frame";
    }
    EXPECT_GE(logoPanels, 6);
}

} // namespace
