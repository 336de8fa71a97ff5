// Labs with the camera's column of view buttons and its zoom slider under them, each on its own
// scene: the slider's caption ("Zoom") reads as the buttons over it do, in letters no smaller than
// theirs, on a card of its own that stands out behind its letters. Smaller, and straight over the sky
// or the bench, it was a grey smudge on a laptop's 1366 x 768 screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/window/Legibility.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::testkit::Any;

// One row of the table that both tests below are run over. The holder and the caption are given as
// object paths from a root of the scene downwards, so renaming or moving either object in a lab's
// scene means changing its row too.
struct ZoomLab {
    const char* name;
    const char* scene;    // under the content folder's experiments
    const char* column;   // the view buttons' holder
    const char* caption;  // the zoom slider's caption
};
// GoogleTest finds this overload by the parameter's type and prints the lab's name when a case
// fails; without it the message would show the raw bytes of four pointers.
void PrintTo(const ZoomLab& l, std::ostream* os) { *os << l.name; }

// WithParamInterface adds the parameter alone, without a second ::testing::Test base, since the
// scene fixture already has to be a test class for TEST_P to accept it.
struct ZoomCaption : lab_test::LabScene, ::testing::WithParamInterface<ZoomLab> {};

using on_screen::Darkest;
using on_screen::Lightest;

// The caption is held to the button labels found in the same scene, not to a fixed size, so a lab
// may choose its own letter size as long as its caption keeps up with it.
TEST_P(ZoomCaption, ReadsAsTheViewButtonsDoOnACardOfItsOwn) {
    const ZoomLab& lab = GetParam();
    LoadLab(std::string(QUILLET_CONTENT_DIR) + "/experiments/" + lab.scene, 0.5f);
    engine::GameObject* caption = Any(lab.caption);
    ASSERT_NE(caption, nullptr);
    const auto* words = caption->GetComponent<engine::Text>();
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->text, "Zoom");

    // Counts the labels really compared: with an empty column the loop would check nothing and
    // pass, so fewer than four labelled buttons fails the test.
    int buttons = 0;
    for (const auto* b : Any(lab.column)->GetComponentsInChildren<engine::Button>(true)) {
        const auto* said = b->gameObject()->GetComponentInChildren<engine::Text>(true);
        // A button with no text under it gives no size to compare and is left out of the count as
        // well.
        if (!said) continue;
        ++buttons;
        EXPECT_GE(words->fontSize, said->fontSize) << "smaller than \"" << said->text << "\"";
    }
    EXPECT_GE(buttons, 4) << "the view buttons";

    // Never used by name again: it has to be made before the scale factor is worked out and stay
    // in scope until then, so that the factor belongs to the laptop's screen.
    const on_screen::LaptopScreen laptop;
    const engine::CanvasScaler* scaler = caption->GetComponentInParent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    // The font size is in canvas units, and the scale factor turns it into screen pixels: a size
    // of 30 at a factor of 0.5 comes out 15 pixels high, and that product is what must reach the
    // least height.
    EXPECT_GE(words->fontSize * scaler->ComputeScaleFactor(), engine::window::kLeastLetterHeight)
        << "at 1366 x 768";

    // The card is looked for on the caption's own object, beside its Text; an image on a parent or
    // a sibling does not count.
    const auto* card = caption->GetComponent<engine::Image>();
    ASSERT_NE(card, nullptr) << "the caption stands straight over whatever lies behind it";
    EXPECT_GE(card->color.a, 0.9f) << "a card the bench shows through";
    // With this limit and the one below, the two readings lie at least 0.55 apart (0.85 against
    // 0.3), whatever colours the lab picks.
    EXPECT_GE(Darkest(card->color), 0.85f) << "a light card";
    EXPECT_LE(Lightest(words->color), 0.3f) << "dark letters";
}

// The slider's handle stands out above and below its track; it keeps off the caption's card: laid
// right under the card, the handle's top lay over the word "Zoom".
TEST_P(ZoomCaption, TheSlidersHandleKeepsOffTheCaption) {
    const ZoomLab& lab = GetParam();
    LoadLab(std::string(QUILLET_CONTENT_DIR) + "/experiments/" + lab.scene, 0.5f);
    engine::GameObject* caption = Any(lab.caption);
    ASSERT_NE(caption, nullptr);
    // The row holds no path for the slider: it is searched for from the caption's parent, so
    // slider and caption must stay in the same panel.
    const auto* slider = caption->transform()->parent()->gameObject()->GetComponentInChildren<engine::Slider>(true);
    ASSERT_NE(slider, nullptr) << "the zoom slider beside its caption";
    ASSERT_TRUE(slider->handleRect) << "a handle the student drags";
    const engine::Rect card = on_screen::Laid(caption);
    const engine::Rect handle = engine::RectTransformUtility::ScreenRect(slider->handleRect->transform());
    // A handle with no height could miss the card merely by being empty, so its size is checked
    // before the overlap.
    EXPECT_GT(handle.height, 0.f);
    EXPECT_FALSE(card.Overlaps(handle)) << "the handle over the caption: card " << card.x << "," << card.y << " "
                                        << card.width << "x" << card.height << ", handle " << handle.x << ","
                                        << handle.y << " " << handle.width << "x" << handle.height;
}

