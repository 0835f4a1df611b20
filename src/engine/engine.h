// The game engine: the board, the deal, the move rules, the stock, undo and score, and the logic
// of mouse and keyboard input. It reaches the screen, the pointer and the clock only through Host.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/game_rules.h"
#include "engine/host.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/geometry.h"

namespace mukur3 {

class Engine {
  public:
    Engine(Settings& settings, Host& host);

    Settings& settings;
    Board board;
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
    void newGame();
    void clearBoard(bool draw);
    void shuffleAndGather();
    void dealCard(int pile, int stockSlot, bool faceDown);

    // Moves.
    void pressPile(int pile, int x, int y);
    int dropTarget(Card card, const Rect& rect) const;
    bool isHighlightTarget(int origin, Card card, const Rect& rect) const;
    void autoMoveToFoundation(int pile);
    void turnOver(int pile);

    // Stock and waste.
    void clickStock();
    void drawOne();
    void drawThree();
    void recycleWaste();
    void toggleDrawThree();  // the Deal3 toolbar button

    // Undo.
    void saveUndo();
    void dropUndo();
    void undoMove();
    void MenuUndoClick();  // the Undo menu item, its toolbar button and Backspace

    // Score, time and end of game.
    void addPoints(std::int32_t delta);
    void showScore();
    void timerTick();
    bool checkCleared();

    // Input.
    void ViewMouseDown(MouseButton button, int x, int y);
    void ViewDblClick();
    void ViewMouseMove(int x, int y);
    void FormKeyDown(Key key, bool shift);
    void PointerToPile(int pile);
    void NudgePointer(int dx, int dy);
    int NextPile(int pile) const;
    int PrevPile(int pile) const;
    int pileUnder(Point p) const;  // −1 when neither a pile's spot nor its cards hold p

    const GameRules& rules() const { return rulesFor(gameKind(settings)); }
    // The multiplier that scores an event now.
    double scoreMultiplier() const;

    // A wait of n steps of just over 20 ms on the host's tick count, at most 500.
    void tickWait(int steps);
    void repaint();  // the whole table off screen and onto the view

  private:
    struct Drag;
    Host& host_;
    bool dealAnimating_ = false;

    void sound(int id);
    void paintWithout(int pile, int cards);
    // Flies a picture from one place to another: frames first..last of `denominator` steps of the way.
    void fly(const std::vector<Sprite>& picture, const Rect& from, const Rect& to, int first, int last,
             int denominator, bool pause);
    void animateTurnOver(int pile);
    void dragLoop(Drag& drag);
    void drawDrag(Drag& drag);
    int dragTarget(const Drag& drag) const;
    void dragSingle(int origin, int x, int y);
    void dragRun(int origin, int x, int y);
    void applyBuildDrop(const Drag& drag, int target);
    void applyPairDrop(const Drag& drag, int target);
};

}  // namespace mukur3
