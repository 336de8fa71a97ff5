// The algae, protozoa and fungi browser, headless from its own scene: every organism page's door and
// its way back, the two-level close-ups with their labels and one back, the click judgement, the
// idle highlight's timing, the delayed outline, the algae bench, the small timed helpers, the splash,
// the zoom reset, and the guided tour's order with the faults the original's wiring had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/mo2/ACViewSetter.h"
#include "experiments/biology/mo2/Clickables.h"
#include "experiments/biology/mo2/Example.h"
#include "experiments/biology/mo2/Helpers.h"
#include "experiments/biology/mo2/InstructionDataScript.h"
#include "experiments/biology/mo2/MO2UIStateBridge.h"
#include "experiments/biology/mo2/Outline.h"
#include "experiments/biology/mo2/Topics.h"
#include "experiments/kit/common/Children.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/kit/BrowserViewCaption.h"

namespace {

using engine::GameObject;
using engine::testkit::Obj;
using engine::testkit::Shown;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/mo2/scenes/MO2.json";

class AlgaeBrowser : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.3f);
    }
    void Click(const std::string& path, float wait = 1.2f) {
        engine::testkit::Click(world, path);
        world.RunFor(wait);
    }
    void Press(const std::string& path, float wait = 2.5f) {
        engine::testkit::PressPart(world, path);
        world.RunFor(wait);
    }
    void OpenTopic(const std::string& group, const std::string& topic) {
        Click("Canvas/TopBar/" + group + "/" + group);
        Click("Canvas/TopBar/" + group + "/Holder/" + topic + "/" + topic);
    }
    void OpenPage(const std::string& group, const std::string& topic, const std::string& page) {
        OpenTopic(group, topic);
        Click("Canvas/ExampleBar/" + page, 2.5f);
    }
    MO2::Example* Page(const std::string& name) {
        GameObject* go = engine::testkit::Any(name);
        return go ? go->GetComponent<MO2::Example>() : nullptr;
    }
    engine::Vector3 CameraAt() { return Obj("Main Camera")->transform()->position(); }
    float DistanceToPose(const std::string& pose) {
        return (CameraAt() - engine::testkit::Any(pose)->transform()->position()).magnitude();
    }
    MO2::InstructionDataScript* Tour() { return MO2::InstructionDataScript::instance.get(); }
    void StartTour() {
        Click("Canvas/TourButton");
        engine::testkit::Click(world, "Canvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext");
        Click("Canvas/CamViewButtons/LeftViewButton");
        Click("Canvas/CamViewButtons/FrontViewButton");
        engine::testkit::Click(world, "Canvas/camZoomClickI/ZoomHintButton");
        Click("Canvas/camOrbitClickI/OrbitHintButton");
    }
};

TEST_F(AlgaeBrowser, TheViewCaptionNamesTheViewShown) {
    browser_test::ExpectTheViewCaptionNamesEachView(world);
}

// --- the doors of the pages -------------------------------------------------------------------------

struct Door {
    const char* group;
    const char* topic;
    const char* page;   // its button and its root object
    const char* thing;  // the object the student clicks, below the page
    const char* code;
};

class Doors : public AlgaeBrowser, public ::testing::WithParamInterface<Door> {};

TEST_P(Doors, ThePagesObjectOpensItsCloseUpAndFullBackReturnsToThePage) {
    const Door& d = GetParam();
    OpenPage(d.group, d.topic, d.page);
    const std::string code = d.code;
    EXPECT_LT(DistanceToPose(code + "PagePos"), 0.05f) << "the camera is at the page";
    EXPECT_TRUE(Shown(std::string(d.page) + "/" + code + "Scene"));
    Press(std::string(d.page) + "/" + code + "Scene/" + d.thing);
    EXPECT_LT(DistanceToPose(code + "CloseUpPos"), 0.05f) << "the camera is at the close-up";
    EXPECT_TRUE(Shown("Canvas/FullBackButton"));
    EXPECT_FALSE(Shown("Canvas/ExampleBar")) << "the bench's controls hide in a close-up";
    Click("Canvas/FullBackButton", 2.5f);
    EXPECT_LT(DistanceToPose(code + "PagePos"), 0.05f) << "full back returns to the page";
    EXPECT_FALSE(Shown("Canvas/FullBackButton"));
    EXPECT_TRUE(Shown("Canvas/ExampleBar"));
    EXPECT_EQ(Page(d.page)->sequenceNo, 0) << "the page starts again at its first step";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, Doors,
    ::testing::Values(Door{"Algae", "Concept", "Spirogyra", "aCSThing", "aCS"},
                      Door{"Protozoa", "Concept", "Euglena", "pCEThing", "pCE"},
                      Door{"Protozoa", "Concept", "Amoeba", "pCAThing", "pCA"},
                      Door{"Protozoa", "Concept", "Paramecium", "pCPThing", "pCP"},
                      Door{"Protozoa", "Useful", "Soil Protozoa", "pUSThing", "pUS"},
                      Door{"Protozoa", "Useful", "Termite", "pUTThing", "pUT"},
                      Door{"Protozoa", "Harmful", "Entamoeba Hystolytica", "pHEThing", "pHE"},
                      Door{"Protozoa", "Harmful", "Plasmodium Falciparum", "pHPThing", "pHP"},
                      Door{"Fungi", "Concept", "Bread Mould", "fCBThing", "fCB"},
                      Door{"Fungi", "Concept", "Penicillium", "fCPThing", "fCP"},
                      Door{"Fungi", "Concept", "Aspergillus", "fCAThing", "fCA"},
                      Door{"Fungi", "Useful", "Edibles", "fUEThing", "fUE"},
                      Door{"Fungi", "Useful", "Saccharomyces", "fUSThing", "fUS"},
                      Door{"Fungi", "Useful", "Antibiotics", "fUAThing", "fUA"},
                      Door{"Fungi", "Harmful", "Poisonous Mushroom", "fHPThing", "fHP"}),
    [](const auto& info) { return std::string(info.param.code); });

// The object the page awaits is outlined when the student hesitates: drawn, as a shape the camera
// sees (an outline on an object made of parts drew nothing, and the page said nothing of what to
// click).
bool OutlineDrawnOn(const GameObject* go) {
    auto* effect = engine::OutlineEffect::Instance();
    if (!effect || !effect->isActiveAndEnabled()) return false;
    for (const auto& held : effect->held()) {
        const engine::MeshOutline* o = held.get();
        if (!o || !o->isActiveAndEnabled() || !o->meshFilter() || !o->meshFilter()->sharedMesh || !o->renderer())
            continue;
        for (const engine::Transform* t = o->transform(); t; t = t->parent())
            if (t->gameObject() == go) {
                const engine::Rect r = on_screen::DrawnShape(*o->renderer());
                return r.x + r.width > 0 && r.x < engine::Screen::width() && r.y + r.height > 0 &&
                       r.y < engine::Screen::height();
            }
    }
    return false;
}

TEST_P(Doors, ThePagesObjectIsOutlinedWhenTheStudentHesitates) {
    const Door& d = GetParam();
    OpenPage(d.group, d.topic, d.page);
    world.RunFor(1.5f);  // lit 1 s after the page opens, drawn 2.5 s later
    EXPECT_TRUE(OutlineDrawnOn(Obj(std::string(d.page) + "/" + d.code + "Scene/" + d.thing)))
        << "nothing on the page shows what to click";
}

// A close-up's dark disc stands below the title at the top of the screen, at both sizes.
TEST_P(Doors, TheCloseUpsDiscStandsClearOfTheTitle) {
    const Door& d = GetParam();
    OpenPage(d.group, d.topic, d.page);
    Press(std::string(d.page) + "/" + d.code + "Scene/" + d.thing, 3.0f);
    ASSERT_TRUE(Shown("Canvas/TitlePanel"));
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect disc = on_screen::Drawn(std::string(d.page) + "/" + d.code + "Disc");
            const engine::Rect title = on_screen::Laid("Canvas/TitlePanel");
            EXPECT_LT(disc.y + disc.height, title.y - 8) << "the disc runs under the title";
            EXPECT_GT(disc.y, 0) << "the disc's foot is off the screen";
        },
        [&] { world.RunFor(0.1f); });
}

// --- the two-level close-ups --------------------------------------------------------------------------

struct TwoLevel {
    const char* group;
    const char* topic;
    const char* page;
    const char* thing;
    const char* code;
    const char* label;  // one of the single cell's labels
};

class SingleCells : public AlgaeBrowser, public ::testing::WithParamInterface<TwoLevel> {};

