// Adolescence: hormonal changes, headless on its own scene at a fixed step: a gland's close-up
// switches the room's camera and its controls off and its way back on again (also by a tab), the
// note of each age follows the age stages, and the lab's close control leaves the lab the way the app's Back
// does (run alone, with no app around it, the lab stays open and says why).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Probes.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/adolescence_hormonal_changes/LabFrame.h"
#include "tests/experiments/LabScene.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using namespace Adolescence_Hormonal_Changes;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/biology/adolescence_hormonal_changes/scenes/Adolescence_Hormonal_Changes.json";

struct HormonalChanges : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.3f); }
    static bool Shown(const std::string& path) {
        GameObject* o = Any(path);
        return o && o->activeInHierarchy();
    }
    // The age note shown, 1 to 5, or 0 when not exactly one shows.
    static int NoteShown() {
        int shown = 0, n = 0;
        for (int k = 1; k <= 5; ++k)
            if (Shown("AgeStagesScreen/AgeNote" + std::to_string(k))) shown = k, ++n;
        return n == 1 ? shown : 0;
    }
};

TEST_F(HormonalChanges, AGlandsCloseUpTakesTheRoomsCameraOffUntilTheWayBack) {
    ASSERT_TRUE(Shown("GlandsActivity")) << "the lab opens on its glands";
    struct Case {
        const char* gland;
        const char* back;  // the way back: the close-up's button, or a tab
    } cases[] = {{"Man/Pituitary", "GlandsActivity/PituitaryCloseUpCanvas/PituitaryBackButton"},
                 {"Woman/Adrenal", "GlandsActivity/AdrenalCloseUpCanvas/AdrenalBackButton"},
                 {"Man/Testis", "FrameCanvas/AgeStagesTab"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gland);
        Click("FrameCanvas/GlandsTab");
        Press(std::string("GlandsActivity/") + c.gland);
        EXPECT_FALSE(Shown("Main Camera"));
        EXPECT_TRUE(Shown("GlandsActivity/CloseUpCamera"));
        EXPECT_FALSE(Shown("FrameCanvas/CameraControls/CamViewButtons")) << "views of a camera switched off";
        EXPECT_FALSE(Shown("FrameCanvas/CameraControls/ZoomSlider"));
        Click(c.back);
        EXPECT_TRUE(Shown("Main Camera"));
        EXPECT_FALSE(Shown("GlandsActivity/CloseUpCamera"));
        EXPECT_TRUE(Shown("FrameCanvas/CameraControls/CamViewButtons"));
        EXPECT_TRUE(Shown("FrameCanvas/CameraControls/ZoomSlider"));
    }
}

TEST_F(HormonalChanges, TheNoteOfEachAgeFollowsTheStages) {
    Click("FrameCanvas/AgeStagesTab");
    world.Step();
    EXPECT_EQ(NoteShown(), 1);
    const int older[] = {2, 3, 4, 5, 1};
    for (int stage : older) {
        Click("AgeStagesScreen/OlderButton");
        world.Step();
        EXPECT_EQ(NoteShown(), stage);
        // The note stands clear of the title's band, whose panel once covered its top.
        const engine::Rect note = engine::RectTransformUtility::ScreenRect(
            Any("AgeStagesScreen/AgeNote" + std::to_string(stage))->transform());
        EXPECT_FALSE(
            note.Overlaps(engine::RectTransformUtility::ScreenRect(Any("FrameCanvas/Title")->transform())));
    }
    Click("AgeStagesScreen/YoungerButton");
    Click("AgeStagesScreen/AgeResetButton");
    world.Step();
    EXPECT_EQ(NoteShown(), 1);
}

// The age labels read the slider's value truncated: a value between two ages is the lower one's,
// one off the five ages changes nothing.
TEST_F(HormonalChanges, TheAgeLabelsTruncateTheSlidersValue) {
    Click("FrameCanvas/AgeStagesTab");
    auto* labels = Set::PhysicalLabelManager::instance.get();
    ASSERT_NE(labels, nullptr);
    Any("AgeStagesActivity")->GetComponent<Set::PhyChange>()->set_enabled(false);  // the slider left as set
    auto* slider = Any("AgeStagesScreen/AgeTrack/AgeSlider")->GetComponent<engine::Slider>();
    slider->wholeNumbers = false;
    slider->minValue = 0;
    slider->maxValue = 7;
    struct Case {
        float value;
        int note;  // shown after, 0: unchanged from the one before
    } cases[] = {{2.7f, 2}, {4.0f, 4}, {0.5f, 0}, {6.0f, 0}, {1.2f, 1}};
    int last = NoteShown();
    for (const Case& c : cases) {
        slider->set_value(c.value);
        world.Step();
        EXPECT_EQ(NoteShown(), c.note ? c.note : last) << c.value;
        last = NoteShown();
    }
}

TEST_F(HormonalChanges, TheCloseControlLeavesTheLabAndWithoutAnAppTheLabStaysOpen) {
    Click("FrameCanvas/ResetButton");
    Run(0.3f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Adolescence_Hormonal_Changes");
    EXPECT_TRUE(Shown("GlandsActivity"));
}

}  // namespace
