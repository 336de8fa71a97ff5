/*
 * Drives the cardboard and coin experiment from the first click to the settled flick. Clicks
 * arrive at `CheckObject`, which accepts the card and then the coin by reading the static flags
 * that `CheckStatusScene` measures from positions each frame. `TabCoinFlick` turns the same flags
 * into the visibility of the finger and the flick panel. `Addforce` then starts the run once, and
 * after a short wait `ForceApplied` seeds the `FlickModel`, whose positions `FixedUpdate` copies
 * to the card and the coin until both are still.
 */
#include "experiments/physics/laws_of_motion/CoinFlick.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace LawsOfMotion {

using engine::GameObject;

// ---- ObjectClick ------------------------------------------------------------------------------

GameObject* ObjectClick::Card() const { return kit::BelowIfAny(gameObject(), "CardBoard"); }
GameObject* ObjectClick::Coin() const { return kit::BelowIfAny(gameObject(), "Coin"); }

// Outside the tour the wait for the card's hint begins at once; in the tour it is not started
// here.
void ObjectClick::Start() {
    if (!TourOn()) glow_ = StartCoroutine(StartGlow());
}

engine::Routine ObjectClick::StartGlow() {
    engine::Log::Info("callll");
    co_await engine::WaitForSeconds(kIdleSeconds);
    // The flags are read after the wait, so the hint fits what is due when the wait ends, not when
    // it began.
    if (GlowPaper) {
        kit::SetOutline(Card(), true);
        if (!highlightInstrText.empty()) InstructionWhenIdle(highlightInstrText[0]);
    } else if (GlowCoin) {
        kit::SetOutline(Coin(), true);
        GlowCoin = false;
        if (highlightInstrText.size() > 1) InstructionWhenIdle(highlightInstrText[1]);
    }
}

void ObjectClick::SlideBox(engine::Vector2 to) {
    UIManager* ui = UIManager::instance.get();
    GameObject* box = ui ? ui->customMessageBox.get() : nullptr;
    auto* rt = box ? box->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return;
    // An earlier slide still running would pull the box towards its own end point, so it is
    // stopped before the new one starts.
    engine::DOKill(rt);
    engine::DOAnchorPos(rt, to, 1);
}

void ObjectClick::InstructionWhenIdle(const std::string& text) {
    UIManager* ui = UIManager::instance.get();
    if (GameObject* box = ui ? ui->customMessageBox.get() : nullptr)
        if (auto* t = kit::FindTextComponent(box)) kit::SetText(t, text);
    SlideBox(kBoxIn);
}

void ObjectClick::ResetHighlighInstrBox() { SlideBox(kBoxOut); }

void ObjectClick::OnDisable() {
    UIManager* ui = UIManager::instance.get();
    GameObject* box = ui ? ui->customMessageBox.get() : nullptr;
    auto* rt = box ? box->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return;
    // The slide is stopped first, or it could move the box again after the position is set. The
    // box belongs to `UIManager`, not to this apparatus, so it has to be put away here.
    engine::DOKill(rt);
    rt->anchoredPosition = kBoxOut;
}

void ObjectClick::CheckObject(GameObject* part) {
    if (!part) return;
    const bool glass = CheckStatusScene::bGlass;
    // The `bGlass` flag splits the two clicks: the card counts only while its middle is not yet at
    // the tumbler's mouth, the coin only once it is.
    if (part->name == "CardBoard" && !glass) {
        ResetHighlighInstrBox();
        if (cardboardClick) return;
        kit::SetOutline(part, false);
        GlowPaper = false;
        GlowCoin = true;
        // Stops the card's wait before the coin's begins. With the card clicked at 5 s, the old
        // wait would end at 6 s, find `GlowCoin` set and show the coin's hint after one second
        // instead of six.
        if (glow_.IsRunning()) StopCoroutine(glow_);
        glow_ = StartCoroutine(StartGlow());
        cardboardClick = true;
    } else if (part->name == "Coin" && glass) {
        ResetHighlighInstrBox();
        if (coinClicked) return;
        kit::SetOutline(part, false);
        // With `GlowPaper` already false, clearing this leaves a wait still running with nothing
        // to show.
        GlowCoin = false;
        coinClicked = true;
    }
}

// ---- CheckStatusScene ---------------------------------------------------------------------------

bool CheckStatusScene::Inside(const GameObject* go) const {
    // A box test along the world axes that ignores the detector's rotation and scale. With the
    // default size a part may be up to 0.05 away in x and z but just 0.015 in y, limits included.
    // A missing or inactive part counts as outside.
    if (!go || !go->activeInHierarchy()) return false;
    engine::Vector3 d = go->transform()->position() - transform()->position();
    return std::fabs(d.x) <= size.x / 2 && std::fabs(d.y) <= size.y / 2 && std::fabs(d.z) <= size.z / 2;
}

void CheckStatusScene::Update() {
    GameObject* root = transform()->root()->gameObject();
    bCardboard = Inside(kit::BelowIfAny(root, "CardBoard"));
    bGlass = Inside(kit::BelowIfAny(root, "TrackPoint"));
    bCoin = Inside(kit::BelowIfAny(root, "Coin"));
}

// ---- TabCoinFlick ----------------------------------------------------------------------------

void TabCoinFlick::Awake() {
    Thin::Awake();
    obj = gameObject();
}

