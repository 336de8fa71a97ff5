// The kit's scene switch bound the way a module binds it: a button opens another scene of the
// bundle by the name in its call or by the switch's own, at the normal pace unless the module keeps
// the time scale, and a switch with no name says so and leaves the student where they are.
#include "experiments/kit/common/SceneSwitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace SwitchRef {

inline constexpr char kModule[] = "SwitchRef";
using Lab = kit::Module<kModule>;

class SceneSwitch : public Lab::Thin<SceneSwitch, kit::SceneSwitch, "SceneSwitch"> {};
// A module whose scenes never change the time scale leaves it as it is.
class KeepPace : public Lab::Thin<KeepPace, kit::SceneSwitch, "KeepPace"> {
  public:
    KeepPace() { normalPace = false; }
};

}  // namespace SwitchRef

QUILLET_REGISTER(SwitchRefModule) {
    kit::RegisterThin<SwitchRef::Lab, SwitchRef::SceneSwitch, SwitchRef::KeepPace>();
}

namespace {

// The bench: one button names the scene in its call, two open their switch's own (one set, one not).
const char* kBench = R"({'objects':[
  {'id':1,'name':'Switch','components':[{'type':'SwitchRef.SceneSwitch'}]},
  {'id':2,'name':'Keeper','components':[{'type':'SwitchRef.KeepPace','sceneName':'Other'}]},
  {'name':'ByCall','components':[{'type':'Button','onClick':[
     {'target':{'ref':1,'component':'SwitchRef.SceneSwitch'},'method':'Open','argument':'Other'}]}]},
  {'name':'ByName','components':[{'type':'Button','onClick':[
     {'target':{'ref':2,'component':'SwitchRef.KeepPace'},'method':'OpenScene'}]}]},
  {'name':'Unnamed','components':[{'type':'Button','onClick':[
     {'target':{'ref':1,'component':'SwitchRef.SceneSwitch'},'method':'OpenScene'}]}]}]})";

struct KitSceneSwitch : ::testing::Test {
    engine::testkit::TestWorld world;
    int other = -1;
    void SetUp() override {
        engine::SceneSource src;
        src.name = "Other";
        src.path = "scenes/Other.json";
        src.read = [](std::string&) -> std::optional<std::string> {
            return std::string(R"({"objects":[{"name":"OtherBench"}]})");
        };
        other = engine::SceneManager::AddSource(std::move(src));
    }
    void TearDown() override {
        engine::SceneManager::RemoveSource(other);
        engine::Time::timeScale = 1;
    }
};

TEST_F(KitSceneSwitch, OpensTheNamedSceneAtThePaceItsModuleSays) {
    struct Case {
        const char* button;
        const char* opens;  // the active scene after the press
        float pace;         // the time scale after it (the bench was slowed to 0.2)
        bool warns;
    } cases[] = {{"ByCall", "Other", 1, false},
                 {"ByName", "Other", 0.2f, false},
                 {"Unnamed", "Bench", 0.2f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(world.LoadSceneText(kBench, "Bench").ok);
        world.Step();
        world.log().Clear();
        engine::Time::timeScale = 0.2f;
        engine::GameObject::Find(c.button)->GetComponent<engine::Button>()->Press();
        world.RunFor(0.2f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, c.opens);
        EXPECT_EQ(engine::GameObject::Find("OtherBench") != nullptr, std::string(c.opens) == "Other");
        EXPECT_FLOAT_EQ(engine::Time::timeScale, c.pace);
        const auto& lines = world.log().Lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) {
                                    return l.find("SceneSwitch Switch: no scene to open is set") !=
                                           std::string::npos;
                                }),
                  c.warns ? 1 : 0);
        engine::Time::timeScale = 1;
    }
}

}  // namespace
