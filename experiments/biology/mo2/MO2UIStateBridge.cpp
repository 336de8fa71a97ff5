/*
 * Finds the browser's buttons by their position in the top and bottom bars and ties the tour to
 * their clicks. The two wiring overrides give a button a listener that reports its slot's step,
 * then hand it to WireNext, which lets the tour's "next" button act in its place. The tour's
 * button patterns reach the same buttons through ButtonAt and ExampleButton.
 */
#include "experiments/biology/mo2/MO2UIStateBridge.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "experiments/biology/mo2/InstructionDataScript.h"
#include "experiments/biology/mo2/TourSlot.h"
#include "experiments/kit/browser/BrowserExample.h"
#include "experiments/kit/browser/Topic.h"
#include "experiments/kit/common/Children.h"

namespace MO2 {

namespace {
std::string PathText(const std::vector<int>& path) {
    // The path {0, 0, 2, 1} reads "0/0/2/1" in the log.
    std::string s;
    for (int i : path) s += (s.empty() ? "" : "/") + std::to_string(i);
    return s;
}
}  // namespace

void MO2UIStateBridge::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backApplicationB, false);
}

void MO2UIStateBridge::RestrictUICameraMovementCall() { kit::Show(magnificationControl, false); }
void MO2UIStateBridge::UnRestrictUICameraMovementCall() { kit::Show(magnificationControl, true); }
void MO2UIStateBridge::ShowCameraQuadPositioning() { kit::Show(viewSetControl, true); }
void MO2UIStateBridge::HideCameraQuadPositioning() { kit::Show(viewSetControl, false); }

engine::Button* MO2UIStateBridge::ButtonAt(const std::vector<int>& path) {
    engine::GameObject* go = showcaseTop.get();
    // Each index picks a child of the object before it. Once a child is missing, `go` stays null
    // for the rest of the path, so the result is null and not a button higher up.
    for (int i : path)
        go = (go && i < go->transform()->childCount()) ? go->transform()->GetChild(i)->gameObject() : nullptr;
    auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!b && std::find(warnedPaths_.begin(), warnedPaths_.end(), path) == warnedPaths_.end()) {
        warnedPaths_.push_back(path);
        engine::Log::Warning("MO2UIStateBridge: no button at " + PathText(path) + " under the top bar");
    }
    return b;
}

engine::Button* MO2UIStateBridge::ExampleButton(int index) {
    auto* bar = showcaseBottom.get();
    // Positions past the bar's end give null without a warning, so a pattern may be longer than
    // the bar.
    if (!bar || index < 0 || index >= bar->transform()->childCount()) return nullptr;
    return bar->transform()->GetChild(index)->gameObject()->GetComponent<engine::Button>();
}

void MO2UIStateBridge::WireNext(engine::Button* next, engine::Button* pressed) {
    if (!next || !pressed) return;
    // One listener per "next" button: the one of an earlier build goes.
    if (auto it = nextWiring_.find(next); it != nextWiring_.end()) next->onClick.RemoveListener(it->second);
    // The reference is tested at press time, since the button may be gone by then.
    engine::Ref<engine::Button> b(pressed);
    nextWiring_[next] = next->onClick.AddListener([this, b] {
        if (!b) return;
        OnClickEnableInstruction(b.get());
        makeUnInterractive(b.get());
    });
}

void MO2UIStateBridge::WireTopicButton(kit::Topic* topic, kit::ButtonComponentBase*, engine::Button* button) {
    auto* slot = dynamic_cast<TourSlot*>(topic);
    // A topic that is not a TourSlot, or has no step name, gets neither listener.
    if (!slot || slot->tourStep.empty()) return;
    // The name is copied into the listener, which then does not depend on the slot; the tour is
    // looked up at each press, so it need not exist during wiring.
    std::string step = slot->tourStep;
    button->onClick.AddListener([step] {
        if (auto* tour = InstructionDataScript::instance.get()) tour->Report(step);
    });
    WireNext(slot->tourNext.get(), button);
}

void MO2UIStateBridge::WireExampleButton(kit::BrowserExample* example, engine::Button* button) {
    auto* slot = dynamic_cast<TourSlot*>(example);
    if (!slot || slot->tourStep.empty()) return;
    std::string step = slot->tourStep;
    button->onClick.AddListener([step] {
        if (auto* tour = InstructionDataScript::instance.get()) tour->Report(step);
    });
    // A slot without a "next" button still reports its step, as WireNext returns on null.
    WireNext(slot->tourNext.get(), button);
}

}  // namespace MO2
