#pragma once
// Two everyday scenarios of the mirrors lab: a dressing table (`MirrorActivity`) and a vehicle's
// rear-view mirror (`BikeMirrorActivity`). The student picks the mirror with the scenario's mirror
// buttons and one of three object positions with the position buttons; the mirror shows the
// reflection as a ready-made texture chosen by (mirror, position). One design, two profiles.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/physics/mirrors/Frame.h"
#include "experiments/physics/mirrors/LabFrame.h"

namespace Mirrors {

// The reflection textures of one mirror: one per object position, for its renderer's slot matIndex.
struct ReflectionTextures {
    std::vector<std::shared_ptr<engine::Texture2D>> texture;
    int matIndex = 0;
};
struct BikeMirrorTexture : ReflectionTextures {};  // the dressing table's record
struct MirrorTexture : ReflectionTextures {};      // the rear mirror's record

// What the rear mirror does differently from the dressing table.
struct ScenarioProfile {
    int scenarioButton = 0;              // the scenario button selected at start and enable
    bool movesObject = true;             // a position moves ObjectToMove and turns the camera
    bool resetGoesToFirstPlace = false;  // Reset also brings the position back to 0
    bool startShowsMirror = false;       // start and enable show mirror 0 and colour its button
};

class ScenarioMirrors : public Lab::Thin<ScenarioMirrors, engine::Behaviour, "ScenarioMirrors">,
                        public IActivity {
  public:
    engine::Ref<CustomSceneManager> SceneOwner;
    std::vector<engine::Ref<engine::GameObject>> mirrors;
    engine::Ref<engine::Transform> ObjectToMove;
    std::vector<engine::Ref<engine::Transform>> ObjectPositions;
    int sceneIndex = 0;
    std::vector<engine::Ref<engine::Transform>> lookRotationTarget;
    std::shared_ptr<engine::Sprite> DefaultButtonSprite, SelectedButtonSprite;
    int currentPositionIndex = 0;
    int mirrorIndex = 0;

    void OnEnable() override;
    void Start() override;

    void OnUIUpdate(const std::string& evt) override;
    void Reset() override;

    void ChangeMirrorType(int index);
    void ChangeMirrorTexture();
    void ChangeObjectPosition(int index);
    void SelectSubActivityButton(int index);
    void ResetPositionButtons();
    void SelectSceneButton(int index);

  protected:
    ScenarioProfile profile_;  // the copy's differences, set by its constructor
    // The texture record of a mirror (none past the list).
    virtual const ReflectionTextures* Record(int mirror) const = 0;

  private:
    void Enter(bool atStart);
    // The place buttons' pictures: the one at `index` chosen, the others not.
    void PaintPositionButtons(int index);
};

class MirrorActivity : public Lab::Thin<MirrorActivity, ScenarioMirrors, "MirrorActivity"> {
  public:
    std::vector<BikeMirrorTexture> MirrorTex;

  protected:
    const ReflectionTextures* Record(int mirror) const override;
};

class BikeMirrorActivity : public Lab::Thin<BikeMirrorActivity, ScenarioMirrors, "BikeMirrorActivity"> {
  public:
    std::vector<MirrorTexture> MirrorTex;
    BikeMirrorActivity() {
        profile_ = {.scenarioButton = 2,
                    .movesObject = false,
                    .resetGoesToFirstPlace = true,
                    .startShowsMirror = true};
    }

  protected:
    const ReflectionTextures* Record(int mirror) const override;
};

// Colours the buttons found by these paths with `index` selected (the sub-activity colours).
void ColourPaths(const std::vector<std::string>& paths, int index);

}  // namespace Mirrors
