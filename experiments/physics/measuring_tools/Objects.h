#pragma once
// The nine objects of the bench, each chosen by a click on it. One family: a member is an object
// kind (its tool, its texts, its dimensions and how each is held in the tool); a click marks it as
// the chosen one of its tool, clears the others and asks the bench to place it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/measuring_tools/LabFrame.h"
#include "experiments/physics/measuring_tools/Readings.h"

namespace MeasuringTools {

enum class Tool { None, Caliper, Micrometer };

// One dimension of an object: the task's words, its size as modelled, how the tool holds it, and
// the object's turn and centre in the tool (in the tool's frame, 1 unit = 10 cm) for a size.
struct Dimension {
    std::string objective;   // "Measure the Marble Diameter"
    std::string what;        // "Marble diameter", on the cross-check
    float sizeMm = 0;        // as modelled; the caliper's objects are shrunk by the drawn divisor
    readings::JawMode mode = readings::JawMode::Outside;
    engine::Vector3 euler;   // the object's turn in the tool
};

enum class Kind { Marble, Coin, Matchbox, Glass, DuctTape, BearingBall, MetalSheet, ThinWire, ThickWire };

struct KindInfo {
    Tool tool;
    std::string title;  // the task for the object as a whole
    std::vector<Dimension> dimensions;
};
const KindInfo& InfoOf(Kind kind);

class MeasuredObject : public Lab::Thin<MeasuredObject, engine::Behaviour, "MeasuredObject"> {
  public:
    bool selected = false;  // the chosen object of its tool
    // Where the object's centre stands above its own origin, unscaled (its origin rests on the table).
    engine::Vector3 centreOffset;

    Kind kind() const { return kind_; }
    const KindInfo& info() const { return InfoOf(kind_); }

    void Start() override;
    void OnMouseDown() override;
    // The click's work: the flag, the tablet's texts, the others cleared, the placement.
    void Select();
    void Deselect() { selected = false; }
    // Clears the flags of the other objects of the same tool and hides the dimension panels.
    void RemainingObjectDeselect();
    // Back to where it rested when the scene began.
    void SendToRest(float seconds);
    // Into the tool, for a dimension: its turn, and its centre at `centre` in the tool's frame.
    void PlaceIn(engine::Transform* tool, engine::Vector3 centre, engine::Vector3 euler, float seconds);
    // The object's size factor (1 / the drawn divisor for the caliper's objects).
    float factor = 1;

    static std::vector<MeasuredObject*> All();
    static MeasuredObject* Chosen(Tool tool);

  protected:
    Kind kind_ = Kind::Marble;

  private:
    engine::Vector3 restPos_;
    engine::Quaternion restRot_;
    bool rested_ = false;
};

class BallSelection : public Lab::Thin<BallSelection, MeasuredObject, "BallSelection"> {
  public:
    BallSelection() { kind_ = Kind::Marble; }
};
class Coin10Selection : public Lab::Thin<Coin10Selection, MeasuredObject, "Coin10Selection"> {
  public:
    Coin10Selection() { kind_ = Kind::Coin; }
};
class BoxSelection : public Lab::Thin<BoxSelection, MeasuredObject, "BoxSelection"> {
  public:
    BoxSelection() { kind_ = Kind::Matchbox; }
};
class GlassSelection : public Lab::Thin<GlassSelection, MeasuredObject, "GlassSelection"> {
  public:
    GlassSelection() { kind_ = Kind::Glass; }
};
class DuctTapeSelection : public Lab::Thin<DuctTapeSelection, MeasuredObject, "DuctTapeSelection"> {
  public:
    DuctTapeSelection() { kind_ = Kind::DuctTape; }
    engine::Ref<engine::GameObject> stopBlock;  // the board the depth rod meets through the core
};
class BallMSelection : public Lab::Thin<BallMSelection, MeasuredObject, "BallMSelection"> {
  public:
    BallMSelection() { kind_ = Kind::BearingBall; }
};
class PaperSelection : public Lab::Thin<PaperSelection, MeasuredObject, "PaperSelection"> {
  public:
    PaperSelection() { kind_ = Kind::MetalSheet; }
};
class ThinWireSelection : public Lab::Thin<ThinWireSelection, MeasuredObject, "ThinWireSelection"> {
  public:
    ThinWireSelection() { kind_ = Kind::ThinWire; }
};
class ThickWireSelection : public Lab::Thin<ThickWireSelection, MeasuredObject, "ThickWireSelection"> {
  public:
    ThickWireSelection() { kind_ = Kind::ThickWire; }
};

}  // namespace MeasuringTools
