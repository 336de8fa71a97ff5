// The electrolysis bench on its own scene, headless at a fixed step, worked as a student works it:
// the copper plating from the list to the plated key, the clock's readout in seconds, the list
// steps that answer only the step the guidance is at, a case chosen mid-run, molten lead bromide
// with its burner and gas, the gas cells' tubes and tests, and Reset in the middle of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/electrolysis/LabFrame.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/GuidanceSideHintWindow.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace Electrolysis;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;
using engine::testkit::TextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/electrolysis/scenes/Electrolysis.json";

engine::Color ColourOf(const std::string& path) {
    GameObject* go = Any(path);
    EXPECT_NE(go, nullptr) << path;
    if (!go) return {};
    auto* r = go->GetComponent<engine::MeshRenderer>();
    return r ? r->material()->color() : engine::Color{};
}

bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}

bool Interactable(const std::string& path) {
    GameObject* go = Any(path);
    return go && go->GetComponent<engine::Button>() && go->GetComponent<engine::Button>()->interactable;
}

struct ElectrolysisBench : lab_test::LabScene {
    kit::ElectroCases* cases = nullptr;
    kit::ElectroClock* clock = nullptr;
    kit::ElectroSupply* supply = nullptr;
    void SetUp() override {
        LoadLab(kScene, 0.3f);
        cases = Bench::ElectrolysisTypes::instance.get();
        clock = Bench::BenchClock::instance.get();
        supply = Bench::PowerSupplyOnOff::instance.get();
        ASSERT_TRUE(cases && clock && supply);
    }
    int Counter() { return kit::GuidanceCounter(); }
    // Tips the salt, lets it dissolve, lowers the electrodes and switches the supply on.
    void StartPlatingRun() {
        Press("Bench/Plate/PlateDish");
        Run(7.5f);
        ASSERT_TRUE(Interactable("Canvas/LowerElectrodes"));
        Click("Canvas/LowerElectrodes");
        Run(1.2f);
        Press("Bench/PowerSupply/PowerSupplyCase");
        ASSERT_TRUE(supply->ispowersupplyOn);
    }
    void Choose(const std::string& header, int k) {
        Click("Canvas/" + header);
        Click((k < 2 ? "Canvas/ElectroplatingList/Case" : "Canvas/ElectrolysisList/Case") + std::to_string(k));
    }
};

TEST_F(ElectrolysisBench, OpensOnTheCopperCaseWithTheGuidanceAtItsStart) {
    EXPECT_EQ(ShownTextOf("Canvas/CaseTitle"), "Brass key with Copper");
    EXPECT_EQ(ShownTextOf("Canvas/PlateCaptionPanel/PlateCaption"), "Copper Sulphate (CuSO<sub>4</sub>)");
    EXPECT_TRUE(Shown("Bench/Holder/HolderBar/HolderPlating/HolderKey"));
    EXPECT_FALSE(Shown("Bench/Holder/HolderBar/HolderPlating/HolderSpoon"));
    EXPECT_EQ(Counter(), kit::StepIndex(kOpenPlating));
    EXPECT_EQ(ShownTextOf("Canvas/Clock/ClockText"), "00 : 00");
    // Nothing to lower into until the salt has dissolved.
    EXPECT_FALSE(Interactable("Canvas/LowerElectrodes"));
}

TEST_F(ElectrolysisBench, EachCaseNamesOneSaltOnThePlateAndInTheBeaker) {
    struct Case {
        int k;
        const char *title, *plate, *beaker;  // "" where the case has no plate to tip
    } cases[] = {
        {0, "Brass key with Copper", "Copper Sulphate (CuSO<sub>4</sub>)", "Water (H<sub>2</sub>O)+CuSO<sub>4</sub>"},
        {1, "Brass spoon with Silver", "Sodium Argentocyanide (Na[Ag(CN)<sub>2</sub>])",
         "Water (H<sub>2</sub>O)+Na[Ag(CN)<sub>2</sub>]"},
        {2, "Molten Lead Bromide", "Lead Bromide (PbBr<sub>2</sub>)", ""},
        {3, "Aluminium Oxide", "Aluminium Oxide (Al<sub>2</sub>O<sub>3</sub>)", ""},
        {4, "Brine", "Sodium Chloride (NaCl) solution", ""},
        {5, "Acidified Water", "Dilute Sulphuric Acid (H<sub>2</sub>SO<sub>4</sub>)", ""},
    };
    for (const Case& c : cases) {
        Choose(c.k < 2 ? "ElectroplatingHeader" : "ElectrolysisHeader", c.k);
        EXPECT_EQ(ShownTextOf("Canvas/CaseTitle"), c.title);
        EXPECT_EQ(ShownTextOf("Canvas/PlateCaptionPanel/PlateCaption"), c.plate);
        EXPECT_EQ(TextOf("Canvas/BeakerInfo/BeakerInfoText"), "Water (H<sub>2</sub>O)") << c.title;
        if (*c.beaker) {
            Press("Bench/Plate/PlateDish");
            Run(1.5f);
            EXPECT_EQ(TextOf("Canvas/BeakerInfo/BeakerInfoText"), c.beaker) << c.title;
        }
    }
}

