/*
 * Drives two mirror scenarios through one base class, with a profile deciding where they differ.
 * Command strings arrive in OnUIUpdate and become a mirror index or a position index. Those two
 * stored indices are the shared state: changing either one ends in ChangeMirrorTexture, which
 * looks up the reflection for the pair and puts it on the shown mirror's material. Each subclass
 * supplies only its own texture list through Record. Missing UI, objects or textures are skipped
 * rather than treated as errors.
 */
#include "experiments/physics/mirrors/Scenarios.h"

#include "engine/core/ComponentQueries.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/mirrors/CamController.h"

namespace Mirrors {

namespace {

// Gives null for an index outside the list as well as for an empty entry, so callers need only one
// null check.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

const char* const kMirrorCommands[] = {"show_lab_mirror_plane", "show_lab_mirror_convex",
                                       "show_lab_mirror_concave"};
const char* const kPositionCommands[] = {"sc_pos1", "sc_pos2", "sc_pos3"};

}  // namespace

void ColourPaths(const std::vector<std::string>& paths, int index) {
    std::vector<engine::Ref<engine::Button>> group;
    for (const std::string& p : paths) {
        engine::GameObject* go = kit::FindActive(p);
        // A button that is not found still takes a slot as null, so that index keeps matching the
        // order of paths.
        group.emplace_back(go ? go->GetComponent<engine::Button>() : nullptr);
    }
    auto* main = MainController::instance.get();
    ColourGroup(group, index, main ? main->SubActivityButtonSelectedColor : engine::Color{0, 0, 0, 1},
                main ? main->SubActivityButtonDefaultColor : engine::Color{0.5f, 0.5f, 0.5f, 1});
}

void ScenarioMirrors::OnEnable() {
    if (SceneOwner) SceneOwner->SetCurrentActivity(this);
    Enter(false);
}

void ScenarioMirrors::Start() {
    if (SceneOwner) SceneOwner->SetCurrentActivity(this);
    Enter(true);
}

void ScenarioMirrors::Enter(bool atStart) {
    if (UIManager* ui = UIManager::instance.get()) {
        ui->HideCameraControls();
        ui->SetActivityButtonSelected(1);
        ui->SelectScenarioAcitivityButtons(profile_.scenarioButton);
        ui->ShowScenarioPositionButtons(true);
        if (!profile_.startShowsMirror || atStart) ui->ShowMirrorButtonSelected(0);
        // The place buttons are shared with the other scenario: the dressing table lights its own
        // place again, or the one the rear mirror left lit would name a place the girl is not at.
        if (profile_.startShowsMirror)
            ResetPositionButtons();
        else
            PaintPositionButtons(currentPositionIndex);
    }
    // This stands outside the UI check, so mirror 0 is shown even when there is no UIManager.
    if (profile_.startShowsMirror) {
        ChangeMirrorType(0);
        SelectSubActivityButton(0);
    }
}

void ScenarioMirrors::OnUIUpdate(const std::string& evt) {
    // The command strings do not say which scenario they are for, so a scenario whose parent is
    // not shown must ignore them.
    if (!ParentShown(this)) return;
    // One loop serves both command tables, which must therefore keep three entries each: "sc_pos2"
    // matches at i = 1 and selects position 1. An unknown command matches nothing and changes
    // nothing.
    for (int i = 0; i < 3; ++i) {
        if (evt == kMirrorCommands[i]) {
            // Both scenarios colour the mirror button chosen, so the selected button always names the
            // mirror shown.
            ChangeMirrorType(i);
            SelectSubActivityButton(i);
            return;
        }
        if (evt == kPositionCommands[i]) return ChangeObjectPosition(i);
    }
}

void ScenarioMirrors::Reset() {
    ChangeMirrorType(0);
    SelectSubActivityButton(0);
    // If the position is already 0 this call returns at once, but ChangeMirrorType above has
    // already refreshed the texture.
    if (profile_.resetGoesToFirstPlace) ChangeObjectPosition(0);
}

// An index outside the list switches every mirror off, and the texture step then finds no mirror
// and stops.
void ScenarioMirrors::ChangeMirrorType(int index) {
    for (size_t i = 0; i < mirrors.size(); ++i)
        if (mirrors[i]) mirrors[i]->SetActive(static_cast<int>(i) == index);
    // Must be stored before the texture call, which reads mirrorIndex to find both the record and
    // the mirror.
    mirrorIndex = index;
    ChangeMirrorTexture();
}

void ScenarioMirrors::ChangeMirrorTexture() {
    const ReflectionTextures* record = Record(mirrorIndex);
    engine::GameObject* mirror = At(mirrors, mirrorIndex);
    if (!record || !mirror) return;
    auto* renderer = mirror->GetComponent<engine::Renderer>();
    if (!renderer) renderer = mirror->GetComponentInChildren<engine::Renderer>(true);
    if (!renderer) return;
    auto materials = renderer->materials();
    if (record->matIndex < 0 || record->matIndex >= static_cast<int>(materials.size()) ||
        !materials[record->matIndex])
        return;
    // A position without a texture sets null, so the mirror does not keep the reflection of an
    // earlier position.
    const bool has =
        currentPositionIndex >= 0 && currentPositionIndex < static_cast<int>(record->texture.size());
    materials[record->matIndex]->SetTexture("_MainTex",
                                            has ? record->texture[currentPositionIndex] : nullptr);
}

void ScenarioMirrors::ChangeObjectPosition(int index) {
    // Choosing the current position again does nothing, so the camera is not turned a second time.
    if (index == currentPositionIndex) return;
    if (profile_.movesObject && ObjectToMove)
        if (engine::Transform* place = At(ObjectPositions, index))
            ObjectToMove->SetPosition(place->position());
    PaintPositionButtons(index);
    // Stored before ChangeMirrorTexture, which reads it: with mirror 1 shown and index 2 chosen,
    // the texture is entry 2 of record 1.
    currentPositionIndex = index;
    if (profile_.movesObject)
        if (auto* cam = FirstOf<CamController>()) cam->RotateCameraToTarget(At(lookRotationTarget, index));
    ChangeMirrorTexture();
}

void ScenarioMirrors::PaintPositionButtons(int index) {
    if (!UIManager::instance) return;
    const auto& buttons = UIManager::instance->positionButtons;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (engine::Image* image = buttons[i] ? buttons[i]->image() : nullptr)
            image->sprite = static_cast<int>(i) == index ? SelectedButtonSprite : DefaultButtonSprite;
}

void ScenarioMirrors::SelectSubActivityButton(int index) {
    if (UIManager::instance) UIManager::instance->ShowMirrorButtonSelected(index);
}

void ScenarioMirrors::ResetPositionButtons() {
    if (!profile_.startShowsMirror || !UIManager::instance) return;  // the dressing table keeps its sprites
    PaintPositionButtons(0);
}

void ScenarioMirrors::SelectSceneButton(int index) {
    if (!UIManager::instance) return;
    // The order of the paths gives index its meaning: 0 is the dressing table, 1 the head light
    // and 2 the rear mirror.
    ColourPaths({"Scene_Button_Panel/Dressing_Table", "Scene_Button_Panel/Head_Light",
                 "Scene_Button_Panel/Rear_Mirror"},
                index);
}

const ReflectionTextures* MirrorActivity::Record(int mirror) const {
    // The pointer leads into MirrorTex itself, so it must not be kept across a change to that
    // list.
    return mirror >= 0 && mirror < static_cast<int>(MirrorTex.size()) ? &MirrorTex[mirror] : nullptr;
}

const ReflectionTextures* BikeMirrorActivity::Record(int mirror) const {
    return mirror >= 0 && mirror < static_cast<int>(MirrorTex.size()) ? &MirrorTex[mirror] : nullptr;
}

}  // namespace Mirrors
