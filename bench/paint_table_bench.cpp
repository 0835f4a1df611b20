// How long a full repaint of a dealt table takes, with its copy to the view: the cost of every
// move, undo and resize. The same again while the solver searches on a thread of its own, as it
// does for a hint: the window's frames must not slow down.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <atomic>
#include <thread>

#include "engine/headless_host.h"
#include "formats/card_names.h"
#include "solver/solver.h"
#include "view/table_painter.h"

namespace {

void PaintDealtTable(benchmark::State& state) {
    using namespace mukur3;
    // A Game1 deal at level G that no search of minutes decides keeps the solver busy throughout.
    std::atomic<bool> stop = false;
    std::thread solver;
    if (state.range(1) != 0) {
        solver = std::thread([&stop] {
            Settings hard;
            hard.Level = 6;
            SolveLimits limits;
            limits.cancel = &stop;
            while (!stop)
                solve(dealFor(hard, 1038), hard, limits);
        });
    }
    Settings settings;
    settings.GAME = static_cast<std::uint8_t>(state.range(0));
    settings.bAnime = false;
    HeadlessHost host;
    Engine engine(settings, host);
    engine.board.cardPoints = parseCardNames(embeddedCardNameTable()).cardPoints;
    engine.start();
    engine.resizeView(900, 740);
    host.setCalendarSeconds(1234);
    engine.newGame();
    CardFaces faces = LoadCardSheet();
    const QImage back = loadBitmap(kCardBackBitmap).convertToFormat(QImage::Format_RGB32);
    const TablePainter painter(engine, faces, back);
    QImage tableBuffer(900, 740, QImage::Format_RGB32);
    QImage view(900, 740, QImage::Format_RGB32);
    for (auto _ : state) {
        painter.PaintTable(tableBuffer, {0, 0}, engine.board, false);
        QPainter(&view).drawImage(0, 0, tableBuffer);
        benchmark::DoNotOptimize(view.constBits());
    }
    stop = true;
    if (solver.joinable()) solver.join();
}
BENCHMARK(PaintDealtTable)
    ->ArgNames({"kind", "solving"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
