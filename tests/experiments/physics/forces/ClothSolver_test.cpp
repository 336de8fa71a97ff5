// The cloth running: its fixed step on virtual time, its pins, hanging and coming to rest, falling
// onto a box or a ball, the particle a student grabs and drags, and the solver's buffers as read back.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "experiments/physics/forces/ClothSolver.h"
#include "tests/experiments/physics/forces/ClothWorld.h"

namespace {

using cloth_test::ClothWorld;
using engine::Vector3;
using forces::DampingMethod;
using forces::GPUClothSimulator;
using forces::PointConstraintType;

// The fastest particle's speed in the world (the component keeps velocities in its object's space).
float MaxSpeed(const GPUClothSimulator& c) {
    float m = 0;
    const engine::Transform* t = c.transform();
    for (const Vector3& v : c.velocities) m = std::max(m, (t->TransformPoint(v) - t->TransformPoint({})).magnitude());
    return m;
}

TEST_F(ClothWorld, TheSolverStepsAFixedTimeAndCarriesTheRest) {
    struct Case {
        std::vector<float> frames;
        long long steps;
        float carried;
    };
    const Case cases[] = {{{0.015f}, 0, 0.015f}, {{0.015f, 0.015f}, 1, 0.01f}, {{0.05f}, 2, 0.01f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.frames.size()) + " frames of " + std::to_string(k.frames[0]));
        auto* c = MakeCloth([](GPUClothSimulator& s) { s.pointConstraintType = PointConstraintType::topRow; });
        for (float dt : k.frames) Frame(dt);
        EXPECT_EQ(c->stepsRun, k.steps);
        EXPECT_NEAR(c->nextFrameTime, k.carried, 1e-5f);
        engine::DestroyImmediate(c->gameObject());
    }
}

TEST_F(ClothWorld, TheDefaultGridRunsInGroupsOfEight) {
    auto* c = MakeCloth();
    Frame();
    EXPECT_EQ(c->numGroups_Vertices, 16);
    EXPECT_EQ(c->numGroups_DistanceConstraints, 40);
    EXPECT_EQ(c->numGroups_BendingConstraints, 35);
    EXPECT_EQ(c->numGroups_AllConstraints, 75);
}

TEST_F(ClothWorld, PinsComeFromThePatternTheCustomIndicesAndTheGrab) {
    std::vector<int> leftRow;
    for (int r = 0; r <= 10; ++r) leftRow.push_back(r * 11);
    std::vector<int> topRow;
    for (int i = 110; i <= 120; ++i) topRow.push_back(i);
    std::vector<int> topRowAndOne = topRow;
    topRowAndOne.push_back(115);
    struct Case {
        const char* what;
        PointConstraintType type;
        std::vector<int> custom;
        int rows;
        std::vector<int> pinned;
    };
    const std::vector<Case> cases = {
        {"nothing", PointConstraintType::none, {}, 10, {}},
        {"the top row", PointConstraintType::topRow, {}, 10, topRow},
        {"the left corners", PointConstraintType::leftCorners, {}, 10, {0, 110}},
        {"the left row", PointConstraintType::leftRow, {}, 10, leftRow},
        {"the four corners of a 6 x 6 grid", PointConstraintType::topCorners_1, {}, 10, {0, 30, 35, 5}},
        {"corners past a small grid", PointConstraintType::topCorners_1, {}, 1, {0}},
        {"custom ones out of range left out, one twice", PointConstraintType::topRow, {-1, 121, 115}, 10,
         topRowAndOne},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* c = MakeCloth([&](GPUClothSimulator& s) {
            s.rows = s.columns = k.rows;
            s.pointConstraintType = k.type;
            s.pointConstraintCustomIndices = k.custom;
        });
        Frame();
        EXPECT_EQ(c->pointConstraints, k.pinned);
        EXPECT_EQ(c->numPointConstraints, static_cast<int>(k.pinned.size()));
        // The pin kernel runs only with something to pin; with no shapes neither collision kernel does.
        EXPECT_EQ(c->solver->DispatchCount(c->satisfyPointConstraintsKernel), k.pinned.empty() ? 0 : 1);
        EXPECT_EQ(c->solver->DispatchCount(c->satisfySphereCollisionsKernel), 0);
        EXPECT_EQ(c->solver->DispatchCount(c->satisfyCubeCollisionsKernel), 0);
        EXPECT_EQ(c->solver->DispatchCount(c->projectConstraintDeltasKernel), c->iterationNum);
        engine::DestroyImmediate(c->gameObject());
    }
}

