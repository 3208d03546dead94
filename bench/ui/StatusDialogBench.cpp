// Opening the status dialog of the simulated 28-port PoE switch, with no
// latency, until its first frame is painted on the offscreen platform.
// Counters: the device requests that one opening sends.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <memory>
#include <string>

#include "BenchMain.h"
#include "BenchSupport.h"
#include "HostResources/HostResources.h"
#include "Simulator/Simulator.h"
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
    // The devices of the dialog's host, in a simulator of this benchmark's
    // own: the other benchmarks of the program neither see nor remove them.
    bench_ui::OwnSimulator sim;
    for (const char* name :
         {"switch-28-poe", "router", "switch-52", "access-point", "controller-ac", "bridge", "fiber-converter"})
        sim->loadProfile(simulator::profilePath(std::string(name) + ".json"));
    const std::string guid = sim->loadProfile(simulator::profilePath("switch-28-poe.json"));
    if (guid.empty()) {
        state.SkipWithError("the 28-port switch profile did not load");
        return;
    }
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
        const std::size_t sent = sim->requests().size();
        delete dialog;
        QApplication::processEvents();
        if (sent == 0) {
            state.SkipWithError("an opening sent no request");
            break;
        }
        requests += sent;
        ++openings;
        state.ResumeTiming();
    }
    state.counters["requests_per_open"] = benchmark::Counter(openings ? double(requests) / double(openings) : 0.0);
}
BENCHMARK(BM_OpenStatusDialogToFirstPaint)->Unit(benchmark::kMillisecond);

// Every benchmark of the program (these and StatusPagesBench.cpp's) reads
// English texts.
const bool kEnglish = ostrel_bench::atStart([] { HostResources::installEnglishTranslation(qApp); });

} // namespace
