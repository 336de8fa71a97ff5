/*
 * Drives an inference panel through a small animator with a down and an up state, and checks when
 * it rises, when it falls and what its notch button may do. Load builds the scene, sets the
 * panel's options and collects the parts that the tests read. Requests go in through
 * ShowInference, SetTexts, the notch or a simulated mouse click; results are read from the texts,
 * the animator's "Up" parameter and its current state. Time passes only through Step and RunFor,
 * so each delay is tested by running the world just short of it or past it.
 */
#include "experiments/kit/panels/InferencePanel.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/HeadlessInput.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"

namespace {

// The panel rests in "Down"; "Up" takes it to "inferencePanelUp", which holds while the panel is up.
const char* kScene = R"({'objects': [
  {'id': 1, 'name': 'Canvas', 'layer': 5, 'components': [{'type': 'Canvas'}], 'children': [
    {'id': 2, 'name': 'InferencePanel', 'rect': {'sizeDelta': [600, 200]},
     'components': [
       {'type': 'Animator', 'runtimeAnimatorController': {'name': 'Panel',
         'parameters': [{'name': 'Up', 'type': 'Bool'}],
         'layers': [{'name': 'Base Layer', 'defaultState': 'Down',
           'states': [{'name': 'Down', 'length': 0.5},
                      {'name': 'inferencePanelUp', 'length': 0.5, 'loop': true}],
           'transitions': [
             {'from': 'Down', 'to': 'inferencePanelUp', 'conditions': [{'mode': 'If', 'parameter': 'Up'}]},
             {'from': 'inferencePanelUp', 'to': 'Down', 'conditions': [{'mode': 'IfNot', 'parameter': 'Up'}]}]}]}},
       {'type': 'kit.InferencePanel', 'FirstClick': FIRST}],
     'children': [
       {'id': 3, 'name': 'Heading', 'rect': {}, 'children': [
          {'id': 6, 'name': 'Label', 'rect': {}, 'components': [{'type': 'TextMesh', 'text': ''}]}]},
       {'id': 4, 'name': 'Formula', 'rect': {}, 'components': [{'type': 'TextMesh', 'text': ''}]},
       {'id': 5, 'name': 'Notch', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}]}]}]}]})";

// Plain pointers to components of the loaded scene, to be used only while the TestWorld passed to
// Load is alive.
struct Panel {
    kit::InferencePanel* panel = nullptr;
    engine::Animator* animator = nullptr;
    engine::TextMesh* heading = nullptr;
    engine::TextMesh* formula = nullptr;
    engine::Button* notch = nullptr;
};

Panel Load(engine::testkit::TestWorld& world, bool firstClick) {
    std::string scene = kScene;
    // FIRST is a placeholder, not valid JSON, and has to be replaced before loading. The search is
    // case-sensitive, so it passes over the field name FirstClick, and 5 is the placeholder's
    // length.
    scene.replace(scene.find("FIRST"), 5, firstClick ? "true" : "false");
    EXPECT_TRUE(world.LoadSceneText(scene).ok);
    world.Step();
    Panel p;
    auto* go = engine::GameObject::Find("Canvas/InferencePanel");
    p.panel = go->GetComponent<kit::InferencePanel>();
    // The profile of a panel whose notch only raises it once allowed.
    p.panel->notchToggles = false;
    // Both options are set in code, not in the scene, so a test that loads kScene without this
    // helper runs with the component's defaults.
    p.panel->threeArgumentSetsFirstClick = false;
    p.animator = go->GetComponent<engine::Animator>();
    p.heading =
        engine::GameObject::Find("Canvas/InferencePanel/Heading/Label")->GetComponent<engine::TextMesh>();
    p.formula = engine::GameObject::Find("Canvas/InferencePanel/Formula")->GetComponent<engine::TextMesh>();
    // With FirstClick false the panel has already switched the notch off by now, so it is looked
    // up with Any instead of Find.
    p.notch = engine::testkit::Any("Canvas/InferencePanel/Notch")->GetComponent<engine::Button>();
    return p;
}

// Reads the animator's state, not the panel's own flag, so it tells whether the slide has really
// begun.
bool Shown(const Panel& p) { return p.animator->GetCurrentAnimatorStateInfo(0).IsName("inferencePanelUp"); }

// Press and release fall in separate frames, so the panel gets an update with the button down and
// another after it is let go.
void ClickAnywhere(engine::testkit::TestWorld& world) {
    engine::HeadlessInput::PressMouse(0);
    world.Step();
    engine::HeadlessInput::ReleaseMouse(0);
    world.Step();
}

}  // namespace

TEST(InferencePanel, FindsItsParts) {
    engine::testkit::TestWorld world;
    Panel p = Load(world, false);
    ASSERT_TRUE(p.panel);
    EXPECT_EQ(p.panel->HeadingText.get(), p.heading);  // the text inside child 0
    EXPECT_EQ(p.panel->MessageText.get(), p.formula);
    EXPECT_EQ(p.panel->NotchButton.get(), p.notch);
    EXPECT_FALSE(Shown(p));
}

