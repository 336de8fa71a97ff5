// The river, headless, on its own scene, as a student uses it: a boat's force changed by clicks, the
// boat set off across the flowing river along the resultant until the far bank stops it, the raft
// pulled by two boats on the still river, slow motion, the force diagram that only a steep view
// shows, and the guided tour walked by the student's own gestures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/physics/vector/Boats.h"
#include "experiments/physics/vector/Forces.h"
#include "experiments/physics/vector/Screen.h"
#include "experiments/physics/vector/Tour.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace Vector;
using engine::Vector3;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::TextOf;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/vector/scenes/Vector.json";

struct RiverLab : lab_test::LabScene {
    void SetUp() override {
        engine::Prefs::DeleteKey("vector");
        LoadLab(kScene, 0.5f);
    }
    Vector3 Where(const std::string& path) { return Any(path)->transform()->position(); }
    VehicleControl* Vehicle(const std::string& path) { return Any(path)->GetComponent<VehicleControl>(); }
    bool Live(const std::string& path) {
        auto* b = Any(path)->GetComponent<engine::Button>();
        return b && b->interactable;
    }
    // The tour from its button to the flowing river's run, by the student's gestures: the views,
    // the zoom, the turn of the view, the diagram and the red boat's force.
    void TourToTheBoatsRun() {
        // The button stores "1" and reloads the scene; the load that finds it runs the tour and
        // writes "0" back at once, so a reset or a later visit starts without it.
        Click("Canvas/TourButton");
        Run(1.5f);
        EXPECT_EQ(engine::Prefs::GetString("vector"), "0") << "consumed by the load that runs it";
        ASSERT_NE(InstructionDataScriptVector::On(), nullptr);
        ASSERT_TRUE(Shown("Canvas/ObjectivePanel"));
        EXPECT_FALSE(Live("Canvas/PlayPauseButton"));
        Click("Canvas/ObjectivePanel/ObjectiveNext");
        ASSERT_TRUE(Shown("Canvas/LeftViewHint"));
        EXPECT_FALSE(Live("Canvas/CameraButtons/TopViewButton")) << "only the asked-for control answers";
        Click("Canvas/CameraButtons/LeftViewButton");
        Run(1);
        ASSERT_TRUE(Shown("Canvas/TopViewHint"));
        Click("Canvas/CameraButtons/TopViewButton");
        Run(1.5f);
        ASSERT_TRUE(Shown("Canvas/ZoomHint"));
        engine::HeadlessInput::Scroll(1);
        Run(0.3f);
        ASSERT_TRUE(Shown("Canvas/OrbitHint"));
        engine::Camera* cam = engine::Camera::main();
        const Vector3 water = cam->WorldToScreenPoint({3, 0, -2});
        engine::HeadlessInput::Drag({water.x, water.y}, {water.x + 80, water.y}, 10);
        Run(0.5f);
        ASSERT_TRUE(Shown("Canvas/VectorHint"));
        Run(1.5f);
        Click("Canvas/VectorButton");
        ASSERT_TRUE(Shown("Canvas/BoatHint"));
        Press("Boat 2/Boat2Click");
        ASSERT_TRUE(Shown("Canvas/PlayHint"));
    }
    // The guidance's side hint as shown, or "" while it is away.
    std::string SideHint() {
        engine::GameObject* box = Any("ContextualHelp/SideHint/SideHintBox");
        return box && box->activeInHierarchy() ? TextOf("ContextualHelp/SideHint/SideHintBox/SideHintText")
                                               : std::string();
    }
    // A readout: a boat's row holds its label and its value, the others are their text alone.
    std::string Row(const std::string& row) {
        const bool labelled = row == "RedBoatRow" || row == "BlueBoatRow";
        return TextOf("Canvas/Readouts/" + row + (labelled ? "/" + row + "Value" : ""));
    }
};

