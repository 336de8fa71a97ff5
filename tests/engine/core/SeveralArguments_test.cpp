// Methods of several parameters called by name: from code, from a scene's event listeners (with
// one static argument each), on a component or on its object, and what is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::Arg;
using engine::GameObject;

// One log shared by all the tests here. The methods of Mixer append to it and the tests compare
// its content, so both the order and the number of entries matter.
std::vector<std::string> calls;

class Mixer : public engine::Behaviour {
  public:
    // Only SetBoth writes these two flags. It logs nothing, so a test has to read the flags to see
    // that it ran.
    bool first = false, second = false;
    engine::Event<> onPress;
    void Mix(int amount, std::string what, bool stir) {
        calls.push_back("mix " + std::to_string(amount) + " " + what + (stir ? " stirred" : " still"));
    }
    void Pour(float litres, Mixer* into) {
        // The cast drops the fraction, so 1.5 litres are logged as "pour 1". A null target is
        // logged as "nothing" instead of being followed.
        calls.push_back("pour " + std::to_string(static_cast<int>(litres)) + " into " +
                        (into ? into->gameObject()->name : std::string("nothing")));
    }
    // The first entry is logged before any wait, so it shows that the routine has started, and
    // "heated" shows that it ran to its end. There is one wait of a second per count: Heat(2, 90)
    // waits twice, and zero seconds would log both entries without waiting.
    engine::Routine Heat(int seconds, int degrees) {
        calls.push_back("heat to " + std::to_string(degrees));
        for (int i = 0; i < seconds; ++i) co_await engine::WaitForSeconds(1);
        calls.push_back("heated");
    }
    void One(int n) { calls.push_back("one " + std::to_string(n)); }
    void Press() { onPress.Invoke(); }
};

QUILLET_REGISTER(SeveralArgumentsTest) {
    // The scene texts below use this name both as a component's type and in listener targets, so
    // it has to change in all those places together. SetBoth and MixTwo have no member function of
    // their own: they exist only as the lambdas given here, and can be reached by name alone.
    engine::Class<Mixer, engine::Behaviour>("SeveralArguments.Mixer")
        .Field("onPress", &Mixer::onPress)
        .Method("Mix", &Mixer::Mix)
        .Method("Pour", &Mixer::Pour)
        .Method("Heat", &Mixer::Heat)
        .Method("One", &Mixer::One)
        .Call<bool, bool>("SetBoth",
                          [](Mixer& m, bool a, bool b) {
                              m.first = a;
                              m.second = b;
                          })
        .Call("MixTwo", [](Mixer& m) { m.Mix(2, "water", true); });
}

struct SeveralArguments : ::testing::Test {
    engine::testkit::TestWorld world;
    // The log is a global and outlives each test's fixture, so without this a test would start
    // with the entries of the one before.
    void SetUp() override { calls.clear(); }
    Mixer* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Mixer>(); }
};

TEST_F(SeveralArguments, CodeCallsByNameWithOneArgumentPerParameter) {
    Mixer* m = Make("Bowl");
    Mixer* jug = Make("Jug");
    // Each row is one call by name: whether it should be accepted, and the single entry it should
    // leave. In the second row the text "3" arrives as the int 3 and the number 0 as false, which
    // gives "mix 3 sugar still".
    struct Case {
        const char* method;
        std::vector<Arg> args;
        bool ok;
        const char* heard;  // "" when nothing is called
    } cases[] = {
        {"Mix", {Arg(2), Arg("salt"), Arg(true)}, true, "mix 2 salt stirred"},
        {"Mix", {Arg("3"), Arg("sugar"), Arg(0)}, true, "mix 3 sugar still"},  // converted like one argument
        {"Pour", {Arg(1.5), Arg(static_cast<engine::Object*>(jug))}, true, "pour 1 into Jug"},
        {"Mix", {Arg(2), Arg("salt")}, false, ""},                     // one short
        {"Mix", {Arg(2), Arg("salt"), Arg(true), Arg(4)}, false, ""},  // one over
        {"Mix", {Arg("two"), Arg("salt"), Arg(true)}, false, ""},      // not a whole number
        {"One", {Arg(5)}, true, "one 5"},                              // a list of one for one
        {"One", {Arg(5), Arg(6)}, false, ""},
        {"MixTwo", {}, true, "mix 2 water stirred"},  // a call of none with its argument bound
        {"MixTwo", {Arg(1), Arg(2)}, false, ""},
        {"Missing", {Arg(1), Arg(2)}, false, ""},
    };
    for (const Case& c : cases) {
        // The whole log is compared for each row, so entries of earlier rows must be gone.
        calls.clear();
        EXPECT_EQ(engine::CallMethodWithArgs(m, c.method, c.args), c.ok) << c.method << " " << c.args.size();
        // An empty text stands for an empty log, so a refused call must not have run the method at
        // all, not merely have returned false.
        EXPECT_EQ(calls, std::string(c.heard).empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.heard})
            << c.method;
    }
    // The check for an empty log after this call relies on the last row of the table logging
    // nothing. If a row that is accepted were put last, its entry would still be there.
    EXPECT_FALSE(engine::CallMethod(m, "Mix", Arg(2))) << "a method of three does not take one";
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(engine::CallMethodWithArgs(m, "SetBoth", {Arg(true), Arg("false")}));
    EXPECT_TRUE(m->first);
    EXPECT_FALSE(m->second);
}

