#pragma once
// A part the student slides by hand along one axis (a scale beside a tube, a magnifying glass in
// front of a can, a funnel on its pipe): a press on an object carrying the drag's tag takes it, and
// while the primary button is held it follows the pointer, at the screen depth it was taken at,
// along that axis only and within the limits; its other two coordinates stay where they were. The
// press is the part's, so the lab's camera does not turn with it (PartGrab). A press that starts off
// the tagged object drags nothing, even when the pointer later passes over it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kit {

class AxisDrag : public engine::Behaviour {
  public:
    enum class Axis { X, Y, Z };
    std::string tagName;  // what a press must land on
    Axis axis = Axis::X;
    bool local = true;  // the limits and the slide are in the part's parent's space, else the world's
    float minValue = -1, maxValue = 1;

    engine::Ref<engine::GameObject> target;  // the part taken by the last press, or none
    bool isDragging = false;
    engine::Vector3 screenSpace, offset;
    float xPosition = 0, yPosition = 0, zPosition = 0;  // the part's coordinates when it was taken

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The coordinate along the axis that the pointer at `screen` asks for, clamped to the limits.
    float Wanted(engine::Vector3 screen) const;

  protected:
    // Whether a press may take a part now (a glass that slides only once set in place).
    virtual bool CanGrab() const { return true; }
    virtual void Grabbed() {}
    // After each move of a held part.
    virtual void Moved() {}
    virtual void Released() {}

  private:
    float Along(engine::Vector3 v) const;
    void Let();
};

}  // namespace kit