void TabCoinFlick::Start() {
    for (auto& go : {gCoin, gCardBoard})
        if (go)
            if (auto* body = go->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    kit::Show(cCoinCanvas, false);
    // The flags are static and outlive the apparatus, so values left from an earlier opening are
    // cleared here.
    CheckStatusScene::bCardboard = CheckStatusScene::bGlass = CheckStatusScene::bCoin = false;
}

void TabCoinFlick::Update() {
    const bool coinPlaced = ObjectClick::instance && ObjectClick::instance->coinClicked;
    if (CheckStatusScene::bGlass) {
        // The coin's marker points at it until it is on the card.
        kit::Show(kit::ChildIfAny(gCoin.get(), 0), !coinPlaced);
        kit::Show(kit::ChildIfAny(gCardBoard.get(), 0), false);
    }
    // Ready once the coin has come to rest on the card, not as soon as it is clicked.
    const bool ready = CheckStatusScene::bCardboard && CheckStatusScene::bGlass && CheckStatusScene::bCoin;
    // After the flick the finger stays where it flicked and the panel goes: one flick an opening.
    const bool flicked = AddForce::instance && AddForce::instance->Flicked();
    // Must come before the panel is shown below: the panel still being hidden is what limits the
    // log to the moment it opens.
    if (ready && !flicked && !kit::Shown(cCoinCanvas)) engine::Log::Info("ActivateFlick");
    kit::Show(Hand, ready || flicked);
    kit::Show(cCoinCanvas, ready && !flicked);
    // In the tour the flick button's hint marks the last step.
    if (AddForce* force = AddForce::instance.get(); force && force->nextButton && TourOn())
        kit::Show(kit::ChildIfAny(force->nextButton->gameObject(), 1), ready && !flicked);
}

// ---- AddForce ---------------------------------------------------------------------------------

float AddForce::FlickSpeed(float value) const {
    // A missing body or a mass of zero or less counts as 1, which avoids a division by zero. With
    // `sideForce` 10, a slider value of 0.5 and mass 2 the speed is 2.5.
    float mass = rb && rb->mass > 0 ? rb->mass : 1;
    return sideForce * value / mass;
}

void AddForce::Addforce() {
    if (flicked_) return;  // the card has gone: one flick an opening
    const float value = gFlickSlider ? gFlickSlider->value() : 0;
    WriteInference(kCardboardCoin, kCoinInference, 2);
    // At zero the finger does not move, yet the press still uses up the flick and shows the
    // inference.
    if (value > 0 && Hand)
        if (auto* a = Hand->GetComponent<engine::Animator>()) {
            a->set_enabled(true);
            a->SetTrigger("Flicked");
        }
    flicked_ = true;
    // The value is handed over now, so moving the slider during the wait does not change this
    // flick.
    StartCoroutine(ForceApplied(value));
    if (TourOn()) {
        if (nextButton) {
            kit::Show(kit::ChildIfAny(nextButton->gameObject(), 1), false);
            nextButton->interactable = false;
        }
        EventManager::TriggerEvent("instructionEnd", std::string(kCardboardCoin));
    }
    if (ExperimentObject* holder = ExperimentObject::Above(mainParent ? mainParent.get() : gameObject()))
        holder->EndOfRun();
}

engine::Routine AddForce::ForceApplied(float value) {
    co_await engine::WaitForSeconds(0.3f);
    ObjectClick* click = ObjectClick::instance.get();
    GameObject* card = click ? click->Card() : nullptr;
    GameObject* coin = click ? click->Coin() : nullptr;
    // An animator left on could go on writing the positions that `FixedUpdate` sets.
    for (GameObject* go : {card, coin})
        if (go)
            if (auto* a = go->GetComponent<engine::Animator>()) a->set_enabled(false);
    for (GameObject* go : {card, coin, Glass.get()})
        if (go)
            if (auto* body = go->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    // The bench's own model moves the card and the coin from here (the bodies feel no gravity of
    // the physics world: the card is thinner than its contact margins).
    for (GameObject* go : {card, coin, Glass.get()})
        if (go)
            if (auto* body = go->GetComponent<engine::Rigidbody>()) {
                body->useGravity = false;
                body->isKinematic = true;
            }
    // Only the gap along x matters, as the model puts the card at x = 0: a coin at 0.010 and a
    // card at 0.002 give 0.008.
    float offset = card && coin ? coin->transform()->localPosition.x - card->transform()->localPosition.x : 0;
    model_.Place(offset);
    if (card) cardRest_ = card->transform()->localPosition;
    if (coin) coinRest_ = coin->transform()->localPosition;
    // Has to follow `Place`, which zeroes both speeds; `Flick` adds to the card's.
    model_.Flick(FlickSpeed(value));
    running_ = true;
}

void AddForce::FixedUpdate() {
    if (!running_) return;
    model_.Step(engine::Time::fixedDeltaTime);
    ObjectClick* click = ObjectClick::instance.get();
    if (GameObject* card = click ? click->Card() : nullptr)
        card->transform()->localPosition = {model_.card.x, model_.card.y, cardRest_.z};
    if (GameObject* coin = click ? click->Coin() : nullptr)
        coin->transform()->localPosition = {model_.coin.x, model_.coin.y, coinRest_.z};
    // Checked after the copy, so the final positions reach the objects before the stepping stops.
    if (model_.Settled()) running_ = false;
}

// Nothing in `AddForce` sets `flicked_` back to false, so another flick needs a fresh component.
void AddForce::Restart() { engine::SceneManager::LoadScene("PhysicsLabScene"); }

}  // namespace LawsOfMotion
