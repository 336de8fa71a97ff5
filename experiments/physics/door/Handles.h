#pragma once
// The handle's four places on the door and the door's opening and closing: the position buttons, the
// press on the handle that swings the door to the pose of the place chosen, the close button, the
// door sign that walks the camera up, the hover hint over the buttons, and the frame's reset.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "experiments/physics/door/LabFrame.h"

namespace engine {
class Button;
}

namespace Door {

class DoorHandlePosition : public Lab::Thin<DoorHandlePosition, engine::Behaviour, "DoorHandlePosition"> {
  public:
    engine::Ref<engine::Component> forceAppliedText, torqueGeneratedText, doorHandleDistanceText;
    engine::Ref<engine::GameObject> handelSetM, closeDoorButton, doorCanvas, doorObject, handleObject;
    float forceAppliedOnHandle = 2;
    float torquGenerated = 0;
    // The handle's distance from the hinge at each place, in centimetres.
    std::vector<float> handleDistances{100, 66.66f, 33.33f, 0};
    bool isHandleFirstPos = false;
    std::vector<engine::Ref<engine::GameObject>> handelPos, handelPosButtons, doorRotationPos;
    int chosen = 1;         // the place now chosen, 1 to 4
    bool doorOpen = false;  // between an opening and the next closing
    bool doorShutting = false;  // the closing swing, until the door stands shut
    // Whether the door may open now: not while it stands open, nor while it still swings shut, when
    // a push would start the physics from a door the closing swing still turns.
    bool CanOpen() const { return !doorOpen && !doorShutting; }

    void Start() override;
    void FirstHandelPos() { Choose(1); }
    void SecoundHandelPos() { Choose(2); }
    void ThirdHandelPos() { Choose(3); }
    void FourthHandelPos() { Choose(4); }
    // Moves the handle to place `i` (1 to 4) and works out its torque.
    void Choose(int i);
    // The handle slid along the door by a long press to `centimetres` from the hinge: no place is
    // chosen, the torque follows the distance and the door opens as far as the places either side say.
    void Slid(float centimetres);
    float slidCm = 0;
    // The close button: the door swings back shut, the readouts to nothing.
    void CloseDoor();
    // The opening finished (the swing's end, or a pushed door come to rest): the close button answers.
    void Opened();
    // An opening begins (a click or a push): the buttons go, the readouts show the force and torque,
    // and the guidance and the tour hear of it.
    void BeginOpening();
    void ShowDoorLabels(bool on);
    // The closing swing's end: the door's labels face the student again.
    void DoorShut();
    float DistanceCm() const { return chosen == 0 ? slidCm : Distance(chosen); }
    float Distance(int i) const;
    // The marker, button or pose of place i (1 to 4), null where the scene has none.
    static engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int i);
    void SetCloseClickable(bool on);
};

class ClickHandleOpenDoor : public Lab::Thin<ClickHandleOpenDoor, engine::Behaviour, "ClickHandleOpenDoor"> {
  public:
    engine::Ref<engine::GameObject> doorRotation;
    bool useSlidTurn = false;  // a slid handle opens the door to `slidTurn` instead of a place's pose
    engine::Vector3 slidTurn;
    // A click on the handle (pressed and let go without a swipe): the door swings to its pose in 1 s.
    void OpenDoor();
    void CloseDoorFunction();
    // The guidance's reading steps, ten seconds after an opening.
    void ReportReadFirst();
    void ReportReadSecond();
};

class UIManagerDoor : public Lab::Thin<UIManagerDoor, engine::Behaviour, "UIManagerDoor"> {
  public:
    engine::Ref<engine::GameObject> backButton, resetButton;
    void Awake() override;
    void Start() override;
    void ResetScene();
    void QuitApplication();
};

// The sign in front of the door: pressed, the camera walks up to the door and the controls come.
class SpriteClick : public Lab::Thin<SpriteClick, engine::Behaviour, "SpriteClick"> {
  public:
    engine::Ref<engine::GameObject> container, handleCollider;
    // The door's own labels (the place numbers, the handle's distance): too small to read from afar.
    std::vector<engine::Ref<engine::GameObject>> closeViewLabels;
    void OnMouseDown() override { WalkUp(); }
    void WalkUp();
    // Whether a press on the sign does anything now (shown, and its box not locked).
    bool Answers() const;
};

class MouseHoverHandelPosSet : public Lab::Thin<MouseHoverHandelPosSet, engine::Behaviour, "MouseHoverHandelPosSet">,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::GameObject> handelSetPositionM;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
};

}  // namespace Door
