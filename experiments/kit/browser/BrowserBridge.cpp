/*
 * Switches the magnified-view controls on and off and points each one at the topic that offered
 * it. An offer shows the button and gives it a callback built by Guarded or Bind, which checks
 * that the topic's object still exists before calling it; a withdrawal hides the button and clears
 * the callback. Wire is the common path for both, so offers replace one another instead of piling
 * up. The label toggle is separate and runs on the isActive flag.
 */
#include "experiments/kit/browser/BrowserBridge.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kit {

namespace {

void Show(engine::Button* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

// A handle on the object behind an interface: the action does nothing once that object is gone.
template <class Face>
std::function<void(Face*)> Guarded(Face* face, std::function<void(Face*)> f) {
    // The interfaces are not engine objects, so the cast looks for the Behaviour behind the face,
    // which a Ref can watch. A face with no Behaviour gives null here and is later called without
    // a liveness check.
    auto* behaviour = dynamic_cast<engine::Behaviour*>(face);
    engine::Ref<engine::Behaviour> alive(behaviour);
    return [alive, behaviour, f](Face* target) {
        // An empty Ref alone is ambiguous: it could mean a destroyed object or a face that never
        // had a Behaviour. The raw pointer tells the two apart and is compared with null, not
        // dereferenced.
        if (behaviour && !alive) return;
        f(target);
    };
}

template <class Face>
std::function<void()> Bind(Face* face, void (Face::*op)()) {
    auto call = Guarded<Face>(face, [op](Face* f) { (f->*op)(); });
    // The raw face pointer travels with the guarded call and is used for the member call only
    // after the guard has let it through.
    return [face, call] { call(face); };
}

}  // namespace

void BrowserBridge::Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Clearing comes first even when the action is empty, which is how the hide methods disarm a
    // button by passing {}.
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

void BrowserBridge::showMicroscopeViewButton(IMagnifyable* magnifyable) {
    if (!microscopeView || !magnifyable) return;
    Show(microscopeView.get(), true);
    Wire(microscopeView.get(), Bind<IMagnifyable>(magnifyable, &IMagnifyable::magnify));
    // Hiding the button does not reset this, so it records the last offer and not whether a view
    // is on offer now.
    currentMagnifyable = magnifyable;
}

// The argument is ignored: a hide from one topic takes the button down even if another topic made
// the latest offer.
void BrowserBridge::hideMicroscopeViewButton(IMagnifyable*) {
    if (!microscopeView) return;
    Wire(microscopeView.get(), {});
    Show(microscopeView.get(), false);
}

void BrowserBridge::showUIControls(IMagnifyable*) {
    for (auto& o : uiElementsToHide)
        if (o) o->SetActive(true);
}

void BrowserBridge::hideUIControls(IMagnifyable*) {
    for (auto& o : uiElementsToHide)
        if (o) o->SetActive(false);
}

void BrowserBridge::ShowLabels() {
    // The flag flips before it is used. It starts true, so the first press hides the labels and
    // sets the caption to "Show Labels".
    isActive = !isActive;
    for (auto& l : tableLbls)
        if (l) l->SetActive(isActive);
    // The hook receives the new state after the table labels have switched and before the caption
    // changes.
    OnLabelsShown(isActive);
    if (showLblText) showLblText->text = isActive ? "Hide Labels" : "Show Labels";
}

void BrowserBridge::TagCaption(bool labelsShown) {
    if (showTagText) showTagText->text = labelsShown ? "Hide Labels" : "Show Labels";
}

void BrowserBridge::showTagControl(ITagDescribable* tagDescriber) {
    engine::Log::Info("showTagControl");
    if (!tagButton || !tagDescriber) return;
    Show(tagButton.get(), true);
    // The tag button is handed to the topic at press time, so showTag can rewire the very button
    // that called it.
    auto call =
        Guarded<ITagDescribable>(tagDescriber, [this](ITagDescribable* d) { d->showTag(tagButton.get()); });
    Wire(tagButton.get(), [call, tagDescriber] { call(tagDescriber); });
}

void BrowserBridge::hideTagControl(ITagDescribable*) {
    engine::Log::Info("hideTagControl");
    if (!tagButton) return;
    Show(tagButton.get(), false);
    Wire(tagButton.get(), {});
}

void BrowserBridge::showOneBackControl(I2xScopable* scopable) {
    engine::Log::Info("showOneBackControl");
    if (!oneBackButton || !scopable) return;
    Show(oneBackButton.get(), true);
    Wire(oneBackButton.get(), Bind<I2xScopable>(scopable, &I2xScopable::scopeDown2x));
}

void BrowserBridge::hideOneBackControl(I2xScopable*) {
    engine::Log::Info("hideOneBackControl");
    if (!oneBackButton) return;
    Wire(oneBackButton.get(), {});
    Show(oneBackButton.get(), false);
}

void BrowserBridge::showTotalBackControl(IMagnifyable* magnifyable) {
    engine::Log::Info("showTotalBackControl");
    if (!fullBackButton || !magnifyable) return;
    Show(fullBackButton.get(), true);
    Wire(fullBackButton.get(), Bind<IMagnifyable>(magnifyable, &IMagnifyable::unMagnify));
}

void BrowserBridge::hideTotalBackControl(IMagnifyable*) {
    engine::Log::Info("hideTotalBackControl");
    if (!fullBackButton) return;
    Wire(fullBackButton.get(), {});
    Show(fullBackButton.get(), false);
}

void BrowserBridge::ShowSplashScreen(float outTime, float outDelay, float inTime, float inDelay) {
    Cover(splashImg.get(), outTime, outDelay, inTime, inDelay);
}

void BrowserBridge::OnDestroy() { currentMagnifyable = nullptr; }

}  // namespace kit
