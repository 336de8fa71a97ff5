// The 3D cell viewer, headless on its own scene at a fixed step: the labelled cell in front of the
// camera, the drag that turns the camera round it, the zoom by wheel, buttons and slider, the parts
// brought out of the cell and put back, Reset, and the faults a restless student or a short scene
// could cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/biology/fundamental_unit_cell/CameraMouseControll.h"
#include "experiments/biology/fundamental_unit_cell/CenterMove.h"
#include "experiments/biology/fundamental_unit_cell/LabelsGiveWay.h"
#include "experiments/biology/fundamental_unit_cell/Reset.h"
#include "experiments/biology/fundamental_unit_cell/ZoomInOut.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::HeadlessInput;
using engine::Vector2;
using engine::Vector3;
using engine::testkit::Any;
using engine::testkit::Obj;
using namespace FundamentalUnitCell;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/fundamental_unit_cell/scenes/FundamentalUnitCell.json";
const float kDistance = 7.f;  // the cell ahead of the camera's rest pose
// Where the scene opens the camera, which its reset returns to.
const Vector3 kRestPosition{1140.893f, 588.0887f, 133.6229f};
const char* kParts[] = {"Nucleus", "Mitochondrion", "EndoplasmicReticulum", "GolgiBody", "Lysosome", "Vacuole"};

struct FundamentalUnitCellViewer : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.3f); }
    void Settle() {
        while (HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    }
    void Drag(Vector2 from, Vector2 to) {
        HeadlessInput::Drag(from, to, 12);
        Settle();
    }
    void Wheel(float notches) {
        HeadlessInput::Scroll(notches);
        Settle();
    }
    static CameraMouseControll* Cam() { return CameraMouseControll::instance.get(); }
    static Vector3 CamPos() { return Obj("Main Camera")->transform()->position(); }
    static Vector3 CellPos() { return Obj("AnimalCell")->transform()->position(); }
    static float Fov() { return engine::Camera::main()->fieldOfView; }
    static engine::Slider* Zoom() { return Obj("Canvas/ZoomSlider")->GetComponent<engine::Slider>(); }
    static GameObject* CloseUp(const std::string& part) { return Any("CloseUps/" + part + "CloseUp"); }
    static int CloseUpsShown() {
        int n = 0;
        for (const char* p : kParts) n += CloseUp(p)->activeSelf() ? 1 : 0;
        return n;
    }
};

// On the cell beside its middle, clear of the labels and of the screen's controls.
const Vector2 kOnCell{880, 560};
const char* kLabels[] = {"CellMembrane", "Nucleus",       "Nucleolus", "EndoplasmicReticulum",
                         "Vacuole",      "Mitochondrion", "Ribosomes", "GolgiBody",
                         "Lysosome",     "Cytoplasm"};

