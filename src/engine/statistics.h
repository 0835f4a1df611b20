// Statistics for each game kind, level and draw mode: games played and won, streaks, the best
// score and the fastest clear, and the last results; how a game's result updates them, and the
// text each record is stored as.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings.h"

namespace mukur3 {

inline constexpr int kStatisticsLevels = 7;
inline constexpr std::size_t kStatisticsRecords = kGameKinds * kStatisticsLevels * 2;
// The results a record keeps for its chart, oldest first.
inline constexpr std::size_t kRecentResults = 20;

// Which record a game counts in.
struct StatisticsKey {
    GameKind kind = GameKind::Game1;
    int level = 0;  // 0..6 (A..G)
    bool drawsThree = false;

    // The record of the game the settings deal: a level outside 0..6 counts as the nearest one.
    static StatisticsKey of(const Settings& settings);
    static StatisticsKey at(std::size_t index);
    std::size_t index() const;
    // The record's name in the store, "Game1-A-1": kind, level letter, cards drawn at a time.
    std::string name() const;
    friend bool operator==(const StatisticsKey&, const StatisticsKey&) = default;
};

// One finished game: cleared or not, its final score and the time it was played for.
struct GameResult {
    StatisticsKey key;
    bool cleared = false;
    std::int32_t score = 0;
    std::uint32_t seconds = 0;
};

struct StatisticsRecord {
    std::uint32_t played = 0;
    std::uint32_t won = 0;
    std::uint32_t currentStreak = 0;  // wins since the last loss
    std::uint32_t longestStreak = 0;
    std::int32_t bestScore = 0;            // of the cleared games, as the high scores are
    std::optional<std::uint32_t> fastest;  // seconds, of the cleared games
    std::string recent;                    // 'W' or 'L' for each of the last results, oldest first

    bool empty() const { return played == 0; }
    double winPercent() const { return played == 0 ? 0.0 : 100.0 * won / played; }
    void add(const GameResult& result);
    friend bool operator==(const StatisticsRecord&, const StatisticsRecord&) = default;
};

using Statistics = std::array<StatisticsRecord, kStatisticsRecords>;

// "played won current longest best fastest recent", space-separated: "4 3 1 2 900 200 WWLW", with
// "-" for no fastest clear or no results yet.
std::string recordText(const StatisticsRecord& record);
// The record a stored text holds; nothing when the text is damaged or its numbers contradict each
// other.
std::optional<StatisticsRecord> parseRecord(std::string_view text);

}  // namespace mukur3
