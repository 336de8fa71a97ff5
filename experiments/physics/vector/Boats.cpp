#include "experiments/physics/vector/Boats.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/vector/Screen.h"

namespace Vector {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kRaftHeight = 0.1f;  // the raft's deck rides this high on the water
constexpr int kArcPoints = 24;

Vector3 At(Vector3 p, float y) { return {p.x, y, p.z}; }

void Line(const engine::Ref<engine::LineRenderer>& line, Vector3 from, Vector3 to) {
    if (!line) return;
    line->SetPositions({from, to});
}

// The arc round `centre` from direction `from` to direction `to` (both in the water's plane),
// `radius` out.
std::vector<Vector3> ArcPoints(Vector3 centre, Vector3 from, Vector3 to, float radius) {
    from.y = to.y = 0;
    std::vector<Vector3> points;
    if (from.magnitude() < 1e-6f || to.magnitude() < 1e-6f) return points;
    const float sweep = AngleBetween(from, to);
    // Which way about y carries `from` towards `to`.
    const float sign = Vector3::Cross(from, to).y >= 0 ? 1.f : -1.f;
    const Vector3 start = from.normalized() * radius;
    for (int i = 0; i <= kArcPoints; ++i) {
        const float t = static_cast<float>(i) / kArcPoints;
        points.push_back(centre + Quaternion::AngleAxis(sign * sweep * t, Vector3::up()) * start);
    }
    return points;
}

// The point `radius` out from `centre`, the share `part` of the way round from direction `from` to
// direction `to`.
Vector3 PartWay(Vector3 centre, Vector3 from, Vector3 to, float part, float radius) {
    from.y = to.y = 0;
    if (from.magnitude() < 1e-6f || to.magnitude() < 1e-6f) return centre;
    const float sign = Vector3::Cross(from, to).y >= 0 ? 1.f : -1.f;
    const Quaternion turn = Quaternion::AngleAxis(sign * AngleBetween(from, to) * part, Vector3::up());
    return centre + turn * (from.normalized() * radius);
}

void Place(VehicleControl* v, Vector3 position, Quaternion rotation) {
    if (!v) return;
    v->transform()->SetPosition(position);
    v->transform()->SetRotation(rotation);
    if (engine::Rigidbody* rb = v->body()) {
        rb->SetPosition(position);
        rb->SetRotation(rotation);
        rb->SetVelocity({});
    }
}

}  // namespace

// ---------------------------------------------------------------- the handler

void Physics_Handler::Start() { CalculatePhysics(); }

VehicleControl* Physics_Handler::Boat(int i) const {
    return i >= 0 && i < static_cast<int>(vehicle.size()) ? vehicle[static_cast<size_t>(i)].get() : nullptr;
}

void Physics_Handler::CalculatePhysics() {
    VehicleControl* boatOne = Boat(0);
    VehicleControl* boatTwo = Boat(1);
    Vector3 origin{};
    if (m_isPlaying) {
        VehicleControl* followed = TwoBoatScenario() ? raft.get() : boatTwo;
        if (followed) origin = At(followed->transform()->position(), 0);
    }
    const float f2 = boatTwo ? boatTwo->m_Force.x : 0;
    if (TwoBoatScenario()) {
        if (raft) kit::Show(raft->gameObject(), true);
        if (boatOne) kit::Show(boatOne->gameObject(), true);
        diagram_ = TwoBoats(boatOne ? boatOne->m_Force.x : 0, f2, theta, origin);
    } else {
        if (raft) kit::Show(raft->gameObject(), false);
        if (boatOne) kit::Show(boatOne->gameObject(), false);
        theta = 90;
        diagram_ = CurrentAndBoat(waterForce.x, f2, origin);
    }
    aPosition = diagram_.a;
    bPosition = diagram_.b;
    cPosition = diagram_.c;
    dPosition = diagram_.d;
    aRotation = diagram_.aRotation;
    cRotation = diagram_.cRotation;
    const float r = diagram_.resultant;
    if (raft) raft->m_Force = {r, 0, raft->m_Force.z};
    resultantForce = {r, 0, 0};
    // The vehicles keep to the resultant's direction, wherever the diagram was drawn from.
    heading_ = Heading(diagram_);
    if (diagramAnchor) diagramAnchor->transform()->SetPosition(At(origin, m_vectorGraphY));
    if (!m_isPlaying) {
        angleAC = diagram_.angleAC;
        angleAD = diagram_.angleAD;
        angleCD = diagram_.angleCD;
        SetBoatPositions();
    }
    DrawArcs();
    DrawVectorGraph();
    DrawRopes();
    if (UIHandler* ui = UIHandler::instance.get()) ui->UpdateBoatUI();
}

