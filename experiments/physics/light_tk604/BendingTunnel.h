#pragma once
// The bending tunnel: a tunnel of three pipe sections on the table with a lamp at its far end; the
// student looks in at the near end. Holding a control point bends a joint of the tunnel a little
// each frame; once both joints are bent well away from straight the lamp can no longer be seen
// down the tunnel, since light goes only in straight lines, and the activity ends.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/light_tk604/LabFrame.h"

namespace engine {
class Button;
}

namespace Light_TK604 {

// The tunnel's bends as weights (-120 .. 130 each), the way a bent mesh keeps them; bends 2 and 3
// turn the joints: 2 the further one, 3 the closer one.
class TunnelShape : public Lab::Thin<TunnelShape, engine::Behaviour, "TunnelShape"> {
  public:
    std::array<float, 4> weights{};
    engine::Ref<engine::GameObject> CloserJoint, FurtherJoint;
    float degreesPerWeight = 0.25f;

    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
};

// A control point: while held its bend grows ("Bend") or shrinks ("normal") by `speed` a frame.
class ObjectDrag : public Lab::Thin<ObjectDrag, engine::Behaviour, "ObjectDrag"> {
  public:
    std::string name;  // "Bend" or "normal": which way the point bends; any other does nothing
    int indexOfBlendShape = 2;
    float speed = 1;
    engine::Ref<TunnelShape> target;
    bool clicked = false;

    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnDisable() override;
};

class BendingLightController : public Lab::Thin<BendingLightController, engine::Behaviour, "BendingLightController"> {
  public:
    engine::Ref<engine::Button> RayDiagram, BendTunnel;
    std::vector<engine::Ref<engine::GameObject>> BendButtons;
    engine::Ref<engine::GameObject> lighttext;
    engine::Ref<TunnelShape> Tunnel;
    engine::Ref<engine::GameObject> Emitter;
    // Where the tour's four bubbles point: beside the further joint's right and left points, then the
    // closer joint's.
    engine::Ref<engine::GameObject> LeftArrowUp, RightArrowup, LeftArrowdown, RightArrowdown;
    // Where the student stands: at the tunnel's near end, looking down it (the orbit held meanwhile).
    engine::Vector3 eyePosition{0, 0.2f, -1.35f}, eyeEuler{0, 0, 0};
    int count = 0;

    void Start() override;
    void Update() override;
    // Back at the tunnel's near end, looking down it.
    void SetCamera();
    // The straight-line text, the control points away; or the control points back.
    void RayDiagramActive();
    void BendTunned();
    // The tour's chain over the four control points, one bubble each; a bubble's button, or the
    // release of its point, goes on to the next; the last ends the activity.
    void CreateUpOneInstruction();
    void CreateDownOneInstruction();
    void CreateUpTwoInstruction();
    void CreateDownTwoInstruction();
    void ExitInstruction();
    // A control point let go in the tour: the chain goes on from it (each point serves once).
    void PointReleased(ObjectDrag* point);

    static constexpr char kObjective[] =
        "Stand at one end of the tunnel and observe the light intensity in and on the walls of the tunnel. Play "
        "with control points of the tunnel to bend it in several directions and observe the change in the "
        "intensity of the light.\n\nUnderstand how the path of light plays an important role in the intensity "
        "of light.";
    static constexpr char kHeading[] = "Bending of light";
    static constexpr char kInference[] = "Light travels in a straight path along a line.";

  private:
    // The tour's hint beside "Bend tunnel" (the button's child 1).
    engine::GameObject* BendHint() const;
    void Bubble(const char* text, engine::GameObject* anchor, void (BendingLightController::*next)());
    bool chainDone_ = false;
};

}  // namespace Light_TK604
