// ostrel-demo: plays the host. It loads a simulated device, files it with
// the device manager, opens the status dialog for it and prints the device
// GUID whenever the dialog asks for the device's remote configuration.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <iostream>

#include "DemoHost.h"
#include "HostResources/HostResources.h"
#include "Simulator/Simulator.h"
#include "Vantel/Log.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

const char* const kDefaultProfile = "switch-28-poe";

int listProfiles(const std::string& folder)
{
    const auto profiles = demo::listProfiles(folder);
    if (profiles.empty()) {
        std::fprintf(stderr, "no device profiles in %s\n", folder.c_str());
        return 1;
    }
    for (const auto& entry : profiles) {
        std::printf("%-32s category %-4d protocol %-2d %s\n", entry.file.c_str(), entry.category, entry.protocol,
                    entry.name.c_str());
    }
    return 0;
}

// Lets queued paints and timers run for a while.
void settle(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::sendPostedEvents();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Without a display the demo still lists profiles and renders
    // screenshots: it picks the offscreen platform when none is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ostrel-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens the status dialog of a simulated device."));
    parser.addHelpOption();
    const QCommandLineOption profileOption({QStringLiteral("p"), QStringLiteral("profile")},
                                           QStringLiteral("Device profile: a file name in the profile folder "
                                                          "(with or without .json) or a path."),
                                           QStringLiteral("profile"), QString::fromLatin1(kDefaultProfile));
    const QCommandLineOption folderOption(QStringLiteral("profile-dir"), QStringLiteral("Folder of the profiles."),
                                          QStringLiteral("folder"),
                                          QString::fromStdString(simulator::profileDirectory()));
    const QCommandLineOption listOption({QStringLiteral("l"), QStringLiteral("list-profiles")},
                                        QStringLiteral("List the profiles and exit."));
    const QCommandLineOption tabsOption(QStringLiteral("tabs"),
                                        QStringLiteral("Open the tab form of the dialog (built bare, then filled)."));
    const QCommandLineOption latencyOption(QStringLiteral("latency"),
                                           QStringLiteral("Simulated latency of every device request."),
                                           QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Render the window once it has settled, write it as "
                                                             "a PNG and exit."),
                                              QStringLiteral("file"));
    const QCommandLineOption settleOption(QStringLiteral("settle"),
                                          QStringLiteral("Time to let the window settle before a screenshot."),
                                          QStringLiteral("ms"), QStringLiteral("400"));
    const QCommandLineOption verboseOption({QStringLiteral("v"), QStringLiteral("verbose")},
                                           QStringLiteral("Print the library's log lines."));
    parser.addOptions({profileOption, folderOption, listOption, tabsOption, latencyOption, screenshotOption,
                       settleOption, verboseOption});
    parser.process(app);
    Vantel::details::CLog::instance().setForwardToLog4cxx(parser.isSet(verboseOption));

    const std::string folder = parser.value(folderOption).toStdString();
    if (parser.isSet(listOption))
        return listProfiles(folder);

    const std::string path = demo::resolveProfile(folder, parser.value(profileOption).toStdString());
    if (path.empty()) {
        std::fprintf(stderr, "unknown profile %s (try --list-profiles)\n", qPrintable(parser.value(profileOption)));
        return 2;
    }

    HostResources::registerResources();
    if (!HostResources::installEnglishTranslation(&app))
        std::fprintf(stderr, "the English translation could not be loaded\n");

    auto sim = simulator::CSimulator::create();
    // The other profiles are the neighbours that the device's topology names.
    for (const auto& entry : demo::listProfiles(folder)) {
        if (entry.path != path)
            sim->loadProfile(entry.path);
    }
    std::string error;
    const std::string guid = sim->loadProfile(path, &error);
    if (guid.empty()) {
        std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), error.c_str());
        return 2;
    }
    sim->install();

    bool ok = false;
    const int latency = parser.value(latencyOption).toInt(&ok);
    if (ok && latency > 0)
        sim->delayRequest(simulator::RequestMatch{}, std::chrono::milliseconds(latency));

    const protocol::SwitchCapabilities caps = demo::capabilitiesOf(demo::readText(path));

    ostrel::CSwitchDeviceStatusWidget* dialog = nullptr;
    if (parser.isSet(tabsOption)) {
        dialog = new ostrel::CSwitchDeviceStatusWidget();
        dialog->initDeviceInfo(guid, caps);
    } else {
        dialog = new ostrel::CSwitchDeviceStatusWidget(guid, caps);
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The host opens the dialog wide enough for the whole usage row.
    dialog->resize(qMax(dialog->width(), 1280), qMax(dialog->height(), 800));
    QObject::connect(dialog, &ostrel::CSwitchDeviceStatusWidget::signalDeviceRemoteCfg,
                     [](std::string strDeviceGuid) { std::cout << strDeviceGuid << std::endl; });

    if (parser.isSet(screenshotOption)) {
        const QString file = parser.value(screenshotOption);
        dialog->show();
        settle(parser.value(settleOption).toInt() + (latency > 0 ? latency : 0));
        const QImage image = dialog->grab().toImage();
        const bool written = !image.isNull() && image.save(file, "PNG");
        delete dialog;
        sim->uninstall();
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(QDir(file).absolutePath()));
        return 0;
    }

    QObject::connect(dialog, &QDialog::finished, &app, &QApplication::quit);
    dialog->show();
    const int rc = app.exec();
    sim->uninstall();
    return rc;
}
