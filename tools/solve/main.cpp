// mukur3-solve: whether the deals of a range of calendar seconds can be cleared, one line a deal.
//
//   mukur3-solve --kind K --level L (--seed S | --seeds FIRST-LAST) [--pairs month|13] [--draw 1|3]
//                [--budget-ms N] [--max-positions N] [--max-mb N] [--jobs N] [--line] [--summary]
//   mukur3-solve --help
//
// Each line: the verdict word, then "seed S moves M positions P ms T kb B", "stop WHY" when no
// verdict was reached, and with --line the moves from the deal to the clear table.
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include <unistd.h>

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
    bool help = false;
};

const char* const kUsage =
    "usage: mukur3-solve --kind 0|1|2 --level 0..6 (--seed S | --seeds FIRST-LAST)\n"
    "                    [--pairs month|13] [--draw 1|3] [--budget-ms N] [--max-positions N]\n"
    "                    [--max-mb N] [--jobs N] [--line] [--summary]\n"
    "       mukur3-solve --help\n";

// The options that take a value; any other word is refused as what it is, not as a missing value.
constexpr std::array<std::string_view, 10> kValued = {"--kind",   "--level", "--seed",      "--seeds",
                                                      "--pairs",  "--draw",  "--budget-ms", "--max-positions",
                                                      "--max-mb", "--jobs"};

// The most deals one run takes: every deal's result is kept to the end, over 5 GB at this count.
constexpr std::int64_t kMostDeals = 100'000'001;

// A whole decimal number from `low` to `high`: empty when it is one, else the message that refuses
// it, with `why` the range ends where it does. A number past the type's own range is out of range
// too, never wrapped into it.
template <typename T>
std::string ranged(std::string_view option, std::string_view text, T low, T high, T& value,
                   std::string_view why = {}) {
    // from_chars takes no minus sign for an unsigned type: a negative number is below its range all
    // the same.
    const bool negative = std::is_unsigned_v<T> && text.starts_with('-');
    const std::string_view digits = negative ? text.substr(1) : text;
    T v{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec == std::errc::invalid_argument || end != digits.data() + digits.size())
        return "bad value for " + std::string(option) + ": " + std::string(text);
    if (ec == std::errc::result_out_of_range || (negative && v != 0) || v < low || v > high) {
        return std::string(option) + " out of range " + std::to_string(low) + ".." + std::to_string(high) +
               std::string(why) + ": " + std::string(text);
    }
    value = v;
    return {};
}

std::string ranged(std::string_view option, std::string_view text, const Range& range, std::int64_t& value) {
    return ranged(option, text, static_cast<std::int64_t>(range.low), static_cast<std::int64_t>(range.high),
                  value);
}

const Range& storedRange(std::string_view name) {
    return findStoredValue(name)->range;
}

// The machine's memory in MB. A budget past it cannot be kept, and the search reserves an eighth of
// its budget up front: for a budget far enough past it the system refuses that with std::bad_alloc.
std::size_t memoryMb() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageBytes = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageBytes <= 0) return std::size_t{1} << 20;  // unknown: 1 TB
    const std::uint64_t mb = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageBytes) >> 20;
    return static_cast<std::size_t>(std::min<std::uint64_t>(mb, SIZE_MAX >> 20));
}

// The options, or a message saying what is wrong with them.
std::string parse(int argc, char** argv, Options& o) {
    bool kind = false, level = false, seeds = false;
    o.limits.maxTime = std::chrono::milliseconds(2000);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            return {};
        }
        if (arg == "--line") {
            o.line = true;
            continue;
        }
        if (arg == "--summary") {
            o.summary = true;
            continue;
        }
        if (std::ranges::find(kValued, arg) == kValued.end())
            return (arg.size() > 1 && arg.starts_with('-') ? "unknown option: " : "unexpected argument: ") +
                   arg;
        if (i + 1 >= argc) return "missing value for " + arg;
        const std::string_view value = argv[++i];
        const std::string bad = "bad value for " + arg + ": " + std::string(value);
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
            if (seeds) return "only one --seed or --seeds: " + arg + " " + std::string(value);
            if (auto refused = ranged(arg, value, kDealNumbers, o.first); !refused.empty()) return refused;
            o.last = o.first;
            seeds = true;
        } else if (arg == "--seeds") {
            if (seeds) return "only one --seed or --seeds: " + arg + " " + std::string(value);
            const std::size_t dash = value.find('-', 1);
            if (dash == std::string_view::npos) return bad + " (FIRST-LAST)";
            if (auto refused = ranged(arg, value.substr(0, dash), kDealNumbers, o.first); !refused.empty())
                return refused;
            if (auto refused = ranged(arg, value.substr(dash + 1), kDealNumbers, o.last); !refused.empty())
                return refused;
            if (o.last < o.first) return "--seeds runs backwards, LAST below FIRST: " + std::string(value);
            if (o.last - o.first >= kMostDeals) {
                return "--seeds spans more than " + std::to_string(kMostDeals) +
                       " deals: " + std::string(value);
            }
            seeds = true;
        } else if (arg == "--pairs") {
            if (value != "month" && value != "13") return bad;
            o.settings.SETCARD = value == "13" ? 1 : 0;
        } else if (arg == "--draw") {
            if (value != "1" && value != "3") return bad;
            o.settings.MEKURI = value == "3" ? 1 : 0;
        } else if (arg == "--budget-ms") {
            // The search compares the budget with the steady clock's nanoseconds: a longer one would
            // wrap into a short one there.
            using std::chrono::milliseconds;
            const milliseconds::rep most =
                std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::duration::max()).count();
            milliseconds::rep ms = 0;
            if (auto refused =
                    ranged<milliseconds::rep>(arg, value, 1, most, ms, " (as far as the clock counts)");
                !refused.empty())
                return refused;
            o.limits.maxTime = milliseconds(ms);
        } else if (arg == "--max-positions") {
            if (auto refused = ranged<std::uint64_t>(arg, value, 1, UINT64_MAX, o.limits.maxPositions);
                !refused.empty())
                return refused;
        } else if (arg == "--max-mb") {
            std::size_t mb = 0;
            if (auto refused = ranged<std::size_t>(arg, value, 1, memoryMb(), mb, " (the machine's memory)");
                !refused.empty())
                return refused;
            o.limits.maxBytes = mb << 20;
        } else if (arg == "--jobs") {
            if (auto refused = ranged(arg, value, 1, 256, o.jobs); !refused.empty()) return refused;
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
    if (o.help) {
        std::cout << kUsage;
        return 0;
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
