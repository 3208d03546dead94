// The client's style sheet under a style that draws little of its own: the
// access point page's usage bars, 5 px high, show their fill as the device
// page's bars do, whatever style the application runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QWidget>

#include <cmath>
#include <string>

#include "DemoDialog.h"
#include "DemoHost.h"
#include "HostResources/HostResources.h"
#include "SimulatorTest.h"
#include "Vantel/Log.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

using demo::DialogSession;
using demo::Form;

// The whole suite runs under Qt's "windows" style with the client's sheet;
// the application's style and sheet are given back afterwards.
class WindowsStyle : public ostrel_test::SimulatorTest
{
protected:
    static void SetUpTestSuite()
    {
        HostResources::registerResources();
        ASSERT_TRUE(HostResources::installEnglishTranslation(qApp));
        HostResources::applyHostFont();
        Vantel::details::CLog::instance().setForwardToLog4cxx(false);
        s_sheet = qApp->styleSheet();
        qApp->setStyleSheet(QString()); // the style itself shows under no sheet
        s_style = QApplication::style()->objectName();
        ASSERT_NE(QApplication::setStyle(QStringLiteral("windows")), nullptr);
        HostResources::applyHostStyle();
    }

    static void TearDownTestSuite()
    {
        qApp->setStyleSheet(QString());
        if (!s_style.isEmpty())
            QApplication::setStyle(s_style);
        qApp->setStyleSheet(s_sheet);
    }

    static QString s_sheet;
    static QString s_style;
};

QString WindowsStyle::s_sheet;
QString WindowsStyle::s_style;

std::string colourName(const QColor& colour)
{
    return colour.name().toStdString();
}

// Memory and CPU of the controller's first access point: along the middle
// row of each bar, the fill in the bar's chunk colour up to the share its
// percent label shows, the sheet's background after it.
TEST_F(WindowsStyle, AccessPointUsageBarsShowTheirFill)
{
    const std::string guid = loadShipped("controller-ac.json");
    ASSERT_FALSE(guid.empty());
    const protocol::SwitchCapabilities caps =
        demo::capabilitiesOf(demo::readText(simulator::profilePath("controller-ac.json")));
    DialogSession session(guid, caps, Form::List);
    session.dialog().setAttribute(Qt::WA_DontShowOnScreen);
    session.dialog().show();
    ASSERT_EQ(session.select(10), demo::Selection::Shown) << session.refusal();

    // The access point page on show (the controller's own device page has
    // bars of the same names).
    QWidget* page = nullptr;
    for (QWidget* widget : session.dialog().findChildren<QWidget*>())
        if (widget->inherits("ostrel::CApDeviceStatusWidget") && widget->isVisibleTo(&session.dialog()))
            page = widget;
    ASSERT_NE(page, nullptr);

    const QColor background(0xe3, 0xe7, 0xec);
    const struct
    {
        const char* bar;
        const char* percent;
        QColor chunk;
    } rows[] = {
        {"m_memoryProgressBar", "memoryPercentLabel", QColor(0x33, 0xb8, 0x39)},
        {"m_cpuProgressBar", "cpuPercentLabel", QColor(0x3c, 0x82, 0xdc)},
    };
    for (const auto& row : rows) {
        auto* bar = page->findChild<QProgressBar*>(QLatin1String(row.bar));
        auto* label = page->findChild<QLabel*>(QLatin1String(row.percent));
        ASSERT_NE(bar, nullptr) << row.bar;
        ASSERT_NE(label, nullptr) << row.percent;
        ASSERT_TRUE(bar->isVisibleTo(page)) << row.bar;
        ASSERT_TRUE(label->text().endsWith(QLatin1Char('%'))) << label->text().toStdString();
        bool number = false;
        const int percent = label->text().chopped(1).toInt(&number);
        ASSERT_TRUE(number) << label->text().toStdString();
        // Far enough from either end that both parts have columns to look at.
        ASSERT_GT(percent, 10) << row.bar;
        ASSERT_LT(percent, 90) << row.bar;

        const QImage image = bar->grab().toImage();
        ASSERT_GT(image.width(), 40) << row.bar;
        const int y = image.height() / 2;
        const int fill = static_cast<int>(std::lround(image.width() * percent / 100.0));
        // Two columns of slack at the rounded ends and where the fill stops.
        for (int x = 2; x < fill - 2; ++x)
            ASSERT_EQ(colourName(image.pixelColor(x, y)), colourName(row.chunk)) << row.bar << " at " << x;
        for (int x = fill + 2; x < image.width() - 2; ++x)
            ASSERT_EQ(colourName(image.pixelColor(x, y)), colourName(background)) << row.bar << " at " << x;
    }
}

} // namespace
