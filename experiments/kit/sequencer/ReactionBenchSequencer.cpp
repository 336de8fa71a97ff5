/*
 * Shows the formulae, hints and conclusion of a reaction experiment as its steps go by.
 * OnApparatusCreated finds the board in the new apparatus and fills the inference panel; after
 * that the step index picks the hint in OnIdle and the formula in OnStepAnswered, from two lists
 * that may differ in length. OnSequenceEnd raises the panel, and OnReset lets go of the board. The
 * profile sets which events move the control panel and how the board treats special texts.
 */
#include "experiments/kit/sequencer/ReactionBenchSequencer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/FormulaText.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace kit {

void ReactionBenchSequencer::ShowControl(bool on) {
    if (settings.controlPanelName.empty()) return;
    ModuleEventBus::TriggerEvent(settings.bus, "ShowHideControlUI", ControlUIObject{on, settings.controlPanelName});
}

bool ReactionBenchSequencer::OnApparatusCreated() {
    softBoardText_.reset();
    // Only direct children are searched and the first match is taken. The reference was cleared
    // beforehand, so an apparatus without a board cannot leave the previous one in use.
    for (engine::Transform* c : childObject_->transform()->children())
        if (c->gameObject()->name == "SoftBoard_Text") {
            softBoardText_ = c->gameObject();
            break;
        }
    // A bench without formulae needs no board, so the warning is kept for those that have some.
    if (!softBoardText_ && !softBoardFormulae.empty())
        engine::Log::Warning("experiment '" + gameObject()->name + "': its apparatus has no SoftBoard_Text");
    // The conclusion is written now but held back: the notch stays inert until the panel has been
    // raised at the end of the run and lowered once.
    if (auto* panel = InferencePanel.get()) {
        panel->SetTexts(InferenceHeader, InferenceText);
        panel->UP = true;
        panel->FirstClick = true;
    }
    return true;
}

void ReactionBenchSequencer::OnIdle(InteractiveObjectTrigger* part, int index) {
    StepSequencer::OnIdle(part, index);
    auto* help = framework::ContextualHelpSystem::instance.get();
    if (help && index >= 0 && index < static_cast<int>(guidanceTextContextual.size()))
        help->ShowGuidanceText_Separately(guidanceTextContextual[index]);
}

// With three formulae and five hints, answering index 3 or 4 leaves the third formula standing,
// and index 4 asks for the inference. The board is written before the help system is looked up, so
// formulae appear without one. An empty formula inside the list is still passed on and can hide
// the board.
void ReactionBenchSequencer::OnStepAnswered(InteractiveObjectTrigger*, int index) {
    // A step without a formula leaves the board as it is.
    if (index >= 0 && index < static_cast<int>(softBoardFormulae.size())) UpdateSoftboard(softBoardFormulae[index]);
    auto* help = framework::ContextualHelpSystem::instance.get();
    if (!help) return;
    help->HideGuidanceText_Separately();
    if (!inference_Text.empty() && index + 1 == static_cast<int>(guidanceTextContextual.size()))
        help->ShowInference_Separately(inference_Text, inferenceWaitTime);
}

// The two tests are separate, so an event in both sets sends show and then hide.
void ReactionBenchSequencer::OnEvent(const std::string& eventName) {
    if (profile.controlShownBy.count(eventName)) ShowControl(true);
    if (profile.controlHiddenBy.count(eventName)) ShowControl(false);
}

// Without boardShowsAndHides, an empty text and "image" are written like any other text. With it,
// an empty text hides the board, and "image" shows the board's first child and writes nothing.
void ReactionBenchSequencer::UpdateSoftboard(const std::string& text) {
    engine::GameObject* board = softBoardText_.get();
    if (!board) return;
    if (profile.boardShowsAndHides) {
        board->SetActive(!text.empty());
        if (text.empty()) return;
        if (text == "image") {
            if (engine::GameObject* picture = ChildIfAny(board, 0)) picture->SetActive(true);
            return;
        }
    }
    if (auto* formula = board->GetComponent<engine::FormulaText>()) {
        formula->SetText(text);
        formula->Redraw();
    } else {
        SetText(FindTextComponent(board), text);
    }
}

void ReactionBenchSequencer::OnSequenceEnd() {
    if (auto* panel = InferencePanel.get()) {
        panel->ShowInference(InferenceHeader, InferenceText, profile.inferencePanelDelay);
        // Set after ShowInference, so the flag is true whatever that call leaves in it.
        panel->FirstClick = true;
    }
    StepSequencer::OnSequenceEnd();
}

void ReactionBenchSequencer::OnReset() {
    // The board belongs to the apparatus of the finished run. Until the next OnApparatusCreated
    // finds a new one, UpdateSoftboard returns early.
    softBoardText_.reset();
    // The run's hint and contextual inference do not stand over the next run or the next bench.
    if (auto* help = framework::ContextualHelpSystem::instance.get()) {
        help->HideGuidanceText_Separately();
        help->HideInference_Separately();
    }
}

}  // namespace kit
