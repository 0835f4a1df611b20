// What the engine needs from the view and the platform. The window implements it with Qt; the
// headless host draws nothing, keeps a virtual clock and replays scripted input.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/board.h"
#include "engine/card.h"
#include "engine/geometry.h"
#include "engine/settings.h"
#include "engine/statistics.h"

namespace mukur3 {

// Windows virtual-key codes, which the key tables are written in.
enum class Key : int {
    Other = 0,  // a key no table names: it only breaks off a finale
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Num0 = 96,
    Num1 = 97,
    Num2 = 98,
    Num3 = 99,
    Num4 = 100,
    Num5 = 101,
    Num6 = 102,
    Num7 = 103,
    Num8 = 104,
    Num9 = 105,
    NumPlus = 107,
    F11 = 122,
};

enum class MouseButton { Left, Right, Middle };

struct InputEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, KeyDown };
    Kind kind = Kind::MouseMove;
    MouseButton button = MouseButton::Left;
    Point pos{};  // table coordinates, for mouse events
    Key key = Key::Enter;
    bool doubleClick = false;  // a left press that makes a double click of the click before it
    bool shift = false;        // a key pressed with Shift

    bool isMouse() const { return kind != Kind::KeyDown; }
    bool isLeftPress() const { return kind == Kind::MouseDown && button == MouseButton::Left; }
    bool isLeftRelease() const { return kind == Kind::MouseUp && button == MouseButton::Left; }
};

// Which waiting events are taken out of the queue; the others stay queued.
enum class InputFilter { Mouse, MouseAndKeys };

// The input that came in while a drag or an animation ran, in the order it came: the window's
// events, or a script's.
class InputSource {
  public:
    virtual ~InputSource() = default;
    // Takes the first waiting event that passes the filter, if any.
    virtual std::optional<InputEvent> take(InputFilter filter) = 0;
};

// One thing drawn in a composed frame.
struct Sprite {
    enum class Kind {
        CardImage,  // `card` stretched into `rect` (its back when face down), or its `part` only
        Fill,       // `rect` in `colour`
        Outline,    // the highlight: a frame 2 px wide just inside `rect`
        Border,     // a line 1 px wide of `colour` just inside `rect`
        Negative,   // what lies under `rect`, in negative
        Text,       // "clear" in `colour`, its box's corner at `rect`'s, `size` px high
    };
    Kind kind = Kind::CardImage;
    Rect rect{};
    Card card = kNoCard;
    std::uint32_t colour = 0;  // 0x00BBGGRR
    int turn = 0;              // CardImage: quarter turns clockwise (−1 counter-clockwise, 2 upside down)
    Rect part{};               // CardImage: the part of the 60 × 100 card drawn at `rect`; empty: all
    int size = 0;              // Text

    static Sprite image(const Rect& rect, Card card) { return make(Kind::CardImage, rect, card, 0); }
    static Sprite fill(const Rect& rect, std::uint32_t colour) {
        return make(Kind::Fill, rect, kNoCard, colour);
    }
    static Sprite outline(const Rect& rect) { return make(Kind::Outline, rect, kNoCard, 0); }
    static Sprite border(const Rect& rect, std::uint32_t colour) {
        return make(Kind::Border, rect, kNoCard, colour);
    }
    static Sprite negative(const Rect& rect) { return make(Kind::Negative, rect, kNoCard, 0); }
    static Sprite text(Point corner, int size, std::uint32_t colour) {
        Sprite s = make(Kind::Text, {corner.x, corner.y, corner.x, corner.y}, kNoCard, colour);
        s.size = size;
        return s;
    }

  private:
    static Sprite make(Kind kind, const Rect& rect, Card card, std::uint32_t colour) {
        Sprite s;
        s.kind = kind;
        s.rect = rect;
        s.card = card;
        s.colour = colour;
        return s;
    }
};

// A picture is a list of sprites placed relative to its top-left corner.
using Picture = std::vector<Sprite>;

enum class Cursor { Arrow, Hand };

// The four sounds, by their resource numbers.
enum class Sound : int { Fly = 10000, Turn = 10001, Place = 10002, Clear = 10003 };

