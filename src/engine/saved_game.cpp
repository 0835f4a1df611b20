/*
 * Turns a SavedGame into named text values and back. encodeSavedGame writes numbers in decimal,
 * piles as hexadecimal card bytes and the clock through exactText. decodeSavedGame reads every
 * value through Reader, whose checks throw Bad at the first problem. Its single catch turns that
 * problem into a SavedGameReading that holds the message and the key. Piles pass through readPiles
 * and then playable, which needs the arrays that readPiles has filled.
 */
#include "engine/saved_game.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <cmath>

#include "engine/kinds/kind.h"
#include "formats/settings_text.h"

namespace mukur3 {

namespace {

// Written bytes always use lower-case digits; reading with from_chars in base 16 accepts either
// case.
constexpr char kHex[] = "0123456789abcdef";

std::string pilesText(const PileCards& cards, const PileCounts& counts) {
    std::string text;
    for (std::size_t pile = 0; pile < cards.size(); ++pile) {
        if (pile > 0) text += '/';
        // Only slots below the count are written, so empty piles leave nothing between separators:
        // two empty piles and then one card give "//" and two digits.
        for (std::int32_t slot = 0; slot < counts[pile]; ++slot) {
            const Card c = cards[pile][static_cast<std::size_t>(slot)];
            // The high nibble comes first: byte 0x3A is written as '3' and then 'a'.
            text += kHex[c >> 4];
            text += kHex[c & 0x0F];
        }
    }
    return text;
}

// The shortest text that reads back as the same double: the clock goes on exactly.
std::string exactText(double value) {
    std::array<char, 32> text{};
    // With no format given, to_chars writes the shortest text that parses back to the same double.
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), end};
}

// Thrown with the player's reason; caught once in decodeSavedGame.
struct Bad {
    std::string key;
    const char* why;
};

class Reader {
  public:
    explicit Reader(const SavedGameText& text) : text_(text) {}

