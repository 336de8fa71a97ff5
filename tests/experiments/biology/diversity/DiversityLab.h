#pragma once
// The diversity browser loaded headless from its own scene, worked by a student's clicks on its
// buttons and presses on its name boards and models where the camera sees them.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "tests/experiments/LabScene.h"

namespace diversity_test {

using engine::testkit::Any;

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/diversity/scenes/Diversity.json";
inline const std::string kUi = "Canvas/";

struct DiversityLab : lab_test::LabScene {
    void SetUp() override {
        engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
        LoadLab(kScene, 0.3f);
    }
    // Shown on the screen or in the scene: active with its parents.
    static bool Shown(const std::string& path) {
        auto* go = Any(path);
        return go && go->activeInHierarchy();
    }
    static bool Usable(const std::string& path) {
        auto* go = Any(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable && go->activeInHierarchy();
    }
    static float FieldOfView() { return engine::Camera::main()->fieldOfView; }
    void Ui(const std::string& path) { Click(kUi + path); }
    // The words of the lab's shown buttons that lead back (the app's Back is not on the lab's canvas).
    static std::vector<std::string> ShownBacks() {
        std::vector<std::string> out;
        for (auto* b : engine::testkit::Obj("Canvas")->GetComponentsInChildren<engine::Button>())
            if (b->gameObject()->activeInHierarchy()) {
                const std::string words = engine::testkit::TextOf(b->gameObject());
                if (words.rfind("Back", 0) == 0) out.push_back(words);
            }
        return out;
    }
    // The animal kingdom's phylum button, then what it opens.
    void OpenPhylum(const std::string& phylum) {
        if (!Shown(kUi + "AnimalGroups/" + phylum)) Ui("KingdomTabs/Animalia");
        Ui("AnimalGroups/" + phylum);
    }
    void OpenPlantGroup(const std::string& group) {
        if (!Shown(kUi + "PlantGroups/" + group)) Ui("KingdomTabs/Plantae");
        Ui("PlantGroups/" + group);
    }
};

}  // namespace diversity_test
