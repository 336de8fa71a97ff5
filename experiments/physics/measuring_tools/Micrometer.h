#pragma once
// The micrometer screw gauge: anvil and spindle in a U frame, the sleeve with its millimetre and
// half-millimetre lines, the thimble of fifty divisions (half a millimetre a turn) and its ratchet.
// The spindle starts open at one of three places drawn each load; the student turns the thimble
// (a drag up or down on it, or the Turn button that runs it to the ratchet) until the spindle
// meets the object, and reads the sleeve and the thimble line on the datum.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/measuring_tools/LabFrame.h"
#include "experiments/physics/measuring_tools/Readings.h"

namespace MeasuringTools {

class Micrometer : public Lab::Thin<Micrometer, engine::Behaviour, "Micrometer"> {
  public:
    engine::Ref<engine::GameObject> spindle, thimble, thimbleScale;
    engine::Ref<engine::GameObject> thimbleFigures;  // the thimble's numbers, "Thimble0" ... "Thimble45"
    float figuresWithin = 40;  // degrees either side of the datum a number is printed in sight
    engine::Ref<engine::GameObject> zoomInMB_Micrometer, zoomOutMB_Micrometer;
    std::vector<float> rotValRod{8.5f, 10.25f, 12.0f};  // the three open gaps a load starts from, mm
    int startCase = 0;
    int seed = 0;
    float turnSpeed = 4;     // mm per second while the Turn button runs the thimble
    float mmPerPixel = 0.002f;  // a drag of the thimble
    float gapMm = 10;
    float velocity = 0;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    // Turn: the thimble runs the spindle onto the chosen object; nothing without one.
    void LeftDragM();
    // Back: the spindle opens to where this load started.
    void RightDragM();
    void ResettingMicrometer();
    void ZoomInMicrometer();
    void ZoomOutMicrometer();
    void SetGap(float mm);

    float Closest() const;  // where the spindle meets the chosen object (0 without one)
    readings::MicrometerScales Scales() const { return readings::ReadMicrometer(gapMm); }

  private:
    void PlaceSpindle();
    float OpenGap() const;  // the open gap this load started from
    float lastY_ = 0;
    bool dragging_ = false;
};

}  // namespace MeasuringTools