// A part's card as drawn: the box round its own corners on the screen (its world bounds, turned with
// the view, would be a larger box than the card).
engine::Rect CardDrawn(const std::string& part) {
    engine::Transform* card =
        Obj("CloseUps/" + part + "CloseUp/" + part + "CloseUpCaption/" + part + "CloseUpCard")->transform();
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (int c = 0; c < 8; ++c) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(
            card->TransformPoint({c & 1 ? 0.5f : -0.5f, c & 2 ? 0.5f : -0.5f, c & 4 ? 0.5f : -0.5f}));
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

TEST_F(FundamentalUnitCellViewer, TheCellOpensInTheMiddleOfTheViewWithEveryPartLabelled) {
    EXPECT_NEAR((CamPos() - kRestPosition).magnitude(), 0.f, 1e-3f);
    EXPECT_NEAR((CamPos() - CellPos()).magnitude(), kDistance, 1e-2f);
    Vector3 onScreen = engine::Camera::main()->WorldToScreenPoint(CellPos());
    Vector2 middle{engine::Camera::main()->pixelWidth() / 2.f, engine::Camera::main()->pixelHeight() / 2.f};
    EXPECT_NEAR(onScreen.x, middle.x, 2.f);
    EXPECT_NEAR(onScreen.y, middle.y, 2.f);
    for (const char* label : {"Cell membrane", "Nucleus", "Nucleolus", "Endoplasmic reticulum", "Vacuole",
                              "Mitochondrion", "Ribosomes", "Golgi body", "Lysosome", "Cytoplasm"}) {
        bool found = false;
        for (auto* go : Obj("AnimalCell")->GetComponentsInChildren<engine::Transform>())
            found = found || engine::testkit::TextOf(go->gameObject()) == label;
        EXPECT_TRUE(found) << label;
    }
    EXPECT_EQ(CloseUpsShown(), 0);
    EXPECT_FLOAT_EQ(Fov(), 60.f);
}

// A drag turns the camera round the cell at its distance; the pitch stays within -20..80 however far
// the drag goes, the yaw has no limit.
TEST_F(FundamentalUnitCellViewer, ADragTurnsTheCameraRoundTheCellWithinItsPitchLimits) {
    struct Case {
        const char* name;
        Vector2 by;
        bool yawMoves;
        float pitchAtMost, pitchAtLeast;
    } cases[] = {
        {"to the right", {300, 0}, true, 34, 32},
        {"far up: the camera stops looking from below at -20", {0, 900}, false, -19.9f, -20},
        {"far down: the camera stops above at 80", {0, -900}, false, 80, 79.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadLab(kScene, 0.3f);
        const float yaw = Cam()->x;
        Drag(kOnCell, kOnCell + c.by);
        EXPECT_EQ(std::fabs(Cam()->x - yaw) > 5, c.yawMoves);
        EXPECT_LE(Cam()->y, c.pitchAtMost);
        EXPECT_GE(Cam()->y, c.pitchAtLeast);
        EXPECT_NEAR((CamPos() - CellPos()).magnitude(), kDistance, 1e-2f);
        Vector3 ahead = Obj("Main Camera")->transform()->forward();
        EXPECT_GT(Vector3::Dot(ahead, (CellPos() - CamPos()).normalized()), 0.999f) << "it keeps looking at the cell";
    }
}

// At the rest distance a drag turns the cell as far sideways as up and down, pixel for pixel: a short
// drag across the cell turns it a little. At the up-and-down gain times the distance, 60 pixels
// sideways turned it by 100 degrees and a student could not stop on a view.
TEST_F(FundamentalUnitCellViewer, ASidewaysDragTurnsTheCellAsFarAPixelAsADragUpAndDown) {
    struct Case {
        float pixels;
        float atMost;  // degrees the sideways drag may turn the cell
    } cases[] = {{40, 15}, {100, 35}, {200, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
        LoadLab(kScene, 0.3f);
        const float yaw = Cam()->x;
        Drag(kOnCell, kOnCell + Vector2{c.pixels, 0});
        const float sideways = std::fabs(Cam()->x - yaw);
        LoadLab(kScene, 0.3f);
        const float pitch = Cam()->y;
        Drag(kOnCell, kOnCell + Vector2{0, -c.pixels});
        const float upDown = std::fabs(Cam()->y - pitch);
        EXPECT_GT(sideways, 1.f) << "the drag turns the cell";
        EXPECT_LE(sideways, c.atMost);
        EXPECT_NEAR(sideways, upDown, 0.1f * upDown);
    }
}

// A drag that starts on a control moves the control (or nothing), never the view.
TEST_F(FundamentalUnitCellViewer, ADragFromTheControlsLeavesTheViewAlone) {
    for (const char* control : {"Canvas/NucleusButton", "Canvas/ResetButton", "Canvas/ZoomSlider/Handle Slide Area/Handle"}) {
        SCOPED_TRACE(control);
        LoadLab(kScene, 0.3f);
        ASSERT_TRUE(engine::UiTestDriver::DragUI(Obj(control), {-500, 200}, 12, [this] { world.Step(); }));
        Settle();
        EXPECT_LT((CamPos() - kRestPosition).magnitude(), 1e-3f);
    }
}

// The slider's handle goes the way its buttons say: towards + as the view zooms in (the field of view
// narrows), towards - as it zooms out; the handle dragged towards + zooms in.
TEST_F(FundamentalUnitCellViewer, TheZoomHandleMovesTowardsTheButtonThatZooms) {
    const std::string kHandle = "Canvas/ZoomSlider/Handle Slide Area/Handle";
    auto handleX = [&] { return engine::RectTransformUtility::ScreenCenter(Obj(kHandle)->transform()).x; };
    const float plus = engine::RectTransformUtility::ScreenCenter(Obj("Canvas/ZoomInButton")->transform()).x;
    const float minus =
        engine::RectTransformUtility::ScreenCenter(Obj("Canvas/ZoomOutButton")->transform()).x;
    ASSERT_GT(plus, minus);
    float x = handleX(), fov = Fov();
    for (int k = 0; k < 3; ++k) Click("Canvas/ZoomInButton");
    Run(0.1f);
    EXPECT_GT(handleX(), x) << "zoomed in, the handle goes towards +";
    EXPECT_LT(Fov(), fov);
    x = handleX();
    fov = Fov();
    for (int k = 0; k < 6; ++k) Click("Canvas/ZoomOutButton");
    Run(0.1f);
    EXPECT_LT(handleX(), x) << "zoomed out, the handle goes towards -";
    EXPECT_GT(Fov(), fov);
    fov = Fov();
    ASSERT_TRUE(engine::UiTestDriver::DragUI(Obj(kHandle), {40, 0}, 12, [this] { world.Step(); }));
    Settle();
    EXPECT_LT(Fov(), fov) << "dragged towards +, the view zooms in";
}

// The wheel, the zoom buttons and a pinch move the slider by 2 (wheel forward and zoom-in lower it)
// within 20..80, and the slider sets the field of view.
TEST_F(FundamentalUnitCellViewer, EveryZoomMovesTheSliderByTwoWithinItsRangeAndTheSliderZooms) {
    struct Case {
        const char* name;
        float start;
        void (*act)(FundamentalUnitCellViewer&);
        float expect;
    } cases[] = {
        {"a wheel notch forward", 60, [](FundamentalUnitCellViewer& t) { t.Wheel(1); }, 58},
        {"a wheel notch back", 60, [](FundamentalUnitCellViewer& t) { t.Wheel(-1); }, 62},
        {"zoom in", 60, [](FundamentalUnitCellViewer& t) { t.Click("Canvas/ZoomInButton"); }, 58},
        {"zoom out", 60, [](FundamentalUnitCellViewer& t) { t.Click("Canvas/ZoomOutButton"); }, 62},
        {"zoom in at the end", 20, [](FundamentalUnitCellViewer& t) { t.Click("Canvas/ZoomInButton"); }, 20},
        {"zoom in near the end", 21, [](FundamentalUnitCellViewer& t) { t.Click("Canvas/ZoomInButton"); }, 20},
        {"zoom out at the end", 80, [](FundamentalUnitCellViewer& t) { t.Click("Canvas/ZoomOutButton"); }, 80},
        {"a notch back at the end", 80, [](FundamentalUnitCellViewer& t) { t.Wheel(-1); }, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadLab(kScene, 0.3f);
        engine::testkit::SetSlider("Canvas/ZoomSlider", c.start);
        world.Step();
        c.act(*this);
        EXPECT_FLOAT_EQ(Zoom()->value(), c.expect);
        EXPECT_FLOAT_EQ(Fov(), c.expect);
    }
    // Two fingers spreading zoom in by 2 a frame they move, closing zoom out.
    engine::Input::touchSupported = true;
    LoadLab(kScene, 0.3f);
    HeadlessInput::Pinch({700, 500}, 200, 400, 5);
    Settle();
    EXPECT_LT(Zoom()->value(), 60.f);
    EXPECT_EQ(std::fmod(60.f - Zoom()->value(), 2.f), 0.f);
    const float spread = Zoom()->value();
    HeadlessInput::Pinch({700, 500}, 400, 200, 5);
    Settle();
    EXPECT_FLOAT_EQ(Zoom()->value(), 60.f) << "back as far as it came";
    EXPECT_LT(spread, 60.f);
    engine::Input::touchSupported = false;
}

// Zoomed in, there is no room beside the cell for every label: at whatever zoom the slider allows
// and however the cell is turned, each label the student sees lies inside the window and clear of
// the screen's words and controls, the others give way with their lines; zoomed out, all read.
TEST_F(FundamentalUnitCellViewer, EveryShownLabelStaysInsideTheWindowAndClearOfTheControlsAtEveryZoom) {
    const on_screen::LaptopScreen laptop;
    const char* labels[] = {"CellMembrane", "Nucleus",       "Nucleolus", "EndoplasmicReticulum",
                            "Vacuole",      "Mitochondrion", "Ribosomes", "GolgiBody",
                            "Lysosome",     "Cytoplasm"};
    struct Case {
        const char* what;
        float zoom;
        float turn;                        // pixels of a sideways drag on the cell first
        enum { kAll, kSome, kAny } shows;  // every label, some but not all, or as many as have room
    } cases[] = {{"as it opens", 60, 0, Case::kAll},         {"zoomed fully out", 80, 0, Case::kAll},
                 {"zoomed half way in", 40, 0, Case::kSome}, {"zoomed fully in", 20, 0, Case::kAny},
                 {"fully in, turned", 20, 260, Case::kAny},  {"as it opens, turned", 60, -260, Case::kAny}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadLab(kScene, 0.3f);
        if (c.turn != 0) Drag(kOnCell, {kOnCell.x + c.turn, kOnCell.y});
        engine::testkit::SetSlider("Canvas/ZoomSlider", c.zoom);
        Run(0.5f);
        std::vector<engine::Rect> controls;
        for (auto* t : Obj("Canvas")->GetComponentsInChildren<engine::Transform>())
            if (t->parent() == Obj("Canvas")->transform() && t->gameObject()->activeInHierarchy())
                controls.push_back(on_screen::Laid(t->gameObject()));
        auto* giveWay = Obj("Main Camera")->GetComponent<LabelsGiveWay>();
        ASSERT_NE(giveWay, nullptr);
        int shown = 0;
        for (const char* label : labels) {
            SCOPED_TRACE(label);
            GameObject* words = Any(std::string("AnimalCell/") + label + "Label");
            GameObject* line = Any(std::string("AnimalCell/") + label + "LabelLine");
            ASSERT_NE(words, nullptr);
            EXPECT_EQ(words->activeSelf(), line->activeSelf()) << "a label and its line come and go together";
            if (!words->activeInHierarchy()) continue;
            ++shown;
            engine::Rect box;
            ASSERT_TRUE(giveWay->WordsOnScreen(words, box));
            EXPECT_GE(box.x, 0.f) << "off the window's left";
            EXPECT_LE(box.x + box.width, static_cast<float>(engine::Screen::width()))
                << "off the window's right";
            EXPECT_GE(box.y, 0.f);
            EXPECT_LE(box.y + box.height, static_cast<float>(engine::Screen::height()));
            for (const engine::Rect& taken : controls) EXPECT_FALSE(box.Overlaps(taken)) << "under a control";
        }
        if (c.shows == Case::kAll) EXPECT_EQ(shown, 10);
        if (c.shows == Case::kSome) {
            EXPECT_LT(shown, 10) << "zoomed in, some labels have no room";
            EXPECT_GT(shown, 0) << "the labels with room still read";
        }
    }
    // Reset view brings every label back.
    Click("Canvas/ResetButton");
    Run(0.5f);
    for (const char* label : labels)
        EXPECT_TRUE(Any(std::string("AnimalCell/") + label + "Label")->activeSelf());
}

// A part's button brings its close-up out of the cell to the front of the camera; another part's
// puts the first back; Put it back closes it; opened again, it comes out of the cell again.
TEST_F(FundamentalUnitCellViewer, APartComesOutOfTheCellToTheFrontAndGoesBack) {
    Click("Canvas/MitochondrionButton");
    GameObject* mito = CloseUp("Mitochondrion");
    ASSERT_TRUE(mito->activeSelf());
    const Vector3 inCell = Obj("AnimalCell/Mitochondrion1")->transform()->position();
    const Vector3 front = Obj("Main Camera/CloseUpPoint")->transform()->position();
    Run(0.1f);
    float gone = (mito->transform()->position() - inCell).magnitude();
    EXPECT_GT(gone, 0.3f) << "on its way";
    EXPECT_GT((mito->transform()->position() - front).magnitude(), 0.3f) << "not there at once";
    Run(2);
    EXPECT_LT((mito->transform()->position() - front).magnitude(), 1e-3f);
    EXPECT_NE(engine::testkit::ShownTextOf("CloseUps/MitochondrionCloseUp/MitochondrionCloseUpCaption").find(
                  "releases energy"),
              std::string::npos);

    Click("Canvas/NucleusButton");
    EXPECT_FALSE(mito->activeSelf());
    EXPECT_TRUE(CloseUp("Nucleus")->activeSelf());
    EXPECT_EQ(CloseUpsShown(), 1);
    Click("Canvas/PutBackButton");
    EXPECT_EQ(CloseUpsShown(), 0);
    Click("Canvas/PutBackButton");
    EXPECT_EQ(CloseUpsShown(), 0) << "a second press finds nothing to close";

    Click("Canvas/MitochondrionButton");
    EXPECT_LT((mito->transform()->position() - inCell).magnitude(), 0.5f) << "out of the cell again";
    // The close-up stays in front of the camera as the student turns the cell.
    Run(2);
    Drag(kOnCell, kOnCell + Vector2{-250, 0});
    Run(2);
    EXPECT_LT((mito->transform()->position() - Obj("Main Camera/CloseUpPoint")->transform()->position()).magnitude(),
              1e-3f);
}

// A part brought out reads on its card without hiding the cell's labels: on the laptop screen the card
// covers no label's letters and no point of its line, and stays clear of the hint under it.
TEST_F(FundamentalUnitCellViewer, APartsCardLeavesEveryLabelOfTheCellAndItsLineInSight) {
    const on_screen::LaptopScreen laptop;
    const char* labels[] = {"CellMembrane", "Nucleus",       "Nucleolus", "EndoplasmicReticulum",
                            "Vacuole",      "Mitochondrion", "Ribosomes", "GolgiBody",
                            "Lysosome",     "Cytoplasm"};
    // The camera of the lab as loaded now: each part's case loads the lab afresh.
    auto onScreen = [](Vector3 p) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(p);
        return Vector2{s.x, s.y};
    };
    for (const char* part : kParts) {
        SCOPED_TRACE(part);
        LoadLab(kScene, 0.3f);
        Click(std::string("Canvas/") + part + "Button");
        Run(2);
        const engine::Rect card = CardDrawn(part);
        ASSERT_GT(card.width, 0.f);
        EXPECT_FALSE(card.Overlaps(on_screen::Laid("Canvas/Hint"))) << "the card over the hint";
        EXPECT_GE(card.y, 0.f) << "the card runs off the foot of the screen";
        for (const char* label : labels) {
            SCOPED_TRACE(label);
            engine::GameObject* words = Obj(std::string("AnimalCell/") + label + "Label");
            const auto* mesh = words->GetComponent<engine::TextMesh>();
            const float half = mesh->characterSize * mesh->fontSize / 20.f;  // half a line's height
            for (float up : {-half, 0.f, half})
                EXPECT_FALSE(card.Contains(onScreen(words->transform()->TransformPoint({0, up, 0}))))
                    << "the card over the label's letters";
            engine::Transform* line = Obj(std::string("AnimalCell/") + label + "LabelLine")->transform();
            for (float along = -1; along <= 1.01f; along += 0.25f)
                EXPECT_FALSE(card.Contains(onScreen(line->TransformPoint({0, along, 0}))))
                    << "the card over the label's line at " << along;
        }
    }
}

// A part brought out with the view zoomed in as far as it goes comes out at the viewer's own zoom,
// its card whole on the laptop screen (zoomed in, the card ran off the foot of the window, its words
// out of sight).
TEST_F(FundamentalUnitCellViewer, APartBroughtOutZoomedInShowsItsCardWhole) {
    const on_screen::LaptopScreen laptop;
    for (const char* part : kParts) {
        SCOPED_TRACE(part);
        LoadLab(kScene, 0.3f);
        const float opened = Zoom()->value();
        for (int k = 0; k < 40; ++k) Click("Canvas/ZoomInButton");
        ASSERT_LT(Zoom()->value(), opened) << "the + button zooms in";
        Click(std::string("Canvas/") + part + "Button");
        Run(2);
        EXPECT_FLOAT_EQ(Zoom()->value(), opened);
        const engine::Rect card = CardDrawn(part);
        EXPECT_GE(card.y, 0.f) << "the card runs off the foot of the window";
        EXPECT_LE(card.y + card.height, 768.f) << "the card runs off the top of the window";
        EXPECT_GE(card.x, 0.f);
        EXPECT_LE(card.x + card.width, 1366.f);
    }
}

// The cell turned under a part's card: the card stays in front of the camera, and a label turned
// under it gives way (its words were half covered, "Vacuol" beside the lysosome's card) until the
// part is put back.
TEST_F(FundamentalUnitCellViewer, ALabelTurnedUnderAPartsCardGivesWayUntilThePartGoesBack) {
    const on_screen::LaptopScreen laptop;
    for (float turn : {320.f, -320.f}) {
        for (const char* part : kParts) {
            SCOPED_TRACE(std::string(part) + " turned " + std::to_string(static_cast<int>(turn)));
            LoadLab(kScene, 0.3f);
            Drag(kOnCell, {kOnCell.x + turn, kOnCell.y});
            Run(0.3f);
            auto shownLabels = [] {
                int n = 0;
                for (const char* label : kLabels)
                    n += Any(std::string("AnimalCell/") + label + "Label")->activeInHierarchy() ? 1 : 0;
                return n;
            };
            const int before = shownLabels();
            Click(std::string("Canvas/") + part + "Button");
            Run(2);
            const engine::Rect card = CardDrawn(part);
            auto* giveWay = Obj("Main Camera")->GetComponent<LabelsGiveWay>();
            for (const char* label : kLabels) {
                GameObject* words = Any(std::string("AnimalCell/") + label + "Label");
                engine::Rect box;
                if (words->activeInHierarchy() && giveWay->WordsOnScreen(words, box))
                    EXPECT_FALSE(box.Overlaps(card)) << label << " under the card";
            }
            Click("Canvas/PutBackButton");
            Run(0.3f);
            EXPECT_EQ(shownLabels(), before) << "the labels back with the part";
        }
    }
}

// However the student has turned the cell, a part's card lies square to the view and upright in it
// (turned towards the camera instead, it stood skewed and rolled across the cell seen from above).
TEST_F(FundamentalUnitCellViewer, APartsCardStaysSquareToTheViewAsTheCellIsTurned) {
    const Vector2 drags[] = {{0, -900}, {0, 900}, {400, -300}, {-700, 0}};
    for (Vector2 by : drags) {
        SCOPED_TRACE(testing::Message() << "dragged by " << by.x << ", " << by.y);
        LoadLab(kScene, 0.3f);
        Drag(kOnCell, kOnCell + by);
        Click("Canvas/LysosomeButton");
        Run(4);
        engine::Transform* caption = Obj("CloseUps/LysosomeCloseUp/LysosomeCloseUpCaption")->transform();
        engine::Transform* view = Obj("Main Camera")->transform();
        EXPECT_GT(Vector3::Dot(caption->forward(), view->forward()), 0.999f) << "square to the view";
        EXPECT_GT(Vector3::Dot(caption->up(), view->up()), 0.999f) << "upright in it";
    }
}

// Reset puts the camera at its rest pose and the zoom where it began, closes the part that is out
// (even mid-glide), and the next drag turns on from there at the orbit's distance.
TEST_F(FundamentalUnitCellViewer, ResetPutsTheViewBackAsItOpened) {
    Drag(kOnCell, kOnCell + Vector2{300, -200});
    Wheel(3);
    Click("Canvas/ZoomInButton");
    Click("Canvas/GolgiBodyButton");
    Run(0.05f);
    ASSERT_GT((CamPos() - kRestPosition).magnitude(), 0.5f);
    Click("Canvas/ResetButton");
    EXPECT_LT((CamPos() - kRestPosition).magnitude(), 1e-3f);
    EXPECT_FLOAT_EQ(Zoom()->value(), 60.f);
    EXPECT_FLOAT_EQ(Fov(), 60.f);
    EXPECT_EQ(CloseUpsShown(), 0);
    EXPECT_NEAR(Cam()->y, 33.06f, 0.05f);
    Drag(kOnCell, kOnCell + Vector2{4, 0});
    EXPECT_NEAR((CamPos() - CellPos()).magnitude(), kDistance, 1e-2f);
    EXPECT_NEAR(Cam()->y, 33.06f, 0.05f) << "a sideways drag keeps the rest pose's pitch";
}

// Labels face the viewer along the whole direction: seen from above they tilt back.
TEST_F(FundamentalUnitCellViewer, TheLabelsTurnToTheViewerAndTiltWhenItLooksFromAbove) {
    Drag(kOnCell, kOnCell + Vector2{0, -900});
    Run(4);
    for (const char* label : {"AnimalCell/NucleusLabel", "AnimalCell/GolgiBodyLabel"}) {
        SCOPED_TRACE(label);
        engine::Transform* t = Obj(label)->transform();
        Vector3 away = (t->position() - CamPos()).normalized();
        EXPECT_GT(Vector3::Dot(t->forward(), away), 0.98f) << "its face to the viewer";
        EXPECT_LT(t->forward().y, -0.5f) << "tilted to a viewer above";
    }
}

// What a short scene or a still part leaves: nothing moves, nothing breaks.
TEST_F(FundamentalUnitCellViewer, AShortSceneOrAStillPartLeavesTheViewerSound) {
    // With no speed, the close-up stays where it came out.
    GameObject* lyso = CloseUp("Lysosome");
    lyso->GetComponent<CenterMove>()->speed = 0;
    Click("Canvas/LysosomeButton");
    const Vector3 at = lyso->transform()->position();
    Run(1);
    EXPECT_LT((lyso->transform()->position() - at).magnitude(), 1e-5f);
    // A parent with no children closes nothing; no parent at all says so and closes nothing.
    Reset* reset = Reset::instance.get();
    reset->parent = Obj("Main Camera/CloseUpPoint");
    reset->SetChildFalse();
    EXPECT_TRUE(lyso->activeSelf());
    reset->parent.reset();
    reset->SetChildFalse();
    EXPECT_TRUE(lyso->activeSelf());
    // Zoom buttons on a slider-less object do nothing.
    ZoomInOut::instance->zoom.reset();
    ZoomInOut::instance->zoomIn();
    EXPECT_FLOAT_EQ(Zoom()->value(), 60.f);
    // Leaving without the app's Back (the viewer run on its own) keeps the viewer open.
    reset->ResetScence();
    world.Step();
    EXPECT_NE(Obj("AnimalCell"), nullptr);
}

// A back button of the viewer's own is hidden in a browser build, where the page is the way back,
// and kept elsewhere.
TEST_F(FundamentalUnitCellViewer, AViewersOwnBackButtonShowsOutsideABrowserOnly) {
    for (auto platform : {engine::RuntimePlatform::WebGLPlayer, engine::RuntimePlatform::LinuxPlayer}) {
        engine::Application::SetPlatform(platform);
        Reset* reset = Reset::instance.get();
        reset->backButton = Obj("Canvas/PutBackButton");
        reset->Awake();
        EXPECT_EQ(Any("Canvas/PutBackButton")->activeSelf(), platform != engine::RuntimePlatform::WebGLPlayer);
        Any("Canvas/PutBackButton")->SetActive(true);
    }
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

}  // namespace
