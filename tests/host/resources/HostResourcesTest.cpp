/*
 * Checks that the pictures, style sheet and translations built into the host can be read through
 * Qt's resource paths and look as intended. The suite installs the English translation once on the
 * application object; the tests then read ":/" paths directly and share nothing else. Some decode
 * pictures, sample pixels or step an animation, and the last one renders real widgets under the
 * style sheet and scans the grabbed images with the two helpers before it. Pixmaps and widgets
 * need a QApplication, so one must exist before the suite starts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QWidget>

#include "HostResources/HostResources.h"

namespace {

class HostResourcesTest : public ::testing::Test
{
protected:
    // GoogleTest runs this once, before the first test of the suite. The translator is attached to
    // qApp, so the application object has to be created before the tests are run.
    static void SetUpTestSuite() { ASSERT_TRUE(HostResources::installEnglishTranslation(qApp)); }
};

TEST_F(HostResourcesTest, EveryNamedPictureIsThere)
{
    const char* const named[] = {
        ":/TaloraGUIToolkit/Dialog/Images/Dialog/PreviousPage.png",
        ":/TaloraGUIToolkit/Dialog/Images/Dialog/Loading.gif",
        ":/UiDataController/Images/Public/VideoDevice/Refresh.svg",
        ":/UiDataController/Images/Public/VideoDevice/RefreshDis.svg",
        ":/UiDataController/Images/Public/VideoDevice/Config.svg",
        ":/Talora/Ostrel/Images/SwitchDevice/port_electrical_positive_unconnected.png",
        ":/Talora/Ostrel/Images/SwitchDevice/port_optical_unconnected.png",
        ":/Talora/Ostrel/Images/SwitchDevice/port_optical_connected.png",
        ":/Talora/Ostrel/Images/SwitchDevice/logo.svg",
        ":/Talora/Ostrel/Images/FiberDevice/optical_port.png",
        ":/Talora/Ostrel/Images/LogicalRes/icon_stack.svg",
    };
    for (const char* path : named) {
        const QString name = QString::fromLatin1(path);
        // SVG files go through QSvgRenderer, which parses them itself. QPixmap would need the SVG
        // image format plugin at run time, and a missing plugin would look like a missing picture.
        if (name.endsWith(QLatin1String(".svg"))) {
            QSvgRenderer renderer(name);
            EXPECT_TRUE(renderer.isValid()) << path;
        } else {
            EXPECT_FALSE(QPixmap(name).isNull()) << path;
        }
    }
}

TEST_F(HostResourcesTest, EveryPictureInTheLibraryLoads)
{
    // Without the count, an unregistered resource tree would pass: the loop would not run once,
    // and no expectation in it could fail.
    int pictures = 0;
    // The walk starts at the resource root, so it also covers pictures that linked libraries
    // register there. Other kinds of file are passed over by their suffix.
    QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".gif"))) {
            EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
            ++pictures;
        } else if (path.endsWith(QLatin1String(".svg"))) {
            EXPECT_TRUE(QSvgRenderer(path).isValid()) << path.toStdString();
            ++pictures;
        }
    }
    // Eleven is the number of pictures named in the test above; more may be present, hence a lower
    // bound.
    EXPECT_GE(pictures, 11);
}

TEST_F(HostResourcesTest, PortPicturesTellTheirStateByColour)
{
    // Samples one pixel, centred across but only a quarter of the way down: in a 40 by 40 picture
    // that is (20, 10). A picture that fails to load gives an invalid colour with all channels 0,
    // so the green and red comparisons fail for it.
    auto centre = [](const char* name) {
        const QImage image(QStringLiteral(":/Talora/Ostrel/Images/SwitchDevice/") + QLatin1String(name));
        return image.pixelColor(image.width() / 2, image.height() / 4);
    };
    const QColor linked = centre("port_optical_connected.png");
    const QColor alarm = centre("port_optical_alarm.png");
    const QColor unlinked = centre("port_optical_unconnected.png");
    EXPECT_GT(linked.green(), linked.red());
    EXPECT_GT(alarm.red(), alarm.green());
    EXPECT_NE(unlinked, linked);
    EXPECT_NE(unlinked, alarm);
}

TEST_F(HostResourcesTest, LoadingAnimationHasFramesAndLoops)
{
    QMovie movie(QStringLiteral(":/TaloraGUIToolkit/Dialog/Images/Dialog/Loading.gif"));
    ASSERT_TRUE(movie.isValid());
    EXPECT_EQ(movie.frameCount(), 12);
    // QMovie reports -1 for an animation that repeats forever.
    EXPECT_EQ(movie.loopCount(), -1);
    // A new QMovie has no current image until a frame is read, so this step fetches frame 0. The
    // deep copy keeps that frame while the movie decodes on.
    ASSERT_TRUE(movie.jumpToNextFrame());
    const QImage first = movie.currentImage().copy();
    // Three steps lead from frame 0 to frame 3 of 12, well before the animation wraps round to its
    // first picture.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(movie.jumpToNextFrame());
    // The bright dot has moved on.
    EXPECT_NE(movie.currentImage(), first);
    EXPECT_EQ(first.size(), QSize(40, 40));
}

TEST_F(HostResourcesTest, StyleSheetAndTranslation)
{
    QFile qss(QStringLiteral(":/Quellon/Qss/Qss/Ostrel/Ostrel.qss"));
    ASSERT_TRUE(qss.open(QIODevice::ReadOnly));
    EXPECT_TRUE(qss.readAll().contains("QProgressBar"));

    const struct
    {
        const char* context;
        const char* key;
        const char* english;
    } texts[] = {
        {"UiSwitchDeviceStatusWidget", "ReturnD1QNBO6E", "Back"},
        {"QObject", "ConnectedToTheStateMffDqXn", "PPPoE Connection State"},
        {"UiPanelStatusBase", "Talora_Client.f4ea330c5a714abb8ab49ad3a1f2426b.name", "Stack Port"},
        {"QObject", "%1Daythdetynday", "%1 d"},
        {"ostrel::CDeviceStatusWidget", "InSevenDays", "in 7 days"},
    };
    // translate() hands back the key itself when it finds no entry. Each expected text differs
    // from its key, so a missing translation shows up as a mismatch.
    for (const auto& text : texts)
        EXPECT_EQ(QCoreApplication::translate(text.context, text.key), QString::fromUtf8(text.english)) << text.key;
}

// Whether any pixel of the widget's picture shows the colour.
bool shows(QWidget* widget, QColor colour)
{
    // grab() paints the widget and its children off screen, so other windows cannot cover it. One
    // exact pixel is enough, which lets smoothed edges differ from the colour.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Whether the widget's picture is one colour throughout.
bool blank(QWidget* widget)
{
    // Each pixel is compared with the top left one, and the first difference ends the search.
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

TEST_F(HostResourcesTest, TheSideColumnsOfAPanelShowTheMasterMarkAndNoBareDash)
{
    QFile qss(QStringLiteral(":/Quellon/Qss/Qss/Ostrel/Ostrel.qss"));
    ASSERT_TRUE(qss.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(qss.readAll());
    const QColor marker(0x4a, 0x90, 0xe2);

    // A column as a panel's form carries it, named as the panel names it
    // before it is first shown: caption, dash and slot number labels.
    struct Column
    {
        const char* name;
        const char* caption;
        const char* dash;
    };
    for (const Column& c : {Column{"m_pLeftMaster", "m_pLabelMaster", "m_pLabelMaster_2"},
                            Column{"m_pRightMaster", "m_pLabelMaster_4", "m_pLabelMaster_5"}}) {
        for (bool master : {false, true}) {
            QWidget page;
            page.setStyleSheet(sheet);
            auto* column = new QWidget(&page);
            // The name differs by state, for example m_pLeftMaster and m_pLeftMaster_main. Qt
            // matches object name selectors when a widget is polished and does not repeat this on
            // a later rename, so the names must be set before show().
            column->setObjectName(QString::fromLatin1(c.name) + (master ? QStringLiteral("_main") : QString()));
            auto* layout = new QVBoxLayout(column);
            auto* caption = new QLabel(master ? QStringLiteral("Master") : QString(), column);
            caption->setObjectName(QLatin1String(c.caption));
            auto* dash = new QLabel(QStringLiteral("-"), column);
            dash->setObjectName(QLatin1String(c.dash));
            dash->setMinimumWidth(20);
            for (QLabel* label : {caption, dash}) {
                label->setAlignment(Qt::AlignCenter);
                layout->addWidget(label);
            }
            page.resize(80, 100);
            // The page has no layout of its own, so the column must be sized by hand.
            column->resize(80, 100);
            page.show();
            if (master) {
                EXPECT_TRUE(shows(caption, marker)) << c.name << ": the master caption is a badge";
                EXPECT_TRUE(shows(dash, marker)) << c.name << ": the dash is a marker bar";
                // The label's text is "-" in both states, so hiding it is up to the style sheet.
                EXPECT_FALSE(shows(dash, QColor(0x2b, 0x3a, 0x4d))) << c.name << ": no dash drawn on the bar";
            } else {
                // With the text still set, a drawn dash would leave pixels that differ from the
                // background.
                EXPECT_TRUE(blank(dash)) << c.name << ": a plain column shows no dash";
            }
        }
    }
}

} // namespace
