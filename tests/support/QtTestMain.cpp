#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The simulator's profile folder, for the suites and the programs they start.
    if (qEnvironmentVariableIsEmpty("OSTREL_DEVICE_PROFILE_DIR"))
        qputenv("OSTREL_DEVICE_PROFILE_DIR", OSTREL_TEST_PROFILE_DIR);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