// Column and caption have separate paths because they do not share a parent in every lab:
// BodyMovement keeps its buttons under CameraControls but its ZoomPanel straight under Canvas.
// Folder and file spellings must match the content on disk, odd ones included.
const ZoomLab kLabs[] = {
    {"ControlAndCoordination", "biology/control_and_coordination/scenes/ControlAndCoordination.json",
     "UICanvas/CameraButtons", "UICanvas/ZoomPanel/ZoomLabel"},
    {"LifeProcesses", "biology/life_processes/scenes/LifeProcesses.json", "UICanvas/CameraButtons",
     "UICanvas/ZoomPanel/ZoomLabel"},
    {"ModesOfReproduction", "biology/modes_of_reproduction/scenes/Modes_Of_Reproduction.json",
     "UICanvas/CameraButtons", "UICanvas/ZoomPanel/ZoomLabel"},
    {"NutrientsAnimal", "biology/nutrients_animal/scenes/NutrientsAnimal.json",
     "Activities/IodineTest/IodineCanvas/CameraButtons",
     "Activities/IodineTest/IodineCanvas/ZoomPanel/ZoomLabel"},
    {"NutrientsInPlants", "biology/nutrients_in_plants/scenes/Nutrients_In_Plants.json",
     "UICanvas/CameraButtons", "UICanvas/ZoomPanel/ZoomLabel"},
    {"ReproductionInPlants", "biology/reproduction_in_plants/scenes/ReproductionInPlants.json",
     "UICanvas/LFTR/CameraButtons", "UICanvas/LFTR/ZoomPanel/ZoomLabel"},
    {"Respiration", "biology/respiration/scenes/Respiration.json", "UICanvas/LFTR/CameraButtons",
     "UICanvas/LFTR/ZoomPanel/ZoomLabel"},
    {"LivingOrganism", "biology/living_organism/scenes/LivingOrganism.json",
     "UICanvas/CameraControls/CameraButtons", "UICanvas/CameraControls/ZoomPanel/ZoomLabel"},
    {"AnimalTissues", "biology/tissues_animals/scenes/AnimalTissuesScene.json",
     "Canvas/CameraControls/CameraButtons", "Canvas/CameraControls/ZoomPanel/ZoomLabel"},
    {"BodyMovement", "biology/body_movement/scenes/Body_Movement.json", "Canvas/CameraControls/CameraButtons",
     "Canvas/ZoomPanel/ZoomLabel"},
    {"AcidBases", "chemistry/acid_bases/scenes/AcidBases.json", "Canvas/CameraButtons",
     "Canvas/ZoomPanel/ZoomLabel"},
    {"ElectroleticCells", "chemistry/electroletic_cells/scenes/ElectroleticCells.json",
     "Canvas/CameraButtons", "Canvas/ZoomPanel/ZoomLabel"},
    {"Electrolysis", "chemistry/electrolysis/scenes/Electrolysis.json", "Canvas/CameraButtons",
     "Canvas/ZoomPanel/ZoomLabel"},
    {"FlameTest", "chemistry/flame_test/scenes/FlameTest.json", "Canvas/CameraButtons",
     "Canvas/ZoomPanel/ZoomLabel"},
    {"GasTest", "chemistry/gas_test/scenes/GasTest.json", "Canvas/CameraButtons",
     "Canvas/ZoomPanel/ZoomLabel"},
    {"MorvaneDistillation", "chemistry/morvane_distillation/scenes/Morvane_Distillation.json",
     "Canvas/CameraButtons", "Canvas/ZoomPanel/ZoomLabel"},
    {"Seperation", "chemistry/seperation/scenes/Seperation.json", "Canvas/CameraControls/CameraButtons",
     "Canvas/ZoomPanel/ZoomLabel"},
    {"ReflectionOfSound", "physics/reflection_of_sound/scenes/ReflectionOfSound.json", "Canvas/CameraButtons",
     "Canvas/ZoomPanel/ZoomLabel"},
    {"SeeSaw", "physics/see_saw/scenes/SeeSaw.json", "Canvas/CameraButtons", "Canvas/ZoomPanel/ZoomLabel"},
    {"Vectors", "physics/tk358_vectors/scenes/TK358_Vectors.json", "Canvas/CameraButtons",
     "Canvas/ZoomPanel/ZoomLabel"},
    {"Vector", "physics/vector/scenes/Vector.json", "Canvas/CameraButtons", "Canvas/ZoomPanel/ZoomLabel"},
};

INSTANTIATE_TEST_SUITE_P(Labs, ZoomCaption, ::testing::ValuesIn(kLabs),
                         [](const ::testing::TestParamInfo<ZoomLab>& i) {
                             // GoogleTest accepts letters, digits and underscores here and wants
                             // no name twice; "Vector" and "Vectors" differ by one letter and are
                             // two labs.
                             return std::string(i.param.name);
                         });

}  // namespace
