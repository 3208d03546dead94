#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMovie>
#include <QPixmap>
#include <QSvgRenderer>

#include "HostResources/HostResources.h"

namespace {

class HostResourcesTest : public ::testing::Test
{
protected:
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
    int pictures = 0;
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
    EXPECT_GE(pictures, 11);
}

TEST_F(HostResourcesTest, PortPicturesTellTheirStateByColour)
{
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
    EXPECT_EQ(movie.loopCount(), -1);
    ASSERT_TRUE(movie.jumpToNextFrame());
    const QImage first = movie.currentImage().copy();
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
    for (const auto& text : texts)
        EXPECT_EQ(QCoreApplication::translate(text.context, text.key), QString::fromUtf8(text.english)) << text.key;
}

} // namespace
