// The reproductive organs explorer, headless on its own scene at a fixed step: each level a student
// opens (the title, the models, the backdrop, the zoom range and value, the label button, the view
// buttons, where the one back button leads), the organs lit under the pointer, the help panel's
// second back listener, the guided mode's controls (the one-time label button, the camera lesson's
// front step that happens once), the zoom steps and the restart's way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/biology/reproduction_module/Guided.h"
#include "experiments/biology/reproduction_module/Organs.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/reproduction_module/ReproductionScene.h"

namespace {

namespace R = Reproduction_Module;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;

// A name's longest line (in letters) and its number of lines.
std::pair<size_t, size_t> LinesOf(const std::string& text) {
    size_t longest = 0, lines = 1, run = 0;
    for (char c : text) {
        run = c == '\n' ? 0 : run + 1;
        lines += c == '\n';
        longest = std::max(longest, run);
    }
    return {longest, lines};
}

const std::string kMale = "MaleReproductiveSystem/";
const std::string kFemale = "FemaleReproductiveSystem/";

// The two organ systems: the menu's button that opens each, and its model.
struct System {
    const char* button;
    std::string model;
};
const System kSystems[] = {{"Canvas/ChildButtons/MaleButton", kMale + "MaleSystemModel"},
                           {"Canvas/ChildButtons/FemaleButton", kFemale + "FemaleSystemModel"}};

struct Organs : reproduction_test::ReproductionScene {
    void SetUp() override { Load("Reproduction_Module"); }
    R::ButtonsScript* E() { return R::ButtonsScript::instance.get(); }
    R::SexualInstructionScript* Guide() { return R::SexualInstructionScript::instance.get(); }
    engine::Slider* Zoom() { return Any("Canvas/ZoomSlider")->GetComponent<engine::Slider>(); }
    engine::Button* ButtonAt(const std::string& path) {
        auto* go = Any(path) ? Any(path) : engine::testkit::AnyNamed(path);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    std::string Title() { return Shown("Canvas/NameTab") ? TextOf("Canvas/NameTab/NameTabText") : ""; }
    void Open(bool male) {
        Click("Canvas/ParentButtons/HumanReproductiveSystem");
        Click("Canvas/GuidancePanel/GuidanceOk");
        Click(male ? "Canvas/ChildButtons/MaleButton" : "Canvas/ChildButtons/FemaleButton");
        Run(1.2f);
    }
    void Hover(const std::string& path) {
        auto* go = Obj(path);
        ASSERT_NE(go, nullptr) << path;
        auto p =
            engine::Camera::main()->WorldToScreenPoint(go->GetComponent<engine::Collider>()->bounds().center);
        engine::HeadlessInput::MoveMouse({p.x, p.y});
        for (int i = 0; i < 3; ++i) world.Step();
    }
    void HoverAway() {
        engine::HeadlessInput::MoveMouse({5, 5});
        for (int i = 0; i < 3; ++i) world.Step();
    }
};

TEST_F(Organs, EachLevelHasItsTitleModelsBackdropZoomAndWayBack) {
    using Back = R::ButtonsScript::Back;
    struct Step {
        const char* what;
        const char* click;  // a screen element ("": none)
        const char* press;  // then a model part ("": none)
        const char* title;  // "" : the title hidden
        const char* shown;  // the level model shown ("": none)
        bool bio, chemistry, labels, views;
        float low, high, zoom;  // the zoom slider's range and value
        Back back;
    } steps[] = {
        {"the main menu", "", "", "", "", false, true, false, true, 20, 80, 50, Back::None},
        {"the male system", "Canvas/ChildButtons/MaleButton", "", "Male", "MaleSystemModel", true, false,
         false, true, 20, 80, 50, Back::ToMain},
        {"the testis", "", "MaleSystemModel/TestisLeft", "Male Reproductive Organ", "MaleOrganModel", true,
         false, true, true, 5, 40, 20, Back::ToSystem},
        {"the sperm", "", "MaleOrganModel/Epididymis", "Sperm", "SpermModel", false, false, true, false, 20,
         80, 50, Back::ToOrgan},
        {"back to the testis", "Canvas/BackButton", "", "Male Reproductive Organ", "MaleOrganModel", true,
         false, true, true, 5, 40, 20, Back::ToSystem},
        {"back to the system", "Canvas/BackButton", "", "Male", "MaleSystemModel", true, false, false, true,
         20, 80, 50, Back::ToMain},
        {"back to the menu", "Canvas/BackButton", "", "", "", false, true, false, true, 20, 80, 50,
         Back::None},
    };
    // What the lab's Back says at each level ("": not shown, the app's Back is the way out).
    auto says = [](Back b) {
        return b == Back::ToMain     ? "Back to menu"
               : b == Back::ToSystem ? "Back to system"
               : b == Back::ToOrgan  ? "Back to organ"
                                     : "";
    };
    Click("Canvas/ParentButtons/HumanReproductiveSystem");
    Click("Canvas/GuidancePanel/GuidanceOk");
    const char* models[] = {"MaleSystemModel", "MaleOrganModel", "SpermModel"};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (*s.click) Click(s.click);
        if (*s.press) Press(kMale + s.press);
        Run(1.2f);
        EXPECT_EQ(Title(), s.title);
        for (const char* m : models) EXPECT_EQ(Shown(kMale + m), std::string(m) == s.shown) << m;
        EXPECT_EQ(Shown("BioLab"), s.bio);
        EXPECT_EQ(Shown("ChemistryLab"), s.chemistry);
        EXPECT_EQ(Shown("Canvas/LabelButton"), s.labels);
        EXPECT_EQ(Shown("Canvas/CamViewButtons"), s.views);
        EXPECT_FLOAT_EQ(Zoom()->minValue, s.low);
        EXPECT_FLOAT_EQ(Zoom()->maxValue, s.high);
        EXPECT_FLOAT_EQ(Zoom()->value(), s.zoom);
        EXPECT_EQ(E()->boundBack(), s.back);
        EXPECT_EQ(Shown("Canvas/BackButton") ? engine::testkit::TextOf(Obj("Canvas/BackButton")) : "",
                  says(s.back));
    }
    EXPECT_TRUE(Shown("Canvas/ParentButtons/OtherScenes/AsexualButton"));
}

// From every view round a system, at both screen sizes, each organ's name lies whole on the display
// board's face (from the side views the names once hung in the air past the board's edge), and reads
// at least 12 px high from the front and the sides.
TEST_F(Organs, FromEveryViewEachSystemsNamesLieOnTheDisplayBoard) {
    const char* views[] = {"Front", "Left", "Right", "Top"};
    Click("Canvas/ParentButtons/HumanReproductiveSystem");
    Click("Canvas/GuidancePanel/GuidanceOk");
    for (const System& sys : kSystems) {
        SCOPED_TRACE(sys.model);
        Click(sys.button);
        Run(1.2f);
        const auto names = Obj(sys.model)->GetComponentsInChildren<engine::TextMesh>();
        ASSERT_GE(names.size(), 5u) << "the system's names are shown";
        for (const char* view : views) {
            SCOPED_TRACE(view);
            Click(std::string("Canvas/CamViewButtons/") + view + "ViewButton");
            Run(2.f);
            on_screen::AtBothSizes(
                [&] {
                    const auto board = on_screen::FaceOnScreen(Obj("BioLab/DisplayBoard"));
                    for (const engine::TextMesh* name : names) {
                        // The name's box in its own plane: its longest line (a letter a little under half
                        // as wide as high) by its lines, about its point as its anchor lays it.
                        const float high = name->characterSize * name->fontSize / 10;
                        const auto [longest, lines] = LinesOf(name->text);
                        const float wide = 0.45f * high * float(longest), tall = high * float(lines);
                        const float x0 = -wide * float(static_cast<int>(name->anchor) % 3) / 2;
                        std::vector<engine::Vector2> corners;
                        for (const auto& [x, y] : {std::pair{x0, -tall / 2}, std::pair{x0 + wide, -tall / 2},
                                                   std::pair{x0 + wide, tall / 2}, std::pair{x0, tall / 2}}) {
                            const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(
                                name->transform()->TransformPoint({x, y, 0}));
                            corners.push_back({p.x, p.y});
                        }
                        for (size_t i = 0; i < corners.size(); ++i) {
                            const engine::Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
                            EXPECT_NEAR(on_screen::InsideLength(a, b, board),
                                        std::hypot(b.x - a.x, b.y - a.y), 0.5f)
                                << "\"" << name->text << "\" runs off the display board";
                        }
                        if (std::string(view) != "Top") {
                            EXPECT_GE(on_screen::WordOnScreen(*name).high, 12.f)
                                << name->text << " too small to read";
                        }
                    }
                },
                [&] { Run(0.1f); });
        }
        Click("Canvas/CamViewButtons/FrontViewButton");
        Click("Canvas/BackButton");
        Run(1.2f);
    }
}

// From the front and from each side view every name on the board reads whole: no organ of the model,
// which stands in front of the board, lies between the camera and any part of a name. From the
// side views, 60 degrees round, the female system hid "Ovary", "Cervix" and "Vagina" behind its
// own organs, down to a letter or two.
TEST_F(Organs, FromTheFrontAndTheSidesNoOrganHidesASystemsName) {
    for (const bool male : {true, false}) {
        SCOPED_TRACE(male ? "male" : "female");
        Load("Reproduction_Module");
        Open(male);
        engine::GameObject* model = Obj(male ? kMale + "MaleSystemModel" : kFemale + "FemaleSystemModel");
        const auto names = model->GetComponentsInChildren<engine::TextMesh>();
        ASSERT_GE(names.size(), 5u);
        for (const char* view : {"Front", "Left", "Right"}) {
            SCOPED_TRACE(view);
            Click(std::string("Canvas/CamViewButtons/") + view + "ViewButton");
            Run(2.f);
            const engine::Vector3 eye = engine::Camera::main()->transform()->position();
            for (const engine::TextMesh* name : names) {
                // Each of its lines at its two ends and middle, as its anchor lays them (a letter about
                // half as wide as high; the longest line's width).
                const float high = name->characterSize * name->fontSize / 10;
                const auto [longest, lines] = LinesOf(name->text);
                const float wide = 0.45f * high * float(longest);
                const float x0 = -wide * float(static_cast<int>(name->anchor) % 3) / 2;
                for (size_t k = 0; k < 3 * lines; ++k) {
                    const float along = 0.1f + 0.4f * float(k % 3);
                    const float y = high * (float(lines) / 2 - float(k / 3) - 0.5f);
                    const engine::Vector3 at = name->transform()->TransformPoint({x0 + along * wide, y, 0});
                    const engine::Vector3 look = at - eye;
                    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
                             engine::Ray(eye, look.normalized()), look.magnitude() - 0.005f)) {
                        const engine::Transform* t = hit.collider->transform();
                        while (t && t->gameObject() != model) t = t->parent();
                        EXPECT_EQ(t, nullptr)
                            << "\"" << name->text << "\" hidden behind " << hit.collider->gameObject()->name;
                    }
                }
            }
        }
    }
}

