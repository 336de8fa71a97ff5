/*
 * Connects one group of sub-activities to the text commands of the interface. Start launches a
 * coroutine that waits for the shared managers, subscribes the group and shows its first
 * sub-activity; after that UpdateUI switches sub-activities and passes commands on to the current
 * activity. The group's instruction cards are stepped through by index, and the scene's
 * instruction mode is told once the last card has been passed.
 */
#include "experiments/physics/sound/CustomSceneManager.h"

#include "engine/scene/SceneManager.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/sound/CamController.h"
#include "experiments/physics/sound/InstructionMode.h"
#include "experiments/physics/sound/UIManager.h"

namespace Sound {

void CustomSceneManager::Start() { StartCoroutine(Register()); }

engine::Routine CustomSceneManager::Register() {
    // Polls every 0.1 s until all three exist, because the code below uses both managers without a
    // null check.
    while (!UIManager::instance || !MainController::instance || !FirstInScene<PostFX>(true))
        co_await engine::WaitForSeconds(0.1f);
    auto* ui = UIManager::instance.get();
    ui->RegisterSubscriber(this);
    registered_ = true;
    ui->SetSceneUIActive(SceneUIIndex);
    ShowSubActivity(0);
    if (InstructionModeOn() &&
        engine::SceneManager::GetActiveScene().name != MainController::instance->GetSceneNameAt(1)) {
        if (auto* fx = FirstInScene<PostFX>(true)) fx->ChangePostFXto("instruction");
        if (auto* rig = SceneRig()) rig->active = false;
        ShowInstruction();
    } else {
        HideInstruction();
    }
}

void CustomSceneManager::OnDestroy() {
    if (UIManager::instance && MainController::instance) UIManager::instance->RemoveSubscriber(this);
}

void CustomSceneManager::UpdateUI(const std::string& command) {
    // Switching comes before the active check, so a group whose object is inactive still changes
    // its sub-activity; only the forwarding needs an active object.
    if (!subActivity.empty()) {
        if (command == "show_lab_mirror_plane") ShowSubActivity(0);
        else if (command == "show_lab_mirror_concave") ShowSubActivity(1);
        else if (command == "show_lab_mirror_convex") ShowSubActivity(2);
    }
    if (!gameObject()->activeInHierarchy()) return;
    if (auto* activity = dynamic_cast<IActivity*>(currentActivity.get())) activity->OnUIUpdate(command);
}

void CustomSceneManager::ShowSubActivity(int index) {
    if (subActivity.empty()) return;
    // The index is stored even when it is out of range: with 2 entries, index 5 hides both and
    // shows none.
    subActivityIndex = index;
    kit::ShowAll(subActivity, false);
    if (index >= 0 && index < static_cast<int>(subActivity.size())) kit::Show(subActivity[static_cast<size_t>(index)], true);
}

void CustomSceneManager::BroadcastSubActivityEvents(const std::string& msg) {
    if (auto* ui = UIManager::instance.get()) ui->BroadCastSubActivityEvent(msg);
}

void CustomSceneManager::SetViewLeft(float rotationTime) {
    if (auto* rig = SceneRig()) rig->SetViewLeftIn(rotationTime);
}
void CustomSceneManager::SetViewFront(float rotationTime) {
    if (auto* rig = SceneRig()) rig->SetViewFrontIn(rotationTime);
}

void CustomSceneManager::ShowInstruction() {
    if (InstrcuctionCanvas2D && !InstrcuctionCanvas2D->activeSelf()) InstrcuctionCanvas2D->SetActive(true);
    for (size_t i = 0; i < instructions.size(); ++i) kit::Show(instructions[i], static_cast<int>(i) == instructionIndex);
}

void CustomSceneManager::ShowNextInstruction() {
    // The cast keeps the subtraction signed: with no cards 0 < -1 is false and the set ends at
    // once, where an unsigned size would wrap round. With three cards the index runs 0, 1, 2 and
    // the next call ends the set.
    if (instructionIndex < static_cast<int>(instructions.size()) - 1) {
        ++instructionIndex;
        ShowInstruction();
        return;
    }
    HideInstruction();
    instructionIndex = 0;
    if (auto* mode = SceneInstructionMode()) mode->CurrentSceneInstructionsComplete();
}

void CustomSceneManager::HideInstruction() {
    kit::ShowAll(instructions, false);
    kit::Show(InstrcuctionCanvas2D, false);
}

void CustomSceneManager::CloseInstructionActivity() {
    if (auto* mode = SceneInstructionMode()) mode->HideInstructionOnly();
}
void CustomSceneManager::HideAllInstructions() { CloseInstructionActivity(); }

}  // namespace Sound
