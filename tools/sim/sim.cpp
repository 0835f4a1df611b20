/*
 * Drives the game engine from a text script, one command per line, so its behaviour can be checked
 * without a window. Sim owns the settings, a headless host and the engine built on both. run
 * splits a line into words, and Args reads and checks them in order. Each command then calls the
 * engine or the host, or prints a one-line JSON answer. When an argument fails a check, the line
 * prints an error object instead and makes runAll exit with 1, but the lines after it still run.
 * After each command that succeeds, host.settle(controller) runs before the next line is read.
 */
#include "sim.h"

#include "formats/card_names.h"
#include "solver/hint.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace mukur3 {

namespace {

// The only exception run catches; its message becomes the error line. Any other exception thrown
// by the engine or the host escapes both run and runAll.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bounds that keep every sum in the geometry inside an int: a layout adds a few view widths, a
// drag's offset is one coordinate less another, and a flight back multiplies such an offset by at
// most 30 steps (about 7e7 at these bounds).
constexpr int kMaxViewSize = 100'000;
constexpr int kMaxCoordinate = 1'000'000;

// Names are matched exactly, case included, so "enter" is an unknown key. The key command and
// "input key" both read through this table.
const std::map<std::string, Key, std::less<>> kKeyNames = {
    {"Enter", Key::Enter}, {"Space", Key::Space}, {"Escape", Key::Escape},
    {"End", Key::End},     {"Home", Key::Home},   {"Backspace", Key::Backspace},
    {"Left", Key::Left},   {"Up", Key::Up},       {"Right", Key::Right},
    {"Down", Key::Down},   {"Num0", Key::Num0},   {"Num1", Key::Num1},
    {"Num2", Key::Num2},   {"Num3", Key::Num3},   {"Num4", Key::Num4},
    {"Num5", Key::Num5},   {"Num6", Key::Num6},   {"Num7", Key::Num7},
    {"Num8", Key::Num8},   {"Num9", Key::Num9},   {"NumPlus", Key::NumPlus},
    {"F11", Key::F11},     {"Tab", Key::Tab},
};

// Bytes past ASCII are escaped one by one as if they were Latin-1: an echoed word need not be
// UTF-8, and the answer must be.
std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80) {
            char buf[8];
            // The unsigned char cast keeps bytes from 0x80 up positive before widening, so they
            // print as 0080 to 00ff. The six characters and the terminator fit in the 8-byte
            // buffer.
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string jsonNumber(double value) {
    char buf[32];
    // %.17g prints enough significant digits for the text to read back as the same double; 0.1
    // prints as 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", value);
    return buf;
}

std::string jsonRect(const Rect& r) {
    std::ostringstream out;
    // The order is left, top, right, bottom, the same order the drop command reads its rectangle
    // in.
    out << '[' << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << ']';
    return out.str();
}

// The words of one command, read in order with their checks.
class Args {
  public:
    explicit Args(std::vector<std::string> words) : words_(std::move(words)) {}

    // Each reader consumes one word. A missing word throws "missing " plus the given name, for
    // example "missing x" when a pointer line has too few words.
    const std::string& word(const char* what) {
        if (next_ >= words_.size()) throw CommandError(std::string("missing ") + what);
        return words_[next_++];
    }
    std::optional<std::string> optionalWord() {
        if (next_ >= words_.size()) return std::nullopt;
        return words_[next_++];
    }
    // An optional sign, then decimal digits or "0x" and hexadecimal digits; nothing else.
    long long integer(const char* what, long long lo, long long hi) {
        const std::string& text = word(what);
        std::string_view digits = text;
        const bool negative = digits.starts_with('-');
        if (negative || digits.starts_with('+')) digits.remove_prefix(1);
        int base = 10;
        // The prefix counts only when at least one digit follows it, so "0x" alone stays base 10,
        // parses as 0 up to the 'x', and is then refused by the end check. A sign must come before
        // the prefix: "-0x10" gives −16, while "0x-10" is refused.
        if (digits.size() > 2 && (digits.starts_with("0x") || digits.starts_with("0X"))) {
            digits.remove_prefix(2);
            base = 16;
        }
        // Unsigned, so that from_chars takes no second sign.
        unsigned long long magnitude = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
            throw CommandError(std::string("bad ") + what + ": " + text);
        }
        // This is checked before negating, because a larger magnitude would not fit the cast to
        // long long.
        if (magnitude > static_cast<unsigned long long>(LLONG_MAX)) {
            throw CommandError(std::string(what) + " out of range: " + text);
        }
        const long long value =
            negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
        // The caller's bounds come last, so "2000000" as a coordinate fails here as out of range,
        // while "12a" has already failed above as bad.
        if (value < lo || value > hi) throw CommandError(std::string(what) + " out of range: " + text);
        return value;
    }
    int integer(const char* what) { return static_cast<int>(integer(what, INT32_MIN, INT32_MAX)); }
    // A pointer position or an edge of a rectangle on the view.
    int coordinate(const char* what) {
        return static_cast<int>(integer(what, -kMaxCoordinate, kMaxCoordinate));
    }
    int viewSize(const char* what) { return static_cast<int>(integer(what, 0, kMaxViewSize)); }
    // A decimal number, lo <= value < hi; "nan" and "inf" are in from_chars' grammar but never in range.
    double real(const char* what, double lo, double hi) {
        const std::string& text = word(what);
        double value = 0;
        // from_chars takes no leading '+', so "+0.5" is refused as bad, while "5e-1" reads as 0.5.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) {
            throw CommandError(std::string("bad ") + what + ": " + text);
        }
        // Written as a negated conjunction so that NaN, for which every comparison is false, fails
        // the range.
        if (!(value >= lo && value < hi)) throw CommandError(std::string(what) + " out of range: " + text);
        return value;
    }
    int pile() { return static_cast<int>(integer("pile", 0, kPiles - 1)); }
    Key key() {
        const std::string& name = word("key");
        const auto it = kKeyNames.find(name);
        if (it == kKeyNames.end()) throw CommandError("unknown key: " + name);
        return it->second;
    }
    // Lets a command treat its last word as optional before end() checks that nothing is left
    // over.
    bool more() const { return next_ < words_.size(); }
    void end() {
        if (next_ < words_.size()) throw CommandError("unexpected argument: " + words_[next_]);
    }

  private:
    std::vector<std::string> words_;
    // Starts at 1 because word 0 is the command name, which run has already used to choose the
    // command.
    std::size_t next_ = 1;
};

