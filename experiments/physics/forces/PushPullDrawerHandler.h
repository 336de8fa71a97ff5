#pragma once
// Push and pull: a table drawer and three weights of 100, 50 and 10 kg. The student clicks weights
// into the open drawer or out of it, sets a force with the slider or its - and + buttons, and
// pushes the drawer closed or pulls it open. The bench shows the mass, the force and a = F / m;
// the drawer glides faster the larger F / m is, closes only partly when the force is smaller than
// the mass, and refuses an action without force or while something still moves.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/forces/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Collider;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace forces {

class UIManager;

inline constexpr float kDrawerOpenY = -75;  // the drawer's local y when open; closing goes towards 0

// The formulas of the drawer, apart from the scene.
float DrawerAcceleration(int mass, float force);      // F / m, or 0 when either is 0
float DrawerCloseTarget(int mass, float force);       // the local y the drawer closes to
float DrawerGlideScale(int mass, float force);        // k = m / F, or 0.5 when either is 0
std::string AccelerationText(int mass, float force);  // "a = 1.0 m/s<sup>2</sup>"

class PushPullDrawerHandler
    : public Lab::Thin<PushPullDrawerHandler, engine::Behaviour, "PushPullDrawerHandler"> {
  public:
    engine::Ref<engine::Behaviour> instructionsController;
    engine::Ref<UIManager> uIManager;
    engine::Ref<engine::GameObject> _obj_Drawer, _obj_CenterTable;
    engine::Ref<engine::GameObject> _obj_100Kg, _obj_50Kg, _obj_10Kg;
    engine::Ref<engine::Animator> _anim_100Kg, _anim_50Kg, _anim_10Kg;
    engine::Ref<engine::Collider> _obj_BoxCollider_100Kg, _obj_BoxCollider_50Kg, _obj_BoxCollider_10Kg;
    // The markers of the weights' places on the table.
    engine::Ref<engine::Transform> _home_100Kg, _home_50Kg, _home_10Kg;
    bool _isOpenDrawer = true, _ableTo = true;
    bool _start100Kg_1 = false, _start50Kg_1 = false, _start10Kg_1 = false;
    engine::Ref<engine::Slider> _slider_Force;
    engine::Ref<engine::Button> BtnPlus, BtnMinus, BtnOpenTheDrawer, BtnCloseTheDrawer, BtnToggleFormula;
    engine::Ref<engine::GameObject> ToggleFormula;
    engine::Ref<engine::Text> TxtMass, TxtForce, TxtAcceleration;
    engine::Ref<engine::GameObject> _gameObjectShowMessage_1;
    engine::Ref<engine::GameObject> _obj_MessageOfError;
    engine::Ref<engine::Text> _obj_MessageOfErrorTitle;
    engine::Ref<engine::Transform> _localCamera;
    bool isHidedSliderContextual = false;

    static inline const engine::Color kBlack{0, 0, 0, 1};
    static inline const engine::Color kPressed{43 / 255.f, 43 / 255.f, 43 / 255.f, 1};
    static constexpr const char* kToast =
        "What do you think will happen when different weights are placed? \u200B";
    static constexpr const char* kNoForce =
        "Force insufficient to push or pull drawer. Please increase the force and try again.";
    static constexpr const char* kBusyOpen =
        "Previous action in progress. Please wait for drawer to close before trying to open.";
    static constexpr const char* kBusyClose =
        "Previous action in progress. Please wait for drawer to open before trying to close.";
    // A weight still on its way into or out of the drawer: the drawer itself is at rest.
    static constexpr const char* kBusyWeight =
        "Previous action in progress. Please wait for the weight to reach its place.";
    static constexpr float kWeightBusyCountdown = 3;  // the busy flag stands for 2 s

    void Start() override;
    void Update() override;
    void OnButtonClick(engine::Button* button);
    void OnButtonClick_1(engine::Button* button);
    void OnClick100Kg();
    int GetOfDrawerWeight() const;
    float GetForce() const;
    float GetAcceleration() const;
    void CalculateAcceleration();
    void HideSliderContextualHelp();
    void SetSelectedButton(engine::Button* button, engine::Color color);
    // The tab switch: the drawer at once at its open place, every weight back on the table.
    void PutBackOpen();
    float Force() const;

    engine::Routine SetDrawer(engine::Vector3 targetVector, bool action);
    engine::Routine SetDrawer_1(engine::Vector3 targetVector, bool action);
    engine::Routine ShowErrorMessage(std::string title);
    engine::Routine Start100Kg(float countdownValue);
    engine::Routine Start50Kg(float countdownValue);
    engine::Routine Start10Kg(float countdownValue);

  private:
    engine::Coroutine glide_;  // the drawer's glide under way, if any
    int lastError_ = 0;        // the newest message: only its own routine hides the panel
    engine::Routine Glide(engine::Vector3 target, float k);
    void StartGlide(engine::Routine r);
    void ToggleWeight(engine::GameObject* weight, engine::Animator* anim, const char* flag, int which);
    void WeightsBackOnTable();
    // The weight under the table again, at its own place there, wherever the drawer carried it.
    void RestOnTable(engine::GameObject* weight);
    bool AnyWeightBusy() const { return _start100Kg_1 || _start50Kg_1 || _start10Kg_1; }
    void MarkDrawerButtons(engine::Button* pressed);
    void ShowError(const char* title);
    // An action refused: its message, and the tour's card of that step again where the tour waits on it.
    void Refused(int tourStep, const char* title);
};

// The tooltip of a weight under the pointer: its name, beside it.
class WeightController : public Lab::Thin<WeightController, engine::Behaviour, "WeightController"> {
  public:
    engine::Ref<engine::GameObject> _obj_MouseOver;
    engine::Ref<engine::Component> _obj_MouseOverTitle;  // a text on the screen or in the room
    void OnMouseOver() override;
    void OnMouseExit() override;
};

}  // namespace forces