TEST_F(RiverLab, ABoatCrossesTheFlowingRiverAlongTheResultantUntilTheFarBank) {
    EXPECT_EQ(engine::Prefs::GetString("vector"), "0") << "a first visit creates the key and runs no tour";
    EXPECT_EQ(TextOf("Canvas/WarningMessage/WarningMessageText"), "River is flowing.\nForce of River Current is 1000 N.");
    EXPECT_EQ(Row("RiverRow"), "River Current = 1000.00N");
    EXPECT_FALSE(Shown("Raft")) << "the flowing river has one boat";
    for (const char* shown : {"Boat Force = 2000.00N", "Boat Force = 3000.00N", "Boat Force = 1000.00N"}) {
        Press("Boat 2/Boat2Click");
        EXPECT_EQ(Row("RedBoatRow"), shown);
    }
    EXPECT_EQ(Row("ThetaRow"), "\u03b8 : 90.00\u00b0");
    EXPECT_EQ(Row("AlphaRow"), "\u03b1 : 45.00\u00b0");
    EXPECT_FALSE(Shown("Canvas/Readouts/ResultantRow")) << "the resultant is read once the boat moves";
    EXPECT_FALSE(Shown("Canvas/Readouts/BlueBoatRow"));

    const Vector3 start = Where("Boat 2");
    Click("Canvas/PlayPauseButton");
    EXPECT_EQ(TextOf("Canvas/PlayPauseButton/PlayPauseButtonText"), "Pause");
    EXPECT_FALSE(Live("Canvas/StillRiverButton")) << "the scenario is fixed while the boat runs";
    EXPECT_EQ(Row("ResultantRow"), "Resultant Force =1414.21N");
    EXPECT_TRUE(Shown("Canvas/Readouts/ResultantRow"));
    EXPECT_NEAR(Vehicle("Boat 2")->velocity, 14.142f / 15, 1e-3f);
    Run(3);
    const Vector3 moved = Where("Boat 2") - start;
    EXPECT_GT(moved.magnitude(), 2) << "the boat is under way";
    EXPECT_NEAR(moved.x / -moved.z, 1, 0.05f) << "equal forces: as far downstream as across";
    EXPECT_NEAR(moved.y, 0, 0.01f) << "it stays on the water";
    // A click on the running boat changes nothing.
    Press("Boat 2/Boat2Click");
    EXPECT_FLOAT_EQ(Vehicle("Boat 2")->m_Force.x, 10);

    Run(14);
    EXPECT_FALSE(Vehicle("Boat 2")->driveable) << "the far bank stops it";
    const Vector3 stopped = Where("Boat 2");
    EXPECT_LT(stopped.z, -5.5f);
    Run(1);
    EXPECT_LT((Where("Boat 2") - stopped).magnitude(), 0.05f);

    // At the bank nothing is left to pause: the button reads "Play", greyed until the reset
    // brings the boat back to its start.
    EXPECT_EQ(TextOf("Canvas/PlayPauseButton/PlayPauseButtonText"), "Play");
    EXPECT_FALSE(Live("Canvas/PlayPauseButton"));
    Click("Canvas/ResetButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(TextOf("Canvas/PlayPauseButton/PlayPauseButtonText"), "Play");
    EXPECT_TRUE(Live("Canvas/PlayPauseButton"));
    EXPECT_LT((Where("Boat 2") - start).magnitude(), 0.01f);
    EXPECT_TRUE(Live("Canvas/StillRiverButton"));
    Run(1.5f);  // the view glides back after the boat
    // A stronger boat: the resultant shown follows its force at once.
    Press("Boat 2/Boat2Click");
    EXPECT_EQ(Row("ResultantRow"), "Resultant Force =2236.07N");
    EXPECT_EQ(Row("AlphaRow"), "\u03b1 : 26.57\u00b0");
}

TEST_F(RiverLab, TwoBoatsPullTheRaftAlongTheirResultantOnTheStillRiver) {
    Click("Canvas/StillRiverButton");
    Run(1.5f);  // the view glides over to the raft
    ASSERT_TRUE(Shown("Raft"));
    ASSERT_TRUE(Shown("Boat 1"));
    EXPECT_EQ(TextOf("Canvas/WarningMessage/WarningMessageText"), "River is NOT flowing. \nForce of River Current is 0 N");
    EXPECT_FALSE(Shown("Canvas/Readouts/RiverRow"));
    EXPECT_EQ(Row("RaftRow"), "Resultant Force = 1414.21N");
    // Each boat sits at the end of its rope, a third of its force from the raft.
    EXPECT_NEAR((Where("Boat 1") - Where("Raft")).magnitude(), 10.f / 3, 0.15f);
    struct Angle {
        const char* theta;
        const char* resultant;
    } angles[] = {{"\u03b8 : 30.00\u00b0", "Resultant Force = 1931.85N"},
                  {"\u03b8 : 60.00\u00b0", "Resultant Force = 1732.05N"},
                  {"\u03b8 : 90.00\u00b0", "Resultant Force = 1414.21N"}};
    for (const auto& a : angles) {
        Press("Raft/RaftClick");
        EXPECT_EQ(Row("ThetaRow"), a.theta);
        EXPECT_EQ(Row("RaftRow"), a.resultant);
    }
    Press("Boat 1/Boat1Click");  // the blue boat 2000 N: the raft turns towards it
    EXPECT_EQ(Row("BlueBoatRow"), "Boat Force = 2000.00N");

    const Vector3 raft0 = Where("Raft"), blue0 = Where("Boat 1");
    Click("Canvas/PlayPauseButton");
    Run(4);
    const Vector3 raftMoved = Where("Raft") - raft0, blueMoved = Where("Boat 1") - blue0;
    ASSERT_GT(raftMoved.magnitude(), 2);
    const ForceDiagram& d = Physics_Handler::instance->diagram();
    const Vector3 along = (d.d - d.b).normalized();
    EXPECT_NEAR(raftMoved.normalized().x, along.x, 0.02f);
    EXPECT_NEAR(raftMoved.normalized().z, along.z, 0.02f);
    EXPECT_GT(along.z, 0.05f) << "towards the stronger boat's side";
    EXPECT_LT((raftMoved - blueMoved).magnitude(), 0.05f) << "boats and raft move together";

    Run(30);
    for (const char* v : {"Boat 1", "Boat 2", "Raft"}) EXPECT_FALSE(Vehicle(v)->driveable) << v << " stopped together";
}

// The scenario chosen stands out dark with its caption in white, also right after the press that
// chose it (the button the student pressed is then the selected one) and while the boats run.
TEST_F(RiverLab, TheChosenScenarioStaysMarkedAndReadable) {
    auto drawn = [&](const std::string& path) {
        engine::GameObject* go = Any(path);
        const engine::Color tint = go->GetComponent<engine::Button>()->currentTransitionColor();
        const engine::Color c = go->GetComponent<engine::Image>()->color;
        return (c.r * tint.r + c.g * tint.g + c.b * tint.b) / 3;
    };
    auto caption = [&](const std::string& path) {
        return Any(path)->GetComponentInChildren<engine::Text>()->color;
    };
    const std::string flowing = "Canvas/FlowingRiverButton", still = "Canvas/StillRiverButton";
    struct Choice {
        const char* press;  // nothing: the bench as it opens
        bool play;
        const std::string& marked;
        const std::string& other;
    } choices[] = {{nullptr, false, flowing, still},
                   {"Canvas/StillRiverButton", false, still, flowing},
                   {"Canvas/StillRiverButton", true, still, flowing},
                   {"Canvas/FlowingRiverButton", false, flowing, still}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.press ? c.press : "as it opens");
        if (c.press) {
            Click(c.press);
            Run(1.5f);
        }
        if (c.play) {
            Click("Canvas/PlayPauseButton");
            Run(0.5f);
        }
        EXPECT_LT(drawn(c.marked), 0.45f) << "the chosen one is dark";
        EXPECT_GT(caption(c.marked).r, 0.9f) << "with a white caption";
        EXPECT_GT(drawn(c.other), drawn(c.marked) + 0.3f) << "the other one is light";
        EXPECT_LT(caption(c.other).r, 0.2f) << "with a black caption";
        if (c.play) {
            Click("Canvas/ResetButton");
            Run(1.5f);
        }
    }
}

