#pragma once
// The convex and concave tabs of the lens bench, and the tab the next load opens ("SelectedEvent":
// "0" empty lab, "1" convex, "2" concave, "3"/"4" their guided instructions).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/focal_length_lens/LabFrame.h"

namespace engine {
class Button;
}

namespace focalLengthLens {

inline constexpr char kSelectedEventKey[] = "SelectedEvent";

class SelectTab : public Lab::Thin<SelectTab, engine::Behaviour, "SelectTab"> {
  public:
    std::vector<engine::Ref<engine::Button>> tabButtons;            // [0] convex, [1] concave
    std::vector<engine::Ref<engine::GameObject>> lensApplications;  // the devices of each tab
    engine::Ref<engine::GameObject> lensCommonAppl, centerTable, concaveLens, concaveLensStand,
        concaveContexPop;
    engine::Color selectColor{0.18f, 0.42f, 0.8f, 1}, unSelectColor{0.32f, 0.36f, 0.45f, 1};
    bool isConvexLens = false;
    // The bench's title and what it reads on each tab.
    engine::Ref<engine::Component> title;
    std::string convexTitle, concaveTitle;
    // Guided instructions: each tab's start button, the buttons guided mode locks (the camera's
    // front, left, right and top view buttons; reset and back) and the devices' colliders per tab.
    engine::Ref<engine::GameObject> instButton, instButtonConcave, instructionConvex, instructionConcave;
    engine::Ref<engine::Button> resetB, backB;
    std::vector<engine::Ref<engine::Button>> viewButtons;
    std::vector<engine::Ref<engine::GameObject>> applicationCol, applicationColConcave;

    // The tab bar slides up out of the bench's way and back (`tabParent`, anchored at (0, 0) and
    // (0, 250)); its toggle shows the arrow of where the next press takes it.
    engine::Ref<engine::GameObject> tabParent, tabMoveToggleB, tabUpMove, tabDownMove;
    bool isTabMove = false;
    void TabMoveUpDown();

    void Start() override;
    void ConvexLensSelect();
    void ConcaveLensSelect();
    void EmptyLabScene();
    void ClearAllObjects();
    void InstructionClick() { StartGuided(true); }
    void InstructionClickConcave() { StartGuided(false); }
    void DelayForInst() { LockForGuided(true); }
    void DelayForInstConcave() { LockForGuided(false); }
    // Ends the running guided instructions: the next load opens the same tab without them.
    void EndInstructions();
    // The right view button, once the image needle stands at the image in guided mode.
    void UnlockRightView();
    // The tab a stored value opens: 1 convex, 2 concave (an unknown value opens the convex tab).
    static int TabFor(const std::string& stored);

  private:
    void StartGuided(bool convex);
    void LockForGuided(bool convex);
};

}  // namespace focalLengthLens
