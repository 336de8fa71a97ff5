// The molecules' movers, headless on small scenes: random pushes on every child of a holder (new
// children included, kinematic ones left alone), a drift along each child's own +x that a bench
// holds back, a push that follows its holder's speed as it changes, the two jitters kept within
// their amount round where they stood, and the zone that removes what enters it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/molecules/MolecularMotion.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Needs an active object with a Rigidbody under that name; a missing one is a null dereference,
// not a test failure.
float Speed(const std::string& name) { return GameObject::Find(name)->GetComponent<engine::Rigidbody>()->speed(); }
Vector3 Velocity(const std::string& name) {
    return GameObject::Find(name)->GetComponent<engine::Rigidbody>()->velocity();
}

// Builds one molecule's scene text. `extra` lands inside the component list, so it must begin with
// its own comma. Gravity is off so that a measured speed is not the result of falling.
std::string Molecule(const std::string& name, const std::string& extra = "", bool kinematic = false) {
    return "{'name':'" + name + "','components':[{'type':'Rigidbody','useGravity':false,'isKinematic':" +
           (kinematic ? "true" : "false") + "},{'type':'SphereCollider','radius':0.05}" + extra + "]}";
}

class MolecularMotion : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    // Time scale and random seed are shared by the whole process. Setting both here keeps a test's
    // pushes the same whichever tests ran before it.
    void SetUp() override {
        engine::Time::timeScale = 1;
        kit::SeedMoleculeRandom(7);
    }
    // May be called more than once in a test, each time loading a scene anew. The one step lets
    // the components start before the test reads or changes them.
    void Load(const std::string& json) {
        auto r = world.LoadSceneText(json, "Molecules");
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
};

struct Holder {
    const char* name;
    bool onPhysicsStep;
};

// Adds a parameter to the common fixture, so the same test body runs once for pushes made each
// frame and once for pushes made on physics steps.
class RandomPushes : public MolecularMotion, public ::testing::WithParamInterface<Holder> {};

TEST_P(RandomPushes, PushEveryLooseChildAndNoKinematicOne) {
    const Holder h = GetParam();
    Load("{'objects':[{'name':'Gas','components':[{'type':'kit.RandomizeForce','speed':5,'pushOnPhysicsStep':" +
         std::string(h.onPhysicsStep ? "true" : "false") + "}],'children':[" + Molecule("A") + "," +
         Molecule("B") + "," + Molecule("Solid", "", true) + "]}]}");
    world.RunFor(0.5f);
    EXPECT_GT(Speed("A"), 0.05f);
    EXPECT_GT(Speed("B"), 0.05f);
    // The two directions are random, but the fixed seed makes the draw repeatable, so this
    // inequality cannot fail now and then by chance.
    EXPECT_NE(Velocity("A").x, Velocity("B").x) << "each child takes its own direction";
    EXPECT_EQ(GameObject::Find("Solid")->transform()->localPosition, Vector3()) << "a kinematic molecule stays";

    // A molecule pumped in later is pushed too.
    auto* late = engine::Instantiate(GameObject::Find("A"), GameObject::Find("Gas")->transform());
    // The copy needs its own name, or the lookup by "Late" would find nothing.
    late->name = "Late";
    // Starts the copy from rest, so the speed measured later must come from pushes and cannot be
    // one carried over from A.
    late->GetComponent<engine::Rigidbody>()->SetVelocity({});
    world.RunFor(0.5f);
    EXPECT_GT(Speed("Late"), 0.05f);
}

// The suffix is built from the flag because the test names may hold no spaces, as "each frame"
// does.
INSTANTIATE_TEST_SUITE_P(EachFrameOrEachPhysicsStep, RandomPushes,
                         ::testing::Values(Holder{"each frame", false}, Holder{"each physics step", true}),
                         [](const auto& info) { return std::string(info.param.onPhysicsStep ? "Physics" : "Frame"); });

TEST_F(MolecularMotion, APushOnEachPhysicsStepDoesNotGrowWithTheFrameRate) {
    // Seeds and loads anew on each call, so both frame rates draw the same sequence of pushes from
    // the same start; without the reseed the second run would go on from where the first left off.
    auto run = [&](float frame) {
        kit::SeedMoleculeRandom(3);
        Load("{'objects':[{'name':'Gas','components':[{'type':'kit.RandomizeForce','speed':5,"
             "'pushOnPhysicsStep':true}],'children':[" + Molecule("A") + "]}]}");
        for (int i = 0; i < static_cast<int>(1.f / frame); ++i) world.Step(frame);
        return Velocity("A");
    };
    Vector3 slow = run(1.f / 30.f), fast = run(1.f / 120.f);
    // One push (speed x physics step) at most, for a step that falls on the other side of the last frame.
    EXPECT_LE((slow - fast).magnitude(), 5 * 0.02f + 1e-3f) << "the same pushes whatever the frame rate";
}

TEST_F(MolecularMotion, GasDriftsAlongEachMoleculesOwnAxis) {
    // Both molecules share one holder and one speed, so their different directions can come only
    // from their own rotations. The limits of 0.5 test the direction, not an exact speed.
    Load("{'objects':[{'name':'Nozzle','components':[{'type':'kit.GasMolecularMovement','speed':4}],'children':[" +
         Molecule("Straight") + ",{'name':'Turned','transform':{'rotation':[0,90,0]},'components':["
         "{'type':'Rigidbody','useGravity':false},{'type':'SphereCollider','radius':0.05}]}]}]}");
    world.RunFor(0.5f);
    Vector3 straight = Velocity("Straight"), turned = Velocity("Turned");
    EXPECT_GT(straight.x, 0.5f);
    EXPECT_NEAR(straight.z, 0.f, 1e-3f);
    EXPECT_LT(turned.z, -0.5f) << "turned a quarter about y, its +x points along world -z";
    EXPECT_NEAR(turned.x, 0.f, 1e-2f);
}

