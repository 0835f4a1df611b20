// The end of a cleared game as timelines: the table flashing in negative, "clear" zooming across
// it, and the six finales that show all 48 cards month by month on the emptied table, adding bonus
// points as the months go by. All but the burst can be broken off with a key or a click, which
// forfeits the bonus not yet added.
#pragma once

#include "engine/kinds/kind.h"
#include "engine/random.h"
#include "engine/timeline.h"

namespace mukur3 {

// The cleared table in negative for a moment. It begins the sequence: what was clicked or typed
// before it (the second click of a winning double click) is dropped, and breaks nothing.
Timeline clearFlashTimeline(const Board& cleared, const Layout& layout);
// "clear" grows by 1.7 a frame, a black copy and a light-blue one drifting apart, until it is
// twice the height of the table.
Timeline clearBannerTimeline(const Layout& layout);

// Finale 0..5 (any other number bounces) on the table of `empty`, its random numbers drawn from
// `random`. Broken off, it shows `empty` again.
Timeline finaleTimeline(int finale, const Board& empty, const Layout& layout, const Kind& kind,
                        Random& random);

}  // namespace mukur3
