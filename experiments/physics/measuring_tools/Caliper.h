#pragma once
// The vernier caliper: a main scale on the beam (millimetre lines, numbered in cm or in mm), the
// slide with its ten-division vernier, the outside jaws below, the inside jaws above and the depth
// rod out of the beam's end. The slide runs at a steady speed when Set or Reset is pressed and stops
// where its jaws meet the object placed in them; the student also drags it by its thumb grip or
// steps it with the arrows. Each load draws a zero error: the vernier's zero stands that far from
// the main scale's zero with the jaws closed.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/measuring_tools/LabFrame.h"
#include "experiments/physics/measuring_tools/Readings.h"

namespace engine {
class Text;
class Material;
}  // namespace engine

namespace MeasuringTools {

class VernierCaliper : public Lab::Thin<VernierCaliper, engine::Behaviour, "VernierCaliper"> {
  public:
    // One zero-error case: the error the student must find, in cm (+ when the vernier's zero stands
    // right of the main scale's with the jaws closed).
    struct VCValueSize {
        float value = 0;
    };

    engine::Ref<engine::GameObject> vernierScaleSlideGO;  // the slide: jaws, vernier, grip, depth rod
    engine::Ref<engine::GameObject> vernierPrint;         // the vernier's lines, set off by the zero error
    engine::Ref<engine::GameObject> zoomInB_Vernier, zoomOutB_Vernier, freezButton, cmAndMmButtonParent;
    engine::Ref<engine::GameObject> mmScale, cmScale, cmButton, mmButton;
    engine::Ref<engine::Text> cmAndmmText, freezText;
    std::vector<VCValueSize> colliderDetails;
    int indexCollider = 0;
    int seed = 0;                 // 0: a fresh draw each load
    float slideSpeed = 20;        // mm per second when Set or Reset is pressed
    float stepMm = 0.1f;          // one press of an arrow
    float openGapMm = 0;          // where the slide stands as the bench opens (0: closed, the zero error shown)
    float gapMm = 0;              // the jaw gap now
    float velocity = 0;           // mm per second, + opens
    bool isFreezVC = false;       // the slide is locked
    bool isCMSelected = false;
    bool isLeftDrag = true, isRightDrag = false;
    bool isSetResetToggle = false;  // inside jaws and depth rod: Set opens, Reset closes

    void Start() override;
    void Update() override;
    // Set: the slide runs towards the object (closing the outside jaws, opening the inside jaws
    // and the depth rod).
    void LeftClick();
    // Reset: the other way, to the end of its travel.
    void RightClick();
    void FreezVernierC();
    void ZoomInVC();
    void ZoomOutVC();
    void MiliMeterScaleslected();
    void CentimeterScaleSelected();
    // The arrows: one least count closer or wider.
    void StepClose();
    void StepOpen();
    // The slide at once at a gap (within its range), and still.
    void SetGap(float mm);
    // The slide put where the placed object can go in: wide open for the outside jaws, closed for
    // the inside jaws and the rod.
    void ResetVernierScale();

    // This load's zero-error case taken as the given one instead of the drawn one.
    void UseZeroErrorCase(int index);
    float ZeroErrorMm() const;
    float ZeroErrorCm() const { return ZeroErrorMm() / 10.f; }
    readings::JawMode Mode() const;
    readings::GapRange Range() const;
    readings::CaliperScales Scales() const { return readings::ReadCaliper(gapMm, ZeroErrorMm()); }

  private:
    void PlaceSlide();
    void Run(float mmPerSecond);
};

// The scale buttons on the caliper's stand: a press on one chooses the scale's numbering, until
// the reading is submitted.
class CentimeterScale : public Lab::Thin<CentimeterScale, engine::Behaviour, "CentimeterScale"> {
  public:
    void OnMouseDown() override;
};
class MiliMeterSelection : public Lab::Thin<MiliMeterSelection, engine::Behaviour, "MiliMeterSelection"> {
  public:
    bool isMMSelected() const;
    void OnMouseDown() override;
};

// The slide's thumb grip: dragged along the beam, the slide follows the pointer to where the jaws
// meet the object.
class DragObject : public Lab::Thin<DragObject, engine::Behaviour, "DragObject"> {
  public:
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    float grabOffsetMm_ = 0;
    bool dragging_ = false;
};
// The arrows on the slide: a press steps it by one least count.
class LeftArrow : public Lab::Thin<LeftArrow, engine::Behaviour, "LeftArrow"> {
  public:
    void OnMouseDown() override;
};
class RightArrow : public Lab::Thin<RightArrow, engine::Behaviour, "RightArrow"> {
  public:
    void OnMouseDown() override;
};

// The pointer's place along the caliper's beam, in millimetres from its zero (a ray from the
// camera met with the plane of the beam's face); nothing when the ray runs along it.
std::optional<float> PointerAlongBeam(engine::Transform* beam);

}  // namespace MeasuringTools
