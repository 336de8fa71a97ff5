#pragma once
// Small components of the respiration scene: the label panel that hides or shows the label on
// screen (LabelShowHide, one LabelScript per label), the body's see-through switch
// (BodyTransparent), its outlines' switch (OutlineManager) and a two-picture toggle for hints.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/respiration/LabFrame.h"
#include "experiments/kit/common/TagSetter.h"
#include "experiments/kit/highlight/OutlineGroup.h"
#include "experiments/kit/highlight/SeeThroughBody.h"

namespace engine {
class Material;
class Renderer;
class MeshOutline;
class Text;
}  // namespace engine

namespace Respiration {

enum class LableType { staticType = 0, dynamicType = 1 };

class LabelShowHide : public Lab::Thin<LabelShowHide, engine::Behaviour, "LabelShowHide"> {
  public:
    engine::Ref<engine::GameObject> targetUI;
    engine::Ref<engine::Text> info;
    bool isVisible = true;
    int currentType = -1;

    void Awake() override;
    void Start() override;
    // Registers the label now on screen and shows the panel.
    void LabelVisible(engine::GameObject* labelID, int labelType);
    void Toggle();
    void ApplyToggle();
    // Closes the panel; a static label comes back on screen.
    void LabelInvisible();
    // A back press closes the panel, unless it only releases a bead of the lungs: the pattern and
    // its names stay, and so does the button that hides them.
    void OnBackButtonPressed();

  private:
    void Caption(const std::string& s);
};

class LabelScript : public Lab::Thin<LabelScript, engine::Behaviour, "LabelScript"> {
  public:
    LableType type = LableType::staticType;
    void OnEnable() override;
};

// The body's materials between opaque and see-through. Each keeps its own colour (only its alpha
// changes), so a skin-coloured body comes back skin-coloured, not white.
class BodyTransparent : public Lab::Thin<BodyTransparent, kit::SeeThroughBody, "BodyTransparent"> {
  public:
    BodyTransparent() { keepsOwnColour = true; }
};

// The kit's outline group; the body's outlines go on once they are taken on the first frame.
class OutlineManager : public Lab::Thin<OutlineManager, kit::OutlineGroup, "OutlineManager"> {
  public:
    OutlineManager() { showsOnFirstFrame = true; }
};

class ToggleGameObject : public Lab::Thin<ToggleGameObject, engine::Behaviour, "ToggleGameObject"> {
  public:
    engine::Ref<engine::GameObject> originalImage, hintImage;
    bool isOriginal = true;
    void OnEnable() override;
    void Toggle();
    void ApplyToggle();
};

class SetTagForThisObject : public Lab::Thin<SetTagForThisObject, kit::TagSetter, "SetTagForThisObject"> {};

}  // namespace Respiration