// A metre of cloth pinned by its top edge swings down under gravity and hangs still below it;
// the damping's stiffness sets how soon.
TEST_F(ClothWorld, AClothPinnedOnItsTopEdgeHangsAndComesToRest) {
    struct Case {
        DampingMethod method;
        float stiffness;
    };
    const Case cases[] = {{DampingMethod::simpleDamping, 0.02f}, {DampingMethod::smartDamping, 0.05f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.method));
        auto* c = MakeCloth([&](GPUClothSimulator& s) {
            s.rows = s.columns = 8;
            s.transform()->localScale = {0.1f, 0.1f, 0.1f};
            s.transform()->SetPosition({0, 2, 0});
            s.gravity = {0, -9.81f, 0};
            s.pointConstraintType = PointConstraintType::topRow;
            s.dampingMethod = k.method;
            s.dampingStiffness = k.stiffness;
        });
        Frame();
        std::vector<Vector3> pins;
        for (int i = 72; i <= 80; ++i) pins.push_back(World(*c, i));
        Frames(750);  // 15 s
        EXPECT_LT(MaxSpeed(*c), 0.02f);
        for (int i = 72; i <= 80; ++i) EXPECT_NEAR((World(*c, i) - pins[i - 72]).magnitude(), 0, 1e-3f) << i;
        float pinY = pins[0].y, lowest = pinY;
        for (int i = 0; i < c->numParticles; ++i) {
            Vector3 p = World(*c, i);
            EXPECT_LE(p.y, pinY + 1e-4f) << i;
            lowest = std::min(lowest, p.y);
        }
        // It hangs its own length down (a little more, stretched by its weight), straight below the pins.
        EXPECT_GT(pinY - lowest, 0.98f);
        EXPECT_LT(pinY - lowest, 1.3f);
        EXPECT_NEAR(World(*c, 4).z, pins[0].z, 0.05f);
        engine::DestroyImmediate(c->gameObject());
    }
}

TEST_F(ClothWorld, TheDampingStiffnessReachesTheKernel) {
    float speed[2];
    const float stiffness[2] = {0, 0.2f};
    for (int i = 0; i < 2; ++i) {
        auto* c = MakeCloth([&](GPUClothSimulator& s) {
            s.rows = s.columns = 4;
            s.transform()->localScale = {0.1f, 0.1f, 0.1f};
            s.gravity = {0, -9.81f, 0};
            s.pointConstraintType = PointConstraintType::topRow;
            s.dampingMethod = DampingMethod::simpleDamping;
            s.dampingStiffness = stiffness[i];
        });
        Frames(10);
        speed[i] = MaxSpeed(*c);
        engine::DestroyImmediate(c->gameObject());
    }
    EXPECT_LT(speed[1], 0.5f * speed[0]);
}