void Physics_Handler::SetBoatPositions() {
    if (TwoBoatScenario()) {
        Place(Boat(0), aPosition, aRotation);
        Place(Boat(1), cPosition, cRotation);
        Place(raft.get(), At(bPosition, kRaftHeight), Quaternion::identity());
    } else {
        Place(Boat(1), bPosition, cRotation);
    }
}

void Physics_Handler::DrawVectorGraph() {
    if (!m_showVector) return;
    const float y = m_vectorGraphY;
    const Vector3 a = At(aPosition, y), b = At(bPosition, y), c = At(cPosition, y), d = At(dPosition, y);
    Line(m_lineRenderer_F1, b, a);
    Line(m_lineRenderer_F2, b, c);
    Line(m_LineRenderer_FResultant, b, d);
    Line(m_lineRenderer_AD, a, d);
    Line(m_lineRenderer_CD, c, d);
    // The heads point along their arrows: each head's mesh points along its local +x.
    auto head = [](const engine::Ref<engine::GameObject>& arrow, Vector3 from, Vector3 to) {
        if (!arrow) return;
        arrow->transform()->SetPosition(to);
        Vector3 along = to - from;
        along.y = 0;
        const float yaw = std::atan2(-along.z, along.x) * 180.f / 3.1415927f;
        arrow->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
    };
    head(arrowA, b, a);
    head(arrowC, b, c);
    head(arrowD, b, d);
    auto label = [](const engine::Ref<engine::GameObject>& o, Vector3 from, Vector3 to, Vector3 away) {
        if (o) o->transform()->SetPosition((from + to) * 0.5f + away);
    };
    const Vector3 side{0, 0.05f, 0};
    label(labelF1, b, a, side + (a - d).normalized() * 0.35f);
    // On the flowing river the boat lies along the second force: its letter stands clear of the hull.
    label(labelF2, b, c, side + (c - d).normalized() * 0.95f);
    // The resultant's letter beside its line on the first force's side, out towards its head: the
    // angles' letters and the boat keep the part near its tail.
    Vector3 along = d - b;
    along.y = 0;
    Vector3 beside = along.magnitude() > 1e-4f ? Vector3{-along.z, 0, along.x}.normalized() * 0.45f : Vector3{};
    if (Vector3::Dot(beside, a - b) < 0) beside = beside * -1.f;
    if (labelR) labelR->transform()->SetPosition(b + (d - b) * 0.7f + side + beside);
}

void Physics_Handler::DrawArcs() {
    const Vector3 centre = At(bPosition, m_vectorGraphY);
    const Vector3 f1 = aPosition - bPosition, f2 = cPosition - bPosition, r = dPosition - bPosition;
    // α's arc wider than the boat that sits at the origin, its letter past the boat's bow.
    const float alphaRadius = arcRadius * 1.75f;
    if (thetaArc) thetaArc->SetPositions(ArcPoints(centre, f1, f2, arcRadius));
    if (alphaArc) alphaArc->SetPositions(ArcPoints(centre, f2, r, alphaRadius));
    // θ's letter just outside its arc, in the part of its angle that is not α's (between F1 and R),
    // nearer R: on the still river the first boat rides out along F1.
    if (thetaLabel) thetaLabel->transform()->SetPosition(PartWay(centre, f1, r, 0.6f, arcRadius * 1.25f));
    if (alphaLabel) alphaLabel->transform()->SetPosition(PartWay(centre, f2, r, 0.5f, alphaRadius * 1.15f));
}

void Physics_Handler::DrawRopes() {
    VehicleControl* r = raft.get();
    if (!r || !r->gameObject()->activeInHierarchy()) return;
    for (int i = 0; i < 2 && i < static_cast<int>(ropes.size()); ++i) {
        VehicleControl* boat = Boat(i);
        if (!boat || !ropes[static_cast<size_t>(i)]) continue;
        // From the raft's edge facing the boat to the boat's stern, just above the water.
        const Vector3 raftAt = r->transform()->position();
        const Vector3 boatAt = boat->transform()->TransformPoint(ropeAttach);
        Vector3 toward = At(boatAt - raftAt, 0);
        toward = toward.magnitude() > 1e-4f ? toward.normalized() : Vector3{};
        Line(ropes[static_cast<size_t>(i)], At(raftAt + toward * raftEdge, boatAt.y), boatAt);
    }
}

