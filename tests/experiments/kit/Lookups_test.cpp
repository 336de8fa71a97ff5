// The kit's look-ups by index and by name: a look-up that finds nothing says once what was asked
// for, where, and by which class on which object, however many frames ask again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace LookupRef {

inline constexpr char kModule[] = "LookupRef";
using Lab = kit::Module<kModule>;

// Asks every frame for what its scene lacks.
class Asker : public Lab::Thin<Asker, engine::Behaviour, "Asker"> {
  public:
    engine::Ref<engine::GameObject> stand;
    void Update() override {
        kit::Child(stand.get(), 3);
        kit::ChildPath(stand.get(), {0, 2});
        kit::FindActive("Shelf");
        kit::ChildIfAny(stand.get(), 5);
        kit::FindAnyIfAny("Cupboard");
    }
};

}  // namespace LookupRef

QUILLET_REGISTER(LookupRefModule) {
    kit::ClassOf<LookupRef::Lab, LookupRef::Asker>().Field("stand", &LookupRef::Asker::stand);
}

namespace {

const char* kScene = R"({'objects':[
  {'id':1,'name':'Stand','children':[{'name':'Clamp'}]},
  {'name':'Shelf','active':false},
  {'name':'Asker','components':[{'type':'LookupRef.Asker','stand':{'ref':1}}]}]})";

long Count(const engine::Log::Capture& log, const std::string& fragment) {
    const auto& lines = log.Lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

TEST(KitLookups, AMissNamesThePathTheObjectAndTheAskerOnce) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(kScene, "Lookups").ok);
    for (int i = 0; i < 10; ++i) world.Step();
    const std::string by = ", asked by LookupRef.Asker on 'Asker'";
    EXPECT_EQ(Count(world.log(), "no child 3 under 'Stand' (it has 1)" + by), 1);
    EXPECT_EQ(
        Count(world.log(), "no child path 0/2 under 'Stand': 'Stand/Clamp' has no child 2 (it has 0)" + by),
        1);
    EXPECT_EQ(Count(world.log(), "no active object 'Shelf' in the scene" + by), 1);
    // What a scene may lack by design is asked for silently.
    EXPECT_EQ(Count(world.log(), "no child 5"), 0);
    EXPECT_EQ(Count(world.log(), "Cupboard"), 0);
}

TEST(KitLookups, FindAnyReachesInactiveObjectsAndNamesItsCaller) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(R"({'objects':[{'name':'Shelf','active':false}]})", "Shelf").ok);
    engine::GameObject* shelf = kit::FindAny("Shelf");
    ASSERT_NE(shelf, nullptr);
    EXPECT_FALSE(shelf->activeSelf());
    EXPECT_EQ(kit::FindAny("Cupboard", shelf), nullptr);
    EXPECT_EQ(Count(world.log(), "no object 'Cupboard' in the scene, asked by 'Shelf'"), 1);
    // A look-up under nothing is not reported again: the miss that made it null was.
    world.log().Clear();
    EXPECT_EQ(kit::Child(nullptr, 0), nullptr);
    EXPECT_TRUE(world.log().Lines().empty());
}

TEST(KitLookups, ShowIsSafeOnNothing) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(R"({'objects':[{'name':'Lamp'}]})", "Lamp").ok);
    engine::Ref<engine::GameObject> lamp = kit::FindAny("Lamp");
    kit::Show(lamp, false);
    EXPECT_FALSE(lamp->activeSelf());
    kit::Show(engine::Ref<engine::GameObject>(), true);
    kit::Show(static_cast<engine::GameObject*>(nullptr), true);
}

}  // namespace