TEST_F(Organs, TheFemaleSystemLeadsToTheOvumAndResetReturnsToTheSystem) {
    Open(false);
    EXPECT_EQ(Title(), "Female");
    Press(kFemale + "FemaleSystemModel/OvaryLeft");
    Run(1.2f);
    EXPECT_EQ(Title(), "Female Reproductive Organ");
    Press(kFemale + "FemaleOrganModel/RipeFollicle");
    Run(1.2f);
    EXPECT_EQ(Title(), "Ovum");
    EXPECT_TRUE(Shown(kFemale + "OvumModel"));
    EXPECT_FALSE(Shown("Canvas/CamViewButtons")) << "the germ cell has no views";
    Click("Canvas/ResetButton");
    Run(1.2f);
    EXPECT_EQ(Title(), "Female");
    EXPECT_TRUE(Shown(kFemale + "FemaleSystemModel"));
    EXPECT_FALSE(Shown(kFemale + "OvumModel"));
    EXPECT_FLOAT_EQ(Zoom()->value(), 50);
    EXPECT_EQ(E()->boundBack(), R::ButtonsScript::Back::ToMain);
    EXPECT_TRUE(Shown("Canvas/CamViewButtons")) << "the system's views come back with it";
}

// The menu's glassware stands on the chemistry lab's table: the round flask hung 12 cm above it.
TEST_F(Organs, TheMenusGlasswareStandsOnTheTable) {
    Run(0.5f);
    auto bounds = [this](const std::string& path) {
        return Obj(path)->GetComponent<engine::Renderer>()->bounds();
    };
    const float top = bounds("ChemistryLab/ChemRoom/Table").max().y;
    for (const char* piece : {"ChemistryLab/Flask", "ChemistryLab/Beaker"}) {
        SCOPED_TRACE(piece);
        const engine::Bounds b = bounds(piece);
        EXPECT_NEAR(b.min().y, top, 0.01f) << "its foot on the table's top";
        EXPECT_GT(b.max().y, top + 0.1f) << "it stands up from the table";
    }
}

