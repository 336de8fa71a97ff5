#pragma once
// The river's physics: the force diagram worked out from the boats' forces (and the current's),
// the boats and the raft placed at rest at the ends of their arrows and ropes, the diagram drawn
// over the water with its two angle arcs, and the vehicles set off along the resultant until one
// of them reaches a bank.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/vector/Forces.h"
#include "experiments/physics/vector/LabFrame.h"

namespace engine {
class Collider;
class LineRenderer;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace Vector {

class VehicleControl;

class Physics_Handler : public Lab::Thin<Physics_Handler, engine::Behaviour, "Physics_Handler"> {
  public:
    bool m_isPlaying = false;
    SCENARIO_STATE m_eCurrentScenario = SCENARIO_STATE::SCENARIO1;
    std::vector<engine::Ref<VehicleControl>> vehicle;  // "Boat 1" (the still river only), "Boat 2"
    engine::Ref<VehicleControl> raft;
    engine::Vector3 waterForce{10, 0, 0};  // the current, along x
    engine::Vector3 resultantForce;
    float theta = 90;
    engine::Vector3 aPosition, bPosition, cPosition, dPosition;
    engine::Quaternion aRotation, cRotation;
    float angleAC = 0, angleAD = 0, angleCD = 0;

    // The diagram over the water.
    bool m_showVector = false;
    float m_vectorGraphY = 1;
    engine::Ref<engine::LineRenderer> m_lineRenderer_F1, m_lineRenderer_F2, m_LineRenderer_FResultant,
        m_lineRenderer_AD, m_lineRenderer_CD;
    engine::Ref<engine::GameObject> arrowA, arrowC, arrowD;
    // The holder of the angle arcs and their letters; it stands at the forces' origin.
    engine::Ref<engine::GameObject> diagramAnchor;
    engine::Ref<engine::LineRenderer> thetaArc, alphaArc;
    engine::Ref<engine::GameObject> thetaLabel, alphaLabel, labelF1, labelF2, labelR;
    float arcRadius = 0.9f;
    // The ropes from the raft to the boats (the still river).
    std::vector<engine::Ref<engine::LineRenderer>> ropes;
    engine::Vector3 ropeAttach{-0.55f, 0.25f, 0};  // where a rope meets a boat, in the boat's space
    float raftEdge = 0.5f;                          // and the raft, this far from its middle

    void Start() override;
    void LateUpdate() override;

    // Works everything out again from the forces, the angle and the scenario.
    void CalculatePhysics();
    void SetBoatPositions();
    void DrawVectorGraph();
    void VectorVisible(bool on);
    void StartVehicles();
    // A vehicle has reached a bank: all of them stop (the bench stays in its moving state).
    void StopVehicle();
    void Reset();

    VehicleControl* Boat(int i) const;
    bool TwoBoatScenario() const { return m_eCurrentScenario == SCENARIO_STATE::SCENARIO2; }
    // The direction the vehicles move in.
    engine::Vector3 heading() const { return heading_; }
    const ForceDiagram& diagram() const { return diagram_; }

  private:
    ForceDiagram diagram_;
    engine::Vector3 heading_;
    void DrawArcs();
    void DrawRopes();
};

class VehicleControl : public Lab::Thin<VehicleControl, engine::Behaviour, "VehicleControl"> {
  public:
    bool driveable = false;
    engine::Vector3 m_Force{0, 0, 10};  // x is the force
    float velocity = 0;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider* other) override;

    void StartVehicle();
    void Reset();
    // Stands still where it is.
    void Halt();
    engine::Rigidbody* body() const;

  private:
    void Touched(engine::GameObject* other);
};

// Keeps its object over the followed vehicle at a fixed height, offset by `camOffset`: the views'
// rig, so that a chosen view goes along with the boat.
class Follow : public Lab::Thin<Follow, engine::Behaviour, "Follow"> {
  public:
    engine::Ref<engine::GameObject> followObject;
    engine::Vector3 camOffset;
    float height = 1.35f;
    void Update() override;
};

// The light streaks on the water, carried downstream (+x) while the river flows and wrapped round
// from `downstreamEnd` back to `upstreamEnd`; on the still river they lie where they are.
class RiverCurrent : public Lab::Thin<RiverCurrent, engine::Behaviour, "RiverCurrent"> {
  public:
    bool flowing = true;
    float speed = 0.6f;
    float upstreamEnd = -12, downstreamEnd = 30;
    void Update() override;
};

}  // namespace Vector