TEST_P(SingleCells, TheGroupOpensOneCellWithItsLabelsAndOneBackReturnsToTheGroup) {
    const TwoLevel& t = GetParam();
    const std::string page = t.page, code = t.code;
    OpenPage(t.group, t.topic, page);
    Press(page + "/" + code + "Scene/" + t.thing);
    MO2::Example* ex = Page(page);
    EXPECT_EQ(ex->sequenceNo, 1) << "the page waits for its group";
    Press(page + "/" + code + "Group", 1);
    EXPECT_TRUE(Shown(page + "/" + code + "Single"));
    EXPECT_FALSE(Shown(page + "/" + code + "Group"));
    ASSERT_TRUE(Shown("Canvas/TagButton"));
    ASSERT_TRUE(Shown("Canvas/OneBackButton"));
    // The tag button toggles the labels on each press, its caption saying what the next press does.
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TagButton"), "Show Labels");
    Click("Canvas/TagButton", 0.2f);
    EXPECT_TRUE(Shown(page + "/" + code + "Tags"));
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TagButton"), "Hide Labels");
    std::string labels;
    for (int k = 0; k < 3; ++k)
        if (GameObject* l = engine::testkit::Any(page + "/" + code + "Tags/" + code + "Tag" + std::to_string(k)))
            labels += engine::testkit::TextOf(l) + "|";
    EXPECT_NE(labels.find(t.label), std::string::npos) << labels;
    Click("Canvas/TagButton", 0.2f);
    EXPECT_FALSE(Shown(page + "/" + code + "Tags"));
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TagButton"), "Show Labels");
    Click("Canvas/OneBackButton", 1.5f);
    EXPECT_TRUE(Shown(page + "/" + code + "Group"));
    EXPECT_FALSE(Shown(page + "/" + code + "Single"));
    EXPECT_FALSE(Shown("Canvas/OneBackButton"));
    EXPECT_EQ(ex->sequenceNo, 1) << "one back waits for the group again";
    Press(page + "/" + code + "Group", 1);
    EXPECT_TRUE(Shown(page + "/" + code + "Single")) << "and the group opens the cell again";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, SingleCells,
    ::testing::Values(TwoLevel{"Algae", "Concept", "Spirogyra", "aCSThing", "aCS", "Spiral chloroplast"},
                      TwoLevel{"Protozoa", "Concept", "Euglena", "pCEThing", "pCE", "Eyespot"},
                      TwoLevel{"Protozoa", "Concept", "Amoeba", "pCAThing", "pCA", "Pseudopodia"},
                      TwoLevel{"Protozoa", "Concept", "Paramecium", "pCPThing", "pCP", "Cilia"},
                      TwoLevel{"Protozoa", "Useful", "Termite", "pUTThing", "pUT", "digest wood"},
                      TwoLevel{"Fungi", "Concept", "Bread Mould", "fCBThing", "fCB", "Hyphae"}),
    [](const auto& info) { return std::string(info.param.code); });

// Each label of a one cell that names a part has a line from its words to that part, and the part
// is in the model: the student sees which is the flagellum, the eyespot, the chloroplast.
struct LabelledPart {
    const char* words;
    const char* part;  // the model's part the line ends at; "" for the flagellum's bend
    float reach;       // how near the line must end
};
struct LabelledCell {
    const char* group;
    const char* page;
    const char* code;
    std::vector<LabelledPart> parts;
};

class LabelledCells : public AlgaeBrowser, public ::testing::WithParamInterface<LabelledCell> {};

TEST_P(LabelledCells, EachPartLabelPointsToItsPart) {
    const LabelledCell& c = GetParam();
    const std::string page = c.page, code = c.code;
    OpenPage(c.group, "Concept", page);
    if (Obj(page + "/" + code + "Scene/" + code + "Thing")) {
        Press(page + "/" + code + "Scene/" + code + "Thing");
    } else {  // Chlamydomonas: from the sea's sign and spot
        Press(page + "/" + code + "Scene/" + code + "SeaSign");
        Press(page + "/" + code + "SeaPlace/" + code + "SeaSpot", 3.5f);
    }
    Press(page + "/" + code + "Group", 1);
    Click("Canvas/TagButton", 0.2f);
    const engine::Transform& cell = *engine::testkit::Any(page + "/" + code + "Single")->transform();
    for (const LabelledPart& part : c.parts) {
        SCOPED_TRACE(part.words);
        engine::Vector3 at = cell.TransformPoint(engine::Vector3(-0.8f, 0.3f, -0.05f) * 2.6f);  // the flagellum's bend
        if (*part.part) {
            GameObject* model = engine::testkit::Any(page + "/" + code + "Single/" + code + "One" + part.part);
            ASSERT_NE(model, nullptr) << "the cell has the part it is labelled with";
            ASSERT_TRUE(Shown(page + "/" + code + "Single/" + code + "One" + part.part));
            at = model->transform()->position();
        }
        int k = 0;
        while (k < 3 && engine::testkit::TextOf(engine::testkit::Any(page + "/" + code + "Tags/" + code + "Tag" +
                                                                      std::to_string(k))) != part.words)
            ++k;
        ASSERT_LT(k, 3) << "no label";
        const std::string line = page + "/" + code + "Tags/" + code + "TagLine" + std::to_string(k);
        ASSERT_TRUE(Shown(line)) << "the label has its line";
        const engine::Transform& rod = *Obj(line)->transform();
        const engine::Vector3 words =
            engine::testkit::Any(page + "/" + code + "Tags/" + code + "Tag" + std::to_string(k))->transform()->position();
        engine::Vector3 a = rod.TransformPoint(engine::Vector3(0, 1, 0)), b = rod.TransformPoint(engine::Vector3(0, -1, 0));
        if ((a - at).magnitude() > (b - at).magnitude()) std::swap(a, b);
        EXPECT_LT((a - at).magnitude(), part.reach) << "the line ends at the part";
        EXPECT_LT((b - words).magnitude(), 0.8f) << "and starts at the words";
    }
}

INSTANTIATE_TEST_SUITE_P(
    OneCells, LabelledCells,
    ::testing::Values(LabelledCell{"Protozoa", "Euglena", "pCE",
                                   {{"Flagellum", "", 0.15f}, {"Eyespot", "Eyespot", 0.2f}, {"Nucleus", "Nucleus", 0.45f}}},
                      LabelledCell{"Algae", "Chlamydomonas", "aCC",
                                   {{"Flagella", "", 0.15f}, {"Eyespot", "Eyespot", 0.2f},
                                    {"Chloroplast", "Chloroplast", 0.6f}}}),
    [](const auto& info) { return std::string(info.param.page); });

// A one cell's parts lie in its body, not in the water beside it: the body is as big as the cell
// its parts are placed for, and the flagellum starts at its edge.
// The diseases' page: the athlete's foot and the ringworm hand are each one made shape a student
// knows, the hand lying palm down with the ring on its back, no boxes or capsules beside them.
TEST_F(AlgaeBrowser, TheDiseasesFootAndHandAreEachOneMadeShapeWithTheirMarks) {
    OpenPage("Fungi", "Harmful", "Diseases");
    const std::string thing = "Diseases/fHFScene/fHFThing/fHFThing";
    auto bounds = [](const std::string& path) {
        return Obj(path)->GetComponent<engine::Renderer>()->bounds();
    };
    EXPECT_EQ(Obj("Diseases/fHFScene/fHFThing")->GetComponentsInChildren<engine::Renderer>().size(), 4u)
        << "the foot, its patch, the hand and its ring";
    for (const char* part : {"Foot", "Hand"}) {
        SCOPED_TRACE(part);
        GameObject* shape = engine::testkit::Any(thing + part);
        ASSERT_NE(shape, nullptr);
        auto* filter = shape->GetComponent<engine::MeshFilter>();
        ASSERT_TRUE(filter && filter->sharedMesh);
        EXPECT_GT(filter->sharedMesh->vertexCount(), 500) << "a made mesh, not a primitive";
    }
    const engine::Bounds hand = bounds(thing + "Hand"), ring = bounds(thing + "Ring");
    EXPECT_GT(hand.size().z, 3 * hand.size().y) << "lying flat, its fingers along the bench";
    EXPECT_GT(hand.size().z, hand.size().x) << "longer from wrist to fingertips than across";
    EXPECT_GT(ring.min().x, hand.min().x);
    EXPECT_LT(ring.max().x, hand.max().x);
    EXPECT_GT(ring.min().z, hand.min().z);
    EXPECT_LT(ring.max().z, hand.max().z);
    EXPECT_NEAR(ring.max().y, hand.max().y, 0.05f * hand.size().z) << "the ring on the back of the hand";
}

TEST_F(AlgaeBrowser, EachOneCellsPartsLieInItsBody) {
    const std::vector<std::pair<const char*, std::vector<const char*>>> cells = {
        {"pCE", {"Nucleus", "Eyespot"}}, {"aCC", {"Nucleus", "Eyespot", "Chloroplast"}}, {"pCA", {"Nucleus"}},
        {"pCP", {"Nucleus"}}};
    for (const auto& [code, parts] : cells) {
        GameObject* body = engine::testkit::AnyNamed(std::string(code) + "OneBody");
        ASSERT_NE(body, nullptr) << code;
        auto* r = body->GetComponent<engine::Renderer>();
        ASSERT_NE(r, nullptr) << code;
        const engine::Bounds box = r->bounds();
        for (const char* part : parts) {
            GameObject* p = engine::testkit::AnyNamed(std::string(code) + "One" + part);
            ASSERT_NE(p, nullptr) << code << " " << part;
            EXPECT_TRUE(box.Contains(p->transform()->position())) << code << ": its " << part << " lies outside its body";
        }
    }
}

