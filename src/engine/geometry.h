// Where every pile and card lies on the table, for a given view size. Plain C++.
#pragma once

#include <algorithm>
#include <array>

#include "engine/board.h"
#include "engine/settings.h"

namespace mukur3 {

inline constexpr int kCardWidth = 60;
inline constexpr int kCardHeight = 100;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Left, top, right, bottom; right and bottom exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return left >= right || top >= bottom; }
    bool contains(Point p) const { return left <= p.x && p.x < right && top <= p.y && p.y < bottom; }
    // Touching edges do not overlap.
    bool overlaps(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    Rect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect grown(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect unite(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// A card-sized rectangle with its top-left corner at (x, y).
inline Rect cardAt(int x, int y) {
    return {x, y, x + kCardWidth, y + kCardHeight};
}

struct Layout {
    std::array<Rect, kPiles> pileRect{};
    Rect stockArea{};
    Rect stockAreaWide{};
    Point pointerHome{10, 10};
    Rect viewRect{};

    const Rect& pile(int p) const { return pileRect[static_cast<std::size_t>(p)]; }
};

class Kind;

// Recomputes the pile rectangles, the stock areas and the pointer home for a W × H view.
void layoutBoard(Layout& layout, const Kind& kind, int width, int height);

// The rectangle of card `index` (0 = bottom, −1 = the top card) of a pile; `slot` is the waste's
// spread position in three-card play (−1 with index −1: the current fan).
Rect cardRect(const Layout& layout, const Board& board, const Settings& settings, int pile, int index,
              int slot = -1);

// The area a whole pile covers, for hit testing: its spot and every card on it.
Rect pileExtent(const Layout& layout, const Board& board, const Settings& settings, int pile);

}  // namespace mukur3