// The side hint speaks of the river shown: the still river chosen first takes the guidance to its
// own steps (no current pushes anything there), and back on the flowing river its steps come again.
TEST_F(RiverLab, TheHintFollowsTheRiverChosen) {
    auto hint = [&] { return SideHint(); };
    const std::string flowingPlay =
        "Press Play: the boat pulls straight across while the current pushes it downstream.";
    Run(1);
    EXPECT_EQ(hint(), flowingPlay);
    struct Move {
        const char* what;
        std::function<void()> act;
        std::string says;
    } moves[] = {
        {"the still river", [&] { Click("Canvas/StillRiverButton"); },
         "Click the raft to change the angle between the ropes."},
        {"the raft", [&] { Press("Raft/RaftClick"); },
         "Press Play: the raft moves along the resultant of the two boats' forces."},
        {"the flowing river again", [&] { Click("Canvas/FlowingRiverButton"); }, flowingPlay},
    };
    for (const Move& m : moves) {
        m.act();
        Run(1.5f);
        EXPECT_EQ(hint(), m.says) << "after " << m.what;
    }
}

// The side hint asks for the reset once the boat is at the far bank, not as soon as Play sets it
// off (a student who did as it said never saw the crossing); a reset on the way brings Play back.
TEST_F(RiverLab, TheResetIsAskedForOnceTheBoatIsAcross) {
    const std::string watch = "Watch the boat cross along the resultant until it reaches the far bank.";
    const std::string reset = "Press Reset to bring the boat back to its start.";
    Run(1);
    Click("Canvas/PlayPauseButton");
    Run(1.5f);
    EXPECT_EQ(SideHint(), watch) << "under way";
    Click("Canvas/ResetButton");
    Run(1.5f);
    EXPECT_EQ(SideHint(),
              "Press Play: the boat pulls straight across while the current pushes it downstream.")
        << "reset on the way";
    Click("Canvas/PlayPauseButton");
    Run(8);
    ASSERT_TRUE(Vehicle("Boat 2")->driveable);
    EXPECT_EQ(SideHint(), watch) << "still crossing";
    Run(10);
    ASSERT_FALSE(Vehicle("Boat 2")->driveable) << "at the far bank";
    EXPECT_EQ(SideHint(), reset);
    Click("Canvas/ResetButton");
    Run(1.5f);
    EXPECT_EQ(SideHint(), "Click the red boat to make its force larger.");
    // The stronger boat's crossing the same way.
    Press("Boat 2/Boat2Click");
    Run(1.5f);
    Click("Canvas/PlayPauseButton");
    Run(1.5f);
    EXPECT_EQ(SideHint(), "Watch the stronger boat cross: it lands less far downstream.");
    Run(10);
    ASSERT_FALSE(Vehicle("Boat 2")->driveable);
    EXPECT_EQ(SideHint(), "Press Reset.");
}

