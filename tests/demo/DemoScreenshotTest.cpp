#include <gtest/gtest.h>

#include <cctype>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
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

// Reads the names from the folder at run time, so a profile added there is tested without a change
// here. Only the last suffix is cut: "a.b.json" gives "a.b". A folder without JSON files gives an
// empty list, and then no picture test is instantiated.
std::vector<std::string> profileNames()
{
    std::vector<std::string> names;
    const QDir dir(QString::fromStdString(simulator::profileDirectory()));
    for (const QString& file : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        names.push_back(QFileInfo(file).completeBaseName().toStdString());
    return names;
}

// The parameter is a profile name without its extension, as --profile takes it.
class DemoScreenshot : public ::testing::TestWithParam<std::string>
{
};

TEST_P(DemoScreenshot, WritesAPictureOfTheDialog)
{
    // The folder starts empty and is deleted with its content at the end of the test, so a picture
    // found in it comes from this run.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& form : {QStringLiteral("list"), QStringLiteral("tabs")}) {
        // The form is part of the file name, so the second run cannot pass on the picture of the
        // first: "switch-52list.png" and "switch-52tabs.png" are two files.
        const QString file = dir.filePath(QString::fromStdString(GetParam()) + form + QStringLiteral(".png"));
        QStringList arguments{QStringLiteral("--profile"), QString::fromStdString(GetParam()),
                              QStringLiteral("--screenshot"), file};
        // The list form is what the demo shows without an option; only the tab form has to be
        // asked for.
        if (form == QStringLiteral("tabs"))
            arguments << QStringLiteral("--tabs");
        const DemoRun run = runDemo(arguments);
        // Without a good exit there is no picture worth judging, so the test of this profile ends
        // here and leaves out the form that would follow.
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QImage image(file);
        // QImage is null both for a missing file and for one it cannot decode, so this one check
        // covers both.
        ASSERT_FALSE(image.isNull()) << file.toStdString();
        // The host opens the dialog at its own size in each form.
        EXPECT_EQ(image.size(), form == QStringLiteral("tabs") ? QSize(1200, 700) : QSize(920, 700));
        // A dialog painted in one plain colour would have the right size too; asking for more than
        // 20 colours makes sure something was drawn in it.
        EXPECT_GT(ostrel_test::distinctColours(image), 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, DemoScreenshot, ::testing::ValuesIn(profileNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // gtest takes only letters, digits and underscores in a test name, so
                             // "switch-28-poe" becomes "switch_28_poe". Two profiles that differ
                             // only in the replaced characters would get the same name, which
                             // gtest does not accept.
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             // The cast above matters for names with bytes over 127: std::isalnum
                             // is undefined for a negative char.
                             return name;
                         });

// The expected texts are compared byte for byte, line breaks and indentation included, so a change
// to the list layout or to the named profiles has to be made here too.
TEST(Demo, ListsProfilesAndRefusesAnUnknownOne)
{
    const DemoRun list = runDemo({QStringLiteral("--list-profiles")});
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    // Every profile in the folder has to be listed, not just the ones whose lines are spelt out
    // below.
    for (const std::string& name : profileNames())
        EXPECT_TRUE(list.out.contains(QString::fromStdString(name))) << name;
    // Each profile with its kind and protocol by name and the pages --page
    // takes, and what a profile is there to show when it says so.
    for (const char* expected :
         {"switch-28-poe.json  Lobby PoE switch: Switch (kind 120), VEXNA (protocol 0)\n"
          "    pages: 1 Device Status, 4 Port Status, 5 Port Statistics, 6 PoE Port State\n",
          "kavro-bridge.json  Wireless bridge 5G: Network Bridge (kind 121), KAVRO (protocol 8)\n",
          "enterprise-router.json  Head office router: Enterprise Router (kind 130), VEXNA (protocol 0)\n"
          "    An enterprise router (kind 130) has the pages of a switch but no front panel picture",
          "    pages: 1 Device Status, 8 PPPoE Connection State, 9 Wireless Status, 12 Managed AP List\n"})
        EXPECT_TRUE(list.out.contains(QString::fromUtf8(expected))) << expected << "\n" << list.out.toStdString();
    const DemoRun help = runDemo({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    // simplified() turns each run of blanks and line breaks into one blank, so the check holds
    // wherever the help text wraps.
    EXPECT_TRUE(help.out.simplified().contains(QStringLiteral("1 device status, 2 fiber panel, 3 basic wireless "
                                                              "information, 4 port status")))
        << help.out.toStdString();

    // A valid --screenshot option goes along, so the profile name is the only thing left to
    // refuse.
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
    // The temporary folder becomes the working directory because the demo, given no file name,
    // writes into its current folder.
    const DemoRun run = runDemo({}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList pictures = QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    // The demo picks the file name itself, so it is found by pattern. Exactly one match is needed
    // before front() may be used.
    ASSERT_EQ(pictures.size(), 1);
    // The size is that of the list form, which is the default here as well.
    EXPECT_EQ(QImage(QDir(dir.path()).filePath(pictures.front())).size(), QSize(920, 700));
    // The text ends in a line break, which would give an empty last piece; skipping empty parts
    // leaves only lines with words in them.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << run.out.toStdString();
    EXPECT_TRUE(lines.front().contains(pictures.front())) << run.out.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

// DISPLAY names an X server that does not answer: the demo says so in its
// one line and writes the picture, as without a display.
TEST(Demo, ADisplayWithoutAnXServerFallsBackToThePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env;
    // An empty value makes runDemo remove the variable, and with it the offscreen platform it sets
    // for the other tests.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString()); // let the demo choose
    // In a Wayland session this variable would be inherited and could give the demo a display that
    // works, so it has to go as well.
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
    // The test depends on no X server answering at this display number; the number comes back in
    // the expected line below.
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":8437"));
    // The time limit is the default one, written out only to reach the parameter after it.
    const DemoRun run = runDemo({}, dir.path(), 180000, env);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList pictures = QDir(dir.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    ASSERT_EQ(pictures.size(), 1);
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << run.out.toStdString();
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("DISPLAY is :8437, but no X server answers there")))
        << run.out.toStdString();
    EXPECT_TRUE(lines.front().contains(pictures.front())) << run.out.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

// A profile folder that does not exist is named as such, whatever the demo
// was asked to do; a profile given by its path still opens.
TEST(Demo, AMissingProfileFolderIsNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name lies inside a new, empty folder and is never created, so it is missing on any
    // machine.
    const QString missing = dir.filePath(QStringLiteral("no-such-folder"));
    QProcessEnvironment env;
    env.insert(QStringLiteral("OSTREL_DEVICE_PROFILE_DIR"), missing);
    const QString expected =
        QStringLiteral("the profile folder %1 does not exist (set by OSTREL_DEVICE_PROFILE_DIR)").arg(missing);
    // One argument list for each way to start: plain, listing, gallery, and a profile by name. The
    // last name is a real profile, as the run by path below shows, so the refusal comes from the
    // folder and not from the name.
    for (const QStringList& arguments :
         {QStringList{}, QStringList{QStringLiteral("--list-profiles")},
          QStringList{QStringLiteral("--gallery"), dir.filePath(QStringLiteral("gallery"))},
          QStringList{QStringLiteral("--profile"), QStringLiteral("switch-52")}}) {
        const DemoRun run = runDemo(arguments, dir.path(), 180000, env);
        // For the run without arguments this text is empty, so a failure message that starts with
        // nothing means that run.
        const std::string what = arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, 2) << what;
        EXPECT_TRUE(run.err.contains(expected)) << what << ": " << run.err.toStdString();
    }
    // The variable is set only for the child process; the path is worked out in this one, so it
    // leads to the real profile file.
    const DemoRun byPath =
        runDemo({QStringLiteral("--profile"), QString::fromStdString(simulator::profilePath("switch-52.json")),
                 QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("s.png"))},
                dir.path(), 180000, env);
    EXPECT_EQ(byPath.exitCode, 0) << byPath.err.toStdString();
}

// The range includes both ends, 0 and 600000. A refused value must stop the demo before it writes
// a picture.
TEST(Demo, LatencyTakesMillisecondsOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("slow.png"));
    // In order: below the range, no number, too large for 32 bits, one above the upper limit, and
    // no text at all.
    for (const char* refused : {"-5", "abc", "99999999999", "600001", ""}) {
        const DemoRun run =
            runDemo({QStringLiteral("--latency"), QString::fromLatin1(refused), QStringLiteral("--screenshot"), file});
        EXPECT_EQ(run.exitCode, 2) << refused;
        EXPECT_TRUE(run.err.contains(QStringLiteral("--latency wants a number of milliseconds from 0 to 600000")))
            << refused << ": " << run.err.toStdString();
        // This works with one file name for all rounds because no accepted run comes before them;
        // the good run has to stay last.
        EXPECT_FALSE(QFileInfo::exists(file)) << refused;
    }
    const DemoRun slow =
        runDemo({QStringLiteral("--latency"), QStringLiteral("20"), QStringLiteral("--screenshot"), file});
    EXPECT_EQ(slow.exitCode, 0) << slow.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(file));
}