// Any stored value that lives in Settings, read by its format and refused outside its range, as the
// store refuses it; numbers as the other commands read them.
void setSetting(Settings& settings, const std::string& name, Args& args) {
    const StoredValue* entry = findStoredValue(name);
    // Only entries kept in Settings can be set; a known name stored elsewhere gets the same
    // "unknown setting" error as a misspelt one.
    if (!entry || entry->home() != StoredIn::Settings) throw CommandError("unknown setting: " + name);
    // Colour values pass through as typed. Every other format is first read as a 32-bit integer
    // and rewritten in decimal, so a value given as "0x10" reaches load as "16".
    const std::string text =
        entry->format == TextFormat::Colour ? args.word("value") : std::to_string(args.integer("value"));
    args.end();
    // load works on a copy of the settings, and only a Read result copies it back, so a refused
    // value leaves every setting as it was.
    StoredState state{settings, {}, {}};
    switch (entry->load(state, text)) {
        case Reading::Read:
            settings = state.settings;
            return;
        case Reading::OutOfRange:
            throw CommandError(name + " out of range " + floatText(entry->range.low) + ".." +
                               floatText(entry->range.high) + ": " + text);
        // Missing and Unreadable leave the switch and reach the generic "bad value" error below.
        case Reading::Missing:
        case Reading::Unreadable:
            break;
    }
    throw CommandError("bad value: " + text);
}

}  // namespace

Sim::Sim() : engine(settings, host) {
    // Card points come from the embedded name table before start(), so the engine starts with them
    // in place.
    engine.board.cardPoints = parseCardNames(embeddedCardNameTable()).cardPoints;
    engine.start();
}

std::uint32_t Sim::newDeal() {
    // The calendar's seconds are truncated to 32 bits; with bWinnable off, they are the deal
    // number itself.
    const auto fromClock = static_cast<std::uint32_t>(host.calendar().seconds);
    if (!settings.bWinnable) return fromClock;
    // Positions, not time, bound the search, so a script deals the same on any machine.
    SolveLimits limits;
    limits.maxPositions = kWinnableDealPositions;
    // Otherwise findWinnableDeal gets the clock value as its starting point, along with the try
    // count and the position limit, and its deal is used.
    return findWinnableDeal(settings, fromClock, kWinnableDealTries, limits).deal;
}

