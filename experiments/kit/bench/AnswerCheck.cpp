/*
 * Judges a pressed button by its object's name, colours it, shows its mark, locks the buttons for
 * a pause and then restores them. The coroutine takes its arguments by value, so they stay alive
 * across the wait. onRight runs last, once the buttons work again.
 */
#include "experiments/kit/bench/AnswerCheck.h"

#include "engine/core/ComponentQueries.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/bench/BenchParts.h"

namespace kit {

namespace {
// Gives null for no button, no such child or no Image on it, so callers test the result.
engine::Image* MarkOf(engine::Button* b) {
    engine::GameObject* c = b ? Child(b->gameObject(), 1) : nullptr;
    return c ? c->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

engine::Routine JudgeAnswer(engine::Ref<engine::Button> pressed,
                            std::vector<engine::Ref<engine::Button>> buttons,
                            std::vector<std::shared_ptr<engine::Sprite>> marks, std::string rightName,
                            AnswerWaits waits, std::function<void()> onRight) {
    if (!pressed) co_return;
    bool right = pressed->gameObject()->name == rightName;
    engine::Color c = right ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1);
    pressed->colors.normalColor = c;
    // The button is disabled during the pause, so the disabled colour needs the verdict as well.
    pressed->colors.disabledColor = c;
    // marks holds the right sprite first and the wrong one second; a shorter list leaves the
    // sprite as it was.
    size_t slot = right ? 0 : 1;
    if (auto* mark = MarkOf(pressed.get())) {
        if (slot < marks.size()) mark->sprite = marks[slot];
        mark->color = engine::Color(1, 1, 1, 1);
    }
    for (auto& b : buttons)
        if (b) b->interactable = false;
    co_await engine::WaitForSeconds(right ? waits.right : waits.wrong);
    for (auto& b : buttons) {
        if (!b) continue;
        b->colors.normalColor = engine::Color(1, 1, 1, 1);
        b->colors.disabledColor = engine::Color(0.7f, 0.7f, 0.7f, 0.5f);
    }
    // Tested again because the button may have gone during the wait.
    if (pressed)
        if (auto* mark = MarkOf(pressed.get())) mark->color = engine::Color(1, 1, 1, 0);
    for (auto& b : buttons)
        if (b) b->interactable = true;
    if (right && onRight) onRight();
}

}  // namespace kit