// Each named part of the male system has a body where its name's line leads: the seminal vesicles'
// surface had no point at all, and their line ended on the bare board.
TEST_F(Organs, EachNamedPartOfTheMaleSystemHasABody) {
    Open(true);
    Run(1.0f);
    for (const char* part :
         {"Bladder", "SeminalVesicles", "Prostate", "Penis", "TestisLeft", "SpermDuctLeft"}) {
        SCOPED_TRACE(part);
        const engine::Bounds b =
            Obj(kMale + "MaleSystemModel/" + part)->GetComponent<engine::Renderer>()->bounds();
        EXPECT_GT(b.size().x, 0.05f);
        EXPECT_GT(b.size().y, 0.05f);
    }
    const engine::Bounds vesicles =
        Obj(kMale + "MaleSystemModel/SeminalVesicles")->GetComponent<engine::Renderer>()->bounds();
    EXPECT_LT(vesicles.min().x, -0.1f) << "one on each side";
    EXPECT_GT(vesicles.max().x, 0.1f);
}

// A name under `model` + `names` and the part under `model` it names.
struct Named {
    const char* name;
    const char* part;
};

// Each name shows with a line from within `startsWithin` of its point to inside its part.
void ExpectNamesLeadToTheirParts(const std::string& model, const std::string& names,
                                 const std::vector<Named>& named, float startsWithin) {
    for (const Named& n : named) {
        SCOPED_TRACE(n.name);
        const std::string label = model + names + n.name;
        ASSERT_TRUE(Shown(label));
        const std::string leader = label + "/" + n.name + "Leader";
        ASSERT_TRUE(Shown(leader)) << "a name with no line to its part";
        const auto* line = Obj(leader)->GetComponent<engine::LineRenderer>();
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->positionCount(), 2);
        EXPECT_LT((line->GetPosition(0) - Obj(label)->transform()->position()).magnitude(), startsWithin)
            << "the line starts at the name";
        engine::Bounds body = Obj(model + n.part)->GetComponent<engine::Renderer>()->bounds();
        body.Expand(0.004f);
        EXPECT_TRUE(body.Contains(line->GetPosition(1))) << "the line ends on " << n.part;
    }
}

