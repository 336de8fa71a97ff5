#pragma once
// The potential divider's scene, loaded headless at a fixed step, with what a student does and sees.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "tests/experiments/LabScene.h"

namespace divider_test {

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/potential_divider/scenes/PotentialDivider.json";

using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::TextOf;

inline const std::string kList = "Canvas/CircuitList/CircuitListContent/";
inline std::string Live(int n) { return "Bench/CircuitPlace/Circuit" + std::to_string(n) + "(Clone)/"; }

struct DividerLab : lab_test::LabScene {
    void SetUp() override { Load(); }
    void Load() { LoadLab(kScene, 0.5f); }
    void Choose(int n) {
        Click(kList + "Circuit" + std::to_string(n) + "Button");
        Run(0.3f);
    }
    // A part picked on the bench, its panel's slider moved to a position and the panel closed.
    void Set(const std::string& part, const std::string& panel, int position) {
        Press(part);
        engine::testkit::SetSlider("Canvas/" + panel + "/" + panel + "Slider", static_cast<float>(position));
        world.Step();
        Click("Canvas/" + panel + "/" + panel + "Close");
    }
    void SetResistor(int n, int k, int position) {
        Set(Live(n) + "Resistor" + std::to_string(k), "ResistorPanel", position);
    }
    // Resistor k of circuit n set to 0 ohm: a wire takes its place and its panel closes by itself.
    void Wire(int n, int k) {
        Press(Live(n) + "Resistor" + std::to_string(k));
        engine::testkit::SetSlider("Canvas/ResistorPanel/ResistorPanelSlider", 0);
        world.Step();
    }
    void SetBattery(int n, int position) { Set(Live(n) + "Battery", "BatteryPanel", position); }
    void Answer(const std::string& text) {
        Click("Canvas/AnswerButton");
        engine::testkit::Type(world, "Canvas/AnswerPanel/AnswerField", text);
        Click("Canvas/AnswerPanel/SubmitAnswer");
        Run(1.2f);
    }
    std::string Meter() { return TextOf("Canvas/Multimeter/MeterScreen/MeterDisplay"); }
    std::string Verdict() {
        engine::GameObject* v = Any("Canvas/Verdict");
        return v && v->activeInHierarchy() ? TextOf("Canvas/Verdict/VerdictText") : std::string();
    }
    bool Interactable(const std::string& path) {
        engine::GameObject* o = Any(path);
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    }
    bool Shown(const std::string& path) {
        engine::GameObject* o = Any(path);
        return o && o->activeInHierarchy();
    }
};

}  // namespace divider_test