void Physics_Handler::LateUpdate() {
    if (!m_isPlaying) return;
    // The views ride over the followed craft; a diagram left where the craft set off would slide
    // away under the screen's panels, so it is drawn anew from where the craft is now.
    if (m_showVector)
        CalculatePhysics();
    else
        DrawRopes();
}

void Physics_Handler::VectorVisible(bool on) {
    for (const auto* line : {&m_lineRenderer_F1, &m_lineRenderer_F2, &m_LineRenderer_FResultant, &m_lineRenderer_AD,
                             &m_lineRenderer_CD})
        kit::Show(*line, on);
    for (const auto* o : {&arrowA, &arrowC, &arrowD, &labelF1, &labelF2, &labelR}) kit::Show(*o, on);
    kit::Show(diagramAnchor, on);
}

void Physics_Handler::StartVehicles() {
    for (auto& v : vehicle)
        if (v) v->StartVehicle();
    if (raft) raft->StartVehicle();
}

void Physics_Handler::StopVehicle() {
    engine::Log::Info("stop vehicle");
    for (auto& v : vehicle)
        if (v) v->Halt();
    if (raft) raft->Halt();
    if (SoundManager* s = SoundManager::instance.get()) s->SetVolumes(0, 0);
    if (UIHandler* ui = UIHandler::instance.get()) {
        ui->BoatFoamPSDisable();
        ui->Arrived();
    }
}

void Physics_Handler::Reset() {
    for (auto& v : vehicle)
        if (v) v->Reset();
    if (raft) raft->Reset();
    if (SoundManager* s = SoundManager::instance.get()) s->SetVolumes(0, 0);
    CalculatePhysics();
}

// ---------------------------------------------------------------- a vehicle

engine::Rigidbody* VehicleControl::body() const { return gameObject()->GetComponent<engine::Rigidbody>(); }

void VehicleControl::Start() {}

void VehicleControl::StartVehicle() {
    Physics_Handler* h = Physics_Handler::instance.get();
    driveable = true;
    velocity = h ? h->resultantForce.x / 15.f : 0;
    engine::Log::Info(gameObject()->name + "--" + std::to_string(velocity));
}

void VehicleControl::Halt() {
    driveable = false;
    if (engine::Rigidbody* rb = body()) rb->SetVelocity({});
}

void VehicleControl::Reset() { Halt(); }

void VehicleControl::FixedUpdate() {
    if (!driveable) return;
    Physics_Handler* h = Physics_Handler::instance.get();
    if (!h) return;
    const Vector3 v = h->heading() * velocity;
    if (engine::Rigidbody* rb = body())
        rb->SetVelocity(v);
    else
        transform()->SetPosition(transform()->position() + v * engine::Time::fixedDeltaTime);
}

void VehicleControl::Touched(engine::GameObject* other) {
    if (!other || !other->CompareTag("sand") || !driveable) return;
    Halt();
    if (Physics_Handler* h = Physics_Handler::instance.get()) h->StopVehicle();
}

void VehicleControl::OnCollisionEnter(const engine::Collision& c) { Touched(c.gameObject.get()); }

void VehicleControl::OnTriggerEnter(engine::Collider* other) { Touched(other ? other->gameObject() : nullptr); }

// ---------------------------------------------------------------- the views' rig

void Follow::Update() {
    if (!followObject) return;
    const Vector3 p = followObject->transform()->position();
    transform()->SetPosition({p.x + camOffset.x, height, p.z + camOffset.z});
}

// ---------------------------------------------------------------- the current

void RiverCurrent::Update() {
    if (!flowing) return;
    const float step = speed * engine::Time::deltaTime;
    const float span = downstreamEnd - upstreamEnd;
    if (span <= 0) return;
    for (engine::Transform* t : transform()->children()) {
        Vector3 p = t->localPosition;
        p.x += step;
        if (p.x > downstreamEnd) p.x -= span;
        t->localPosition = p;
    }
}

}  // namespace Vector
