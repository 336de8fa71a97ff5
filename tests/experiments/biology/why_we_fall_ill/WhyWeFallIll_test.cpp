// The illness cases, headless on the module's own scenes, by the student's clicks: the chain of
// panels forward and back, the clean-or-dirty judgements with their messages, the three dirty
// things to find, the hint's blinking pictures, the two questions' red marks in each case, the
// place's picture zoom and the doctor's picture under the wheel, the guided tour's gates card by
// card, and the town's help and case buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/why_we_fall_ill/Assessment.h"
#include "experiments/biology/why_we_fall_ill/Cases.h"
#include "experiments/biology/why_we_fall_ill/Zoom.h"
#include "framework/instructions/InstructionsManager.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace Why_We_Fall_Ill;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

std::string ScenePath(const std::string& scene) {
    return std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/why_we_fall_ill/scenes/" + scene + ".json";
}

const std::string kPanels = "Canvas/CasePanels/";
const std::string kAssess = kPanels + "AssessPanel/";
const std::string kResult = kPanels + "ResultPanel/";

class WhyWeFallIllScene : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void Load(const std::string& scene) {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(ScenePath(scene));
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void Click(const std::string& path) {
        engine::testkit::Click(world, path);
        world.Step();
    }
    void Wait(float s) { world.RunFor(s); }
    bool Usable(const std::string& path) {
        GameObject* go = Any(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    }
    // Wheel notches with the pointer resting where it last was.
    void Scroll(int notches) {
        for (int i = 0; i < std::abs(notches); ++i) {
            engine::HeadlessInput::Scroll(notches < 0 ? -1.f : 1.f);
            world.Step();
        }
        world.Step();
    }
    engine::Vector3 ScaleOf(const std::string& path) { return Any(path)->transform()->localScale; }
    // From the tab bar to the assessment.
    void ToAssessment() {
        Click("Canvas/CaseTabs/CaseStudyButton");
        Click(kPanels + "DoctorPanel/ReportButton");
        Click(kPanels + "ReportPanel/ViewSceneButton");
        Click(kPanels + "PlacePanel/JudgeButton");
    }
    void Judge(const std::string& item, bool dirty) {
        Click(kAssess + item + "Card/" + item + (dirty ? "Dirty" : "Clean"));
    }
};

// --- the chain of panels -------------------------------------------------------------------------

class WhyWeFallIllCase : public WhyWeFallIllScene {
  protected:
    void SetUp() override { Load("Case_1 Update"); }
    // The whole chain opened, by the presses a student makes, up to the final report.
    void ToFinalReport() {
        ToAssessment();
        Judge("OpenBin", true);
        Judge("OpenFruit", true);
        Judge("OpenDrum", true);
        Click(kAssess + "AssessNextButton");
        Click(kResult + "FinalReportButton");
    }
};

TEST_F(WhyWeFallIllCase, EachBackPressClosesTheTopPanelDownToTheTabBar) {
    EXPECT_FALSE(Shown("Canvas/CasePanels"));
    EXPECT_FALSE(Shown("Canvas/BackButton"));
    ToFinalReport();
    EXPECT_FALSE(Shown("Canvas/CaseTabs")) << "the chain covers the tab bar";
    // Each press: the panel that goes, the one that shows again.
    struct Step {
        const char* gone;
        const char* back;
    };
    for (const Step& s : {Step{"FinalPanel", "ResultPanel"}, Step{"ResultPanel", "AssessPanel"},
                          Step{"AssessPanel", "PlacePanel"}, Step{"PlacePanel", "ReportPanel"},
                          Step{"ReportPanel", "DoctorPanel"}}) {
        Click("Canvas/BackButton");
        EXPECT_FALSE(Shown(kPanels + s.gone)) << s.gone;
        EXPECT_TRUE(Shown(kPanels + s.back)) << s.gone;
    }
    Click("Canvas/BackButton");
    EXPECT_FALSE(Shown("Canvas/CasePanels"));
    EXPECT_TRUE(Shown("Canvas/CaseTabs"));
    EXPECT_FALSE(Shown("Canvas/BackButton"));
    const BackButton& b = *BackButton::instance;
    EXPECT_FALSE(b.doctorSetupPanel_Check || b.reportViewPanel_Check || b.MallViewPanel_Check ||
                 b.assesmentPane_Check || b.assesmentResultPanel_Check || b.finalReportPanel_Check);
}

// The case's Back sits below the app's Back: on each panel it names where it leads, and leads there.
TEST_F(WhyWeFallIllCase, TheCasesBackNamesThePanelItLeadsTo) {
    ToFinalReport();
    struct Step {
        const char* says;
        const char* reached;
    };
    for (const Step& s : {Step{"Back to the results", "ResultPanel"}, Step{"Back to judging", "AssessPanel"},
                          Step{"Back to the place", "PlacePanel"}, Step{"Back to the report", "ReportPanel"},
                          Step{"Back to the doctor", "DoctorPanel"}}) {
        EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/BackButton"), s.says);
        Click("Canvas/BackButton");
        EXPECT_TRUE(Shown(kPanels + s.reached)) << s.says;
    }
    EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/BackButton"), "Back to the start");
    Click("Canvas/BackButton");
    EXPECT_TRUE(Shown("Canvas/CaseTabs"));
    Click(std::string("Canvas/CaseTabs/CaseStudyButton"));
    EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/BackButton"), "Back to the start") << "the case opened again";
}

TEST_F(WhyWeFallIllCase, ClosingAllPanelsClearsOnlyTheFinalFlagAndABackPressWithNoFlagDoesNothing) {
    BackButton& b = *BackButton::instance;
    b.Back_Button();  // outside the chain
    EXPECT_FALSE(Shown("Canvas/CasePanels"));
    EXPECT_TRUE(Shown("Canvas/CaseTabs"));

    ToAssessment();
    b.deactivateAllPanel();
    EXPECT_TRUE(b.assesmentPane_Check) << "another panel's flag stays";
    b.falseAllBools();
    EXPECT_FALSE(b.assesmentPane_Check);

    b.doctorsetup();
    b.reportView();
    b.MallView();
    b.assesmentView();
    b.assesmentResultView();
    b.finalReport();
    b.deactivateAllPanel();
    for (const char* p : {"DoctorPanel", "ReportPanel", "PlacePanel", "AssessPanel", "ResultPanel", "FinalPanel"})
        EXPECT_FALSE(Shown(kPanels + p)) << p;
    EXPECT_FALSE(b.finalReportPanel_Check);
    b.Back_Button();
    for (const char* p : {"DoctorPanel", "ReportPanel", "PlacePanel", "AssessPanel", "ResultPanel", "FinalPanel"})
        EXPECT_FALSE(Shown(kPanels + p)) << p << ": no flag left, nothing shows";
}

TEST_F(WhyWeFallIllCase, ResetMidAssessmentPutsTheCaseBackToItsStart) {
    ToAssessment();
    Judge("OpenBin", true);
    Click(kAssess + "HintButton");
    Click("Canvas/ResetButton");
    EXPECT_FALSE(Shown("Canvas/CasePanels"));
    EXPECT_TRUE(Shown("Canvas/CaseTabs"));
    EXPECT_FALSE(Shown("Canvas/BackButton"));
    ToAssessment();
    EXPECT_TRUE(Shown(kAssess + "ToFind1"));
    EXPECT_FALSE(Shown(kAssess + "Found1"));
    EXPECT_FALSE(Shown(kAssess + "HintPanel"));
    EXPECT_TRUE(Shown(kPanels + "PlacePanel/PlaceFrame/PlacePicture/Mark1")) << "the picture's marks back";
    EXPECT_FALSE(Any(kAssess + "OpenBinCard/OpenBinImage")->GetComponent<HighlightScript>()->enabled());
}

// --- the judgements ------------------------------------------------------------------------------

TEST_F(WhyWeFallIllCase, AJudgementsMessageGoesTwoSecondsAfterTheLatestJudgement) {
    ToAssessment();
    const std::string clean = kAssess + "CleanMessage", dirty = kAssess + "DirtyMessage";
    Judge("OpenBin", true);
    EXPECT_TRUE(Shown(dirty));
    EXPECT_EQ(ShownTextOf(dirty + "/DirtyMessageText"), "Dirty: flies from the open bin carry germs onto food.");
    Wait(1.5f);
    Judge("Plates", false);
    EXPECT_TRUE(Shown(clean));
    EXPECT_FALSE(Shown(dirty)) << "one message at a time";
    Wait(1.0f);
    EXPECT_TRUE(Shown(clean)) << "the earlier judgement's clear does not take the new message away";
    EXPECT_EQ(ShownTextOf(clean + "/CleanMessageText"), "Clean: the plates are washed and dry.");
    Wait(1.2f);
    EXPECT_FALSE(Shown(clean));
    EXPECT_FALSE(Shown(dirty));
    const CleanAndDirty_Check& c = *CleanAndDirty_Check::instance;
    EXPECT_EQ(engine::testkit::TextOfComponent(c.cleanMessage.get()), "");
    EXPECT_EQ(engine::testkit::TextOfComponent(c.dirtyMessage.get()), "");
}

TEST_F(WhyWeFallIllCase, TheWayOnShowsOnlyOnceTheThreeDirtyThingsAreFound) {
    ToAssessment();
    Judge("OpenBin", false);  // wrong: nothing found
    Judge("CoveredFood", true);
    EXPECT_TRUE(Shown(kAssess + "ToFind1"));
    Judge("OpenBin", true);
    Judge("OpenBin", true);  // a second press finds nothing more
    Judge("OpenFruit", true);
    EXPECT_TRUE(Shown(kAssess + "Found1"));
    EXPECT_TRUE(Shown(kAssess + "Found2"));
    EXPECT_FALSE(Shown(kAssess + "AssessNextButton"));
    EXPECT_TRUE(Shown(kAssess + "HintButton"));
    Judge("OpenDrum", true);
    EXPECT_TRUE(Shown(kAssess + "AssessNextButton"));
    EXPECT_FALSE(Shown(kAssess + "HintButton"));
    Click(kAssess + "AssessNextButton");
    EXPECT_FALSE(Usable(kAssess + "OpenBinCard/OpenBinClean")) << "the judgement is over";
}

// The hint's words stand where the pictures they point at stay in sight, inside the window.
TEST_F(WhyWeFallIllCase, TheHintLeavesThePicturesItNamesInSight) {
    ToAssessment();
    Click(kAssess + "HintButton");
    ASSERT_TRUE(Shown(kAssess + "HintPanel"));
    const engine::Rect hint = engine::RectTransformUtility::ScreenRect(Any(kAssess + "HintPanel")->transform());
    EXPECT_GE(hint.x, 0);
    EXPECT_LE(hint.x + hint.width, engine::Screen::width());
    int cards = 0;
    for (auto* t : Any(kAssess.substr(0, kAssess.size() - 1))->transform()->children()) {
        const std::string& name = t->gameObject()->name;
        if (name.size() < 4 || name.compare(name.size() - 4, 4, "Card") != 0) continue;
        ++cards;
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(t);
        EXPECT_FALSE(hint.Overlaps(r)) << "the hint covers " << name;
    }
    EXPECT_EQ(cards, 6);
}

TEST_F(WhyWeFallIllCase, TheHintBlinksTheDirtyThingsUntilDoneWhitensThem) {
    ToAssessment();
    auto* image = Any(kAssess + "OpenBinCard/OpenBinImage")->GetComponent<engine::Image>();
    auto* plain = Any(kAssess + "PlatesCard/PlatesImage")->GetComponent<engine::Image>();
    Click(kAssess + "HintButton");
    EXPECT_TRUE(Shown(kAssess + "HintPanel"));
    Wait(0.55f);
    EXPECT_NE(image->color, engine::Color::white()) << "blinking";
    EXPECT_EQ(plain->color, engine::Color::white()) << "a clean thing does not blink";
    Click(kAssess + "HintPanel/HintDoneButton");
    EXPECT_FALSE(Shown(kAssess + "HintPanel"));
    EXPECT_EQ(image->color, engine::Color::white());
    Wait(1.2f);
    EXPECT_EQ(image->color, engine::Color::white()) << "stopped";
}

// --- the questions -------------------------------------------------------------------------------

struct Answers {
    const char* scene;
    int q1, q2;  // the options ticked (1 to 4)
    std::vector<std::string> marks;  // the red marks shown, by the option they stand beside
};

class WhyWeFallIllQuestions : public WhyWeFallIllScene, public ::testing::WithParamInterface<Answers> {};

TEST_P(WhyWeFallIllQuestions, SubmitMarksATickedWrongOptionAndNeverTheRightOne) {
    const Answers& a = GetParam();
    Load(a.scene);
    ToAssessment();
    const std::vector<std::string> dirty = std::string(a.scene) == "Case_1 Update"
                                               ? std::vector<std::string>{"OpenBin", "OpenFruit", "OpenDrum"}
                                           : std::string(a.scene) == "Case_2 Update"
                                               ? std::vector<std::string>{"OpenTank", "Tyres", "Drain"}
                                               : std::vector<std::string>{"Puddles", "Cups", "Cooler"};
    for (const auto& d : dirty) Judge(d, true);
    Click(kAssess + "AssessNextButton");
    Click(kResult + "Q1Block/Q1Options/Q1Option" + std::to_string(a.q1));
    Click(kResult + "Q2Block/Q2Options/Q2Option" + std::to_string(a.q2));
    Click(kResult + "SubmitButton");
    std::vector<std::string> shown;
    for (const char* q : {"Q1", "Q2"})
        for (int k = 1; k <= 4; ++k) {
            const std::string mark = std::string(q) + "Wrong" + std::to_string(k);
            if (Shown(kResult + q + "Block/" + q + "Options/" + mark)) shown.push_back(mark);
        }
    EXPECT_EQ(shown, a.marks) << a.scene << " " << a.q1 << "/" << a.q2;
    EXPECT_EQ(Shown(kResult + "RightNote"), a.marks.empty()) << "the note says both answers are right";
}

INSTANTIATE_TEST_SUITE_P(
    EachCase, WhyWeFallIllQuestions,
    ::testing::Values(Answers{"Case_1 Update", 1, 4, {}}, Answers{"Case_1 Update", 2, 1, {"Q1Wrong2", "Q2Wrong1"}},
                      Answers{"Case_1 Update", 4, 3, {"Q1Wrong4", "Q2Wrong3"}},
                      Answers{"Case_2 Update", 2, 2, {}}, Answers{"Case_2 Update", 1, 4, {"Q1Wrong1", "Q2Wrong4"}},
                      Answers{"Case_2 Update", 3, 3, {"Q1Wrong3", "Q2Wrong3"}},
                      Answers{"Case_3 Update", 3, 3, {}}, Answers{"Case_3 Update", 2, 4, {"Q1Wrong2", "Q2Wrong4"}},
                      Answers{"Case_3 Update", 4, 1, {"Q1Wrong4", "Q2Wrong1"}}),
    [](const ::testing::TestParamInfo<Answers>& info) {
        return std::string("Case") + info.param.scene[5] + "Ticked" + std::to_string(info.param.q1) + "And" +
               std::to_string(info.param.q2);
    });

TEST_F(WhyWeFallIllCase, AMarkStaysThroughAChangedAnswerUntilReset) {
    ToAssessment();
    for (const char* d : {"OpenBin", "OpenFruit", "OpenDrum"}) Judge(d, true);
    Click(kAssess + "AssessNextButton");
    Click(kResult + "Q1Block/Q1Options/Q1Option3");
    Click(kResult + "SubmitButton");
    Click(kResult + "Q1Block/Q1Options/Q1Option1");
    Click(kResult + "SubmitButton");
    EXPECT_TRUE(Shown(kResult + "Q1Block/Q1Options/Q1Wrong3")) << "the wrong pick stays marked";
    Click("Canvas/ResetButton");
    ToAssessment();
    for (const char* d : {"OpenBin", "OpenFruit", "OpenDrum"}) Judge(d, true);
    Click(kAssess + "AssessNextButton");
    EXPECT_FALSE(Shown(kResult + "Q1Block/Q1Options/Q1Wrong3"));
}

// A right answer submitted says so: with only the old marks beside unticked options, Submit seemed
// to do nothing. A wrong pick submitted again takes the note down, and so does Reset.
TEST_F(WhyWeFallIllCase, ARightAnswerSubmittedSaysSoUntilAWrongOneOrReset) {
    ToAssessment();
    for (const char* d : {"OpenBin", "OpenFruit", "OpenDrum"}) Judge(d, true);
    Click(kAssess + "AssessNextButton");
    const std::string note = kResult + "RightNote";
    struct Step {
        const char* tick;
        bool submit, noted;
    };
    const Step steps[] = {{"Q1Block/Q1Options/Q1Option2", true, false}, {"Q1Block/Q1Options/Q1Option1", false, false},
                          {"Q2Block/Q2Options/Q2Option4", true, true}, {"Q2Block/Q2Options/Q2Option3", true, false},
                          {"Q2Block/Q2Options/Q2Option4", true, true}};
    for (const Step& st : steps) {
        Click(kResult + st.tick);
        if (st.submit) Click(kResult + "SubmitButton");
        EXPECT_EQ(Shown(note), st.noted) << st.tick;
    }
    EXPECT_EQ(ShownTextOf(note), "Both answers are right.");
    for (const char* button : {"SubmitButton", "FinalReportButton"})
        EXPECT_FALSE(engine::RectTransformUtility::ScreenRect(Any(note)->transform())
                         .Overlaps(engine::RectTransformUtility::ScreenRect(Any(kResult + button)->transform())))
            << "the note over " << button;
    Click("Canvas/ResetButton");
    ToAssessment();
    for (const char* d : {"OpenBin", "OpenFruit", "OpenDrum"}) Judge(d, true);
    Click(kAssess + "AssessNextButton");
    EXPECT_FALSE(Shown(note)) << "Reset takes the note down";
}

// --- the pictures --------------------------------------------------------------------------------

// Each ring over the place's picture lies on the picture as it is drawn (a square its height wide in
// the middle of its frame), in every case: the rings once stood off the things they mark, out on the
// picture's empty margins.
TEST_F(WhyWeFallIllScene, EachPlacesRingsLieOnThePictureNotItsMargins) {
    for (const char* scene : {"Case_1 Update", "Case_2 Update", "Case_3 Update"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        Click("Canvas/CaseTabs/CaseStudyButton");
        Click(kPanels + "DoctorPanel/ReportButton");
        Click(kPanels + "ReportPanel/ViewSceneButton");
        const std::string pic = kPanels + "PlacePanel/PlaceFrame/PlacePicture";
        const engine::Rect frame = engine::RectTransformUtility::ScreenRect(Any(pic)->transform());
        const float middle = frame.x + frame.width / 2, half = frame.height / 2;
        for (int k = 1; k <= 3; ++k) {
            const engine::Rect ring =
                engine::RectTransformUtility::ScreenRect(Any(pic + "/Mark" + std::to_string(k))->transform());
            const float x = ring.x + ring.width / 2;
            EXPECT_GT(x, middle - half) << "ring " << k;
            EXPECT_LT(x, middle + half) << "ring " << k;
        }
    }
}

TEST_F(WhyWeFallIllCase, ThePlacesSliderMapsEightyToTheSmallestAndTwentyToTheLargest) {
    Click("Canvas/CaseTabs/CaseStudyButton");
    Click(kPanels + "DoctorPanel/ReportButton");
    Click(kPanels + "ReportPanel/ViewSceneButton");
    const std::string pic = kPanels + "PlacePanel/PlaceFrame/PlacePicture";
    EXPECT_FLOAT_EQ(ScaleOf(pic).x, 1);
    struct Case {
        float value, scale;
    };
    for (const Case& c : {Case{80, 1}, Case{50, 1.75f}, Case{20, 2.5f}}) {
        engine::testkit::SetSlider(kPanels + "PlacePanel/PictureZoom", c.value);
        world.Step();
        EXPECT_FLOAT_EQ(ScaleOf(pic).x, c.scale) << c.value;
        EXPECT_FLOAT_EQ(ScaleOf(pic).y, c.scale) << c.value;
    }
    // The panel closed and opened again: the picture at its smallest.
    Click("Canvas/BackButton");
    Click(kPanels + "ReportPanel/ViewSceneButton");
    EXPECT_FLOAT_EQ(ScaleOf(pic).x, 1);
    // The wheel within the limits.
    Scroll(30);
    EXPECT_FLOAT_EQ(ScaleOf(pic).x, 2.5f);
    Scroll(-40);
    EXPECT_FLOAT_EQ(ScaleOf(pic).x, 1);
}

TEST_F(WhyWeFallIllCase, TheDoctorsPictureGrowsUnderTheWheelWithinItsBounds) {
    Click("Canvas/CaseTabs/CaseStudyButton");
    const std::string pic = kPanels + "DoctorPanel/DoctorFrame/DoctorPicture";
    engine::testkit::Click(world, pic);  // the pointer over the picture
    const float view = engine::Camera::main()->fieldOfView;
    Scroll(2);
    EXPECT_NEAR(ScaleOf(pic).x, 1.1f, 1e-4);
    Scroll(40);
    EXPECT_NEAR(ScaleOf(pic).x, 1.5f, 1e-4) << "never past its bound";
    Scroll(-60);
    EXPECT_NEAR(ScaleOf(pic).x, 1.0f, 1e-4) << "never below its first size";
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, view) << "the place behind the panel stays where it was";
}

// --- the guided tour -----------------------------------------------------------------------------

TEST_F(WhyWeFallIllCase, EachTourCardFreesOnlyTheButtonItAsksFor) {
    const std::vector<std::string> gated = {"Canvas/CasePanels/DoctorPanel/ReportButton",
                                            "Canvas/CasePanels/ReportPanel/ViewSceneButton",
                                            kAssess + "HintPanel/HintDoneButton", kAssess + "OpenBinCard/OpenBinDirty",
                                            "Canvas/BackButton", "Canvas/ResetButton"};
    auto usable = [&] {
        std::vector<std::string> out;
        for (const auto& g : gated)
            if (Usable(g)) out.push_back(g);
        return out;
    };
    auto* im = engine::testkit::AnyNamed("InstructionsManager")->GetComponent<framework::InstructionsManager>();
    auto card = [im] { return im->instructionCounter; };
    EXPECT_EQ(usable().size(), gated.size()) << "all free outside the tour";
    Click("Canvas/TourButton");
    EXPECT_TRUE(Instruction_Manager::instance->isInstructionsOn);
    EXPECT_FALSE(Usable("Canvas/CaseTabs/CaseStudyButton"));
    EXPECT_TRUE(usable().empty());
    Click("Canvas/TourCard/GuideNext");
    EXPECT_EQ(usable(), std::vector<std::string>{gated[0]});
    Click(gated[0]);
    EXPECT_EQ(usable(), std::vector<std::string>{gated[1]});
    Click(gated[1]);
    Click("Canvas/TourCard/GuideNext");
    auto* mm = Instruction_Manager::instance->mouseMovement.get();
    EXPECT_TRUE(mm->enabled() && mm->isScrolling && !mm->canCamMove) << "zoom only";
    Click("Canvas/TourCard/GuideNext");
    EXPECT_TRUE(mm->enabled() && !mm->isScrolling && mm->canCamMove) << "orbit only";
    engine::Camera::main()->fieldOfView = 35;
    Click("Canvas/TourCard/GuideNext");
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 60) << "back to the default zoom";
    EXPECT_FALSE(mm->enabled());
    Click(kPanels + "PlacePanel/JudgeButton");
    EXPECT_EQ(usable(), std::vector<std::string>{gated[2]});
    Click(kAssess + "HintButton");
    Click(gated[2]);
    EXPECT_EQ(usable(), std::vector<std::string>{gated[3]});
    Click(gated[3]);
    const int judge = card();
    Click("Canvas/TourCard/GuideNext");
    EXPECT_EQ(card(), judge + 1);
    EXPECT_EQ(usable(), std::vector<std::string>{gated[4]});
    Click(gated[4]);
    EXPECT_EQ(usable(), std::vector<std::string>{gated[5]});
    Click(gated[5]);
    EXPECT_TRUE(Shown("Canvas/CaseTabs"));
}