// One thing an animation's frame does. The view shows a picture of its own and keeps an off-screen
// picture of the table to restore it from.
struct Step {
    enum class Kind {
        PaintTable,   // composes scene `scene` off screen (stock and waste only with `stockOnly`)
        ShowArea,     // copies the off-screen table inside `rect` onto the view
        DrawCard,     // draws `card` in `rect` straight onto the view
        DrawSprites,  // the off-screen table inside `rect` with `sprites` over it
        DrawOnView,   // `sprites` straight onto the view, over what it shows
        DrawOnTable,  // `sprites` onto the off-screen table; the view shows them once an area is shown
        FlightFrom,   // a moving picture starts at `rect`
        // The moving picture at its next place: only the union of its old and new places is drawn,
        // and nothing when the place did not change.
        FlightTo,
        ShowFlight,  // copies the off-screen table where the moving picture last was
        PlaySound,
        Beep,       // the warning sound of type `value`
        Cleared,    // the table is cleared: finale `value` is to play once this is shown
        AddPoints,  // `value` bonus points, at the score's factor
        BreakHint,  // `value` 1: a key or a click breaks the finale off; 2: a click finishes the
                    // deal; 0: neither any more
        Finished,   // the end of a cleared game has played: the score is final
        // The card faces carry a frame in their building colour when kind `value` builds by
        // colour, black otherwise.
        Reframe,
    };
    Kind kind = Kind::ShowArea;
    Rect rect{};
    Card card = kNoCard;
    int scene = -1;
    bool stockOnly = false;
    Sound sound = Sound::Fly;
    int value = 0;
    Picture sprites;

    static Step of(Kind kind, const Rect& rect = {}) {
        Step s;
        s.kind = kind;
        s.rect = rect;
        return s;
    }
};

// The calendar clock, read at one moment.
struct Calendar {
    double timeOfDay = 0.0;      // fraction of a day
    std::int64_t seconds = 0;    // since 1970, UTC
    double localDateTime = 0.0;  // days since 30 December 1899, the time as the fraction
};

struct GameEvent {
    enum class Kind {
        // The table is cleared, and every frame before it shown: the window has
        // Engine::endClearedGame(finale) queue the end of the game; the headless host only records
        // it, so that a script can look at the cleared table first.
        Cleared,
        Breakable,    // a key or a click breaks the finale off from now
        Skippable,    // a click finishes the deal from now
        Unbreakable,  // neither any more
        UndoRefused,  // a move back was asked for outside practice, with the one undo spent
        HighScores,   // the high scores changed: saved at once
        Finished,     // a game ended with `result`: into the statistics, saved at once
    };
    Kind kind = Kind::Cleared;
    int finale = 0;
    GameResult result{};

    static GameEvent of(Kind kind) {
        GameEvent e;
        e.kind = kind;
        return e;
    }
};

class Host {
  public:
    virtual ~Host() = default;

    // Draws one step of a frame: PaintTable onto `scene`, the others need none. The player turns
    // a flight's steps into the areas they draw.
    virtual void draw(const Step& step, const Board* scene) = 0;

    // Pointer and input, in table coordinates.
    virtual Point pointer() = 0;
    virtual void setPointer(Point p) = 0;
    // Every mouse event of the window comes to the table while captured.
    virtual void captureMouse(bool captured) = 0;
    // The platform's start-drag distance in pixels: a release whose pointer has moved less than
    // this from the press (along x plus along y) is a click.
    virtual int startDragDistance() = 0;

    // Time.
    virtual std::uint32_t tickCount() = 0;  // milliseconds, for the animations' pace
    virtual Calendar calendar() = 0;

    // Feedback.
    virtual void playSound(Sound id) = 0;
    virtual void beep(int type) = 0;
    virtual void showScore(std::int32_t score) = 0;
    // The time since the deal in days; with no game on the table (`timeOfDay`) the clock's time.
    virtual void showElapsed(double days, bool timeOfDay) = 0;
    virtual void setUndoEnabled(bool enabled) = 0;
    virtual void setCursor(Cursor cursor) = 0;
    // The name popup of `pile` at `at`, or none.
    virtual void showPopup(std::optional<int> pile, Point at = {}) = 0;
    virtual int popupPile() = 0;  // −1 when no popup is shown

    // What the game reports: the end of a game, and what is to be stored.
    virtual void report(const GameEvent& event) = 0;
};

}  // namespace mukur3
