/*
 * Checks the saved-game round trip. SavedGameTest plays a short seeded game through the fixture's
 * engine, takes engine.savedGame(), and passes it through encodeSavedGame and decodeSavedGame. The
 * resumed game runs in a separate Engine with its own settings and host, so only the saved game
 * carries state, and it is compared with the board it came from. Damaged texts are made from one
 * valid SavedGameText, either by editing a key or by decoding, moving a card and re-encoding. Each
 * must be refused with a non-empty problem(). Times are fractions of a day, and elapsedDays counts
 * on across midnight.
 */
#include <cmath>
#include <functional>

#include "engine/score.h"
#include "fixture.h"

namespace mukur3::test {
namespace {

class SavedGameTest : public EngineTest {
  protected:
    // A deal of `kind` played a few moves on: the first legal one each time, then a draw, so that
    // the waste, the undo copy and the score hold something.
    void playSome(int kind, int draw) {
        // The settings set here are the ones ResumedGameIsTheGameThatWasLeft reads back from the
        // resumed engine: the draw mode, Level 3 and SETCARD 0.
        startKind(kind);
        settings.bAnime = false;
        settings.MEKURI = static_cast<std::uint8_t>(draw);
        settings.Level = 3;
        settings.SETCARD = 0;
        // The deal starts at 0.25 of a day and the clock is moved 0.0125 on after the final draw,
        // so the saved elapsed time is exactly 0.0125.
        host.setTimeOfDay(0.25);
        // The seed differs by kind, so the resumed dealNumber shows which deal came back.
        engine.newGame(1234567u + static_cast<std::uint32_t>(kind));
        settle();
        // At most six moves, stopping early when none is legal; each is committed through the
        // engine so the undo copy and score follow it.
        for (int i = 0; i < 6; ++i) {
            const auto moves = legalMoves(board, settings);
            if (moves.empty()) break;
            engine.commit(moves.back());
        }
        // A draw comes last, so the waste holds cards and the undo copy is live when the game is
        // saved.
        engine.commit(Move::draw());
        host.setTimeOfDay(0.25 + 0.0125);
    }

    // Every damage case starts from this text: kind 0 with draw one, whose columns and foundations
    // the pile pickers below assume.
    SavedGameText validText() {
        playSome(0, 1);
        return encodeSavedGame(engine.savedGame());
    }
};

// Quit, start again, resume: the same table, undo copy, score and rules, and the clock goes on
// from the time played, not from the time of day.
TEST_F(SavedGameTest, ResumedGameIsTheGameThatWasLeft) {
    // Kinds 0 to 2 in both draw modes, six saved games in all.
    for (int kind = 0; kind < 3; ++kind) {
        for (int draw = 0; draw < 2; ++draw) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " draw " << draw);
            playSome(kind, draw);
            // Copied before any resume, so the comparison is with the table as it was left.
            const Board left = board;
            const SavedGame saved = engine.savedGame();
            EXPECT_NEAR(saved.elapsed, 0.0125, 1e-12);
            // Decoding the encoded text must give back a SavedGame equal to the one taken.
            const SavedGameReading read = decodeSavedGame(encodeSavedGame(saved));
            ASSERT_TRUE(read.game) << read.problem();
            EXPECT_EQ(*read.game, saved);

            Settings freshSettings;
            HeadlessHost freshHost;
            // A separate engine with its own settings and host, so nothing but the saved game can
            // carry the deal over.
            Engine fresh(freshSettings, freshHost);
            fresh.start();
            fresh.resizeView(552, 406);
            // Resumed half a day after the deal began at 0.25; were the clock restarted from the
            // saved time of day, elapsedDays would give 0.5, not 0.0125.
            freshHost.setTimeOfDay(0.75);
            fresh.resumeGame(*read.game);
            EXPECT_EQ(freshSettings.GAME, kind);
            EXPECT_EQ(freshSettings.MEKURI, draw);
            EXPECT_EQ(freshSettings.Level, 3);
            EXPECT_EQ(freshSettings.SETCARD, 0);
            EXPECT_EQ(fresh.dealNumber, 1234567u + static_cast<std::uint32_t>(kind));
            EXPECT_EQ(fresh.board.pileCount, left.pileCount);
            // Only the slots in use, up to the left board's count for each pile, are compared.
            for (int p = 0; p < kPiles; ++p) {
                for (int slot = 0; slot < left.count(p); ++slot)
                    EXPECT_EQ(fresh.board.at(p, slot), left.at(p, slot)) << p << ' ' << slot;
            }
            EXPECT_EQ(fresh.board.fanCount, left.fanCount);
            EXPECT_EQ(fresh.board.score, left.score);
            EXPECT_EQ(fresh.board.foundationEnd, left.foundationEnd);
            EXPECT_EQ(fresh.board.tableauEnd, left.tableauEnd);
            EXPECT_NEAR(elapsedDays(fresh.board.startTime, 0.75), 0.0125, 1e-12);
            // The undo copy works as it did before the exit.
            ASSERT_TRUE(fresh.board.undoAvailable);
            // Both engines undo the same last move, so their boards must match again afterwards.
            fresh.MenuUndoClick();
            engine.MenuUndoClick();
            settle();
            EXPECT_EQ(fresh.board.pileCount, board.pileCount);
            EXPECT_EQ(fresh.board.score, board.score);
        }
    }
}