bool Sim::run(const std::string& line, std::ostream& out) {
    std::istringstream split(line);
    std::vector<std::string> words;
    for (std::string w; split >> w;)
        words.push_back(w);
    // Blank lines, and lines whose first word starts with '#', do nothing and count as success; a
    // '#' later in a line is just another word.
    if (words.empty() || words[0].starts_with('#')) return true;
    Args args(words);
    const std::string& command = words[0];
    // Taken once; every command that reads or prints the board goes through this reference.
    Board& board = engine.board;
    try {
        if (command == "set") {
            const std::string name = args.word("setting name");
            setSetting(settings, name, args);
        } else if (command == "kind") {
            const int kind = args.integer("kind");
            args.end();
            engine.SelectGameKind(kind);
        } else if (command == "view") {
            const int w = args.viewSize("width");
            const int h = args.viewSize("height");
            args.end();
            engine.resizeView(w, h);
        } else if (command == "clock") {
            const long long seconds = args.integer("seconds", INT64_MIN / 2, INT64_MAX / 2);
            args.end();
            host.setCalendarSeconds(seconds);
        } else if (command == "daytime") {
            // A fraction of a day, as the clock of the window gives it.
            const double days = args.real("time of day", 0.0, 1.0);
            args.end();
            host.setTimeOfDay(days);
        } else if (command == "tick") {
            args.end();
            engine.timerTick();
        } else if (command == "seed") {
            // The range check runs on long long before the cast, so every accepted value fits
            // uint32_t unchanged.
            const auto seed = static_cast<std::uint32_t>(args.integer("seed", 0, UINT32_MAX));
            args.end();
            engine.random.seed(seed);
        } else if (command == "rand") {
            args.end();
            out << "{\"rand\": " << engine.random.next() << "}\n";
        } else if (command == "pointer") {
            const int x = args.coordinate("x");
            const int y = args.coordinate("y");
            args.end();
            // Only the host's pointer moves: no input event is queued and the engine is not
            // called.
            host.setPointer({x, y});
        } else if (command == "input") {
            const std::string kind = args.word("input kind");
            InputEvent event;
            if (kind == "key") {
                event.kind = InputEvent::Kind::KeyDown;
                event.key = args.key();
                // "input key" accepts only "shift" as its optional last word; any other word there
                // is an error rather than being left for end().
                if (const auto modifier = args.optionalWord()) {
                    if (*modifier != "shift") throw CommandError("unknown modifier: " + *modifier);
                    event.shift = true;
                }
            } else {
                if (kind == "move")
                    event.kind = InputEvent::Kind::MouseMove;
                else if (kind == "down")
                    event.kind = InputEvent::Kind::MouseDown;
                else if (kind == "up")
                    event.kind = InputEvent::Kind::MouseUp;
                else
                    throw CommandError("unknown input: " + kind);
                event.pos.x = args.coordinate("x");
                event.pos.y = args.coordinate("y");
            }
            args.end();
            // The event goes into the host's queue rather than to the engine directly, unlike the
            // press, mouse and key commands.
            host.queueInput(event);
        } else if (command == "newgame") {
            std::optional<std::uint32_t> deal;
            // An explicit deal number, 0 included, is used as given; only a missing one falls back
            // to newDeal.
            if (args.more()) deal = static_cast<std::uint32_t>(args.integer("deal number", 0, UINT32_MAX));
            args.end();
            engine.newGame(deal ? *deal : newDeal());
        } else if (command == "deal") {
            args.end();
            out << "{\"deal\": " << engine.dealNumber << "}\n";
        } else if (command == "stock") {
            args.end();
            engine.clickStock();
        } else if (command == "undo") {
            args.end();
            engine.MenuUndoClick();
        } else if (command == "press") {
            const int pile = args.integer("pile");
            const int x = args.coordinate("x");
            const int y = args.coordinate("y");
            args.end();
            // The host's pointer is moved to the press position before the engine is called, so
            // anything that reads the pointer during the call sees the same point. The mouse and
            // dblclick commands do the same.
            host.setPointer({x, y});
            engine.pressPile(pile, x, y);
        } else if (command == "mouse") {
            const std::string button = args.word("button");
            if (button != "left" && button != "right") throw CommandError("unknown button: " + button);
            const int x = args.coordinate("x");
            const int y = args.coordinate("y");
            args.end();
            host.setPointer({x, y});
            engine.ViewMouseDown(button == "left" ? MouseButton::Left : MouseButton::Right, x, y);
        } else if (command == "dblclick") {
            const int x = args.coordinate("x");
            const int y = args.coordinate("y");
            args.end();
            host.setPointer({x, y});
            // The coordinates serve only to place the pointer, since ViewDblClick takes none.
            engine.ViewDblClick();
        } else if (command == "key") {
            const Key key = args.key();
            const auto modifier = args.optionalWord();
            if (modifier && *modifier != "shift") throw CommandError("unknown modifier: " + *modifier);
            args.end();
            // The shift flag is simply whether a modifier word was given, because only "shift"
            // gets past the check above.
            engine.FormKeyDown(key, modifier.has_value());
        } else if (command == "points") {
            const int delta = args.integer("points");
            args.end();
            engine.addPoints(delta);
        } else if (command == "state") {
            args.end();
            out << "{\"piles\": [";
            for (int p = 0; p < kPiles; ++p) {
                out << (p ? ", [" : "[");
                for (int s = 0; s < board.count(p); ++s)
                    out << (s ? "," : "") << int{board.at(p, s)};
                out << ']';
            }
            out << "], \"fanCount\": " << board.fanCount << ", \"score\": " << board.score
                << ", \"undoAvailable\": " << (board.undoAvailable ? "true" : "false")
                << ", \"startTime\": " << jsonNumber(board.startTime)
                << ", \"currentTime\": " << jsonNumber(board.currentTime)
                << ", \"foundationEnd\": " << board.foundationEnd << ", \"tableauEnd\": " << board.tableauEnd
                << "}\n";
        } else if (command == "layout") {
            args.end();
            const Layout& l = engine.layout;
            out << "{\"pileRect\": [";
            for (int p = 0; p < kPiles; ++p)
                out << (p ? ", " : "") << jsonRect(l.pile(p));
            out << "], \"stockArea\": " << jsonRect(l.stockArea)
                << ", \"stockAreaWide\": " << jsonRect(l.stockAreaWide) << ", \"pointerHome\": ["
                << l.pointerHome.x << ',' << l.pointerHome.y << "], \"viewRect\": " << jsonRect(l.viewRect)
                << "}\n";
        } else if (command == "rect") {
            const int pile = args.pile();
            // The index may be −1 or any slot within the pile's capacity; slot may be any 32-bit
            // integer.
            const int index = static_cast<int>(args.integer("index", -1, kPileCapacity - 1));
            const int slot = args.integer("slot");
            args.end();
            out << "{\"rect\": " << jsonRect(engine.CardRect(pile, index, slot)) << "}\n";
        } else if (command == "extent") {
            const int pile = args.pile();
            args.end();
            out << "{\"rect\": " << jsonRect(engine.PileExtent(pile)) << "}\n";
        } else if (command == "drop") {
            // Card values are limited to 0..255 before the cast to Card.
            const auto card = static_cast<Card>(args.integer("card", 0, 255));
            Rect r;
            r.left = args.coordinate("left");
            r.top = args.coordinate("top");
            r.right = args.coordinate("right");
            r.bottom = args.coordinate("bottom");
            args.end();
            // 0 for none, p to go onto pile p, −p to pair with pile p's top card.
            const DropTarget target = engine.dropTarget(card, r);
            // For example, a Pair with pile 3 prints −3, while a move onto pile 3 prints 3.
            const int code = target.action == DropTarget::Action::Pair ? -target.pile : target.pile;
            out << "{\"target\": " << code << "}\n";
        } else if (command == "moves") {
            args.end();
            out << "{\"moves\": [";
            bool first = true;
            for (const Move& move : legalMoves(board, settings)) {
                out << (first ? "" : ", ") << jsonString(moveText(move));
                first = false;
            }
            out << "]}\n";
        } else if (command == "apply") {
            std::string text;
            // The remaining words are joined with single spaces, so runs of spaces in the script
            // never reach parseMove.
            while (const auto word = args.optionalWord())
                text += (text.empty() ? "" : " ") + *word;
            if (text.empty()) throw CommandError("missing move");
            const auto move = parseMove(text);
            if (!move) throw CommandError("bad move: " + text);
            // A move that parses but is not legal on the current board is refused before commit,
            // and the error echoes it back in moveText's form.
            if (!isLegal(board, settings, *move)) throw CommandError("illegal move: " + moveText(*move));
            engine.commit(*move);
        } else if (command == "solve" || command == "hint") {
            SolveLimits limits;
            limits.maxPositions =
                args.more() ? static_cast<std::uint64_t>(args.integer("positions", 1, INT_MAX)) : 1'000'000;
            args.end();
            // A table being set up (or one left by a change of kind) is no position to solve.
            Hint hint;
            try {
                hint = findHint(board, settings, limits);
            } catch (const std::invalid_argument& error) {
                // findHint's invalid_argument becomes a command error, so a table that cannot be
                // solved prints an error line instead of ending the run.
                throw CommandError(error.what());
            }
            out << "{\"verdict\": " << jsonString(verdictName(hint.verdict));
            if (command == "solve") {
                out << ", \"line\": [";
                for (std::size_t i = 0; i < hint.line.size(); ++i)
                    out << (i ? ", " : "") << jsonString(moveText(hint.line[i]));
                out << "]";
            } else {
                // hint prints the single move, or null when there is none, together with the
                // guessed flag; solve prints the whole line instead.
                out << ", \"move\": " << (hint.move ? jsonString(moveText(*hint.move)) : "null")
                    << ", \"guessed\": " << (hint.guessed ? "true" : "false");
            }
            out << "}\n";
        } else if (command == "finish") {
            // The finale number is still range-checked, so a script naming one outside 0..5 fails,
            // even though the value goes unused.
            const int finale = static_cast<int>(args.integer("finale", 0, 5));
            const auto again = args.optionalWord();
            if (again && *again != "again") throw CommandError("unexpected argument: " + *again);
            args.end();
            // The driver draws nothing: no flash, banner or finale, and so no finale's bonus.
            static_cast<void>(finale);
            engine.endClearedGame(std::nullopt);
            // The player's answer to the question over the finale's last picture.
            if (again) {
                // The ending is settled first, and only then is a new game dealt through newDeal,
                // as when the player answers yes.
                host.settle(controller);
                engine.newGame(newDeal());
            }
            // repaint runs whether or not a new game was dealt.
            engine.repaint();
        } else if (command == "scores") {
            args.end();
            out << "{\"hiScore\": [";
            for (std::size_t n = 0; n < engine.highScores.hiScore.size(); ++n)
                out << (n ? "," : "") << engine.highScores.hiScore[n];
            out << "], \"hiDate\": [";
            for (std::size_t n = 0; n < engine.highScores.hiDate.size(); ++n)
                out << (n ? "," : "") << jsonNumber(engine.highScores.hiDate[n]);
            out << "]}\n";
        } else if (command == "stored") {
            args.end();
            out << "{\"stored\": [";
            // Lists the name of every stored value, including those kept outside Settings, which
            // set refuses.
            for (std::size_t n = 0; n < kStoredValues.size(); ++n)
                out << (n ? ", " : "") << jsonString(kStoredValues[n].name);
            out << "]}\n";
        } else if (command == "events") {
            args.end();
            out << "{\"events\": [";
            bool first = true;
            // Each event prints as an object whose one key names its kind; an UndoEnabled value
            // prints as true or false, and the others print their value as it stands.
            for (const HeadlessHost::Event& e : host.takeEvents()) {
                out << (first ? "" : ", ");
                first = false;
                switch (e.kind) {
                    case HeadlessHost::Event::Kind::Sound:
                        out << "{\"sound\": " << e.value << '}';
                        break;
                    case HeadlessHost::Event::Kind::Beep:
                        out << "{\"beep\": " << e.value << '}';
                        break;
                    case HeadlessHost::Event::Kind::Clear:
                        out << "{\"clear\": " << e.value << '}';
                        break;
                    case HeadlessHost::Event::Kind::UndoEnabled:
                        out << "{\"undoEnabled\": " << (e.value ? "true" : "false") << '}';
                        break;
                }
            }
            out << "]}\n";
        } else {
            throw CommandError("unknown command: " + command);
        }
        // What the command set going plays out before the next line.
        host.settle(controller);
    } catch (const CommandError& error) {
        // A thrown CommandError skips the settle above, so nothing is played out for the refused
        // line, and the line counts as failed.
        out << "{\"error\": " << jsonString(error.what()) << "}\n";
        return false;
    }
    return true;
}

int Sim::runAll(std::istream& in, std::ostream& out) {
    bool failed = false;
    // Every line runs, even after a failure; the exit status is 1 if any line failed and 0
    // otherwise.
    for (std::string line; std::getline(in, line);)
        failed |= !run(line, out);
    out.flush();
    return failed ? 1 : 0;
}

}  // namespace mukur3
