/*
 * Maps a game to one of 42 records (three kinds, seven levels, two draw modes) through
 * StatisticsKey, whose index and at convert a key to its array slot and back.
 * StatisticsRecord::add folds one finished game into a record. recordText writes a record as seven
 * space-separated fields, and parseRecord reads them back, refusing any text whose fields
 * contradict one another.
 */
#include "engine/statistics.h"

#include <algorithm>
#include <vector>

#include "formats/settings_text.h"

namespace mukur3 {

namespace {

// Counts and times stay within what the store's integers read back.
constexpr std::uint32_t kMost = 2147483647;

// The blank-separated fields. (No std::views::split: the fuzzing build's clang cannot compile it
// with this standard library.)
std::vector<std::string_view> fields(std::string_view text) {
    // Runs of spaces count as one separator, and spaces at either end give no empty field: "  4  3
    // " gives "4" and "3", and blank text gives none. On the last field find returns npos, which
    // min turns into the rest of the text.
    std::vector<std::string_view> parts;
    while (true) {
        const auto start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) return parts;
        text.remove_prefix(start);
        const auto end = std::min(text.find(' '), text.size());
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
}

// Text that parseInteger rejects gives nothing, and so does a negative number, so a stored "-1"
// makes the whole record unreadable.
std::optional<std::uint32_t> count(std::string_view text) {
    const auto value = parseInteger(text);
    if (!value || *value < 0) return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

}  // namespace

// A Level of 9 counts as G (6) and one of -1 as A (0); a GAME outside 0..2 counts as Game1 through
// gameKind.
StatisticsKey StatisticsKey::of(const Settings& settings) {
    return {gameKind(settings), std::clamp(settings.Level, 0, kStatisticsLevels - 1), settings.drawsThree()};
}

// This undoes index: index 33 gives kind 33 / 14 = 2 (Game3), level 33 / 2 % 7 = 2 (C), and, since
// 33 is odd, three cards drawn.
StatisticsKey StatisticsKey::at(std::size_t index) {
    const auto levels = static_cast<std::size_t>(kStatisticsLevels);
    return {static_cast<GameKind>(index / (levels * 2)), static_cast<int>(index / 2 % levels),
            index % 2 == 1};
}

// The kind comes first, then the level, with the draw mode in the lowest bit: Game3, level C,
// three cards gives (2 * 7 + 2) * 2 + 1 = 33.
std::size_t StatisticsKey::index() const {
    return (static_cast<std::size_t>(kind) * kStatisticsLevels + static_cast<std::size_t>(level)) * 2 +
           (drawsThree ? 1 : 0);
}

std::string StatisticsKey::name() const {
    return "Game" + std::to_string(static_cast<int>(kind) + 1) + '-' + static_cast<char>('A' + level) +
           (drawsThree ? "-3" : "-1");
}

// Once played reaches kMost the record stops changing altogether, wins and streaks included.
// bestScore starts at 0, so a cleared game's negative score leaves it there; the first clear sets
// fastest to that game's own time.
void StatisticsRecord::add(const GameResult& result) {
    if (played == kMost) return;  // full: a count that wrapped would read as damaged
    ++played;
    if (result.cleared) {
        ++won;
        ++currentStreak;
        longestStreak = std::max(longestStreak, currentStreak);
        bestScore = std::max(bestScore, result.score);
        const std::uint32_t seconds = std::min(result.seconds, kMost);
        fastest = std::min(fastest.value_or(seconds), seconds);
    } else {
        currentStreak = 0;
    }
    recent += result.cleared ? 'W' : 'L';
    // Only the last kRecentResults letters are kept: a 21st result drops the oldest.
    if (recent.size() > kRecentResults) recent.erase(0, recent.size() - kRecentResults);
}

std::string recordText(const StatisticsRecord& r) {
    return std::to_string(r.played) + ' ' + std::to_string(r.won) + ' ' + std::to_string(r.currentStreak) +
           ' ' + std::to_string(r.longestStreak) + ' ' + std::to_string(r.bestScore) + ' ' +
           (r.fastest ? std::to_string(*r.fastest) : "-") + ' ' + (r.recent.empty() ? "-" : r.recent);
}

std::optional<StatisticsRecord> parseRecord(std::string_view text) {
    const auto parts = fields(text);
    if (parts.size() != 7) return std::nullopt;
    const auto played = count(parts[0]);
    const auto won = count(parts[1]);
    const auto current = count(parts[2]);
    const auto longest = count(parts[3]);
    const auto best = count(parts[4]);
    if (!played || !won || !current || !longest || !best) return std::nullopt;
    StatisticsRecord r{*played, *won, *current, *longest, static_cast<std::int32_t>(*best), {}, {}};
    if (parts[5] != "-") {
        r.fastest = count(parts[5]);
        if (!r.fastest) return std::nullopt;
    }
    if (parts[6] != "-") r.recent = parts[6];
    // The streaks must fit inside the counts: won <= played, longest <= won, current <= longest.
    if (!(r.won <= r.played && r.longestStreak <= r.won && r.currentStreak <= r.longestStreak)) {
        return std::nullopt;
    }
    // A score and a time come only with a cleared game.
    if (r.fastest.has_value() != (r.won > 0) || (r.won == 0 && r.bestScore != 0)) return std::nullopt;
    // There is one letter per game until the chart is full: 4 games played need 4 letters, and 30
    // need 20.
    if (r.recent.size() != std::min<std::size_t>(kRecentResults, r.played) ||
        r.recent.find_first_not_of("WL") != std::string::npos) {
        return std::nullopt;
    }
    const auto wins = static_cast<std::uint32_t>(std::ranges::count(r.recent, 'W'));
    const auto losses = static_cast<std::uint32_t>(r.recent.size()) - wins;
    // The kept letters cannot show more wins or more losses than the totals hold.
    if (wins > r.won || losses > r.played - r.won) return std::nullopt;
    // The results kept end with the current streak: all of them wins when it is longer.
    const auto lastLoss = r.recent.rfind('L');
    const std::size_t trailingWins =
        lastLoss == std::string::npos ? r.recent.size() : r.recent.size() - lastLoss - 1;
    // When a loss is kept, the wins after it are the whole current streak: "WWLW" needs a current
    // streak of 1. With no loss kept, the streak may reach back past the kept letters.
    if (lastLoss != std::string::npos ? trailingWins != r.currentStreak : trailingWins > r.currentStreak) {
        return std::nullopt;
    }
    return r;
}

}  // namespace mukur3
