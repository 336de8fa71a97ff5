#pragma once
// The objects a student clicks on an organism page or a topic's bench: a pond, an apple, a termite,
// a mould under the lens, a leg, a mushroom. A click asks the page (or the topic) whether this
// object is the one its step expects and, if so, plays the object's animation and swaps its
// companion objects. An object that is a door of its page (Doors.cpp: "FirstPC", "SecondACC", ...)
// then opens a close-up: camera, splash, tag and one-back buttons, and the listeners on the shared
// back buttons that undo it; in the guided tour it reports the step it ends and chains the tour's
// "next" buttons to the back buttons. The classes differ only by their kind.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/mo2/LabFrame.h"

namespace engine {
class Button;
}

namespace MO2 {

class Example;
class Outline;
class SubTopic;

enum class ClickKind { AC, AU, PC, PH, PU, PHarm, FC, FH, FU, FHarm };

// One action of a door, now or as a listener added to a back button or the tag button.
enum class DoorOp {
    CamReset,         // zoom reset, orbit on, moving by drag as `flag` says
    ShowMag,
    HideMag,
    Splash,           // the cover over the camera's jump: in at once, out after 2 s
    QuickSplash,      // the same, gone at once after its 2 s
    PageSeq,          // the page's step counter := number
    OrbitAtPost,      // the orbit round the object's post target
    OrbitAtCurrent,   // ... round its current target
    ClearFull,        // every listener off the full-back button
    ShowTagCtl,
    HideTagCtl,
    OneBack,          // the one-back button shown, back to the group view with the page at `number`
    ViewInSphere,     // the camera to the page's close-up post
    PageReset,
    PageEnter,
    TopicUnMagnify,
    OwnOutlineOn,
    NextOutlineOn,
    RemoveOwnOutline,
    FirstActivateOff,
    FirstDeactivateOn,
    FirstTagOff,
    SelfReset,
    OrbitOn,
    OrbitOff,
    MoveFlag,
    TermitePanelOn,
    ShowFullBack,      // the full-back button shown
    FullBackLive,      // the full-back button made interactable
    HarmFullBack,      // the harmful page's way out: companions back, orbit by drag
    ConceptFullBack,   // the concept page's way out: tag and one back hidden
    Report,            // the tour step `name`
    HideHint,          // the tour panel `name` off
    ShowHint,
    ClearNext,         // the tour's "next" button `name` loses its listeners
    Chain,             // the tour's "next" button `name` presses the button of `chain`
    TargetColliderOff,
    TourFlag,          // the tour's flag `name` set
};

enum class DoorWhere { Now, FullBack, OneBack, Tag };

struct DoorStep {
    DoorOp op;
    DoorWhere where = DoorWhere::Now;
    bool tour = false;  // only while the guided tour runs
    bool flag = false;
    int number = 0;
    std::string name;
    DoorWhere chain = DoorWhere::FullBack;
    std::string ifTourFlag;  // only while the tour has this flag set
};

struct DoorRow {
    std::string page;  // the page's code ("pCE")
    std::string door;  // the clicked object's name
    bool rightOnly = false;  // the door acts only after a right click
    std::vector<DoorStep> steps;
};

// The doors of every page, in one table.
const std::vector<DoorRow>& Doors();
const DoorRow* FindDoor(const std::string& page, const std::string& door);

class OrganismClickable : public Lab::Thin<OrganismClickable, engine::Behaviour, "OrganismClickable"> {
  public:
    ClickKind kind = ClickKind::PC;

    engine::Ref<SubTopic> cellTopic;
    engine::Ref<Example> example;
    std::string objectName;
    engine::Ref<engine::GameObject> postTarget, currentTarget;
    bool isAnimating = false;
    engine::Ref<engine::Animator> objAnimator;
    std::string condition;
    bool isActivation = false;
    std::vector<engine::Ref<engine::GameObject>> activateObject;
    std::vector<engine::Ref<engine::GameObject>> deactivateObjects;
    engine::Ref<Outline> outlineObj, nextOutlineObj, oldOutlineObj;
    // The algae bench: the pills' glow, the close-up's post and target, the bottle's animator, and
    // whether the bed is the barren land.
    engine::Ref<engine::GameObject> glowObjectToDisable, post, target;
    engine::Ref<engine::Animator> parent;
    bool twiceClosed = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMouseDown() override;
    void Clicked();
    void InstructionClickEnabler() { Clicked(); }
    void OnReset();
    void setOneBackControl(int seqNo);

    // The listeners this object has on a button now (its door's, replaced by its next click).
    int ListenersOn(DoorWhere where) const;

  private:
    std::map<DoorWhere, std::vector<int>> added_;
    std::map<std::string, int> chained_;
    void RunDoor(const DoorRow& row);
    void Run(const DoorStep& s);
    void Add(DoorWhere where, std::function<void()> f);
    void DropListeners();
    engine::Button* ButtonOf(DoorWhere where) const;
    bool Judge();
    void RightClick(bool swapOnly, bool keepDeactivated);
    void PillClicked();
    void BedClicked();
    engine::Routine PillLater();
    engine::Routine PillButtonLater();
};

template <ClickKind K, class Self, kit::ClassName Name>
class ClickableOf : public Lab::Thin<Self, OrganismClickable, Name> {
  public:
    ClickableOf() { this->kind = K; }
};
class ClickableObjectAC : public ClickableOf<ClickKind::AC, ClickableObjectAC, "ClickableObjectAC"> {};
class ClickableObjectAU : public ClickableOf<ClickKind::AU, ClickableObjectAU, "ClickableObjectAU"> {};
class ClickableObjectPC : public ClickableOf<ClickKind::PC, ClickableObjectPC, "ClickableObjectPC"> {};
class ClickableObjectPH : public ClickableOf<ClickKind::PH, ClickableObjectPH, "ClickableObjectPH"> {};
class ClickableObjectPU : public ClickableOf<ClickKind::PU, ClickableObjectPU, "ClickableObjectPU"> {};
class ClickableObjectPHarm : public ClickableOf<ClickKind::PHarm, ClickableObjectPHarm, "ClickableObjectPHarm"> {};
class ClickableObjectFC : public ClickableOf<ClickKind::FC, ClickableObjectFC, "ClickableObjectFC"> {};
class ClickableObjectFH : public ClickableOf<ClickKind::FH, ClickableObjectFH, "ClickableObjectFH"> {};
class ClickableObjectFU : public ClickableOf<ClickKind::FU, ClickableObjectFU, "ClickableObjectFU"> {};
class ClickableObjectFHarm : public ClickableOf<ClickKind::FHarm, ClickableObjectFHarm, "ClickableObjectFHarm"> {};

}  // namespace MO2
