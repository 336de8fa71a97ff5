#pragma once
// The module's scenes for its tests: each loaded as a student first meets it, with the videos where
// the app ships them (a story that waits on its video then waits on the real clip).
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/testing/Probes.h"
#include "tests/experiments/LabScene.h"

namespace reproduction_test {

inline std::string Scene(const std::string& name) {
    return std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/reproduction_module/scenes/" + name + ".json";
}

struct ReproductionScene : lab_test::LabScene {
    void Load(const std::string& name) {
        engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
        LoadLab(Scene(name), 0.5f);
    }
    void TearDown() override {
        engine::Resources::SetFolder("");
        LabScene::TearDown();
    }

    // One card of a guided mode as the student meets it: its words, whether its Next shows, what
    // the student then presses (a control, or a part: "3D:" and its path; none at the end) and how
    // long they wait after it.
    struct GuidedStep {
        const char* words;
        bool next;
        std::string then;
        float wait = 2.5f;
    };
    // Walks the guided cards in turn, checking each card's words and its Next (and `look`, at each).
    void WalkGuided(const std::vector<GuidedStep>& steps, const std::function<void()>& look = [] {}) {
        const std::string card = "Canvas/InstructionCard/GuideText";
        for (const GuidedStep& step : steps) {
            SCOPED_TRACE(step.then.empty() ? step.words : step.then);
            ASSERT_NE(engine::testkit::ShownTextOf(card).find(step.words), std::string::npos)
                << engine::testkit::ShownTextOf(card);
            EXPECT_EQ(engine::testkit::Shown("Canvas/InstructionCard/GuideNext"), step.next);
            look();
            if (step.then.empty()) break;
            if (step.then.rfind("3D:", 0) == 0)
                Press(step.then.substr(3));
            else
                Click(step.then);
            Run(step.wait);
        }
    }
};

}  // namespace reproduction_test
