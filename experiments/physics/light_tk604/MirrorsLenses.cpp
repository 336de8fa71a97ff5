/*
 * Runs the mirrors and lenses bench as a chain of phases: two lenses are viewed, then tried on a
 * strip of paper in sunlight, then two mirrors go through the same. A device button leads to
 * Choose, which puts the device over its strip and starts a timed coroutine; AfterDevice then
 * unlocks whatever comes next and moves the phase on. The phase, the Lens and Concave flags and
 * the busy_ latch are shared by the button handlers and the coroutines, so a device has to be
 * finished before another is taken. Order is kept mostly by which buttons are interactable. The
 * run ends when the second strip has burnt.
 */
#include "experiments/physics/light_tk604/MirrorsLenses.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"

namespace Light_TK604 {

namespace {

constexpr LenseController::Device kDevices[] = {LenseController::Device::ConcaveLens,
                                                 LenseController::Device::ConvexLens,
                                                 LenseController::Device::ConvexMirror,
                                                 LenseController::Device::ConcaveMirror};

bool IsLens(LenseController::Device d) {
    return d == LenseController::Device::ConcaveLens || d == LenseController::Device::ConvexLens;
}

}  // namespace

engine::GameObject* LenseController::DeviceObject(Device d) const {
    switch (d) {
        case Device::ConcaveLens: return ConcaveLense.get();
        case Device::ConvexLens: return ConvexLense.get();
        case Device::ConvexMirror: return ConvexMirror.get();
        case Device::ConcaveMirror: return ConcaveMirror.get();
    }
    return nullptr;
}

// Rebuilds the device from the two flags Choose set. It stays true to the holder because at most
// one of the Lense and Mirror buttons is unlocked at a time, so Lens can't flip while a device is
// being tried.
LenseController::Device LenseController::InUse() const {
    if (Lens) return Concave ? Device::ConcaveLens : Device::ConvexLens;
    return Concave ? Device::ConcaveMirror : Device::ConvexMirror;
}

void LenseController::Start() {
    // A second pass would record moved devices as their rest places and add every listener twice,
    // and a strip button would then open and close its panel in one click.
    if (started_) return;
    started_ = true;
    OpenActivity(kObjective, kHeading, kInference);
    // Rest places have to be taken before any PutDevice call, since height 0 sends a device back
    // to exactly this position.
    for (Device d : kDevices)
        if (auto* go = DeviceObject(d)) rest_[static_cast<size_t>(d)] = go->transform()->localPosition;
    auto on = [this](engine::Button* b, void (LenseController::*f)()) {
        if (b) b->onClick.AddListener([this, f] { (this->*f)(); });
    };
    on(Lense.get(), &LenseController::SelectLense);
    on(Mirror.get(), &LenseController::SelectMirror);
    on(ConcaveLenseBtn.get(), &LenseController::ConcaveLenseCliked);
    on(ConvexLenseBtn.get(), &LenseController::ConvexLenseCliked);
    on(ConcaveMirrorBtn.get(), &LenseController::ConcaveMirrorCliked);
    on(ConvexMirrorBtn.get(), &LenseController::ConvexMirrorCliked);
    on(BurnPaperBtn.get(), &LenseController::BurnCode);
    on(RayDiagramBtn.get(), &LenseController::SetRayDiagramActive);
    if (HeightSlider) HeightSlider->onValueChanged.AddListener([this](float v) { ChangeHeightofLens(v); });
    // The lenses' strip comes first, the concave lens before the convex one.
    Unlock(Lense.get(), true);
    Unlock(Mirror.get(), false);
    Unlock(ConcaveLenseBtn.get(), true);
    Unlock(ConvexLenseBtn.get(), false);
    Unlock(ConvexMirrorBtn.get(), true);
    Unlock(ConcaveMirrorBtn.get(), false);
    Unlock(BurnPaperBtn.get(), false);
    for (auto* go : {PanelLense.get(), PanelMirror.get(), ImagePanel.get(), Holder.get(), HeightPanel.get(),
                     RayDiagramPanel.get(), Smoke.get(), Sunray.get(), SunFocus.get()})
        kit::Show(go, false);
    if (BurnPaperBtn) kit::Show(kit::ChildIfAny(BurnPaperBtn->gameObject(), 1), false);
    Hint(Lense.get(), true);
}

void LenseController::Unlock(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}

// Child 1 of a button is its hint. Showing it is for the tour only, but hiding it works at any
// time, so a hint left from the tour still goes away.
void LenseController::Hint(engine::Button* b, bool on) {
    if (b && (TourOn() || !on)) kit::Show(kit::ChildIfAny(b->gameObject(), 1), on);
}

void LenseController::SelectLense() {
    Hint(Lense.get(), false);
    Lens = true;
    // Read before the panels change, so that a second press on the same button closes its strip
    // instead of opening it again.
    const bool open = kit::Shown(PanelLense);
    kit::Show(PanelMirror, false);
    kit::Show(PanelLense, !open);
}

void LenseController::SelectMirror() {
    Hint(Mirror.get(), false);
    Lens = false;
    const bool open = kit::Shown(PanelMirror);
    kit::Show(PanelLense, false);
    kit::Show(PanelMirror, !open);
}

void LenseController::ConcaveLenseCliked() { Choose(Device::ConcaveLens); }
void LenseController::ConvexLenseCliked() { Choose(Device::ConvexLens); }
void LenseController::ConcaveMirrorCliked() { Choose(Device::ConcaveMirror); }
void LenseController::ConvexMirrorCliked() { Choose(Device::ConvexMirror); }

void LenseController::Choose(Device d) {
    // A device of the other strip, or one chosen while another is still in the holder, does nothing.
    if (phase == Phase::Done || IsLens(d) != (phase == Phase::ReadWithLenses || phase == Phase::BurnWithLenses)) return;
    if (busy_) return;
    // From here until ShowView or SetHolderActive finishes, further choices are dropped. A path
    // that leaves without starting one of those two would block all devices for good.
    busy_ = true;
    Lens = IsLens(d);
    Concave = d == Device::ConcaveLens || d == Device::ConcaveMirror;
    const auto button = [&]() -> engine::Button* {
        switch (d) {
            case Device::ConcaveLens: return ConcaveLenseBtn.get();
            case Device::ConvexLens: return ConvexLenseBtn.get();
            case Device::ConvexMirror: return ConvexMirrorBtn.get();
            case Device::ConcaveMirror: return ConcaveMirrorBtn.get();
        }
        return nullptr;
    }();
    // Each device serves once per phase; BurnCode and AfterDevice unlock it again when its turn
    // comes.
    Unlock(button, false);
    kit::Show(Lens ? PanelLense : PanelMirror, false);
    // The stand holds it over the strip.
    kit::Show(Holder, true);
    // While viewing, the height is fixed at 3 and no slider is used. AfterDevice runs at once, so
    // the next button may already be unlocked, but busy_ holds it off until ShowView has put this
    // device back.
    if (Reading()) {
        PutDevice(d, 3);
        StartCoroutine(ShowView(d));
        AfterDevice(d);
        return;
    }
    PutDevice(d, 1);
    // Reset while HeightPanel is still hidden: ChangeHeightofLens ignores changes then, so this
    // neither moves the device nor counts as a trial.
    if (HeightSlider) HeightSlider->set_value(HeightSlider->minValue);
    StartCoroutine(SetHolderActive());
}

// Height 0 means back to rest; 1 and up are steps over the strip. Height 3, for example, puts the
// device at the strip's y plus firstHeight plus two times heightStep. Local positions are copied
// between objects, so device, strip and holder need to share one parent space.
void LenseController::PutDevice(Device d, int height) {
    engine::GameObject* go = DeviceObject(d);
    if (!go) return;
    engine::Vector3 at = rest_[static_cast<size_t>(d)];
    engine::GameObject* strip = IsLens(d) ? Paper1.get() : Paper2.get();
    if (height > 0 && strip) {
        at = strip->transform()->localPosition;
        at.y += firstHeight + heightStep * static_cast<float>(height - 1);
    }
    go->transform()->localPosition = at;
    if (auto* holder = Holder.get(); holder && strip && height > 0) {
        engine::Vector3 h = holder->transform()->localPosition;
        // The holder only slides sideways to the strip; the clamp alone follows the height.
        h.x = strip->transform()->localPosition.x;
        holder->transform()->localPosition = h;
    }
    if (auto* clamp = HolderClamp.get(); clamp && height > 0) {
        engine::Vector3 c = clamp->transform()->localPosition;
        c.y = at.y;
        clamp->transform()->localPosition = c;
    }
}

// Called once a device has had its turn, and picks the next step from the phase and from whether
// that device burns paper. The one that doesn't burn only unlocks its partner; the one that does
// closes the phase.
void LenseController::AfterDevice(Device d) {
    switch (phase) {
        case Phase::ReadWithLenses:
        case Phase::ReadWithMirrors:
            if (Burns(d)) {
                StartCoroutine(EnableBurnBtn());
            } else {
                Unlock(d == Device::ConcaveLens ? ConvexLenseBtn.get() : ConcaveMirrorBtn.get(), true);
            }
            break;
        case Phase::BurnWithLenses:
            if (!Burns(d)) {
                Unlock(ConvexLenseBtn.get(), true);
                Hint(Lense.get(), true);
                break;
            }
            // The first strip is burnt: the mirrors and the second strip follow.
            phase = Phase::ReadWithMirrors;
            Unlock(Lense.get(), false);
            Unlock(Mirror.get(), true);
            Unlock(ConvexMirrorBtn.get(), true);
            Unlock(ConcaveMirrorBtn.get(), false);
            Hint(Mirror.get(), true);
            break;
        case Phase::BurnWithMirrors:
            if (!Burns(d)) {
                Unlock(ConcaveMirrorBtn.get(), true);
                Hint(Mirror.get(), true);
                break;
            }
            phase = Phase::Done;
            Unlock(Mirror.get(), false);
            // The whole bench counts as a single step of the sequencer, so this is called only
            // after the second strip has burnt.
            if (auto* run = GetComponentInParent<ExperimentObject>()) run->Advance();
            break;
        case Phase::Done:
            break;
    }
}

engine::Routine LenseController::ShowView(Device d) {
    co_await engine::WaitForSeconds(2);
    if (auto* panel = ImagePanel.get()) {
        // The picture is picked by the device's enum value, so the panel's first four children
        // must stand in the enum's order.
        for (int i = 0; i < panel->transform()->childCount() && i < 4; ++i)
            kit::Show(panel->transform()->GetChild(i)->gameObject(), i == static_cast<int>(d));
        panel->SetActive(true);
    }
    co_await engine::WaitForSeconds(3);
    kit::Show(ImagePanel, false);
    PutDevice(d, 0);
    kit::Show(Holder, false);
    busy_ = false;
    // The pair's second device comes next.
    if (!Burns(d)) Hint(IsLens(d) ? Lense.get() : Mirror.get(), true);
}

engine::Routine LenseController::EnableBurnBtn() {
    // Both strips stay shut until the sunlight is let in; BurnCode opens the right one again.
    Unlock(Lense.get(), false);
    Unlock(Mirror.get(), false);
    // Matches the 2 + 3 seconds of ShowView, so the burn button wakes as the device leaves the
    // holder.
    co_await engine::WaitForSeconds(5);
    Unlock(BurnPaperBtn.get(), true);
    if (TourOn() && BurnPaperBtn) kit::Show(kit::ChildIfAny(BurnPaperBtn->gameObject(), 1), true);
}

void LenseController::BurnCode() {
    if (!Reading() || !BurnPaperBtn || !BurnPaperBtn->interactable) return;
    Unlock(BurnPaperBtn.get(), false);
    kit::Show(kit::ChildIfAny(BurnPaperBtn->gameObject(), 1), false);
    // No matches: the window is opened and the sun shines in.
    kit::Show(Window, false);
    kit::Show(Sunray, true);
    if (phase == Phase::ReadWithLenses) {
        phase = Phase::BurnWithLenses;
        Unlock(Lense.get(), true);
        Hint(Lense.get(), true);
        // The device that can't burn the strip is offered first again; its partner waits until
        // that trial is over.
        Unlock(ConcaveLenseBtn.get(), true);
        Unlock(ConvexLenseBtn.get(), false);
    } else {
        phase = Phase::BurnWithMirrors;
        Unlock(Mirror.get(), true);
        Hint(Mirror.get(), true);
        Unlock(ConvexMirrorBtn.get(), true);
        Unlock(ConcaveMirrorBtn.get(), false);
    }
}

engine::Routine LenseController::SetHolderActive() {
    co_await engine::WaitForSeconds(2);
    // Counting starts when the slider appears, so each device gets its own full trial.
    sliderMoves = 0;
    kit::Show(HeightPanel, true);
    if (HeightSlider) HeightSlider->interactable = true;
    if (TourOn()) kit::Show(kit::ChildIfAny(HeightPanel.get(), 1), true);
    while (!DisableHolder) co_await engine::NextFrame();
    // Cleared for the next device; left set, its slider panel would close as soon as it opened.
    DisableHolder = false;
    kit::Show(Holder, false);
    kit::Show(HeightPanel, false);
    kit::Show(kit::ChildIfAny(HeightPanel.get(), 1), false);
    busy_ = false;
}

void LenseController::ChangeHeightofLens(float) {
    if (!HeightSlider || !kit::Shown(HeightPanel)) return;
    const float v = HeightSlider->value();
    // Every change counts, even one that stops between two heights and is dropped below.
    ++sliderMoves;
    kit::Show(kit::ChildIfAny(HeightPanel.get(), 1), false);
    const int height = static_cast<int>(std::lround(v));
    // Only whole heights from 1 to 5 act: 3.4 rounds to 3 but lies 0.4 away, so it is ignored.
    if (std::abs(v - static_cast<float>(height)) > 1e-4f || height < 1 || height > 5) return;
    const Device d = InUse();
    PutDevice(d, height);
    if (Burns(d)) {
        // Only the fourth height brings the sunlight to a point on the strip.
        kit::Show(SunFocus, height == 4);
        if (auto* focus = SunFocus.get(); focus && height == 4) {
            engine::GameObject* strip = Lens ? Paper1.get() : Paper2.get();
            engine::Vector3 at = strip->transform()->localPosition;
            at.y += 0.002f;
            focus->transform()->localPosition = at;
        }
        if (height == 4) {
            // The burning flag keeps a repeated change at height 4 from starting a second burn.
            if (!burning) burnPaper_ = StartCoroutine(BurnPaper());
        } else if (burnPaper_.IsRunning()) {
            // Moving to another height during the first three seconds calls the burn off; after
            // that BurnPaper has locked the slider.
            StopCoroutine(burnPaper_);
            burning = false;
            kit::Show(Smoke, false);
        }
        return;
    }
    // A full trial of the heights (six changes or more) and it goes back: it never burns the strip.
    if (height == 5 && sliderMoves >= 6) {
        PutDevice(d, 0);
        DisableHolder = true;
        AfterDevice(d);
    }
}

// Takes ten seconds in all: three of focused light, three of smoke, three with the charred strip,
// and one more before it is cleared away.
engine::Routine LenseController::BurnPaper() {
    burning = true;
    engine::GameObject* strip = Lens ? Paper1.get() : Paper2.get();
    co_await engine::WaitForSeconds(3);
    // From here the burn can't be called off, so the strip is never left half changed.
    if (HeightSlider) HeightSlider->interactable = false;
    if (auto* smoke = Smoke.get(); smoke && strip) {
        engine::Vector3 at = strip->transform()->localPosition;
        smoke->transform()->localPosition = at;
        smoke->SetActive(true);
    }
    co_await engine::WaitForSeconds(3);
    // The strip chars black where the sunlight is brought to a point.
    kit::Show(kit::BelowIfAny(strip, "Fresh"), false);
    kit::Show(kit::BelowIfAny(strip, "Burnt"), true);
    co_await engine::WaitForSeconds(3);
    kit::Show(Smoke, false);
    co_await engine::WaitForSeconds(1);
    kit::Show(strip, false);  // its ashes go to the bin
    kit::Show(SunFocus, false);
    const Device d = InUse();
    PutDevice(d, 0);
    // Lets SetHolderActive, which polls this flag each frame, put away the holder and slider and
    // clear busy_.
    DisableHolder = true;
    burning = false;
    AfterDevice(d);
}

void LenseController::SetRayDiagramActive() {
    // The diagrams' order: concave lens, convex lens, concave mirror, convex mirror.
    const int k = Lens ? (Concave ? 0 : 1) : (Concave ? 2 : 3);
    ShowRayDiagram(k);
}

void LenseController::ShowRayDiagram(int k) {
    auto* panel = RayDiagramPanel.get();
    if (!panel) return;
    panel->SetActive(true);
    // Exactly one of the four diagrams is left on, whichever was open before.
    for (int i = 0; i < 4; ++i)
        if (auto* child = kit::ChildIfAny(panel, i)) child->SetActive(i == k);
}

void LenseController::SetRayDiagramDeactivate() { kit::Show(RayDiagramPanel, false); }

void LenseController::Update() {
    // Closes the diagram on a click outside the screen controls. The click that opens it lands on
    // a button, so it doesn't close it at once.
    if (engine::Input::GetMouseButtonDown(0) && kit::Shown(RayDiagramPanel) &&
        !engine::EventSystem::IsPointerOverGameObject())
        SetRayDiagramDeactivate();
}

}  // namespace Light_TK604
