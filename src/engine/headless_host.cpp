#include "engine/headless_host.h"

#include <algorithm>

namespace mukur3 {

std::vector<HeadlessHost::Event> HeadlessHost::takeEvents() {
    std::vector<Event> taken;
    taken.swap(events_);
    return taken;
}

void HeadlessHost::paintTable(const Board&, bool) {
    ++tablePaints;
}

void HeadlessHost::showArea(const Rect&) {}

void HeadlessHost::drawCardOnView(const Rect&, Card) {}

void HeadlessHost::drawFrame(const Rect&, std::span<const Sprite>) {
    ++frames;
}

void HeadlessHost::reframeCards(GameKind) {
    ++reframes;
}

std::optional<InputEvent> HeadlessHost::pollInput(InputFilter filter) {
    const auto it = std::ranges::find_if(
        input_, [&](const InputEvent& e) { return filter == InputFilter::MouseAndKeys || e.isMouse(); });
    if (it == input_.end()) return std::nullopt;
    const InputEvent event = *it;
    input_.erase(it);
    if (event.isMouse()) pointer_ = event.pos;  // the pointer is where the mouse went
    return event;
}

InputEvent HeadlessHost::waitInput(InputFilter filter) {
    if (auto event = pollInput(filter)) return *event;
    return InputEvent{InputEvent::Kind::MouseUp, MouseButton::Left, pointer_, Key::Enter};
}

}  // namespace mukur3
