// A host of its own, built against an installed copy only: it opens the
// status dialog for a simulated device, grabs it and checks that the page
// shows translated texts and a drawn front panel.
//   ostrel-consumer [PICTURE.png]      (without a display: QT_QPA_PLATFORM=offscreen)

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSet>

#include <cstdio>

#include "HostResources/HostResources.h"
#include "Simulator/Simulator.h"
#include "ui/DevicePanelStatus/PanelStatusBase.h"
#include "ui/DeviceStatusWidget.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

bool showsLabel(const QWidget& window, const char* text)
{
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && label->text().startsWith(QString::fromLatin1(text)))
            return true;
    std::fprintf(stderr, "no label shows \"%s\"\n", text);
    return false;
}

bool isDrawn(QWidget* panel)
{
    QSet<QRgb> colours;
    const QImage image = panel ? panel->grab().toImage() : QImage();
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    if (colours.size() < 20)
        std::fprintf(stderr, "the front panel is not drawn\n");
    return colours.size() >= 20;
}

// The page in English with its panel: without the host's translation the
// labels show their keys, without its pictures the panel is blank.
bool showsTheDevice(ostrel::CSwitchDeviceStatusWidget& dialog)
{
    ostrel::CDeviceStatusWidget* page = dialog.getDeviceStatusWidget();
    if (!page) {
        std::fprintf(stderr, "the dialog has no device status page (no profiles in %s?)\n",
                     simulator::profileDirectory().c_str());
        return false;
    }
    // The page builds its panel as it shows, and lays it out at its full
    // width once the dialog's layouts have run; the bound only turns a hang
    // into a failure.
    const auto laidOut = [page] {
        const QWidget* panel = page->mainPanel();
        return panel && panel->width() >= panel->sizeHint().width();
    };
    QElapsedTimer waited;
    waited.start();
    while (!laidOut() && waited.elapsed() < 30000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const bool texts =
        showsLabel(dialog, "Device Usage") & showsLabel(dialog, "Panel Status") & showsLabel(dialog, "Run time:");
    return isDrawn(page->mainPanel()) && texts;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    HostResources::registerResources();             // the host's pictures and style sheet
    HostResources::installEnglishTranslation(&app); // its English texts
    HostResources::applyHostFont();                 // its font, which the layouts are measured for
    HostResources::applyHostStyle();                // its own style sheet for the whole application

    // Simulated devices behind the host's libraries: the installed profiles
    // (the switch and its neighbours), answering the library's requests.
    auto sim = simulator::CSimulator::create();
    sim->loadProfileDirectory(simulator::profileDirectory());
    const std::string guid = sim->loadProfile(simulator::profilePath("switch-28-poe.json"));
    sim->install();

    // The capability record that a host fills from the device, and the
    // dialog for the device, which opens on the device status page.
    const protocol::SwitchCapabilities caps = simulator::capabilitiesOf(sim->profile(guid));
    ostrel::CSwitchDeviceStatusWidget dialog(guid, caps);
    dialog.resize(920, 700);
    dialog.show();

    const bool right = showsTheDevice(dialog); // English texts and a drawn panel
    if (argc > 1)
        dialog.grab().save(QString::fromLocal8Bit(argv[1])); // the dialog as a picture
    sim->uninstall();
    return right ? 0 : 1;
}
