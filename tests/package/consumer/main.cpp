// A host of its own, built against an installed Ostrel: it opens the status
// dialog for a simulated 28-port PoE switch and runs until the dialog is
// closed.
//   ostrel-consumer              (without a display: QT_QPA_PLATFORM=offscreen)

#include <QApplication>

#include <string>

#include "HostResources/HostResources.h"
#include "Simulator/Simulator.h"
#include "ui/SwitchDeviceStatusWidget.h"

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

    const int code = app.exec(); // the operator's session: it ends when the dialog is closed
    sim->uninstall();
    return code;
}
