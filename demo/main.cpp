// ostrel-demo: plays the host. It loads a simulated device, files it with
// the device manager, opens the status dialog for it and prints the device
// GUID whenever the dialog asks for the device's remote configuration.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "DemoDialog.h"
#include "DemoHost.h"
#include "Gallery.h"
#include "HostResources/HostResources.h"
#include "Simulator/Simulator.h"
#include "Vantel/Log.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

const char* const kDefaultProfile = "switch-28-poe";
// Exit code of a bad command line (unknown profile, page not offered).
constexpr int kUsageError = 2;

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

// Qt's own chatter on a machine without a display (the runtime folder, the
// size hints the offscreen platform cannot pass on) is not for the user;
// --verbose lets it through. Critical and fatal messages always pass.
bool g_verbose = false;
QtMessageHandler g_defaultHandler = nullptr;

void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!g_verbose && (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg))
        return;
    g_defaultHandler(type, context, message);
}

bool verboseRequested(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0 || std::strcmp(argv[i], "--verbose") == 0)
            return true;
    }
    return false;
}

bool isHeadless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

QString defaultPictureName(const std::string& profilePath, demo::Form form)
{
    return QStringLiteral("ostrel-%1-%2.png")
        .arg(QFileInfo(QString::fromStdString(profilePath)).completeBaseName(), QLatin1String(demo::formName(form)));
}

} // namespace

