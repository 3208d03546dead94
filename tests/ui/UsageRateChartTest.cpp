#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

#include <cmath>
#include <limits>

#include "SimulatorTest.h"
#include "Vantel/LogCapture.h"
#include "Widgets.h"
#include "WirelessTestSupport.h"
#include "ui/RfInfoTab.h"
#include "ui/UsageRateChart.h"

namespace {

using ostrel::CRfInfoTab;
using ostrel::CUsageRateChart;
using ostrel_test::child;

// The two ring colours differ by 174 in red and 84 in green, far beyond the tolerance of near(),
// so no pixel can match both.
const QColor kUsed(0, 122, 254);
const QColor kRest(174, 206, 254);

// Allows a difference of up to 11 per channel, which absorbs slight blending at the edges. The
// alpha bound rejects pixels the chart left transparent or only partly covered.
bool near(QColor a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12 && a.alpha() > 240;
}

QImage render(CUsageRateChart& chart)
{
    // The chart alone, on a transparent ground, as it paints itself.
    QImage image(chart.size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so without this fill the alpha checks would read
    // garbage.
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out DrawWindowBackground. The default flags would paint
    // the widget's background and make the empty area opaque.
    chart.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

struct ValueCase
{
    double in;
    double kept;
    const char* label;   // the label's text: two decimals
    const char* painted; // the text in the ring: up to six significant digits
};

TEST(UsageRateChart, ClampsKeepsAndFormatsTheValue)
{
    // A third shows the two formats apart: 33.33% in the label, 33.3333% in the ring. NaN must
    // become 0 explicitly, because it compares false with both bounds and could slip through a
    // plain clamp.
    const ValueCase cases[] = {
        {120, 100, "100.00%", "100%"},
        {-5, 0, "0.00%", "0%"},
        {12.5, 12.5, "12.50%", "12.5%"},
        {45, 45, "45.00%", "45%"},
        {100.0 / 3, 100.0 / 3, "33.33%", "33.3333%"},
        {std::numeric_limits<double>::quiet_NaN(), 0, "0.00%", "0%"},
        {std::numeric_limits<double>::infinity(), 100, "100.00%", "100%"},
    };
    for (const ValueCase& c : cases) {
        CUsageRateChart chart(nullptr);
        chart.setValue(c.in);
        EXPECT_DOUBLE_EQ(chart.value(), c.kept) << c.in;
        EXPECT_EQ(chart.text(), QString::fromLatin1(c.label)) << c.in;
        // The painted text is made from the stored value, not the input, so 120 is expected as
        // 100%.
        EXPECT_EQ(CUsageRateChart::paintedText(chart.value()), QString::fromLatin1(c.painted)) << c.in;
    }
    CUsageRateChart fresh(nullptr);
    EXPECT_EQ(fresh.value(), 0.0);
    EXPECT_EQ(fresh.styleSheet(), QStringLiteral("QLabel {background-color: transparent;}"));
    EXPECT_EQ(fresh.alignment(), Qt::AlignCenter);
}

// Points on a 75 x 75 chart (r = 37): the used ring covers radii 24..37, the
// rest ring radii 25..33. Radius 35 lies on the used ring only, radius 29 on
// both.
TEST(UsageRateChart, UsedShareRunsClockwiseFromTwelveAndTheRestFillsTheRing)
{
    struct Case
    {
        double value;
        bool usedAtThree; // the used arc reaches three o'clock
        bool usedAtNine;  // ... and nine o'clock
        bool restAtNine;  // the rest arc lies at nine o'clock
    };
    // The share runs clockwise from twelve, so three o'clock is passed at 25 and nine o'clock at
    // 75. A value of 50 therefore colours the first point only, and the rest arc still shows at
    // nine.
    const Case cases[] = {{0, false, false, true}, {50, true, false, true}, {100, true, true, false}};
    for (const Case& c : cases) {
        CUsageRateChart chart(nullptr);
        chart.resize(75, 75);
        chart.setValue(c.value);
        const QImage image = render(chart);
        EXPECT_EQ(near(image.pixelColor(37 + 35, 37), kUsed), c.usedAtThree) << c.value;
        EXPECT_EQ(near(image.pixelColor(37 - 35, 37), kUsed), c.usedAtNine) << c.value;
        EXPECT_EQ(near(image.pixelColor(37 - 29, 37), kRest), c.restAtNine) << c.value;
        // Twelve o'clock just clockwise: used from the first degree on.
        EXPECT_EQ(near(image.pixelColor(37 + 3, 37 - 35), kUsed), c.value >= 50) << c.value;
    }
}

// The ring's size follows the height here: 75 of the 150 pixels. Were it centred, its middle would
// be near x = 75 and the probes at x = 72 and x = 2 would miss it. The last probe, x = 147, is
// where a ring in the right half would reach three o'clock, and it must stay fully transparent.
TEST(UsageRateChart, WideWidgetDrawsTheRingInTheSquareAtItsLeft)
{
    CUsageRateChart chart(nullptr);
    chart.resize(150, 75);
    chart.setValue(100);
    const QImage image = render(chart);
    EXPECT_TRUE(near(image.pixelColor(37 + 35, 37), kUsed));
    EXPECT_TRUE(near(image.pixelColor(37 - 35, 37), kUsed));
    EXPECT_EQ(image.pixelColor(75 + 37 + 35, 37).alpha(), 0);
}

// ---------------------------------------------------------------- radio tab

class RfInfoTabTest : public ::testing::Test
{
protected:
    // Must stay declared before the two labels: members are initialised in declaration order, and
    // both lookups search inside the tab.
    CRfInfoTab tab{nullptr};
    QLabel* status = child<QLabel>(&tab, "m_pChannelStatusLabel");
    QLabel* picture = child<QLabel>(&tab, "m_pChannelStatusPixLabel");

    // The picture the status label shows is the tab's picture of `key`.
    bool shows(int key) const
    {
        const QPixmap shown = picture->pixmap(Qt::ReturnByValue);
        const QPixmap* expected = tab.picture(key);
        if (!expected)
            return false;
        // Two null pixmaps count as equal; otherwise the pixels are compared, as two pixmaps with
        // the same content need not share data.
        return shown.isNull() ? expected->isNull() : shown.toImage() == expected->toImage();
    }
};

TEST_F(RfInfoTabTest, InterferenceLevelGivesTextPictureAndColour)
{
    const QString green = QStringLiteral("color: rgb(41, 204, 64);font: bold 21px;");
    const QString red = QStringLiteral("color: rgb(203, 94, 94);font: bold 21px;");
    struct Case
    {
        int level;
        const char* text;
        int picture;
        bool error;
    };
    const Case cases[] = {
        {0, "Clear", CRfInfoTab::NormalPicture, false},
        {15, "Clear", CRfInfoTab::NormalPicture, false},
        {20, "Clear", CRfInfoTab::NormalPicture, false},
        {10, "Noisy", CRfInfoTab::InterferencePicture, false},
        {14, "Noisy", CRfInfoTab::InterferencePicture, false},
        {9, "", CRfInfoTab::NoPicture, true},
        {1, "", CRfInfoTab::NoPicture, true},
        {21, "", CRfInfoTab::NoPicture, true},
        {-1, "", CRfInfoTab::NoPicture, true},
    };
    ASSERT_FALSE(tab.picture(CRfInfoTab::NormalPicture)->isNull());
    ASSERT_FALSE(tab.picture(CRfInfoTab::InterferencePicture)->isNull());
    for (const Case& c : cases) {
        Vantel::details::CLogCapture log;
        tab.setRfInfo(ostrel_test::radio(0, 20, 6, 0, c.level));
        EXPECT_EQ(status->text(), QString::fromLatin1(c.text)) << c.level;
        EXPECT_TRUE(shows(c.picture)) << c.level;
        if (!c.error) {
            EXPECT_EQ(status->styleSheet(), c.picture == CRfInfoTab::NormalPicture ? green : red) << c.level;
        }
        EXPECT_EQ(log.contains("Out of channel interference range"), c.error) << c.level;
        if (c.error) {
            EXPECT_EQ(log.messages(Vantel::details::LogLevel::Error).size(), 1u) << c.level;
        }
    }
}

TEST_F(RfInfoTabTest, OutOfRangeLevelKeepsThePreviousColour)
{
    // Level 12 is Poor and sets red; level 25 then clears the text but leaves that style in place.
    tab.setRfInfo(ostrel_test::radio(0, 20, 6, 0, 12));
    tab.setRfInfo(ostrel_test::radio(0, 20, 6, 0, 25));
    EXPECT_TRUE(status->text().isEmpty());
    EXPECT_EQ(status->styleSheet(), QStringLiteral("color: rgb(203, 94, 94);font: bold 21px;"));
}

TEST_F(RfInfoTabTest, ShowsPowerChannelAndClampedUtilisation)
{
    // The last two arguments are the utilisations: 150 is held at 100 in the send chart and -5 at
    // 0 in the receive chart.
    tab.setRfInfo(ostrel_test::radio(1, 20, 149, 0, 0, 150, -5));
    EXPECT_EQ(child<QLabel>(&tab, "m_pTransmitPowerLabel")->text(), QStringLiteral("20"));
    EXPECT_EQ(child<QLabel>(&tab, "m_pChannelLabel")->text(), QStringLiteral("149"));
    EXPECT_EQ(child<QLabel>(&tab, "label_7")->text(), QStringLiteral("dBm"));
    EXPECT_EQ(child<CUsageRateChart>(&tab, "m_pSendRateValueLabel")->value(), 100.0);
    EXPECT_EQ(child<CUsageRateChart>(&tab, "m_pReceiveRateLabel")->value(), 0.0);

    // Power and channel are not clamped; negative numbers appear as they are.
    tab.setRfInfo(ostrel_test::radio(1, -3, -1));
    EXPECT_EQ(child<QLabel>(&tab, "m_pTransmitPowerLabel")->text(), QStringLiteral("-3"));
    EXPECT_EQ(child<QLabel>(&tab, "m_pChannelLabel")->text(), QStringLiteral("-1"));
}

} // namespace