// Every label of a one cell that names a part has a line to that part, drawn on the cell: they
// floated in the column beside it (Spirogyra's spiral chloroplast and wall, the mould's hyphae and
// spores), and the amoeba's pseudopodia and the paramecium's cilia and oral groove were not drawn.
TEST_F(AlgaeBrowser, EveryOneCellLabelThatNamesAPartHasALineToItOnTheCell) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cells = {
        {"aCC", {"Flagella", "Chloroplast", "Eyespot"}}, {"aCS", {"Spiral chloroplast", "Cell wall"}},
        {"pCE", {"Flagellum", "Eyespot", "Nucleus"}},    {"pCA", {"Pseudopodia", "Nucleus"}},
        {"pCP", {"Cilia", "Oral groove", "Nucleus"}},    {"fCB", {"Hyphae", "Spores"}}};
    for (const auto& cell : cells) {
        const std::string code = cell.first;
        GameObject* tags = engine::testkit::AnyNamed(code + "Tags");
        GameObject* single = engine::testkit::AnyNamed(code + "Single");
        ASSERT_TRUE(tags && single) << code;
        const auto shapes = single->GetComponentsInChildren<engine::Renderer>(true);
        for (const std::string& words : cell.second) {
            SCOPED_TRACE(code + ": " + words);
            int index = -1;
            for (int k = 0; k < tags->transform()->childCount(); ++k) {
                GameObject* t = tags->transform()->GetChild(k)->gameObject();
                if (t->name.rfind(code + "Tag", 0) == 0 && t->name.find("Line") == std::string::npos &&
                    engine::testkit::TextOf(t) == words)
                    index = std::stoi(t->name.substr(code.size() + 3));
            }
            ASSERT_GE(index, 0) << "no label";
            GameObject* line = engine::testkit::AnyNamed(code + "TagLine" + std::to_string(index));
            ASSERT_NE(line, nullptr) << "the label has no line";
            engine::Transform* rod = line->transform();
            // One end of the line stands at the label's words, the other on the part.
            float nearest = 1e9f;
            for (float end : {1.f, -1.f}) {
                const engine::Vector3 tip = rod->TransformPoint({0, end, 0});
                for (auto* shape : shapes)
                    nearest = std::min(nearest, std::sqrt(shape->bounds().SqrDistance(tip)));
            }
            EXPECT_LT(nearest, 0.15f) << "the line ends off the cell";
        }
    }
}

// Chlamydomonas's eyespot is red-orange, as a student knows it from the books.
TEST_F(AlgaeBrowser, ChlamydomonasHasARedOrangeEyespotNearItsFront) {
    GameObject* single = engine::testkit::AnyNamed("aCCSingle");
    GameObject* spot = engine::testkit::AnyNamed("aCCOneEyespot");
    ASSERT_TRUE(single && spot) << "the one cell has an eyespot";
    const engine::Transform& cell = *single->transform();
    const engine::Vector3 local = cell.InverseTransformPoint(spot->transform()->position());
    EXPECT_LT(local.x, 0) << "on the flagella's side";
    auto* r = spot->GetComponent<engine::Renderer>();
    ASSERT_NE(r, nullptr);
    const engine::Color c = r->sharedMaterial() ? r->sharedMaterial()->color() : engine::Color::white();
    EXPECT_GT(c.r, 0.8f);
    EXPECT_GT(c.r, c.g + 0.4f);
    EXPECT_GT(c.g, c.b) << "red-orange, not pink";
}