// The tour walked as a student walks it: a card shows its Next only when it asks for Next. A card
// that asks for a button keeps it hidden: its Next used to move the card on with the step not done,
// so that "Press View the place" stood over the doctor's panel.
TEST_F(WhyWeFallIllCase, EachTourCardShowsItsNextOnlyWhenItAsksForNext) {
    struct Step {
        const char* words;                 // of the card shown
        bool next;                         // whether its Next shows
        std::vector<std::string> presses;  // what the student presses to move it on
    };
    const std::string next = "Canvas/TourCard/GuideNext";
    const Step tour[] = {
        {"Ravi's case", true, {next}},
        {"Press Read the report", false, {kPanels + "DoctorPanel/ReportButton"}},
        {"Press View the place", false, {kPanels + "ReportPanel/ViewSceneButton"}},
        {"The place is also behind the panels", true, {next}},
        {"Turn the mouse wheel to zoom in", true, {next}},
        {"Drag on the place", true, {next}},
        {"Slide the picture's zoom", false, {kPanels + "PlacePanel/JudgeButton"}},
        {"Press Hint", false, {kAssess + "HintButton", kAssess + "HintPanel/HintDoneButton"}},
        {"The first blinking thing is dirty", false, {kAssess + "OpenBinCard/OpenBinDirty"}},
        {"Judge the others yourself", true,
         {kAssess + "OpenFruitCard/OpenFruitDirty", kAssess + "OpenDrumCard/OpenDrumDirty", next}},
        {"Press Back to the place", false, {"Canvas/BackButton"}},
        {"Press Reset", false, {"Canvas/ResetButton"}},
        {"That is the tour", true, {}},
    };
    Click("Canvas/TourButton");
    for (const Step& step : tour) {
        SCOPED_TRACE(step.words);
        ASSERT_NE(ShownTextOf("Canvas/TourCard/GuideText").find(step.words), std::string::npos)
            << ShownTextOf("Canvas/TourCard/GuideText");
        EXPECT_EQ(Shown(next), step.next);
        for (const std::string& press : step.presses) {
            ASSERT_TRUE(Shown(press)) << press << " is not on screen";
            Click(press);
            Wait(0.3f);
        }
    }
}

