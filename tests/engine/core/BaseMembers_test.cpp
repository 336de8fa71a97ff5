// A class registers the fields and methods it inherits under its own name, as a module's thin class
// names its kit base's members: a scene writes them and calls them by name on the derived class.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"

namespace {

class Burner : public engine::Behaviour {
  public:
    int heat = 0;
    void Turn(int by) { heat += by; }
};
class BenchBurner : public Burner {};

QUILLET_REGISTER(BaseMembersTest) {
    engine::Class<BenchBurner, engine::Behaviour>("BaseMembers.BenchBurner")
        .Field("flame", &BenchBurner::heat)
        .Method("TurnUp", &BenchBurner::Turn);
}

TEST(BaseMembers, AnInheritedFieldAndMethodWorkUnderTheDerivedName) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world
                    .LoadSceneText(R"({'objects':[{'name':'B','components':[{'type':'BaseMembers.BenchBurner',
        'flame':5}]}]})")
                    .ok);
    auto* burner = engine::GameObject::Find("B")->GetComponent<BenchBurner>();
    ASSERT_NE(burner, nullptr);
    EXPECT_EQ(burner->heat, 5);
    EXPECT_TRUE(engine::CallMethod(burner, "TurnUp", engine::Arg(3)));
    EXPECT_EQ(burner->heat, 8);
}

}  // namespace
