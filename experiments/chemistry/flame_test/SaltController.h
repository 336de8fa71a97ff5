#pragma once
// The bench's salts: every plate in scene order (the first five the learn set), their places, the
// two tables, the three step hints, and the selection the student is testing.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/flame_test/LabFrame.h"

namespace FlameTest {

class SaltController : public Lab::Thin<SaltController, engine::Behaviour, "SaltController"> {
  public:
    engine::Ref<engine::Component> bunsenController;
    std::vector<engine::Ref<engine::GameObject>> plates;
    std::vector<engine::Vector3> positions;       // each plate's local position, from the first frame
    std::vector<engine::Vector3> LabelPositions;  // each plate's name label (third child), likewise
    engine::Ref<engine::GameObject> table, table2;
    engine::Ref<engine::GameObject> selectSaltImage, turnOnBurnerImage, clickOnWireImage;
    std::string activeSalt;
    engine::Ref<engine::GameObject> activePlate;
    engine::Ref<engine::GameObject> flameObject;
    engine::Ref<engine::GameObject> inferenceImage;
    std::string flameColour;

    // First frame: each plate's place and its label's recorded, the select-salt hint shown.
    void Start() override;
    // The selection cleared (module reset, the tour's end).
    void ClearSelection();
    // The plate's name label, its third child (logged when the plate has none).
    static engine::GameObject* LabelOf(engine::GameObject* plate);
    // Every plate's box collider on or off.
    void SetPlatesClickable(bool on);
    // Only plate `index` clickable (the tour's one salt).
    void OnlyPlateClickable(int index);
};

}  // namespace FlameTest