// A metre square of cloth dropped flat onto a shape drapes over it: nothing of it goes inside, and
// its middle rests on top.
TEST_F(ClothWorld, AClothDroppedOnABoxOrABallStaysOutsideIt) {
    struct Case {
        const char* what;
        bool box;
        bool active;
    };
    const Case cases[] = {{"a box", true, true}, {"a ball", false, true}, {"a box put away", true, false}};
    const Vector3 centre{0, 0.25f, 0};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* shape = engine::GameObject::Create("Shape");
        shape->transform()->SetPosition(centre);
        if (k.box) {
            shape->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        } else {
            shape->AddComponent<engine::SphereCollider>()->radius = 0.25f;
        }
        shape->SetActive(k.active);
        auto* c = MakeCloth([&](GPUClothSimulator& s) {
            s.transform()->localScale = {0.1f, 0.1f, 0.1f};
            s.transform()->SetPosition({0, 1, 0});
            s.gravity = {0, -9.81f, 0};
            s.dampingMethod = DampingMethod::simpleDamping;
            s.collidableObjects = {shape};
        });
        int inside = 0;
        for (int f = 0; f < 100; ++f) {  // 2 s
            Frame();
            for (int i = 0; i < c->numParticles; ++i) {
                Vector3 d = World(*c, i) - centre;
                bool in = k.box ? std::fabs(d.x) < 0.249f && std::fabs(d.y) < 0.249f && std::fabs(d.z) < 0.249f
                                : d.magnitude() < 0.249f;
                inside += in;
            }
            if (f == 25) {
                Vector3 middle = World(*c, 60);
                if (k.active) {
                    EXPECT_NEAR(middle.y, 0.5f, 0.03f);
                    EXPECT_LT(World(*c, 0).y, middle.y - 0.1f);  // its corners hang lower
                } else {
                    EXPECT_LT(middle.y, 0.f);  // nothing there: it fell through
                }
            }
        }
        if (k.active)
            EXPECT_EQ(inside, 0);
        else
            EXPECT_GT(inside, 0);  // it passed through where the box was
        if (!k.active) {
            EXPECT_EQ(c->solver->DispatchCount(c->satisfyCubeCollisionsKernel), 0);
        }
        if (k.box && k.active) {
            // Draped and still, on the box, and the cloth's object went with it.
            EXPECT_NEAR(World(*c, 60).y, 0.5f, 0.01f);
            EXPECT_NEAR(c->transform()->position().y, c->GetComponent<engine::MeshRenderer>()->bounds().center.y, 0.01f);
            EXPECT_LT(c->transform()->position().y, 0.5f);
        }
        engine::DestroyImmediate(c->gameObject());
        engine::DestroyImmediate(shape);
    }
}

