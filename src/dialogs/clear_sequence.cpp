#include "dialogs/clear_sequence.h"

#include <QFont>
#include <QFontMetrics>

#include "qtsupport/table_painter.h"
#include "qtsupport/table_picture.h"

namespace mukur3 {
void flashTable(FinaleStage& stage) {
    // The sequence begins here: what was clicked or typed before it (the second click of a winning
    // double click) is no break.
    while (stage.input.take(InputFilter::MouseAndKeys)) {
    }
    const QRect view = toQRect(stage.engine.layout.viewRect);
    stage.host.paintTable(stage.engine.board, false);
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
void showClearBanner(FinaleStage& stage) {
    const QRect view = toQRect(stage.engine.layout.viewRect);
    int n = 0;
    for (int size = 16; size < 2 * view.height(); size = static_cast<int>(size * 1.7)) {
        copyArea(stage.view, stage.tableBuffer, view);
        QPainter p(&stage.view);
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
        stage.present(view);
    }
}

void playFinale(FinaleStage& stage, int finale) {
    const Rect& view = stage.engine.layout.viewRect;
    const int w = view.width();
    const int h = view.height();
    Finales finales(stage);
    finales.play(finale, w, h, (w - 60) / 11, (h - 100) / 3);
    // Broken off, it leaves a cut-off picture, maybe a lone card: the table shows empty again.
    if (finales.broken()) stage.engine.repaint();
}

}  // namespace mukur3
