#include "dialogs/clear_sequence.h"

#include <QFont>
#include <QFontMetrics>

#include "view/table_painter.h"

namespace mukur3 {
namespace {

void flash(FinaleStage& stage, const QRect& view) {
    stage.host.paintTable(false);
    QPainter p(&stage.view);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.fillRect(view, Qt::white);
    p.end();
    stage.present(view);
    stage.engine.tickWait(5);
    stage.host.showArea(stage.engine.layout.viewRect);
}

// "clear" grows by 1.7 a frame, a black copy and a light-blue one drifting apart, until it is
// twice the height of the table. No waits: it runs as fast as it draws.
void banner(FinaleStage& stage, const QRect& view) {
    int n = 0;
    for (int size = 16; size < 2 * view.height(); size = static_cast<int>(size * 1.7)) {
        QPainter p(&stage.overlayBuffer);
        p.drawImage(view.topLeft(), stage.tableBuffer, view);
        QFont font = p.font();
        font.setPixelSize(size * 4 / 3);  // points at 96 dots per inch
        p.setFont(font);
        const int ascent = QFontMetrics(font).ascent();
        p.setPen(Qt::black);
        p.drawText(n, n + ascent, "clear");
        p.setPen(QColor(0, 255, 255));
        p.drawText(5 * n + 2, 3 * n + 1 + ascent, "clear");
        p.end();
        ++n;
        QPainter v(&stage.view);
        v.drawImage(view.topLeft(), stage.overlayBuffer, view);
        v.end();
        stage.present(view);
    }
}

}  // namespace

void playClearSequence(FinaleStage& stage, HighScores& scores, const ClearSequenceHooks& hooks, int finale) {
    Engine& engine = stage.engine;
    const QRect view = toQRect(engine.layout.viewRect);
    flash(stage, view);
    if (engine.settings.bWave) stage.host.playSound(kSoundClear);
    const int w = view.width();
    const int h = view.height();
    const int colStep = (w - 60) / 11;
    const int rowStep = (h - 100) / 3;
    banner(stage, view);

    // Not even the shuffled deck stays: no card is anywhere until the next deal.
    engine.clearBoard(false);
    engine.board.pileCount[kStock] = 0;
    engine.board.pileCount[kWaste] = 0;
    engine.repaint();

    hooks.setMessage(QStringLiteral("--- push any key to break ---"));
    Finales(stage).play(finale, w, h, colStep, rowStep);
    hooks.setMessage(QString());

    if (insertHighScore(scores, engine.board.score, hooks.now())) {
        hooks.highScoresChanged();
    } else {
        engine.board.startTime = 0;  // the clock shows the time of day until the next deal
    }
    // A closing window asks nothing.
    if (!stage.host.stopRequested() && hooks.askRetry() == TRetryDlg::kYes) engine.newGame();
    engine.repaint();
}

}  // namespace mukur3
