/*
 * Checks state machine animators, timeline directors and legacy animations by playing small scenes
 * in a test world and looking at what they called and when. The scenes are text with an
 * AnimRecorder in them; clip events, signals and stopped handlers call its methods by name, and
 * the tests compare its lists. Time moves only when a test steps the world, so the run lengths are
 * picked to end just before or just after an expected moment.
 */
#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Asset.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"

using engine::Animator;
using engine::GameObject;
using engine::Time;

namespace {

// Records the calls the clips and timelines make, with the game time they came at.
class AnimRecorder : public engine::Behaviour {
  public:
    // Mark adds to calls and times together, so equal indexes belong to the same call as long as
    // neither list is cleared alone. Only Hit adds to hits.
    std::vector<std::string> calls;
    std::vector<float> times;
    std::vector<int> hits;
    void Hit(int n) {
        hits.push_back(n);
        Mark("Hit");
    }
    void Note(std::string s) { Mark("Note " + s); }
    void Done() { Mark("Done"); }
    // Records the name of the object passed in, which lets a test see who was handed to the
    // handler.
    void Stopped(engine::Object* who) { Mark(std::string("Stopped ") + (who ? who->GetName() : "null")); }
    void Mark(const std::string& s) {
        calls.push_back(s);
        times.push_back(Time::time);
    }
};

// Makes the type and its methods known by name; the scene texts below attach 'AnimRecorder' as a
// component and name these methods in events, signals and handlers.
QUILLET_REGISTER(AnimationTest) {
    engine::Class<AnimRecorder, engine::Behaviour>("AnimRecorder")
        .Method("Hit", &AnimRecorder::Hit)
        .Method("Note", &AnimRecorder::Note)
        .Method("Done", &AnimRecorder::Done)
        .Method("Stopped", &AnimRecorder::Stopped);
}

// One object with a recorder and an animator whose controller is given.
std::string AnimatorScene(const std::string& controller, const std::string& extra = "") {
    // The controller goes in as raw text, so it can be a whole controller object or a reference
    // such as {'asset': ...}.
    return R"({'objects': [{'id': 1, 'name': 'Panel', 'components': [{'type': 'AnimRecorder'},
        {'type': 'Animator', 'controller': )" +
           controller + "}" + extra + "]}]}";
}

// Idle is the hub from which the parameter tests branch. Heat starts at 0.3, between the limits
// 0.1 and 0.5, so neither Hot nor Cold is entered until a test changes it. Idle's two events spell
// their key once as functionName and once as function, and the first test expects both to be
// called.
const char* kController = R"({'name': 'Panel',
    'parameters': [{'name': 'Jump', 'type': 'Trigger'}, {'name': 'Up', 'type': 'Bool'},
                   {'name': 'Stage', 'type': 'Int'}, {'name': 'Heat', 'type': 'Float', 'defaultFloat': 0.3}],
    'layers': [{'name': 'Base Layer', 'defaultState': 'Idle',
      'states': [
        {'name': 'Idle', 'length': 1, 'loop': true,
         'events': [{'time': 0.25, 'functionName': 'Hit', 'argument': 1}, {'time': 0.75, 'function': 'Hit', 'argument': 2}]},
        {'name': 'Jump', 'length': 1, 'events': [{'time': 0.5, 'functionName': 'Note', 'argument': 'air'},
                                                 {'time': 1, 'functionName': 'Done'}]},
        {'name': 'Up', 'length': 0.5}, {'name': 'Two', 'length': 1}, {'name': 'Many', 'length': 1},
        {'name': 'Hot', 'length': 1}, {'name': 'Cold', 'length': 1},
        {'name': 'Slow', 'length': 2, 'clip': 'slow_clip', 'loop': true}],
      'transitions': [
        {'from': 'AnyState', 'to': 'Jump', 'conditions': [{'mode': 'If', 'parameter': 'Jump'}]},
        {'from': 'Jump', 'to': 'Idle', 'hasExitTime': true, 'exitTime': 1},
        {'from': 'Idle', 'to': 'Up', 'conditions': [{'mode': 'If', 'parameter': 'Up'}]},
        {'from': 'Up', 'to': 'Idle', 'conditions': [{'mode': 'IfNot', 'parameter': 'Up'}]},
        {'from': 'Idle', 'to': 'Two', 'conditions': [{'mode': 'Equals', 'parameter': 'Stage', 'threshold': 2}]},
        {'from': 'Idle', 'to': 'Many', 'conditions': [{'mode': 'Greater', 'parameter': 'Stage', 'threshold': 3}]},
        {'from': 'Idle', 'to': 'Hot', 'conditions': [{'mode': 'Greater', 'parameter': 'Heat', 'threshold': 0.5}]},
        {'from': 'Idle', 'to': 'Cold', 'conditions': [{'mode': 'Less', 'parameter': 'Heat', 'threshold': 0.1}]}]}]})";

