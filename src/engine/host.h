// What the engine needs from the view and the platform. The window implements it with Qt; the
// headless host draws nothing, keeps a virtual clock and replays scripted input.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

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
    enum class Kind { CardImage, Fill, Outline };
    Kind kind = Kind::CardImage;
    Rect rect{};
    Card card = kNoCard;       // CardImage: the face, or the back when the byte is face down
    std::uint32_t colour = 0;  // Fill: 0x00BBGGRR
};

enum class Cursor { Arrow, Hand };

// The four sounds, by their resource numbers.
enum class Sound : int { Fly = 10000, Turn = 10001, Place = 10002, Clear = 10003 };

class Host {
  public:
    virtual ~Host() = default;

    // Painting. paintTable composes the whole table (or stock and waste only) off screen from a
    // board: the engine's own, or a scene of an animation; nothing reaches the view until showArea.
    virtual void paintTable(const Board& board, bool stockOnly) = 0;
    virtual void showArea(const Rect& area) = 0;
    // Draws a card (its back when face down) straight onto the view.
    virtual void drawCardOnView(const Rect& rect, Card card) = 0;
    // One animation frame: the off-screen table inside `area`, the sprites over it, copied to the view.
    virtual void drawFrame(const Rect& area, std::span<const Sprite> sprites) = 0;
    // The card faces carry a frame in their building colour in Game1, black otherwise.
    virtual void reframeCards(GameKind kind) = 0;

    // Pointer and input, in table coordinates.
    virtual Point pointer() = 0;
    virtual void setPointer(Point p) = 0;
    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;
    // The platform's start-drag distance in pixels: a release whose pointer has moved less than
    // this from the press (along x plus along y) is a click.
    virtual int startDragDistance() = 0;

    // Time.
    virtual std::uint32_t tickCount() = 0;  // milliseconds
    virtual void sleep(std::uint32_t ms) = 0;
    virtual double timeOfDay() = 0;  // fraction of a day
    virtual std::int64_t calendarSeconds() = 0;
    // The number of a new deal that no one asked a number for: `fromClock` (the calendar clock's),
    // or another the host prefers, such as the next one that can be won.
    virtual std::uint32_t chooseDeal(std::uint32_t fromClock) = 0;

    // Feedback.
    virtual void playSound(Sound id) = 0;
    virtual void beep(int type) = 0;
    virtual void showScore(std::int32_t score) = 0;
    virtual void showElapsed(double days) = 0;
    virtual void setUndoEnabled(bool enabled) = 0;
    virtual void setCursor(Cursor cursor) = 0;
    virtual void showPopup(int pile, Point at) = 0;
    virtual void hidePopup() = 0;
    virtual int popupPile() = 0;  // −1 when no popup is shown

    // True once the window is closing or the program has been told to stop: the end of a cleared
    // game stops at once (its waits return, its finale is broken off).
    virtual bool stopRequested() = 0;

    // The table is cleared, and every frame before it shown: the window runs
    // Engine::endClearedGame(finale) from its event loop; the headless host only records it, so
    // that a script can look at the cleared table first.
    virtual void playClearSequence(int finale) = 0;

    // The drawing, questions and storage of the end of a cleared game, which the engine runs.
    virtual void flashTable() = 0;       // the table in negative for a moment
    virtual void showClearBanner() = 0;  // "clear" zooming across the table
    virtual void showBreakHint(bool shown) = 0;
    // Finale 0..5 on the emptied table, adding its bonus through Engine::addPoints as its cards
    // land, until it ends or is broken off.
    virtual void playFinale(int finale) = 0;
    virtual void highScoresChanged() = 0;                     // saved as soon as they change
    virtual void gameFinished(const GameResult& result) = 0;  // into the statistics, saved at once
    virtual double localDateTime() = 0;  // days since 30 December 1899, the time as the fraction
};

}  // namespace mukur3
