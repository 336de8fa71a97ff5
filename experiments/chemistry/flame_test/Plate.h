#pragma once
// One salt plate: its salt's name (the quiz's answers are compared with it), its flame colour, its
// coloured flame and inference text. A press selects it (learn or quiz mode, the tour's branch).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/flame_test/LabFrame.h"

namespace FlameTest {

class Plate : public Lab::Thin<Plate, engine::Behaviour, "Plate"> {
  public:
    std::string plateName;
    std::string flameColor;
    engine::Ref<engine::GameObject> flame;
    engine::Ref<engine::GameObject> saltInferenceText;
    engine::Vector3 newPlatePosition;  // beside the burner, once selected
    engine::Vector3 newLabelPosition;  // its label's place there

    // Where a selected plate and its label go (local to the plates' holder and to the plate).
    static constexpr engine::Vector3 kBesideBurner{-0.795f, 0.007f, -0.833f};
    // The card stands on the bench at the dish's right, clear of it and of the notice under the
    // bench (at the dish's back it covered the dish): in the plate's frame, 0.18 m to the right (the
    // dish's half width and the longest card's), 1 cm out and 9 mm down, over the plate's 0.008 scale.
    static constexpr engine::Vector3 kLabelBesideBurner{0.18f / 0.008f, -0.01f / 0.008f, -0.009f / 0.008f};

    void Start() override;
    void OnMouseDown() override;
    void ResetContextualHelpSodiumSalt();
    void ResetContextualHelpPotassiumSalt();

    // The plate and its label moved beside the burner (the tour's selection does the same).
    static void MoveBesideBurner(engine::GameObject* plate);
    // This plate becomes the one under test: its flame and inference, the burner's hint and collider.
    void MarkSelected();
};

}  // namespace FlameTest
