// Opening the status dialog of the simulated 28-port PoE switch, with no
// latency, until its first frame is painted on the offscreen platform.
// Counters: the device requests that one opening sends.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <memory>
#include <string>

#include "HostResources/HostResources.h"
#include "Simulator/Simulator.h"
#include "Vantel/Log.h"
#include "ui/SwitchDeviceStatusWidget.h"

namespace {

class PaintWatcher : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

void BM_OpenStatusDialogToFirstPaint(benchmark::State& state)
{
    Vantel::details::CLog::instance().setForwardToLog4cxx(false);
    auto sim = simulator::CSimulator::create();
    for (const char* name : {"switch-28-poe", "router", "switch-52", "access-point", "controller-ac", "bridge",
                             "fiber-converter"})
        sim->loadProfile(simulator::profilePath(std::string(name) + ".json"));
    const std::string guid = sim->loadProfile(simulator::profilePath("switch-28-poe.json"));
    if (guid.empty()) {
        state.SkipWithError("the 28-port switch profile did not load");
        return;
    }
    sim->install();
    protocol::SwitchCapabilities caps;

    std::size_t requests = 0;
    std::size_t openings = 0;
    for (auto _ : state) {
        sim->clearRequests();
        PaintWatcher watcher;
        auto* dialog = new ostrel::CSwitchDeviceStatusWidget(guid, caps);
        dialog->installEventFilter(&watcher);
        dialog->show();
        while (!watcher.painted)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        requests += sim->requests().size();
        ++openings;
        delete dialog;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    sim->uninstall();
    state.counters["requests_per_open"] =
        benchmark::Counter(openings ? double(requests) / double(openings) : 0.0);
}
BENCHMARK(BM_OpenStatusDialogToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    HostResources::installEnglishTranslation(&app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