// In the organ cut open (the testis, the ovary), each name "Show labels" shows has a line from the
// name's end to the part it names (a name alone beside the coils and swellings left the student
// guessing which it meant), and the line stays on the part from every view as the names turn to the
// camera.
TEST_F(Organs, EachOrgansNamesHaveALineToTheirPart) {
    struct Organ {
        bool male;
        std::string opens, model, names;
        std::vector<Named> named;
    } organs[] = {
        {true,
         kMale + "MaleSystemModel/TestisLeft",
         kMale + "MaleOrganModel/",
         "MaleOrganLabels/",
         {{"TestisBodyName", "TestisBody"},
          {"Tubule1Name", "Tubule5"},
          {"EpididymisName", "Epididymis"},
          {"SpermDuctOutName", "SpermDuctOut"}}},
        {false,
         kFemale + "FemaleSystemModel/OvaryLeft",
         kFemale + "FemaleOrganModel/",
         "FemaleOrganLabels/",
         {{"OvaryBodyName", "OvaryBody"},
          {"Follicle2Name", "Follicle2"},
          {"RipeFollicleName", "RipeFollicle"},
          {"YellowBodyName", "YellowBody"}}},
    };
    for (const Organ& o : organs) {
        SCOPED_TRACE(o.model);
        Open(o.male);
        Press(o.opens);
        Run(1.2f);
        Click("Canvas/LabelButton");
        Run(0.5f);
        for (const char* view : {"Front", "Left", "Right"}) {
            SCOPED_TRACE(view);
            Click(std::string("Canvas/CamViewButtons/") + view + "ViewButton");
            Run(2.f);
            ExpectNamesLeadToTheirParts(o.model, o.names, o.named, 0.01f);
        }
        Click("Canvas/CamViewButtons/FrontViewButton");
        Click("Canvas/ResetButton");
        Run(1.2f);
        Click("Canvas/BackButton");
        Run(1.2f);
    }
}