// Fixture for the state machine tests. Both pointers are null until Load has run, so each test
// calls it first.
struct AnimatorTest : ::testing::Test {
    engine::testkit::TestWorld world;
    Animator* animator = nullptr;
    AnimRecorder* rec = nullptr;

    // Fetches both pointers again on each call, since those of an earlier Load belong to the
    // earlier scene. It returns void because the ASSERT macros need that; a failing one leaves
    // Load itself, not the test that called it.
    void Load(const std::string& controller = kController) {
        auto r = world.LoadSceneText(AnimatorScene(controller));
        ASSERT_TRUE(r.ok) << r.error;
        GameObject* go = GameObject::Find("Panel");
        ASSERT_NE(go, nullptr);
        animator = go->GetComponent<Animator>();
        rec = go->GetComponent<AnimRecorder>();
        ASSERT_NE(animator, nullptr);
    }
    std::string State() { return animator->GetCurrentAnimatorStateInfo(0).name; }
    float Normalized() { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirTimes) {
    Load();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    // 2.1 s over a 1 s loop is two full passes and 0.1 s of a third, which ends before the event
    // at 0.25. That gives 1, 2 twice.
    world.RunFor(2.1f, 0.01f);
    EXPECT_EQ(rec->hits, (std::vector<int>{1, 2, 1, 2}));
    ASSERT_EQ(rec->times.size(), 4u);
    const float expected[] = {0.25f, 0.75f, 1.25f, 1.75f};
    // The tolerance is one 0.01 s step and a little rounding, since a call is recorded with the
    // time of the frame that reaches it.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(rec->times[i], expected[i], 0.011f) << "call " << i;
    EXPECT_NEAR(Normalized(), 2.1f, 0.02f) << "a looping state counts its passes";

    // A clip that does not loop calls its events once, the end one included.
    rec->calls.clear();
    animator->Play("Jump");
    world.RunFor(0.9f, 0.01f);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Note air"}));
    // At 1.1 s Jump has reached its end event and its exit time of 1. Idle is then only about 0.1
    // s in, short of its first event at 0.25, so no Hit joins the list.
    world.RunFor(0.2f, 0.01f);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Note air", "Done"}));
    EXPECT_EQ(State(), "Idle") << "left at its exit time";
}

TEST_F(AnimatorTest, PlayFromANormalizedTime) {
    Load();
    // Starting at 0.5 skips the event at 0.25. After 0.2 s the clip stands at 0.7, still before
    // the event at 0.75; another 0.1 s takes it past.
    animator->Play("Idle", 0, 0.5f);
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);
    world.RunFor(0.2f, 0.01f);
    EXPECT_TRUE(rec->hits.empty()) << "the event before the start time is skipped";
    world.RunFor(0.1f, 0.01f);
    EXPECT_EQ(rec->hits, (std::vector<int>{2}));

    float before = Normalized();
    // Without a start time, Play on the current state changes nothing; with an explicit 0, as two
    // lines further down, it starts the state over.
    animator->Play("Idle");
    EXPECT_FLOAT_EQ(Normalized(), before) << "a state already playing goes on";
    animator->Play("Idle", 0, 0);
    EXPECT_FLOAT_EQ(Normalized(), 0);
    animator->Play("Slow", -1, 0.25f);
    EXPECT_EQ(State(), "Slow");
    EXPECT_FLOAT_EQ(Normalized(), 0.25f);
    ASSERT_EQ(animator->GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip->name, "slow_clip");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].clip->length, 2);
}

