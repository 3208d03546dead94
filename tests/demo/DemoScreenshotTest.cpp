#include <gtest/gtest.h>

#include <cctype>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "DemoRun.h"
#include "Pictures.h"
#include "Simulator/ProfileDirectory.h"

namespace {

using ostrel_test::DemoRun;
using ostrel_test::runDemo;

std::vector<std::string> profileNames()
{
    std::vector<std::string> names;
    const QDir dir(QString::fromStdString(simulator::profileDirectory()));
    for (const QString& file : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        names.push_back(QFileInfo(file).completeBaseName().toStdString());
    return names;
}

class DemoScreenshot : public ::testing::TestWithParam<std::string>
{
};

TEST_P(DemoScreenshot, WritesAPictureOfTheDialog)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& form : {QStringLiteral("list"), QStringLiteral("tabs")}) {
        const QString file = dir.filePath(QString::fromStdString(GetParam()) + form + QStringLiteral(".png"));
        QStringList arguments{QStringLiteral("--profile"), QString::fromStdString(GetParam()),
                              QStringLiteral("--screenshot"), file};
        if (form == QStringLiteral("tabs"))
            arguments << QStringLiteral("--tabs");
        const DemoRun run = runDemo(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QImage image(file);
        ASSERT_FALSE(image.isNull()) << file.toStdString();
        // The host opens the dialog at its own size in each form.
        EXPECT_EQ(image.size(), form == QStringLiteral("tabs") ? QSize(1200, 700) : QSize(920, 700));
        EXPECT_GT(ostrel_test::distinctColours(image), 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, DemoScreenshot, ::testing::ValuesIn(profileNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(Demo, ListsProfilesAndRefusesAnUnknownOne)
{
    const DemoRun list = runDemo({QStringLiteral("--list-profiles")});
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    for (const std::string& name : profileNames())
        EXPECT_TRUE(list.out.contains(QString::fromStdString(name))) << name;

    const DemoRun unknown = runDemo({QStringLiteral("--profile"), QStringLiteral("no-such-device"),
                                 QStringLiteral("--screenshot"), QStringLiteral("/tmp/never.png")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("unknown profile")));
}

// Without a display and without --screenshot the demo still ends by itself:
// it leaves a picture in the current folder and says so in one line, with
// none of Qt's start-up chatter.
TEST(Demo, WithoutADisplayWritesAPictureAndNamesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const DemoRun run = runDemo({}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList pictures = QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(QImage(QDir(dir.path()).filePath(pictures.front())).size(), QSize(920, 700));
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << run.out.toStdString();
    EXPECT_TRUE(lines.front().contains(pictures.front())) << run.out.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

// --page opens the page asked for, or ends with code 2 and says why it
// cannot; a controller's access point pages open through its access point
// list, in both forms.
TEST(Demo, PageOptionOpensThePageOrSaysWhyNot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("page.png"));
    struct Case
    {
        const char* profile;
        QStringList arguments;
        int exitCode;
        const char* said; // on standard output when the page opens, on standard error otherwise
    };
    const Case cases[] = {
        {"switch-28-poe", {QStringLiteral("--page"), QStringLiteral("1")}, 0, "page 1 (Device Status) of Lobby PoE switch is open, list form"},
        {"switch-28-poe", {QStringLiteral("--page"), QStringLiteral("4"), QStringLiteral("--tabs")}, 0, "page 4 (Port Status) of Lobby PoE switch is open, tab form"},
        // A PoE switch lists 1, 4, 5 and 6: no chassis, wireless or PPPoE page.
        {"switch-28-poe", {QStringLiteral("--page"), QStringLiteral("9")}, 2, "page 9 is not in the page list"},
        {"switch-28-poe", {QStringLiteral("--page"), QStringLiteral("2"), QStringLiteral("--tabs")}, 2, "page 2 is not in the page list"},
        {"switch-28-poe", {QStringLiteral("--page"), QStringLiteral("13")}, 2, "page 13 is not in the page list"},
        {"switch-28-poe", {QStringLiteral("--page"), QStringLiteral("10")}, 2, "page 10 is not in the page list"},
        {"switch-28-poe", {QStringLiteral("--page"), QStringLiteral("four")}, 2, "--page wants a page option number"},
        {"controller-ac", {QStringLiteral("--page"), QStringLiteral("10")}, 0, "page 10 (Device Status) of access point AP-"},
        {"controller-ac", {QStringLiteral("--page"), QStringLiteral("11"), QStringLiteral("--tabs")}, 0, "page 11 (Client List) of access point AP-"},
        {"controller-ac", {QStringLiteral("--page"), QStringLiteral("12"), QStringLiteral("--tabs")}, 0, "page 12 (Managed AP List) of Campus wireless controller is open"},
        // A controller whose list holds no access point.
        {"panel-gateway", {QStringLiteral("--page"), QStringLiteral("10")}, 2, "its access point list is empty"},
        {"panel-gateway", {QStringLiteral("--page"), QStringLiteral("11"), QStringLiteral("--tabs")}, 2, "its access point list is empty"},
    };
    for (const Case& c : cases) {
        QFile::remove(file);
        const DemoRun run = runDemo(QStringList{QStringLiteral("--profile"), QLatin1String(c.profile),
                                                QStringLiteral("--screenshot"), file}
                                    << c.arguments);
        const std::string what = std::string(c.profile) + " " + c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << what << ": " << run.err.toStdString();
        EXPECT_EQ(QFileInfo::exists(file), c.exitCode == 0) << what;
        const QString& said = c.exitCode == 0 ? run.out : run.err;
        EXPECT_TRUE(said.contains(QLatin1String(c.said))) << what << ": " << said.toStdString();
        if (c.exitCode == 0) {
            EXPECT_TRUE(run.err.isEmpty()) << what << ": " << run.err.toStdString();
        }
    }
}

} // namespace
