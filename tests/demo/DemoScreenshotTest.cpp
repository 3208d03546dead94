#include <gtest/gtest.h>

#include <cctype>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "Pictures.h"
#include "Simulator/ProfileDirectory.h"

namespace {

std::vector<std::string> profileNames()
{
    std::vector<std::string> names;
    const QDir dir(QString::fromStdString(simulator::profileDirectory()));
    for (const QString& file : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        names.push_back(QFileInfo(file).completeBaseName().toStdString());
    return names;
}

struct DemoRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

DemoRun runDemo(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(OSTREL_DEMO_PATH), arguments);
    DemoRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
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
        EXPECT_GE(image.width(), 900);
        EXPECT_GE(image.height(), 600);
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

} // namespace
