// The rules that differ by game kind, each kind in one small class: the deal, where a dropped card
// goes, when the table is cleared and the order in which the keyboard steps through the piles.
#pragma once

#include <functional>
#include <span>

#include "engine/card.h"
#include "engine/geometry.h"

namespace mukur3 {

class Engine;
struct Board;

// Deals the next stock card onto a pile.
using DealFn = std::function<void(int pile, bool faceDown)>;

class GameRules {
  public:
    virtual ~GameRules() = default;
    virtual void deal(int level, const DealFn& dealNext) const = 0;
    // 0 = no target; p > 0 = move to pile p; −p = pair with the top card of pile p.
    virtual int dropTarget(const Engine& engine, Card card, const Rect& rect) const = 0;
    virtual bool isHighlightTarget(int origin, int target) const = 0;
    virtual bool isCleared(const Board& board) const = 0;
    // Game2 and Game3 remove pairs; Game1 builds.
    virtual bool removesPairs() const = 0;
    // Every pile the kind plays with, in the keyboard's stepping order.
    virtual std::span<const int> pileOrder() const = 0;
};

const GameRules& rulesFor(int gameKind);

// Two cards pair when they share a month, or (setCard = 1) when their months add up to 13.
bool cardsPair(Card a, Card b, int setCard);

// A Game1 foundation starts with a January card and goes on with the same card of the next month.
bool foundationTakes(const Board& board, int pile, Card card);

// Game3 free spots of the bottom row: marked once the rows above them are cleared (the level
// allowing), open to a card while they are also empty.
bool isFreeSpotCleared(const Board& board, int level, int spot);
bool isFreeSpotOpen(const Board& board, int level, int spot);

}  // namespace mukur3
