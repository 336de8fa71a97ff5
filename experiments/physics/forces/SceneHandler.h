#pragma once
// The tabs of the forces bench: opening one clears the bench (the drawer back open with its weights
// on the table, every group hidden), shows that activity's objects and panel, points the orbit
// camera at its pivot (flying the camera there for gravitation and the test), sets the view
// buttons' letters and reports the activity's first guidance step.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/forces/LabFrame.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace forces {

class UIManager;
class PushPullDrawerHandler;
class CameraController;

class SceneHandler : public Lab::Thin<SceneHandler, engine::Behaviour, "SceneHandler"> {
  public:
    engine::Ref<UIManager> uIManager;
    engine::Ref<MouseMovement> mouseMovement;
    engine::Ref<engine::Behaviour> instructionsController;
    engine::Ref<PushPullDrawerHandler> pushPullDrawerHandler;
    engine::Ref<engine::Text> Top, Front, Right, Left;
    engine::Ref<engine::Button> _obj_PushAndPull, _obj_ImactOfAForce, _obj_Magnetic, _obj_Electrostatic,
        _obj_Gravitation, _obj_Test;
    engine::Ref<engine::GameObject> _obj_CenterTable, _obj_1_Push_And_Pull, _obj_PanelForPushAndPull,
        _obj_3_ImactOfAForce, _obj_4_Magnetic, _obj_PanelFor_4_Magnetic, _obj_5_Electrostatic, _obj_6_Gravitation,
        _obj_PanelForGravitation, _obj_6_Test;
    engine::Ref<CameraController> target_1_Push_And_Pull, target_4_Magnetic, target_5_Electrostatic,
        target_6_Gravitation, target_6_Test;
    engine::Ref<CameraController> target_3_ImactOfAForce;
    // The power of a magnet's own set, nearer than the magnetic tab's (which takes in the bar
    // magnets too): the pins and nails a size to see, with the horseshoe at its home.
    engine::Ref<CameraController> target_4_MagneticPower;
    engine::Ref<engine::GameObject> _obj_6_Quiz_objects_Empty, _obj_6_Quiz_objects;

    static inline const engine::Color kOpen{0, 0, 0, 1};
    // A closed tab: a grey dark enough that its white caption reads (4.5:1) at every size.
    static inline const engine::Color kIdle{100 / 255.f, 100 / 255.f, 100 / 255.f, 1};

    void Awake() override;
    void Start() override;
    // A tab button (recognised by its object name); also the tour's way to open a tab.
    void onButtonClick(engine::Button* button);
    void SetSelectedButton(engine::Button* button, engine::Color color);
    // The flight of the camera to that pose; the caller starts it.
    engine::Routine SetCamera(engine::Vector3 position, engine::Vector3 rotation);
    void OnCameraSlider();
    // The camera set whose pivot the orbit turns round now.
    engine::Transform* Pivot() const;

  private:
    void ClearBench();
    void SetLetters(const char* top, const char* front, const char* right, const char* left);
    void PointAt(engine::Transform* pivot);
    void FlyToSideView();
};

// Whether a button is the one a field names (by object name, as the scene's bindings pass it).
bool SameButton(const engine::Button* a, const engine::Button* b);

}  // namespace forces