// The glass rod stands in the beaker only while it stirs the tipped salt in: shown with the case, it
// stood in the still water before there was anything to stir.
TEST_F(ElectrolysisBench, TheStirrerStandsInTheBeakerOnlyWhileItStirs) {
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        Choose("ElectroplatingHeader", k);
        Run(0.5f);
        EXPECT_FALSE(Shown("Bench/Beaker/Stirrer")) << "before the salt is tipped";
        Press("Bench/Plate/PlateDish");
        Run(1.5f);
        EXPECT_TRUE(Shown("Bench/Beaker/Stirrer")) << "while the salt dissolves";
        Run(7);
        EXPECT_FALSE(Shown("Bench/Beaker/Stirrer")) << "once the salt has dissolved";
        Click("Canvas/ResetButton");
        Run(0.5f);
        EXPECT_FALSE(Shown("Bench/Beaker/Stirrer")) << "after Reset";
    }
}

// Where a student sees a name in the world on the screen: the box its line takes from its anchor, a
// line a tenth of its size in characters high and each letter half of that wide, on average.
engine::Rect SeenLabel(GameObject* go) {
    auto* t = go->GetComponent<engine::TextMesh>();
    const float high = t->fontSize * t->characterSize / 10.f;
    const float wide = 0.5f * high * static_cast<float>(t->text.size());
    const float left = t->anchor == engine::TextAnchor::MiddleRight ? -wide
                       : t->anchor == engine::TextAnchor::MiddleLeft ? 0.f : -wide / 2;
    const engine::Vector3 at = go->transform()->position();
    const engine::Vector3 a = kit::ScreenPoint(at + engine::Vector3{left, -high / 2, 0});
    const engine::Vector3 b = kit::ScreenPoint(at + engine::Vector3{left + wide, high / 2, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The electrodes' names stand whole in sight over the holder: the stand's post crosses neither (it
// ran through the cathode's), nor does the case's title over them.
TEST_F(ElectrolysisBench, TheElectrodesNamesStandClearOfTheStandAndTheTitle) {
    for (int k : {0, 2}) {
        SCOPED_TRACE(k);
        if (k > 0) SetUp();
        Choose(k < 2 ? "ElectroplatingHeader" : "ElectrolysisHeader", k);
        Run(0.5f);
        const on_screen::LaptopScreen laptop;
        Run(0.1f);
        const engine::Rect title = on_screen::Laid(Any("Canvas/CaseTitle"));
        const engine::Bounds post = Any("Bench/Holder/HolderPost")->GetComponent<engine::Renderer>()->bounds();
        for (const char* name : {"AnodeLabel", "CathodeLabel"}) {
            GameObject* label = Any(std::string("Bench/RodLabels/") + name);
            ASSERT_TRUE(label && label->activeInHierarchy()) << name;
            const engine::Rect seen = SeenLabel(label);
            // The post where it passes the name's height (the post leans on the screen as it rises).
            const engine::Vector3 at = label->transform()->position();
            const engine::Vector3 a = kit::ScreenPoint({post.min().x, at.y, post.center.z});
            const engine::Vector3 b = kit::ScreenPoint({post.max().x, at.y, post.center.z});
            const engine::Rect there{std::min(a.x, b.x), seen.y, std::abs(b.x - a.x), seen.height};
            EXPECT_FALSE(seen.Overlaps(there)) << name << " crossed by the stand's post";
            EXPECT_FALSE(seen.Overlaps(title)) << name << " under the title";
            EXPECT_GT(seen.y, 0);
        }
    }
}

// The hint under the view buttons leaves the holder's post in sight, at the bench's first step and
// at its longest hint, the run's (it once stood over the post).
TEST_F(ElectrolysisBench, TheHintLeavesTheHoldersPostInSight) {
    const on_screen::LaptopScreen laptop;
    Run(0.1f);
    for (bool running : {false, true}) {
        SCOPED_TRACE(running ? "the run" : "the first step");
        if (running) {
            Choose("ElectroplatingHeader", 0);
            StartPlatingRun();
            Run(0.5f);
            ASSERT_NE(
                ShownTextOf("ContextualHelp/SideHint/SideHintBox/SideHintText").find("Raise electrodes"),
                std::string::npos);
        }
        ASSERT_TRUE(Shown("ContextualHelp/SideHint"));
        const engine::Rect hint = on_screen::Laid(Any("ContextualHelp/SideHint"));
        const engine::Bounds post =
            Any("Bench/Holder/HolderPost")->GetComponent<engine::Renderer>()->bounds();
        float right = -1e30f;
        for (float y : {post.min().y, post.max().y})
            for (float x : {post.min().x, post.max().x})
                right = std::max(right, kit::ScreenPoint({x, y, post.center.z}).x);
        EXPECT_GT(hint.x, right) << "the hint over the stand's post";
    }
}

// Wheel notches over the bench, one at a time as a mouse turns them.
void Wheel(lab_test::LabScene& lab, int notches) {
    engine::HeadlessInput::MoveMouse({683, 420});
    lab.world.Step();
    for (int i = 0; i < notches; ++i) {
        engine::HeadlessInput::Scroll(1);
        while (engine::HeadlessInput::PendingFrames() > 0) lab.world.Step();
        lab.Run(0.1f);
    }
}

// The electrodes' names stay clear of the title and of the beaker's caption the pointer brings up,
// in the front view and zoomed in as far as the tour's zoom step asks (under the title, the caption
// covered the cathode's name and the title the anode's).
TEST_F(ElectrolysisBench, TheElectrodesNamesStandClearOfTheCaptionsAsTheStudentZooms) {
    const on_screen::LaptopScreen laptop;
    for (int notches : {0, 3}) {
        SCOPED_TRACE(notches);
        if (notches > 0) SetUp();
        Click("Canvas/CameraButtons/FrontViewButton");
        Run(1.2f);
        Wheel(*this, notches);
        const engine::Vector3 beaker =
            kit::ScreenPoint(Any("Bench/Beaker/BeakerGlass")->transform()->position());
        engine::HeadlessInput::MoveMouse({beaker.x, beaker.y});
        world.Step();
        Run(0.2f);
        ASSERT_TRUE(Shown("Canvas/BeakerInfo")) << "the pointer over the beaker brings up its caption";
        for (const char* panel : {"Canvas/CaseTitle", "Canvas/BeakerInfo"}) {
            const engine::Rect over = on_screen::Laid(Any(panel));
            for (const char* name : {"AnodeLabel", "CathodeLabel"}) {
                const engine::Rect seen = SeenLabel(Any(std::string("Bench/RodLabels/") + name));
                EXPECT_FALSE(seen.Overlaps(over)) << name << " under " << panel;
                EXPECT_GT(seen.y, 0) << name;
            }
        }
    }
}

// Whether an opaque shape lies nearer the camera than a 3D label's letters at a screen point: the ray
// through the point is met at the label's own plane, as the window leaves out a letter a part hides
// (a label facing the front, seen from a side, has its plane run back through the bench, and the
// stand behind it hid its letters). Shapes are taken by their boxes, which a shape never exceeds.
bool CoveredAt(GameObject* label, engine::Vector2 screen) {
    engine::Camera* cam = engine::Camera::main();
    const engine::Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
    const engine::Vector3 normal = label->transform()->forward();
    const float facing = engine::Vector3::Dot(ray.direction, normal);
    if (std::abs(facing) < 1e-4f) return true;  // the ray runs along the plane: no letter reads there
    float reach = engine::Vector3::Dot(label->transform()->position() - ray.origin, normal) / facing;
    // A plane met behind the camera: the letter is taken at the label's own distance.
    if (reach <= 0) reach = (label->transform()->position() - ray.origin).magnitude();
    bool covered = false;
    engine::World::Current().ForEachObject(
        [&](GameObject* go) {
            auto* shape = go->GetComponent<engine::MeshRenderer>();
            if (covered || !shape || !shape->isVisible() || !shape->sharedMaterial() ||
                shape->sharedMaterial()->color().a < 0.999f)
                return;
            const engine::Bounds box = shape->bounds();
            float near = 0, far = 1e30f;
            const engine::Vector3 lo = box.min(), hi = box.max();
            const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
            const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
            const float a[3] = {lo.x, lo.y, lo.z}, b[3] = {hi.x, hi.y, hi.z};
            for (int i = 0; i < 3 && near <= far; ++i) {
                if (std::abs(d[i]) < 1e-9f) {
                    if (o[i] < a[i] || o[i] > b[i]) far = -1;
                    continue;
                }
                float t0 = (a[i] - o[i]) / d[i], t1 = (b[i] - o[i]) / d[i];
                if (t0 > t1) std::swap(t0, t1);
                near = std::max(near, t0), far = std::min(far, t1);
            }
            covered = near <= far && near < reach - 0.005f;
        },
        false);
    return covered;
}

// The box a 3D label's line takes on the screen from its anchor: a line as high as its size gives
// along the label's own up, as the window draws it (from above the bench's up is foreshortened to
// nothing, where the label, turned to the camera, stands full height), each letter half of that wide.
engine::Rect LineOnScreen(GameObject* label) {
    auto* t = label->GetComponent<engine::TextMesh>();
    const engine::Vector3 at = label->transform()->position();
    const engine::Vector3 a = kit::ScreenPoint(at);
    const engine::Vector3 up =
        kit::ScreenPoint(at + label->transform()->up() * (t->fontSize * t->characterSize / 10.f));
    const float high = engine::Vector2{up.x - a.x, up.y - a.y}.magnitude();
    const float wide = 0.5f * high * static_cast<float>(t->text.size());
    const float left = t->anchor == engine::TextAnchor::MiddleRight  ? a.x - wide
                       : t->anchor == engine::TextAnchor::MiddleLeft ? a.x
                                                                     : a.x - wide / 2;
    return {left, a.y - high / 2, wide, high};
}

// The box a shape's bounds take on the screen.
engine::Rect BoxOnScreen(GameObject* go) {
    const engine::Bounds b = go->GetComponent<engine::Renderer>()->bounds();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 8; ++i) {
        const engine::Vector3 p = kit::ScreenPoint(
            {i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y, i & 4 ? b.max().z : b.min().z});
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The electrodes' names read whole from every view the student turns to, for each kind of cell: no
// part of the bench hides a letter, the two names do not run into each other, and neither lies over
// the stand's post (seen from a side its shaded post lost the dark letters over it).
TEST_F(ElectrolysisBench, TheElectrodesNamesReadWholeFromEveryView) {
    for (int k : {0, 2, 3, 4}) {
        if (k > 0) SetUp();
        Choose(k < 2 ? "ElectroplatingHeader" : "ElectrolysisHeader", k);
        Run(0.5f);
        const on_screen::LaptopScreen laptop;
        for (const char* view : {"Front", "Left", "Right", "Top"}) {
            SCOPED_TRACE("case " + std::to_string(k) + " from the " + view);
            Click(std::string("Canvas/CameraButtons/") + view + "ViewButton");
            Run(2);
            std::vector<engine::Rect> lines;
            for (const char* group : {"Bench/RodLabels", "Bench/GraphiteLabels", "Bench/CellLabels"}) {
                if (!Shown(group)) continue;
                for (auto* text : Any(group)->GetComponentsInChildren<engine::TextMesh>()) {
                    GameObject* label = text->gameObject();
                    const engine::Rect line = LineOnScreen(label);
                    lines.push_back(line);
                    if (Shown("Bench/Holder"))
                        EXPECT_FALSE(line.Overlaps(BoxOnScreen(Any("Bench/Holder/HolderPost"))))
                            << text->text << " over the stand's post";
                    for (float f = 0.05f; f < 1; f += 0.1f)
                        for (float g : {0.3f, 0.5f, 0.7f})
                            EXPECT_FALSE(
                                CoveredAt(label, {line.x + f * line.width, line.y + g * line.height}))
                                << text->text << " hidden at " << f << " of its length";
                }
            }
            ASSERT_EQ(lines.size(), 2u) << "one pair of names";
            EXPECT_FALSE(lines[0].Overlaps(lines[1])) << "the two names run into each other";
        }
    }
}

// With the electrodes lowered the names go down with them and read clear of the bar, of the title and
// of the window's edges, at each zoom step and in the beaker's close view: left over the raised bar,
// they stood high over the lowered one and, zoomed in, passed up under the title (and in the close
// view over the window's top).
TEST_F(ElectrolysisBench, TheLoweredElectrodesNamesReadClearOfTheBarAtEveryZoom) {
    struct Case {
        int k;
        const char* labels;
    } cases[] = {{0, "Bench/RodLabels"}, {2, "Bench/RodLabels"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(c.k));
        if (c.k > 0) SetUp();
        Choose(c.k < 2 ? "ElectroplatingHeader" : "ElectrolysisHeader", c.k);
        Run(0.5f);
        const on_screen::LaptopScreen laptop;
        Run(0.1f);
        if (c.k < 2) {
            Press("Bench/Plate/PlateDish");
            Run(7.5f);
        }
        Click("Canvas/LowerElectrodes");
        Run(1.5f);
        ASSERT_TRUE(Bench::SlidingRod::instance->isRodInSolution);
        auto look = [&](const std::string& where) {
            SCOPED_TRACE(where);
            const engine::Rect title = on_screen::Laid(Any("Canvas/CaseTitle"));
            const engine::Rect bar = BoxOnScreen(Any("Bench/Holder/HolderBar/HolderArm"));
            const float wide = static_cast<float>(engine::Screen::width());
            const float high = static_cast<float>(engine::Screen::height());
            ASSERT_TRUE(Shown(c.labels));
            for (auto* text : Any(c.labels)->GetComponentsInChildren<engine::TextMesh>()) {
                const engine::Rect line = LineOnScreen(text->gameObject());
                EXPECT_FALSE(line.Overlaps(title)) << text->text << " under the title ";
                EXPECT_FALSE(line.Overlaps(bar)) << text->text << " over the bar";
                EXPECT_GE(line.y, 0.f) << text->text;
                EXPECT_LE(line.y + line.height, high) << text->text << " over the window's top";
                EXPECT_GE(line.x, 0.f) << text->text;
                EXPECT_LE(line.x + line.width, wide) << text->text;
            }
        };
        Click("Canvas/CloseViewButton");
        Run(2);
        look("the close view");
        Click("Canvas/CloseViewButton");
        Run(2);
        Click("Canvas/CameraButtons/FrontViewButton");
        Run(1.2f);
        for (int notch = 0; notch <= 12; ++notch) {
            if (notch > 0) Wheel(*this, 1);
            look(std::to_string(notch) + " notches in");
        }
        // Zoomed in first, as the tour asks, the close view is framed as before; back, the zoom is
        // the student's again.
        const float zoomed = engine::Camera::main()->fieldOfView;
        Click("Canvas/CloseViewButton");
        Run(2);
        look("the close view, zoomed in first");
        Click("Canvas/CloseViewButton");
        Run(2);
        EXPECT_NEAR(engine::Camera::main()->fieldOfView, zoomed, 0.01f) << "the student's zoom given back";
    }
}

// In each gas cell's close view the electrodes' names read whole inside the window, under the case's
// title: from the beaker's pose "Cathode (-)" stood cut at the window's top.
TEST_F(ElectrolysisBench, InTheCellsCloseViewTheElectrodesNamesStandInsideTheWindow) {
    for (int k : {4, 5}) {
        SCOPED_TRACE("case " + std::to_string(k));
        if (k > 4) SetUp();
        Choose("ElectrolysisHeader", k);
        Run(0.5f);
        Click("Canvas/CloseViewButton");
        Run(2);
        on_screen::AtBothSizes(
            [&] {
                const engine::Rect title = on_screen::Laid(Any("Canvas/CaseTitle"));
                const float high = static_cast<float>(engine::Screen::height());
                const float wide = static_cast<float>(engine::Screen::width());
                ASSERT_TRUE(Shown("Bench/CellLabels"));
                for (auto* text : Any("Bench/CellLabels")->GetComponentsInChildren<engine::TextMesh>()) {
                    const engine::Rect line = LineOnScreen(text->gameObject());
                    EXPECT_GE(line.y, 0.f) << text->text;
                    EXPECT_LE(line.y + line.height, high) << text->text << " cut at the window's top";
                    EXPECT_GE(line.x, 0.f) << text->text;
                    EXPECT_LE(line.x + line.width, wide) << text->text;
                    EXPECT_FALSE(line.Overlaps(title)) << text->text << " under the title";
                }
            },
            [&] { Run(0.1f); });
    }
}

// The supply's name is printed on its front: it reads from the front and is left out where the
// front is seen edge-on, from a side (where the window stood it out of the case's edge with the
// switch cutting through its middle) or from above.
TEST_F(ElectrolysisBench, TheSuppliesNameShowsOnlyWhileItsFrontIsInSight) {
    struct Case {
        const char* view;
        bool shown;
    } cases[] = {{"Front", true}, {"Left", false}, {"Right", false}, {"Top", false}, {"Front", true}};
    auto* name = Any("Bench/PowerSupply/PowerSupplyLabel")->GetComponent<engine::TextMesh>();
    ASSERT_NE(name, nullptr);
    for (const Case& c : cases) {
        Click(std::string("Canvas/CameraButtons/") + c.view + "ViewButton");
        Run(2);
        EXPECT_EQ(name->isActiveAndEnabled(), c.shown) << "from the " << c.view;
    }
}

TEST_F(ElectrolysisBench, CopperPlatingFromTheListToThePlatedKey) {
    Click("Canvas/ElectroplatingHeader");
    EXPECT_EQ(Counter(), kit::StepIndex(kZoomIn));
    Click("Canvas/ElectroplatingList/Case0");
    Press("Bench/Plate/PlateDish");
    EXPECT_EQ(Counter(), kit::StepIndex(kCopperRodDown));
    // A second press on the emptied plate tips nothing more.
    Press("Bench/Plate/PlateDish");
    EXPECT_EQ(Counter(), kit::StepIndex(kCopperRodDown));
    Run(1.2f);
    EXPECT_EQ(TextOf("Canvas/BeakerInfo/BeakerInfoText"), "Water (H<sub>2</sub>O)+CuSO<sub>4</sub>");
    EXPECT_FALSE(Interactable("Canvas/LowerElectrodes"));
    Run(6.3f);
    ASSERT_TRUE(Interactable("Canvas/LowerElectrodes"));
    // The supply does nothing while the electrodes are still out of the solution.
    Press("Bench/PowerSupply/PowerSupplyCase");
    EXPECT_FALSE(supply->ispowersupplyOn);
    Click("Canvas/LowerElectrodes");
    EXPECT_TRUE(Shown("Canvas/RaiseElectrodes"));
    EXPECT_FALSE(Interactable("Canvas/RaiseElectrodes"));
    Run(1.2f);
    EXPECT_TRUE(Shown("Bench/RodWireRed"));
    Press("Bench/PowerSupply/PowerSupplyCase");
    EXPECT_TRUE(supply->ispowersupplyOn);
    EXPECT_TRUE(Shown("Bench/PowerSupply/PowerSupplyReadout"));
    EXPECT_EQ(TextOf("Bench/PowerSupply/PowerSupplyReadout"), "10.0 v");
    EXPECT_EQ(Counter(), kit::StepIndex(kCopperRodUp));
    const engine::Color brass = ColourOf("Bench/Holder/HolderBar/HolderPlating/HolderKey/HolderKeyShaft");
    // The anode wears away while the key takes its copper.
    ASSERT_TRUE(world.RunUntil([&] { return clock->finished; }, 40));
    EXPECT_EQ(clock->timerCount, 1301);
    EXPECT_FALSE(supply->ispowersupplyOn);
    EXPECT_GT(supply->rodCuttOffUp, 0.5f);
    EXPECT_TRUE(Shown("Canvas/RunDone"));
    const engine::Color plated = ColourOf("Bench/Holder/HolderBar/HolderPlating/HolderKey/HolderKeyShaft");
    EXPECT_FALSE(Near(brass, plated));
    EXPECT_TRUE(Interactable("Canvas/RaiseElectrodes"));
    // After the end the switch starts nothing until the bench is reset.
    Press("Bench/PowerSupply/PowerSupplyCase");
    EXPECT_FALSE(supply->ispowersupplyOn);
    Click("Canvas/RaiseElectrodes");
    EXPECT_EQ(Counter(), kit::StepIndex(kCopperRodUp) + 1);
    EXPECT_TRUE(Near(ColourOf("Bench/Holder/HolderBar/HolderPlating/HolderKey/HolderKeyShaft"),
                     {0.85f, 0.47f, 0.25f, 1}));
}

// The gas of a run rises from each electrode through the solution, as bubbles do: it came out level,
// towards the student (the emitters were turned as if they blew along their forward axis).
TEST_F(ElectrolysisBench, TheBubblesRiseFromTheElectrodes) {
    Choose("ElectroplatingHeader", 0);
    StartPlatingRun();
    Run(3.5f);  // the gas comes a couple of seconds into the run
    for (const char* name : {"AnodeBubbles", "CathodeBubbles"}) {
        SCOPED_TRACE(name);
        GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr);
        const engine::Vector3 from = go->transform()->position();
        const auto drawn = go->GetComponent<engine::ParticleSystem>()->DrawnParticles();
        ASSERT_GE(drawn.size(), 5u) << "no bubbles";
        float rise = 0, drift = 0;
        for (const auto& b : drawn) {
            EXPECT_GE(b.position.y, from.y - 0.005f) << "a bubble sinks";
            rise = std::max(rise, b.position.y - from.y);
            drift = std::max(drift, std::hypot(b.position.x - from.x, b.position.z - from.z));
        }
        EXPECT_GT(rise, 0.03f) << "the bubbles do not rise";
        EXPECT_LT(drift, 0.03f) << "the bubbles leave the electrode sideways";
    }
}

TEST_F(ElectrolysisBench, TheClockShowsTheSecondsTheRunHasTaken) {
    struct Case {
        int seconds;
        const char* shown;
    } cases[] = {{0, "00 : 00"}, {59, "00 : 59"}, {60, "01 : 00"}, {26, "00 : 26"}, {3599, "59 : 59"}};
    for (const Case& c : cases) EXPECT_EQ(kit::ClockText(c.seconds), c.shown) << c.seconds;
    StartPlatingRun();
    // Counted in physics steps, shown in the seconds they make at the bench's physics rate.
    Run(10);
    float seconds = clock->timerCount * engine::Time::fixedDeltaTime;
    EXPECT_EQ(ShownTextOf("Canvas/Clock/ClockText"), kit::ClockText(static_cast<int>(seconds + 1e-4f)));
    EXPECT_NEAR(seconds, 10, 0.5f);
}

TEST_F(ElectrolysisBench, TheElectrolysisListAnswersOnlyTheStepTheGuidanceIsAt) {
    // Out of turn, opening the list moves nothing on.
    Click("Canvas/ElectrolysisHeader");
    EXPECT_EQ(Counter(), kit::StepIndex(kOpenPlating));
    Click("Canvas/ElectrolysisHeader");  // closed again
    for (const Lab::Step* step : {&kOpenLead, &kOpenAlumina, &kOpenBrine, &kOpenWater}) {
        kit::JumpToStep(*step);
        Click("Canvas/ElectrolysisHeader");
        EXPECT_EQ(Counter(), kit::StepIndex(*step) + 1) << step->name();
        // Closing and opening again, however often, answers no later list step.
        Click("Canvas/ElectrolysisHeader");
        Click("Canvas/ElectrolysisHeader");
        EXPECT_EQ(Counter(), kit::StepIndex(*step) + 1) << step->name();
        Click("Canvas/ElectrolysisHeader");
    }
}

TEST_F(ElectrolysisBench, ACaseChosenMidRunStopsTheRunningOne) {
    StartPlatingRun();
    Run(8);
    ASSERT_GT(clock->timerCount, 200);
    Choose("ElectrolysisHeader", 4);
    EXPECT_FALSE(supply->ispowersupplyOn);
    EXPECT_EQ(ShownTextOf("Canvas/Clock/ClockText"), "00 : 00");
    EXPECT_EQ(ShownTextOf("Canvas/CaseTitle"), "Brine");
    EXPECT_FALSE(Shown("Bench/Holder"));
    EXPECT_TRUE(Shown("Bench/BrineCase"));
    EXPECT_EQ(Counter(), kit::StepIndex(kBrinePowerOn));
    Run(2.5f);
    // The copper anode is whole again for the next plating.
    EXPECT_EQ(supply->rodCuttOffUp, 0);
}

// The meter over the supply reads the current: it swings while the run flows and falls back when
// the run's end switches the supply off (it stood over at the run's reading, the switch red and the
// wires gone, until Reset).
TEST_F(ElectrolysisBench, TheMeterFallsBackWhenTheRunsEndSwitchesTheSupplyOff) {
    GameObject* needle = supply->animmatorNeedle.get();
    ASSERT_NE(needle, nullptr);
    auto reading = [&] { return needle->transform()->localEulerAngles().z; };
    const float rest = reading();
    struct Case {
        const char* header;
        int k;
        bool plate;  // the salt tipped and the electrodes lowered before the supply
    } cases[] = {{"ElectroplatingHeader", 0, true},
                 {"ElectrolysisHeader", 3, true},
                 {"ElectrolysisHeader", 4, false},
                 {"ElectrolysisHeader", 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        Choose(c.header, c.k);
        EXPECT_NEAR(reading(), rest, 0.5f) << "before the supply is on";
        if (c.plate) {
            StartPlatingRun();
        } else {
            Press("Bench/PowerSupply/PowerSupplyCase");
        }
        Run(2);
        EXPECT_GT(std::abs(reading() - rest), 10) << "no swing while the current flows";
        ASSERT_TRUE(world.RunUntil([&] { return clock->finished; }, 40));
        EXPECT_FALSE(supply->ispowersupplyOn);
        EXPECT_NEAR(reading(), rest, 0.5f) << "still reading a current with the supply off";
    }
}

TEST_F(ElectrolysisBench, MoltenLeadBromideConductsOnlyOnceMelted) {
    Choose("ElectrolysisHeader", 2);
    EXPECT_TRUE(Shown("Bench/LeadBromideCase"));
    auto meter = [&] { return supply->animmatorNeedle->transform()->localEulerAngles().z; };
    const float rest = meter();
    EXPECT_FALSE(Shown("Bench/Beaker"));
    // The burner will not light before the supply is on.
    Press("Bench/LeadBromideCase/Burner/BurnerFoot");
    EXPECT_FALSE(Bench::BurnerOnOff::instance->isBurnerOn);
    ASSERT_TRUE(Interactable("Canvas/LowerElectrodes"));
    Click("Canvas/LowerElectrodes");
    Run(1.2f);
    Press("Bench/PowerSupply/PowerSupplyCase");
    // The solid salt does not conduct: no current yet.
    EXPECT_FALSE(supply->ispowersupplyOn);
    Run(2);
    EXPECT_EQ(clock->timerCount, 0);
    Press("Bench/LeadBromideCase/Burner/BurnerFoot");
    EXPECT_TRUE(Bench::BurnerOnOff::instance->isBurnerOn);
    EXPECT_TRUE(Shown("Bench/LeadBromideCase/Burner/BurnerFlame"));
    auto* bowl = Bench::LeadBromideScript::instance.get();
    ASSERT_TRUE(world.RunUntil([&] { return bowl->isSolidToLiquidLB; }, 5));
    EXPECT_TRUE(supply->ispowersupplyOn);
    EXPECT_GT(std::abs(meter() - rest), 10) << "the melt conducts: the meter swings";
    EXPECT_FALSE(Interactable("Canvas/CollectGas"));
    ASSERT_TRUE(world.RunUntil([&] { return clock->timerCount >= 500; }, 15));
    EXPECT_TRUE(Interactable("Canvas/CollectGas"));
    EXPECT_TRUE(Shown("Bench/LeadBromideCase/LeadDrop"));
    Click("Canvas/CollectGas");
    EXPECT_FALSE(Shown("Canvas/CollectGas"));
    EXPECT_TRUE(Shown("Bench/LeadBromideCase/GasTubeBromine"));
    EXPECT_EQ(Counter(), kit::StepIndex(kLeadGas) + 1);
    ASSERT_TRUE(world.RunUntil([&] { return clock->finished; }, 30));
    EXPECT_EQ(clock->timerCount, 1501);
    EXPECT_FALSE(Bench::BurnerOnOff::instance->isBurnerOn);
    EXPECT_TRUE(Shown("Bench/PowerSupply/PowerSupplyReadout"));
    EXPECT_NEAR(meter(), rest, 0.5f) << "the meter still reads a current with the supply off";
}

TEST_F(ElectrolysisBench, AluminaInMoltenCryoliteCollectsAluminiumAsTheGraphiteBurns) {
    Choose("ElectrolysisHeader", 3);
    EXPECT_TRUE(Shown("Bench/AluminaCase"));
    EXPECT_TRUE(Shown("Bench/Holder/HolderBar/HolderGraphite"));
    EXPECT_FALSE(Shown("Bench/Holder/HolderBar/HolderPlating"));
    EXPECT_TRUE(Shown("Bench/GraphiteLabels"));
    EXPECT_EQ(Counter(), kit::StepIndex(kAluminaPlate));
    StartPlatingRun();
    EXPECT_EQ(TextOf("Bench/PowerSupply/PowerSupplyReadout"), "50.0 v");
    auto* cell = Bench::AluminiumOxideScript::instance.get();
    GameObject* pool = Any("Bench/AluminaCase/AluminiumPool");
    const float empty = pool->transform()->localScale.y;
    // Where the student sees the metal, the cell and the melt's surface.
    auto drawn = [](GameObject* go) { return go->GetComponentInChildren<engine::Renderer>()->bounds(); };
    const engine::Bounds wall = drawn(Any("Bench/AluminaCase/AluminaCellWall"));
    const float floor = drawn(pool).min().y;
    ASSERT_TRUE(world.RunUntil([&] { return clock->timerCount >= 250; }, 10));
    EXPECT_TRUE(cell->isMoltenCollect);
    EXPECT_TRUE(Shown("Bench/AluminaCase/AluminaIons"));
    Run(10);
    EXPECT_GT(pool->transform()->localScale.y, empty);
    EXPECT_GT(cell->rodCutOffValue, 0);
    ASSERT_TRUE(world.RunUntil([&] { return clock->finished; }, 40));
    EXPECT_EQ(clock->timerCount, 1501);
    EXPECT_FALSE(cell->isMoltenCollect);
    // The pool grew up from the cell's floor and lies under the melt, inside the cell (a pool grown
    // about its middle stood through the floor and out over the rim).
    const engine::Bounds metal = drawn(pool);
    EXPECT_NEAR(metal.min().y, floor, 0.002f) << "it stays on the cell's floor";
    EXPECT_GE(metal.min().y, wall.min().y) << "below the cell's floor";
    EXPECT_LT(metal.max().y, drawn(Any("Bench/AluminaCase/Cryolite")).max().y) << "over the melt's surface";
    EXPECT_GT(metal.max().y - metal.min().y, 0.02f) << "too thin a pool to see it deepen";
    // The next run starts from the cell's empty floor.
    Click("Canvas/ResetButton");
    EXPECT_EQ(pool->transform()->localScale.y, empty);
}

TEST_F(ElectrolysisBench, GasCellsCollectTheirGasesAtTheirRatesAndTestThemAtTheEnd) {
    struct Case {
        int k;
        const char* cell;
        float leftPerRightRatio;
        float endStep;
    } cases[] = {{4, "Brine", 1, 1701}, {5, "Water", 0.5f, 1501}};
    for (const Case& c : cases) {
        Choose("ElectrolysisHeader", c.k);
        auto* cell = kit::ElectroParts::Cell(kModule, c.k == 4);
        ASSERT_NE(cell, nullptr);
        const std::string tests = std::string("Canvas/GasTests/") + c.cell + "Tests/" + c.cell;
        // The tests stay locked (and out of sight) until the run has ended.
        EXPECT_FALSE(Shown("Canvas/GasTests"));
        EXPECT_FALSE(Interactable(tests + "AnodeTest"));
        // The liquid columns the student sees in the tubes, full before the run.
        engine::Transform *leftColumn = cell->leftLiquid->transform(),
                          *rightColumn = cell->rightLiquid->transform();
        const float leftFull = leftColumn->localScale.y, rightFull = rightColumn->localScale.y;
        Press("Bench/PowerSupply/PowerSupplyCase");
        EXPECT_TRUE(supply->ispowersupplyOn) << c.cell;
        Run(12);
        float left = cell->leftTubeValue - 0.1f, right = cell->rightTubeValue - 0.1f;
        ASSERT_GT(right, 0) << c.cell;
        EXPECT_NEAR(left / right, c.leftPerRightRatio, 0.01f) << c.cell;
        ASSERT_TRUE(world.RunUntil([&] { return clock->finished; }, 40)) << c.cell;
        EXPECT_EQ(clock->timerCount, c.endStep) << c.cell;
        // The gas gathered at the tops keeps the cell's ratio to the end (acidified water's hydrogen
        // twice its oxygen), the hydrogen's tube not pushed down to its floor before the run is over.
        const float leftGas = 1 - leftColumn->localScale.y / leftFull,
                    rightGas = 1 - rightColumn->localScale.y / rightFull;
        EXPECT_NEAR(leftGas / rightGas, c.leftPerRightRatio, 0.05f) << c.cell << ": the gas the student sees";
        EXPECT_GT(leftGas, 0.3f) << c.cell << ": too little gas to see";
        EXPECT_TRUE(Shown("Canvas/GasTests"));
        Click(tests + "AnodeTest");
        Click(tests + "CathodeTest");
        EXPECT_TRUE(cell->isAnodeTest && cell->isCathodeTest) << c.cell;
        EXPECT_TRUE(Shown(std::string("Canvas/") + c.cell + "AnodeResult"));
        EXPECT_TRUE(Shown(std::string("Canvas/") + c.cell + "CathodeResult"));
    }
}

TEST_F(ElectrolysisBench, ResetMidRunStopsTheTubesAndPutsTheTestPiecesBack) {
    Choose("ElectrolysisHeader", 4);
    auto* cell = kit::ElectroParts::Cell(kModule, true);
    Press("Bench/PowerSupply/PowerSupplyCase");
    Run(8);
    ASSERT_TRUE(cell->isTubeLevel);
    Click("Canvas/ResetButton");
    EXPECT_FALSE(cell->isTubeLevel);
    EXPECT_FALSE(supply->ispowersupplyOn);
    Run(3);
    EXPECT_FLOAT_EQ(cell->leftTubeValue, 0.1f);
    EXPECT_FLOAT_EQ(cell->rightTubeValue, 0.1f);
    EXPECT_EQ(ShownTextOf("Canvas/Clock/ClockText"), "00 : 00");
    EXPECT_FALSE(Interactable("Canvas/GasTests/BrineTests/BrineAnodeTest"));
}

// A student who resets in the middle of the copper run (the case left as the lab opened it, never
// chosen from the list) is taken back to the case's first bench step, not left with the run's
// "press Raise electrodes" over a bench put back.
TEST_F(ElectrolysisBench, ResetMidRunTakesTheGuidanceBackToTheCasesStart) {
    Click("Canvas/ElectroplatingHeader");
    StartPlatingRun();
    Run(2);
    ASSERT_EQ(Counter(), kit::StepIndex(kCopperRodUp));
    Click("Canvas/ResetButton");
    Run(1);
    EXPECT_GE(Counter(), kit::StepIndex(kZoomIn));
    EXPECT_LE(Counter(), kit::StepIndex(kCopperPlate));
}

}  // namespace

namespace {

// The free guidance's card as the student sees it: its text while it is up, else "".
std::string FreeCard() {
    auto* help = framework::ContextualHelpSystem::instance.get();
    auto* card = help ? help->sideHintWindow.get() : nullptr;
    return card && card->isAppeared ? card->hintWindoTextValue : "";
}

// One card at a time: the tour's hints lead alone, and the free guidance is not left up beside them.
TEST_F(ElectrolysisBench, TheTourTakesTheLeadFromTheFreeGuidance) {
    Run(1);
    ASSERT_NE(FreeCard(), "") << "outside the tour the free guidance shows its step";
    Click("Canvas/TourButton");
    Run(1.2f);
    EXPECT_EQ(FreeCard(), "");
    Click("Canvas/Objective/ObjectiveNext");
    Click("Canvas/CameraButtons/LeftViewButton");
    Run(1.2f);
    Click("Canvas/CameraButtons/FrontViewButton");
    Run(1.2f);
    Wheel(*this, 3);
    Run(1);
    EXPECT_TRUE(engine::testkit::AnyNamed("cameraOrbitI")->activeInHierarchy()) << "the tour's zoom step moved on";
    EXPECT_EQ(FreeCard(), "") << "the case the tour chose moved the free guidance, which stays down";
}

// The free zoom step moves on after a zoom the student notices (three wheel notches), not only once
// the view is below 50 degrees; a single notch is not yet enough.
TEST_F(ElectrolysisBench, TheZoomStepMovesOnAfterAFewWheelNotches) {
    Click("Canvas/ElectroplatingHeader");
    Run(1);
    ASSERT_EQ(Counter(), kit::StepIndex(kZoomIn));
    ASSERT_GT(engine::Camera::main()->fieldOfView, 55) << "the bench opens well above 50 degrees";
    Wheel(*this, 1);
    EXPECT_EQ(Counter(), kit::StepIndex(kZoomIn));
    Wheel(*this, 2);
    EXPECT_EQ(Counter(), kit::StepIndex(kZoomIn) + 1);
    Run(1);
    EXPECT_EQ(FreeCard(), "Click the plate to tip the copper sulphate into the water.");
}

}  // namespace