// A bad command line ends with code 2 and a line that says what is wrong,
// before anything is drawn: Qt's parser alone would end with 1, and would
// let a stray argument or two runs at once pass.
TEST(Demo, ABadCommandLineEndsWithCodeTwoAndSaysWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("never.png"));
    const QString gallery = dir.filePath(QStringLiteral("gallery"));
    struct Case
    {
        QStringList arguments;
        const char* said;
    };
    const Case cases[] = {
        {{QStringLiteral("--no-such-option"), QStringLiteral("--screenshot"), file}, "Unknown option 'no-such-option'"},
        {{QStringLiteral("--screenshot"), file, QStringLiteral("--page")}, "Missing value after '--page'"},
        {{QStringLiteral("--tabs"), QStringLiteral("extra"), QStringLiteral("--screenshot"), file},
         "unexpected argument extra"},
        {{QStringLiteral("--screenshot"), file, QStringLiteral("--gallery"), gallery},
         "--gallery and --screenshot do not go together"},
        {{QStringLiteral("--list-profiles"), QStringLiteral("--gallery"), gallery},
         "--list-profiles and --gallery do not go together"},
    };
    for (const Case& c : cases) {
        const std::string what = c.arguments.join(' ').toStdString();
        const DemoRun run = runDemo(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.said))) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << what << ": " << run.out.toStdString();
        EXPECT_FALSE(QFileInfo::exists(file)) << what;
        EXPECT_FALSE(QFileInfo::exists(gallery)) << what;
    }
}

