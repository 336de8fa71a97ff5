// The prism bench's tracer on a small bench of its own: a full mirror turns the beam back into the
// surroundings' index, an opaque card ends it, and a beam caught between two mirrors stops at the
// cast limit with its last piece drawn as nothing (not run off to the world's origin).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/TestWorld.h"
#include "experiments/physics/prism/GameManager.h"
#include "experiments/physics/prism/Light.h"

namespace {

using engine::Vector3;
using namespace Prism;

// A torch at the origin shining along +x; `far` is what stands 1 unit along: a mirror turned 45
// degrees (the beam goes down, to a card below), or a mirror square on (with another behind the
// torch), each a box with its optical data.
std::string Bench(const std::string& far) {
    return R"({"objects":[
  {"id":1,"name":"Torch","transform":{"rotation":[0,90,0]}},
  {"id":2,"name":"Beam","components":[{"type":"Prism.LightSource","origin":{"ref":1,"component":"Transform"},
     "environmentIndex":1.2,"maxBounceCount":5,"lineRenderers":[{"ref":3,"component":"LineRenderer"}],
     "lightColors":[{"name":"White","color":[1,1,1,1],"multiplier":1}]}]},
  {"id":3,"name":"Ray","components":[{"type":"LineRenderer"}]},)" +
           far + "]}";
}

const char* kTurned = R"(
  {"id":4,"name":"Mirror","transform":{"position":[1,0,0],"rotation":[0,0,45]},
   "components":[{"type":"BoxCollider","size":[0.02,0.6,0.6]},{"type":"Prism.TransmissionProperty","reflectance":1}]},
  {"id":5,"name":"Card","transform":{"position":[1,-1,0]},
   "components":[{"type":"BoxCollider","size":[0.6,0.02,0.6]},{"type":"Prism.TransmissionProperty"}]})";

const char* kFacing = R"(
  {"id":4,"name":"Front","transform":{"position":[1,0,0]},
   "components":[{"type":"BoxCollider","size":[0.02,0.6,0.6]},{"type":"Prism.TransmissionProperty","reflectance":1}]},
  {"id":5,"name":"Back","transform":{"position":[-1,0,0]},
   "components":[{"type":"BoxCollider","size":[0.02,0.6,0.6]},{"type":"Prism.TransmissionProperty","reflectance":1}]})";

struct PrismTracer : ::testing::Test {
    engine::testkit::TestWorld world;
    LightSource* light = nullptr;
    void Load(const char* far) {
        GameManager::prismAngleMultiplier = 1;
        auto r = world.LoadSceneText(Bench(far), "Tracer");
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        light = LightSource::instance.get();
        ASSERT_NE(light, nullptr);
    }
};

TEST_F(PrismTracer, AFullMirrorTurnsTheBeamAndAnOpaqueCardEndsIt) {
    Load(kTurned);
    const auto& s = light->segments();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_NEAR(s[0].end.x, 1 - 0.01f * 1.41421f, 2e-3f);
    EXPECT_NEAR(s[1].direction.x, 0, 1e-5f);
    EXPECT_NEAR(s[1].direction.y, -1, 1e-5f) << "mirrored about the mirror's normal";
    EXPECT_NEAR(s[1].index, 1.2f, 1e-6f) << "after a mirror the beam travels in the surroundings";
    EXPECT_NEAR(s[1].end.y, -0.99f, 2e-3f) << "it ends on the card";
}

TEST_F(PrismTracer, ABeamCaughtBetweenTwoMirrorsStopsAtTheCastLimitWhereItIs) {
    Load(kFacing);
    const auto& s = light->segments();
    ASSERT_EQ(s.size(), 6u) << "one piece per cast, and the one the limit stopped";
    for (size_t k = 0; k + 1 < s.size(); ++k) EXPECT_NEAR(std::fabs(s[k].end.x), 0.99f, 1e-3f) << k;
    EXPECT_NEAR((s.back().end - s.back().start).magnitude(), 0, 1e-6f) << "the piece not cast is drawn as nothing";
    EXPECT_GT(s.back().start.magnitude(), 0.9f) << "and it is not at the world's origin";
}

}  // namespace
