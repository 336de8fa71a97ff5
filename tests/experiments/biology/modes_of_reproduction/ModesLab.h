#pragma once
// The modes of reproduction explorer loaded headless from its own scene, with a student's clicks:
// the tab bar's buttons, and the bench's parts pressed where the camera sees them.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshOutline.h"
#include "engine/ui/Image.h"
#include "tests/experiments/LabScene.h"

namespace modes_test {

using engine::testkit::Any;
using engine::testkit::Obj;

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) +
    "/experiments/biology/modes_of_reproduction/scenes/Modes_Of_Reproduction.json";
inline const std::string kUi = "UICanvas/";

struct ModesLab : lab_test::LabScene {
    void SetUp() override {
        engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
        LoadLab(kScene, 0.3f);
    }
    static bool Shown(const std::string& path) {
        auto* go = Any(path);
        return go && go->activeInHierarchy();
    }
    static bool Outlined(const std::string& path) {
        auto* go = Any(path);
        auto* o = go ? go->GetComponent<engine::MeshOutline>() : nullptr;
        return o && o->enabled() && go->activeInHierarchy();
    }
    static engine::Color Colour(const std::string& path) {
        auto* go = Any(path);
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image ? image->color : engine::Color::clear();
    }
    // A tab of the bar, then one of its ways.
    void Open(const std::string& tab, const std::string& way) {
        Click(kUi + "TabBar/" + tab);
        Click(kUi + "TabBar/" + way);
    }
};

}  // namespace modes_test