// In the tour, a craft that reaches the bank before the student pauses it leaves nothing to pause:
// the tour goes on to the reset, and the button reads "Play", greyed, instead of a live "Pause".
TEST_F(RiverLab, TheTourGoesOnToTheResetWhenTheCraftArrivesUnpaused) {
    TourToTheBoatsRun();
    struct Crossing {
        const char* river;
        std::function<void()> setUp;  // from the reset hint before it to its play hint
        const char *pauseHint, *craft;
        float seconds;
        const char *resetHint, *after;
    } crossings[] = {
        {"the flowing river", [] {}, "Canvas/PauseHint", "Boat 2", 20, "Canvas/ResetHint",
         "Canvas/TwoBoatsHint"},
        {"the still river",
         [&] {
             Click("Canvas/StillRiverButton");
             Press("Raft/RaftClick");
             Press("Boat 1/Boat1Click");
         },
         "Canvas/PauseBoatsHint", "Raft", 30, "Canvas/ResetBoatsHint", "Canvas/TourDoneHint"},
    };
    for (const Crossing& c : crossings) {
        SCOPED_TRACE(c.river);
        c.setUp();
        Click("Canvas/PlayPauseButton");
        Run(1);
        ASSERT_TRUE(Shown(c.pauseHint));
        Run(c.seconds);
        ASSERT_FALSE(Vehicle(c.craft)->driveable) << "across";
        EXPECT_FALSE(Shown(c.pauseHint));
        EXPECT_TRUE(Shown(c.resetHint));
        EXPECT_EQ(TextOf("Canvas/PlayPauseButton/PlayPauseButtonText"), "Play");
        EXPECT_FALSE(Live("Canvas/PlayPauseButton"));
        Click("Canvas/ResetButton");
        ASSERT_TRUE(Shown(c.after));
    }
}