// A bench that holds its gas back until its button is held.
class HeldGas : public kit::GasMolecularMovement {
  public:
    bool held = false;

  protected:
    bool Drifts() const override { return held; }
};

TEST_F(MolecularMotion, FollowersTakeTheirHoldersSpeedAsItChanges) {
    Load("{'objects':[{'name':'Nozzle','components':[{'type':'kit.GasMolecularMovement','speed':0}],'children':[" +
         Molecule("Follower", ",{'type':'kit.MoveMeRandomely'}") + "]}]}");
    world.RunFor(0.3f);
    EXPECT_LT(Speed("Follower"), 1e-4f) << "its holder stands still";
    // Changes the running component without reloading, so the motion must follow a value set after
    // the start.
    GameObject::Find("Nozzle")->GetComponent<kit::GasMolecularMovement>()->speed = 6;
    world.RunFor(0.3f);
    EXPECT_GT(Speed("Follower"), 0.05f);
}

TEST_F(MolecularMotion, AFollowerWithoutAHolderSaysSo) {
    // The molecule stands at the scene's root and so has no parent to take a speed from; the mover
    // is expected to log this by name and let the frames go on.
    Load("{'objects':[" + Molecule("Stray", ",{'type':'kit.MoveMeRandomely'}") + "]}");
    world.RunFor(0.1f);
    EXPECT_TRUE(world.log().Contains("a GasMolecularMovement on the parent of 'Stray'"));
}

// `type` is the component name written into the scene; `amount` serves both as its setting and as
// the limit the test measures against.
struct Jitter {
    const char* type;
    float amount;
};

class Jitters : public MolecularMotion, public ::testing::WithParamInterface<Jitter> {};

TEST_P(Jitters, StayWithinTheirAmountRoundWhereTheyStood) {
    const Jitter j = GetParam();
    // The home is placed away from the origin on purpose: a jitter round (0, 0, 0) would be about
    // 3.74 off, far beyond either amount.
    Load("{'objects':[{'name':'Ice','transform':{'position':[1,2,3]},'components':[{'type':'" + std::string(j.type) +
         "','shakeAmount':" + std::to_string(j.amount) + "}]}]}");
    auto* ice = GameObject::Find("Ice");
    Vector3 seen;
    bool moved = false;
    for (int i = 0; i < 60; ++i) {
        world.Step();
        Vector3 p = ice->transform()->localPosition;
        EXPECT_LE((p - Vector3(1, 2, 3)).magnitude(), j.amount + 1e-5f);
        // The first pass only records a position. `seen` is still zero then, and the distance to
        // it would count as movement even if the object never stirred.
        if (i > 0 && (p - seen).magnitude() > 1e-6f) moved = true;
        seen = p;
    }
    EXPECT_TRUE(moved);
}

// Cuts off the four characters of "kit.", because a dot is not allowed in a test name;
// "kit.ObjectShake1" becomes "ObjectShake1".
INSTANTIATE_TEST_SUITE_P(EachFrameAndEveryHundredth, Jitters,
                         ::testing::Values(Jitter{"kit.ObjectShake", 0.7f}, Jitter{"kit.ObjectShake1", 0.02f}),
                         [](const auto& info) { return std::string(info.param.type).substr(4); });

TEST_F(MolecularMotion, AnEveryHundredthJitterStopsWithTheGame) {
    Load("{'objects':[{'name':'Ice','components':[{'type':'kit.ObjectShake1'}]}]}");
    world.RunFor(0.1f);
    engine::Time::timeScale = 0;
    auto* ice = GameObject::Find("Ice");
    Vector3 paused = ice->transform()->localPosition;
    world.RunFor(0.2f);
    EXPECT_EQ(ice->transform()->localPosition, paused);
    // Puts the shared time scale back for whatever runs next. The check above is an EXPECT, so
    // this line is reached even when it fails.
    engine::Time::timeScale = 1;
}

TEST_F(MolecularMotion, TheZoneRemovesWhatEntersIt) {
    // The zone spans y from -1.25 to -0.75, so the falling sphere of radius 0.05 touches it after
    // 0.7 units, about 0.4 s under ordinary gravity and well within the 2 s allowed. Beside floats
    // at x = 5, outside the zone's half width of 1.
    Load("{'objects':[{'name':'Zone','transform':{'position':[0,-1,0]},'components':[{'type':'BoxCollider',"
         "'size':[2,0.5,2],'isTrigger':true},{'type':'kit.DestroyMolecule'}]},"
         "{'name':'Falling','components':[{'type':'Rigidbody'},{'type':'SphereCollider','radius':0.05}]},"
         "{'name':'Beside','transform':{'position':[5,0,0]},'components':[{'type':'Rigidbody','useGravity':false},"
         "{'type':'SphereCollider','radius':0.05}]}]}");
    EXPECT_TRUE(world.RunUntil([] { return GameObject::Find("Falling") == nullptr; }, 2.f));
    EXPECT_NE(GameObject::Find("Beside"), nullptr);
}

}  // namespace