TEST_F(SeveralArguments, ARoutineOfSeveralParametersIsStartedOnItsObject) {
    Mixer* m = Make("Pan");
    // True here means that the routine was started; it still has its two waits ahead of it.
    EXPECT_TRUE(engine::CallMethodWithArgs(m, "Heat", {Arg(2), Arg(90)}));
    EXPECT_EQ(calls, std::vector<std::string>{"heat to 90"});
    // Two waits of one second fit into 2.5 seconds with half a second to spare, so the check does
    // not hang on the exact frame in which the last wait ends.
    world.RunFor(2.5f);
    EXPECT_EQ(calls.back(), "heated");
}

// Pressing Button calls three methods on Bowl, in the order listed. The second listener names only
// the object, not a component, and passes Button's own Mixer as the argument, hence "into Button".
const char* kScene = R"({"objects":[
  {"id":1,"name":"Button","components":[{"type":"SeveralArguments.Mixer","onPress":[
     {"target":{"ref":2,"component":"SeveralArguments.Mixer"},"method":"Mix","arguments":[4,"flour",false]},
     {"target":{"ref":2},"method":"Pour","arguments":[2,{"ref":1,"component":"SeveralArguments.Mixer"}]},
     {"target":{"ref":2,"component":"SeveralArguments.Mixer"},"method":"SetBoth","arguments":[true,true]}]}]},
  {"id":2,"name":"Bowl","components":[{"type":"SeveralArguments.Mixer"}]}]})";

TEST_F(SeveralArguments, SceneListenersGiveEachParameterItsArgumentAndClonesKeepThem) {
    auto r = world.LoadSceneText(kScene);
    // This must stop the test on failure, since the lines after it follow the pointers returned by
    // Find without checking them.
    ASSERT_TRUE(r.ok) << r.error;
    auto* button = GameObject::Find("Button")->GetComponent<Mixer>();
    button->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"mix 4 flour still", "pour 2 into Button"}))
        << "on the object, its component with the method is called";
    // The third listener leaves no entry in the log, so the flag, false until then, shows that it
    // ran.
    EXPECT_TRUE(GameObject::Find("Bowl")->GetComponent<Mixer>()->second);
    // Cleared so that the count below covers the copy's listeners alone: one entry from Mix and
    // one from Pour, with SetBoth silent.
    calls.clear();
    GameObject* copy = engine::Instantiate(GameObject::Find("Button"));
    copy->GetComponent<Mixer>()->Press();
    EXPECT_EQ(calls.size(), 2u) << "a copy keeps the listeners with their arguments";
    EXPECT_EQ(calls.front(), "mix 4 flour still");
}

TEST_F(SeveralArguments, AListenerWhoseArgumentsDoNotFitItsMethodRefusesTheScene) {
    // Builds a scene of one object whose listener targets that object's own Mixer. The target can
    // therefore be found in every row, and only the arguments are at fault.
    auto scene = [](const std::string& listener) {
        return R"({"objects":[{"id":1,"name":"A","components":[{"type":"SeveralArguments.Mixer","onPress":[)" +
               listener + "]}]}]}";
    };
    // Ends in a comma because each row adds its method and arguments straight after it.
    auto target = std::string(R"("target":{"ref":1,"component":"SeveralArguments.Mixer"},)");
    // The second member is a fragment to be found in the error, not the whole message. A single
    // "argument" counts as one, while a list holding one value is refused for its length: Mix with
    // [1] reports "a list of two or more", not a count of 1 against 3.
    struct Case {
        std::string listener;
        const char* expect;
    } cases[] = {
        {"{" + target + R"("method":"Mix"})", "takes 3 argument(s), not 0"},
        {"{" + target + R"("method":"Mix","argument":2})", "takes 3 argument(s), not 1"},
        {"{" + target + R"("method":"Mix","arguments":[1,"a"]})", "takes 3 argument(s), not 2"},
        {"{" + target + R"("method":"One","arguments":[1,2]})", "takes 1 argument(s), not 2"},
        {"{" + target + R"("method":"Mix","arguments":[1]})", "a list of two or more"},
        {"{" + target + R"("method":"Mix","arguments":[1,null,true]})", "an argument is empty"},
        {"{" + target + R"("method":"Mix","argument":1,"arguments":[1,"a",true]})", "either"},
        {"{" + target + R"("method":"Mix","arguments":[1,"a",[true]]})", "unsupported event argument"},
    };
    for (const Case& c : cases) {
        auto r = engine::SceneManager::LoadSceneFromText(scene(c.listener), "Bad.json");
        EXPECT_FALSE(r.ok) << c.listener;
        EXPECT_NE(r.error.find(c.expect), std::string::npos) << r.error;
        // A refused scene must leave no object behind. Every row uses the name A, so a leftover
        // would also show up in the rows after it.
        EXPECT_EQ(GameObject::Find("A"), nullptr);
    }
}

}  // namespace
