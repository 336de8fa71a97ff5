#pragma once
// A clickable object of a step-driven topic (a sample, the slide, the microscope, a group of cells
// in the microscope view): a click asks the topic whether this object is awaited now; if so the
// object plays its animation, switches its companion objects and takes down the guided panel.
// Whatever the answer, a click on a group object opens the single-cell view. Each topic's copy is a
// ClickableProfile.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshOutline.h"

namespace kit {

class StepTopic;

struct ClickableProfile {
    // The group objects by name; with `groupUnlessSlide`, every object whose name has no "Slide".
    std::vector<std::string> groupNames;
    bool groupUnlessSlide = false;
    bool groupOnRefusedClick = true;  // a refused click on a group still opens the single view
    bool groupOpensFullView = true;   // false: only the tag and one-back controls
    bool logsGroupClick = false;      // "Clicked On " and the name
    bool clickTurnsOutlineOff = true;
    bool acceptHidesPanel = true;
    bool keepsPanelOnSecond = false;  // the accepted click leaves panel 1 up (its topic just showed it)
    bool resetRestoresLists = false;  // reset undoes the click's switch of the two lists
    bool resetTurnsOutlineOff = true;
};

class SpecimenClickable : public engine::Behaviour {
  public:
    ClickableProfile profile;

    engine::Ref<StepTopic> cellTopic;
    std::string objectName;
    bool isAnimating = false;
    engine::Ref<engine::Animator> objAnimator;
    std::string condition;
    bool isActivation = false;
    std::vector<engine::Ref<engine::GameObject>> activateObject;
    std::vector<engine::Ref<engine::GameObject>> deactivateObjects;
    engine::Ref<engine::MeshOutline> outlineObj;

    void OnEnable() override;
    void OnDisable() override;
    void OnMouseDown() override;
    // The click itself (the pointer's press on the object's collider).
    void Clicked();
    void OnReset();
    bool IsGroup() const;

  protected:
    // An accepted click, before its outline, animation and lists (a copy's other outlines).
    virtual void OnAcceptedClick() {}
    // After the click's own part, whatever the topic answered: a copy's reactions to its names.
    virtual void AfterClick(bool /*accepted*/) {}
};

}  // namespace kit
