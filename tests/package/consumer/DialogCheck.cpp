// The consumer's check, linked beside the host program of main.cpp in place
// of an operator. Once the program's event loop runs, it waits for the status
// dialog to lay out its device status page, checks that the page shows the
// host's English texts and a drawn front panel, saves a picture of the dialog
// when the program is given a file name, and ends the event loop with the
// result: exit code 0 when the dialog shows the device, 1 otherwise.
//   ostrel-consumer [PICTURE.png]

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMetaObject>
#include <QSet>
#include <QThread>
#include <QWidget>

#include <cstdio>

#include "Simulator/ProfileDirectory.h"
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

ostrel::CSwitchDeviceStatusWidget* shownDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<ostrel::CSwitchDeviceStatusWidget*>(window))
            if (dialog->isVisible())
                return dialog;
    return nullptr;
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
    // width once the dialog's layouts have run: the check waits for that.
    // The bound, far beyond any honest wait, only turns a hang into a
    // failure that says so.
    const auto laidOut = [page] {
        const QWidget* panel = page->mainPanel();
        return panel && panel->width() >= panel->sizeHint().width();
    };
    QElapsedTimer waited;
    waited.start();
    while (!laidOut() && waited.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!laidOut())
        std::fprintf(stderr, "the device status page never laid out its front panel\n");
    bool texts = true; // every missing text is reported
    for (const char* text : {"Device Usage", "Panel Status", "Run time:"})
        texts = showsLabel(dialog, text) && texts;
    return isDrawn(page->mainPanel()) && texts;
}

// Runs from the event loop. Events handled while the program still sets up
// (before its event loop runs) ask for the check again; once the loop runs,
// the program has shown its dialog.
void checkTheDialog()
{
    if (QThread::currentThread()->loopLevel() == 0) {
        QMetaObject::invokeMethod(qApp, &checkTheDialog, Qt::QueuedConnection);
        return;
    }
    ostrel::CSwitchDeviceStatusWidget* dialog = shownDialog();
    if (!dialog) {
        std::fprintf(stderr, "the program shows no status dialog\n");
        QCoreApplication::exit(1);
        return;
    }
    const bool right = showsTheDevice(*dialog);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1)
        dialog->grab().save(arguments.at(1)); // the dialog as a picture
    QCoreApplication::exit(right ? 0 : 1);
}

// Called as the program's QApplication is made.
void scheduleTheCheck()
{
    QMetaObject::invokeMethod(qApp, &checkTheDialog, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(scheduleTheCheck)
