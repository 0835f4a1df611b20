// mukur3-solve: whether the deals of a range of calendar seconds can be cleared, one line a deal.
//
//   mukur3-solve --kind K --level L (--seed S | --seeds FIRST-LAST) [--pairs month|13] [--draw 1|3]
//                [--budget-ms N] [--max-positions N] [--max-mb N] [--jobs N] [--line] [--summary]
//
// Each line: the verdict word, then "seed S moves M positions P ms T kb B", "stop WHY" when no
// verdict was reached, and with --line the moves from the deal to the clear table.
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/settings.h"
#include "solver/solver.h"

namespace {

using namespace mukur3;

struct Options {
    Settings settings;
    std::int64_t first = 0;
    std::int64_t last = -1;
    SolveLimits limits;
    int jobs = 1;
    bool line = false;
    bool summary = false;
};

const char* const kUsage =
    "usage: mukur3-solve --kind 0|1|2 --level 0..6 (--seed S | --seeds FIRST-LAST)\n"
    "                    [--pairs month|13] [--draw 1|3] [--budget-ms N] [--max-positions N]\n"
    "                    [--max-mb N] [--jobs N] [--line] [--summary]\n";

// A whole decimal number within `range`: empty when it is one, else the message that refuses it.
std::string ranged(std::string_view option, std::string_view text, const Range& range, std::int64_t& value) {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size())
        return "bad value for " + std::string(option) + ": " + std::string(text);
    if (ec == std::errc::result_out_of_range || !range.holds(static_cast<double>(v))) {
        return std::string(option) + " out of range " + floatText(range.low) + ".." + floatText(range.high) +
               ": " + std::string(text);
    }
    value = v;
    return {};
}

const Range& storedRange(std::string_view name) {
    return findStoredValue(name)->range;
}

template <typename T>
bool number(std::string_view text, T& value, T low, T high) {
    T v{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return false;
    value = v;
    return true;
}

// The options, or a message saying what is wrong with them.
std::string parse(int argc, char** argv, Options& o) {
    bool kind = false, level = false, seeds = false;
    o.limits.maxTime = std::chrono::milliseconds(2000);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--line") {
            o.line = true;
            continue;
        }
        if (arg == "--summary") {
            o.summary = true;
            continue;
        }
        if (i + 1 >= argc) return "missing value for " + std::string(arg);
        const std::string_view value = argv[++i];
        const std::string bad = "bad value for " + std::string(arg) + ": " + std::string(value);
        std::int64_t n = 0;
        if (arg == "--kind") {
            if (auto refused = ranged(arg, value, storedRange("GAME"), n); !refused.empty()) return refused;
            o.settings.GAME = static_cast<std::uint8_t>(n);
            kind = true;
        } else if (arg == "--level") {
            if (auto refused = ranged(arg, value, storedRange("Level"), n); !refused.empty()) return refused;
            o.settings.Level = static_cast<std::int32_t>(n);
            level = true;
        } else if (arg == "--seed") {
            if (seeds) return bad;
            if (auto refused = ranged(arg, value, kDealNumbers, o.first); !refused.empty()) return refused;
            o.last = o.first;
            seeds = true;
        } else if (arg == "--seeds") {
            const std::size_t dash = value.find('-', 1);
            if (seeds || dash == std::string_view::npos) return bad;
            if (auto refused = ranged(arg, value.substr(0, dash), kDealNumbers, o.first); !refused.empty())
                return refused;
            if (auto refused = ranged(arg, value.substr(dash + 1), kDealNumbers, o.last); !refused.empty())
                return refused;
            if (o.last < o.first || o.last > o.first + 100'000'000) return bad;
            seeds = true;
        } else if (arg == "--pairs") {
            if (value != "month" && value != "13") return bad;
            o.settings.SETCARD = value == "13" ? 1 : 0;
        } else if (arg == "--draw") {
            if (value != "1" && value != "3") return bad;
            o.settings.MEKURI = value == "3" ? 1 : 0;
        } else if (arg == "--budget-ms") {
            std::int64_t ms = 0;
            if (!number<std::int64_t>(value, ms, 1, INT64_MAX / 1000)) return bad;
            o.limits.maxTime = std::chrono::milliseconds(ms);
        } else if (arg == "--max-positions") {
            if (!number<std::uint64_t>(value, o.limits.maxPositions, 1, UINT64_MAX)) return bad;
        } else if (arg == "--max-mb") {
            std::size_t mb = 0;
            if (!number<std::size_t>(value, mb, 1, std::size_t{1} << 20)) return bad;
            o.limits.maxBytes = mb << 20;
        } else if (arg == "--jobs") {
            if (!number<int>(value, o.jobs, 1, 256)) return bad;
        } else {
            return "unknown option: " + std::string(arg);
        }
    }
    if (!kind || !level || !seeds) return "--kind, --level and --seed or --seeds are required";
    return {};
}

