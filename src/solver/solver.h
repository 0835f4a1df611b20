// Can the table still be cleared from this position, knowing the face-down cards? A complete search
// over the rules' moves, bounded by positions, time and memory, and cancellable from another thread.
// Each call is independent: one search per thread may run at the same time.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/board.h"
#include "engine/move.h"
#include "engine/settings.h"

namespace mukur3 {

enum class Verdict : std::uint8_t {
    Winnable,    // with a line of moves, replayed through the rules and seen to clear the table
    Unwinnable,  // every line of play was searched
    Unknown,     // a budget ran out first
};
std::string_view verdictName(Verdict verdict);

struct SolveLimits {
    std::uint64_t maxPositions = 0;       // distinct positions searched; 0: no limit
    std::chrono::milliseconds maxTime{};  // wall clock; zero: no limit
    std::size_t maxBytes = std::size_t{128} << 20;
    const std::atomic<bool>* cancel = nullptr;  // set from any thread to stop the search soon
    // Positions searched so far, written now and then for a progress display.
    std::atomic<std::uint64_t>* progress = nullptr;
};

// Why a search ended without a verdict.
enum class StopReason : std::uint8_t { None, Positions, Time, Memory, Cancelled, LineRejected };

struct SolveResult {
    Verdict verdict = Verdict::Unknown;
    StopReason stop = StopReason::None;
    // For a winnable position: every move from the given position to the cleared table.
    std::vector<Move> line;
    std::uint64_t positions = 0;
    std::size_t peakBytes = 0;
    std::chrono::microseconds elapsed{};
};

// The board must be a position of play for the settings' kind (as dealt and moved by the rules);
// anything else throws std::invalid_argument. The fan, score, times and undo copy are ignored.
SolveResult solve(const Board& board, const Settings& settings, const SolveLimits& limits = {});

// The deal the engine makes for the settings when its calendar clock reads `seconds`.
Board dealFor(const Settings& settings, std::int64_t seconds);

}  // namespace mukur3