struct ClothGrab : ClothWorld {
    GPUClothSimulator* cloth = nullptr;
    engine::Camera* cam = nullptr;
    void Hang(Vector3 cameraAt, Vector3 cameraEuler) {
        engine::HeadlessInput::Reset();
        auto* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition(cameraAt);
        go->transform()->SetEulerAngles(cameraEuler);
        cam = go->AddComponent<engine::Camera>();
        // Hung by its top edge, facing the camera, a metre square.
        cloth = MakeCloth([](GPUClothSimulator& s) {
            s.transform()->localScale = {0.1f, 0.1f, 0.1f};
            s.transform()->SetPosition({0, 1, 0});
            s.transform()->SetEulerAngles({90, 0, 0});
            s.gravity = {0, -9.81f, 0};
            s.pointConstraintType = PointConstraintType::topRow;
            s.dampingMethod = DampingMethod::simpleDamping;
            s.enableMouseInteraction = true;
        });
        Frames(50);
    }
    engine::Vector2 OnScreen(Vector3 world) {
        Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void TearDown() override { engine::HeadlessInput::Reset(); }
};

TEST_F(ClothGrab, APressOnTheClothGrabsAParticleThatFollowsThePointer) {
    struct Case {
        const char* what;
        Vector3 cameraAt, cameraEuler;
        Vector3 displacement;  // for the pointer moved 100 right and 50 up in a frame
    };
    const Case cases[] = {{"from the front, looking along +z", {0, 1, -3}, {0, 0, 0}, {0.1f, 0.05f, 0}},
                          {"from behind, looking along -z", {0, 1, 3}, {0, 180, 0}, {-0.1f, 0.05f, 0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Hang(k.cameraAt, k.cameraEuler);
        Vector3 target = World(*cloth, 60);  // the middle of the cloth
        engine::Vector2 at = OnScreen(target);
        engine::HeadlessInput::MoveMouse(at);
        engine::HeadlessInput::PressMouse();
        Frame();
        ASSERT_NE(cloth->tempPointConstraint, -1);
        int grabbed = cloth->tempPointConstraint;
        const Vector3 grabbedAt = World(*cloth, grabbed);
        EXPECT_LT((grabbedAt - target).magnitude(), 0.15f);  // a corner of the triangle under it

        engine::HeadlessInput::MoveMouse({at.x + 100, at.y + 50});
        Frame();
        EXPECT_EQ(cloth->pointConstraints.back(), grabbed);  // held by the steps of the frame after
        EXPECT_NEAR((cloth->deltaPointConstraint - k.displacement).magnitude(), 0, 1e-4f);

        // Dragged 300 pixels to the right over ten frames: the particle goes right on the screen too.
        engine::Vector2 before = OnScreen(World(*cloth, grabbed));
        for (int i = 1; i <= 10; ++i) {
            engine::HeadlessInput::MoveMouse({at.x + 100 + 30.f * i, at.y + 50});
            Frame();
        }
        Frame();
        engine::Vector2 after = OnScreen(World(*cloth, grabbed));
        EXPECT_GT(after.x - before.x, 50);

        // Held still, U lifts it a centimetre a step.
        engine::HeadlessInput::PressKey(engine::KeyCode::U);
        Frame();
        EXPECT_NEAR(cloth->deltaPointConstraint.y, 0.01f, 1e-5f);
        engine::HeadlessInput::ReleaseKey(engine::KeyCode::U);

        // Released over empty space: let go, and it falls back under the pins.
        engine::HeadlessInput::MoveMouse({5, 5});
        engine::HeadlessInput::ReleaseMouse();
        Frame();
        EXPECT_EQ(cloth->tempPointConstraint, -1);
        Frames(400);
        EXPECT_NEAR(World(*cloth, grabbed).x, grabbedAt.x, 0.05f);
        engine::DestroyImmediate(cloth->gameObject());
        engine::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(ClothGrab, APressBesideTheClothGrabsNothing) {
    Hang({0, 1, -3}, {0, 0, 0});
    engine::HeadlessInput::MoveMouse({10, 10});
    engine::HeadlessInput::PressMouse();
    Frame();
    EXPECT_EQ(cloth->tempPointConstraint, -1);
    engine::HeadlessInput::ReleaseMouse();
    Frame();
    EXPECT_EQ(cloth->numPointConstraints, 11);
}

// What the kernels wrote, read back from the buffers, is the cloth's arrays in the world.
TEST_F(ClothWorld, TheBuffersReadBackAsTheArraysInTheWorld) {
    auto* c = MakeCloth([](GPUClothSimulator& s) {
        s.rows = s.columns = 6;
        s.transform()->localScale = {0.2f, 0.1f, 0.3f};
        s.transform()->SetEulerAngles({20, 40, 0});
        s.transform()->SetPosition({1, 2, 3});
        s.gravity = {0, -9.81f, 0};
        s.pointConstraintType = PointConstraintType::leftRow;
    });
    Frames(20);
    const int n = c->numParticles;
    std::vector<Vector3> positions(n), projected(n), velocities(n), deltas(n);
    std::vector<int> counts(n);
    std::vector<float> frictions(n);
    ASSERT_TRUE(c->positionsBuffer->GetData(positions));
    c->projectedPositionsBuffer->GetData(projected);
    c->velocitiesBuffer->GetData(velocities);
    c->deltaPositionsBuffer->GetData(deltas);
    c->deltaCounterBuffer->GetData(counts);
    c->frictionsBuffer->GetData(frictions);
    engine::Transform* t = c->transform();
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR((positions[i] - t->TransformPoint(c->positions[i])).magnitude(), 0, 1e-4f) << i;
        EXPECT_NEAR((positions[i] - t->TransformPoint(c->mesh->vertices[i])).magnitude(), 0, 1e-4f) << i;
        EXPECT_EQ(projected[i], positions[i]) << i;
        Vector3 v = t->TransformPoint(c->velocities[i]) - t->TransformPoint({});
        EXPECT_NEAR((velocities[i] - v).magnitude(), 0, 1e-3f) << i;
        EXPECT_EQ(deltas[i], Vector3{}) << i;
        EXPECT_EQ(counts[i], 0) << i;
        EXPECT_EQ(frictions[i], 1.f) << i;
    }
    EXPECT_GT(MaxSpeed(*c), 0.1f);  // it is moving
    auto kept = c->positionsBuffer;
    engine::DestroyImmediate(c->gameObject());
    EXPECT_FALSE(kept->IsValid());
}

// The bending kernel alone turns a folded pair of triangles back towards its rest angle, by either
// method the cloth's bendingMethod names; the two go different ways.
TEST(ClothKernels, BendingTurnsAFoldedPairTowardsItsRestAngle) {
    engine::testkit::TestWorld world;
    // The edge 0-1 along z; corner 2 flat on one side, corner 3 folded up by 90 degrees.
    const std::vector<Vector3> folded{{0, 0, 0}, {0, 0, 1}, {1, 0, 0.5f}, {0, 1, 0.5f}};
    const std::vector<Vector3> flat{{0, 0, 0}, {0, 0, 1}, {1, 0, 0.5f}, {-1, 0, 0.5f}};
    auto angle = [](const std::vector<Vector3>& q) {
        Vector3 nA = Vector3::Cross(q[0] - q[2], q[1] - q[2]).normalized();
        Vector3 nB = Vector3::Cross(q[1] - q[3], q[0] - q[3]).normalized();
        return std::acos(std::clamp(Vector3::Dot(nA, nB), -1.f, 1.f));
    };
    const float start = angle(folded);
    ASSERT_NEAR(start, 1.5708f, 1e-3f);
    ASSERT_NEAR(angle(flat), 0, 1e-5f);
    std::vector<Vector3> after[2];
    for (int method : {0, 1}) {
        SCOPED_TRACE(method == 0 ? "dihedral" : "isometric");
        auto cs = engine::ComputeShader::Create(forces::kClothSolverProgram);
        auto buf = [](int n, int s) { return std::make_shared<engine::ComputeBuffer>(n, s); };
        auto projected = buf(4, 12), delta = buf(4, 12), asInt = buf(4, 12), count = buf(4, 4), dist = buf(0, 12),
             bend = buf(1, 20), q = buf(1, 64);
        std::vector<Vector3> p = folded;
        projected->SetData(p);
        bend->SetData(std::vector<forces::BendingConstraintStruct>{{2, 3, 0, 1, 0.f}});
        // The isometric matrix is the flat pair's, as the cloth measures it when it starts.
        q->SetData(std::vector<forces::Matrix4x4>{forces::IsometricBendingMatrix(flat[2], flat[3], flat[0], flat[1])});
        int project = cs->FindKernel("ProjectConstraintDeltas"), average = cs->FindKernel("AverageConstraintDeltas");
        for (int k : {project, average}) {
            cs->SetBuffer(k, "projectedPositions", projected);
            cs->SetBuffer(k, "deltaPos", delta);
            cs->SetBuffer(k, "deltaPosAsInt", asInt);
            cs->SetBuffer(k, "deltaCount", count);
        }
        cs->SetBuffer(project, "distanceConstraints", dist);
        cs->SetBuffer(project, "bendingConstraints", bend);
        cs->SetBuffer(project, "bendingQ", q);
        cs->SetInt("numParticles", 4);
        cs->SetInt("numDistanceConstraints", 0);
        cs->SetInt("numBendingConstraints", 1);
        cs->SetInt("numAllConstraints", 1);
        cs->SetFloat("stretchStiffness", 1);
        cs->SetFloat("compressionStiffness", 1);
        cs->SetFloat("bendingStiffness", 0.5f);
        cs->SetFloat("invMass", 0.5f);
        cs->SetInt("bendingMethod", method);
        float last = start;
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(cs->Dispatch(project, 1));
            ASSERT_TRUE(cs->Dispatch(average, 1));
            projected->GetData(p);
            float now = angle(p);
            EXPECT_LE(now, last + 1e-5f) << i;
            last = now;
            if (i == 0) after[method] = p;
        }
        EXPECT_LT(last, 0.3f * start);
        // The pair's centre stays where it was: the corrections add up to nothing.
        Vector3 centre = (p[0] + p[1] + p[2] + p[3]) / 4, was = (folded[0] + folded[1] + folded[2] + folded[3]) / 4;
        EXPECT_NEAR((centre - was).magnitude(), 0, 1e-4f);
    }
    EXPECT_GT((after[0][3] - after[1][3]).magnitude(), 1e-3f);
}

}  // namespace
