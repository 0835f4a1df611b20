// A host that draws nothing: a virtual clock that makes every wait instant, a queue of scripted
// input, and a record of what the engine asked for. The tests and mukur3-sim run the engine on it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/host.h"

namespace mukur3 {

class InputController;

class HeadlessHost : public Host, public InputSource {
  public:
    // What the engine asked for that a player would notice.
    struct Event {
        enum class Kind { Sound, Beep, Clear, UndoEnabled };
        Kind kind;
        int value;
        friend bool operator==(const Event&, const Event&) = default;
    };

    void queueInput(const InputEvent& event) { input_.push_back(event); }
    // Input that arrives once the virtual clock reaches `tick`, after the input queued before it.
    void queueInputAt(std::uint32_t tick, const InputEvent& event);
    std::size_t queuedInput() const { return input_.size() + later_.size(); }
    void setTimeOfDay(double days) { timeOfDay_ = days; }
    void setCalendarSeconds(std::int64_t seconds) { calendarSeconds_ = seconds; }
    std::vector<Event> takeEvents();

    // Counters for tests of animation and painting.
    int frames = 0;       // composed frames
    int tablePaints = 0;  // off-screen repaints
    int reframes = 0;
    Cursor cursor = Cursor::Arrow;
    bool captured = false;
    struct Clock {
        double days = 0;
        bool timeOfDay = false;
        friend bool operator==(const Clock&, const Clock&) = default;
    };
    std::optional<Clock> clock;  // the clock panel as last shown

    void draw(const Step& step, const Board* scene) override;
    Point pointer() override { return pointer_; }
    void setPointer(Point p) override { pointer_ = p; }
    void captureMouse(bool on) override { captured = on; }
    std::optional<InputEvent> take(InputFilter filter) override;
    // The driver's part: plays out what the engine set going, the virtual clock running from one
    // due frame or timed input to the next. A drag with no input left to replay ends where the
    // pointer is, its button let go.
    void settle(InputController& controller);
    int startDragDistance() override { return dragDistance; }
    std::uint32_t tickCount() override { return ticks_; }
    // The calendar clock as set; its local date and time from the seconds (UTC stands in for
    // local time).
    Calendar calendar() override {
        return {timeOfDay_, calendarSeconds_, static_cast<double>(calendarSeconds_) / 86400.0 + 25569.0};
    }
    void playSound(Sound id) override { events_.push_back({Event::Kind::Sound, static_cast<int>(id)}); }
    void beep(int type) override { events_.push_back({Event::Kind::Beep, type}); }
    void showScore(std::int32_t) override {}
    void showElapsed(double days, bool timeOfDay) override { clock = {days, timeOfDay}; }
    void setUndoEnabled(bool enabled) override {
        events_.push_back({Event::Kind::UndoEnabled, enabled ? 1 : 0});
    }
    void setCursor(Cursor c) override { cursor = c; }
    void showPopup(std::optional<int> pile, Point) override { popupPile_ = pile && *pile > 0 ? *pile : -1; }
    int popupPile() override { return popupPile_; }
    void report(const GameEvent& event) override;

    int dragDistance = 10;        // the toolkit's default
    std::vector<int> breakHints;  // as the steps give them: 1 the finale, 2 the deal, 0 neither
    int highScoreSaves = 0;
    int undoRefusals = 0;
    std::vector<GameResult> finishedGames;

  private:
    std::deque<InputEvent> input_;
    std::deque<std::pair<std::uint32_t, InputEvent>> later_;  // by time
    void arrive();
    std::vector<Event> events_;
    Point pointer_{};
    std::uint32_t ticks_ = 0;
    double timeOfDay_ = 0.0;
    std::int64_t calendarSeconds_ = 0;
    int popupPile_ = -1;
};

}  // namespace mukur3
