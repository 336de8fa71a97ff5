/*
 * Drives a guided tour from a table: a press on a card's button finds its row, carries out the
 * row's effect, shows the next card and enables only the controls that card needs. The current
 * step is held in _activeCase. Some steps wait for something to happen on the bench; the code that
 * notices it calls Gate, which moves the tour on only if it stands at the expected step. Every
 * change of card starts by switching everything off, so the order is always lock, show, then
 * enable. A small slide-in component and a few timed routines animate cards, balloons and magnets
 * beside this.
 */
#include "experiments/physics/forces/InstructionsController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidanceHandOver.h"
#include "experiments/physics/forces/Balloons.h"
#include "experiments/physics/forces/CameraController.h"
#include "experiments/physics/forces/Gravitation.h"
#include "experiments/physics/forces/Magnets.h"
#include "experiments/physics/forces/PushPullDrawerHandler.h"
#include "experiments/physics/forces/Quiz.h"
#include "experiments/physics/forces/SceneHandler.h"
#include "experiments/physics/forces/UIManager.h"

namespace forces {

using engine::Vector3;
using C = TourControl;
using E = TourEffect;

// ---- the slide-in ----

void IntroController::Init(float delay, Vector3 startPosition, Vector3 targetPosition) {
    // Restarts the slide from its beginning. A RectTransform is placed by its anchored position
    // and uses only x and y; other objects use their local position.
    delay_ = delay;
    elapsed_ = 0;
    target_ = targetPosition;
    engine::Transform* t = transform();
    if (auto* r = dynamic_cast<engine::RectTransform*>(t))
        r->anchoredPosition = {startPosition.x, startPosition.y};
    else
        t->localPosition = startPosition;
}

void IntroController::Update() {
    delay_ -= engine::Time::deltaTime;
    if (delay_ > 0) return;
    elapsed_ += engine::Time::deltaTime;
    // The fraction is applied to the distance still left, not to the whole path, so the card moves
    // fast at first and settles gently. At half of AnimationTime, for example, a single frame
    // covers half of what remains.
    const float f = engine::Mathf::Clamp(elapsed_ / AnimationTime, 0.f, 1.f);
    engine::Transform* t = transform();
    if (auto* r = dynamic_cast<engine::RectTransform*>(t)) {
        const engine::Vector2 p = r->anchoredPosition;
        r->anchoredPosition = {p.x + (target_.x - p.x) * f, p.y + (target_.y - p.y) * f};
    } else {
        t->localPosition = t->localPosition + (target_ - t->localPosition) * f;
    }
    // By now the fraction has been clamped to 1, so the target was set exactly in this same frame
    // and the component can go.
    if (elapsed_ > AnimationTime) engine::Destroy(this);
}

// ---- the step table ----

const std::vector<TourStep>& TourSteps() {
    // Each row holds the button's object name, the card it brings up, the effect, the controls to
    // enable and the step the tour then stands at. Pressing _btn_9, for instance, puts the 100 kg
    // weight on, shows _10, enables the force controls and sets step 10. A row without a card,
    // apart from Skip and End, leaves the tour where it is until a gate moves it. The step numbers
    // are also written out in Gate calls, so a renumbered row needs those changed too.
    static const std::vector<TourStep> steps = {
        {"1", "_3", E::Start, {}, 2},
        {"2", nullptr, E::Skip, {}, 3},
        {"3", "_4", E::None, {C::LeftView}, 4},
        {"4", "_5", E::LeftView, {C::FrontView}, 5},
        {"5", "_6", E::FrontFree, {}, 6},
        {"_btn_6", "_7", E::Free, {}, 7},
        {"_btn_7", "_8", E::None, {C::PushPullTab}, 8},
        {"_btn_8", "_9", E::None, {C::Weights}, 9},
        {"_btn_9", "_10", E::Click100Kg, {C::Force}, 10},
        {"_btn_10", "_11", E::Force50, {C::Formula}, 11},
        {"_btn_11", "_12", E::PressFormula, {C::CloseDrawer}, 12},
        {"_btn_12", nullptr, E::PressClose, {}, 12},
        {"_btn_13", "_14", E::None, {C::PlayPause}, 14},
        {"_btn_14", "_15", E::FrontAndRun, {C::Force}, 15},
        {"_btn_15", "_16", E::Force60, {C::OpenDrawer}, 16},
        {"_btn_16", nullptr, E::PressOpen, {}, 16},
        {"_btn_17", "_18", E::None, {C::MagneticTab}, 18},
        {"_btn_18", "_51", E::OpenMagnetic, {C::PowerOfMagnet}, 51},
        {"_btn_51", "_52", E::PowerPanel, {C::Sizes}, 52},
        {"_btn_52", "_53", E::LockHorseshoe, {}, 53},
        {"_btn_53", "_54", E::HorseshoeToPins, {}, 54},
        {"_btn_54", "_55", E::None, {C::PlayPause}, 55},
        {"_btn_55", "_56", E::None, {C::RepulsionAndAttraction}, 56},
        {"_btn_56", "_57", E::RepulsionPanel, {}, 57},
        {"_btn_57", "_58", E::BarToMagnet, {}, 58},
        {"_btn_58", "_59", E::None, {C::PlayPause}, 59},
        {"_btn_59", "_60", E::None, {}, 60},
        {"_btn_60", "_61", E::None, {C::Reset}, 61},
        {"_btn_61", "_62", E::None, {C::ElectrostaticTab}, 62},
        {"_btn_62", "_101", E::OpenElectrostatic, {C::RedBalloon}, 101},
        {"_btn_101", "_102", E::RedToCloth, {C::RedBalloon}, 102},
        {"_btn_102", nullptr, E::RubRed, {}, 102},
        {"_btn_103", "_104", E::None, {C::RedBalloon}, 104},
        {"_btn_104", "_105", E::YellowUpright, {C::YellowBalloon}, 105},
        {"_btn_105", "_106", E::YellowToCloth, {C::YellowBalloon}, 106},
        {"_btn_106", nullptr, E::RubYellow, {}, 106},
        {"_btn_107", "_108", E::None, {C::RedBalloon, C::YellowBalloon}, 108},
        {"_btn_108", "_109", E::None, {C::Reset}, 109},
        {"_btn_109", "_110", E::None, {C::GravitationTab}, 110},
        {"_btn_110", "_151", E::OpenGravitation, {}, 151},
        {"_btn_151", "_152", E::None, {}, 152},
        {"_btn_152", "_153", E::None, {}, 153},
        {"_btn_153", "_154", E::None, {}, 154},
        {"_btn_154", "_155", E::TurnCylinders, {C::Reset}, 155},
        {"_btn_155", "_156", E::None, {C::TestTab}, 156},
        {"_btn_156", "_201", E::OpenTest, {C::Zoom}, 201},
        {"_btn_201", "_202", E::PlaceACard, {C::Zoom}, 202},
        {"_btn_202", "_203", E::PressSubmit, {C::Zoom}, 203},
        {"_btn_203", "_204", E::None, {C::Zoom}, 204},
        {"_btn_204", "_205", E::None, {C::Zoom}, 205},
        // The closing card: its congratulations, and the bench free.
        {"_btn_205", nullptr, E::End, {}, 206},
    };
    return steps;
}

// ---- the controller ----

bool InstructionsController::AtStep(int step) { return instance && instance->_activeCase == step; }

bool InstructionsController::Gate(int step, const char* card, std::vector<TourControl> enables, int next) {
    // Calls at any other step, or with no tour in the scene, do nothing, so bench code may call
    // this on every frame. Once a call has passed, _activeCase is `next` and repeats are ignored,
    // unless `next` equals `step`, which OnClick uses to show a card again.
    if (!AtStep(step)) return false;
    InstructionsController* tour = instance.get();
    // This must come first: it hides the cards and locks the controls, so after ShowCard or Apply
    // it would undo them.
    tour->DisableAllUI();
    tour->ShowCard(card);
    tour->Apply(enables);
    tour->_activeCase = next;
    return true;
}

// The first entry with exactly this name wins and empty entries are skipped. A name that is not
// found is reported and gives null, so callers that use the card must test it.
engine::GameObject* InstructionsController::Card(const std::string& name) const {
    for (const auto& c : cards)
        if (c && c->name == name) return c.get();
    kit::ReportMissing("the tour card " + name, this);
    return nullptr;
}

void InstructionsController::ShowCard(const char* name) {
    if (!name) return;
    kit::Show(Card(name), true);
    // This card has a second object that must appear with it.
    if (std::string(name) == "_9") kit::Show(Card("_can_9"), true);
}

// Maps one entry of the table to the widgets that stand for it. A handler or widget that is not
// set is skipped, so a scene without some benches can still run the others. A new TourControl
// needs a case here, or enabling it has no effect.
void InstructionsController::Switch(TourControl control, bool on) {
    auto set = [on](auto& ref) {
        if (ref) ref->set_interactable(on);
    };
    UIManager* u = uIManager.get();
    PushPullDrawerHandler* d = pushPullDrawerHandler.get();
    switch (control) {
        case C::FrontView:
            if (u) set(u->_Front);
            break;
        case C::LeftView:
            if (u) set(u->_Left);
            break;
        case C::PlayPause:
            if (u) set(u->_BtnPlayPause);
            break;
        case C::Reset:
            if (u) set(u->_BtnReset);
            break;
        case C::PushPullTab:
            if (sceneHandler) set(sceneHandler->_obj_PushAndPull);
            break;
        case C::Force:
            // The slider and its plus and minus buttons change the same force, so they are
            // switched together.
            if (d) set(d->_slider_Force), set(d->BtnPlus), set(d->BtnMinus);
            break;
        case C::Formula:
            if (d) set(d->BtnToggleFormula);
            break;
        case C::CloseDrawer:
            if (d) set(d->BtnCloseTheDrawer);
            break;
        case C::OpenDrawer:
            if (d) set(d->BtnOpenTheDrawer);
            break;
        case C::MagneticTab:
            if (sceneHandler) set(sceneHandler->_obj_Magnetic);
            break;
        case C::PowerOfMagnet:
            if (magnet_1Handler) set(magnet_1Handler->PowerOfMagnet);
            break;
        case C::RepulsionAndAttraction:
            if (magnet_1Handler) set(magnet_1Handler->RepulsionAndAttraction);
            break;
        case C::Sizes:
            if (electroMagnet) set(electroMagnet->small), set(electroMagnet->medium), set(electroMagnet->large);
            break;
        case C::ElectrostaticTab:
            if (sceneHandler) set(sceneHandler->_obj_Electrostatic);
            break;
        case C::GravitationTab:
            if (sceneHandler) set(sceneHandler->_obj_Gravitation);
            break;
        case C::TestTab:
            if (sceneHandler) set(sceneHandler->_obj_Test);
            break;
        case C::RedBalloon:
            // The balloons and the weights are not UI widgets: a balloon is switched by a flag in
            // the cloth's handler, a weight by its collider.
            if (woolenClothHandler) woolenClothHandler->red_balloon_BoxCollider = on;
            break;
        case C::YellowBalloon:
            if (woolenClothHandler) woolenClothHandler->yellow_balloon_BoxCollider = on;
            break;
        case C::Zoom:
            if (u) set(u->_slider), set(u->BtnPlus), set(u->BtnMinus);
            break;
        case C::Weights:
            if (d)
                for (auto* c : {&d->_obj_BoxCollider_100Kg, &d->_obj_BoxCollider_50Kg, &d->_obj_BoxCollider_10Kg})
                    if (*c) (*c)->set_enabled(on);
            break;
    }
}

// Only switches controls on; it gives a card exactly its own set because DisableAllUI has run
// before it.
void InstructionsController::Apply(const std::vector<TourControl>& enables) {
    for (TourControl c : enables) Switch(c, true);
}

// Locks or frees the whole bench at once. Cards are hidden and the zoom slider goes to 60 in both
// directions. The top and right views and the impact tab have no case in Switch, so no card can
// enable them and they stay locked until EnableAllUI.
void InstructionsController::SwitchAll(bool on) {
    auto set = [on](auto& ref) {
        if (ref) ref->set_interactable(on);
    };
    // Locking also marks the tour as in charge. An effect that frees the student, such as Free,
    // must therefore clear this flag after the lock, as Act does when called from OnClick.
    AppConfig::isInstruction = !on;
    for (const auto& c : cards) kit::Show(c.get(), false);
    if (UIManager* u = uIManager.get()) {
        for (auto* b : {&u->_Front, &u->_Top, &u->_Left, &u->_Right, &u->_BtnPlayPause, &u->_BtnReset, &u->BtnPlus,
                        &u->BtnMinus})
            set(*b);
        set(u->_slider);
        if (u->_slider) u->_slider->set_value(60);
    }
    if (SceneHandler* s = sceneHandler.get())
        for (auto* b : {&s->_obj_PushAndPull, &s->_obj_ImactOfAForce, &s->_obj_Magnetic, &s->_obj_Electrostatic,
                        &s->_obj_Gravitation, &s->_obj_Test})
            set(*b);
    if (PushPullDrawerHandler* d = pushPullDrawerHandler.get()) {
        for (auto* b : {&d->BtnOpenTheDrawer, &d->BtnCloseTheDrawer, &d->BtnPlus, &d->BtnMinus, &d->BtnToggleFormula})
            set(*b);
        set(d->_slider_Force);
        kit::Show(d->_gameObjectShowMessage_1, on);
        for (auto* c : {&d->_obj_BoxCollider_100Kg, &d->_obj_BoxCollider_50Kg, &d->_obj_BoxCollider_10Kg})
            if (*c) (*c)->set_enabled(on);
    }
    if (Magnet_1Handler* m = magnet_1Handler.get()) set(m->PowerOfMagnet), set(m->RepulsionAndAttraction);
    if (ElectroMagnet* e = electroMagnet.get()) {
        set(e->small), set(e->medium), set(e->large);
        // Cleared whether locking or freeing, like the bar magnet's flag below, so the next press
        // on a card ends a hold that an earlier step set.
        e->isInstructionElectroMagnet = false;
    }
    if (magnetWithIronField) magnetWithIronField->isInstructionMagnet_2_1_1 = false;
    if (WoolenClothHandler* w = woolenClothHandler.get()) w->red_balloon_BoxCollider = w->yellow_balloon_BoxCollider = on;
}

void InstructionsController::DisableAllUI() { SwitchAll(false); }

void InstructionsController::EnableAllUI() { SwitchAll(true); }

void InstructionsController::AddObjectToAnimate(engine::GameObject* obj, Vector3 offset) {
    if (!obj) return;
    engine::Transform* t = obj->transform();
    Vector3 place = t->localPosition;
    if (auto* r = dynamic_cast<engine::RectTransform*>(t)) place = {r->anchoredPosition.x, r->anchoredPosition.y, 0};
    // A second press of the start while the card still slides: the slide under way gives way.
    if (auto* old = obj->GetComponent<IntroController>()) {
        engine::DestroyImmediate(old);
    }
    // The offset is subtracted: the start card's offset of minus two screen heights puts its
    // beginning two heights above its place, from where it slides down. The wait before it moves
    // is twice DelayBetweenObjectAnimations.
    obj->AddComponent<IntroController>()->Init(2 * DelayBetweenObjectAnimations, place - offset, place);
}

// Carries out what a card's button does to the bench, mostly by calling the same handlers the
// student's own clicks reach. The card and the step are left to OnClick, apart from the balloon
// rubbing, which passes its gate here. Missing handlers are skipped, so the tour goes on even when
// an effect has nothing to act on.
void InstructionsController::Act(TourEffect effect) {
    UIManager* u = uIManager.get();
    PushPullDrawerHandler* d = pushPullDrawerHandler.get();
    auto front = [u] {
        if (u) u->OnClick(u->_Front.get());
    };
    auto forceIfNone = [d](float f) {
        // Sets the force only while it is still 0: a student who has already chosen 30 keeps 30.
        if (d && d->_slider_Force && d->Force() == 0) d->_slider_Force->set_value(f);
    };
    auto tab = [this, &front](const engine::Ref<engine::Button>& b) {
        if (sceneHandler) sceneHandler->onButtonClick(b.get());
        front();
    };
    WoolenClothHandler* w = woolenClothHandler.get();
    auto full = [w](bool red) { return w && w->Full(red); };
    auto balloon = [w](bool red) { return w ? (red ? w->red_balloon.get() : w->yellow_balloon.get()) : nullptr; };
    switch (effect) {
        case E::None:
            break;
        case E::OpenElectrostatic:
            if (sceneHandler) tab(sceneHandler->_obj_Electrostatic);
            break;
        case E::RedToCloth:
            SlideBalloon(true, clothTourPlace);
            break;
        case E::RubRed:
        case E::RubYellow: {
            const bool red = effect == E::RubRed;
            // An uncharged balloon gets the rubbing shown and the step stays, so OnClick brings
            // the same card back and the student can press again. A charged one passes its gate
            // instead, from 102 to 103 for red and from 106 to 107 for yellow.
            if (!full(red)) {
                if (engine::GameObject* b = balloon(red)) StartCoroutine(ShowRubbing(b));
            } else if (red) {
                Gate(102, "_103", {C::RedBalloon}, 103);
            } else if (Gate(106, "_107", {C::RedBalloon, C::YellowBalloon}, 107)) {
                SlideBalloon(true, redAsidePlace);
            }
            break;
        }
        case E::YellowUpright:
            if (engine::GameObject* b = balloon(false)) b->transform()->SetEulerAngles({90, 0, 0});
            SlideBalloon(true, redAsidePlace);  // the cloth free for the yellow one
            break;
        case E::YellowToCloth:
            SlideBalloon(false, clothTourPlace);
            break;
        case E::OpenGravitation:
            if (sceneHandler) tab(sceneHandler->_obj_Gravitation);
            break;
        case E::TurnCylinders:
            if (gravitationHandler && gravitationHandler->_obj_GravitationCylinders)
                gravitationHandler->_obj_GravitationCylinders->transform()->SetEulerAngles({0, 179, 0});
            break;
        case E::OpenTest:
            if (sceneHandler) tab(sceneHandler->_obj_Test);
            break;
        case E::PlaceACard:
            // LiveQuiz gives null while no quiz is open, and then the step simply does nothing
            // here.
            if (Inventory* inv = LiveQuiz()) inv->PlaceOneRight();
            break;
        case E::PressSubmit:
            if (Inventory* inv = LiveQuiz()) inv->Button_submit();
            break;
        case E::Start:
            AppConfig::isInstruction = true;
            kit::TourTakesTheLead();
            kit::Show(_Instructions, true);
            // The tour begins on the push-and-pull bench whichever tab was open before.
            if (sceneHandler) sceneHandler->onButtonClick(sceneHandler->_obj_PushAndPull.get());
            if (u) {
                u->_activeScene = kPushAndPull;
                u->Reset();
            }
            if (postProcessVolume && instructionModeProfile) postProcessVolume->set_profile(instructionModeProfile);
            break;
        case E::Skip:
        case E::End:
            kit::Show(_Instructions, false);
            EnableAllUI();
            if (effect == E::Skip && postProcessVolume && normalProfile) postProcessVolume->set_profile(normalProfile);
            break;
        case E::LeftView:
            if (u) u->OnClick(u->_Left.get());
            break;
        case E::FrontFree:
            front();
            // Undoes the lock flag that DisableAllUI set at the start of this same press, so the
            // student can act while the card is up.
            AppConfig::isInstruction = false;
            break;
        case E::Free:
            AppConfig::isInstruction = false;
            break;
        case E::Click100Kg:
            if (d) d->OnClick100Kg();
            break;
        case E::Force50:
            forceIfNone(50);
            break;
        case E::PressFormula:
            if (d) d->OnButtonClick(d->BtnToggleFormula.get());
            break;
        case E::PressClose:
            if (d) d->OnButtonClick(d->BtnCloseTheDrawer.get());
            break;
        case E::FrontAndRun:
            front();
            if (u) u->Run();
            break;
        case E::Force60:
            forceIfNone(60);
            break;
        case E::PressOpen:
            if (d) d->OnButtonClick(d->BtnOpenTheDrawer.get());
            break;
        case E::OpenMagnetic:
            if (sceneHandler) sceneHandler->onButtonClick(sceneHandler->_obj_Magnetic.get());
            front();
            break;
        case E::PowerPanel:
            if (magnet_1Handler) magnet_1Handler->OnClick(magnet_1Handler->PowerOfMagnet.get());
            break;
        case E::LockHorseshoe:
            if (electroMagnet) electroMagnet->isInstructionElectroMagnet = true;
            break;
        case E::HorseshoeToPins:
            if (electroMagnet && electroMagnet->HorseshoeMagnet) {
                electroMagnet->isInstructionElectroMagnet = false;
                engine::DOMove(electroMagnet->HorseshoeMagnet->transform(), horseshoeTourPlace, 5);
            }
            break;
        case E::RepulsionPanel:
            if (magnet_1Handler) magnet_1Handler->OnClick(magnet_1Handler->RepulsionAndAttraction.get());
            break;
        case E::BarToMagnet:
            if (magnetWithIronField && magnetWithIronField->Magnet_2_1_1) {
                // The hold covers the five seconds of the slide; ReleaseBarAfterSlide waits the
                // same time, so the two durations must be changed together.
                magnetWithIronField->isInstructionMagnet_2_1_1 = true;
                engine::DOMove(magnetWithIronField->Magnet_2_1_1->transform(), barTourPlace, 5);
                StartCoroutine(ReleaseBarAfterSlide());
            }
            break;
    }
}

// Handles a press on any tour card. The button's object name is the key into the table, so
// renaming the object in the scene cuts it off from its row.
void InstructionsController::OnClick(engine::Button* button) {
    DisableAllUI();
    if (!button || !button->gameObject()) return;
    const std::string& name = button->gameObject()->name;
    for (const TourStep& s : TourSteps()) {
        if (name != s.button) continue;
        // The start sets its step first, so that the push-and-pull tab it opens is not taken for
        // the tab card's gate of a tour already under way.
        if (s.effect == E::Start) _activeCase = s.step;
        // Read after the start's own change, so a difference below can only come from a gate
        // passed during Act.
        const int before = _activeCase;
        Act(s.effect);
        if (s.card == nullptr && s.effect != E::End && s.effect != E::Skip) {
            // The bench decided: its gate moved the tour on, or refused (the drawer would not move,
            // the balloon is not charged yet); then the same card again, with its controls.
            if (_activeCase == before)
                for (const TourStep& shown : TourSteps())
                    if (shown.step == before && shown.card) {
                        // For example, if the drawer refuses to close at step 12, the row that
                        // leads to step 12 is found again, and its card _12 and the close button
                        // come back. Without this the student would be left with every control
                        // locked and no card, since the press has already hidden them.
                        Gate(before, shown.card, shown.enables, before);
                        break;
                    }
            return;
        }
        ShowCard(s.card);
        if (s.effect == E::Start) AddObjectToAnimate(Card("_3"), {0, -2.f * engine::Screen::height(), 0});
        // Enabled after the effect, so a lock that the effect causes on the bench does not take
        // these controls away again.
        Apply(s.enables);
        if (s.effect == E::Skip || s.effect == E::End) AppConfig::isInstruction = false;
        // Set last, so a gate reached from within Act is judged against the step being left, and
        // the row's own step then holds.
        _activeCase = s.step;
        return;
    }
}

engine::Routine InstructionsController::ReleaseBarAfterSlide() {
    // Held, the bar magnet's body still feels the other magnet: once the slide has put it in its
    // place it is let go from rest there, within its stretch, instead of carried off by what it
    // gathered meanwhile.
    co_await engine::WaitForSeconds(5);
    MagnetWithIronField* bar = magnetWithIronField.get();
    // If the flag is already down, another press has ended the hold during the wait, and the bar
    // is left as it is.
    if (!bar || !bar->Magnet_2_1_1 || !bar->isInstructionMagnet_2_1_1) co_return;
    bar->isInstructionMagnet_2_1_1 = false;
    if (auto* body = bar->Magnet_2_1_1->GetComponent<engine::Rigidbody>(); body && !body->isKinematic)
        body->SetVelocity(Vector3::zero());
}

// Moves the chosen balloon to the place over five seconds; a missing balloon is ignored.
void InstructionsController::SlideBalloon(bool red, Vector3 to) {
    WoolenClothHandler* w = woolenClothHandler.get();
    engine::GameObject* b = w ? (red ? w->red_balloon.get() : w->yellow_balloon.get()) : nullptr;
    if (b) engine::DOMove(b->transform(), to, 5);
}

// Looks up the quiz at each call instead of keeping it, under the first child of the holder. An
// empty holder gives null, which callers must test.
Inventory* InstructionsController::LiveQuiz() const {
    if (!sceneHandler || !sceneHandler->_obj_6_Quiz_objects_Empty) return nullptr;
    engine::Transform* holder = sceneHandler->_obj_6_Quiz_objects_Empty->transform();
    return holder->childCount() > 0 ? holder->GetChild(0)->gameObject()->GetComponentInChildren<Inventory>(true)
                                    : nullptr;
}

engine::Routine InstructionsController::ShowRubbing(engine::GameObject* balloon) {
    // Onto the cloth, then four strokes left and right over it, and to rest there.
    engine::Ref<engine::GameObject> held(balloon);
    const Vector3 at = clothTourPlace;
    for (float t = 0; t < 2.f && held; t += engine::Time::deltaTime) {
        // The stroke width grows over the first 0.4 s, so the rubbing starts softly. At 0.125 s
        // the sine is at its peak but the balloon is only 0.047 from the middle; at 0.625 s it
        // reaches the full 0.15.
        const float f = std::min(1.f, t / 0.4f);
        // One full swing takes 0.5 s, so the 2 s hold four. The sine is back near zero at the end,
        // and setting the balloon to rest causes no visible jump.
        held->transform()->SetPosition({at.x + 0.15f * std::sin(t * 4 * 3.14159265f) * f, at.y, at.z});
        co_await engine::NextFrame();
    }
    if (!held) co_return;
    held->transform()->SetPosition(at);
    // Speed gathered while the balloon was being moved by hand would otherwise carry it off the
    // cloth.
    if (auto* body = held->GetComponent<engine::Rigidbody>(); body && !body->isKinematic)
        body->SetVelocity(Vector3::zero());
}

engine::Routine InstructionsController::ReSetCameraForInstruction() {
    // The camera starts one on every frame of zooming or orbiting: only those still at the card they
    // were started at act, so that the zoom's later routines neither take the orbit card too nor
    // lock the camera the orbit card has just freed.
    const int startedAt = _activeCase;
    co_await engine::WaitForSeconds(1);
    if (_activeCase != startedAt) co_return;
    AppConfig::isInstruction = true;
    UIManager* u = uIManager.get();
    if (u && u->_slider) u->_slider->set_value(60);
    if (u) u->OnClick(u->_Front.get());
    if (startedAt == 6 || startedAt == 7) {
        engine::GameObject* card = Card(startedAt == 7 ? "_7" : "_6");
        // Presses the card's own button for the student. From step 6 this leads to step 7, so the
        // other routines started at 6 find a different step and stop. That row's Free effect also
        // lifts the lock set above, while the press from step 7 keeps it.
        if (auto* b = card ? card->GetComponentInChildren<engine::Button>(true) : nullptr) OnClick(b);
    }
    co_await engine::WaitForSeconds(1);
}

}  // namespace forces