TEST_F(WhyWeFallIllCase, TheGatesOutsideTheTourAndTheCameraGatesAtAnyTime) {
    Instruction_Manager& m = *Instruction_Manager::instance;
    m.I_ReportBtn();
    EXPECT_TRUE(Usable("Canvas/ResetButton")) << "an I_ gate outside the tour changes nothing";
    m.DisableScroll();
    EXPECT_FALSE(m.mouseMovement->enabled());
    EXPECT_FALSE(m.mouseMovement->is_test_scrolling);
    EXPECT_FALSE(m.camSlider->interactable);
    m.EnableCamMovement();
    EXPECT_TRUE(m.mouseMovement->enabled());
    EXPECT_TRUE(m.mouseMovement->canCamMove);
    EXPECT_FALSE(m.camSlider->interactable) << "zooming stays locked";
    m.DeactivateAllBtns();
    EXPECT_FALSE(Usable("Canvas/ResetButton"));
    m.ActivateAllBtns();
    EXPECT_TRUE(Usable("Canvas/ResetButton"));
}

// --- the town ------------------------------------------------------------------------------------

class WhyWeFallIllTown : public WhyWeFallIllScene {
  protected:
    void SetUp() override { Load("_CommonScene"); }
};

TEST_F(WhyWeFallIllTown, HelpShowsOutsideTheTourAndTheFirstCaseGateFreesOnlyCaseOne) {
    Click("Canvas/HelpButton");
    EXPECT_TRUE(Shown("Canvas/GuidancePanel"));
    Click("Canvas/GuidancePanel/HelpOk");
    Instruction_Manager& m = *Instruction_Manager::instance;
    m.InstructionStarted();
    m.GuidancePanel();
    EXPECT_FALSE(Shown("Canvas/GuidancePanel")) << "no help panel over the tour";
    m.I_case1Btn();
    EXPECT_TRUE(Usable("Canvas/Case1Button"));
    EXPECT_FALSE(Usable("Canvas/Case2Button"));
    EXPECT_FALSE(Usable("Canvas/Case3Button"));
    m.InstructionEnded();
    m.I_case1Btn();
    EXPECT_FALSE(Usable("Canvas/Case2Button")) << "outside the tour the gate does nothing";
}

