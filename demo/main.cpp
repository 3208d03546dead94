// ostrel-demo: plays the host. It loads a simulated device, files it with
// the device manager, opens the status dialog for it and prints the device
// GUID whenever the dialog asks for the device's remote configuration.

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "DemoDialog.h"
#include "DemoHost.h"
#include "Gallery.h"
#include "HostResources/HostResources.h"
#include "Simulator/Simulator.h"
#include "Vantel/Log.h"
#include "logical/interface/SpeedDataUintconvert.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

// Given without ".json"; resolveProfile() adds the suffix when it looks in the profile folder.
const char* const kDefaultProfile = "switch-28-poe";
// Exit code of a bad command line (an unknown option or profile, a missing
// or bad value, a stray argument, a page not offered).
constexpr int kUsageError = 2;

// The longest simulated latency: every request has timed out long before.
constexpr int kMaxLatencyMs = 600000;

// Names the two protocol numbers listed here, 0 and 8; any other number gets the general phrase,
// and the caller prints the number beside it.
std::string protocolName(int protocol)
{
    if (protocol == 0)
        return "VEXNA";
    if (protocol == 8)
        return "KAVRO";
    return "no protocol the library speaks";
}

// Every profile with its device, its kind and protocol by name, what it is
// there to show, and the pages its dialog lists: the numbers --page takes.
// The profiles must be loaded into the installed simulator.
void listProfiles(const std::string& folder, const std::vector<demo::ProfileEntry>& profiles)
{
    std::printf("Device profiles in %s (--profile NAME opens one; --page N opens page N of its list):\n",
                qPrintable(QDir::cleanPath(QString::fromStdString(folder))));
    for (const auto& entry : profiles) {
        const auto kind = static_cast<talora::Device::DeviceCategory>(entry.category);
        std::printf("\n%s  %s: %s (kind %d), %s (protocol %d)\n", entry.file.c_str(), entry.name.c_str(),
                    qPrintable(ostrel::deviceTypeToString(kind, true)), entry.category,
                    protocolName(entry.protocol).c_str(), entry.protocol);
        if (!entry.description.empty())
            std::printf("    %s\n", entry.description.c_str());
        // The page list comes from a real dialog session rather than from the profile text, so it
        // agrees with what --page accepts. The session lasts for one pass of the loop, so one
        // dialog exists at a time.
        demo::DialogSession session(entry.guid, demo::capabilitiesOf(demo::readText(entry.path)), demo::Form::List);
        std::string pages;
        for (int option : session.options()) {
            // The separator goes in front of each entry but the first, giving text such as "1 A, 4
            // B".
            pages += pages.empty() ? "" : ", ";
            pages += std::to_string(option) + " " + session.title(option).toStdString();
        }
        std::printf("    pages: %s\n", pages.empty() ? "none" : pages.c_str());
    }
}

// Where the profile folder was set, for a message about it.
std::string folderOrigin(bool given)
{
    // The option is asked first because a folder on the command line replaces the default,
    // whatever the environment holds.
    if (given)
        return "--profile-dir";
    if (!qEnvironmentVariableIsEmpty("OSTREL_DEVICE_PROFILE_DIR"))
        return "OSTREL_DEVICE_PROFILE_DIR";
    return "the folder installed next to the simulator's library";
}

// Whether an X server answers on DISPLAY. Qt's X platform aborts the
// program when none does; libxcb, which that platform loads, tells first.
bool xServerAnswers()
{
    // Loaded at run time, so the demo itself does not have to be linked against libxcb. When the
    // library is missing the answer is no, which leads main() to the offscreen platform.
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return false;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool answers = false;
    if (connect && hasError && disconnect) {
        // The two null arguments make xcb take the display from DISPLAY and drop the screen
        // number. A failed attempt still returns a connection object, so success shows in the
        // error code being 0, and the object has to be disconnected in either case.
        void* connection = connect(nullptr, nullptr);
        answers = connection && hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(xcb);
    return answers;
}

// Qt's own chatter on a machine without a display (the runtime folder, the
// size hints the offscreen platform cannot pass on) is not for the user;
// --verbose lets it through. Critical and fatal messages always pass.
bool g_verbose = false;
// The handler that was in place before filterMessages(), as qInstallMessageHandler() returned it
// in main(). Messages that pass the filter go on to it, so they keep Qt's usual format and
// destination.
QtMessageHandler g_defaultHandler = nullptr;

void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!g_verbose && (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg))
        return;
    g_defaultHandler(type, context, message);
}

// Looks through the raw arguments because the answer is needed before QApplication exists, and the
// parser runs after that. The argument has to be exactly "-v" or "--verbose"; the program name at
// index 0 is skipped.
bool verboseRequested(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-v") == 0 || std::strcmp(argv[i], "--verbose") == 0)
            return true;
    }
    return false;
}

// The levels the stand-in logger knows for OSTREL_LOG_LEVEL, in any case.
bool isLogLevel(QString value)
{
    value = value.toLower();
    return value == QLatin1String("info") || value == QLatin1String("warn") || value == QLatin1String("error");
}

