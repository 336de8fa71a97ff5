/*
 * Turns button events into shown particles and animator states, and records what the student has
 * tried. Buttons publish named events, Awake binds those names to handlers, and the launch
 * handlers meet in Launch, which asks PathState for the state that suits the board's current face.
 * In the tour each step also shows the next hint, whose button calls the next handler directly
 * instead of publishing an event. Outside the tour, Update watches the progress flags and opens
 * the conclusion once. Start fills the option references that the tour steps rely on.
 */
#include "experiments/physics/magnetic/ChargedParticles.h"

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/magnetic/Bench.h"

namespace Magnetic {

using engine::GameObject;

// The _Min suffix does not stand for one face of the board: the electron uses it unflipped for
// launch 1 but flipped for launch 2, and the proton does the reverse. On an unflipped board,
// launch 1 gives Electron_Min and Proton. Any launch other than 1 is taken as 2.
std::string PathState(Particle particle, int launch, bool flipped) {
    switch (particle) {
        case Particle::Electron:
            return launch == 1 ? (flipped ? "Electron" : "Electron_Min")
                               : (flipped ? "Electron_2_Min" : "Electron_2");
        case Particle::Proton:
            return launch == 1 ? (flipped ? "Proton_Min" : "Proton")
                               : (flipped ? "Proton_2" : "Proton_2_Min");
        // The board's face is ignored here, since a reversed field does not bend an uncharged
        // particle either.
        case Particle::Neutron:
            return launch == 1 ? "Neutron" : "Neutron_2";
    }
    return {};
}

namespace {
GameObject* Panel() { return UiPath({18}); }
GameObject* ParticleButton(int i) { return UiPath({18, 0, i}); }
GameObject* FlipButton() { return UiPath({18, 1}); }
GameObject* Hint(GameObject* button) { return kit::Child(button, 1); }
// The hint's own button runs `action` only.
void HintRuns(GameObject* button, std::function<void()> action) {
    // An earlier tour step may have hidden the button itself, so it is shown along with its hint.
    kit::Show(button, true);
    GameObject* hint = Hint(button);
    kit::Show(hint, true);
    GameObject* at = kit::ChildPath(hint, {2, 1});
    auto* b = at ? at->GetComponent<engine::Button>() : nullptr;
    if (!b) return;
    // Clearing first leaves one action on the hint; otherwise a repeated step would run its action
    // twice for one press.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(action));
}
void HideHint(GameObject* button) { kit::Show(Hint(button), false); }
}  // namespace

void MotionChardeController::Awake() {
    Lab::Thin<MotionChardeController, engine::Behaviour, "MotionChardeController">::Awake();
    kit::Show(GizmoFront.get(), true);
    kit::Show(GizmoBack.get(), false);
    for (auto* p : {Electron.get(), Proton.get(), Neutron.get()}) kit::Show(p, false);
    // Adapts a member function to a listener that drops the event's argument, so the text sent
    // with these events has no effect.
    auto on = [this](const char* event, void (MotionChardeController::*op)()) {
        EventManager::StartListening(
            event, [this, op](const std::any&) { (this->*op)(); }, this);
    };
    on("EOption1pressed", &MotionChardeController::EOption1Event);
    on("EOption2pressed", &MotionChardeController::EOption2Event);
    on("POption1pressed", &MotionChardeController::POption1Event);
    on("POption2pressed", &MotionChardeController::POption2Event);
    on("NOption1pressed", &MotionChardeController::NOption1Event);
    on("NOption2pressed", &MotionChardeController::NOption2Event);
    on("ElectronButonClicked", &MotionChardeController::ElectronShowEvent);
    on("ProtonButonClicked", &MotionChardeController::ProtonShowEvent);
    on("NeutonButonClicked", &MotionChardeController::NeutonShowEvent);
    // Bound separately because its argument matters: the text names the face to turn up.
    EventManager::StartListening(
        "FlipBoard", [this](const std::any& a) { flipboardevent(kit::ArgText(a)); }, this);
}

void MotionChardeController::Start() {
    // In the tour the panel stays for StartMethod to show.
    if (!TourOn()) kit::Show(Panel(), true);
    static const char* events[6] = {"EOption1pressed", "EOption2pressed", "POption1pressed",
                                    "POption2pressed", "NOption1pressed", "NOption2pressed"};
    // Same order as the events above and as children 3 to 8 of the button row: i = 2 ties
    // P_option1 to child 5 and to POption1pressed.
    engine::Ref<GameObject>* options[6] = {&E_option1, &E_option2, &P_option1,
                                           &P_option2, &N_option1, &N_option2};
    for (int i = 0; i < 6; ++i) {
        *options[i] = ParticleButton(3 + i);
        if (auto* b = *options[i] ? (*options[i])->GetComponent<engine::Button>() : nullptr) {
            // Captured by value below, because this string ends with the loop pass while the
            // listener lives on.
            std::string event = events[i];
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([event] { EventManager::TriggerEvent(event, std::string("kk")); });
        }
    }
}

// Leaves exactly one particle shown. Launch plays a path only on an active animator, so this
// choice also decides which launch can be seen.
void MotionChardeController::Choose(Particle particle) {
    kit::Show(Electron.get(), particle == Particle::Electron);
    kit::Show(Proton.get(), particle == Particle::Proton);
    kit::Show(Neutron.get(), particle == Particle::Neutron);
}

void MotionChardeController::ElectronShowEvent() {
    // Set before the tour check, so a pick counts towards the conclusion in either mode.
    electron = true;
    Choose(Particle::Electron);
    if (!TourOn()) return;
    HideHint(ParticleButton(0));
    // The second launch stays hidden until Launch has handled the first and brings it back through
    // HintRuns.
    kit::Show(E_option2.get(), false);
    HintRuns(E_option1.get(), [this] { EOption1Event(); });
}

void MotionChardeController::ProtonShowEvent() {
    proton = true;
    Choose(Particle::Proton);
    if (!TourOn()) return;
    HideHint(ParticleButton(1));
    // The electron's options are still on screen from the previous tour steps and are cleared
    // here.
    kit::Show(E_option1.get(), false);
    kit::Show(E_option2.get(), false);
    kit::Show(P_option2.get(), false);
    HintRuns(P_option1.get(), [this] { POption1Event(); });
}

void MotionChardeController::NeutonShowEvent() {
    neutron = true;
    Choose(Particle::Neutron);
    if (!TourOn()) return;
    HideHint(ParticleButton(2));
    kit::Show(P_option1.get(), false);
    kit::Show(P_option2.get(), false);
    kit::Show(N_option2.get(), false);
    HintRuns(N_option1.get(), [this] { NOption1Event(); });
}

void MotionChardeController::Launch(Particle particle, int launch) {
    GameObject* self = particle == Particle::Electron ? Electron.get()
                       : particle == Particle::Proton ? Proton.get()
                                                      : Neutron.get();
    // Rows follow the order of the Particle enum and columns are launch - 1, so launch must be 1
    // or 2. Proton with launch 2 sets flag[1][1], which is pop2.
    bool* flag[3][2] = {{&eop1, &eop2}, {&pop1, &pop2}, {&nop1, &nop2}};
    *flag[static_cast<int>(particle)][launch - 1] = true;
    for (GameObject* p : {Electron.get(), Proton.get(), Neutron.get()})
        if (p != self) Play(p, "Default");
    // From the path's start every time: a second press of the same launch is the student asking to
    // see it again, and playing the state it is already in would leave it at the path's end.
    if (auto* a = self ? self->GetComponent<engine::Animator>() : nullptr)
        if (a->isActiveAndEnabled()) a->Play(PathState(particle, launch, boardFliped), -1, 0);
    if (!TourOn()) return;
    // Each case takes down the hint just used and puts up the next one: first launch, second
    // launch, then the next particle's button, and after the neutron the flip button.
    switch (particle) {
        case Particle::Electron:
            if (launch == 1) {
                HideHint(E_option1.get());
                HintRuns(E_option2.get(), [this] { EOption2Event(); });
            } else {
                HideHint(E_option2.get());
                HintRuns(ParticleButton(1), [this] { ProtonShowEvent(); });
            }
            break;
        case Particle::Proton:
            if (launch == 1) {
                HideHint(P_option1.get());
                HintRuns(P_option2.get(), [this] { POption2Event(); });
            } else {
                HideHint(P_option2.get());
                HintRuns(ParticleButton(2), [this] { NeutonShowEvent(); });
            }
            break;
        case Particle::Neutron:
            if (launch == 1) {
                HideHint(N_option1.get());
                HintRuns(N_option2.get(), [this] { NOption2Event(); });
            } else {
                HideHint(N_option2.get());
                HintRuns(FlipButton(), [this] { flipboardevent("on"); });
            }
            break;
    }
}

void MotionChardeController::flipboardevent(const std::string& side) {
    // Comes before the check of side, so in the tour a call with any text schedules the end.
    if (TourOn()) {
        HideHint(FlipButton());
        StartCoroutine(After(3, &MotionChardeController::end));
    }
    if (Board && (side == "on" || side == "off")) {
        // "on" means the back face: the board is turned 180 degrees about z, its height is
        // adjusted and the gizmos are swapped. boardFliped then steers the next PathState call.
        bool back = side == "on";
        Board->transform()->localPosition = {0, back ? -0.0088f : 0.0094f, 0};
        Board->transform()->SetLocalEulerAngles({0, 0, back ? 180.f : 0.f});
        kit::Show(GizmoFront.get(), !back);
        kit::Show(GizmoBack.get(), back);
        boardFliped = back;
    }
    // A path belongs to the face it was launched on, so the particles return to Default even when
    // side was neither word and the board stayed put.
    for (GameObject* p : {Electron.get(), Proton.get(), Neutron.get()}) Play(p, "Default");
}

engine::Routine MotionChardeController::After(float seconds, void (MotionChardeController::*step)()) {
    // The coroutine keeps its own copies of seconds and step over the wait, but only a pointer to
    // the controller, which must still exist when step runs.
    co_await engine::WaitForSeconds(seconds);
    (this->*step)();
}

void MotionChardeController::end() {
    kit::Show(Panel(), false);
    EventManager::TriggerEvent("instructionEnd", std::string(kChargedParticles));
}

void MotionChardeController::StartMethod() {
    if (!TourOn()) return;
    if (GameObject* holder = UiPath({12}); holder && holder->transform()->childCount() > 0)
        engine::World::Current().RequestDestroy(holder->transform()->GetChild(0)->gameObject());
    kit::Show(Panel(), true);
    // The three hidden buttons come back one at a time through HintRuns: proton after the
    // electron's second launch, neutron after the proton's, flip after the neutron's.
    kit::Show(FlipButton(), false);
    HintRuns(ParticleButton(0), [this] { ElectronShowEvent(); });
    kit::Show(ParticleButton(1), false);
    kit::Show(ParticleButton(2), false);
}

void MotionChardeController::Update() {
    if (!TourOn() && !endd && electron && proton && neutron && eop1 && eop2 && pop1 && pop2 && nop1 && nop2) {
        // Set before the four-second wait, so the following frames do not start a second
        // countdown. The progress flags are not cleared, so the order of picks and launches does
        // not matter.
        endd = true;
        StartCoroutine(After(4, &MotionChardeController::ConclutionMe));
    }
    if (engine::Input::GetMouseButtonDown(0) && kit::PointerFlag::IsPointerOverUIObject()) {
        kit::Show(UIManager::StartHint(), false);
        // Only the first press over the UI tries to start the tour; later ones just hide the start
        // hint again.
        if (!click) StartMethod();
        click = true;
    }
}

void MotionChardeController::ConclutionMe() {
    if (auto* panel = InferencePanelSetText::instance.get()) {
        panel->ShowInference(kChargedParticles, kChargedParticlesConclusion, 2);
        panel->FirstClick = true;
    }
}

void MotionChardeController::reset() {
    auto* panel = InferencePanelSetText::instance.get();
    // A reset request is dropped while the panel's UP is set; with no panel it goes ahead.
    if (panel && panel->UP) return;
    if (auto* e = ExperimentObject::instance.get()) StartCoroutine(e->ShowResetInstruction());
}

void MotionChargedPressed::Flip() {
    // click starts false, so the first press sends "on", which flipboardevent takes as the back
    // face. The new state is stored before the event goes out.
    bool was = click;
    click = !click;
    EventManager::TriggerEvent("FlipBoard", std::string(was ? "off" : "on"));
}

}  // namespace Magnetic
