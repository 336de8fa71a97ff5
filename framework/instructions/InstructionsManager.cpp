/*
 * Leads the user through an ordered list of cards: the start button opens an objective panel, the
 * panel's handler shows the first card, and finishing the last one reloads the scene. Start resets
 * the state and appends the ending cards, so it has to run before a card is shown.
 * ShowNextInstruction does the advancing: it picks the displayer, holds it back if the card has a
 * wait, fills in the card, then unlocks that card's controls. These steps share
 * instructionCounter, which outside code may also write. The authoring methods at the end work the
 * other way round and copy the layout of the displayers into a card.
 */
#include "framework/instructions/InstructionsManager.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/instructions/InstructionDisplayer.h"
#include "framework/instructions/InstructionUI.h"
#include "framework/instructions/RectOffsets.h"

namespace framework {

namespace {
// Both overloads ignore null, so a scene that leaves a displayer, a button or the background unset
// still runs the same steps.
void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void SetActive(InstructionDisplayer* d, bool on) {
    if (d) d->gameObject()->SetActive(on);
}
}  // namespace

void InstructionsManager::FindObjectiveAnimator() {
    if (auto* panel = objectivePanel.get())
        objectiveContainer_AnimComp = panel->GetComponentInChildren<engine::Animator>(false);
}

void InstructionsManager::Start() {
    FindObjectiveAnimator();
    // No card is current at -1, and the first ShowNextInstruction raises it to 0. A value loaded
    // with the scene is discarded here.
    instructionCounter = -1;
    // One slot per card, counted before the ending cards are appended: 5 cards and 2 ending ones
    // give slots 0 to 4. Until this line has run the list is empty and each index is refused.
    nextButtonAtRuntimeAddedOnClickActions.assign(allInstructions.size(), NextButtonOnClickHolder{});
    instructionsUI.clear();
    // The markers are gathered once, so a control created after Start is neither locked nor freed
    // by the cards. An object with several markers adds one entry for each.
    engine::World::Current().ForEachObject(
        [&](engine::GameObject* go) {
            for (auto* marker : go->GetComponents<InstructionUI>()) instructionsUI.emplace_back(marker);
        },
        true);
    AddEndingInstructionsToAllInstructions();
    if (auto* b = startInstruction_Btn.get()) b->gameObject()->SetActive(true);
    SetActive(endInstruction_Btn.get(), false);
    SetActive(instructionBackground.get(), false);
    SetActive(worldInstructionDisplayer.get(), false);
    SetActive(uIInstructionDisplayer.get(), false);
    if (auto* d = worldInstructionDisplayer.get()) d->SetNextButtonText("Next");
    if (auto* d = uIInstructionDisplayer.get()) d->SetNextButtonText("Next");
}

// Appends copies and leaves endingInstructions as it was, so a second call would put the ending
// cards in the list twice.
void InstructionsManager::AddEndingInstructionsToAllInstructions() {
    for (auto& card : endingInstructions) allInstructions.push_back(card);
}

// Switches the chosen displayer on and the other off, so the two kinds are not shown together. The
// result is null when the scene has no displayer of the wanted kind, though the other one is still
// hidden.
InstructionDisplayer* InstructionsManager::GetAppropriateInstructionDisplayer(InstructionType type) const {
    if (type == InstructionType::UI) {
        SetActive(worldInstructionDisplayer.get(), false);
        SetActive(uIInstructionDisplayer.get(), true);
        engine::Debug::Log("UI");
        return uIInstructionDisplayer.get();
    }
    SetActive(uIInstructionDisplayer.get(), false);
    SetActive(worldInstructionDisplayer.get(), true);
    engine::Debug::Log("World");
    return worldInstructionDisplayer.get();
}

void InstructionsManager::ShowNextInstruction() {
    const int count = static_cast<int>(allInstructions.size());
    if (count == 0) {
        engine::Debug::Log("All total " + std::to_string(instructionCounter) +
                           "  Instructions has been shown.");
        return;
    }
    // The counter stays on the last card: with 5 cards and a counter of 4, a further call changes
    // nothing.
    if (instructionCounter >= count - 1) return;
    // Experiments jump by writing the counter; a value below -1 starts again from the first card.
    instructionCounter = std::max(instructionCounter, -1) + 1;
    const InstructionData& card = allInstructions[instructionCounter];
    currentInsDisplayer = GetAppropriateInstructionDisplayer(card.instructionType);
    routineStart = card.waitDuration > 0;
    if (card.waitDuration > 0) {
        // The displayer was switched on when it was chosen, so it is hidden again until the wait
        // is over. The card's details are still filled in below, while it is hidden.
        SetActive(currentInsDisplayer.get(), false);
        activateAfterWaiting_Coroutine =
            StartCoroutine(ActivateAfterWaiting(currentInsDisplayer, card.waitDuration));
    }
    SetDetailsAndShowInstruction();
    CurrentSelectableInteractableOthersNot();
}

// The parameters are taken by value because the routine goes on after ShowNextInstruction has
// returned. The displayer is looked up again after the wait, since it may be gone by then.
engine::Routine InstructionsManager::ActivateAfterWaiting(engine::Ref<InstructionDisplayer> displayer,
                                                          float wait) {
    co_await engine::WaitForSeconds(wait);
    SetActive(displayer.get(), true);
    routineStart = false;
}

// Removes just the listener this manager added and leaves the button's others alone. With no
// button attached it only clears the two fields, so it can be called before each card.
void InstructionsManager::DetachSceneButtonMoveOn() {
    if (auto* b = moveOnButton_.get()) b->onClick.RemoveListener(moveOnListener_);
    moveOnButton_.reset();
    moveOnListener_ = 0;
}

// Reads the card at instructionCounter without a range check, so the counter must already point at
// a card, as ShowNextInstruction ensures.
void InstructionsManager::SetDetailsAndShowInstruction() {
    const InstructionData& card = allInstructions[instructionCounter];
    if (auto* d =
            (card.instructionType == InstructionType::UI ? uIInstructionDisplayer : worldInstructionDisplayer)
                .get())
        d->DisplayInstruction(&card);
    // The listeners hold a Ref instead of `this` and test it when pressed, because a button can
    // outlive the manager.
    engine::Ref<InstructionsManager> self(this);
    auto next = [self] {
        if (auto* m = self.get()) m->ShowNextInstruction();
    };
    if (auto* d = worldInstructionDisplayer.get()) d->AddNextButtonListener(next);
    if (auto* d = uIInstructionDisplayer.get()) d->AddNextButtonListener(next);
    // On the last card `next` is on the button too, but ShowNextInstruction returns at once there.
    // `end` is added after it because it sets the counter to 0, from which `next` would advance
    // again.
    if (instructionCounter == static_cast<int>(allInstructions.size()) - 1) {
        auto end = [self] {
            if (auto* m = self.get()) m->OnClick_EndToShowInstruction();
        };
        if (auto* d = worldInstructionDisplayer.get()) {
            d->AddNextButtonListener(end);
            d->SetNextButtonText("Finish");
        }
        if (auto* d = uIInstructionDisplayer.get()) {
            d->AddNextButtonListener(end);
            d->SetNextButtonText("Finish");
        }
    }
    // The card's scene button moves on while its card is current, once per press.
    DetachSceneButtonMoveOn();
    if (auto* b = card.goToNextInstruction_Button.get()) {
        int cardIndex = instructionCounter;
        moveOnButton_ = b;
        // The index is fixed when the listener is added. If another listener of the same press has
        // already moved from card 3 to card 4, then 4 differs from 3 and card 4 is not skipped.
        moveOnListener_ = b->onClick.AddListener([self, cardIndex] {
            if (auto* m = self.get(); m && m->instructionCounter == cardIndex) m->ShowNextInstruction();
        });
    }
}

// A control that several cards ask for (a marker for each) is free at each of them: locked first,
// then freed by any of its markers that names the current card.
void InstructionsManager::CurrentSelectableInteractableOthersNot() {
    // Runs only when a card is shown, so until the first card the controls keep the state the
    // scene gave them.
    for (auto& ref : instructionsUI)
        if (auto* marker = ref.get())
            if (auto* control = marker->GetComponent<engine::Selectable>()) control->interactable = false;
    // A marker left at its default index of -1 matches no shown card, so its control stays locked
    // unless another marker frees it.
    for (auto& ref : instructionsUI)
        if (auto* marker = ref.get(); marker && marker->InstructionIndex() == instructionCounter)
            if (auto* control = marker->GetComponent<engine::Selectable>()) control->interactable = true;
}

void InstructionsManager::OnClick_StartToShowInstruction() {
    // The cards take the lead from the scene's free guidance, as every tour does: its game plan and
    // hints give way, so the tour's objective is the one card on the screen. The tour ends by
    // reloading the scene, whose guidance starts afresh.
    if (auto* help = ContextualHelpSystem::instance.get()) help->StandAsideForTour();
    // Start may have found no animator in the panel, so the search is repeated before the clip is
    // needed.
    if (!objectiveContainer_AnimComp) FindObjectiveAnimator();
    SetActive(objectivePanel.get(), true);
    AppearObjectivePanel();
    if (auto* b = startInstruction_Btn.get()) b->gameObject()->SetActive(false);
    SetActive(endInstruction_Btn.get(), true);
    SetActive(instructionBackground.get(), true);
}

void InstructionsManager::OnClick_ShowNextInst_FromObjectivePanel() {
    DisAppearObjectivePanel();
    engine::Ref<InstructionsManager> self(this);
    // The out clip starts at once, the panel is switched off after 1 second and the next card
    // appears after 2, because one-by-one mode waits before each method. The panel has to stay
    // active during the first second for its clip to be seen.
    DelayedCallTheMethod(1, nullptr, true,
                         {[self] {
                              if (auto* m = self.get()) SetActive(m->objectivePanel.get(), false);
                          },
                          [self] {
                              if (auto* m = self.get()) m->ShowNextInstruction();
                          }});
}

void InstructionsManager::OnClick_EndToShowInstruction() {
    instructionCounter = 0;
    SetActive(uIInstructionDisplayer.get(), false);
    SetActive(worldInstructionDisplayer.get(), false);
    if (auto* b = startInstruction_Btn.get()) b->gameObject()->SetActive(true);
    SetActive(endInstruction_Btn.get(), false);
    SetActive(instructionBackground.get(), false);
    DisAppearObjectivePanel();
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

// Shows the current card again by stepping back and advancing: 3 becomes 2 and then 3, and 0
// becomes -1 and then 0. Before the first card there is nothing to repeat, so it returns.
void InstructionsManager::SetToSeeCurrentInstruction() {
    if (instructionCounter < 0) return;
    --instructionCounter;
    ShowNextInstruction();
}

void InstructionsManager::AppearObjectivePanel() {
    if (auto* a = objectiveContainer_AnimComp.get()) a->Play(objectiveContainerInAnimClip);
}

void InstructionsManager::DisAppearObjectivePanel() {
    if (auto* a = objectiveContainer_AnimComp.get()) a->Play(objectiveContainerOutAnimClip);
}

void InstructionsManager::DelayedCallTheMethod(float timeDelay, std::function<void()> callbackMethod,
                                               bool trueOneByOneFalseAllAtOnce,
                                               std::vector<std::function<void()>> methodsToCall) {
    delayedCallMethod_Coroutine = StartCoroutine(DelayedCall(
        timeDelay, std::move(callbackMethod), trueOneByOneFalseAllAtOnce, std::move(methodsToCall)));
}

// With a delay of 1 and two methods, one-by-one mode runs them at 1 and 2 seconds, while the other
// mode runs both at 1 second. The callback follows the last method directly. An empty list in
// one-by-one mode calls it without waiting. Empty functions are skipped, but in one-by-one mode
// they still cost their delay.
engine::Routine InstructionsManager::DelayedCall(float timeDelay, std::function<void()> callback,
                                                 bool oneByOne, std::vector<std::function<void()>> methods) {
    if (oneByOne) {
        for (auto& m : methods) {
            co_await engine::WaitForSeconds(timeDelay);
            if (m) m();
        }
    } else {
        co_await engine::WaitForSeconds(timeDelay);
        for (auto& m : methods)
            if (m) m();
    }
    if (callback) callback();
}

// Acts on the displayer picked for the latest card. Before the first card there is none, and the
// action is dropped without a message.
void InstructionsManager::AddNextButtonOnClickEvnt(std::function<void()> action) {
    if (auto* d = currentInsDisplayer.get()) d->AddNextButtonListener(std::move(action));
}

void InstructionsManager::AddNextButtonOnClickEventAtInstructionIndex(
    int index, std::vector<std::function<void()>> actions) {
    if (index < 0 || index >= static_cast<int>(nextButtonAtRuntimeAddedOnClickActions.size())) {
        engine::Debug::Log(std::to_string(index) + " : is not valid.");
        return;
    }
    // Actions are only stored here, and repeated calls for one index add up.
    // CheckForRuntimeNextButtonEventsAndAdd later puts them on the button.
    auto& list = nextButtonAtRuntimeAddedOnClickActions[index].nextBtnActionsList;
    for (auto& a : actions) list.push_back(std::move(a));
}

// Call this while the wanted card is current, since ShowNextInstruction does not do it. The
// actions go to the world displayer only, and they are copied, so the list is still there if the
// card is shown again.
void InstructionsManager::CheckForRuntimeNextButtonEventsAndAdd() {
    if (instructionCounter < 0 ||
        instructionCounter >= static_cast<int>(nextButtonAtRuntimeAddedOnClickActions.size()))
        return;
    auto* d = worldInstructionDisplayer.get();
    if (!d) return;
    for (auto& a : nextButtonAtRuntimeAddedOnClickActions[instructionCounter].nextBtnActionsList)
        d->AddNextButtonListener(a);
}

void InstructionsManager::AddButtonAtRuntime(int, engine::Button*) {}

// ---- authoring ----

void InstructionsManager::SetInstructionsAsNumbered() {
    for (size_t i = 0; i < allInstructions.size(); ++i) {
        auto& c = allInstructions[i];
        // The third card, if it is a world card saying "Open the valve", is named "2 : W : Open
        // the valve". Ending cards get no number, as their index is settled only when Start
        // appends them.
        c.name = std::to_string(i) + " : " + (c.instructionType == InstructionType::WORLD ? "W" : "U") +
                 " : " + c.instruction;
    }
    for (auto& c : endingInstructions) c.name = c.instruction;
}

void InstructionsManager::GetInsDispHandleEnlargePosRotEtc() {
    const int count = static_cast<int>(allInstructions.size());
    InstructionData* card = nullptr;
    // While authoring, the ending cards are still a separate list, so a counter one past the end
    // means the first of them: with 5 cards, index 5 is endingInstructions[0].
    if (instructionCounter >= 0 && instructionCounter < count)
        card = &allInstructions[instructionCounter];
    else if (instructionCounter == count && !endingInstructions.empty())
        card = &endingInstructions.front();
    if (!card) {
        engine::Debug::Log("Invalid Instruction Counter Index : " + std::to_string(instructionCounter));
        return;
    }
    SetForInstruction(*card);
}

void InstructionsManager::SetForInstruction(InstructionData& card) {
    bool ui = card.instructionType == InstructionType::UI;
    InstructionDisplayer* d = (ui ? uIInstructionDisplayer : worldInstructionDisplayer).get();
    if (!d) return;
    // The casts give null when a transform is missing or is not a RectTransform, which is why each
    // rectangle is tested again before it is read.
    auto* dispRect = dynamic_cast<engine::RectTransform*>(d->transform());
    auto* handRect =
        d->GetHandImage() ? dynamic_cast<engine::RectTransform*>(d->GetHandImage()->transform()) : nullptr;
    auto* bigRect = dynamic_cast<engine::RectTransform*>(d->GetEnlargedDisplayer());
    // The anchors are moved first because that rewrites the offsets and the anchored position, and
    // the values saved below must describe the final layout.
    if (ui) {
        SetAnchorsToCorner(dispRect);
        SetAnchorsToCorner(handRect);
        SetAnchorsToCorner(bigRect);
    }
    d->GetDisplayePosHandPosRotEnlargedPos(displayerPos, handPos, handRot, enlargedDispPos);
    card.displayerPosition = displayerPos;
    card.handPosition = handPos;
    card.handRotation = handRot;
    card.largeInstPosition = enlargedDispPos;
    if (ui) {
        auto& u = *card.uiData;
        if (dispRect) {
            u.displayerAnchorMin = dispRect->anchorMin;
            u.displayerAnchorMax = dispRect->anchorMax;
            u.displayerMinOffset = OffsetMin(*dispRect);
            u.displayerMaxOffset = OffsetMax(*dispRect);
        }
        if (handRect) {
            u.handAnchorMin = handRect->anchorMin;
            u.handAnchorMax = handRect->anchorMax;
            u.handMinOffset = OffsetMin(*handRect);
            u.handMaxOffset = OffsetMax(*handRect);
        }
        if (bigRect) {
            u.enlargedDisplayerAnchorMin = bigRect->anchorMin;
            u.enlargedDisplayerAnchorMax = bigRect->anchorMax;
            u.enlargedDisplayerMinOffset = OffsetMin(*bigRect);
            u.enlargedDisplayerMaxOffset = OffsetMax(*bigRect);
        }
    }
    engine::Debug::Log("Data for index : " + std::to_string(instructionCounter) +
                       " having : " + (ui ? "UI" : "World") + " : has been saved.");
}

// Moves the anchors onto the rectangle's own corners and zeroes the offsets, so it stays in place
// but scales with its parent. In a parent 800 wide, an anchorMin.x of 0.5 with an offset of -200
// becomes 0.5 - 0.25 = 0.25.
void InstructionsManager::SetAnchorsToCorner(engine::RectTransform* rect) {
    engine::Debug::Log("Sould work. 2");
    if (!rect || !rect->parent()) return;
    auto* parent = dynamic_cast<engine::RectTransform*>(rect->parent());
    engine::Debug::Log("Sould work.");
    if (!parent) return;
    engine::Rect pr = parent->rect();
    // The offsets are divided by the parent's size, so a parent without width or height leaves the
    // rectangle unchanged.
    if (pr.width == 0 || pr.height == 0) return;
    // Both offsets are read before they are zeroed below, as the anchors can take over only what
    // is still stored in them.
    engine::Vector2 oMin = OffsetMin(*rect), oMax = OffsetMax(*rect);
    rect->anchorMin = {rect->anchorMin.x + oMin.x / pr.width, rect->anchorMin.y + oMin.y / pr.height};
    rect->anchorMax = {rect->anchorMax.x + oMax.x / pr.width, rect->anchorMax.y + oMax.y / pr.height};
    SetOffsetMin(*rect, {0, 0});
    SetOffsetMax(*rect, {0, 0});
}

}  // namespace framework
