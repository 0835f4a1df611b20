#include "engine/geometry.h"

#include <cmath>

namespace mukur3 {

namespace {

void layoutGame1(Layout& layout, int width, int height) {
    // Seven card widths across; eight gaps share the rest.
    const int gap = std::max((width - 420) / 8, 20);
    const int row1 = std::clamp(height / 20, 20, 40);
    const int step = gap + kCardWidth;
    auto column = [&](int c) { return gap + c * step; };
    layout.pileRect[kStock] = cardAt(column(0), row1);
    layout.pileRect[kWaste] = cardAt(column(1), row1);
    for (int f = 0; f < 4; ++f)
        layout.pileRect[static_cast<std::size_t>(2 + f)] = cardAt(column(3 + f), row1);
    for (int c = 0; c < 7; ++c) {
        layout.pileRect[static_cast<std::size_t>(kFirstTableau + c)] = cardAt(column(c), row1 + 142);
    }
    layout.pointerHome = {layout.pile(kWaste).left + step + 30, layout.pile(kWaste).top + 50};
}

void layoutGame2(Layout& layout, int width, int height) {
    // Six card widths and seven gaps across; two card heights and three gaps down.
    const int gap = std::max((width - 360) / 7, 20);
    const int step = gap + kCardWidth;
    const int vgap = std::max((height - 200) / 3, 20);
    auto column = [&](int c) { return gap + c * step; };
    const int row1 = vgap;
    const int row2 = 2 * vgap + kCardHeight;
    auto place = [&](int pile, int c, int top) {
        layout.pileRect[static_cast<std::size_t>(pile)] = {column(c), top, 0, 0};
    };
    place(kStock, 0, row1);
    place(kWaste, 1, row1);
    place(6, 3, row1);
    place(7, 4, row1);
    place(8, 5, row1);
    place(2, 0, row2);
    place(3, 1, row2);
    place(9, 3, row2);
    place(10, 4, row2);
    place(11, 5, row2);
    for (Rect& r : layout.pileRect)
        r = cardAt(r.left, r.top);
    layout.pointerHome = {layout.pile(kWaste).left + step + 30, layout.pile(kWaste).top + 50};
}

void layoutGame3(Layout& layout, int width, int height) {
    const int mx = std::clamp((width - 540) / 2, 10, 30);
    const int my = std::max((height - 300) / 4, 10);
    layout.pileRect[kStock] = {mx, my, 0, 0};
    layout.pileRect[kWaste] = {std::max(mx, 20) + mx + kCardWidth, my, 0, 0};
    layout.pileRect[2] = {mx, height - 150, 0, 0};
    // The pyramid hangs from the right edge; its spacing follows the height.
    const int g = std::clamp((height - 420) / 14, 0, 30);
    const int rowPitch = std::min(static_cast<int>(std::trunc(std::max((height - 100) / 7.0, 20.0))), 80);
    const int pitch = 2 * g + kCardWidth;
    const int span = 7 * pitch;
    int pile = kFirstTableau;
    for (int row = 1; row <= 7; ++row) {
        for (int k = 0; k < row; ++k, ++pile) {
            const int left = (span - row * pitch) / 2 + (width - span - 5) + g + k * pitch;
            const int top = rowPitch / 2 + (row - 1) * rowPitch;
            layout.pileRect[static_cast<std::size_t>(pile)] = {left, top, 0, 0};
        }
    }
    for (Rect& r : layout.pileRect)
        r = cardAt(r.left, r.top);
    layout.pointerHome = {layout.pile(kWaste).right + 30, layout.pile(kWaste).top + 50};
}

// Every card of a one-by-one stock lies a pixel diagonally further than the one below it.
Rect stackedCard(const Rect& base, int yama, int n) {
    switch (yama) {
        case 2:
            return base.moved(-n, -n);
        case 3:
            return base.moved(n, -n);
        case 4:
            return base.moved(-n, n);
        case 5:
            return base.moved(n, n);
        default:
            return base;
    }
}

}  // namespace

void layoutBoard(Layout& layout, int gameKind, int width, int height) {
    layout.pileRect.fill(Rect{});
    switch (gameKind) {
        case 1:
            layoutGame2(layout, width, height);
            break;
        case 2:
            layoutGame3(layout, width, height);
            break;
        default:
            layoutGame1(layout, width, height);
            break;
    }
    const Rect& stock = layout.pile(kStock);
    const Rect& waste = layout.pile(kWaste);
    layout.stockArea = unite(stock, waste).grown(20, 20);
    layout.stockAreaWide = layout.stockArea;
    layout.stockAreaWide.right += 60;  // room for the spread of a three-card turn
}

Rect cardRect(const Layout& layout, const Board& board, const Settings& settings, int pile, int index,
              int slot) {
    int n = index < 0 ? board.count(pile) : index + 1;
    n = std::min(n, kPileCapacity);
    if (index < 0 && slot < 0) slot = board.fanCount;
    const Rect& base = layout.pile(pile);
    const bool drawThree = settings.MEKURI == 1;
    if (pile == kStock) return drawThree ? base : stackedCard(base, settings.YAMA, n);
    if (pile == kWaste) {
        if (!drawThree) return stackedCard(base, settings.YAMA, n);
        if (slot <= 0 || slot > n) return base;
        return base.moved((slot - 1) * 20, 0);
    }
    if (pile < board.foundationEnd) return base;
    if (pile >= kFirstTableau && pile < board.tableauEnd) {
        switch (gameKind(settings)) {
            case 0: {
                int dy = 0;
                for (int s = 0; s <= n - 2; ++s)
                    dy += isFaceUp(board.at(pile, s)) ? 20 : 2;
                return base.moved(0, dy);
            }
            case 1:
                return base.moved(0, 2 * (n - 1));
            default:
                return base;
        }
    }
    return base;
}

Rect pileExtent(const Layout& layout, const Board& board, const Settings& settings, int pile) {
    const bool spread = pile == kStock || pile == kWaste || (pile >= kFirstTableau && pile <= 12);
    if (!spread) return layout.pile(pile);
    return unite(layout.pile(pile), cardRect(layout, board, settings, pile, -1, -1));
}

}  // namespace mukur3
