#include "engine/score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/engine.h"
#include "engine/finales.h"

namespace mukur3 {

double elapsedDays(double startTime, double currentTime) {
    const double elapsed = currentTime - startTime;
    return elapsed < -0.5 ? elapsed + 1.0 : elapsed;
}

std::string formatScore(std::int32_t score, std::string_view groupSeparator, std::string_view unit) {
    std::string digits = score == 0 ? std::string() : std::to_string(score);
    const std::size_t firstDigit = digits.starts_with('-') ? 1 : 0;
    for (std::size_t i = digits.size(); i > firstDigit + 3; i -= 3)
        digits.insert(i - 3, groupSeparator);
    return digits.append(unit);
}

double scoreMultiplier(const Board& board, const Settings& settings) {
    // One unit is 0.864 s; the factor falls from 70.2 per level to a floor of 1 after about 4.3 min.
    const double t = elapsedDays(board.startTime, board.currentTime) * 100000;
    double multiplier = (300 - t) * (settings.Level + 1.0) * 0.234;
    if (multiplier < 1.0) multiplier = 1.0;
    if (settings.drawsThree()) multiplier *= 3;
    return multiplier;
}

void addScore(Board& board, const Settings& settings, std::int32_t delta) {
    double s = board.score + delta * scoreMultiplier(board, settings);
    s = std::clamp(s, 0.0, double{INT32_MAX});
    board.score = static_cast<std::int32_t>(std::trunc(s));
}

void Engine::addPoints(std::int32_t delta) {
    addScore(board, settings, delta);
    showScore();
}

void Engine::showScore() {
    host_.showScore(board.score);
}

void Engine::showClock() {
    // A start of 0 makes the elapsed time the time of day itself.
    host_.showElapsed(elapsedDays(board.startTime, board.currentTime), board.startTime == 0);
}

void Engine::timerTick() {
    board.currentTime = host_.calendar().timeOfDay;
    showClock();
}

void Engine::endClearedGame(std::optional<int> finale) {
    // The developer's Clear button ends a game that is not cleared.
    ending_ = Ending{kind().isCleared(board), host_.calendar().timeOfDay};
    if (finale) play(clearFlashTimeline(board, layout));
    sound(Sound::Clear);
    if (finale) play(clearBannerTimeline(layout));
    // Not even the shuffled deck stays: no card is anywhere until the next deal.
    clearBoard(false);
    board.pileCount[kStock] = 0;
    board.pileCount[kWaste] = 0;
    repaint();
    Step hint = Step::of(Step::Kind::BreakHint);
    hint.value = 1;
    output({hint});
    if (finale) play(finaleTimeline(*finale, board, layout, kind(), random));
    hint.value = 0;
    output({hint, Step::of(Step::Kind::Finished)});
}

void Engine::finishClearedGame() {
    if (!ending_) return;
    const Ending ending = *ending_;
    ending_.reset();
    recordGame(ending.cleared, ending.at);  // with the finale's bonus, as the high scores take it
    // A practice game's score is no achievement.
    if (!practice && insertHighScore(highScores, board.score, host_.calendar().localDateTime)) {
        host_.report(GameEvent::of(GameEvent::Kind::HighScores));
    } else {
        board.startTime = 0;  // the clock shows the time of day until the next deal
    }
}

void Engine::stop() {
    player_.stop();
}

void Engine::abandonGame() {
    recordGame(false, host_.calendar().timeOfDay);
}

void Engine::recordGame(bool cleared, double endTime) {
    if (const auto result = game.finish(cleared, endTime)) {
        GameEvent finished = GameEvent::of(GameEvent::Kind::Finished);
        finished.result = *result;
        host_.report(finished);
    }
}

bool Engine::checkCleared() {
    if (!kind().isCleared(board)) return false;
    // Told once the animations before it have played.
    Step cleared = Step::of(Step::Kind::Cleared);
    cleared.value = static_cast<int>(random.next() % 6);
    output({cleared});
    return true;
}

}  // namespace mukur3
