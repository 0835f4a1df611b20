// An animation as a value: frames with the pauses before them, what each draws and sounds, and the
// rule for input that cuts it short. The builders turn the positions before and after a change into
// one; a player shows it, on a real clock or a virtual one.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation.h"
#include "engine/board.h"
#include "engine/geometry.h"
#include "engine/host.h"
#include "engine/settings.h"

namespace mukur3 {

struct Frame {
    // Pauses before the frame, each of `pauseMs` at the animation's speed, counted from the end of
    // the frame before.
    int pauses = 0;
    std::uint32_t pauseMs = 21;
    // After the pauses, the input waiting is taken, and may cut the animation short.
    bool takesInput = false;
    // The frames of a group that a cut may skip together (CutRule::Then::RestOfSegment).
    int segment = 0;
    std::vector<Step> steps;
};

// What moves together, such as one card of a deal: its frames, and what it shows instead once the
// animation has been cut short.
struct Group {
    std::vector<Frame> frames;
    std::vector<Frame> quiet;
    bool resetsCut = false;  // plays its frames even after a cut
};

struct CutRule {
    enum class By {
        Nothing,
        AnyMouse,
        LeftPress,
        PressOrKey,  // a left press that is no double click's second, or a key
    };
    enum class Then {
        JumpToGroupEnd,      // the group's last frame at once, quiet groups after
        RestOfGroupAtOnce,   // the group's frames without pauses, quiet groups after
        QuietFromThisGroup,  // this group's quiet frames, and the quiet groups after
        RestOfSegment,       // the rest of the frame's segment skipped, the group played on, quiet after
    };
    By by = By::Nothing;
    Then then = Then::JumpToGroupEnd;
    bool pausePerInput = false;  // each mouse input taken costs a pause
    bool keys = false;           // keys are taken too (By::PressOrKey takes them anyway)
    int takes = 0;               // the events a frame takes at most, short of a cut; 0: all waiting
};

struct Timeline {
    std::vector<Board> scenes;
    std::vector<Group> groups;
    CutRule cut;
    bool startsCut = false;  // only the quiet frames

    int frameCount() const;  // the frames drawn without a cut: flight frames and sprite frames
    std::uint32_t duration(std::uint32_t quarters = 4) const;  // in ms, without a cut
};

// The share of each pause an animation waits, in quarters, for the speed in the settings.
std::uint32_t pauseQuarters(const Settings& settings);
// Whether an animation shows its in-between frames: it is on and not instant.
bool showsFrames(const Settings& settings);

// Every builder takes the table after the change (board, settings, layout) and what it needs of
// the table before.

// The card on `pile` turns face up.
Timeline turnOverTimeline(const Board& after, const Settings& settings, const Layout& layout, int pile);
// A card from the stock onto the waste.
Timeline drawOneTimeline(const Board& after, const Settings& settings, const Layout& layout);
// Up to three cards from the stock onto the waste, after the last turn's spread closes.
Timeline drawThreeTimeline(const Board& before, const Board& after, const Settings& settings,
                           const Layout& layout);
// The waste turned back over into the stock; any mouse input ends the animation.
Timeline recycleTimeline(const Board& before, const Settings& settings, const Layout& layout);
// The shuffled deck laid onto the waste of an empty table, card by card.
Timeline shuffleTimeline(const Board& empty, const std::vector<Card>& shuffled, const Settings& settings,
                         const Layout& layout, const Rect& area);
// The waste turned over into the stock; a left click ends the animation.
Timeline gatherTimeline(const Board& shuffled, const Settings& settings, const Rect& area);
// The deal from a full stock: `board` ends dealt. The first two cards fly even after a click; any
// other click ends the current card's flight and the animation of the rest of the deal.
Timeline dealTimeline(Board& board, const Settings& settings, const Layout& layout);
// A picture flies from one place to another: frames first..last of `denominator` steps of the
// way, `pause` before each frame but the first.
Timeline flightTimeline(const Picture& picture, const Rect& from, const Rect& to, int first, int last,
                        int denominator, bool pause, const Settings& settings);
// The pair just removed: the dropped card flies from where its partner lay to the pair pile, then
// the partner follows.
Timeline pairTimeline(const Board& after, const Settings& settings, const Layout& layout, int pairPile,
                      int partnerHome, const Rect& dropped);

}  // namespace mukur3