// OSTREL_LOG_LEVEL reaches the console without --verbose; unset, the demo
// shows no log line; a word the logger does not know is named.
TEST(Demo, LogLevelFromTheEnvironmentIsHonoured)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("shot.png"));
    const QStringList arguments{QStringLiteral("--screenshot"), file};
    const QString infoLine = QStringLiteral("Get Switch Device Status:");
    const auto withLevel = [](const char* level) {
        QProcessEnvironment env;
        env.insert(QStringLiteral("OSTREL_LOG_LEVEL"), QString::fromLatin1(level));
        return env;
    };

    const DemoRun info = runDemo(arguments, QString(), 180000, withLevel("info"));
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    EXPECT_TRUE(info.err.contains(infoLine) || info.out.contains(infoLine)) << info.err.toStdString();

    const DemoRun quiet = runDemo(arguments, QString(), 180000, withLevel(""));
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err.toStdString();
    EXPECT_FALSE(quiet.err.contains(infoLine) || quiet.out.contains(infoLine)) << quiet.err.toStdString();

    const DemoRun bogus = runDemo(arguments, QString(), 180000, withLevel("bogus"));
    ASSERT_EQ(bogus.exitCode, 0) << bogus.err.toStdString();
    EXPECT_TRUE(bogus.err.contains(QStringLiteral("OSTREL_LOG_LEVEL=bogus is not a level"))) << bogus.err.toStdString();
    EXPECT_FALSE(bogus.err.contains(infoLine) || bogus.out.contains(infoLine)) << bogus.err.toStdString();
}

// The access point page that --page 10 opens on the controller shows
// radios whose channel state is in range: no error line for them.
TEST(Demo, TheControllersAccessPointPageOpensOnAHealthyAccessPoint)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env;
    env.insert(QStringLiteral("OSTREL_LOG_LEVEL"), QStringLiteral("error"));
    const DemoRun run =
        runDemo({QStringLiteral("--profile"), QStringLiteral("controller-ac"), QStringLiteral("--page"),
                 QStringLiteral("10"), QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("ap.png"))},
                QString(), 180000, env);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("access point AP-Office-52"))) << run.out.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("Out of channel interference range"))) << run.err.toStdString();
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
        // The profile and the screenshot option are the same for each row; arguments holds only
        // what the row adds to them.
        const char* profile;
        QStringList arguments;
        int exitCode;
        const char* said; // on standard output when the page opens, on standard error otherwise
    };
    // clang-format off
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
    // clang-format on
    for (const Case& c : cases) {
        // All rows share one file name. Without this, the picture of the second row would still be
        // there for the third, which expects none.
        QFile::remove(file);
        const DemoRun run = runDemo(
            QStringList{QStringLiteral("--profile"), QLatin1String(c.profile), QStringLiteral("--screenshot"), file}
            << c.arguments);
        const std::string what = std::string(c.profile) + " " + c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << what << ": " << run.err.toStdString();
        // The picture has to exist exactly when the run succeeds, so a refused page must not leave
        // one either.
        EXPECT_EQ(QFileInfo::exists(file), c.exitCode == 0) << what;
        // Only the stream that belongs to the outcome is searched, so a refusal printed to
        // standard output fails the row.
        const QString& said = c.exitCode == 0 ? run.out : run.err;
        EXPECT_TRUE(said.contains(QLatin1String(c.said))) << what << ": " << said.toStdString();
        // A page that opens must do so without a word on standard error; for a refused one that is
        // where the reason stands.
        if (c.exitCode == 0) {
            EXPECT_TRUE(run.err.isEmpty()) << what << ": " << run.err.toStdString();
        }
    }
}

} // namespace
