// The tabbed labs' cards, each lab on its own scene as a student meets it: one card at a time. In
// free mode the objective is up as the lab opens; an experiment run to its end brings the reset card,
// which takes the objective's place rather than standing beside it. The tour entered then starts from
// the objective alone, and its Next still starts the camera lesson.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "tests/experiments/LabScene.h"

namespace {

using engine::testkit::Obj;
using engine::testkit::Shown;

struct CardsOfALab;

struct TabbedLab {
    const char* name;
    const char* scene;               // under the content folder
    void (*toTheEnd)(CardsOfALab&);  // one experiment opened from its tab and run to its end
};
void PrintTo(const TabbedLab& l, std::ostream* os) { *os << l.name; }

const std::string kObjective = "Canvas/ObjectivePanel";
const std::string kResetCard = "Canvas/ResetButton/ResetHint";

struct CardsOfALab : lab_test::LabScene, ::testing::WithParamInterface<TabbedLab> {
    void SetUp() override { LoadLab(std::string(QUILLET_CONTENT_DIR) + "/experiments/" + GetParam().scene, 0.5f); }
    void Open(const std::string& tab, const std::string& experiment) {
        Click("Canvas/TabBar/" + tab);
        Click("Canvas/TabBar/" + tab + "/subTab_" + tab + "/" + experiment);
        Run(1.2f);
    }
    // A part pressed once the step awaits it (its collider on).
    void Use(const std::string& part) {
        ASSERT_TRUE(world.RunUntil(
            [&] {
                engine::GameObject* go = Obj(part);
                auto* c = go ? go->GetComponent<engine::Collider>() : nullptr;
                return c && c->enabled();
            },
            30))
            << part << " is never awaited";
        Press(part);
    }
    // A part carried from where it shows to where `onto` shows.
    void Carry(const std::string& part, const std::string& onto) {
        engine::Camera* cam = engine::Camera::main();
        engine::GameObject* go = Obj(part);
        ASSERT_NE(go, nullptr) << part;
        engine::Vector3 at = go->transform()->position();
        if (auto* c = go->GetComponent<engine::Collider>()) at = c->bounds().center;
        const engine::Vector3 from = cam->WorldToScreenPoint(at),
                              to = cam->WorldToScreenPoint(Obj(onto)->transform()->position());
        engine::HeadlessInput::Drag({from.x, from.y}, {to.x, to.y}, 8);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        Run(2.5f);
    }
};

const TabbedLab kLabs[] = {
    {"Heat", "physics/heat/scenes/Heat.json",
     [](CardsOfALab& t) {
         t.Open("Transfer of Heat", "Conduction");
         t.Use("Burner_Switch");
     }},
    {"EffectsOfElectricCurrent", "physics/effects_of_electric_current/scenes/effects_of_electric_current.json",
     [](CardsOfALab& t) {
         t.Open("Electrical Circuit Basics", "Designing an Electric Circuit");
         t.Carry("Cell", "CellPlace");
         t.Carry("Bulb", "BulbPlace");
         t.Use("Wires_Coil");
         t.Use("Pin");
         ASSERT_TRUE(t.world.RunUntil([] { return Shown("Canvas/InferencePanel/Message"); }, 10));
         t.Run(2);
         t.Click("Canvas/InferencePanel/Message");
     }},
};

TEST_P(CardsOfALab, TheResetCardTakesTheObjectivesPlaceAtAnExperimentsEnd) {
    ASSERT_TRUE(Shown(kObjective)) << "the lab opens on its objective";
    GetParam().toTheEnd(*this);
    ASSERT_TRUE(world.RunUntil([] { return Shown(kResetCard); }, 60)) << "the experiment never ended";
    Run(0.1f);
    EXPECT_FALSE(Shown(kObjective)) << "the objective stands beside the reset card";
    Run(3);
    EXPECT_TRUE(Shown(kResetCard));
    EXPECT_FALSE(Shown(kObjective)) << "one card at a time";
}

TEST_P(CardsOfALab, TheTourEnteredOverAResetCardStartsFromTheObjectiveAlone) {
    GetParam().toTheEnd(*this);
    ASSERT_TRUE(world.RunUntil([] { return Shown(kResetCard); }, 60));
    Click("Canvas/TourButton");
    Run(1);
    EXPECT_TRUE(Shown(kObjective)) << "the tour starts from the objective";
    EXPECT_FALSE(Shown(kResetCard)) << "the free mode's reset card is left beside it";
    Click(kObjective + "/ObjectiveNext");
    Run(0.5f);
    EXPECT_FALSE(Shown(kObjective));
    EXPECT_TRUE(Shown("Canvas/leftClickI")) << "the camera lesson starts";
}

INSTANTIATE_TEST_SUITE_P(TabbedLabs, CardsOfALab, ::testing::ValuesIn(kLabs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
