/*
 * Runs the waste-sorting scenario: a chosen piece flies to a collecting slot or shrinks away, and
 * its arrival fills the next slot. Selection reserves a place and starts a tween, the tween's end
 * calls Arrived(), and the last arrival swaps the bottom panel for the next button after a pause.
 * That button hides this object and starts the harmful-bacteria topic. Enabling the object resets
 * everything, using the positions, scale and colours remembered earlier, and restarts the timer
 * that turns on the pieces' animators.
 */
#include "experiments/biology/mo1/UIScenario.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/biology/mo1/BHarmfulTopic.h"
#include "experiments/kit/common/TextField.h"

namespace MO1 {

namespace {

// Describes a piece through member pointers, so one loop can serve all four. A row's place in
// kPieces is also its index in home_ and colour_ and the number its button passes, so reordering
// the rows breaks that match.
struct Piece {
    engine::Ref<engine::Animator> UIScenario::*anim;
    engine::Ref<engine::Image> UIScenario::*picture;
    engine::Vector3 UIScenario::*saved;  // where it was picked (the water: its scale)
    bool shrinks;
};

// The garbage pieces by the index their buttons pass.
const Piece kPieces[] = {
    {&UIScenario::pizzaAnim, &UIScenario::spritePizza, &UIScenario::initPizzpos, false},
    {&UIScenario::paperAnim, &UIScenario::spritePaper, &UIScenario::initPaperpos, false},
    {&UIScenario::waterAnim, &UIScenario::spriteWater, &UIScenario::initWaterscale, true},
    {&UIScenario::lemonAnim, &UIScenario::spriteLemon, &UIScenario::initLemonpos, false},
};

engine::GameObject* PieceObject(UIScenario& s, const Piece& p) {
    auto& a = s.*p.anim;
    return a ? a->gameObject() : nullptr;
}

}  // namespace

void UIScenario::OnEnable() { ResetData(); }

void UIScenario::ResetData() {
    for (const Piece& p : kPieces) {
        engine::GameObject* go = PieceObject(*this, p);
        if (!go) continue;
        // A piece may still be in flight; its tween would go on moving it after it has been put
        // back.
        engine::DOKill(go->transform());
        auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
        // Panel pieces go back by anchored position, which stays right when the panel itself has
        // moved or been resized. A world position is the fallback for pieces without a
        // RectTransform.
        if (!p.shrinks && rect && home_[&p - kPieces]) {
            rect->anchoredPosition = *home_[&p - kPieces];
            continue;
        }
        engine::Vector3 saved = this->*p.saved;
        // Zero means the piece has not been picked yet, so there is nothing to restore; applying
        // it would move the piece to the origin or scale it to nothing.
        if (saved == engine::Vector3{}) continue;
        if (p.shrinks)
            go->transform()->localScale = saved;
        else
            go->transform()->SetPosition(saved);
    }
    // flying_ and the two counters must be cleared together, or pieces from the earlier round
    // would still take up slots.
    flying_.clear();
    reserved_ = 0;
    totalSelected = 0;
    for (auto& slot : collectedImgs) {
        if (!slot) continue;
        slot->sprite = nullptr;
        kit::SetText(kit::FindTextComponent(slot->gameObject()), "");
        slot->gameObject()->SetActive(false);
    }
    if (bottomPnl) bottomPnl->SetActive(true);
    if (nextBtn) nextBtn->SetActive(false);
    for (const Piece& p : kPieces) {
        auto& a = this->*p.anim;
        if (!a) continue;
        a->set_enabled(false);
        // Arrived() hid the collected pieces, so they are shown again here.
        a->gameObject()->SetActive(true);
        if (auto* img = a->gameObject()->GetComponent<engine::Image>()) {
            auto& colour = colour_[&p - kPieces];
            // The first reset records the colour and later ones put it back, so a tint left by an
            // animator does not stay.
            if (!colour) colour = img->color;
            img->color = *colour;
        }
    }
    // Stopped before the restart so that two timers never count on the same field.
    if (highlightRoutine_) StopCoroutine(highlightRoutine_);
    highlightRoutine_ = StartCoroutine(HighlightTimer());
}

engine::Routine UIScenario::HighlightTimer() {
    while (true) {
        co_await engine::WaitForSeconds(1);
        highlightTimer += 1;
        // Counting from 0, the fifth one-second wait turns the animators on and ends the routine;
        // the next reset starts it again.
        if (highlightTimer >= 5) {
            for (const Piece& p : kPieces)
                if (auto& a = this->*p.anim) a->set_enabled(true);
            highlightTimer = 0;
            co_return;
        }
    }
}

void UIScenario::OnSelectGarbage(int index) {
    int slots = static_cast<int>(collectedImgs.size());
    // reserved_ counts pieces chosen and totalSelected those that have landed. With three slots,
    // two landed and one in flight, reserved_ is 3 and a fourth choice is refused although
    // totalSelected is still 2.
    if (index >= 0 && index < 4 && std::find(flying_.begin(), flying_.end(), index) == flying_.end() &&
        reserved_ < slots) {
        const Piece& p = kPieces[index];
        engine::GameObject* go = PieceObject(*this, p);
        // A collected piece is inactive, so it cannot be chosen twice.
        if (go && go->activeSelf()) {
            (this->*p.anim)->set_enabled(false);
            flying_.push_back(index);
            ++reserved_;
            if (p.shrinks) {
                // Saved before the tween changes it, because ResetData() needs the full scale.
                // This piece shrinks where it stands, yet fills a slot on arrival like the others.
                this->*p.saved = go->transform()->localScale;
                engine::DOScale(go->transform(), 0.f, timeToComplete).OnComplete([this, index] {
                    Arrived(index);
                });
            } else {
                this->*p.saved = go->transform()->position();
                engine::Image* slot = collectedImgs[std::min(totalSelected, slots - 1)].get();
                if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) {
                    home_[index] = rect->anchoredPosition;
                    FlyToSlot(rect, slot, index);
                } else {
                    // Without a slot the piece moves to its own position, so the tween still ends
                    // and Arrived() still counts it.
                    engine::Vector3 to = slot ? slot->transform()->position() : go->transform()->position();
                    engine::DOMove(go->transform(), to, timeToComplete).OnComplete([this, index] {
                        Arrived(index);
                    });
                }
            }
        }
    }
    engine::Log::Info("Total Selected " + std::to_string(totalSelected));
}

