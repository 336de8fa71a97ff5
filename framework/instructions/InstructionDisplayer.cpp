/*
 * Fills the on-scene card from one instruction record: text and positions first, then rectangle
 * placement, then the actions of the Next button. Each new card clears the button's listeners, so
 * extra actions for a card have to be added after DisplayInstruction. The enlarged copy takes its
 * text from the card at the moment it is shown, so the card has to be filled before that. Start
 * hides the enlarged copy until it is asked for.
 */
#include "framework/instructions/InstructionDisplayer.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/instructions/EnlargedInstDisplayer.h"
#include "framework/instructions/RectOffsets.h"

namespace framework {

void EnlargedInstDisplayer::SetInstructionText(const std::string& text) {
    if (auto* t = instText.get()) t->text = text;
}

void EnlargedInstDisplayer::ToggleEnlargedInstruction(bool isActive) { gameObject()->SetActive(isActive); }

void InstructionDisplayer::Awake() {
    std::string rect = "no screen rectangle";
    if (auto* r = dynamic_cast<engine::RectTransform*>(transform())) {
        auto b = r->rect();
        rect = "rect (x:" + engine::ShortestFloat(b.x) + ", y:" + engine::ShortestFloat(b.y) +
               ", width:" + engine::ShortestFloat(b.width) + ", height:" + engine::ShortestFloat(b.height) +
               ")";
    }
    engine::Debug::Log(gameObject()->name + " : " + rect);
}

void InstructionDisplayer::Start() { ShowHideEnlargedInstructionDisplayer(false); }

namespace {
engine::Quaternion Usable(engine::Quaternion q) {
    // A card made in code has an all-zero rotation, which is no rotation at all.
    if (q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0) return engine::Quaternion::identity();
    return q;
}

void Place(engine::Transform* t, engine::Vector2 aMin, engine::Vector2 aMax, engine::Vector2 oMin,
           engine::Vector2 oMax) {
    auto* r = dynamic_cast<engine::RectTransform*>(t);
    // A plain transform has no anchors or offsets, so the position it was given earlier stands.
    if (!r) return;
    r->anchorMin = aMin;
    r->anchorMax = aMax;
    SetOffsetMin(*r, oMin);
    SetOffsetMax(*r, oMax);
}
}  // namespace

void InstructionDisplayer::DisplayInstruction(const InstructionData* card) {
    if (!card) {
        engine::Debug::Log("Instruction Data Is NUll.");
        return;
    }
    if (auto* t = instruction_Text.get()) t->text = card->instruction;
    // Both kinds of placement are applied whatever the card's instructionType says: the position
    // here, then the rectangle values below, which come last where the transform is a rectangle.
    transform()->SetPosition(card->displayerPosition);
    if (auto* hand = handImage.get()) {
        hand->transform()->SetPosition(card->handPosition);
        hand->transform()->SetRotation(Usable(card->handRotation));
    }
    engine::Transform* enlarged = GetEnlargedDisplayer();
    if (enlarged) enlarged->SetPosition(card->largeInstPosition);

    const UI_DisplayerData& ui = *card->uiData;
    Place(transform(), ui.displayerAnchorMin, ui.displayerAnchorMax, ui.displayerMinOffset,
          ui.displayerMaxOffset);
    if (auto* hand = handImage.get())
        Place(hand->transform(), ui.handAnchorMin, ui.handAnchorMax, ui.handMinOffset, ui.handMaxOffset);
    if (enlarged)
        Place(enlarged, ui.enlargedDisplayerAnchorMin, ui.enlargedDisplayerAnchorMax,
              ui.enlargedDisplayerMinOffset, ui.enlargedDisplayerMaxOffset);

    // Without this, the actions of the card shown before would still run on a click.
    if (auto* b = nextButton.get()) b->onClick.RemoveAllListeners();
    // The card's own event list, held by the action: the card list may be edited (and moved) while
    // the card shows.
    AddNextButtonListener([events = card->onClickNextBtn_Events] { events->Invoke(); });
    // The button list is read once, here: a button added to it later counts from the next display.
    // An event added later to the shared event list still runs on the next click.
    for (const auto& button : *card->onClickFromButtons) {
        engine::Ref<engine::Button> b = button;
        if (!b) continue;
        // The reference is resolved at the click, because the button may have been destroyed since
        // the card was shown.
        AddNextButtonListener([b] {
            if (auto* p = b.get()) p->onClick.Invoke();
        });
    }
}

void InstructionDisplayer::AddNextButtonListener(std::function<void()> action) {
    // The list takes a copy before the button takes the original; moving first would leave an
    // empty function to store. Without a Next button the action is still recorded.
    nextBtnOnClickActions_List.push_back(action);
    if (auto* b = nextButton.get()) b->onClick.AddListener(std::move(action));
}

engine::Text* InstructionDisplayer::NextButtonCaption() const {
    auto* b = nextButton.get();
    return b ? b->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void InstructionDisplayer::SetNextButtonText(const std::string& text) {
    if (auto* caption = NextButtonCaption()) caption->text = text;
}

void InstructionDisplayer::ShowHideEnlargedInstructionDisplayer(bool isShow) {
    auto p = engine::Application::platform();
    // The flag is raised here but not lowered, so setting it beforehand shows the enlarged copy on
    // other platforms too.
    if (p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer)
        IsMobileEnv = true;
    auto* enlarged = enlargedInstructionDisplayer.get();
    // The flag has been worked out by now, even for a card that has no enlarged copy.
    if (!enlarged) return;
    if (isShow && IsMobileEnv) {
        // The text is copied at the moment of showing; if the card's text changes while the copy
        // is open, another call is needed to update it.
        if (auto* t = instruction_Text.get()) enlarged->SetInstructionText(t->text);
        enlarged->gameObject()->SetActive(true);
    } else {
        // A request to show also ends here when the flag is not set, and hides the copy.
        enlarged->gameObject()->SetActive(false);
    }
}

engine::Vector2 InstructionDisplayer::SwitchToRectTransform(engine::RectTransform* from,
                                                            engine::RectTransform* to) {
    using U = engine::RectTransformUtility;
    if (!from || !to) return {};
    // Gives the vector from the pivot to the centre. A width of 100 with x at -50 gives 0, as the
    // pivot is central; with x at 0 it gives 50.
    auto centreOffset = [](const engine::Rect& r) {
        return engine::Vector2{r.width * 0.5f + r.x, r.height * 0.5f + r.y};
    };
    engine::Vector2 screen;
    // If either conversion fails, `to` is told to stay where it is; a null argument gives a
    // default vector instead.
    if (!U::LocalToScreen(from, {0, 0}, screen)) return to->anchoredPosition;
    screen = screen + centreOffset(U::LocalRect(from));
    engine::Vector2 local;
    if (!U::ScreenToLocal(to, screen, local)) return to->anchoredPosition;
    // Adding the local point would put the pivot of `to` on the target, so its own centre offset
    // is taken off to put the centre there. With anchored x 10, local x 30 and offset 50, the
    // result is -10.
    return to->anchoredPosition + local - centreOffset(U::LocalRect(to));
}

engine::Transform* InstructionDisplayer::GetEnlargedDisplayer() const {
    auto* e = enlargedInstructionDisplayer.get();
    return e ? e->transform() : nullptr;
}

// Reads back the position and rotation values that DisplayInstruction sets. A hand placed from a
// card with an all-zero rotation reads back as identity, not as zeros.
void InstructionDisplayer::GetDisplayePosHandPosRotEnlargedPos(engine::Vector3& displayerPos,
                                                               engine::Vector3& handPos,
                                                               engine::Quaternion& handRot,
                                                               engine::Vector3& enlargedPos) const {
    displayerPos = transform()->position();
    // Without a hand or an enlarged copy the matching arguments are left untouched, so the caller
    // should give them values first.
    if (auto* hand = handImage.get()) {
        handPos = hand->transform()->position();
        handRot = hand->transform()->rotation();
    }
    if (auto* e = GetEnlargedDisplayer()) enlargedPos = e->position();
}

}  // namespace framework
