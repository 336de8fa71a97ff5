/*
 * Loads the gas-law scene before each test and hands the tests its object paths and a few helpers
 * over the running world. SetUp must finish before the helpers are used, so a derived fixture
 * calls GasLab::SetUp first and opens its own tab after it. The card helpers look the manager up
 * again at each call and keep no pointer between them.
 */
#pragma once
// The gas-law lab's scene, loaded headless at a fixed step, with what a student does and sees.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/media/AudioListener.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/physics/tk417/LabFrame.h"
#include "framework/instructions/InstructionsManager.h"
#include "tests/experiments/LabScene.h"

namespace tk417_test {

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/tk417/scenes/GasLaws.json";

using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::TextOf;

inline const std::string kIdealUI = "UICanvas/Panel1.1/IdealPanel(Clone)/IdealControls/";
inline const std::string kIdealBench = "Experiments/1.1/IdealGasBench(Clone)/";
inline const std::string kDofUI = "UICanvas/Panel1.2/DofPanel(Clone)/DofControls/";
inline const std::string kBoyleUI = "UICanvas/Panel1.3/BoylePanel(Clone)/";
inline const std::string kBoyleBench = "Experiments/1.3/BoyleBench(Clone)/";
inline const std::string kTyreUI = "UICanvas/Panel1.4/TyrePanel(Clone)/";
inline const std::string kTyreBench = "Experiments/1.4/TyreBench(Clone)/";

struct GasLab : lab_test::LabScene {
    void SetUp() override {
        // The volume is static and outlives a test, so a test that muted the sound could otherwise
        // affect the next.
        engine::AudioListener::volume = 1;
        LoadLab(kScene, 1.2f);
    }
    bool Until(const std::function<bool()>& c, float limit) { return world.RunUntil(c, limit); }
    void Tab(const std::string& name) {
        Click("UICanvas/TabBar/" + name);
        Run(1.2f);
    }
    framework::InstructionsManager* Cards() {
        return Obj("InstructionsManager")->GetComponent<framework::InstructionsManager>();
    }
    // The tour's card by its name, as the tour shows them.
    int CardAt(const std::string& name) {
        auto& all = Cards()->allInstructions;
        for (std::size_t k = 0; k < all.size(); ++k)
            if (all[k].name == name) return static_cast<int>(k);
        // ADD_FAILURE marks the test failed but does not stop it, so the caller goes on with card
        // 0.
        ADD_FAILURE() << "no card " << name;
        return 0;
    }
    std::string CardName() {
        auto* m = Cards();
        int c = m->instructionCounter;
        // A counter outside the list, before the first card or past the last, gives an empty name
        // instead of an out-of-range read.
        return c >= 0 && c < static_cast<int>(m->allInstructions.size()) ? m->allInstructions[c].name : "";
    }
};

}  // namespace tk417_test