// A game left shortly before midnight keeps counting up after it.
TEST_F(SavedGameTest, ClockGoesOnOverMidnight) {
    playSome(1, 0);
    SavedGame saved = engine.savedGame();
    // The time played is set to 0.1 day and the game resumed at 0.05, so it began before midnight;
    // elapsedDays must still give 0.1 now and 0.11 a hundredth of a day later.
    saved.elapsed = 0.1;
    host.setTimeOfDay(0.05);
    engine.resumeGame(saved);
    settle();
    EXPECT_NEAR(elapsedDays(board.startTime, 0.05), 0.1, 1e-12);
    EXPECT_NEAR(elapsedDays(board.startTime, 0.06), 0.11, 1e-12);
}

// inProgress is false before any deal, true once a deal is made, and false again after the
// cleared-game end.
TEST_F(SavedGameTest, NothingDealtOrClearedIsNoGameInProgress) {
    startKind(0);
    EXPECT_FALSE(engine.inProgress());
    settings.bAnime = false;
    engine.newGame(5u);
    settle();
    EXPECT_TRUE(engine.inProgress());
    engine.endClearedGame(0);
    settle();
    EXPECT_FALSE(engine.inProgress());
}

// Each damage alone is enough for the saved game to be refused with a reason.
TEST_F(SavedGameTest, DamagedSavedGamesAreRefused) {
    using Damage = std::function<void(SavedGameText&)>;
    // Damage makers: set replaces or adds one key's value, erase removes the key, and piles edits
    // the Piles text in place.
    auto set = [](const char* key, const char* value) -> Damage {
        return [=](SavedGameText& t) { t[key] = value; };
    };
    auto erase = [](const char* key) -> Damage { return [=](SavedGameText& t) { t.erase(key); }; };
    // The card bytes of Piles, to be rearranged.
    auto piles = [](std::function<void(std::string&)> change) -> Damage {
        return [=](SavedGameText& t) { change(t["Piles"]); };
    };
    // Index of the first card's two hex digits in a Piles text, skipping any leading '/'
    // separators.
    auto firstCard = [](const std::string& p) { return p.find_first_not_of('/'); };
    // A stock card that `fits` laid on the pile `onto` picks, face down or up: every card still once,
    // the piles readable, but no deal or move lays cards so.
    using PilePick = std::function<int(const PileCards&, const PileCounts&)>;
    using CardPick = std::function<bool(Card, const PileCards&, const PileCounts&, int)>;
    auto stockCardOnto = [](const char* key, PilePick onto, bool faceDown, CardPick fits) -> Damage {
        return [=](SavedGameText& t) {
            // Works on the decoded game rather than the text, so the result is still well-formed
            // text and only the position is wrong.
            SavedGame g = *decodeSavedGame(t).game;
            // The key chooses which copy of the table is edited: the undo piles or the live ones.
            const bool undo = std::string_view(key) == "UndoPiles";
            PileCards& cards = undo ? g.undoPileCards : g.pileCards;
            PileCounts& counts = undo ? g.undoPileCount : g.pileCount;
            const int pile = onto(cards, counts);
            auto& stock = cards[kStock];
            const auto end = stock.begin() + counts[kStock];
            // The first stock card, among the stock's counted slots in stored order, that `fits`
            // accepts for the chosen pile.
            const auto at =
                std::find_if(stock.begin(), end, [&](Card c) { return fits(c, cards, counts, pile); });
            ASSERT_NE(at, end) << key;
            // The face-down bit is added only when asked; the card itself is unchanged, so no card
            // is doubled or lost.
            const Card card = static_cast<Card>(*at | (faceDown ? kFaceDownBit : 0));
            // The stock is closed up over the taken card before its count drops, and the card goes
            // into the target pile's next free slot, whose count then rises.
            std::copy(at + 1, end, at);
            --counts[kStock];
            const auto p = static_cast<std::size_t>(pile);
            cards[p][static_cast<std::size_t>(counts[p]++)] = card;
            t = encodeSavedGame(g);
        };
    };
    // Game1: a column whose top card lies face up, and an empty foundation.
    const PilePick faceUpColumn = [](const PileCards& cards, const PileCounts& counts) {
        // Columns are piles 6 to 12 here, and the last slot below a pile's count is its top card.
        for (std::size_t p = 6; p <= 12; ++p) {
            if (counts[p] > 0 && isFaceUp(cards[p][static_cast<std::size_t>(counts[p] - 1)]))
                return static_cast<int>(p);
        }
        return -1;
    };
    const PilePick emptyFoundation = [](const PileCards&, const PileCounts& counts) {
        // Foundations run from kFirstFoundation up to pile 5.
        for (std::size_t p = kFirstFoundation; p < 6; ++p) {
            if (counts[p] == 0) return static_cast<int>(p);
        }
        return -1;
    };
    const CardPick notBuilding = [](Card c, const PileCards& cards, const PileCounts& counts, int pile) {
        const auto p = static_cast<std::size_t>(pile);
        const Card top = cards[p][static_cast<std::size_t>(counts[p] - 1)];
        // Rejects only a card whose month is one below the top's and whose colour differs, so the
        // chosen card never builds on that top.
        return !(cardMonth(c) + 1 == cardMonth(top) && isRedCard(c) != isRedCard(top));
    };
    const CardPick anyCard = [](Card, const PileCards&, const PileCounts&, int) { return true; };
    // Month 0 is left out: ClearedTableIsRefused fills each foundation with month m in slot m, so
    // a month-0 card on an empty foundation would be in order.
    const CardPick notJanuary = [](Card c, const PileCards&, const PileCounts&, int) {
        return cardMonth(c) != 0;
    };
    const struct {
        const char* what;
        Damage damage;
    } cases[] = {
        {"kind missing", erase("Kind")},
        {"kind out of range", set("Kind", "3")},
        {"kind signed", set("Kind", "-0")},
        {"level out of range", set("Level", "7")},
        {"level not a number", set("Level", "C")},
        {"draw out of range", set("Draw", "2")},
        {"pairing out of range", set("Pairing", "2")},
        {"practice out of range", set("Practice", "2")},
        {"score negative", set("Score", "-1")},
        {"score beyond 32 bits", set("Score", "2147483648")},
        {"score with blanks", set("Score", " 12")},
        {"elapsed a whole day", set("Elapsed", "1")},
        {"elapsed negative", set("Elapsed", "-0.01")},
        {"elapsed not a number", set("Elapsed", "nan")},
        {"deal beyond 32 bits", set("Deal", "4294967296")},
        {"deal with trailing text", set("Deal", "12a")},
        {"fan out of range", set("Fan", "4")},
        {"fan beyond the waste",
         [](SavedGameText& t) {
             // The waste's cards back on the stock, the spread left as it was.
             SavedGame g = *decodeSavedGame(t).game;
             // Waste cards are appended to the stock in waste order and the waste is emptied,
             // while fanCount keeps the spread the draw left, now larger than the waste.
             for (std::int32_t i = 0; i < g.pileCount[kWaste]; ++i) {
                 g.pileCards[kStock][static_cast<std::size_t>(g.pileCount[kStock]++)] =
                     g.pileCards[kWaste][static_cast<std::size_t>(i)];
             }
             g.pileCount[kWaste] = 0;
             t = encodeSavedGame(g);
         }},
        {"piles missing", erase("Piles")},
        {"piles empty", set("Piles", "")},
        {"a pile too few", piles([](std::string& p) { p.erase(p.rfind('/'), 1); })},
        {"a pile too many", piles([](std::string& p) { p += '/'; })},
        {"odd digits", piles([&](std::string& p) { p.erase(firstCard(p), 1); })},
        {"not hexadecimal", piles([&](std::string& p) { p.replace(firstCard(p), 2, "zz"); })},
        {"signed byte", piles([&](std::string& p) { p.replace(firstCard(p), 2, "-0"); })},
        {"month 13", piles([&](std::string& p) { p.replace(firstCard(p), 2, "c0"); })},
        {"reserved bit", piles([&](std::string& p) { p[firstCard(p) + 1] = '8'; })},
        {"a card twice", piles([&](std::string& p) {
             // Copies the first card's two digits over the card after it, which needs that pile to
             // hold at least two cards.
             const std::size_t a = firstCard(p);
             p.replace(a + 2, 2, p.substr(a, 2));
         })},
        {"a card missing", piles([&](std::string& p) { p.erase(firstCard(p), 2); })},
        {"a card in a pile the kind has not", piles([&](std::string& p) {
             // The first card is moved to the end of the text, into the last pile, so the number
             // of piles and of cards stays the same.
             const std::string card = p.substr(firstCard(p), 2);
             p.erase(firstCard(p), 2);
             p += card;
         })},
        {"a face-down card in the stock", piles([&](std::string& p) { p[firstCard(p) + 1] = '4'; })},
        {"the piles of another kind", set("Kind", "2")},
        {"a foundation out of order", stockCardOnto("Piles", emptyFoundation, false, notJanuary)},
        {"a column out of order", stockCardOnto("Piles", faceUpColumn, false, notBuilding)},
        {"a face-down card on a face-up one", stockCardOnto("Piles", faceUpColumn, true, anyCard)},
        {"undo copy with a column out of order",
         stockCardOnto("UndoPiles", faceUpColumn, false, notBuilding)},
        {"undo copy with a card twice",
         [](SavedGameText& t) {
             // Writes the undo text's first two characters over the next two, which needs the undo
             // text to start with a card rather than a '/'.
             std::string& p = t["UndoPiles"];
             p.replace(2, 2, p.substr(0, 2));
         }},
    };
    // Each case starts from a fresh copy of the same valid text, so every damage is tried alone.
    const SavedGameText valid = validText();
    ASSERT_TRUE(decodeSavedGame(valid).game) << decodeSavedGame(valid).problem();
    // The undo cases need this key: t["UndoPiles"] on a missing key would edit an empty string.
    ASSERT_TRUE(valid.contains("UndoPiles"));
    for (const auto& c : cases) {
        SavedGameText text = valid;
        c.damage(text);
        const SavedGameReading read = decodeSavedGame(text);
        EXPECT_FALSE(read.game) << c.what;
        EXPECT_FALSE(read.problem().empty()) << c.what;
    }
    // What the reader takes, the solver takes too: one check of a position for both.
    const SavedGame game = *decodeSavedGame(valid).game;
    // Only the cards and counts are copied into a Board; positionProblem with Game1's kind must
    // find nothing wrong in a position the reader accepted.
    Board read;
    read.pileCards = game.pileCards;
    read.pileCount = game.pileCount;
    EXPECT_EQ(positionProblem(read, kindFor(GameKind::Game1)), nullptr);
}

// A table that has been cleared is no game to go on with.
TEST_F(SavedGameTest, ClearedTableIsRefused) {
    // Every card goes onto the foundations: foundation k holds makeCard(m, k) in slot m for each
    // month m, and everything else keeps SavedGame's defaults.
    SavedGame game;
    for (int m = 0; m < kMonths; ++m) {
        for (int k = 0; k < kCardsPerMonth; ++k)
            game.pileCards[static_cast<std::size_t>(kFirstFoundation + k)][static_cast<std::size_t>(m)] =
                makeCard(m, k);
    }
    for (int k = 0; k < kCardsPerMonth; ++k)
        game.pileCount[static_cast<std::size_t>(kFirstFoundation + k)] = kMonths;
    // A position that is already cleared must decode to no game, with a reason.
    const SavedGameReading read = decodeSavedGame(encodeSavedGame(game));
    EXPECT_FALSE(read.game);
    EXPECT_FALSE(read.problem().empty());
}

}  // namespace
}  // namespace mukur3::test
