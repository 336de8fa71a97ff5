#pragma once
// The see-saw's bar and its frame. The bar carries numbered slots at four arms on each side of the
// pivot. In the modification mode the student opens a slot's weight panel, places weights (held up
// over the bar by the slot), selects one and moves it a slot left or right or removes it; in the
// observe mode the slots let the weights drop onto the bar, the moments of the weights on each side
// are added up, and the bar is let go to tip when the two sums differ. Left is +z,
// right is -z.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/see_saw/LabFrame.h"
#include "experiments/physics/see_saw/Moments.h"

namespace engine {
class Button;
class Collider;
class Image;
class Material;
class PostProcessProfile;
class RectTransform;
class Text;
}  // namespace engine
namespace framework {
class InstructionsManager;
}

namespace SeeSaw {

class Weight : public Lab::Thin<Weight, engine::Behaviour, "Weight"> {
  public:
    float weight = 0;
    float position = 0;
    bool editMode = true;
    float leftMoveOffset = 2;
    float maxLeft = 7.5f, maxRight = -9.5f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void MoveLeft();
    void MoveRight();
    void DestroyMe();

    // The weight unselected: its marker hidden, its colour white.
    static void Deselect(engine::GameObject* w);
    static void DeselectAll();

  private:
    engine::Color ownColour_{1, 1, 1, 1};
    // The first step of a move or a removal: the sums cleared, the selection dropped.
    void LetGo();
    engine::Routine Move(int by);
    engine::Routine Remove();
};

// One of the three buttons on a selected weight's marker: a press runs its weight's move or removal.
class WeightButton : public Lab::Thin<WeightButton, engine::Behaviour, "WeightButton"> {
  public:
    std::string action;  // "MoveLeft", "MoveRight" or "DestroyMe"
    bool clickable = true;
    void OnMouseDown() override;
    void Press();
};

class Object : public Lab::Thin<Object, engine::Behaviour, "Object"> {
  public:
    engine::Ref<engine::GameObject> editModeButton, playModeButton;
    engine::Ref<engine::GameObject> postProcessVolume;
    std::shared_ptr<engine::PostProcessProfile> editModeProfile, playModeProfile;
    engine::Ref<engine::GameObject> checkValues;
    engine::Vector3 boxColAbove, boxColBelow;
    std::vector<engine::Ref<engine::GameObject>> totalWeights;
    std::vector<engine::Ref<engine::GameObject>> listOfObjects;
    float leftSideTotal = 0, rightSideTotal = 0, leftPos = 0, rightPos = 0;
    bool isPlayModeStart = false;
    bool toggleSelection = false, isBoxClickInstr = false;
    int spawnCount = 0;

    void Awake() override;
    void Start() override { EditMode(); }
    void EditMode();
    void PlayMode();
    // Places a copy of the weight template on the slot the weight panel serves.
    void SpawnObject(engine::GameObject* templateObject);

    void SlotsUp(bool up);
    // Every placed weight back over its slot, stacked, at rest.
    void SeatWeights();
    void SlotButtons(bool clickable);
    void AllEditMode(bool on);
    // The sums of the moments of the placed weights, by their slots' sides and arms.
    void CountMoments();
    // The sums written on both values panels.
    void WriteValues();
    // The bar: the parent of this object's parent.
    engine::GameObject* Bar() const;
};

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<framework::InstructionsManager> instMang;
    engine::Ref<engine::Button> instructionButton;
    engine::Ref<engine::GameObject> formulaPanel, leftSideValues, rightSideValues;
    engine::Ref<engine::RectTransform> boxLimitMessg;
    std::vector<engine::Ref<engine::Button>> seeSawNumberButtons;
    engine::Ref<engine::Button> resetButton, toggleButton;
    engine::Ref<engine::GameObject> backButton, nextButtonWorld;
    engine::Ref<engine::GameObject> seesaw;
    engine::Vector3 seesawInitialPosition, seesawInitialRotation;
    bool isFormulaTogg = false, isValuesToggle = false;
    std::vector<engine::Ref<engine::GameObject>> cameraHints;
    // The controls the tour locks at a reset (the views, the zoom).
    std::vector<engine::Ref<engine::Button>> viewButtons;
    engine::Ref<engine::Button> zoomInButton, zoomOutButton;
    engine::Ref<engine::GameObject> zoomSlider;
    // The dragged weights' drops (the drag helpers).
    std::vector<WeightOld1> objectList;

    void Awake() override;
    void Start() override;
    static bool Guided();
    void ValuesToggle();
    void FormulaToggle();
    void StartBalancing();
    void LockSeeSawBar();
    void ResetScene();
    void BoxLImitMessgEnable();
    void BoxLimitMessgDisable();
    void ApllictionExit();
    // The tour's objective read: the left view's button freed for the first card.
    void LeftViewButton();
};

// The weight panel that slides in when a slot's number is pressed.
class Panel : public Lab::Thin<Panel, engine::Behaviour, "Panel"> {
  public:
    std::shared_ptr<engine::Material> originFontMat, newFontMat;
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<engine::Button>> boxClickButtons;
    engine::Ref<engine::GameObject> clickedButton;
    // The slots' numbers on the bar, by slot (highlighted while their panel is open).
    std::vector<engine::Ref<engine::GameObject>> slotNumbers;

    // The slot pressed (the scene passes it with the press).
    void OpenPanel(engine::GameObject* slot);
    void ClosePanel();

  private:
    engine::GameObject* NumberOf(engine::GameObject* slot) const;
};

// The mode's message box ("i" closes it and opens it again).
class Instruction : public Lab::Thin<Instruction, engine::Behaviour, "Instruction"> {
  public:
    engine::Ref<engine::RectTransform> instrctionMessageBox;
    engine::Ref<engine::Text> instructionText;
    bool toggle = false;

    // A mode's message: slid in the first time, and written into the box whenever it is open (so an
    // open box never speaks of the other mode).
    void EditModeMessage();
    void PlayModeMessage();
    void ToggleMessageBox();

  private:
    void Show(const char* key, const std::string& message);
    engine::Routine ShowMessage(std::string message);
    engine::Coroutine running_;
    bool open_ = false;
};

// Shows or hides the first child of its children (the scale lines over the bar).
class ScaleLines : public Lab::Thin<ScaleLines, engine::Behaviour, "ScaleLines"> {
  public:
    void ToggleAllUIParticle(bool status);
    void ToggleUIParticle(engine::GameObject* go, bool status);
};

// The captions of the values panels, and the two modes' messages.
inline constexpr char kLeftCaption[] = "Sum of Left Side Moments =  ";
inline constexpr char kRightCaption[] = "Sum of Right Side Moments =  ";
std::string EditMessage();
std::string PlayMessage();

}  // namespace SeeSaw