TEST(InferencePanel, TextsAtOnceAndSlidesUpAfterTheGivenTime) {
    engine::testkit::TestWorld world;
    Panel p = Load(world, false);
    ASSERT_TRUE(p.panel);
    p.panel->ShowInference("Work done", "W = F \\times d", 2);
    EXPECT_EQ(p.heading->text, "Work done");
    EXPECT_EQ(p.formula->text, "W = F \\times d");
    // UP is the intent and turns true at once, while IsUp stays false until the animator has
    // reached the raised state.
    EXPECT_TRUE(p.panel->UP);

    // The 2 s delay is bracketed: nothing at 1.9 s, raised by 2.1 s.
    world.RunFor(1.9f);
    EXPECT_FALSE(Shown(p)) << "too early";
    EXPECT_FALSE(p.panel->IsUp());
    world.RunFor(0.2f);
    EXPECT_TRUE(Shown(p));
    EXPECT_TRUE(p.panel->IsUp());
    EXPECT_TRUE(p.animator->GetBool("Up"));

    // Any click while up puts it down; it stays down.
    ClickAnywhere(world);
    EXPECT_FALSE(p.panel->UP);
    EXPECT_FALSE(p.animator->GetBool("Up"));
    EXPECT_FALSE(Shown(p));
    world.RunFor(1);
    EXPECT_FALSE(Shown(p));
    EXPECT_EQ(p.heading->text, "Work done");  // the texts stay for the next time
}

TEST(InferencePanel, TextsOnlyAndClicksWhileDownDoNothing) {
    engine::testkit::TestWorld world;
    Panel p = Load(world, false);
    ASSERT_TRUE(p.panel);
    p.panel->SetTexts("Power", "P = W / t");
    EXPECT_EQ(p.heading->text, "Power");
    EXPECT_EQ(p.formula->text, "P = W / t");
    // Setting the texts does not ask for a raise, so the click that follows finds nothing to put
    // down and must not raise the panel either.
    EXPECT_FALSE(p.panel->UP);
    ClickAnywhere(world);
    world.RunFor(1);
    EXPECT_FALSE(Shown(p));
    EXPECT_FALSE(p.animator->GetBool("Up"));
}

TEST(InferencePanel, ARaiseTimedWhileUpLeavesItUp) {
    engine::testkit::TestWorld world;
    Panel p = Load(world, false);
    ASSERT_TRUE(p.panel);
    p.panel->ShowInference("A", "a", 0.5f);
    world.RunFor(0.6f);
    ASSERT_TRUE(Shown(p));
    // The panel is already up when this second raise comes due at 0.5 s. Had the timer toggled it,
    // the panel would be down after the 0.6 s run.
    p.panel->ShowInference("B", "b", 0.5f);
    EXPECT_EQ(p.heading->text, "B");
    world.RunFor(0.6f);
    EXPECT_TRUE(Shown(p));
    EXPECT_TRUE(p.animator->GetBool("Up"));
}

TEST(InferencePanel, TheNotchRaisesItOnlyWhenFirstClickAllows) {
    struct Case {
        bool firstClick;
        bool raised;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        engine::testkit::TestWorld world;
        Panel p = Load(world, c.firstClick);
        ASSERT_TRUE(p.panel);
        // A notch with nothing to bring back waits out of sight.
        EXPECT_EQ(p.notch->gameObject()->activeSelf(), c.firstClick);
        // Invoke calls the listeners directly, which matters in the first case, where the notch
        // object is inactive. The log line is expected in both cases, so the handler runs each
        // time and its own check decides about the raise.
        p.notch->onClick.Invoke();
        EXPECT_TRUE(world.log().Contains("inside Notch"));
        world.Step();
        EXPECT_EQ(Shown(p), c.raised) << c.firstClick;
        EXPECT_EQ(p.animator->GetBool("Up"), c.raised) << c.firstClick;
    }
}

TEST(InferencePanel, TheNotchDoesNothingWhilePanelIsMeantToBeUp) {
    engine::testkit::TestWorld world;
    Panel p = Load(world, true);
    ASSERT_TRUE(p.panel);
    // The raise is 5 s away but UP is already true, so a notch press during the wait must not
    // bring the panel up early.
    p.panel->ShowInference("A", "a", 5);
    p.notch->Press();
    world.Step();
    EXPECT_FALSE(Shown(p));
    world.RunFor(5);
    EXPECT_TRUE(Shown(p));
}

TEST(InferencePanel, KnowsItIsUpByTheClipItPlays) {
    // A state of another name that plays the up clip counts as up.
    engine::testkit::TestWorld world;
    std::string scene = kScene;
    scene.replace(scene.find("FIRST"), 5, "false");
    // This text has to match the state's entry in kScene character for character, or replace
    // throws on the failed find.
    std::string up = "{'name': 'inferencePanelUp', 'length': 0.5, 'loop': true}";
    scene.replace(scene.find(up), up.size(),
                  "{'name': 'Raised', 'clip': 'inferencePanelUp', 'length': 0.5, 'loop': true}");
    // The transitions name their states, so both ends must follow the renaming. 24 and 26 are the
    // lengths of the searched texts, and each loop ends because its replacement no longer contains
    // the pattern.
    for (std::size_t at = scene.find("'to': 'inferencePanelUp'"); at != std::string::npos;
         at = scene.find("'to': 'inferencePanelUp'"))
        scene.replace(at, 24, "'to': 'Raised'");
    for (std::size_t at = scene.find("'from': 'inferencePanelUp'"); at != std::string::npos;
         at = scene.find("'from': 'inferencePanelUp'"))
        scene.replace(at, 26, "'from': 'Raised'");
    ASSERT_TRUE(world.LoadSceneText(scene).ok);
    world.Step();
    auto* go = engine::GameObject::Find("Canvas/InferencePanel");
    auto* panel = go->GetComponent<kit::InferencePanel>();
    auto* animator = go->GetComponent<engine::Animator>();
    ASSERT_TRUE(panel && animator);
    EXPECT_FALSE(panel->IsUp());
    panel->ShowInference("A", "a", 0.5f);
    world.RunFor(0.6f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Raised"));
    // The state is now called Raised, so only its clip name still says inferencePanelUp.
    EXPECT_TRUE(panel->IsUp());
    ClickAnywhere(world);
    EXPECT_FALSE(panel->IsUp());
    EXPECT_FALSE(animator->GetBool("Up"));
}
