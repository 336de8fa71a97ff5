#pragma once
// A clickable label on one of the explorer's plant models (a module's LabelButtonScript): a press
// on its collider presses the instructions' Next, resets the camera, sets the caption and opens
// its screen, a meristem detail screen from the meristem tree or a permanent group screen from the
// permanent tree.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

class TissueExplorer;

class TissueLabel : public engine::Behaviour {
  public:
    engine::Ref<TissueExplorer> buttonsScript;
    engine::Ref<engine::GameObject> screenToShow;
    std::string objectName;

    void Awake() override;
    void OnMouseDown() override;
    // Opens a meristem detail screen or a permanent group screen (the explorer's moves).
    void M_ChooseLabel(engine::GameObject* screen);
    void P_ChooseLabel(engine::GameObject* screen);
};

// A clickable part of a group screen's mesh (a module's P_ScreenScript): a press opens the part's
// final screen in place of its group's mesh and sets the cross button to the way back.
class TissuePart : public engine::Behaviour {
  public:
    engine::Ref<TissueExplorer> buttonsScript;
    engine::Ref<engine::GameObject> screenToShow;
    engine::Ref<engine::GameObject> parent;
    std::string objectName;

    void Awake() override;
    void OnMouseDown() override;
};

}  // namespace kit
