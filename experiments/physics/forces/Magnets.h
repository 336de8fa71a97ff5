#pragma once
// The magnetic activities. Power of magnet: a horseshoe magnet of three sizes that the student drags
// sideways towards nails, small nails, U-pins and a piece of wood; the force world pulls what is
// iron. Repulsion and attraction: a bar magnet dragged along its line and turned end for end
// against a second one, with iron filings round it. The two are tabs of the magnetic section.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/forces/LabFrame.h"
#include "experiments/physics/forces/Pointer.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace forces {

class Magnet;
class ElectroMagnet;
class MagnetWithIronField;

// A drag of one object, taken by a press on it and let go on the release: only the script whose
// object was pressed moves its object, whatever else the shared drag flag says.
struct PartDrag {
    DragGrip grip;
    bool held = false;
    // On a press on the object named `name`: takes the drag (and the shared flag). On the release:
    // lets it go. True while it is held.
    bool Track(const engine::GameObject* object, const char* name);
};

class Magnet_1Handler : public Lab::Thin<Magnet_1Handler, engine::Behaviour, "Magnet_1Handler"> {
  public:
    engine::Ref<engine::Behaviour> instructionsController;
    engine::Ref<ElectroMagnet> electroMagnet;
    engine::Ref<MagnetWithIronField> magnetWithIronField;
    engine::Ref<engine::GameObject> _obj_PowerOfMagnet, _obj_RepulsionAndAttraction, _obj_Panel_RepulsionAndAttraction;
    engine::Ref<engine::Button> PowerOfMagnet, RepulsionAndAttraction;

    static inline const engine::Color kChosen{43 / 255.f, 43 / 255.f, 43 / 255.f, 1};
    static inline const engine::Color kIdle{0, 0, 0, 1};

    void Start() override;
    void OnClick(engine::Button* button);
    void SetSelectedButton(engine::Button* button, engine::Color color);

  private:
    void ShowPower(bool power);
};

// The horseshoe magnet and the set of small objects it pulls (a fresh copy whenever the set's
// holder is empty).
class ElectroMagnet : public Lab::Thin<ElectroMagnet, engine::Behaviour, "ElectroMagnet"> {
  public:
    engine::Ref<engine::Behaviour> instructionsController;
    engine::Ref<engine::GameObject> HorseshoeMagnet, _obj_HorseshoeMagnet;
    engine::Ref<engine::GameObject> _obj_power_of_magnet_empty, _obj_power_of_magnet_objects;
    engine::Ref<engine::Button> small, medium, large;
    bool isInstructionElectroMagnet = false;
    float MagnetForce = 60;
    std::vector<engine::Ref<Magnet>> m_magnets;
    bool isShownMagnetContextualHelp = false;

    // The idle sizes: a green dark enough that the white caption reads (4.5:1).
    static inline const engine::Color kSize{0, 112 / 255.f, 92 / 255.f, 1};
    static inline const engine::Color kSizeChosen{0, 70 / 255.f, 57 / 255.f, 1};

    void Start() override;
    void Update() override;
    void OnClick(engine::Button* button);
    void SetSmallMagnet(engine::Button* button);
    void SetSelectedButton(engine::Button* button, engine::Color color);
    // The bench's reset: a fresh set of small objects, the small magnet, the magnet at home.
    void ResetBench();

  private:
    PartDrag drag_;
    void SetSize(engine::Button* button, float y, float scale, float strength);
};

// A label that shows over a small object while the pointer is on it (nails, pins, wood).
class HoverLabel : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _obj_MouseOver;
    void OnMouseOver() override;
    void OnMouseExit() override;
};
class NailController : public Lab::Thin<NailController, HoverLabel, "NailController"> {};
class SmallNailController : public Lab::Thin<SmallNailController, HoverLabel, "SmallNailController"> {};
class UPinController : public Lab::Thin<UPinController, HoverLabel, "UPinController"> {};
class WoodlController : public Lab::Thin<WoodlController, HoverLabel, "WoodlController"> {};

// The bar magnet: dragged along x at a fixed height and depth, kept within its stretch of the
// table, turned end for end (180 physics steps of a degree) by its button.
class MagnetWithIronField : public Lab::Thin<MagnetWithIronField, engine::Behaviour, "MagnetWithIronField"> {
  public:
    engine::Ref<engine::Behaviour> instructionsController;
    engine::Ref<engine::GameObject> Magnet_2_1_1, _obj_Magnet_2_1_1;
    bool isEuler = false, _NoRotation = false, _isRotating = false;
    int rotating_i = 0;
    engine::Vector3 vector3{1.8f, -1, -1};
    bool isInstructionMagnet_2_1_1 = false;
    bool isHiddenMagneticContextualHelp = false;

    static constexpr float kRightStop = 0.5272603f, kLeftStop = -0.5815253f, kTurnFrom = -0.1102834f;
    static constexpr float kY = -1, kZ = -0.952f;

    void Update() override;
    void OnClick(engine::Button* button);
    engine::Routine SetRotationOfMagnet0();
    engine::Routine SetRotationOfMagnet180();
    void ResetBench();

  private:
    PartDrag drag_;
};

// The second bar magnet, dragged along x within the bench's box.
class RepulsionAndAttractionHandler
    : public Lab::Thin<RepulsionAndAttractionHandler, engine::Behaviour, "RepulsionAndAttractionHandler"> {
  public:
    engine::Ref<engine::GameObject> Magnet_1;
    void Update() override;

  private:
    PartDrag drag_;
};

// The bench's box: the balloons and the second magnet stay inside it.
engine::Vector3 InBenchBox(engine::Vector3 p);

// Lays out a field of iron filings in a grid round a spawn point, with a hole left round the magnet:
// a tool for authoring the scene, which does nothing as the scene runs.
class IronManager : public Lab::Thin<IronManager, engine::Behaviour, "IronManager"> {
  public:
    engine::Ref<engine::Transform> SpawnPoint;
    engine::Vector3 Size{1, 1, 0}, MinSize{0, 0, 0};
    int TargetCount = 100;
    bool SpawnFilings = false;
    engine::Ref<engine::GameObject> IronFiling;
    engine::Color SizeColor{0, 0, 1, 0.15f}, MinSizeColor{0, 0, 1, 0.25f};

    // The grid: n = the integer square root of count per side, from -Size/2 in steps of Size/n,
    // the points strictly inside the hole left out, in world space.
    std::vector<engine::Vector3> GetTargetPoints(int count) const;
    // One point between the hole and the outer size, each axis with a random sign.
    engine::Vector3 GetTargetPoint() const;
    // "Iron Filings" under the manager, a filing at each point.
    void Spawn();
    // The authoring switch: a change with SpawnFilings set spawns once.
    void OnValidate();
};

}  // namespace forces
