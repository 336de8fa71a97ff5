#pragma once
// The bonding lab's camera among the atoms: a drag turns it about the pivot (the grab orbit, pitch
// kept within the limits), the wheel and a pinch zoom its field of view, mirrored on the zoom
// slider. Off on the menu; the choice of a bond switches it on.
#include "engine/core/GameObject.h"
#include "experiments/chemistry/atomic_structure/LabFrame.h"

namespace AtomicStructure {

class RotateCamera : public Lab::Thin<RotateCamera, engine::Behaviour, "RotateCamera"> {
  public:
    engine::Ref<engine::Transform> pivot;
    float sensitivity = 2;
    float distance = 5;
    float xRot = 0, yRot = 0;
    engine::Quaternion rotation, adjustmentRotation;
    float minZoomV = 20, maxZoomV = 70;
    float yMinLimit = 0, yMaxLimit = 90;
    // How far either side of the front a drag may turn the view (0: all round): seen end-on, the two
    // atoms, their labels and their ions stand in one stack.
    float yawLimit = 0;
    float TouchZoomSpeed = 0.1f;
    engine::Ref<engine::GameObject> mobileControlMessage;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    void Zoom(float deltaMagnitudeDiff, float speed);
    void SliderValueChanged(float v);
    static float ClampAngle(float angle, float min, float max);
    void TouchZoom();

  private:
    void Grab();
    void Drag(float dx, float dy);
    bool hinted_ = false;
};

}  // namespace AtomicStructure