// A screen element flies, in its own panel's units, to where the slot stands on the screen.
void UIScenario::FlyToSlot(engine::RectTransform* piece, engine::Image* slot, int index) {
    engine::Rect from, to;
    engine::Vector2 target = piece->anchoredPosition;
    // When a screen rectangle cannot be had, the target stays at the piece's own position and the
    // tween still runs to its end. The two width checks keep the scale above zero for the
    // divisions below.
    if (slot && engine::RectTransformUtility::GetScreenRect(piece, from) &&
        engine::RectTransformUtility::GetScreenRect(slot->transform(), to) && piece->sizeDelta.x > 0 &&
        from.width > 0) {
        // A piece 100 units wide that covers 200 pixels gives a scale of 2, so a slot centre 300
        // pixels to the right becomes a move of 150 units.
        float scale = from.width / piece->sizeDelta.x;  // screen pixels per panel unit
        target.x += (to.x + to.width / 2 - from.x - from.width / 2) / scale;
        target.y += (to.y + to.height / 2 - from.y - from.height / 2) / scale;
    }
    engine::DOAnchorPos(piece, target, timeToComplete).OnComplete([this, index] { Arrived(index); });
}

void UIScenario::Arrived(int index) {
    // Only flying_ shrinks here; reserved_ stays, since the landed piece keeps its slot until the
    // next reset.
    std::erase(flying_, index);
    const Piece& p = kPieces[index];
    if (engine::GameObject* go = PieceObject(*this, p)) go->SetActive(false);
    int slots = static_cast<int>(collectedImgs.size());
    // The slot is picked by order of arrival, not by the piece's index.
    if (totalSelected < slots) {
        if (auto& slot = collectedImgs[totalSelected]) {
            // The slot shows the piece as it was: its picture, its colour and its name, so that the
            // waste is seen in its bin and not a blank card.
            if (auto& picture = this->*p.picture) {
                slot->sprite = picture->sprite;
                slot->color = picture->color;
                kit::SetText(kit::FindTextComponent(slot->gameObject()),
                             kit::GetText(kit::FindTextComponent(picture->gameObject())));
            }
            slot->gameObject()->SetActive(true);
        }
        ++totalSelected;
    }
    // Finished when all four pieces are in or, with fewer slots than pieces, when the slots are
    // full. With three slots the third arrival ends the round.
    if (totalSelected == 4 || totalSelected == slots) StartCoroutine(WaitToShowBackBtn());
}

// The two-second wait leaves the last filled slot in view before the panel goes.
engine::Routine UIScenario::WaitToShowBackBtn() {
    co_await engine::WaitForSeconds(2);
    if (bottomPnl) bottomPnl->SetActive(false);
    if (nextBtn) nextBtn->SetActive(true);
}

void UIScenario::OnNextBtn() {
    // The panel gives way to the bench it leads to.
    gameObject()->SetActive(false);
    if (harmfulTopic) harmfulTopic->ActivateSimulation();
}

}  // namespace MO1
