#pragma once
// The module's scenes for its tests: each loaded as a student first meets it, with the videos where
// the app ships them (a story that waits on its video then waits on the real clip).
#include <string>

#include "engine/core/Asset.h"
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
};

}  // namespace reproduction_test
