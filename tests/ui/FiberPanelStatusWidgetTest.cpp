#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include "PageTestSupport.h"
#include "TaloraGUIToolkit/ItemViews.h"
#include "ui/FiberPanelStatusWidget.h"
#include "ui/PanelSlotInfoModel.h"

namespace {

using ostrel::CFiberPanelStatusWidget;
using ostrel_test::Rows;

const char* const kSlotLine = "GET /VEXNA/Transfers/FiberConvert/slot?format=json";

std::string slot(int no)
{
    const std::string n = std::to_string(no);
    return "{\"slotNo\":" + n + ",\"receiverIpAddress\":\"10.0.0." + n + "\",\"receiverSerialNumber\":\"R" + n +
           "\",\"transmitterIpAddress\":\"10.1.0." + n + "\",\"transmitterSerialNumber\":\"T" + n +
           "\",\"senderName\":\"pole " + n + "\"}";
}

// With no numbers the section is still there, holding an empty slotList, so the device answers
// with no slots instead of lacking the answer.
std::string slotSection(std::initializer_list<int> numbers)
{
    std::string list;
    for (int n : numbers)
        list += (list.empty() ? "" : ",") + slot(n);
    return "\"fiberSlots\":{\"slotList\":[" + list + "]}";
}

class FiberPanelTest : public ostrel_test::SimulatorTest
{
protected:
    // The page at its form's size, shown and laid out.
    std::unique_ptr<ostrel_test::Opened<CFiberPanelStatusWidget>> shownPage(const std::string& guid, int protocol = 0)
    {
        auto page = ostrel_test::openPage<CFiberPanelStatusWidget>(guid, 122, protocol);
        page->resize(795, 812);
        page->show();
        QApplication::processEvents();
        return page;
    }

    // Whether slot n is drawn holding a card: its blue label strip.
    static bool drawnInserted(CFiberPanelStatusWidget& page, std::uint32_t n)
    {
        // grab() paints the page on the spot, so the image shows the state left by the last
        // showStatus without waiting for a repaint.
        const QImage image = page.grab().toImage();
        // Slot positions are relative to the frame, hence the added origin. For slot 2, at (51,
        // 4), the sampled pixel lies at (63, 10) within the frame.
        const QPoint at = page.frameOrigin() + page.slotPositions().at(n) + QPoint(12, 6);
        return QColor(image.pixel(at)) == QColor(0x3c, 0x82, 0xdc);
    }
};

TEST_F(FiberPanelTest, TableAndDrawingFollowTheReportedSlots)
{
    const std::string guid = load(ostrel_test::Profile("{FB-1}", 122, 0, slotSection({2, 5, 21})));
    auto page = shownPage(guid);
    QAbstractItemModelTester tester(page->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    page->showStatus();

    EXPECT_EQ(ostrel_test::rowsOf(*page->model()), (Rows{{"2", "10.0.0.2", "R2", "10.1.0.2", "T2", "pole 2"},
                                                         {"5", "10.0.0.5", "R5", "10.1.0.5", "T5", "pole 5"},
                                                         {"21", "10.0.0.21", "R21", "10.1.0.21", "T21", "pole 21"}}));
    EXPECT_EQ(ostrel_test::headersOf(*page->model()),
              (std::vector<std::string>{"Slot No.", "Receiver IP", "Receiver S/N", "Transmitter IP", "Transmitter S/N",
                                        "Sender Name"}));
    auto* view = ostrel_test::child<TaloraGUIToolkit::CTableView>(page.get(), "m_pPanelInfoTreeView");
    const int widths[] = {80, 120, 120, 120, 120};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(view->columnWidth(c), widths[c]) << c;
    // Only the port legend shows.
    EXPECT_FALSE(ostrel_test::child<QLabel>(page.get(), "label_2")->isHidden());
    for (const char* name : {"label_5", "label_6", "label_7", "label_8", "label_9", "label_10"})
        EXPECT_TRUE(ostrel_test::child<QLabel>(page.get(), name)->isHidden()) << name;

    // 21 positions, one slot width and a gap apart.
    const auto& positions = page->slotPositions();
    ASSERT_EQ(positions.size(), 21u);
    EXPECT_EQ(positions.at(1), QPoint(26, 4));
    EXPECT_EQ(positions.at(21), QPoint(26 + 20 * 25, 4));
    // As reported; slot 1, drawn full first, is covered by the empty picture
    // when the device does not report it.
    for (std::uint32_t n = 1; n <= 21; ++n)
        EXPECT_EQ(drawnInserted(*page, n), n == 2 || n == 5 || n == 21) << n;
}

TEST_F(FiberPanelTest, NoSlotsDrawsEverySlotEmpty)
{
    const std::string guid = load(ostrel_test::Profile("{FB-2}", 122, 0, slotSection({})));
    auto page = shownPage(guid);
    page->showStatus();
    EXPECT_EQ(page->model()->rowCount(), 0);
    for (std::uint32_t n = 1; n <= 21; ++n)
        EXPECT_FALSE(drawnInserted(*page, n)) << n;
}

TEST_F(FiberPanelTest, SlotNumbersOutsideTheChassisGetThePositionOfTheCorner)
{
    const std::string guid = load(ostrel_test::Profile("{FB-3}", 122, 0, slotSection({30, -1, 3})));
    auto page = shownPage(guid);
    page->showStatus();
    page->grab(); // paints them
    EXPECT_EQ(page->model()->rowCount(), 3);
    // The 21 regular positions plus one each for 30 and -1; slot 3 is among the 21 already. As an
    // unsigned key, -1 becomes 0xFFFFFFFF.
    EXPECT_EQ(page->slotPositions().size(), 23u);
    EXPECT_EQ(page->slotPositions().at(30), QPoint(0, 0));
    EXPECT_EQ(page->slotPositions().at(0xFFFFFFFFu), QPoint(0, 0));
    EXPECT_TRUE(drawnInserted(*page, 3));
}

TEST_F(FiberPanelTest, AFailedQueryKeepsTheTableButEmptiesTheRecord)
{
    const std::string guid = load(ostrel_test::Profile("{FB-4}", 122, 0, slotSection({2, 4})));
    auto page = shownPage(guid);
    page->showStatus();
    // Set after a good query, so the second showStatus fails with two rows already in the table.
    m_sim->failRequest(guid, kSlotLine, 17, 5);
    page->showStatus();
    EXPECT_EQ(page->model()->rowCount(), 2);
    EXPECT_TRUE(page->slotList().slotList.empty());
    // The next repaint shows every slot empty.
    EXPECT_FALSE(drawnInserted(*page, 2));
}

TEST_F(FiberPanelTest, RefreshRunsWhileShownOnly)
{
    const std::string guid = load(ostrel_test::Profile("{FB-5}", 122, 0, slotSection({2})));
    auto page = shownPage(guid);
    EXPECT_FALSE(page->refreshTimer()->isActive()); // not before the first show
    page->showStatusPublic();
    EXPECT_TRUE(page->refreshTimer()->isActive());
    EXPECT_EQ(page->refreshTimer()->interval(), 10000);
    page->hide();
    EXPECT_FALSE(page->refreshTimer()->isActive());
    // Forgets the earlier queries, so the count of 1 below belongs to the next showStatus alone.
    m_sim->clearRequests();
    page->showStatus();
    EXPECT_EQ(count(guid, kSlotLine), 1);
    EXPECT_TRUE(page->refreshTimer()->isActive());
}

} // namespace