TEST_F(RiverLab, SlowMotionStopsAtAFifthOfTheSpeed) {
    for (int press = 1; press <= 8; ++press) Click("Canvas/SlowMotionButton");
    Run(0.1f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.2f);
    Click("Canvas/SlowMotionButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.2f) << "the ninth press does nothing";
    Run(5.5f);  // the message slides in over a second of the river's own slowed time
    EXPECT_NEAR(Any("Canvas/SpeedMessage")->GetComponent<engine::RectTransform>()->anchoredPosition.x, -785, 1);
    Click("Canvas/ResetButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    // Back at full speed the notice leaves with the reset: it said "more slowly" for seconds more.
    Run(0.1f);
    EXPECT_NEAR(Any("Canvas/SpeedMessage")->GetComponent<engine::RectTransform>()->anchoredPosition.x, 0, 1);
}

TEST_F(RiverLab, TheDiagramIsReadOnlyFromASteepView) {
    ASSERT_TRUE(Shown("Canvas/VectorButton")) << "the river opens looking down on it";
    Click("Canvas/VectorButton");
    EXPECT_EQ(TextOf("Canvas/VectorButton/VectorButtonText"), "Hide Vector");
    EXPECT_TRUE(Shown("VectorDiagram/Resultant"));
    EXPECT_TRUE(Shown("VectorDiagram/AngleArcs/ThetaArc"));
    Click("Canvas/CameraButtons/LeftViewButton");
    Run(2);
    EXPECT_FALSE(Shown("Canvas/VectorButton")) << "a low view hides the diagram and its button";
    EXPECT_FALSE(Shown("VectorDiagram/Resultant"));
    Click("Canvas/CameraButtons/TopViewButton");
    Run(2);
    EXPECT_TRUE(Shown("Canvas/VectorButton"));
    EXPECT_FALSE(Shown("VectorDiagram/Resultant")) << "it stays off until asked for again";
    EXPECT_EQ(TextOf("Canvas/ZoomPanel/CameraViewCaption"), "Top View");
}

// The diagram's letters from above, as a student reads them: θ in its angle between the two forces,
// α in its angle between the boat's force and the resultant, R beside the resultant out towards its
// head; none of them on each other, nor on a boat or the raft (their hulls on the water), on the
// flowing river at each of the boat's forces and on the still river. (Set off, the craft carry the
// diagram with them.)
// The readouts name the forces in the order the diagram letters them: F1 (the current on the flowing
// river, the blue boat's on the still one) in the row under the title, then F2, the red boat's.
TEST_F(RiverLab, TheReadoutsListTheForcesInTheDiagramsOrder) {
    auto fromTitle = [&](const std::string& row) {
        const engine::Rect title = on_screen::Laid("Canvas/Readouts/ReadoutsTitle"),
                           r = on_screen::Laid("Canvas/Readouts/" + row);
        return std::abs((title.y + title.height / 2) - (r.y + r.height / 2));
    };
    struct River {
        const char* button;
        const char* f1;
    } rivers[] = {{"Canvas/FlowingRiverButton", "RiverRow"}, {"Canvas/StillRiverButton", "BlueBoatRow"}};
    for (const River& river : rivers) {
        SCOPED_TRACE(river.button);
        Click(river.button);
        Run(1.5f);
        ASSERT_TRUE(Shown("Canvas/Readouts/" + std::string(river.f1)));
        ASSERT_TRUE(Shown("Canvas/Readouts/RedBoatRow"));
        EXPECT_LT(fromTitle(river.f1), fromTitle("RedBoatRow")) << "F2's row above F1's";
    }
}

TEST_F(RiverLab, TheDiagramsLettersStandBesideWhatTheyName) {
    ASSERT_TRUE(Shown("Canvas/VectorButton"));
    Click("Canvas/VectorButton");
    auto* h = Physics_Handler::instance.get();
    ASSERT_NE(h, nullptr);
    const std::vector<std::string> letters = {"VectorDiagram/AngleArcs/ThetaLetter",
                                              "VectorDiagram/AngleArcs/AlphaLetter", "VectorDiagram/LabelResultant",
                                              "VectorDiagram/LabelForceOne", "VectorDiagram/LabelForceTwo"};
    const float card = 0.35f;  // half a letter's card
    auto flat = [](Vector3 v) { return Vector3{v.x, 0, v.z}; };
    auto angle = [&](Vector3 u, Vector3 v) { return AngleBetween(flat(u), flat(v)); };
    // Whether the direction to a letter from the forces' origin lies inside the angle from `u` to `v`.
    auto within = [&](const std::string& letter, Vector3 u, Vector3 v) {
        const Vector3 to = Where(letter) - h->bPosition;
        return std::abs(angle(u, to) + angle(to, v) - angle(u, v)) < 0.5f;
    };
    // How far a letter stands off a craft's hull on the water (its body's box seen from above).
    auto offHull = [&](const std::string& letter, const std::string& craft) {
        engine::GameObject* c = Any(craft);
        auto* hull = c->GetComponent<engine::BoxCollider>();
        const Vector3 at = c->transform()->InverseTransformPoint(Where(letter)) - hull->center;
        return Vector3{std::max(std::abs(at.x) - hull->size.x / 2, 0.f), 0,
                       std::max(std::abs(at.z) - hull->size.z / 2, 0.f)}.magnitude();
    };
    // The hulls on the water, and on the screen the box a craft lying along the screen's axes is drawn in.
    auto clear = [&](const std::vector<std::string>& craft, const char* drawn = nullptr) {
        for (size_t i = 0; i < letters.size(); ++i) {
            for (const std::string& c : craft) EXPECT_GT(offHull(letters[i], c), card) << letters[i] << " on " << c;
            if (drawn) {
                EXPECT_FALSE(on_screen::Drawn(letters[i]).Overlaps(on_screen::Drawn(drawn)))
                    << letters[i] << " drawn on " << drawn;
            }
            for (size_t j = i + 1; j < letters.size(); ++j)
                EXPECT_FALSE(on_screen::Drawn(letters[i]).Overlaps(on_screen::Drawn(letters[j])))
                    << letters[i] << " on " << letters[j];
        }
    };
    auto look = [&](const char* when, const std::vector<std::string>& craft, const char* drawn = nullptr) {
        SCOPED_TRACE(when);
        world.Step();
        const Vector3 f1 = h->aPosition - h->bPosition, f2 = h->cPosition - h->bPosition,
                      r = h->dPosition - h->bPosition;
        EXPECT_TRUE(within(letters[0], f1, f2)) << "θ outside its angle";
        EXPECT_TRUE(within(letters[1], f2, r)) << "α outside its angle";
        const Vector3 fromTail = flat(Where(letters[2]) - h->bPosition);
        const float along = Vector3::Dot(fromTail, flat(r).normalized()) / flat(r).magnitude();
        EXPECT_GT(along, 0.5f) << "R out towards the resultant's head";
        EXPECT_LT(along, 1.f);
        EXPECT_LT((fromTail - flat(r) * along).magnitude(), 1.f) << "R beside its line";
        clear(craft, drawn);
    };
    // The flowing river's boat heads across it, along the screen's up and down.
    look("1000 N", {"Boat 2"}, "Boat 2/Boat 2Model");
    for (const char* force : {"2000 N", "3000 N", "1000 N again"}) {
        Press("Boat 2/Boat2Click");
        look(force, {"Boat 2"}, "Boat 2/Boat 2Model");
    }
    Click("Canvas/StillRiverButton");
    Run(1.5f);
    if (TextOf("Canvas/VectorButton/VectorButtonText") == "Show Vector") Click("Canvas/VectorButton");
    look("two boats and a raft", {"Boat 1", "Boat 2", "Raft"});
}

// The diagram shown before the start stays in sight as the craft sail on the laptop's screen: the
// views ride over the followed craft, and the diagram goes with it, never under the readouts' panel
// nor off the screen, on either river, from the start to the bank.
TEST_F(RiverLab, TheDiagramTravelsInSightWithTheCraft) {
    on_screen::LaptopScreen laptop;
    Run(0.1f);  // laid out for the laptop's screen
    for (const char* river : {"flowing", "still"}) {
        SCOPED_TRACE(river);
        if (std::string(river) == "still") {
            Click("Canvas/ResetButton");
            Click("Canvas/StillRiverButton");
            Run(1.5f);
        }
        if (TextOf("Canvas/VectorButton/VectorButtonText") == "Show Vector") Click("Canvas/VectorButton");
        ASSERT_TRUE(Shown("VectorDiagram/Resultant")) << TextOf("Canvas/VectorButton/VectorButtonText");
        Click("Canvas/PlayPauseButton");
        const engine::Rect panel = on_screen::Laid("Canvas/Readouts");
        for (int second = 1; second <= 16; ++second) {
            Run(1);
            const engine::Rect d = on_screen::Drawn("VectorDiagram");
            EXPECT_FALSE(d.Overlaps(panel)) << "under the panel after " << second << " s";
            EXPECT_TRUE(d.x >= 0 && d.y >= 0 && d.x + d.width <= 1366 && d.y + d.height <= 768)
                << "off the screen after " << second << " s: " << d.x << ", " << d.y << " " << d.width
                << " x " << d.height;
        }
    }
}

TEST_F(RiverLab, TheTourIsWalkedByTheStudentsGestures) {
    TourToTheBoatsRun();
    EXPECT_EQ(TextOf("Canvas/PlayHint/PlayHintText"), "Set the boat in motion by pressing this button");
    // "This button" is the one under the hint: the hint stands over Play, not over the bar's middle.
    auto standsOverPlay = [](const std::string& hint) {
        const engine::Rect words = on_screen::Laid(hint), play = on_screen::Laid("Canvas/PlayPauseButton");
        const float middle = play.x + play.width / 2;
        return std::fabs(words.x + words.width / 2 - middle) < play.width && words.y > play.y;
    };
    EXPECT_TRUE(standsOverPlay("Canvas/PlayHint"));
    Click("Canvas/PlayPauseButton");
    Run(1);
    ASSERT_TRUE(Shown("Canvas/PauseHint"));
    Click("Canvas/PlayPauseButton");
    ASSERT_TRUE(Shown("Canvas/ResetHint"));
    EXPECT_FALSE(Live("Canvas/PlayPauseButton"));
    Click("Canvas/ResetButton");
    ASSERT_TRUE(Shown("Canvas/TwoBoatsHint"));
    EXPECT_FALSE(Live("Canvas/FlowingRiverButton"));
    Click("Canvas/StillRiverButton");
    ASSERT_TRUE(Shown("Canvas/RaftHint"));
    Press("Raft/RaftClick");
    ASSERT_TRUE(Shown("Canvas/BoatsHint"));
    Press("Boat 1/Boat1Click");
    ASSERT_TRUE(Shown("Canvas/PlayBoatsHint"));
    EXPECT_TRUE(standsOverPlay("Canvas/PlayBoatsHint"));
    Click("Canvas/PlayPauseButton");
    Run(1);
    Click("Canvas/PlayPauseButton");
    ASSERT_TRUE(Shown("Canvas/ResetBoatsHint"));
    Click("Canvas/ResetButton");
    EXPECT_TRUE(Shown("Canvas/TourDoneHint"));
    EXPECT_FALSE(Live("Canvas/StillRiverButton"));
}

}  // namespace