// In the testis cut open, from each view, every letter of each name is in sight: the line from the
// camera to the far end of the name's longest line passes through nothing of the biology lab. On one
// line the tubules' name reached so far from the model that the left view lost its first word behind
// the display board.
TEST_F(Organs, FromEveryViewTheTestissNamesStandInTheRoomWhole) {
    Open(true);
    Press(kMale + "MaleSystemModel/TestisLeft");
    Run(1.2f);
    Click("Canvas/LabelButton");
    Run(0.5f);
    const std::string names = kMale + "MaleOrganModel/MaleOrganLabels";
    for (const char* view : {"Front", "Left", "Right"}) {
        SCOPED_TRACE(view);
        Click(std::string("Canvas/CamViewButtons/") + view + "ViewButton");
        Run(2.f);
        const engine::Vector3 eye = engine::Camera::main()->transform()->position();
        for (const auto* name : Obj(names)->GetComponentsInChildren<engine::TextMesh>()) {
            SCOPED_TRACE(name->text);
            size_t longest = 0, run = 0;
            for (char ch : name->text) run = ch == '\n' ? 0 : run + 1, longest = std::max(longest, run);
            const float high = name->characterSize * name->fontSize / 10.f;
            const int column =
                static_cast<int>(name->anchor) % 3;  // 0 it starts at its point, 2 it ends there
            const float reach =
                0.45f * high * float(longest) * (column == 0 ? 1.f : -1.f) * (column == 1 ? 0.5f : 1.f);
            const engine::Vector3 end = name->transform()->TransformPoint({reach, 0, 0});
            for (const auto* shape : Obj("BioLab")->GetComponentsInChildren<engine::Renderer>())
                EXPECT_FALSE(on_screen::Crosses(eye, end, shape->bounds()))
                    << "its far end lies behind " << shape->gameObject()->name;
        }
    }
}

// The germ cell (the sperm, the ovum): each name "Show labels" shows has a line from the name's end
// to the part it names, as the organs' names do; the names alone stood beside the cell's close
// parts.
TEST_F(Organs, EachGermCellsNamesHaveALineToTheirPart) {
    struct Cell {
        bool male;
        std::string organ, opens, model, names;
        std::vector<Named> named;
    } cells[] = {
        {true,
         kMale + "MaleSystemModel/TestisLeft",
         kMale + "MaleOrganModel/Tubule1",
         kMale + "SpermModel/",
         "SpermLabels/",
         {{"AcrosomeName", "Acrosome"},
          {"HeadName", "SpermHead"},
          {"MidpieceName", "Midpiece"},
          {"TailName", "Tail"}}},
        {false,
         kFemale + "FemaleSystemModel/OvaryLeft",
         kFemale + "FemaleOrganModel/RipeFollicle",
         kFemale + "OvumModel/",
         "OvumLabels/",
         {{"NucleusName", "Nucleus"},
          {"CytoplasmName", "Cytoplasm"},
          {"CoatName", "Coat"},
          {"CoronaName", "CoronaCell5"}}},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.model);
        Open(c.male);
        Press(c.organ);
        Run(1.2f);
        Press(c.opens);
        Run(1.2f);
        Click("Canvas/LabelButton");
        Run(0.5f);
        // The cell is not shrunk as the organ is: its line starts its full step from the name's end.
        ExpectNamesLeadToTheirParts(c.model, c.names, c.named, 0.015f);
        Click("Canvas/ResetButton");
        Run(1.2f);
        Click("Canvas/BackButton");
        Run(1.2f);
    }
}

// On the menu there is nothing to reset to and nowhere to go back to: Reset leaves the menu as it is
// (no biology lab, board or title behind its buttons) and the lab shows no Back of its own.
TEST_F(Organs, OnTheMenuResetKeepsTheMenuAndThereIsNoBackToIt) {
    Run(0.5f);
    EXPECT_FALSE(Shown("Canvas/BackButton")) << "a Back to the menu on the menu does nothing";
    Click("Canvas/ResetButton");
    Run(1.2f);
    EXPECT_EQ(Title(), "");
    EXPECT_TRUE(Shown("ChemistryLab"));
    EXPECT_FALSE(Shown("BioLab"));
    EXPECT_FALSE(Shown(kMale + "MaleSystemModel"));
    EXPECT_FALSE(Shown(kFemale + "FemaleSystemModel"));
    EXPECT_TRUE(Shown("Canvas/ParentButtons/HumanReproductiveSystem"));
    EXPECT_FALSE(Shown("Canvas/BackButton"));
    Open(true);
    EXPECT_EQ(Title(), "Male") << "the menu still opens a system";
    EXPECT_EQ(engine::testkit::TextOf(Obj("Canvas/BackButton")), "Back to menu");
}

