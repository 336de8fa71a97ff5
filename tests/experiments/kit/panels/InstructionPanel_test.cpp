// The instruction panel: only the latest message slides in, after its delay and once the lab's
// inference panel is down; a press slides it away and frees the notch 0.3 s later; the notch brings
// the last message back; where the lab says so, "ResetInstruction" cancels a message still waiting.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/HeadlessInput.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/panels/InstructionPanel.h"

namespace {

// The channel has to equal the "bus" value in the scene and the first argument of TriggerEvent, or
// the reset tests would not reach the panel.
class PanelBus : public kit::ModuleEventBus {
  public:
    std::string Channel() const override { return "PanelLab"; }
};

// A panel whose lab's inference panel is up while `inferenceUp` says so.
class WaitingPanel : public kit::InstructionPanel {
  public:
    bool inferenceUp = false;

  protected:
    // Stands in for a lab's own answer, so a test can hold a message back or let it go by setting
    // a flag.
    bool InferenceUp() const override { return inferenceUp; }
};

// Makes both test classes known under the names that the scene uses as component types; each is
// registered with its base class.
QUILLET_REGISTER(KitInstructionPanelTest) {
    engine::Class<PanelBus, kit::ModuleEventBus>("test.PanelBus");
    engine::Class<WaitingPanel, kit::InstructionPanel>("test.WaitingPanel");
}

const char* kScene = R"({"objects": [
  {"name": "Bus", "components": [{"type": "test.PanelBus"}]},
  {"id": 1, "name": "Panel", "components": [
    {"type": "Animator", "runtimeAnimatorController": {"name": "Panel", "layers": [{"name": "Base Layer",
      "states": [{"name": "Idle", "length": 0.3}, {"name": "StartInstructionOut", "length": 0.3}],
      "transitions": [{"from": "Idle", "to": "StartInstructionOut", "conditions": [{"mode": "If", "parameter": "IN"}]},
                      {"from": "StartInstructionOut", "to": "Idle", "conditions": [{"mode": "IfNot", "parameter": "IN"}]}],
      "defaultState": "Idle"}], "parameters": [{"name": "IN", "type": "Bool"}]}},
    {"type": "test.WaitingPanel", "bus": "PanelLab", "NotchButton": {"ref": 3, "component": "Button"}}],
   "children": [{"name": "Message", "components": [{"type": "Text", "text": ""}]},
                {"id": 3, "name": "Notch", "components": [{"type": "Button"}]}]}]})";

struct Panel : ::testing::Test {
    engine::testkit::TestWorld world;
    WaitingPanel* panel = nullptr;
    void SetUp() override { Load(false); }
    // A null panel would crash the tests, so a scene that fails to load stops here with the
    // loader's error.
    void Load(bool hearsReset) {
        std::string scene = kScene;
        // 17 is the length of the searched text. The new field goes in right after it, before the
        // comma that follows in the scene, so the JSON stays valid.
        if (hearsReset) scene.replace(scene.find("\"bus\": \"PanelLab\""), 17, "\"bus\": \"PanelLab\", \"hearsResetInstruction\": true");
        auto r = world.LoadSceneText(scene, "Panel");
        ASSERT_TRUE(r.ok) << r.error;
        panel = engine::testkit::Obj("Panel")->GetComponent<WaitingPanel>();
        world.Step();
    }
    void PressAnywhere() {
        engine::HeadlessInput::Click({10, 10});
        world.Step();
        world.Step();
    }
};

TEST_F(Panel, OnlyTheLatestMessageSlidesInAfterItsDelay) {
    panel->StartInstruction("first", 3);
    world.RunFor(1);
    panel->StartInstruction("second", 3);
    // The first message was due at 3 s and the second, given at 1 s, is due at 4 s. This run ends
    // at 3.5 s, between the two, and the next one at 4.3 s.
    world.RunFor(2.5f);
    EXPECT_FALSE(panel->IsShown()) << "the first wait no longer shows it";
    world.RunFor(0.8f);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->Message(), "second");
}

TEST_F(Panel, APressSlidesItAwayAndTheNotchBringsItBackOnceAMessageWasGiven) {
    // No message has been given yet, so asking for the panel must leave it hidden.
    panel->SetActiveInference();
    world.RunFor(0.5f);
    EXPECT_FALSE(panel->IsShown()) << "nothing to bring back yet";
    panel->FirstClick = true;
    panel->StartInstruction("read me", 0);
    world.RunFor(0.5f);
    ASSERT_TRUE(panel->IsShown());
    // The notch is locked while the message is on screen.
    EXPECT_FALSE(panel->NotchButton->interactable);
    PressAnywhere();
    world.RunFor(0.1f);
    // UP drops with the press, but the notch stays locked for now: about 0.1 s has passed here,
    // and about 0.4 s at the next check.
    EXPECT_FALSE(panel->UP);
    EXPECT_FALSE(panel->NotchButton->interactable);
    world.RunFor(0.3f);
    EXPECT_TRUE(panel->NotchButton->interactable) << "the notch is free 0.3 s after the press";
    world.RunFor(0.5f);
    EXPECT_FALSE(panel->IsShown());
    panel->NotchButton->onClick.Invoke();
    world.RunFor(0.5f);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->Message(), "read me");
}

TEST_F(Panel, AMessageWaitsForTheInferencePanelAndAResetCancelsItWhereTheLabSaysSo) {
    panel->inferenceUp = true;
    panel->StartInstruction("after the inference", 0.5f);
    // The run is far longer than the 0.5 s delay, so only the raised inference panel can be
    // holding the message back.
    world.RunFor(2);
    EXPECT_FALSE(panel->IsShown());
    // StartInstruction is not called again: the waiting message has to notice the change and show
    // by itself.
    panel->inferenceUp = false;
    world.RunFor(1);
    EXPECT_TRUE(panel->IsShown());
}

// Overriding SetUp replaces the base version, so the scene is loaded once, with the reset option
// on.
struct PanelHearingReset : Panel {
    void SetUp() override { Load(true); }
};

// A reset cancels a waiting message only where the lab says so.
TEST_F(Panel, AResetLeavesAWaitingMessageAlone) {
    // The reset arrives before the 1 s delay is over, and the run then goes past it.
    // PanelHearingReset repeats the same steps, so the scene option alone accounts for the
    // different outcome.
    panel->StartInstruction("still comes", 1);
    kit::ModuleEventBus::TriggerEvent("PanelLab", "ResetInstruction", std::string());
    world.RunFor(1.5f);
    EXPECT_TRUE(panel->IsShown());
}

TEST_F(PanelHearingReset, AResetCancelsAWaitingMessage) {
    panel->StartInstruction("cancelled", 1);
    kit::ModuleEventBus::TriggerEvent("PanelLab", "ResetInstruction", std::string());
    world.RunFor(1.5f);
    EXPECT_FALSE(panel->IsShown());
    // The log line shows that the reset was heard, so the hidden panel is not merely a late one.
    EXPECT_TRUE(world.log().Contains("Resetting instruction"));
}

}  // namespace