// Asks the running application rather than the environment, so it also covers a platform chosen
// with Qt's own -platform argument. Needs the QApplication to exist.
bool isHeadless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// Has no folder part, so the picture lands in the working directory. For switch-28-poe.json and a
// form name of "tabs" it is "ostrel-switch-28-poe-tabs.png".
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
    // The library's log lines reach the console with --verbose, Info
    // included unless the caller chose a level of the logger's own, or when
    // OSTREL_LOG_LEVEL chooses one; otherwise the demo keeps them to itself.
    const QString logLevel = qEnvironmentVariable("OSTREL_LOG_LEVEL");
    const bool logLevelSet = !logLevel.isEmpty();
    if (logLevelSet && !isLogLevel(logLevel))
        std::fprintf(stderr,
                     "OSTREL_LOG_LEVEL=%s is not a level (info, warn or error); the logger shows warnings "
                     "and errors\n",
                     qPrintable(logLevel));
    if (g_verbose && !logLevelSet)
        qputenv("OSTREL_LOG_LEVEL", "info");

    // Without a display the demo still lists profiles and renders
    // pictures: it picks the offscreen platform when none is set, and when
    // DISPLAY names an X server that does not answer.
    std::string noDisplay = "No display here";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        } else if (!qEnvironmentVariableIsEmpty("DISPLAY") && !xServerAnswers()) {
            noDisplay =
                "DISPLAY is " + qEnvironmentVariable("DISPLAY").toStdString() + ", but no X server answers there";
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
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
                                        QStringLiteral("List the profiles (device, kind, protocol, pages) and "
                                                       "exit."));
    const QCommandLineOption tabsOption(QStringLiteral("tabs"),
                                        QStringLiteral("Open the tab form of the dialog (built bare, then filled)."));
    const QCommandLineOption pageOption(
        QStringLiteral("page"),
        QStringLiteral("Open the dialog on page N of the device's list: 1 device status, 2 fiber panel, 3 basic "
                       "wireless information, 4 port status, 5 port statistics, 6 PoE ports, 7 wireless status, "
                       "8 PPPoE, 9 AC wireless, 10 AP device, 11 client list, 12 AP list. A device lists some of "
                       "them (--list-profiles shows which)."),
        QStringLiteral("N"));
    const QCommandLineOption modelOption(QStringLiteral("model"),
                                         QStringLiteral("Override the device's model string (the panel follows "
                                                        "it)."),
                                         QStringLiteral("model"));
    const QCommandLineOption latencyOption(QStringLiteral("latency"),
                                           QStringLiteral("Simulated latency of every device request, 0 to 600000 "
                                                          "(default 0)."),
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
    // QCommandLineParser::process() ends a bad command line with exit code
    // 1; the demo's is 2, with Qt's own message of what is wrong.
    const auto usageError = [](const QString& what) {
        std::fprintf(stderr, "%s (ostrel-demo --help lists the options)\n", qPrintable(what));
        return kUsageError;
    };
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().join(' ')));
    // Each of these options is a run of its own.
    QStringList modes;
    for (const QCommandLineOption* mode : {&listOption, &galleryOption, &screenshotOption}) {
        if (parser.isSet(*mode))
            modes << QStringLiteral("--") + mode->names().constLast();
    }
    if (modes.size() > 1)
        return usageError(modes.join(QLatin1String(" and ")) + QStringLiteral(" do not go together"));
    Vantel::details::CLog::instance().setForwardToLog4cxx(g_verbose || logLevelSet);

    const std::string folder = parser.value(folderOption).toStdString();
    const bool folderExists = QFileInfo(QString::fromStdString(folder)).isDir();
    const auto folderMissing = [&] {
        std::fprintf(stderr, "the profile folder %s does not exist (set by %s)\n", folder.c_str(),
                     folderOrigin(parser.isSet(folderOption)).c_str());
        return kUsageError;
    };
    if ((parser.isSet(listOption) || parser.isSet(galleryOption)) && !folderExists)
        return folderMissing();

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
    int latency = 0;
    if (parser.isSet(latencyOption)) {
        latency = parser.value(latencyOption).toInt(&ok);
        if (!ok || latency < 0 || latency > kMaxLatencyMs) {
            std::fprintf(stderr, "--latency wants a number of milliseconds from 0 to %d, not %s\n", kMaxLatencyMs,
                         qPrintable(parser.value(latencyOption)));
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
    HostResources::applyHostFont();
    HostResources::applyHostStyle();

    auto sim = simulator::CSimulator::create();

    if (parser.isSet(listOption)) {
        const auto profiles = demo::listProfiles(folder);
        if (profiles.empty()) {
            std::fprintf(stderr, "no device profiles in %s\n", folder.c_str());
            return 1;
        }
        for (const auto& entry : profiles)
            sim->loadProfile(entry.path);
        sim->install();
        listProfiles(folder, profiles);
        sim->uninstall();
        return 0;
    }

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
        if (!folderExists)
            return folderMissing();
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

    if (latency > 0)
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
            std::printf("page %d (%s) of %s is open, %s form\n", page, qPrintable(session.title(page)), device.c_str(),
                        form == demo::Form::Tabs ? "tab" : "list");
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
        const long long wait = static_cast<long long>(settleMs >= 0 ? settleMs : 400) + latency;
        demo::settle(static_cast<int>(std::min<long long>(wait, INT_MAX)));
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
            std::printf("%s: wrote the status dialog of %s to %s (open it in an image viewer; "
                        "with a display, the demo opens the window itself)\n",
                        noDisplay.c_str(), deviceName.c_str(), qPrintable(absolute));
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