TEST_F(AnimatorTest, TriggersConsumeThemselves) {
    Load();
    // A trigger reads as true through GetBool until a transition takes it. The AnyState transition
    // does so in the first step.
    animator->SetTrigger("Jump");
    EXPECT_TRUE(animator->GetBool("Jump"));
    world.Step();
    EXPECT_EQ(State(), "Jump");
    EXPECT_FALSE(animator->GetBool("Jump")) << "used up by the transition";
    // Long enough for the 1 s Jump to reach its exit time. Had the trigger stayed set, the
    // AnyState transition would have led straight back to Jump.
    world.RunFor(1.1f);
    EXPECT_EQ(State(), "Idle") << "no second jump from the same trigger";
    world.RunFor(1);
    EXPECT_EQ(State(), "Idle");

    // Both calls come before the next step, so no transition gets to see the trigger.
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    world.RunFor(0.5f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, BoolIntAndFloatTransitions) {
    struct Case {
        const char* what;
        std::function<void(Animator*)> set;
        const char* state;
    };
    // Each row sets one parameter and names the state expected one step later. The Stage rows 3
    // and 4 sit on both sides of the Greater threshold 3, which shows that an equal value is not
    // enough.
    std::vector<Case> cases = {
        {"bool on", [](Animator* a) { a->SetBool("Up", true); }, "Up"},
        {"int equals", [](Animator* a) { a->SetInteger("Stage", 2); }, "Two"},
        {"int greater", [](Animator* a) { a->SetInteger("Stage", 4); }, "Many"},
        {"int not enough", [](Animator* a) { a->SetInteger("Stage", 3); }, "Idle"},
        {"float greater", [](Animator* a) { a->SetFloat("Heat", 0.9f); }, "Hot"},
        {"float less", [](Animator* a) { a->SetFloat("Heat", 0.05f); }, "Cold"},
        {"float between", [](Animator* a) { a->SetFloat("Heat", 0.3f); }, "Idle"},
    };
    for (auto& c : cases) {
        // A new scene for each row puts the parameters back to their defaults; otherwise a value
        // set by one row would steer the next.
        Load();
        c.set(animator);
        world.Step();
        EXPECT_EQ(State(), c.state) << c.what;
    }
    Load();
    animator->SetBool("Up", true);
    // The step in between is needed to enter Up, as the way back starts from that state.
    world.Step();
    animator->SetBool("Up", false);
    world.Step();
    EXPECT_EQ(State(), "Idle") << "bool off goes back";
    EXPECT_EQ(animator->GetInteger("Stage"), 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("Heat"), 0.3f) << "the default value";
}

// Follows one looping state of 2 s through changes of speed and clock, without restarting it, so
// each expected value builds on the one before.
TEST_F(AnimatorTest, NormalizedTimeFollowsSpeedsAndTimeScale) {
    Load();
    animator->Play("Slow", 0, 0);  // 2 s long
    world.RunFor(1, 0.01f);
    EXPECT_NEAR(Normalized(), 0.5f, 0.01f);
    // At speed 2, half a second plays 1 s of the clip, which adds 0.5 to the 0.5 reached so far.
    animator->speed = 2;
    world.RunFor(0.5f, 0.01f);
    EXPECT_NEAR(Normalized(), 1.0f, 0.01f);
    animator->speed = 0;
    world.RunFor(1, 0.01f);
    EXPECT_NEAR(Normalized(), 1.0f, 0.01f) << "speed 0 holds the state";
    animator->speed = 1;
    // One second at a time scale of 0.25 is 0.25 s of game time, an eighth of the clip: 1.0
    // becomes 1.125.
    Time::timeScale = 0.25f;
    world.RunFor(1, 0.01f);
    EXPECT_NEAR(Normalized(), 1.125f, 0.01f) << "game time drives it";
    // The time scale is still 0.25, yet the full second now counts and adds 0.5, giving 1.625.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    world.RunFor(1, 0.01f);
    EXPECT_NEAR(Normalized(), 1.625f, 0.01f) << "real time when asked";
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2);
}

TEST_F(AnimatorTest, DeactivatingResetsUnlessKeptAndDisabledAnimatorsStandStill) {
    Load();
    animator->SetBool("Up", true);
    world.Step();
    EXPECT_EQ(State(), "Up");
    // By default, going inactive and active again returns the animator to its default state and
    // clears the parameters, with no step in between.
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FALSE(animator->GetBool("Up"));

    // With this flag both state and parameters outlast the inactive second. Up has to stay true as
    // well, since the transition back to Idle fires once it is false.
    animator->keepAnimatorStateOnDisable = true;
    animator->SetBool("Up", true);
    world.Step();
    animator->gameObject()->SetActive(false);
    world.RunFor(1);
    animator->gameObject()->SetActive(true);
    EXPECT_EQ(State(), "Up");
    EXPECT_TRUE(animator->GetBool("Up"));

    animator->Play("Slow", 0, 0);
    // Disabling the component, unlike deactivating its object, leaves the state as it was; the
    // second that passes does not move it.
    animator->set_enabled(false);
    world.RunFor(1);
    EXPECT_FLOAT_EQ(Normalized(), 0) << "a disabled animator does not play";
}

