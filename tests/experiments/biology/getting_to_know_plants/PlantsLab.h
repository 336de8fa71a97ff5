#pragma once
// The plants lab headless on its own built scene with a fixed frame step: the tabs, the sorting
// games' buttons and pictures, and what the student sees of them.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/experiments/LabScene.h"

namespace plants_test {

using engine::Color;
using engine::testkit::Obj;
using engine::testkit::Shown;

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/getting_to_know_plants/scenes/GettingTOKnowPlants.json";
inline const Color kWhite{1, 1, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1}, kPaintGreen{0, 1, 0, 1}, kPaintRed{1, 0, 0, 1};
inline const Color kPink{1, 0.240566f, 0.5975661f, 1}, kYellow{0.8f, 0.6f, 0.3f, 1};

inline Color ColourOf(const std::string& path) {
    auto* go = Obj(path);
    auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    return image ? image->color : Color{-1, -1, -1, -1};
}

struct PlantsLab : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.3f); }
    // A tab of the frame's bar.
    void Tab(const std::string& name) { Click("FrameCanvas/" + name); }
};

// One sorting game's screen: its path, its type buttons and its plants.
struct Game {
    std::string screen;  // "Activities/RootsGame/RootsCanvas/RootsScreen/"
    std::string tab;
    std::string pink, yellow;
};

inline const Game kRootsGame{"Activities/RootsGame/RootsCanvas/RootsScreen/", "RootsGame", "Fibrous", "Tap"};
inline const Game kVenationGame{"Activities/VenationGame/VenationCanvas/VenationScreen/", "VenationGame", "Reticulate",
                                "Parallel"};

}  // namespace plants_test