    const std::string* find(const std::string& key) const {
        const auto found = text_.find(key);
        return found == text_.end() ? nullptr : &found->second;
    }
    // A missing key throws with that key named; optional values go through find instead.
    const std::string& need(const std::string& key) const {
        if (const std::string* value = find(key)) return *value;
        throw Bad{key, MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 がありません")};
    }
    // A decimal number without sign, blanks or anything after it, within low..high.
    template <typename T>
    T number(const std::string& key, std::uint64_t low, std::uint64_t high) const {
        return number<T>(key, need(key), low, high);
    }
    template <typename T>
    static T number(const std::string& key, const std::string& text, std::uint64_t low, std::uint64_t high) {
        // Parsed as uint64_t whatever T is, so a minus or plus sign fails the parse, and the range
        // check runs before narrowing to T.
        std::uint64_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // "12a" parses as 12 but stops short of the end, so it is rejected like text that does not
        // parse at all.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            throw Bad{key, MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 が数ではありません")};
        if (value < low || value > high)
            throw Bad{key, MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 が範囲外です")};
        return static_cast<T>(value);
    }

  private:
    const SavedGameText& text_;
};

// A card byte the engine can make: a month, a card within it, face up or down.
bool isCardByte(unsigned byte) {
    return (byte >> 4) < kMonths && (byte & kReservedBit) == 0;
}

void readPiles(const std::string& key, const std::string& text, const Kind& kind, PileCards& cards,
               PileCounts& counts) {
    // Cleared first, so slots above each count hold kNoCard even when reading throws partway
    // through.
    for (auto& pile : cards)
        pile.fill(kNoCard);
    counts.fill(0);
    std::bitset<kDeckSize> seen;
    std::size_t pile = 0;
    // Running while at is no more than the size lets a trailing '/' give one more empty pile:
    // "ab/" reads two piles, the second empty, and at then passes the end.
    for (std::size_t at = 0; at <= text.size(); ++pile) {
        const std::size_t end = std::min(text.find('/', at), text.size());
        // Checked before the piece is read, so the first piece beyond the last pile stops the
        // reading.
        if (pile >= cards.size()) throw Bad{key, MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 の山の数が違います")};
        const std::string_view cardsText = std::string_view(text).substr(at, end - at);
        // Each card takes two hexadecimal digits, so an odd length cannot be split into bytes.
        if (cardsText.size() % 2 != 0 || cardsText.size() / 2 > kPileCapacity)
            throw Bad{key, MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 の札の並びが読めません")};
        const int p = static_cast<int>(pile);
        const PileRole role = kind.role(p);
        // A foundation builds one month each, a place of the pyramid holds one card.
        const std::size_t most = role == PileRole::Unused       ? 0
                                 : role == PileRole::Foundation ? kMonths
                                 : role == PileRole::Pyramid    ? 1
                                                                : kPileCapacity;
        // With a limit of 0, an Unused pile must be empty.
        if (cardsText.size() / 2 > most)
            throw Bad{key, MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 の札の数がこのゲームの山と合いません")};
        for (std::size_t i = 0; i < cardsText.size(); i += 2) {
            unsigned byte = 0;
            // Exactly two characters are read in base 16, and last must reach past both of them,
            // so a pair such as "3g" fails.
            const auto [last, ec] = std::from_chars(cardsText.data() + i, cardsText.data() + i + 2, byte, 16);
            if (ec != std::errc() || last != cardsText.data() + i + 2 || !isCardByte(byte))
                throw Bad{key, MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 に札でない値があります")};
            const Card c = static_cast<Card>(byte);
            // Only the table's piles hold cards face down.
            if (!isFaceUp(c) && role != PileRole::Column && role != PileRole::Pyramid)
                throw Bad{
                    key, MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 に裏向きの札があってはならない山があります")};
            const auto index = static_cast<std::size_t>(cardIndex(c));
            // A card that shows up twice anywhere across the piles is rejected.
            if (seen[index]) throw Bad{key, MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 に同じ札が二枚あります")};
            seen[index] = true;
            cards[pile][static_cast<std::size_t>(counts[pile]++)] = c;
        }
        at = end + 1;
    }
    // Fewer pieces than piles is rejected too, so the number of pieces must match the piles
    // exactly.
    if (pile != cards.size()) throw Bad{key, MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 の山の数が違います")};
    // With the duplicate check, this means every card of the deck lies in exactly one slot.
    if (!seen.all()) throw Bad{key, MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 に足りない札があります")};
}

// The piles read, as a board. They may still lie as no deal and no move lay them (a column out of
// order, say): the solver and the moves would then meet a position they are not made for.
Board playable(const std::string& key, const PileCards& cards, const PileCounts& counts, const Kind& kind) {
    Board board;
    board.pileCards = cards;
    board.pileCount = counts;
    // Any problem that positionProblem reports rejects the piles.
    if (positionProblem(board, kind))
        throw Bad{key, MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 の札がゲームではありえない並びです")};
    return board;
}

}  // namespace

SavedGameText encodeSavedGame(const SavedGame& game) {
    // The required keys are always written. Deal and UndoPiles are written only when present, and
    // decoding treats them as optional in the same way.
    SavedGameText text{
        {"Kind", std::to_string(game.kind)},     {"Level", std::to_string(game.level)},
        {"Draw", std::to_string(game.draw)},     {"Pairing", std::to_string(game.pairing)},
        {"Practice", game.practice ? "1" : "0"}, {"Piles", pilesText(game.pileCards, game.pileCount)},
        {"Fan", std::to_string(game.fanCount)},  {"Score", std::to_string(game.score)},
        {"Elapsed", exactText(game.elapsed)},
    };
    if (game.deal) text["Deal"] = std::to_string(*game.deal);
    if (game.undoAvailable) text["UndoPiles"] = pilesText(game.undoPileCards, game.undoPileCount);
    return text;
}

SavedGameReading decodeSavedGame(const SavedGameText& text) {
    const Reader in(text);
    SavedGame game;
    try {
        // Values are checked one after another; the first failure throws, and later keys are never
        // looked at.
        game.kind = in.number<std::uint8_t>("Kind", 0, kGameKinds - 1);
        game.level = in.number<std::int32_t>("Level", 0, 6);
        game.draw = in.number<std::uint8_t>("Draw", 0, 1);
        game.pairing = in.number<std::uint8_t>("Pairing", 0, 1);
        game.practice = in.number<int>("Practice", 0, 1) != 0;
        if (const std::string* deal = in.find("Deal"))
            game.deal = Reader::number<std::uint32_t>("Deal", *deal, 0, UINT32_MAX);
        game.score = in.number<std::int32_t>("Score", 0, INT32_MAX);
        const auto elapsed = parseFloat(in.need("Elapsed"));
        if (!elapsed) throw Bad{"Elapsed", MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 が数ではありません")};
        // The negated test also rejects NaN, which fails every comparison.
        if (!(*elapsed >= 0.0 && *elapsed < 1.0))
            throw Bad{"Elapsed", MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 が範囲外です")};
        game.elapsed = *elapsed;

        // Only GAME is set: the kind of game decides the pile roles that readPiles and playable
        // check against.
        Settings rules;
        rules.GAME = game.kind;
        const Kind& kind = kindOf(rules);
        readPiles("Piles", in.need("Piles"), kind, game.pileCards, game.pileCount);
        game.fanCount = in.number<std::int32_t>("Fan", 0, 3);
        // Read after the piles because the waste count limits it: Fan 3 with two cards in the
        // waste is rejected.
        if (game.fanCount > game.pileCount[kWaste])
            throw Bad{"Fan", MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 が捨て札の数を超えています")};
        // A position that is already cleared is not restored as a game in progress.
        if (kind.isCleared(playable("Piles", game.pileCards, game.pileCount, kind)))
            throw Bad{"Piles", MUKUR3_TRANSLATE_NOOP("SavedGame", "%1 のゲームは終わっています")};
        if (const std::string* undo = in.find("UndoPiles")) {
            readPiles("UndoPiles", *undo, kind, game.undoPileCards, game.undoPileCount);
            // The undo board is only checked and then dropped; only its arrays stay in game.
            playable("UndoPiles", game.undoPileCards, game.undoPileCount, kind);
            game.undoAvailable = true;
        }
    } catch (const Bad& bad) {
        // game stays empty, and the reason and key go to the reading.
        return {std::nullopt, bad.why, bad.key};
    }
    return {game, {}, {}};
}

std::string SavedGameReading::problem() const {
    std::string text = problemText;
    // Only the first "%1" is replaced; a text without one is returned unchanged.
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, problemKey);
    return text;
}

}  // namespace mukur3
