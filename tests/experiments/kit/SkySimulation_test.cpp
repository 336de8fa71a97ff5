// The kit's sky family bound the way a module binds it: the time-of-day slider gives a day bench
// each hour's sky (in the slot its scene names) and sunlight, a night bench its lamps one by one,
// a bench of another name nothing; the scrubbed animation follows its slider.
#include "experiments/kit/sky/SkySimulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace SkyRef {

inline constexpr char kModule[] = "SkyRef";
using Lab = kit::Module<kModule>;

class SliderControlledSim
    : public Lab::Thin<SliderControlledSim, kit::SliderControlledSim, "SliderControlledSim"> {};
class SliderControlledAnimation : public Lab::Thin<SliderControlledAnimation, kit::SliderControlledAnimation,
                                                   "SliderControlledAnimation"> {};

}  // namespace SkyRef

QUILLET_REGISTER(SkyRefModule) {
    kit::RegisterThin<SkyRef::Lab, SkyRef::SliderControlledSim, SkyRef::SliderControlledAnimation>();
}

namespace {

using engine::testkit::Any;
using engine::testkit::Shown;

// A bench named `bench` holding a simulation (its grandparent the bench), its slider, sky and sun,
// four lamp posts and the night's panel; `slot` the sky's material slot.
std::string Bench(const std::string& bench, int slot) {
    return R"({"objects":[
  {"id":1,"name":"Slider","components":[{"type":"Slider","minValue":1,"maxValue":5,"value":1,"wholeNumbers":true}]},
  {"id":2,"name":"Sky","components":[{"type":"MeshRenderer","materials":[
     {"colors":{"_Color":[0.1,0.1,0.1,1]}},{"colors":{"_Color":[0.2,0.2,0.2,1]}}]}]},
  {"id":3,"name":"Sun","components":[{"type":"Light","lightType":"Directional","intensity":1}]},
  {"id":4,"name":"Pole1","children":[{"name":"Lamp","active":false}]},
  {"id":5,"name":"Pole2","children":[{"name":"Lamp","active":false}]},
  {"id":6,"name":"Pole3","children":[{"name":"Lamp","active":false}]},
  {"id":7,"name":"Pole4","children":[{"name":"Lamp","active":false}]},
  {"id":8,"name":"Panel","children":[{"name":"P0"},{"name":"P1","active":false},{"name":"P2","active":false}]},
  {"id":9,"name":"Scrubbed","components":[
     {"type":"Animator","runtimeAnimatorController":{"name":"A","layers":[{"name":"Base Layer","states":[
       {"name":"Move","length":1,"curves":[{"property":"localPosition","keys":[[0,[0,0,0]],[1,[1,0,0]]]}]}]}]}},
     {"type":"SkyRef.SliderControlledAnimation","slider":{"ref":1,"component":"Slider"},"animationClip":"Move"}]},
  {"name":")" +
           bench + R"(","children":[{"name":"Holder","children":[{"name":"Sim","components":[
     {"type":"SkyRef.SliderControlledSim","slider":{"ref":1,"component":"Slider"},
      "Sky":{"ref":2,"component":"MeshRenderer"},"skyMaterialSlot":)" +
           std::to_string(slot) + R"(,"Directional":{"ref":3,"component":"Light"},
      "SixAMColor":[1,0.8,0.6,1],"NineAMColor":[0.6,0.8,1,1],"TwelvePMColor":[0.4,0.7,1,1],
      "ThreePMColor":[0.6,0.8,1,1],"SixPMColor":[1,0.7,0.5,1],"LightIntensityDelta":0.25,
      "SkyEvening":{"colors":{"_Color":[1,0,0,1]}},
      "Pole1":{"ref":4},"Pole2":{"ref":5},"Pole3":{"ref":6},"Pole4":{"ref":7},"Panel":{"ref":8}}]}]}]}]})";
}

struct KitSky : ::testing::Test {
    engine::testkit::TestWorld world;
    void Load(const std::string& bench, int slot = 1) {
        auto r = world.LoadSceneText(Bench(bench, slot));
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void Slide(float v) {
        engine::testkit::SetSlider("Slider", v);
        world.Step();
    }
    engine::Light* Sun() { return Any("Sun")->GetComponent<engine::Light>(); }
    engine::Color SkySlot(int i) {
        return Any("Sky")->GetComponent<engine::Renderer>()->materials()[i]->color();
    }
    std::vector<bool> Lamps() {
        std::vector<bool> on;
        for (int i = 1; i <= 4; ++i) on.push_back(Shown("Pole" + std::to_string(i) + "/Lamp"));
        return on;
    }
};

TEST_F(KitSky, EachHourGivesADayItsSkyInItsSlotAndItsSunlight) {
    struct Case {
        int slot;
        float hour;
        float intensity, skyG;
    };
    for (const Case& c : std::vector<Case>{
             {1, 1, 0.75f, 0.8f}, {1, 3, 1.25f, 0.7f}, {0, 4, 0.95f, 0.8f}, {0, 5, 0.75f, 0.7f}}) {
        Load("Clear Day", c.slot);
        Slide(c.hour);
        SCOPED_TRACE(c.hour);
        EXPECT_FLOAT_EQ(Sun()->intensity, c.intensity);
        EXPECT_FLOAT_EQ(SkySlot(c.slot).g, c.skyG);
        // The other slot keeps its own material.
        EXPECT_FLOAT_EQ(SkySlot(1 - c.slot).g, c.slot == 1 ? 0.1f : 0.2f);
        EXPECT_EQ(Lamps(), std::vector<bool>(4, false));
    }
}

TEST_F(KitSky, ANightLightsItsLampsOneByOneAndAtTheEndNone) {
    Load("Night");
    // It opens on its first step: the first lamp on, its sky and sun left alone.
    EXPECT_EQ(Lamps(), (std::vector<bool>{true, false, false, false}));
    EXPECT_FLOAT_EQ(SkySlot(1).g, 0.2f);
    EXPECT_FLOAT_EQ(Sun()->intensity, 1);
    Slide(4);
    EXPECT_EQ(Lamps(), std::vector<bool>(4, true));
    EXPECT_FALSE(Shown("Panel/P1"));
    Slide(5);
    EXPECT_EQ(Lamps(), std::vector<bool>(4, false));
    EXPECT_TRUE(Shown("Panel/P1"));
    EXPECT_TRUE(Shown("Panel/P2"));
    Slide(2);
    EXPECT_EQ(Lamps(), (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(Shown("Panel/P2"));
}

TEST_F(KitSky, ABenchOfAnotherNameOnlyScrubs) {
    Load("Garden");
    Slide(3);
    EXPECT_FLOAT_EQ(Sun()->intensity, 1);
    EXPECT_EQ(Lamps(), std::vector<bool>(4, false));
    // The scrubbed animation stands where the slider is: half way.
    EXPECT_NEAR(Any("Scrubbed")->transform()->localPosition.x, 0.5f, 1e-3);
}

}  // namespace