// The camera tour's banner asks for Start; once Start has taken the lesson on it goes (it stood over
// the town through the lesson), and the banner's words stay to say the tour is on.
TEST_F(WhyWeFallIllTown, TheBannersStartGoesOnceTheCameraLessonIsOn) {
    Click("Canvas/TourButton");
    Wait(1.2f);
    ASSERT_TRUE(Shown("Canvas/TourBanner/TourStart")) << "the banner asks for Start";
    Click("Canvas/TourBanner/TourStart");
    Wait(1);
    EXPECT_TRUE(Shown("Canvas/leftClickI")) << "the lesson is on";
    EXPECT_FALSE(Shown("Canvas/TourBanner/TourStart"));
    EXPECT_TRUE(Shown("Canvas/TourBanner/TourBannerText"));
}

// Whether a card on the screen leaves every shape of a part of the town in sight.
bool ClearOf(const std::string& card, const std::string& part) {
    const engine::Rect r = on_screen::Laid(card);
    for (const engine::Rect& shape : on_screen::EachDrawn(Any(part)))
        if (r.Overlaps(shape)) return false;
    return true;
}

// Help's card and the objective's are never shown together; the objective's card comes back with
// Help's OK only if Help hid it. Each stands clear of the home and of the three children.
TEST_F(WhyWeFallIllTown, HelpIsTheOneCardAndNeitherCardCoversTheHomeOrTheChildren) {
    const std::string objective = "Canvas/ObjectivePanel";
    const std::vector<std::string> town = {"Town/Home", "Town/Ravi", "Town/Meena", "Town/Arjun"};
    ASSERT_TRUE(Shown(objective));
    for (const std::string& part : town) EXPECT_TRUE(ClearOf(objective, part)) << "the objective over " << part;
    Click("Canvas/HelpButton");
    EXPECT_TRUE(Shown("Canvas/GuidancePanel"));
    EXPECT_FALSE(Shown(objective)) << "one card at a time";
    for (const std::string& part : town) EXPECT_TRUE(ClearOf("Canvas/GuidancePanel", part)) << "Help over " << part;
    Click("Canvas/GuidancePanel/HelpOk");
    EXPECT_FALSE(Shown("Canvas/GuidancePanel"));
    EXPECT_TRUE(Shown(objective)) << "back once Help is closed";
    Click(objective + "/ObjectiveNext");
    Wait(2);
    ASSERT_FALSE(Shown(objective));
    Click("Canvas/HelpButton");
    Click("Canvas/GuidancePanel/HelpOk");
    EXPECT_FALSE(Shown(objective)) << "an objective gone stays gone";
}

