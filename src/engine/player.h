// Plays timelines one after another without ever waiting: advance(now) shows every frame that is
// due by then and returns. A window calls it from a timer; a script's driver moves its virtual
// clock from one due time to the next.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "engine/host.h"
#include "engine/settings.h"
#include "engine/timeline.h"

namespace mukur3 {

class Player {
  public:
    // Gives the next event that has come in and passes the filter, taking it; nothing when none is
    // waiting.
    using Input = std::function<std::optional<InputEvent>(InputFilter)>;

    Player(Host& host, const Settings& settings) : host_(host), settings_(settings) {}

    // Plays `timeline` after everything added before it; what is due at once shows at once.
    void add(Timeline timeline);
    bool playing() const { return !queue_.empty(); }
    // When the next frame is due, while something plays.
    std::optional<std::uint32_t> due() const;
    void advance(std::uint32_t now);
    // Frames that take input take it from here.
    Input input;
    // Told of the steps that are the game's and not the output's: points, the end of a game.
    std::function<void(const Step&)> reached;
    // Drops every animation still to play, and tells `reached` of their steps of the game.
    void stop();
    // Told of each frame shown after a pause: when it was due and when it was shown (a measure of
    // the frame pacing, for a benchmark).
    std::function<void(std::uint32_t due, std::uint32_t shown)> paced;

  private:
    struct Playing {
        Timeline timeline;
        bool started = false;
        bool cut = false;
        std::size_t group = 0;
        std::size_t frame = 0;
        bool inGroup = false;                 // the group's cut state is settled
        std::uint32_t mark = 0;               // when the frame before was shown
        std::optional<std::uint32_t> showAt;  // input was taken: the frame shows then
        bool hit = false;                     // and that input cuts the animation short
        Rect flight{};
    };
    Host& host_;
    const Settings& settings_;
    std::deque<Playing> queue_;
    bool advancing_ = false;

    std::uint32_t wait(std::uint32_t ms) const;
    void show(Playing& playing, const Frame& frame);
    // Moves `playing` on as far as `now` allows; false while it waits.
    bool step(Playing& playing, std::uint32_t now);
    // Takes the mouse input that has come in; whether it cuts `playing` short.
    int takeInput(Playing& playing);
};

}  // namespace mukur3