// Covers two ways a bad name is met: unknown states and parameters are logged while the scene
// keeps running, but an unknown parameter type makes the load itself fail.
TEST_F(AnimatorTest, BadNamesAreDiagnosedAndChangeNothing) {
    Load();
    animator->Play("Nowhere");
    animator->SetTrigger("Missing");
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(world.log().Contains("state 'Nowhere' could not be found"));
    EXPECT_TRUE(world.log().Contains("parameter 'Missing' does not exist"));

    Load(
        R"({'layers': [{'states': [{'name': 'A'}], 'transitions': [{'from': 'A', 'to': 'Ghost', 'hasExitTime': true}]}]})");
    // The load accepts the unknown target. The message comes once the exit time is reached, and
    // the animator stays in A.
    world.RunFor(2);
    EXPECT_EQ(State(), "A");
    EXPECT_TRUE(world.log().Contains("transition to unknown state 'Ghost'"));

    auto r = world.LoadSceneText(AnimatorScene(R"({'parameters': [{'name': 'x', 'type': 'Colour'}]})"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Colour"), std::string::npos) << r.error;
}

TEST_F(AnimatorTest, EventsAddedAtRunTimeAndControllerFromAFile) {
    Load();
    engine::AnimationEvent e;
    e.time = 0.5f;
    e.functionName = "Note";
    e.stringParameter = "late";
    // The first clip is Idle's. At 0.6 s its own event at 0.25 and the added one at 0.5 have
    // fired, while the one at 0.75 is still ahead.
    animator->runtimeAnimatorController->animationClips()[0]->AddEvent(e);
    world.RunFor(0.6f, 0.01f);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Hit", "Note late"}));

    // Supplies the file's text from memory and answers nullopt for other paths.
    int provider = engine::Assets::AddProvider([](const std::string& path) -> std::optional<std::string> {
        if (path != "anim/door.json") return std::nullopt;
        return std::string(R"({"name": "Door", "layers": [{"states": [{"name": "Closed"}, {"name": "Open"}],
            "transitions": [{"from": "Closed", "to": "Open", "hasExitTime": true, "exitTime": 0.5}]}]})");
    });
    auto r = world.LoadSceneText(AnimatorScene("{'asset': 'anim/door.json'}"));
    // Removed before the ASSERT, which would leave the test on a failed load and keep the provider
    // registered for later tests. The controller has been read by then.
    engine::Assets::RemoveProvider(provider);
    ASSERT_TRUE(r.ok) << r.error;
    animator = GameObject::Find("Panel")->GetComponent<Animator>();
    EXPECT_EQ(State(), "Closed");
    world.RunFor(0.6f);
    EXPECT_EQ(State(), "Open");
}

// Fixture for the timeline tests: a 4 s director on Anode calls the recorder on Manager through
// references in the scene, a Note at 1 s and Stopped at the end.
struct DirectorTest : ::testing::Test {
    engine::testkit::TestWorld world;
    engine::PlayableDirector* director = nullptr;
    AnimRecorder* rec = nullptr;

    // wrap goes in as the extrapolationMode, which decides what happens at 4 s. The stopped
    // handler has no argument of its own, so it receives what the event passes, the director.
    void Load(const std::string& wrap, bool playOnAwake) {
        auto r = world.LoadSceneText(R"({'objects': [
            {'id': 1, 'name': 'Manager', 'components': [{'type': 'AnimRecorder'}]},
            {'id': 2, 'name': 'Anode', 'components': [{'type': 'PlayableDirector', 'duration': 4, 'extrapolationMode': ')" +
                                     wrap + "', 'playOnAwake': " + (playOnAwake ? "true" : "false") + R"(,
              'signals': [{'time': 1, 'onReached': [{'target': {'ref': 1, 'component': 'AnimRecorder'}, 'method': 'Note', 'argument': 'bulb'}]}],
              'stopped': [{'target': {'ref': 1, 'component': 'AnimRecorder'}, 'method': 'Stopped'}]}]}]})");
        ASSERT_TRUE(r.ok) << r.error;
        director = GameObject::Find("Anode")->GetComponent<engine::PlayableDirector>();
        rec = GameObject::Find("Manager")->GetComponent<AnimRecorder>();
    }
};