TEST_F(Organs, AnOrganLightsUpUnderThePointerAndGoesDarkWhenItLeaves) {
    Open(true);
    auto* testis = Obj(kMale + "MaleSystemModel/TestisLeft");
    auto* other = Obj(kMale + "MaleSystemModel/TestisRight");
    const engine::Color before = testis->GetComponent<engine::Renderer>()->material()->color();
    Hover(kMale + "MaleSystemModel/TestisLeft");
    auto mat = testis->GetComponent<engine::Renderer>()->material();
    EXPECT_TRUE(mat->IsKeywordEnabled("_EMISSION"));
    EXPECT_GT(mat->color().r + mat->color().g + mat->color().b, before.r + before.g + before.b);
    EXPECT_FALSE(other->GetComponent<engine::Renderer>()->material()->IsKeywordEnabled("_EMISSION"))
        << "a part lights its own material";
    HoverAway();
    EXPECT_FALSE(mat->IsKeywordEnabled("_EMISSION"));
    EXPECT_FLOAT_EQ(mat->color().r, before.r);
}

TEST_F(Organs, TheFemaleOrgansPartsLightTheMaterialsTheyShare) {
    Open(false);
    Press(kFemale + "FemaleSystemModel/OvaryLeft");
    Run(1.2f);
    auto* follicle = Obj(kFemale + "FemaleOrganModel/RipeFollicle");
    auto shared = follicle->GetComponent<engine::Renderer>()->sharedMaterials();
    ASSERT_FALSE(shared.empty());
    Hover(kFemale + "FemaleOrganModel/RipeFollicle");
    EXPECT_TRUE(shared[0]->IsKeywordEnabled("_EMISSION"));
    HoverAway();
    EXPECT_FALSE(shared[0]->IsKeywordEnabled("_EMISSION"));
}

TEST_F(Organs, TheHelpPanelTakesOneMoreBackListenerWhileOpen) {
    Open(true);
    auto* back = ButtonAt("Canvas/BackButton");
    const int levelOnly = back->onClick.ListenerCount();
    E()->ParentBtn();
    E()->ParentBtn();  // a second press while it is open adds no second listener
    EXPECT_TRUE(Shown("Canvas/GuidancePanel"));
    EXPECT_EQ(back->onClick.ListenerCount(), levelOnly + 1);
    EXPECT_FALSE(ButtonAt("Canvas/ChildButtons/MaleButton")->interactable);
    Click("Canvas/BackButton");
    Run(1.2f);
    EXPECT_FALSE(Shown("Canvas/GuidancePanel")) << "back closes the panel too";
    EXPECT_EQ(Title(), "") << "and takes the level's own way back";
    EXPECT_TRUE(ButtonAt("Canvas/ChildButtons/MaleButton")->interactable);
}

TEST_F(Organs, TheZoomStepsMoveTheSliderByTwoWithinItsRange) {
    Open(true);
    struct Case {
        const char* button;
        float from, to;
    } cases[] = {{"Canvas/ZoomInButton", 50, 48},
                 {"Canvas/ZoomOutButton", 50, 52},
                 {"Canvas/ZoomInButton", 20, 20},
                 {"Canvas/ZoomOutButton", 80, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.from));
        engine::testkit::SetSlider("Canvas/ZoomSlider", c.from);
        Click(c.button);
        EXPECT_FLOAT_EQ(Zoom()->value(), c.to);
    }
    Run(0.5f);
    EXPECT_NEAR(engine::Camera::main()->fieldOfView, 80, 0.01f) << "the camera follows the slider";
}

TEST_F(Organs, InGuidedModeAMaleOrganClickFreesTheLabelButtonForOnePress) {
    Click("Canvas/GuidedModeButton");
    ASSERT_TRUE(Guide()->isInstructionsOn);
    Guide()->ActivateAllBtns();
    // In guided mode the parent button opens no help panel.
    Click("Canvas/ParentButtons/HumanReproductiveSystem");
    EXPECT_FALSE(Shown("Canvas/GuidancePanel"));
    Click("Canvas/ChildButtons/MaleButton");
    Run(1.2f);
    Press(kMale + "MaleSystemModel/TestisLeft");
    Run(1.2f);
    auto* labels = ButtonAt("Canvas/LabelButton");
    EXPECT_FALSE(labels->interactable) << "guided mode keeps the label button locked";
    Press(kMale + "MaleOrganModel/Tubule1");
    Run(1.2f);
    EXPECT_TRUE(labels->interactable);
    Click("Canvas/LabelButton");
    EXPECT_FALSE(labels->interactable) << "its first press locks it again";
    EXPECT_TRUE(Shown(kMale + "SpermModel/SpermLabels"));
}

