// How long a full repaint of a dealt table takes, with its copy to the view: the cost of every
// move, undo and resize, at 100% and 200% of the largest fixed-scale table (900 x 740 units). The
// same again while the solver searches on a thread of its own, as it does for a hint: the window's
// frames must not slow down. And one frame of a card's flight, which an animation draws 60 times
// a second.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <atomic>
#include <thread>

#include "engine/headless_host.h"
#include "formats/card_names.h"
#include "qtsupport/table_painter.h"
#include "qtsupport/table_picture.h"
#include "solver/solver.h"

namespace {

using namespace mukur3;

constexpr QSize kTable{900, 740};

// A dealt table at `percent` of its size, as the window paints it.
struct DealtTable {
    Settings settings;
    HeadlessHost host;
    Engine engine{settings, host};
    CardFaces faces = LoadCardSheet();
    QImage back = loadBitmap(kCardBackBitmap).convertToFormat(QImage::Format_RGB32);
    TablePainter painter{engine, faces, back};
    QImage tableBuffer;
    QImage view;

    DealtTable(int kind, int percent) {
        settings.GAME = static_cast<std::uint8_t>(kind);
        settings.bAnime = false;
        engine.board.cardPoints = parseCardNames(embeddedCardNameTable()).cardPoints;
        engine.start();
        engine.resizeView(kTable.width(), kTable.height());
        host.setCalendarSeconds(1234);
        engine.newGame();
        const double ratio = percent / 100.0;
        for (QImage* picture : {&tableBuffer, &view})
            *picture = tablePicture(kTable * ratio, ratio);
        painter.PaintTable(tableBuffer, {0, 0}, engine.board, false);
    }
};

void PaintDealtTable(benchmark::State& state) {
    // A Game1 deal at level G that no search of minutes decides keeps the solver busy throughout.
    std::atomic<bool> stop = false;
    std::thread solver;
    if (state.range(2) != 0) {
        solver = std::thread([&stop] {
            Settings hard;
            hard.Level = 6;
            SolveLimits limits;
            limits.cancel = &stop;
            while (!stop)
                solve(dealFor(hard, 1038), hard, limits);
        });
    }
    DealtTable table(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QRect all(QPoint(0, 0), kTable);
    for (auto _ : state) {
        table.painter.PaintTable(table.tableBuffer, {0, 0}, table.engine.board, false);
        copyArea(table.view, table.tableBuffer, all);
        benchmark::DoNotOptimize(table.view.constBits());
    }
    stop = true;
    if (solver.joinable()) solver.join();
}
BENCHMARK(PaintDealtTable)
    ->ArgNames({"kind", "percent", "solving"})
    ->ArgsProduct({{0, 1, 2}, {100, 200}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A card flying across the dealt Game1 table: each frame puts the table back in the view's picture
// where the card was and where it goes, and draws it there.
void FlightFrame(benchmark::State& state) {
    DealtTable table(0, static_cast<int>(state.range(0)));
    const Rect from{40, 200, 100, 300};
    int step = 0;
    for (auto _ : state) {
        const int dx = step++ % 40 * 10;
        const Rect card = from.moved(dx, dx / 2);
        const Sprite sprites[] = {Sprite::image(card, makeCard(3, 1))};
        const QRect area = toQRect(unite(card.moved(-10, -5), card));
        table.painter.paintFrame(table.view, table.tableBuffer, area, sprites);
        benchmark::DoNotOptimize(table.view.constBits());
    }
}
BENCHMARK(FlightFrame)->ArgNames({"percent"})->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
