/*
 * Gives the label panel and the two-picture toggle their behaviour. A LabelScript hands its own
 * object to the panel each time it is enabled; the panel then hides or shows that object until a
 * back press closes it and drops the target. Closing reads the label's type and target first, so
 * they are cleared last.
 */
#include "experiments/biology/respiration/SceneHelpers.h"

#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "experiments/biology/respiration/Frame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace Respiration {

// --- LabelShowHide -------------------------------------------------------------------------------

void LabelShowHide::Awake() {
    // The panel starts hidden and waits for LabelVisible to switch it on.
    Thin::Awake();
    gameObject()->SetActive(false);
}

void LabelShowHide::Start() {
    BackButtonHandler::Register(this, [this] { OnBackButtonPressed(); });
    ApplyToggle();
}

void LabelShowHide::Caption(const std::string& s) { kit::SetText(info.get(), s); }

void LabelShowHide::LabelVisible(engine::GameObject* labelID, int labelType) {
    targetUI = labelID;
    Caption("Hide Label");
    currentType = labelType;
    gameObject()->SetActive(true);
}

void LabelShowHide::ApplyToggle() {
    kit::Show(targetUI, isVisible);
    Caption(isVisible ? "Hide Label" : "Show Label");
}

void LabelShowHide::Toggle() {
    isVisible = !isVisible;
    ApplyToggle();
}

void LabelShowHide::LabelInvisible() {
    // A static label is shown again even if the student had hidden it; a dynamic one is left as it
    // stands. This must come before targetUI is cleared below.
    if (currentType == int(LableType::staticType)) kit::Show(targetUI, true);
    gameObject()->SetActive(false);
    Caption("Hide Label");
    currentType = -1;
    targetUI = nullptr;
}

void LabelShowHide::OnBackButtonPressed() {
    if (CurrentState() == GameState::LungsInAction2) return;
    LabelInvisible();
}

void LabelScript::OnEnable() {
    if (LabelShowHide::instance)
        LabelShowHide::instance->LabelVisible(gameObject(), int(type));
    else
        kit::ReportMissing("LabelShowHide", this);
}

// --- ToggleGameObject ----------------------------------------------------------------------------

void ToggleGameObject::OnEnable() {
    // Each enabling starts from the original picture, whichever one was showing when the object
    // was switched off.
    isOriginal = true;
    ApplyToggle();
}

void ToggleGameObject::Toggle() {
    isOriginal = !isOriginal;
    ApplyToggle();
}

void ToggleGameObject::ApplyToggle() {
    kit::Show(originalImage, isOriginal);
    kit::Show(hintImage, !isOriginal);
}

}  // namespace Respiration