// The camera lesson's hints at the front view, where the student reads them: none covers a child or
// the doctor in the street.
TEST_F(WhyWeFallIllTown, TheCameraLessonsHintsLeaveThePeopleInSight) {
    for (const std::string hint : {"leftClickI", "camZoomClickI", "camOrbitClickI", "cubeClickI"})
        for (const std::string person : {"Ravi", "Meena", "Arjun", "Doctor"})
            EXPECT_TRUE(ClearOf("Canvas/" + hint, "Town/" + person)) << hint << " over " << person;
}

// The zoom lesson's hint stays up while the student zooms: at every zoom the wheel allows, it leaves
// the children and the doctor in sight (zoomed in, they grow down from the middle of the screen).
TEST_F(WhyWeFallIllTown, TheZoomHintLeavesThePeopleInSightAtEveryZoom) {
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    for (float fov : {cam->fieldOfView, 45.f, 30.f, 20.f}) {
        cam->fieldOfView = fov;
        for (const std::string person : {"Ravi", "Meena", "Arjun", "Doctor"})
            EXPECT_TRUE(ClearOf("Canvas/camZoomClickI", "Town/" + person))
                << "over " << person << " at " << fov;
    }
}

// The zoom slider's caption reads as the captions round it do: its letters no smaller than those of
// the view buttons over it and of the camera lesson's hint buttons, in the town and in each case;
// and on a laptop's 1366 x 768 screen drawn at least 22 px (its lower-case letters some 12 px).
TEST_F(WhyWeFallIllScene, TheZoomCaptionIsNoSmallerThanTheCameraButtonsCaptions) {
    for (const std::string scene : {"_CommonScene", "Case_1 Update", "Case_2 Update", "Case_3 Update"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        const int caption =
            Any("Canvas/CameraControls/ZoomPanel/ZoomLabel")->GetComponent<engine::Text>()->fontSize;
        EXPECT_GE(caption * 768.f / 1080.f, 22.f) << "drawn at " << caption * 768.f / 1080.f << " px";
        int seen = 0;
        for (auto* b : Any("Canvas")->GetComponentsInChildren<engine::Button>(true)) {
            const GameObject* holder =
                b->transform()->parent() ? b->transform()->parent()->gameObject() : nullptr;
            const bool camera =
                holder && (holder->name == "CameraButtons" || holder->name.ends_with("ClickI"));
            auto* words = b->gameObject()->GetComponentInChildren<engine::Text>(true);
            if (!camera || !words) continue;
            ++seen;
            EXPECT_GE(caption, words->fontSize) << b->gameObject()->name << " says \"" << words->text << "\"";
        }
        EXPECT_GE(seen, 4) << "the view buttons";
    }
}

// The tour's card stands clear of the tab bar's yellow hint, which stays up under the tour's first
// and last cards: the card covered the hint's right end (some 50 px at 1366 x 768).
class WhyWeFallIllEachCase : public WhyWeFallIllScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(WhyWeFallIllEachCase, TheTourCardLeavesTheTabBarsHintWhole) {
    Load(GetParam());
    Click("Canvas/TourButton");
    ASSERT_TRUE(Shown("Canvas/TourCard") && Shown("Canvas/CaseTabs/StartHint"));
    on_screen::AtBothSizes(
        [] {
            const engine::Rect hint = on_screen::Laid("Canvas/CaseTabs/StartHint");
            EXPECT_FALSE(on_screen::Laid("Canvas/TourCard").Overlaps(hint));
            EXPECT_FALSE(on_screen::Laid("Canvas/ResetButton").Overlaps(hint));
        },
        [this] { world.Step(); });
}

INSTANTIATE_TEST_SUITE_P(Cases, WhyWeFallIllEachCase,
                         ::testing::Values("Case_1 Update", "Case_2 Update", "Case_3 Update"));

}  // namespace