// Guided mode begun at any level leads from the menu: begun over the testis, its card asked for the
// menu's button with the menu hidden, Back and Reset locked, and the student stuck there.
TEST_F(Organs, GuidedModeBegunAtAnyLevelLeadsFromTheMenu) {
    enum class Level { Menu, System, Testis, Sperm };
    const std::pair<Level, const char*> starts[] = {
        {Level::Menu, "from the menu"},
        {Level::System, "from the male system"},
        {Level::Testis, "from the testis"},
        {Level::Sperm, "from the sperm"},
    };
    const std::string card = "Canvas/InstructionCard/GuideText";
    for (const auto& [level, name] : starts) {
        SCOPED_TRACE(name);
        Load("Reproduction_Module");
        Run(0.5f);
        if (level != Level::Menu) Open(true);
        if (level == Level::Testis || level == Level::Sperm) {
            Press(kMale + "MaleSystemModel/TestisLeft");
            Run(1.2f);
        }
        if (level == Level::Sperm) {
            Press(kMale + "MaleOrganModel/Tubule1");
            Run(1.2f);
        }
        Click("Canvas/GuidedModeButton");
        Run(0.5f);
        EXPECT_FALSE(Shown(kMale + "MaleSystemModel")) << "no organ left up behind the menu";
        EXPECT_FALSE(Shown(kMale + "SpermModel"));
        Click("Canvas/InstructionCard/GuideNext");
        Run(2.5f);
        Click("Canvas/CamViewButtons/LeftViewButton");
        Run(1.2f);
        Click("Canvas/CamViewButtons/FrontViewButton");
        Run(1.2f);
        Click("Canvas/InstructionCard/GuideNext");  // the zoom
        Click("Canvas/InstructionCard/GuideNext");  // the turn
        Run(0.5f);
        ASSERT_NE(engine::testkit::ShownTextOf(card).find("Press Human reproductive system"),
                  std::string::npos)
            << engine::testkit::ShownTextOf(card);
        ASSERT_TRUE(Shown("Canvas/ParentButtons/HumanReproductiveSystem"));
        EXPECT_TRUE(ButtonAt("Canvas/ParentButtons/HumanReproductiveSystem")->interactable);
        Click("Canvas/ParentButtons/HumanReproductiveSystem");
        Run(0.5f);
        EXPECT_NE(engine::testkit::ShownTextOf(card).find("Press Male"), std::string::npos)
            << engine::testkit::ShownTextOf(card);
        Click("Canvas/ChildButtons/MaleButton");
        Run(1.2f);
        EXPECT_NE(engine::testkit::ShownTextOf(card).find("Click a testis"), std::string::npos)
            << engine::testkit::ShownTextOf(card);
        EXPECT_TRUE(Shown(kMale + "MaleSystemModel"));
    }
}

// Guided mode walked as a student walks it: each card shows its Next only when it asks for Next. On
// a card that asks for a control, its Next moved the card on with the control not pressed.
// Guided mode's cards up to the one that sends the student back up, each pressed as it asks.
const std::vector<reproduction_test::ReproductionScene::GuidedStep> kGuidedToTheWayUp = {
    {"Guided mode shows you round", true, "Canvas/InstructionCard/GuideNext"},
    {"Press the Left view button", false, "Canvas/CamViewButtons/LeftViewButton"},
    {"Press the Front view button", false, "Canvas/CamViewButtons/FrontViewButton"},
    {"Move the zoom slider", true, "Canvas/InstructionCard/GuideNext"},
    {"Drag over the lab", true, "Canvas/InstructionCard/GuideNext"},
    {"Press Human reproductive system", false, "Canvas/ParentButtons/HumanReproductiveSystem"},
    {"Press Male", false, "Canvas/ChildButtons/MaleButton"},
    {"Click a testis", false, "3D:MaleReproductiveSystem/MaleSystemModel/TestisLeft"},
    {"Click the tubules", false, "3D:MaleReproductiveSystem/MaleOrganModel/Tubule1"},
    {"Press Show labels", false, "Canvas/LabelButton"},
    // The lab's way up named by its captions ("Press Back twice": the app's Back, out of the lab).
    {"Press Back to organ, then Back to system", true, ""},
};

