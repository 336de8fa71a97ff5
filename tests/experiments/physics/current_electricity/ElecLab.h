#pragma once
// The current electricity lab's scene, loaded headless at a fixed step, with what a student does
// and sees on its V-I bench.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/current_electricity/LabFrame.h"
#include "framework/instructions/InstructionsManager.h"
#include "tests/experiments/LabScene.h"

namespace elec_test {

inline const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                                  "/experiments/physics/current_electricity/scenes/CurrentElectricity.json";

using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::TextOf;

inline const std::string kBench = "Experiments/1.1/VIBench(Clone)/";
inline const std::string kUI = "UICanvas/Panel1.1/VIPanel(Clone)/";
inline const std::string kMain = kUI + "MainPanel/";

struct ElecLab : lab_test::LabScene {
    void SetUp() override {
        engine::AudioListener::volume = 1;
        LoadLab(kScene, 1.2f);
    }
    void OpenBench() {
        Click("UICanvas/TabBar/1.1");
        Run(1.2f);
    }
    // Each piece onto its stand: the battery on C, the ammeter on A, the voltmeter on B.
    void PlaceAll() {
        for (auto [piece, stand] :
             {std::pair{"BatteryHolder", "C"}, {"AmmeterHolder", "A"}, {"VoltmeterHolder", "B"}}) {
            Press(kBench + piece);
            Press(kBench + stand);
        }
    }
    // Placed, fixed, the ammeter turned round, wired and the key in: the meters read.
    void CloseCircuit() {
        OpenBench();
        PlaceAll();
        Click(kUI + "FixPlacementButton");
        Click(kUI + "TerminalPanel/AmmeterTerminals/AmmeterSwap");
        Click(kUI + "ConnectWiresButton");
        Press(kBench + "Key/KeyGrip");
        Run(2.5f);
    }
    void Type(const std::string& path, const std::string& text) {
        engine::GameObject* o = Any(path);
        ASSERT_TRUE(o) << path;
        o->GetComponent<engine::InputField>()->set_text(text);
    }
    void SetSlider(const std::string& path, float v) {
        engine::GameObject* o = Any(path);
        ASSERT_TRUE(o) << path;
        o->GetComponent<engine::Slider>()->set_value(v);
    }
    framework::InstructionsManager* Cards() {
        return Obj("InstructionsManager")->GetComponent<framework::InstructionsManager>();
    }
    std::string CardName() {
        auto* m = Cards();
        int c = m->instructionCounter;
        return c >= 0 && c < static_cast<int>(m->allInstructions.size()) ? m->allInstructions[c].name : "";
    }
};

}  // namespace elec_test