std::string stopName(StopReason stop) {
    switch (stop) {
        case StopReason::None:
            return "none";
        case StopReason::Positions:
            return "positions";
        case StopReason::Time:
            return "time";
        case StopReason::Memory:
            return "memory";
        case StopReason::Cancelled:
            return "cancelled";
        case StopReason::LineRejected:
            return "line-rejected";
    }
    return "?";
}

std::string report(std::int64_t seed, const SolveResult& r, bool withLine) {
    std::ostringstream out;
    out << verdictName(r.verdict) << " seed " << seed << " moves " << r.line.size() << " positions "
        << r.positions << " ms " << static_cast<double>(r.elapsed.count()) / 1000.0 << " kb "
        << (r.peakBytes + 1023) / 1024;
    if (r.verdict == Verdict::Unknown) out << " stop " << stopName(r.stop);
    if (withLine && !r.line.empty()) {
        out << " line";
        for (std::size_t i = 0; i < r.line.size(); ++i)
            out << (i == 0 ? " " : "; ") << moveText(r.line[i]);
    }
    return out.str();
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::ranges::sort(values);
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (const std::string error = parse(argc, argv, o); !error.empty()) {
        std::cerr << "mukur3-solve: " << error << '\n' << kUsage;
        return 2;
    }
    const auto count = static_cast<std::size_t>(o.last - o.first + 1);
    std::vector<SolveResult> results(count);
    std::vector<bool> done(count, false);
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::condition_variable finished;
    auto work = [&] {
        for (std::size_t i; (i = next++) < count;) {
            const std::int64_t seed = o.first + static_cast<std::int64_t>(i);
            SolveResult r = solve(dealFor(o.settings, seed), o.settings, o.limits);
            const std::scoped_lock guard(lock);
            results[i] = std::move(r);
            done[i] = true;
            finished.notify_all();
        }
    };
    std::vector<std::jthread> workers;
    for (int j = 0; j < std::min<int>(o.jobs, static_cast<int>(count)); ++j)
        workers.emplace_back(work);
    // Lines come out in seed order, each as soon as it and all before it are done.
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_lock wait(lock);
        finished.wait(wait, [&] { return done[i]; });
        std::cout << report(o.first + static_cast<std::int64_t>(i), results[i], o.line) << '\n' << std::flush;
        results[i].line.clear();
        results[i].line.shrink_to_fit();
    }
    if (o.summary) {
        std::array<int, 3> verdicts{};
        std::vector<double> ms;
        std::size_t peak = 0;
        for (const SolveResult& r : results) {
            ++verdicts[static_cast<std::size_t>(r.verdict)];
            ms.push_back(static_cast<double>(r.elapsed.count()) / 1000.0);
            peak = std::max(peak, r.peakBytes);
        }
        auto share = [&](Verdict v) {
            return 100.0 * verdicts[static_cast<std::size_t>(v)] / static_cast<double>(count);
        };
        char text[256];
        std::snprintf(text, sizeof text,
                      "# %zu deals: winnable %.1f%%, unwinnable %.1f%%, unknown %.1f%%; median %.1f ms, "
                      "90th percentile %.1f ms; peak %.1f MB\n",
                      count, share(Verdict::Winnable), share(Verdict::Unwinnable), share(Verdict::Unknown),
                      percentile(ms, 0.5), percentile(ms, 0.9), static_cast<double>(peak) / (1 << 20));
        std::cout << text;
    }
    return 0;
}