TEST_F(Organs, EachGuidedCardShowsItsNextOnlyWhenItAsksForNext) {
    Click("Canvas/GuidedModeButton");
    Run(2.5f);
    WalkGuided(kGuidedToTheWayUp, [] {
        // The card stands clear of the menu's last button (it met it at its foot).
        EXPECT_FALSE(on_screen::Laid("Canvas/InstructionCard")
                         .Overlaps(on_screen::Laid("Canvas/ParentButtons/OtherScenes/FertilisationButton")));
    });
}

// Guided mode's last card sends the student to explore the female system, the ovary and the ovum
// once Finish is pressed, and there the ovary opens at a click: the card said "Now explore on your
// own" over organs that took no click until Finish.
TEST_F(Organs, GuidedModesLastCardLeadsToAFemaleSystemThatOpens) {
    Click("Canvas/GuidedModeButton");
    Run(2.5f);
    WalkGuided(kGuidedToTheWayUp);
    Click("Canvas/BackButton");
    Run(1.2f);
    Click("Canvas/BackButton");
    Run(1.2f);
    Click("Canvas/InstructionCard/GuideNext");
    const std::string last = engine::testkit::ShownTextOf("Canvas/InstructionCard/GuideText");
    ASSERT_NE(last.find("explore on your own"), std::string::npos) << last;
    EXPECT_EQ(last.rfind("Press Finish", 0), 0u) << "the card says what comes before exploring: " << last;
    EXPECT_EQ(TextOf("Canvas/InstructionCard/GuideNext"), "Finish");
    Click("Canvas/InstructionCard/GuideNext");
    Run(1.2f);
    Open(false);
    ASSERT_EQ(Title(), "Female");
    Press(kFemale + "FemaleSystemModel/OvaryLeft");
    Run(1.2f);
    EXPECT_EQ(Title(), "Female Reproductive Organ");
}

TEST_F(Organs, TheCameraLessonsFrontStepHappensOnce) {
    Click("Canvas/GuidedModeButton");
    Guide()->L_interactable();
    Run(2.5f);
    auto* left = ButtonAt("Canvas/CamViewButtons/LeftViewButton");
    auto* front = ButtonAt("Canvas/CamViewButtons/FrontViewButton");
    EXPECT_TRUE(left->interactable);
    EXPECT_FALSE(front->interactable);
    Click("Canvas/CamViewButtons/LeftViewButton");
    EXPECT_TRUE(front->interactable);
    EXPECT_FALSE(left->interactable);
    Click("Canvas/CamViewButtons/FrontViewButton");
    EXPECT_TRUE(Zoom()->interactable) << "after the front view the student may zoom";
    EXPECT_FALSE(front->interactable);
    // Everything freed, a later front view leaves the controls as they are.
    Guide()->ActivateAllBtns();
    Click("Canvas/CamViewButtons/FrontViewButton");
    EXPECT_TRUE(left->interactable);
    EXPECT_TRUE(ButtonAt("Canvas/ResetButton")->interactable);
    EXPECT_TRUE(Zoom()->interactable);
}

TEST_F(Organs, TheOrgansCopyFreesAllTenControlsAndLocksThemAll) {
    struct Case {
        const char* what;
        bool all;
    } cases[] = {{"all off", false}, {"all on", true}};
    const char* controls[] = {"Canvas/CamViewButtons/LeftViewButton",
                              "Canvas/CamViewButtons/RightViewButton",
                              "Canvas/CamViewButtons/TopViewButton",
                              "Canvas/CamViewButtons/FrontViewButton",
                              "Canvas/ParentButtons/HumanReproductiveSystem",
                              "MaleButton",
                              "FemaleButton",
                              "Canvas/BackButton",
                              "Canvas/ResetButton"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.all)
            Guide()->ActivateAllBtns();
        else
            Guide()->DeactivateAllBtns();
        for (const char* path : controls) EXPECT_EQ(ButtonAt(path)->interactable, c.all) << path;
        EXPECT_EQ(Zoom()->interactable, c.all);
        EXPECT_EQ(engine::Camera::main()->gameObject()->GetComponent<R::Explorer::MouseMovement>()->enabled(),
                  c.all);
    }
}

TEST_F(Organs, TheRestartTakesTheAppsWayBackAndStaysWithoutOne) {
    Any("Explorer")->AddComponent<R::ResetScene>()->RestartScene();
    Run(0.2f);
    EXPECT_TRUE(world.log().Contains("Reproduction_Module"));
    EXPECT_TRUE(Shown("Canvas/ParentButtons/HumanReproductiveSystem"))
        << "run on its own, the explorer stays open";
}

}  // namespace
