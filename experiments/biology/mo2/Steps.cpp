#include "experiments/biology/mo2/Steps.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "experiments/biology/mo2/Outline.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace MO2 {

namespace {
// In the tour only the awaited target takes clicks (the tour switches the others' colliders off): an
// object that takes none is not pointed at, or a page left behind would be lit under the card that
// asks for the next one.
bool TakesClicks(const Outline& o) {
    if (!kit::GuidedTour::IsOn(kModule)) return true;
    auto colliders = o.gameObject()->GetComponents<engine::Collider>();
    return colliders.empty() ||
           std::any_of(colliders.begin(), colliders.end(), [](const engine::Collider* c) { return c->enabled(); });
}
}  // namespace

void SwitchOutlines(const PCSequences& step, bool on) {
    for (auto& o : step.outlinesObjs)
        if (o) o->set_enabled(on && TakesClicks(*o));
}

namespace {
engine::Routine Tick(float* count, const int* step, const std::vector<PCSequences>* steps) {
    while (true) {
        co_await engine::WaitForSeconds(1);
        *count += 1;
        int n = *step;
        if (*count >= 3 && n >= 0 && n < static_cast<int>(steps->size())) {
            engine::Log::Info("HighLightTimer " + std::to_string(static_cast<int>(*count)));
            SwitchOutlines((*steps)[n], false);
            SwitchOutlines((*steps)[n], true);
            *count = 0;
            co_return;
        }
    }
}
}  // namespace

void IdleHighlight::Start(engine::Behaviour* owner, float& count, const int& step,
                          const std::vector<PCSequences>& steps) {
    Stop(owner);
    if (owner && owner->gameObject()->activeInHierarchy())
        handle_ = owner->StartCoroutine(Tick(&count, &step, &steps));
}

void IdleHighlight::Stop(engine::Behaviour* owner) {
    if (owner && handle_) owner->StopCoroutine(handle_);
    handle_ = {};
}

bool NamedInStep(const std::vector<PCSequences>& steps, int step, const std::string& objName) {
    bool ok = step >= 0 && step < static_cast<int>(steps.size()) &&
              std::find(steps[step].objNames.begin(), steps[step].objNames.end(), objName) !=
                  steps[step].objNames.end();
    engine::Log::Info((ok ? "Correct Object Clicked. " : "Not Correct Object Clicked. ") + objName);
    return ok;
}

}  // namespace MO2