int main(int argc, char** argv)
{
    g_verbose = verboseRequested(argc, argv);
    g_defaultHandler = qInstallMessageHandler(filterMessages);

    // Without a display the demo still lists profiles and renders
    // pictures: it picks the offscreen platform when none is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ostrel-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens the status dialog of a simulated device. Without a "
                                                    "display it writes a picture of the dialog instead."));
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
    const QCommandLineOption pageOption(QStringLiteral("page"),
                                        QStringLiteral("Open the dialog on page option N of the device's list."),
                                        QStringLiteral("N"));
    const QCommandLineOption modelOption(QStringLiteral("model"),
                                         QStringLiteral("Override the device's model string (the panel follows "
                                                        "it)."),
                                         QStringLiteral("model"));
    const QCommandLineOption latencyOption(QStringLiteral("latency"),
                                           QStringLiteral("Simulated latency of every device request."),
                                           QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("Render the window once it has settled, write it as "
                                                             "a PNG and exit."),
                                              QStringLiteral("file"));
    const QCommandLineOption galleryOption(QStringLiteral("gallery"),
                                           QStringLiteral("Write a PNG of every page of every profile in both "
                                                          "forms, and an index.html, into the folder, and exit."),
                                           QStringLiteral("folder"));
    const QCommandLineOption settleOption(QStringLiteral("settle"),
                                          QStringLiteral("Time to let the window settle before a picture "
                                                         "(default 400, 100 per gallery picture)."),
                                          QStringLiteral("ms"));
    const QCommandLineOption verboseOption({QStringLiteral("v"), QStringLiteral("verbose")},
                                           QStringLiteral("Print the library's log lines and Qt's messages."));
    parser.addOptions({profileOption, folderOption, listOption, tabsOption, pageOption, modelOption, latencyOption,
                       screenshotOption, galleryOption, settleOption, verboseOption});
    parser.process(app);
    Vantel::details::CLog::instance().setForwardToLog4cxx(g_verbose);

    const std::string folder = parser.value(folderOption).toStdString();
    if (parser.isSet(listOption))
        return listProfiles(folder);

    bool ok = false;
    int settleMs = -1;
    if (parser.isSet(settleOption)) {
        settleMs = parser.value(settleOption).toInt(&ok);
        if (!ok || settleMs < 0) {
            std::fprintf(stderr, "--settle wants a number of milliseconds, not %s\n",
                         qPrintable(parser.value(settleOption)));
            return kUsageError;
        }
    }
    int page = 0;
    if (parser.isSet(pageOption)) {
        page = parser.value(pageOption).toInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "--page wants a page option number, not %s\n", qPrintable(parser.value(pageOption)));
            return kUsageError;
        }
    }

    HostResources::registerResources();
    if (!HostResources::installEnglishTranslation(&app))
        std::fprintf(stderr, "the English translation could not be loaded\n");
    demo::applyHostFont();
    demo::applyHostStyle();

    auto sim = simulator::CSimulator::create();

    if (parser.isSet(galleryOption)) {
        const auto profiles = demo::listProfiles(folder);
        if (profiles.empty()) {
            std::fprintf(stderr, "no device profiles in %s\n", folder.c_str());
            return 1;
        }
        for (const auto& entry : profiles)
            sim->loadProfile(entry.path);
        sim->install();
        const QString out = parser.value(galleryOption);
        std::vector<demo::GalleryShot> shots;
        const bool written = demo::writeGallery(profiles, out, settleMs >= 0 ? settleMs : 100, &shots);
        sim->uninstall();
        if (!written)
            return 1;
        std::printf("%zu pictures of %zu devices in %s (open index.html there)\n", shots.size(), profiles.size(),
                    qPrintable(QDir(out).absoluteFilePath(QStringLiteral("index.html"))));
        return 0;
    }

    const std::string path = demo::resolveProfile(folder, parser.value(profileOption).toStdString());
    if (path.empty()) {
        std::fprintf(stderr, "unknown profile %s (try --list-profiles)\n", qPrintable(parser.value(profileOption)));
        return kUsageError;
    }

    // The other profiles are the neighbours that the device's topology names.
    for (const auto& entry : demo::listProfiles(folder)) {
        if (entry.path != path)
            sim->loadProfile(entry.path);
    }
    std::string text = demo::readText(path);
    if (parser.isSet(modelOption))
        text = demo::withModel(text, parser.value(modelOption).toStdString());
    std::string error;
    const std::string guid = sim->loadProfileText(text, &error);
    if (guid.empty()) {
        std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), error.c_str());
        return kUsageError;
    }
    const std::string deviceName = sim->profile(guid).device.name;
    sim->install();

    const int latency = parser.value(latencyOption).toInt(&ok);
    if (ok && latency > 0)
        sim->delayRequest(simulator::RequestMatch{}, std::chrono::milliseconds(latency));

    const demo::Form form = parser.isSet(tabsOption) ? demo::Form::Tabs : demo::Form::List;
    demo::DialogSession session(guid, demo::capabilitiesOf(text), form);
    if (page != 0) {
        const std::string profileName = QFileInfo(QString::fromStdString(path)).completeBaseName().toStdString();
        switch (session.select(page)) {
        case demo::Selection::Shown: {
            std::string device = deviceName;
            if (session.inAccessPointView())
                device = "access point " + session.accessPointName().toStdString() + " (" +
                         session.accessPointIP().toStdString() + ") under " + deviceName;
            std::printf("page %d (%s) of %s is open, %s form\n", page, qPrintable(session.title(page)),
                        device.c_str(), form == demo::Form::Tabs ? "tab" : "list");
            break;
        }
        case demo::Selection::NotListed:
            std::fprintf(stderr, "page %d is not in the page list of %s (its pages: %s)\n", page, profileName.c_str(),
                         demo::optionsText(session.options()).c_str());
            sim->uninstall();
            return kUsageError;
        case demo::Selection::NoAccessPointView:
            std::fprintf(stderr,
                         "page %d is a page of one access point, opened from a controller's access point list; "
                         "%s opens none: %s\n",
                         page, profileName.c_str(), session.refusal().c_str());
            sim->uninstall();
            return kUsageError;
        case demo::Selection::NoPage:
            std::fprintf(stderr, "page %d is listed for %s, but the library makes no page for it\n", page,
                         profileName.c_str());
            sim->uninstall();
            return kUsageError;
        }
    }
    ostrel::CSwitchDeviceStatusWidget* dialog = session.release();
    QObject::connect(dialog, &ostrel::CSwitchDeviceStatusWidget::signalDeviceRemoteCfg,
                     [](std::string strDeviceGuid) { std::cout << strDeviceGuid << std::endl; });

    const bool headless = isHeadless();
    if (parser.isSet(screenshotOption) || headless) {
        const QString file =
            parser.isSet(screenshotOption) ? parser.value(screenshotOption) : defaultPictureName(path, form);
        dialog->show();
        demo::settle((settleMs >= 0 ? settleMs : 400) + (latency > 0 ? latency : 0));
        const QImage image = dialog->grab().toImage();
        const bool written = !image.isNull() && image.save(file, "PNG");
        delete dialog;
        sim->uninstall();
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        const QString absolute = QFileInfo(file).absoluteFilePath();
        if (parser.isSet(screenshotOption))
            std::printf("%s\n", qPrintable(absolute));
        else
            std::printf("No display here: wrote the status dialog of %s to %s (open it in an image viewer; "
                        "where a display is set, the demo opens the window itself)\n",
                        deviceName.c_str(), qPrintable(absolute));
        return 0;
    }

    std::printf("Showing %s (%s); pick another device with --profile NAME, --list-profiles lists them\n",
                deviceName.c_str(), qPrintable(QFileInfo(QString::fromStdString(path)).completeBaseName()));
    std::fflush(stdout);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, &app, &QApplication::quit);
    dialog->show();
    const int rc = app.exec();
    sim->uninstall();
    return rc;
}