// A one cell has the flagella its label names: Chlamydomonas's "Flagella" two from its front, one up
// and one down; Euglena's "Flagellum" one.
TEST_F(AlgaeBrowser, AOneCellHasTheFlagellaItsLabelNames) {
    struct Case {
        const char* code;
        std::vector<const char*> flagella;
    } cases[] = {{"aCC", {"aCCOneFlagellum", "aCCOneSecondFlagellum"}}, {"pCE", {"pCEOneFlagellum"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const engine::Transform& cell =
            *engine::testkit::AnyNamed(std::string(c.code) + "Single")->transform();
        const engine::Bounds body = engine::testkit::AnyNamed(std::string(c.code) + "OneBody")
                                        ->GetComponent<engine::Renderer>()
                                        ->bounds();
        std::vector<float> heights;
        for (const char* name : c.flagella) {
            GameObject* f = engine::testkit::AnyNamed(name);
            ASSERT_NE(f, nullptr) << name;
            ASSERT_TRUE(f->activeSelf() && f->transform()->childCount() > 0) << name;
            const engine::Bounds b =
                f->transform()->GetChild(0)->gameObject()->GetComponent<engine::Renderer>()->bounds();
            EXPECT_LT(b.min().x, body.min().x) << name << " reaches out of the body at its front";
            heights.push_back(cell.InverseTransformPoint(b.center).y);
        }
        const int shown = static_cast<int>(c.flagella.size());
        GameObject* spare = engine::testkit::AnyNamed(std::string(c.code) + "OneSecondFlagellum");
        EXPECT_EQ(spare != nullptr, shown == 2) << "no more flagella than the label names";
        if (shown == 2) EXPECT_GT(std::fabs(heights[0] - heights[1]), 0.3f) << "the two spread in a V";
    }
}

TEST_F(AlgaeBrowser, ChlamydomonasIsFoundAtTheSeaAndInTheWood) {
    OpenPage("Algae", "Concept", "Chlamydomonas");
    for (const std::string place : {"Sea", "Wood"}) {
        Press("Chlamydomonas/aCCScene/aCC" + place + "Sign");
        EXPECT_LT(DistanceToPose("aCC" + place + "Pos"), 0.05f) << place;
        EXPECT_TRUE(Shown("Chlamydomonas/aCC" + place + "Place"));
        Press("Chlamydomonas/aCC" + place + "Place/aCC" + place + "Spot");
        EXPECT_LT(DistanceToPose("aCCCloseUpPos"), 0.05f) << place;
        Click("Canvas/FullBackButton", 2.5f);
        EXPECT_TRUE(Shown("Chlamydomonas/aCCScene")) << "full back returns to the signs";
        EXPECT_FALSE(Shown("Chlamydomonas/aCC" + place + "Place"));
    }
}

// A sign takes the student to a place that looks unlike the page of signs it leaves: the page stood
// on the sea itself, so the sea sign's move showed nothing new.
TEST_F(AlgaeBrowser, TheSeaSignTakesTheStudentToASightUnlikeThePageOfSigns) {
    // The colour that covers most of the screen.
    auto mainColour = [] {
        std::vector<std::pair<engine::Color, float>> seen;
        for (const engine::Renderer* r : Obj("Chlamydomonas")->GetComponentsInChildren<engine::Renderer>()) {
            if (!r->enabled() || !r->sharedMaterial()) continue;
            engine::Rect b = on_screen::DrawnShape(*r);
            const float w = std::min(b.x + b.width, float(engine::Screen::width())) - std::max(b.x, 0.f);
            const float h = std::min(b.y + b.height, float(engine::Screen::height())) - std::max(b.y, 0.f);
            if (w <= 0 || h <= 0 || r->transform()->position().y > 5) continue;
            const engine::Color c = r->sharedMaterial()->color();
            auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == c; });
            if (it == seen.end()) seen.push_back({c, w * h}); else it->second += w * h;
        }
        auto best = std::max_element(seen.begin(), seen.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        return best == seen.end() ? engine::Color{} : best->first;
    };
    OpenPage("Algae", "Concept", "Chlamydomonas");
    const engine::Color page = mainColour();
    for (const std::string place : {"Sea", "Wood"}) {
        Press("Chlamydomonas/aCCScene/aCC" + place + "Sign", 3.0f);
        EXPECT_FALSE(mainColour() == page) << "at the " << place << " the student sees the page again";
        Click("Canvas/FullBackButton", 2.5f);
    }
}

// The signs' posts stand behind their boards: seen from the page, no post runs across a sign's word.
TEST_F(AlgaeBrowser, ASignsPostStandsBehindItsBoard) {
    struct Case {
        const char *page, *code, *sign;
    } cases[] = {{"Chlamydomonas", "aCC", "Sea"}, {"Chlamydomonas", "aCC", "Wood"},
                 {"Trypanosoma", "pHT", "Cow"}, {"Trypanosoma", "pHT", "Man"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        if (!Shown(std::string(c.page))) OpenPage(c.code[0] == 'a' ? "Algae" : "Protozoa",
                                                  c.code[0] == 'a' ? "Concept" : "Harmful", c.page);
        const std::string at = std::string(c.page) + "/" + c.code + "Scene/" + c.code + c.sign + "Sign/" + c.code + c.sign;
        const engine::Bounds post = on_screen::WorldBox(at + "Post");
        const engine::Bounds board = on_screen::WorldBox(at + "Board");
        // Looks through the board from the page's camera, down the post's line: each meets the board
        // before the post.
        const engine::Vector3 eye = Obj("Main Camera")->transform()->position();
        for (float up = 0.1f; up < 1.0f; up += 0.2f) {
            const engine::Vector3 at{post.center.x, board.min().y + up * board.size().y, board.min().z};
            const engine::Ray look(eye, at - eye);
            const float toPost = on_screen::EntersBox(look, post);
            if (toPost >= 0) EXPECT_GT(toPost, on_screen::EntersBox(look, board)) << "the post in front, at " << up;
        }
        EXPECT_TRUE(on_screen::Drawn(at + "Board").Overlaps(on_screen::Drawn(at + "Post")))
            << "the post holds the board up";
    }
}

// The pages of signs: each sign takes the student to a place of the page.
struct SignPage {
    const char *group, *topic, *page, *code, *signs[2];
};
const SignPage kSignPages[] = {{"Algae", "Concept", "Chlamydomonas", "aCC", {"Sea", "Wood"}},
                               {"Protozoa", "Harmful", "Trypanosoma", "pHT", {"Cow", "Man"}}};

// A page's signs stand whole on the screen, clear of the title and the group buttons, at both sizes:
// on Trypanosoma's bench, where the camera stands close, full-sized boards ran off the top.
TEST_F(AlgaeBrowser, APagesSignsStandWholeOnTheScreenClearOfTheBars) {
    for (const SignPage& c : kSignPages) {
        SCOPED_TRACE(c.page);
        OpenPage(c.group, c.topic, c.page);
        on_screen::AtBothSizes(
            [&] {
                for (const char* sign : c.signs) {
                    const std::string at = std::string(c.page) + "/" + c.code + "Scene/" + c.code + sign + "Sign/" +
                                           c.code + sign + "Board";
                    const engine::Rect board = on_screen::Drawn(at);
                    EXPECT_GT(board.y, 0) << sign;
                    EXPECT_LT(board.y + board.height, engine::Screen::height()) << sign << " runs off the top";
                    for (const char* bar : {"Canvas/TopBar", "Canvas/TitlePanel"})
                        for (engine::Transform* b : engine::testkit::Obj(bar)->transform()->children())
                            if (b->gameObject()->activeInHierarchy())
                                EXPECT_FALSE(board.Overlaps(on_screen::Laid(b->gameObject()))) << sign << " under " << bar;
                }
            },
            [&] { world.RunFor(0.1f); });
    }
}

// Each page of signs outlines its signs when the student hesitates: they are what it awaits first.
TEST_F(AlgaeBrowser, APageOfSignsOutlinesItsSigns) {
    for (const SignPage& c : kSignPages) {
        SCOPED_TRACE(c.page);
        OpenPage(c.group, c.topic, c.page);
        world.RunFor(1.5f);
        for (const char* sign : c.signs)
            EXPECT_TRUE(OutlineDrawnOn(Obj(std::string(c.page) + "/" + c.code + "Scene/" + c.code + sign + "Sign")))
                << sign;
    }
}

TEST_F(AlgaeBrowser, TrypanosomasSignsShowTheCowAndTheManAndFullBackReturnsToThePage) {
    OpenPage("Protozoa", "Harmful", "Trypanosoma");
    for (const std::string who : {"Cow", "Man"}) {
        Press("Trypanosoma/pHTScene/pHT" + who + "Sign");
        EXPECT_TRUE(Shown("Trypanosoma/pHT" + who + "Place")) << who;
        EXPECT_LT(DistanceToPose("pHT" + who + "Pos"), 0.05f) << who;
        Click("Canvas/FullBackButton", 2.5f);
        EXPECT_FALSE(Shown("Trypanosoma/pHT" + who + "Place")) << who;
        EXPECT_LT(DistanceToPose("pHTPagePos"), 0.05f) << who;
    }
}

TEST_F(AlgaeBrowser, ADoorClickedTwiceLeavesOneSetOfListenersOnFullBack) {
    OpenPage("Protozoa", "Useful", "Soil Protozoa");
    auto* soil = engine::testkit::Any("Soil Protozoa/pUSScene/pUSThing")->GetComponent<MO2::OrganismClickable>();
    auto* fullBack = MO2::MO2UIStateBridge::instance->fullBackButton.get();
    Press("Soil Protozoa/pUSScene/pUSThing", 0.2f);
    int listeners = fullBack->onClick.ListenerCount();
    int own = soil->ListenersOn(MO2::DoorWhere::FullBack);
    soil->Clicked();
    world.RunFor(0.2f);
    EXPECT_EQ(soil->ListenersOn(MO2::DoorWhere::FullBack), own);
    EXPECT_EQ(fullBack->onClick.ListenerCount(), listeners);
}

// --- the click judgement and the idle highlight ------------------------------------------------------

TEST_F(AlgaeBrowser, APageJudgesAClickByItsCurrentStepOnly) {
    OpenPage("Protozoa", "Concept", "Euglena");
    MO2::Example* ex = Page("Euglena");
    struct Case {
        int step;
        const char* name;
        bool right;
    } cases[] = {{-1, "FirstPC", false}, {2, "SecondPC", false}, {0, "SecondPC", false}, {1, "SecondPC", true},
                 {0, "firstpc", false}};
    for (const Case& c : cases) {
        ex->sequenceNo = c.step;
        EXPECT_EQ(ex->isCurrentObjectSelected(c.name), c.right) << c.step << " " << c.name;
    }
    // The first right object of the first step is kept as the page's sample until the page closes.
    ex->sequenceNo = 0;
    ex->selectedObjName.clear();
    ex->cellSequences[0].magnify = false;
    ASSERT_TRUE(ex->isCurrentObjectSelected("FirstPC"));
    EXPECT_EQ(ex->selectedObjName, "FirstPC");
    EXPECT_EQ(ex->sequenceNo, 0) << "a step without a close-up leaves the counter to the caller";
}

TEST_F(AlgaeBrowser, TheFirstHighlightOfAPageComesOneSecondAfterItOpensThenThreeSecondsAfterARestart) {
    OpenTopic("Protozoa", "Concept");
    auto* effect = engine::OutlineEffect::Instance();
    ASSERT_NE(effect, nullptr);
    auto* pond = engine::testkit::AnyNamed("pCEThing")->GetComponent<MO2::Outline>();
    engine::testkit::Click(world, "Canvas/ExampleBar/Euglena");
    // The count starts at 2: lit after 1 s, drawn 2.5 s later.
    world.RunFor(1.1f);
    EXPECT_TRUE(pond->enabled());
    EXPECT_FALSE(effect->Contains(pond));
    world.RunFor(2.6f);
    EXPECT_TRUE(effect->Contains(pond)) << "drawn 2.5 s after it was lit";
    // A reset restarts the count from 0: the next lighting comes 3 s later, not before.
    pond->set_enabled(false);
    Page("Euglena")->resetState();
    world.RunFor(2.5f);
    EXPECT_FALSE(pond->enabled());
    world.RunFor(1.0f);
    EXPECT_TRUE(pond->enabled());
}

TEST_F(AlgaeBrowser, ATopicRunsOneHighlightAtATime) {
    OpenTopic("Algae", "Useful");
    auto* topic = MO2::AUsefulTopic::instance.get();
    ASSERT_NE(topic, nullptr);
    topic->highLightTimer = 0;
    topic->StartHighlight();
    world.RunFor(1.5f);
    topic->StartHighlight();  // a second start replaces the first
    world.RunFor(1.0f);
    EXPECT_FLOAT_EQ(topic->highLightTimer, 2) << "one run counts once a second";
    topic->StopHighlight();
    world.RunFor(2.0f);
    EXPECT_FLOAT_EQ(topic->highLightTimer, 2) << "a stopped highlight counts no more";
    EXPECT_FALSE(topic->HighlightRunning());
}

TEST_F(AlgaeBrowser, AfterTheLastStepNothingIsLitAgain) {
    OpenPage("Protozoa", "Concept", "Euglena");
    MO2::Example* ex = Page("Euglena");
    auto* pond = engine::testkit::Any("Euglena/pCEScene/pCEThing")->GetComponent<MO2::Outline>();
    ex->sequenceNo = static_cast<int>(ex->cellSequences.size());
    pond->set_enabled(false);
    ex->highLightTimer = 0;
    ex->resetState();
    ex->sequenceNo = static_cast<int>(ex->cellSequences.size());
    world.RunFor(7);
    EXPECT_FALSE(pond->enabled());
}

// --- the delayed outline ------------------------------------------------------------------------------

TEST_F(AlgaeBrowser, AnOutlineIsDrawnTwoAndAHalfSecondsAfterItIsSwitchedOnAndNeverIfSwitchedOffBefore) {
    auto* effect = engine::OutlineEffect::Instance();
    auto* outline = engine::testkit::AnyNamed("aUPills")->GetComponent<MO2::Outline>();
    Obj("Main Camera");
    engine::testkit::AnyNamed("aUBench")->SetActive(true);
    struct Case {
        float offAfter;  // seconds on before it is switched off (a negative: stays on)
        bool drawnAt3;
    } cases[] = {{1.0f, false}, {2.4f, false}, {-1, true}};
    for (const Case& c : cases) {
        outline->set_enabled(false);
        world.RunFor(0.1f);
        outline->set_enabled(true);
        if (c.offAfter >= 0) {
            world.RunFor(c.offAfter);
            outline->set_enabled(false);
            world.RunFor(3.0f - c.offAfter);
        } else {
            world.RunFor(3.0f);
        }
        EXPECT_EQ(effect->Contains(outline), c.drawnAt3) << c.offAfter;
    }
    outline->set_enabled(false);
    EXPECT_FALSE(effect->Contains(outline)) << "switched off, it goes at once";
}

// --- the algae bench ------------------------------------------------------------------------------------

TEST_F(AlgaeBrowser, ThePillGrowsThePlantBedAndItsStepEndsSixSecondsLater) {
    OpenTopic("Algae", "Useful");
    world.RunFor(1.5f);
    auto* topic = MO2::AUsefulTopic::instance.get();
    EXPECT_EQ(topic->sequenceNo, 0);
    EXPECT_FALSE(Shown("aUBench/aUPlantMark"));
    Press("aUBench/aUPills", 3);
    EXPECT_TRUE(Shown("aUBench/aUPlantMark")) << "the beds are marked once the pill is given";
    EXPECT_EQ(topic->sequenceNo, 0);
    world.RunFor(3.2f);
    EXPECT_EQ(topic->sequenceNo, 1);
    world.RunFor(1.2f);
    EXPECT_LT(DistanceToPose("aUBedsPos"), 0.05f);
    EXPECT_TRUE(Shown("aUBench/aUPlant/aUPlantShoots")) << "the plant bed's shoots are up";
    // The bench's last step takes no click.
    topic->sequenceNo = static_cast<int>(topic->cellSequences.size()) - 1;
    EXPECT_FALSE(topic->isCurrentObjectSelected("SecondAU"));
    topic->sequenceNo = 1;
    EXPECT_TRUE(topic->isCurrentObjectSelected("SecondAU"));
}

// The bench's outline follows its steps: the pills' bottle while a pill is awaited, then not (the
// bottle's outline stayed lit while the bench asked for a bed).
TEST_F(AlgaeBrowser, TheBottleIsOutlinedOnlyWhileThePillIsAwaited) {
    OpenTopic("Algae", "Useful");
    world.RunFor(3.0f);
    EXPECT_TRUE(OutlineDrawnOn(Obj("aUBench/aUBottle"))) << "the bench shows nothing to click";
    Press("aUBench/aUPills", 7.5f);
    ASSERT_EQ(MO2::AUsefulTopic::instance->sequenceNo, 1);
    EXPECT_FALSE(OutlineDrawnOn(Obj("aUBench/aUBottle"))) << "the bottle is outlined while a bed is awaited";
    EXPECT_FALSE(OutlineDrawnOn(Obj("aUBench/aUPills")));
}

// Each bed's close view shows that bed alone, on the laptop screen: with the beds close together the
// other bed's name was cut at the window's edge and the zoom stood over its soil.
TEST_F(AlgaeBrowser, EachBedsCloseViewShowsThatBedAlone) {
    OpenTopic("Algae", "Useful");
    world.RunFor(1.5f);
    Press("aUBench/aUPills", 7);
    on_screen::LaptopScreen laptop;
    world.Step();
    const std::pair<const char*, const char*> beds[] = {{"aUPlant", "aUBarren"}, {"aUBarren", "aUPlant"}};
    for (const auto& bed : beds) {
        const std::string shown = bed.first, other = bed.second;
        Press("aUBench/" + shown, 2);
        ASSERT_LT(DistanceToPose(shown + "Pos"), 0.05f) << shown << "'s close view";
        const engine::Rect own =
            on_screen::DrawnShape(*engine::testkit::Any("aUBench/" + shown + "/" + shown + "Soil")
                                       ->GetComponent<engine::Renderer>());
        const engine::Rect soil =
            on_screen::DrawnShape(*engine::testkit::Any("aUBench/" + other + "/" + other + "Soil")
                                       ->GetComponent<engine::Renderer>());
        EXPECT_GT(own.x, 0) << shown << ": its own bed whole on the screen";
        EXPECT_LT(own.x + own.width, 1366) << shown;
        EXPECT_TRUE(soil.x > 1366 || soil.x + soil.width < 0)
            << shown << ": the other bed's soil is in sight, from " << soil.x << " to "
            << soil.x + soil.width;
        Click("Canvas/FullBackButton", 2);
    }
}

// --- the screen controls ----------------------------------------------------------------------------------

TEST_F(AlgaeBrowser, TheSplashIsOpaqueAtOnceAndGoesAboutTwoSecondsLater) {
    auto* bridge = MO2::MO2UIStateBridge::instance.get();
    auto* splash = bridge->splashImg.get();
    struct Case {
        float inTime;
        float goneBy;
    } cases[] = {{1, 2.2f}, {0, 2.05f}};
    for (const Case& c : cases) {
        bridge->ShowSplashScreen(0, 0, c.inTime, 1);
        world.Step();
        EXPECT_TRUE(splash->gameObject()->activeSelf());
        EXPECT_NEAR(splash->color.a, 1, 1e-3) << c.inTime;
        world.RunFor(1.9f);
        EXPECT_TRUE(splash->gameObject()->activeSelf()) << "it stays while the camera moves";
        world.RunFor(c.goneBy - 1.9f);
        EXPECT_FALSE(splash->gameObject()->activeSelf()) << c.inTime;
    }
}

TEST_F(AlgaeBrowser, ZoomResetMovesTheSliderUpWithinItsRange) {
    auto* cam = MO2::MouseMovement::instance.get();
    auto* slider = cam->cameraZoomInOutSlider.get();
    struct Case {
        float from, slider, fov;
    } cases[] = {{20, 70, 70}, {-5, 70, 70}, {0, 70, 70}};
    for (const Case& c : cases) {
        slider->SetValueWithoutNotify(c.from);
        cam->ResetMagnification();
        EXPECT_FLOAT_EQ(slider->value(), c.slider) << c.from;
        EXPECT_FLOAT_EQ(cam->fieldOfView(), c.fov) << c.from;
    }
}

// A group opened over a page left open names itself in the title, also while the page's splash is
// still up; the page's name left there would say the student is still on it.
TEST_F(AlgaeBrowser, AGroupOpenedAfterAPageNamesItselfInTheTitle) {
    struct Case {
        const char *group, *topic, *page, *next;
        float pageWait;  // how long the page stands before the student opens the other group
    } cases[] = {{"Protozoa", "Concept", "Amoeba", "Fungi", 2.5f},
                 {"Protozoa", "Concept", "Amoeba", "Fungi", 0.3f},
                 {"Fungi", "Useful", "Edibles", "Algae", 0.3f},
                 {"Algae", "Concept", "Spirogyra", "Protozoa", 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " then " + c.next + " after " + std::to_string(c.pageWait) + " s");
        OpenTopic(c.group, c.topic);
        Click("Canvas/ExampleBar/" + std::string(c.page), c.pageWait);
        EXPECT_EQ(engine::testkit::TextOf("Canvas/TitlePanel/ScreenTitle"), c.page);
        Click("Canvas/TopBar/" + std::string(c.next) + "/" + c.next, 2.5f);
        EXPECT_TRUE(Shown("Canvas/TitlePanel"));
        EXPECT_EQ(engine::testkit::TextOf("Canvas/TitlePanel/ScreenTitle"), c.next);
    }
}

// The bloom's "The fish die" stands beside the dead fish, clear of the bank and its stone as the
// student sees them from the bloom's post: drawn over them, the words ran across the stone.
TEST_F(AlgaeBrowser, TheFishLabelStandsBesideTheFishClearOfTheBankAndTheStone) {
    OpenTopic("Algae", "Harmful");
    world.RunFor(2.5f);
    Click("Canvas/TagButton", 0.2f);
    ASSERT_TRUE(Shown("aHTags/aHTag1"));
    const engine::Camera* cam = engine::Camera::main();
    const float px = engine::Screen::height() / 1080.f;  // a pixel of the 1080-high screen
    const auto onScreen = [&](const engine::Vector3& p) { return cam->WorldToScreenPoint(p); };
    const engine::Vector3 words = onScreen(Obj("aHTags/aHTag1")->transform()->position());
    // What lies on the ground: the bank's rim all round, the stone's box.
    std::vector<engine::Vector3> ground;
    const engine::Transform& bank = *engine::testkit::Any("aHScene/aHBank")->transform();
    for (int k = 0; k < 64; ++k) {
        const float a = 6.2831853f * k / 64;
        ground.push_back(
            onScreen(bank.TransformPoint(engine::Vector3(0.5f * std::cos(a), 1, 0.5f * std::sin(a)))));
    }
    const engine::Bounds stone =
        engine::testkit::Any("aHScene/aHStone")->GetComponent<engine::Renderer>()->bounds();
    for (int c = 0; c < 8; ++c)
        ground.push_back(onScreen(stone.center + engine::Vector3((c & 1 ? 1 : -1) * stone.extents.x,
                                                                 (c & 2 ? 1 : -1) * stone.extents.y,
                                                                 (c & 4 ? 1 : -1) * stone.extents.z)));
    float rightmost = -1e9f;
    for (const auto& g : ground) rightmost = std::fmax(rightmost, g.x);
    // The words start right of it: their middle half a caption's width (100 px) beyond.
    EXPECT_GT(words.x - rightmost, 100 * px) << "the label's middle over what lies on the ground";
    float nearest = 1e9f;
    for (int k = 0; k < 3; ++k) {
        const engine::Vector3 fish =
            onScreen(engine::testkit::Any("aHScene/aHFish" + std::to_string(k))->transform()->position());
        nearest = std::fmin(nearest, std::hypot(fish.x - words.x, fish.y - words.y));
    }
    EXPECT_LT(nearest, 260 * px) << "the label stands beside the fish it names";
}

// The zoom slider says what it does, and its caption comes and goes with it.
TEST_F(AlgaeBrowser, TheZoomSliderHasItsCaptionWhereverTheSliderShows) {
    const std::string box = "Canvas/MagnificationControl/";
    EXPECT_TRUE(Shown(box + "ZoomSlider"));
    EXPECT_TRUE(Shown(box + "ZoomCaption"));
    EXPECT_EQ(engine::testkit::TextOf(box + "ZoomCaption"), "Zoom");
    OpenTopic("Protozoa", "Concept");
    EXPECT_FALSE(Shown("Canvas/MagnificationControl")) << "the concept topic takes the zoom away";
    OpenPage("Fungi", "Useful", "Edibles");
    EXPECT_EQ(Shown(box + "ZoomSlider"), Shown(box + "ZoomCaption"));
}

// The tag button says what its press does wherever it comes up: on a cell opened after another
// cell's labels were shown, and on the bloom, it read "Hide Labels" over labels not yet shown, and its
// first press showed them.
TEST_F(AlgaeBrowser, TheTagButtonSaysWhatItsPressDoesOnEveryViewItComesUpOn) {
    struct Case {
        const char* what;
        std::vector<std::string> road;  // the views after Euglena's labels were shown
        const char* tags;
    };
    const std::vector<Case> cases = {
        {"Amoeba's cell",
         {"Canvas/ExampleBar/Amoeba", "Amoeba/pCAScene/pCAThing", "Amoeba/pCAGroup"},
         "pCATags"},
        {"the bloom", {"Canvas/TopBar/Algae/Algae", "Canvas/TopBar/Algae/Holder/Harmful/Harmful"}, "aHTags"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        OpenPage("Protozoa", "Concept", "Euglena");
        Press("Euglena/pCEScene/pCEThing");
        Press("Euglena/pCEGroup", 3);
        Click("Canvas/TagButton", 0.2f);
        ASSERT_EQ(engine::testkit::TextOf("Canvas/TagButton"), "Hide Labels");
        Click("Canvas/FullBackButton", 2.5f);
        for (const auto& step : c.road) {
            if (step.rfind("Canvas/", 0) == 0)
                Click(step, 2.5f);
            else
                Press(step, 3);
        }
        ASSERT_TRUE(Shown("Canvas/TagButton"));
        GameObject* tags = engine::testkit::AnyNamed(c.tags);
        ASSERT_NE(tags, nullptr) << c.tags;
        EXPECT_FALSE(tags->activeSelf());
        EXPECT_EQ(engine::testkit::TextOf("Canvas/TagButton"), "Show Labels");
        Click("Canvas/TagButton", 0.2f);
        EXPECT_TRUE(tags->activeSelf());
        EXPECT_EQ(engine::testkit::TextOf("Canvas/TagButton"), "Hide Labels");
    }
}

TEST_F(AlgaeBrowser, TheShownPagesButtonsCarryTheTagAndBackActionsOfTheLastOffer) {
    auto* bridge = MO2::MO2UIStateBridge::instance.get();
    OpenPage("Protozoa", "Concept", "Euglena");
    Press("Euglena/pCEScene/pCEThing");
    Press("Euglena/pCEGroup", 1);
    // Another tag offer replaces the first: the button toggles only the second one's labels.
    auto* other = MO2::AHarmfulTopic::instance.get();
    ASSERT_NE(other, nullptr);
    bridge->showTagControl(other);
    Click("Canvas/TagButton", 0.2f);
    EXPECT_FALSE(engine::testkit::Any("Euglena/pCETags")->activeSelf());
    EXPECT_TRUE(engine::testkit::Any("aHTags")->activeSelf());
    bridge->hideTagControl(other);
    EXPECT_FALSE(Shown("Canvas/TagButton"));
    EXPECT_EQ(bridge->tagButton->onClick.ListenerCount(), 0) << "a hidden tag button keeps no action";
}

// --- the timed helpers -----------------------------------------------------------------------------------

TEST_F(AlgaeBrowser, TheTimedHelpersWaitTheirSeconds) {
    GameObject* host = engine::testkit::AnyNamed("ResetButton");
    auto* button = host->GetComponent<engine::Button>();
    auto* skip = host->AddComponent<MO2::SkipClick>();
    host->SetActive(false);
    host->SetActive(true);
    world.RunFor(2.9f);
    EXPECT_FALSE(button->interactable);
    // Off and on again: a fresh 3 s from the second enabling.
    host->SetActive(false);
    host->SetActive(true);
    world.RunFor(2.0f);
    EXPECT_FALSE(button->interactable);
    world.RunFor(1.1f);
    EXPECT_TRUE(button->interactable);
    (void)skip;

    GameObject* whale = engine::testkit::AnyNamed("pUWWhale");
    auto* play = whale->GetComponent<MO2::OnClickPlay>();
    engine::testkit::AnyNamed("Blue Whale Meal")->SetActive(true);
    world.RunFor(0.1f);
    play->Clicked();
    EXPECT_TRUE(play->intoScene);
    EXPECT_TRUE(play->toDisable->activeSelf()) << "the krill come with the scene";
    EXPECT_FALSE(whale->GetComponent<engine::Collider>()->enabled()) << "no click while it plays";
    world.RunFor(5);
    play->Clicked();  // ignored
    world.RunFor(5.1f);
    EXPECT_FALSE(play->intoScene);
    EXPECT_TRUE(whale->GetComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(play->toDisable->activeSelf());
    world.RunFor(6.1f);
    EXPECT_FALSE(play->toDisable->activeSelf()) << "the krill go 6 s after the scene";
}

TEST_F(AlgaeBrowser, TheCompanionHelpersFollowTheirObjectOnAndOffAfterTheirWaits) {
    GameObject* host = GameObject::Create("Host");
    GameObject* companion = GameObject::Create("Companion");
    GameObject* later = GameObject::Create("Later");
    auto* collider = host->AddComponent<engine::BoxCollider>();
    host->SetActive(false);
    auto* follow = host->AddComponent<MO2::ButtonToEnable>();
    follow->toEnableObjects = {companion};
    auto* clear = host->AddComponent<MO2::OnDisableClear>();
    clear->toDisable = {later};
    auto* wait = host->AddComponent<MO2::WaitToClickable>();
    auto* off = host->AddComponent<MO2::EnableAfterFewSec>();
    (void)clear;
    (void)wait;
    off->disableObject = later;
    struct Case {
        float at;            // seconds after the host is switched on
        bool colliderOn;     // the host's collider takes clicks again after 3 s
        bool laterOn;        // `later` goes off 6 s after the enabling
    } cases[] = {{0.1f, false, true}, {2.9f, false, true}, {3.1f, true, true}, {6.1f, true, false}};
    host->SetActive(true);
    later->SetActive(true);
    EXPECT_TRUE(companion->activeSelf()) << "the companion comes with its object";
    float t = 0;
    for (const Case& c : cases) {
        world.RunFor(c.at - t);
        t = c.at;
        EXPECT_EQ(collider->enabled(), c.colliderOn) << c.at;
        EXPECT_EQ(later->activeSelf(), c.laterOn) << c.at;
    }
    later->SetActive(true);
    host->SetActive(false);
    EXPECT_FALSE(companion->activeSelf()) << "and goes with it";
    EXPECT_FALSE(later->activeSelf()) << "the list to clear goes off with its object";
    // Outside the tour a hidden object ends no camera lesson.
    auto* lesson = host->AddComponent<MO2::OnDisableDo>();
    host->SetActive(true);
    MO2::MouseMovement::instance->set_enabled(true);
    host->SetActive(false);
    EXPECT_TRUE(MO2::MouseMovement::instance->enabled());
    (void)lesson;
}

// --- the guided tour -----------------------------------------------------------------------------------

TEST_F(AlgaeBrowser, TheTourLeadsThroughTheAlgaeInOrderAndIgnoresAStepThatIsNotOnShow) {
    StartTour();
    auto* tour = Tour();
    ASSERT_TRUE(tour->isInstructionClick);
    EXPECT_EQ(tour->CurrentPanel(), "algaeSelectI");
    // A step reported out of order moves nothing.
    tour->Report("OnACCEnd");
    EXPECT_EQ(tour->CurrentPanel(), "algaeSelectI");
    struct Step {
        const char* gesture;  // a click on the screen ("Canvas/...") or a press of a 3D object
        const char* panel;    // the panel on show afterwards
        const char* inView = nullptr;  // what the close-up shows afterwards (one back: the group again)
    } walk[] = {
        {"Canvas/TopBar/Algae/Algae", "algaeConceptI"},
        {"Canvas/TopBar/Algae/Holder/Concept/Concept", "aCCI"},
        {"Canvas/ExampleBar/Chlamydomonas", "aCCSeaButtonI"},
        {"Chlamydomonas/aCCScene/aCCSeaSign", "aCCSeaSceneI"},
        {"Chlamydomonas/aCCSeaPlace/aCCSeaSpot", "aCCMicroI"},
        {"Chlamydomonas/aCCGroup", "tagI"},
        {"Canvas/TagButton", "oneBackI"},
        {"Canvas/OneBackButton", "fullBackI", "Chlamydomonas/aCCGroup"},
        {"Canvas/FullBackButton", "aCCWoodButtonI"},
        {"Chlamydomonas/aCCScene/aCCWoodSign", "aCCWoodSceneI"},
        {"Chlamydomonas/aCCWoodPlace/aCCWoodSpot", "aCCMicroI"},
        {"Chlamydomonas/aCCGroup", "tagI"},
        {"Canvas/TagButton", "oneBackI"},
        {"Canvas/OneBackButton", "fullBackI"},
        {"Canvas/FullBackButton", "aCSI"},
        {"Canvas/ExampleBar/Spirogyra", "aCSLakeI"},
        {"Spirogyra/aCSScene/aCSThing", "aCSMicroI"},
        {"Spirogyra/aCSGroup", "tagI"},
        {"Canvas/TagButton", "oneBackI"},
        {"Canvas/OneBackButton", "fullBackI", "Spirogyra/aCSGroup"},
        {"Canvas/FullBackButton", "algaeUsefulI"},
    };
    for (const Step& s : walk) {
        std::string g = s.gesture;
        if (g.rfind("Canvas/", 0) == 0)
            Click(g, 2.5f);
        else
            Press(g);
        EXPECT_EQ(tour->CurrentPanel(), s.panel) << "after " << g;
        if (s.inView) EXPECT_TRUE(Shown(s.inView)) << "after " << g << " the close-up is empty";
    }
    EXPECT_TRUE(tour->Flag("chlamydomonasDone"));
    EXPECT_TRUE(tour->Flag("isIntoWood"));
    // Only the next topic's button takes a press.
    auto* useful = Obj("Canvas/TopBar/Algae/Holder/Useful/Useful")->GetComponent<engine::Button>();
    auto* harmful = Obj("Canvas/TopBar/Algae/Holder/Harmful/Harmful")->GetComponent<engine::Button>();
    EXPECT_TRUE(useful->interactable);
    EXPECT_FALSE(harmful->interactable);

    // The useful algae: the pill, the plant bed, the barren land; their end leaves only Harmful.
    auto* conceptButton = Obj("Canvas/TopBar/Algae/Holder/Concept/Concept")->GetComponent<engine::Button>();
    Click("Canvas/TopBar/Algae/Holder/Useful/Useful", 2.5f);
    EXPECT_EQ(tour->CurrentPanel(), "aUPillI");
    Press("aUBench/aUPills", 7);
    EXPECT_EQ(tour->CurrentPanel(), "aUPlantI");
    Press("aUBench/aUPlant", 2);
    Click("Canvas/FullBackButton", 2);
    EXPECT_EQ(tour->CurrentPanel(), "aUBarrenI");
    Press("aUBench/aUBarren", 2);
    Click("Canvas/FullBackButton", 2);
    EXPECT_EQ(tour->CurrentPanel(), "aHI");
    EXPECT_FALSE(conceptButton->interactable);
    EXPECT_FALSE(useful->interactable);
    EXPECT_TRUE(harmful->interactable);
    EXPECT_EQ(tour->Reports().back(), "OnAlgaeUsefulEnd");

    // The harmful bloom: the student zooms and orbits by hand, and the camera lessons stay down.
    Click("Canvas/TopBar/Algae/Holder/Harmful/Harmful", 2.5f);
    EXPECT_EQ(tour->CurrentPanel(), "aHSceneI");
    ASSERT_TRUE(tour->inHarmful);
    tour->CameraZoomInOut();
    tour->CameraOrbitClick();
    world.Step();
    EXPECT_FALSE(tour->camOrbitClickI->activeSelf()) << "the zoom lesson does not put the orbit lesson up";
    EXPECT_EQ(tour->CurrentPanel(), "aHSceneI") << "the orbit lesson does not reopen the algae";
    Click("Canvas/aHSceneI/nextAHSceneButton", 0.5f);
    EXPECT_FALSE(tour->inHarmful);
    EXPECT_EQ(tour->CurrentPanel(), "protozoaSelectI");
    EXPECT_EQ(tour->Reports().back(), "OnAlgaeHarmfulEnd");
}

// The card that asks for the labels waits for the one cell's page to come out of the splash: it came
// at the group's click, over a black screen. Show Labels waits with it: a press before the card was
// up went uncounted and the tour stood still.
TEST_F(AlgaeBrowser, TheLabelsCardOfTheTourWaitsForThePageToShow) {
    StartTour();
    auto* tour = Tour();
    auto* splash = MO2::MO2UIStateBridge::instance->splashImg.get();
    Click("Canvas/TopBar/Algae/Algae", 2.5f);
    Click("Canvas/TopBar/Algae/Holder/Concept/Concept", 2.5f);
    Click("Canvas/ExampleBar/Chlamydomonas", 2.5f);
    Press("Chlamydomonas/aCCScene/aCCSeaSign");
    Press("Chlamydomonas/aCCSeaPlace/aCCSeaSpot");
    ASSERT_EQ(tour->CurrentPanel(), "aCCMicroI");
    engine::testkit::PressPart(world, "Chlamydomonas/aCCGroup");
    for (float t = 0; t < 3; t += 0.1f) {
        world.RunFor(0.1f);
        const bool dark = splash->gameObject()->activeSelf() && splash->color.a > 0.5f;
        const bool asked = engine::testkit::Shown("Canvas/tagI");
        EXPECT_FALSE(dark && asked) << "the labels card over the splash " << t << " s after the click";
        const bool takesPresses =
            engine::testkit::Obj("Canvas/TagButton") &&
            engine::testkit::Obj("Canvas/TagButton")->GetComponent<engine::Button>()->interactable;
        EXPECT_EQ(takesPresses, asked)
            << "Show Labels takes presses with its card, " << t << " s after the click";
    }
    EXPECT_FALSE(splash->gameObject()->activeSelf());
    EXPECT_EQ(tour->CurrentPanel(), "tagI");
    Click("Canvas/TagButton", 0.5f);
    EXPECT_EQ(tour->CurrentPanel(), "oneBackI") << "the press on the card's button counts";
}

// The scene's split picks the tour's first panel and where the tour closes.
TEST_F(AlgaeBrowser, TheSplitOfTheSceneChoosesWhereTheTourStartsAndEnds) {
    using MO2::SimulationCount;
    struct Case {
        SimulationCount split;
        const char* first;       // the panel after the orbit lesson
        const char* closingStep;  // a step that ends a part of the tour
        const char* closingPanel;  // the panel up when that step ends
        const char* after;          // the panel it leads to
    } cases[] = {
        {SimulationCount::Original, "algaeSelectI", "OnAHSceneEnd", "aHSceneI", "protozoaSelectI"},
        {SimulationCount::Simulation1, "algaeConceptI", "OnAHSceneEnd", "aHSceneI", "ENDI"},
        {SimulationCount::Simulation2, "protozoaConceptI", "OnPHTManFullBackEnd", "pHTManFullBackI", "ENDI"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(world.LoadSceneFile(kScene).ok) << "reload";
        world.RunFor(0.3f);
        MO2::SplitManager::instance->Simulation = c.split;
        StartTour();
        auto* tour = Tour();
        EXPECT_EQ(tour->CurrentPanel(), c.first) << int(c.split);
        // Straight to the closing step's panel: the walk there is the scenario's.
        for (auto& p : tour->panels)
            if (p) p->SetActive(false);
        tour->Panel(c.closingPanel)->SetActive(true);
        tour->Report(c.closingStep);
        world.RunFor(0.3f);
        EXPECT_EQ(tour->CurrentPanel(), c.after) << int(c.split);
        if (c.split == SimulationCount::Simulation1) {
            EXPECT_FALSE(tour->Panel("protozoaSelectI")->activeSelf()) << "the protozoa wait for their own split";
        }
    }
}

TEST_F(AlgaeBrowser, ATourPanelsNextDoesItsStepForTheStudent) {
    StartTour();
    auto* tour = Tour();
    struct Step {
        const char* next;
        const char* panel;
    } walk[] = {{"Canvas/algaeSelectI/nextAlgaeSelect", "algaeConceptI"},
                {"Canvas/algaeConceptI/nextAlgaeConcept", "aCCI"},
                {"Canvas/aCCI/nextACC", "aCCSeaButtonI"},
                {"Canvas/aCCSeaButtonI/nextACCSeaButton", "aCCSeaSceneI"}};
    for (const Step& s : walk) {
        Click(s.next, 2.5f);
        EXPECT_EQ(tour->CurrentPanel(), s.panel) << "after " << s.next;
    }
    // A second press of a spent Next moves nothing.
    engine::testkit::Press("Canvas/algaeConceptI/nextAlgaeConcept");
    world.RunFor(1);
    EXPECT_EQ(tour->CurrentPanel(), "aCCSeaSceneI");
}

// The scene's split decides where the tour starts and where it ends.
struct Split {
    MO2::SimulationCount mode;
    const char* first;   // the panel after the camera lesson
    const char* at;      // a step's panel on show ...
    const char* report;  // ... ended by this report
    const char* next;    // the panel on show afterwards
};

class Splits : public AlgaeBrowser, public ::testing::WithParamInterface<Split> {};

TEST_P(Splits, TheTourStartsAndEndsWhereTheSplitSays) {
    const Split& c = GetParam();
    MO2::SplitManager::instance->Simulation = c.mode;
    StartTour();
    auto* tour = Tour();
    EXPECT_EQ(tour->CurrentPanel(), c.first);
    kit::Show(tour->Panel(c.first), false);
    kit::Show(tour->Panel(c.at), true);
    tour->Report(c.report);
    EXPECT_EQ(tour->CurrentPanel(), c.next) << c.report;
}

INSTANTIATE_TEST_SUITE_P(
    Tour, Splits,
    ::testing::Values(
        Split{MO2::SimulationCount::Original, "algaeSelectI", "aHSceneI", "OnAHSceneEnd", "protozoaSelectI"},
        Split{MO2::SimulationCount::Simulation1, "algaeConceptI", "aHSceneI", "OnAHSceneEnd", "ENDI"},
        Split{MO2::SimulationCount::Original, "algaeSelectI", "pHTManFullBackI", "OnPHTManFullBackEnd",
              "fungiSelectI"},
        Split{MO2::SimulationCount::Simulation2, "protozoaConceptI", "pHTManFullBackI", "OnPHTManFullBackEnd",
              "ENDI"}));

// In the tour a page outlines only what the card asks for: back from the sea, the card asks for the
// Wood sign, and the Sea sign (which takes no more clicks) is not lit beside it.
TEST_F(AlgaeBrowser, InTheTourAPageOutlinesOnlyTheTargetTheCardAsksFor) {
    StartTour();
    Click("Canvas/TopBar/Algae/Algae");
    Click("Canvas/TopBar/Algae/Holder/Concept/Concept");
    Click("Canvas/ExampleBar/Chlamydomonas", 2.5f);
    Press("Chlamydomonas/aCCScene/aCCSeaSign");
    Press("Chlamydomonas/aCCSeaPlace/aCCSeaSpot");
    Press("Chlamydomonas/aCCGroup");
    Click("Canvas/TagButton");
    Click("Canvas/OneBackButton", 1.5f);
    Click("Canvas/FullBackButton", 2.5f);
    ASSERT_TRUE(Shown("Canvas/aCCWoodButtonI")) << "the card asks for the Wood sign";
    world.RunFor(4.0f);
    EXPECT_TRUE(OutlineDrawnOn(Obj("Chlamydomonas/aCCScene/aCCWoodSign")));
    EXPECT_FALSE(OutlineDrawnOn(Obj("Chlamydomonas/aCCScene/aCCSeaSign"))) << "the sign already walked is lit";
}

// The tour started from a page, a close-up or a group puts the title back as the lab opened (hidden,
// naming the lab): the last page's name stayed over the tour's first panels.
TEST_F(AlgaeBrowser, TheTourStartedFromAPageLeavesNoPageNameInTheTitle) {
    const std::string opening = engine::testkit::TextOf("Canvas/TitlePanel/ScreenTitle");
    ASSERT_FALSE(Shown("Canvas/TitlePanel"));
    struct Case {
        const char *group, *topic, *page, *thing;  // an empty page: the topic alone; a thing: its close-up
    } cases[] = {{"Algae", "Concept", "Chlamydomonas", ""}, {"Protozoa", "Concept", "Euglena", "pCEThing"},
                 {"Fungi", "Useful", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.topic) + " " + c.page);
        if (*c.page)
            OpenPage(c.group, c.topic, c.page);
        else
            OpenTopic(c.group, c.topic);
        if (*c.thing) Press(std::string(c.page) + "/pCEScene/" + c.thing, 0.2f);
        ASSERT_TRUE(Shown("Canvas/TitlePanel"));
        Click("Canvas/TourButton", 1.0f);  // past the title's flash
        EXPECT_FALSE(Shown("Canvas/TitlePanel"));
        EXPECT_EQ(engine::testkit::TextOf("Canvas/TitlePanel/ScreenTitle"), opening);
        Click("Canvas/ExitTourButton", 1.0f);
    }
}

TEST_F(AlgaeBrowser, ASignShownAgainInTheTourKeepsOneListenerAndOnlyTheAwaitedSignAnswersNext) {
    StartTour();
    Click("Canvas/TopBar/Algae/Algae");
    Click("Canvas/TopBar/Algae/Holder/Concept/Concept");
    Click("Canvas/ExampleBar/Chlamydomonas", 2.5f);
    GameObject* page = Obj("Chlamydomonas");
    auto* sea = engine::testkit::AnyNamed("aCCSeaSign")->GetComponent<MO2::ACViewSetter>();
    for (int i = 0; i < 3; ++i) {
        page->SetActive(false);
        page->SetActive(true);
    }
    EXPECT_EQ(sea->NextListeners(), 2) << "one on each of the two Next buttons";
    EXPECT_EQ(Tour()->Next("nextACCSeaButton")->onClick.ListenerCount(), 2) << "one per sign";
    // The sea's Next takes the camera to the sea, not on to the wood.
    Click("Canvas/aCCSeaButtonI/nextACCSeaButton", 2.5f);
    EXPECT_LT(DistanceToPose("aCCSeaPos"), 0.05f);
    EXPECT_EQ(Tour()->CurrentPanel(), "aCCSeaSceneI");
}

TEST_F(AlgaeBrowser, OutsideTheTourAReportChangesOnlyWhatItAlwaysDoes) {
    auto* tour = Tour();
    ASSERT_FALSE(tour->isInstructionClick);
    auto* tag = MO2::MO2UIStateBridge::instance->tagButton.get();
    tag->interactable = false;
    tour->Report("OnAlgaeEnd");
    EXPECT_EQ(tour->CurrentPanel(), "");
    tour->Report("OnACCMuiltiEnd");
    EXPECT_TRUE(tag->interactable) << "its always part: the tag button";
    EXPECT_EQ(tour->CurrentPanel(), "");
    EXPECT_TRUE(tour->Reports().empty());
}

TEST_F(AlgaeBrowser, EveryTourStepNamesPanelsAndTargetsTheSceneHas) {
    auto* tour = Tour();
    for (const MO2::TourStep& s : tour->steps) {
        for (const auto& lists : {s.hide, s.show, s.splitShow, s.splitHide})
            for (const auto& p : lists) EXPECT_NE(tour->Panel(p), nullptr) << s.name << " " << p;
        for (const auto& lists : {s.targetsOn, s.targetsOff})
            for (const auto& t : lists) EXPECT_NE(tour->Target(t), nullptr) << s.name << " " << t;
    }
    // Every step a door reports is a row of the table.
    for (const MO2::DoorRow& row : MO2::Doors())
        for (const MO2::DoorStep& d : row.steps)
            if (d.op == MO2::DoorOp::Report) {
                bool found = false;
                for (const auto& s : tour->steps) found = found || s.name == d.name;
                EXPECT_TRUE(found) << row.page << " " << row.door << " reports " << d.name;
            }
}

// A pond card's words for where the organism lives name only what its pond shows: the amoeba's card
// spoke of the pond's mud over a pond of water, reeds and lilies, with no mud to be seen.
TEST_F(AlgaeBrowser, EachPondCardSpeaksOnlyOfWhatItsPondShows) {
    const struct {
        const char* word;
        const char* part;  // the page's scenery that shows it
    } places[] = {{"water", "Water"}, {"mud", "Mud"}, {"soil", "Ground"}, {"sand", "Sand"}, {"reed", "Reed0"}};
    auto* tour = Tour();
    for (const char* code : {"pCE", "pCA", "pCP"}) {
        SCOPED_TRACE(code);
        engine::GameObject* card = tour->Panel(std::string(code) + "PondI");
        ASSERT_NE(card, nullptr);
        std::string said = engine::testkit::TextOf(card);
        std::transform(said.begin(), said.end(), said.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_NE(said.find("pond"), std::string::npos) << said;
        for (const auto& p : places)
            if (said.find(p.word) != std::string::npos)
                EXPECT_NE(engine::testkit::AnyNamed(std::string(code) + p.part), nullptr) << said;
    }
}

}  // namespace
