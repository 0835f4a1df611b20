// The game engine: the board, the deal, the move rules, the stock, undo and score, and the logic
// of mouse and keyboard input. It reaches the screen, the pointer and the clock only through Host.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "engine/game.h"
#include "engine/geometry.h"
#include "engine/host.h"
#include "engine/kinds/kind.h"
#include "engine/move.h"
#include "engine/player.h"
#include "engine/random.h"
#include "engine/saved_game.h"
#include "engine/settings.h"
#include "engine/statistics.h"
#include "engine/timeline.h"

namespace mukur3 {

class Engine {
  public:
    Engine(Settings& settings, Host& host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Settings& settings;
    // The game on the table; its board, deal number and practice mode under their own names too.
    Game game;
    Board& board = game.board;
    Layout layout;
    Random random;

    // What the window's creation step does: seed, clear without drawing, empty the table, lay out.
    void start();

    // Geometry.
    void SelectGameKind(int kind);
    void LayoutBoard(int width, int height);
    void resizeView(int width, int height);  // the resize handler: viewRect, then the layout
    Rect CardRect(int pile, int index = -1, int slot = -1) const;
    Rect PileExtent(int pile) const;
    // The rectangle through which the shuffle, the gather and the stock turns repaint.
    Rect stockWasteArea() const;

    // New game and dealing.
    // Deals anew: deal number `deal`, or a new one from the clock.
    void newGame(std::optional<std::uint32_t> deal = std::nullopt);
    std::uint32_t& dealNumber = game.dealNumber;
    void clearBoard(bool draw);
    void shuffleAndGather(std::optional<std::uint32_t> deal = std::nullopt);

    // Moves.
    // A press on a pile's card picks it up (or turns it over): the drag runs until dragInput ends it.
    void pressPile(int pile, int x, int y);
    bool dragging() const { return drag_ != nullptr; }
    // One event for the card or run held: a move follows, a release or a key drops or cancels.
    void dragInput(const InputEvent& event);
    DropTarget dropTarget(Card card, const Rect& rect) const;
    bool isHighlightTarget(int origin, Card card, const Rect& rect) const;
    void autoMoveToFoundation(int pile);
    // Every card home in turn, as double clicks would send them (animated, scored as by hand), the
    // lowest month first, where the game finishes by itself (progress.h).
    void finishByItself();
    void turnOver(int pile);
    // Makes a move through the rules' apply and tells the window what changed; no animation.
    void commit(const Move& move);
    // A move chosen away from the table (a hint taken): made at once, the table redrawn, and a
    // clear played out. An illegal move does nothing.
    void playMove(const Move& move);
    // The same, shown as a player would see it made (the demo's): the stock turns and a card turns
    // over as clicks do, a card flies to where it goes; a run or a pair is placed at once.
    void showMove(const Move& move);

    // Stock and waste.
    void clickStock();
    void toggleDrawThree();  // the Deal3 toolbar button

    // Undo.
    void dropUndo();
    void undoMove();
    void MenuUndoClick();  // the Undo menu item, its toolbar button and Backspace
    void MenuRedoClick();  // practice games only
    bool canUndo() const;
    bool canRedo() const;
    // A practice game (Game::practice) is set by each deal from the option; the option turned on
    // makes the game in play one.
    bool& practice = game.practice;
    void startPractice();

    // A game in progress kept over an exit: cards dealt, and the table not cleared.
    bool inProgress() const;
    SavedGame savedGame();
    // Plays on from a checked saved game: its kind, level, draw and pairing become the settings,
    // and the clock goes on from the time played.
    void resumeGame(const SavedGame& game);

    // Score, time and end of game.
    void addPoints(std::int32_t delta);
    void showScore();
    // The clock panel: the time since the deal, or the time of day until the first deal and after
    // the end of a game.
    void showClock();
    void timerTick();
    bool checkCleared();
    // After a clear: the table emptied at once; the flash, the banner and finale `finale` queued to
    // play (none for a host that draws nothing), the finale's bonus added as it plays, and at its
    // end the score into the high scores (or the clock back to the time of day). The finale's last
    // picture stays on the view: the window asks there whether to play again, then deals or repaints.
    void endClearedGame(std::optional<int> finale);
    // The window closes: the animations still to play are dropped, and a cleared game ends with the
    // points it has.
    void stop();
    HighScores highScores;
    // A game left uncleared (a new deal, another kind or level, quitting) counts as lost once a
    // move was made in it.
    void abandonGame();

    // Input.
    void ViewMouseDown(MouseButton button, int x, int y);
    void ViewDblClick();
    void ViewMouseMove(int x, int y);
    void FormKeyDown(Key key, bool shift);
    void PointerToPile(int pile);
    void NudgePointer(int dx, int dy);
    int NextPile(int pile) const;
    int PrevPile(int pile) const;
    // The pile a pointer position is on for a press, a double click, a hover or the keys, as the
    // kind orders and reaches its piles; −1 for none.
    int pileAt(Point p, Hit hit) const;
    int pileUnder(Point p) const { return pileAt(p, Hit::Keys); }

    const Kind& kind() const { return kindOf(settings); }
    Table table() const { return {board, settings, layout}; }

    // Every change is made at once and drawn after: the animations play on here, in order.
    Player& player() { return player_; }
    bool animating() const { return player_.playing(); }

    // Whether an animation shows its in-between frames: it is on and not instant.
    bool showsFrames() const;
    void repaint();  // the whole table off screen and onto the view

  private:
    struct Drag;
    // After a practice undo or redo: the toolbar, the score and the table as the position has them.
    void showRestored();
    Host& host_;
    Player player_{host_, settings};
    std::unique_ptr<Drag> drag_;

    // The one place a finished game goes into the statistics, through the host.
    void recordGame(bool cleared, double endTime);
    // A cleared table whose end is playing: whether it was cleared (not the developer's button),
    // and when.
    struct Ending {
        bool cleared = false;
        double at = 0.0;
    };
    std::optional<Ending> ending_;
    void finishClearedGame();

    void sound(Sound id);
    void beep(int type);
    // Output in its place behind the animations still to play: at once when none plays. `scene` is
    // the board a PaintTable step paints.
    void output(std::vector<Step> steps, const Board* scene = nullptr);
    // A release this near its press is a click, not a drag.
    bool isClick(Point press, Point release) const;
    void paint(const Board& scene, bool stockOnly = false);
    // Paints the board as it was before the top `cards` of a pile arrived there.
    void paintWithout(int pile, int cards);
    void play(Timeline timeline) { player_.add(std::move(timeline)); }
    void fly(const Picture& picture, const Rect& from, const Rect& to, int first, int last, int denominator,
             bool pause);
    bool reaches(int pile, Point p, Reach reach) const;
    void startDrag(std::unique_ptr<Drag> drag);
    void finishDrag();
    void drawDrag(Drag& drag);
    DropTarget dragTarget(const Drag& drag) const;
    void carryToNextPlace(Drag& drag, bool back);
    // One card sent by the game, not dragged: it flies from its pile to `move.to` and is placed.
    void flyCard(const Move& move);
    void dragSingle(int origin, int x, int y);
    void dragRun(int origin, int x, int y);
    void applyBuildDrop(const Drag& drag, DropTarget target);
    void applyPairDrop(const Drag& drag, DropTarget target);
};

}  // namespace mukur3