TEST_F(DirectorTest, FiresStoppedAtItsEndWithItself) {
    Load("None", true);
    int codeHeard = 0;
    // Adds 1 only when the listener is handed this same director, so a count of 1 proves both one
    // call and the right argument.
    director->stopped.AddListener([&](engine::PlayableDirector* d) { codeHeard += d == director; });
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    // 3.9 s and then 4.1 s bracket the duration of 4 s, so Stopped can only have come in the
    // second run.
    world.RunFor(3.9f, 0.01f);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Note bulb"}));
    world.RunFor(0.2f, 0.01f);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Note bulb", "Stopped Anode"}));
    EXPECT_NEAR(rec->times.back(), 4, 0.011f);
    EXPECT_EQ(codeHeard, 1);
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    EXPECT_EQ(director->time, 0);
    world.RunFor(5);
    EXPECT_EQ(codeHeard, 1) << "stops once";
}

TEST_F(DirectorTest, HoldLoopPauseAndStop) {
    Load("Hold", false);
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    director->Play();
    // Two seconds past the end the time stays at 4 and the state is still Playing, so no Stopped
    // has been sent; it takes the Stop below to send it.
    world.RunFor(6);
    EXPECT_EQ(director->time, 4) << "holds the last frame";
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Note bulb"}));
    director->Stop();
    EXPECT_EQ(rec->calls.back(), "Stopped Anode") << "stopping a started timeline tells";
    director->Stop();
    EXPECT_EQ(rec->calls.size(), 2u) << "stopping a stopped one does not";

    Load("Loop", false);
    director->Play();
    // Passes of 4 s put the signal at 1, 5 and 9 s, so 9.5 s holds three of them.
    world.RunFor(9.5f, 0.01f);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Note bulb", "Note bulb", "Note bulb"}))
        << "once per pass";
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    director->Pause();
    double at = director->time;
    world.RunFor(1);
    EXPECT_EQ(director->time, at);
    director->Resume();
    // Resumes about 1.5 s into the third pass, and half a second more stays short of the wrap at 4
    // s, so the time must have grown.
    world.RunFor(0.5f);
    EXPECT_GT(director->time, at);
}

struct LegacyAnimationTest : ::testing::Test {
    engine::testkit::TestWorld world;
};

// The component starts disabled so that the test can see the default clip begin at the moment of
// enabling. Lift's only event sits exactly at its end of 2 s, which also checks that a clip ending
// there still calls it.
TEST_F(LegacyAnimationTest, PlaysClipsByNameAndEnds) {
    auto r = world.LoadSceneText(
        R"({'objects': [{'id': 1, 'name': 'Bottle', 'components': [{'type': 'AnimRecorder'},
        {'type': 'Animation', 'enabled': false, 'clip': {'name': 'Lift', 'length': 2, 'events': [{'time': 2, 'functionName': 'Done'}]},
         'clips': [{'name': 'Spin', 'length': 1, 'loop': true}]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    GameObject* go = GameObject::Find("Bottle");
    auto* anim = go->GetComponent<engine::Animation>();
    auto* rec = go->GetComponent<AnimRecorder>();
    EXPECT_FALSE(anim->isPlaying());
    anim->set_enabled(true);
    EXPECT_TRUE(anim->IsPlaying("Lift")) << "enabling plays the default clip";
    world.RunFor(1.9f, 0.01f);
    EXPECT_TRUE(rec->calls.empty());
    world.RunFor(0.2f, 0.01f);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Done"}));
    EXPECT_FALSE(anim->isPlaying()) << "a clip played once ends";

    EXPECT_TRUE(anim->Play("Spin"));
    // Three passes of the 1 s clip: a looping one does not end by itself.
    world.RunFor(3);
    EXPECT_TRUE(anim->IsPlaying("Spin"));
    EXPECT_FALSE(anim->IsPlaying("Lift"));
    (*anim)["Spin"]->speed = 0;
    (*anim)["Spin"]->SetNormalizedTime(0.5f);
    // With speed 0 the clip still plays but does not advance, so the position set by hand stays
    // through a full second.
    world.RunFor(1);
    EXPECT_FLOAT_EQ((*anim)["Spin"]->normalizedTime(), 0.5f) << "scrubbed by hand";
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->Play("Nothing"));
}

}  // namespace
