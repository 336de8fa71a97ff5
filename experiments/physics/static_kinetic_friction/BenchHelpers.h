#pragma once
// The friction benches' small scene components: the sliders' readouts, an object that follows
// another along one axis, a card that a click on the bench dismisses, the quiz panel's clean-up,
// and marker components without behaviour.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/static_kinetic_friction/LabFrame.h"

namespace engine {
class InputField;
class Transform;
}  // namespace engine

namespace Static_Kinetic_Friction {

// The readouts of the slider on the same object: one decimal and " kg"; plain with " <sup>0</sup>"
// (`degree`) or " kg"; plain without a unit.
std::string SliderReadout(float v);
std::string SliderReadoutOne(float v, bool degree);

class Slidervaluestotext : public Lab::Thin<Slidervaluestotext, engine::Behaviour, "Slidervaluestotext"> {
  public:
    engine::Ref<engine::Component> textMesh;
    void Update() override;
};
class Slidervaluestotextone
    : public Lab::Thin<Slidervaluestotextone, engine::Behaviour, "Slidervaluestotextone"> {
  public:
    engine::Ref<engine::Component> textMesh;
    bool degree = false;
    void Update() override;
};
class Slidervaluestotextone_F
    : public Lab::Thin<Slidervaluestotextone_F, engine::Behaviour, "Slidervaluestotextone_F"> {
  public:
    engine::Ref<engine::Component> textMesh;
    void Update() override;
};
// With `ff` its local x follows `transform1`'s, else its local y.
class Movetotransform : public Lab::Thin<Movetotransform, engine::Behaviour, "Movetotransform"> {
  public:
    engine::Ref<engine::Transform> transform1;
    bool ff = false;
    void Update() override;
};
// Hides its object at a press of the primary button over the bench (never over a screen control).
class RemoveresrtIstruction
    : public Lab::Thin<RemoveresrtIstruction, engine::Behaviour, "RemoveresrtIstruction"> {
  public:
    void Update() override;
};
// The face of the quiz's answer fields (the light face of the lab's dropdowns), which they wear
// again once judged: white would vanish on the white card.
inline constexpr engine::Color kFieldFace{0.86f, 0.91f, 0.98f, 1};
// The quiz panel's answer fields come back empty and in their face whenever the panel closes.
class quizecontroller : public Lab::Thin<quizecontroller, engine::Behaviour, "quizecontroller"> {
  public:
    std::vector<engine::Ref<engine::InputField>> inputFields;
    void OnDisable() override;
};
class Wooden_Box3Controller : public Lab::Thin<Wooden_Box3Controller, engine::Behaviour, "Wooden_Box3Controller"> {};
class getbound : public Lab::Thin<getbound, engine::Behaviour, "getbound"> {};
class InstructionObject : public Lab::Thin<InstructionObject, engine::Behaviour, "InstructionObject"> {};

}  // namespace Static_Kinetic_Friction
