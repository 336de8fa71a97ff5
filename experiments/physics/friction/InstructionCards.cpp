/*
 * Walks a student through a fixed table of cards, driving the benches from code. OnClick finds the
 * pressed button in the table, hides that card, runs its action through Act and shows the next
 * one. DisableAllUI and EnableAllUI bracket the run; both go through Controls, so the controls
 * switched off there are the ones switched on again. The last card's action calls EnableAllUI
 * itself.
 */
#include "experiments/physics/friction/InstructionCards.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/friction/AirMedium.h"
#include "experiments/physics/friction/ClickBench.h"
#include "experiments/physics/friction/DropBench.h"
#include "experiments/physics/friction/HoverHelpers.h"
#include "experiments/physics/friction/LabUI.h"

namespace Friction {

const std::vector<CardStep>& CardSteps() {
    using A = CardAction;
    // Rows follow the path, not the card numbers, so a row's position is no card index: the
    // eleventh row is card 17. The table is built on the first call and kept, so the returned
    // reference stays valid.
    static const std::vector<CardStep> steps = {
        {1, A::None, 2},        {2, A::None, 3},        {3, A::None, 4},         {4, A::ShowSurfaces, 5},
        {5, A::ClickObject, 6}, {6, A::StrengthTwo, 7}, {7, A::ClickObject, 8},  {8, A::None, 9},
        {9, A::ReadyAgain, 10}, {10, A::SlowPush, 17},  {17, A::ResetBench, 11}, {11, A::ShowAir, 12},
        {12, A::AirToHalf, 13}, {13, A::None, 14},      {14, A::None, 15},       {15, A::None, 16},
        {16, A::End, 0}};
    return steps;
}

namespace {
// Cards count from 1, the list from 0: card 17 is element 16. Card 0 and cards past the end give
// nullptr.
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int card) {
    return card >= 1 && card <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(card - 1)].get()
                                                              : nullptr;
}
}  // namespace

void InstructionsController::OnClick(engine::Button* button) {
    if (!button) return;
    const std::string& name = button->gameObject()->name;
    for (const CardStep& s : CardSteps()) {
        const auto i = static_cast<std::size_t>(s.card - 1);
        // Buttons are matched by object name, so the names in cardButtons must differ: the first
        // match wins. Unset or absent entries are passed over.
        if (i >= cardButtons.size() || !cardButtons[i] || cardButtons[i]->gameObject()->name != name)
            continue;
        kit::Show(At(cards, s.card), false);
        // The action runs before the next card shows; with next at 0, as on card 16, none follows.
        Act(s.action);
        if (s.next) kit::Show(At(cards, s.next), true);
        return;
    }
}

void InstructionsController::Act(CardAction action) {
    MoveObject* bench = moveObject.get();
    switch (action) {
        case CardAction::None:
            break;
        case CardAction::ShowSurfaces:
            if (bench) kit::Show(bench->Surfaces, true);
            break;
        case CardAction::ClickObject:
            if (bench) bench->ObjectClick();
            break;
        case CardAction::StrengthTwo:
            if (bench && bench->slider) bench->slider->set_value(2);
            break;
        case CardAction::ReadyAgain:
            // Calls the bench's handler directly with the bench's own button, so the step does not
            // wait for a press: Controls has disabled Resetimage and Reset while the cards run.
            if (bench) bench->OnClick(bench->Resetimage.get());
            break;
        case CardAction::SlowPush:
            if (bench) bench->OnClick(bench->Slow.get());
            break;
        case CardAction::ResetBench:
            if (bench) bench->OnClick(bench->Reset.get());
            break;
        case CardAction::ShowAir:
            if (appConfig) {
                kit::Show(appConfig->air, true);
                kit::Show(appConfig->solid, false);
                if (appConfig->complitePlayerControler) appConfig->complitePlayerControler->set_enabled(true);
            }
            break;
        case CardAction::AirToHalf:
            // Value 1 is the 50% entry of the air table, which counts from 0.
            if (gravitationalHandler && gravitationalHandler->airBarSlider)
                gravitationalHandler->airBarSlider->set_value(1);
            break;
        case CardAction::End:
            EnableAllUI();
            break;
    }
}

// Each reference is checked by itself, so one unset control does not stop the others from
// switching. The earlier state is not remembered: a control that was off before the cards is on
// after them.
void InstructionsController::Controls(bool on) {
    for (engine::Button* b : {air.get(), solid.get(), btnPlus.get(), BtnMinus.get(), AireBarIncrease.get(),
                              AireBarDecrease.get()})
        if (b) b->set_enabled(on);
    if (uIManager && uIManager->Slider) uIManager->Slider->set_enabled(on);
    if (sliderValueIcnDec && sliderValueIcnDec->force) sliderValueIcnDec->force->set_enabled(on);
    for (engine::Collider* c : {TenKg1.get(), FiftyKg1.get(), HundredKg1.get()})
        if (c) c->set_enabled(on);
    if (gravitationalHandler) {
        if (gravitationalHandler->fallButton) gravitationalHandler->fallButton->set_enabled(on);
        if (gravitationalHandler->airBarSlider) gravitationalHandler->airBarSlider->set_enabled(on);
    }
    if (moveObject) {
        if (moveObject->Reset) moveObject->Reset->set_enabled(on);
        if (moveObject->Resetimage) moveObject->Resetimage->set_enabled(on);
    }
}

void InstructionsController::DisableAllUI() {
    AppConfig::isInstruction = true;
    // Also clears a card left open by an earlier run.
    for (auto& c : cards) kit::Show(c, false);
    if (uIManager) {
        kit::Show(uIManager->ExitInstructionModeAir, true);
        kit::Show(uIManager->ExitInstructionMode, true);
    }
    kit::Show(_Instructions, true);
    kit::Show(_InstructionsAir, true);
    Controls(false);
}

void InstructionsController::EnableAllUI() {
    AppConfig::isInstruction = false;
    if (uIManager) {
        kit::Show(uIManager->ExitInstructionModeAir, false);
        kit::Show(uIManager->ExitInstructionMode, false);
    }
    kit::Show(_Instructions, false);
    kit::Show(_InstructionsAir, false);
    Controls(true);
}

}  // namespace Friction
