// The animal half of the tissue family bound the way a tissue module binds it, on a small bench:
// a slide shows its eye 2 s after the press and goes back to the pose it was made in; the
// microscope view's zoom keeps its bounds and its labels as each copy says; the one back button
// closes the first open group only, and at the top frees the parent button once a group was closed.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/tissue/AnimalTissueFrame.h"

namespace AnimalRef {
// A named array with linkage, because a string literal cannot itself be a template argument of
// kit::Module. The same text is the prefix of the component types in the bench, as in
// "AnimalRef.Hook".
inline constexpr char kModule[] = "AnimalRef";
inline kit::TissueProfile Settings() { return kit::TissueProfile::Animals(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Animal = kit::AnimalTissueFrame<Lab>;
// Registered by hand below, since Animal::Register() does not name it. The plant module has no
// hook of its own: its bench refers to this one as well.
class Hook : public Lab::Thin<Hook, kit::InstructionHook, "Hook"> {};
}  // namespace AnimalRef

namespace PlantRef {
inline constexpr char kModule[] = "PlantRef";
// The same AnimalTissueFrame is bound here with the plant profile. Module name and profile are all
// that differ between the two namespaces, so every difference the tests see between the copies
// comes from them.
inline kit::TissueProfile Settings() { return kit::TissueProfile::Plants(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Animal = kit::AnimalTissueFrame<Lab>;
}  // namespace PlantRef

// Both copies are registered side by side. The bench names its components by module and type in
// text, so a type has to be known under its full name before a test loads a scene that uses it.
QUILLET_REGISTER(AnimalTissueRefModules) {
    AnimalRef::Animal::Register();
    kit::RegisterThin<AnimalRef::Lab, AnimalRef::Hook>();
    PlantRef::Animal::Register();
}

namespace {

using engine::testkit::Any;
using engine::testkit::AnyNamed;

// The bench of one copy ("M" is its module's name): two slides, the zoomed image with a label,
// the four group containers with the environments, the tab panel and its parent button.
std::string Bench(const std::string& m) {
    // CHILDREN, LABELS and EXTRA are placeholders, and the text is not valid JSON until they are
    // replaced. LABELS and EXTRA follow a value directly, so their replacement must bring its own
    // leading comma or be empty. What starts inactive matters too: Tray and View are closed so
    // that tests can open them, and of the four groups Epithelial and Muscular start open.
    std::string s = R"({"objects":[
 {"id":1,"name":"Simple","transform":{"position":[1,0,0]},"components":[
   {"type":"M.Epithelial","eyeButton1":{"ref":2},"animalTissueInstructionControl":{"ref":9,"component":"AnimalRef.Hook"}},
   {"type":"Animator","runtimeAnimatorController":{"name":"S","parameters":[{"name":"Sample1","type":"Bool"}],
     "layers":[{"name":"Base Layer","defaultState":"Idle","states":[{"name":"Idle","length":1},
       {"name":"Out","length":1,"curves":[{"property":"localPosition","keys":[[0,[1,0,0]],[1,[1,0.5,0.3]]]}]}],
     "transitions":[{"from":"Idle","to":"Out","conditions":[{"mode":"If","parameter":"Sample1"}]},
                    {"from":"Out","to":"Idle","conditions":[{"mode":"IfNot","parameter":"Sample1"}]}]}]}}]},
 {"id":2,"name":"Eye1","active":false},
 {"id":3,"name":"Complex","transform":{"position":[2,0,0]},"components":[{"type":"M.Complex_epithelial1","eyeButton":{"ref":4}}]},
 {"id":4,"name":"EyeComplex","active":false},
 {"id":8,"name":"Tray","active":false,"children":[{"id":21,"name":"Unseen","transform":{"position":[3,0,0]},
   "components":[{"type":"M.Epithelial1","eyeButton1":{"ref":2}}]}]},
 {"id":9,"name":"Hook","components":[{"type":"AnimalRef.Hook"}]},
 {"id":20,"name":"Canvas","components":[{"type":"Canvas"}],"children":[
   {"id":5,"name":"View","active":false,"rect":{},"components":[{"type":"Image"},
     {"type":"M.ImageZoomControl","imageToZoom":{"ref":5,"component":"Image"},"sliderForImageZoom":{"ref":6,"component":"Slider"},
      "zoomSpeed":50,"minZoomX":600,"minZoomY":400,"maxZoomX":1000,"maxZoomY":700LABELS}],
     "children":[{"id":7,"name":"Label","rect":{}}]},
   {"id":6,"name":"ZoomSlider","rect":{},"components":[{"type":"Slider","minValue":20,"maxValue":80,"value":80}]},
   {"id":16,"name":"Parent","rect":{},"components":[{"type":"Image","color":[1,0,0,1]},
     {"type":"Button","targetGraphic":{"ref":16,"component":"Image"},"interactable":false}]},
   {"id":17,"name":"EpiTab","rect":{},"components":[{"type":"Image","color":[1,0,0,1]},
     {"type":"Button","targetGraphic":{"ref":17,"component":"Image"}}]},
   {"id":15,"name":"TabPanel","rect":{}}]},
 {"id":10,"name":"Epithelial"},
 {"id":11,"name":"Muscular"},
 {"id":12,"name":"Connective","active":false},
 {"id":14,"name":"Nervous","active":false},
 {"id":13,"name":"SimulationLab","active":false},
 {"id":18,"name":"BioLab"},
 {"id":19,"name":"ConnectiveImages","active":false},
 {"id":30,"name":"Back","components":[{"type":"M.Back_Button_Functioning",
   "SimulationLab":{"ref":13},"BioLab":{"ref":18},"Epithilial":{"ref":10},"muscular":{"ref":11},
   "connective":{"ref":12},"nervous":{"ref":14},"Epithilial0":{"ref":1,"component":"M.Epithelial"},
   "EpithelialForComplex1":{"ref":3,"component":"M.Complex_epithelial1"},"Eye1Epithelial":{"ref":2},"Eye1ForComplex":{"ref":4},
   "Child_TopPanel":{"ref":15},"ParentAnimalTissue":{"ref":16,"component":"Button"},
   "CHILDREN":[{"ref":17,"component":"Button"},{"ref":17,"component":"Button"},{"ref":17,"component":"Button"},
               {"ref":17,"component":"Button"}]EXTRA}]}]})";
    // The search goes on behind the inserted text, so a replacement that contained its own pattern
    // would not be replaced again without end.
    auto replace = [&s](const std::string& from, const std::string& to) {
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
            s.replace(at, from.size(), to);
    };
    // The opening quote is part of the pattern, so just names that begin with "M." change:
    // "M.Epithelial" becomes "PlantRef.Epithelial", while "AnimalRef.Hook" stays as it is in both
    // benches.
    replace("\"M.", "\"" + m + ".");
    // The two copies bind the same list of tab buttons under different field names, one with a
    // final s. The match is case-sensitive, so the "children" keys of the objects are left alone.
    replace("CHILDREN", m == "AnimalRef" ? "ChildAnimalTissue" : "ChildAnimalTissues");
    // Only the animal bench gives the zoom a label to hide. The Label object itself is in both, so
    // the zoom test can check that the plant copy leaves it shown.
    replace("LABELS", m == "AnimalRef" ? R"(,"labels":[{"ref":7}])" : "");
    replace("EXTRA", m == "AnimalRef" ? "" : R"(,"modelsConnective_Images":[{"ref":19}])");
    return s;
}

// Each test gets a fresh world, loads one copy into it, calls the handlers directly in place of
// real clicks and moves time on with RunFor or Step.
struct AnimalTissueFamily : ::testing::Test {
    engine::testkit::TestWorld world;
    // A failed ASSERT leaves this helper but not the test that called it. The short run lets the
    // active components wake before the test touches them; those under a closed parent stay
    // unwoken.
    void Load(const std::string& module = "AnimalRef") {
        auto r = world.LoadSceneText(Bench(module), "Bench");
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.1f);
    }
    engine::GameObject* O(const char* name) { return AnyNamed(name); }
    // Reads the object's own flag and not its parents', so Label can count as shown while View is
    // closed.
    bool Shown(const char* name) { return O(name)->activeSelf(); }
    // Looks the slide up by its base type, so one call serves the simple and complex slides of
    // either module.
    kit::TissueSlide* Slide(const char* name) { return O(name)->GetComponent<kit::TissueSlide>(); }
    kit::TissueBackButton* Back() { return O("Back")->GetComponent<kit::TissueBackButton>(); }
};

TEST_F(AnimalTissueFamily, ASlideShowsItsEyeTwoSecondsAfterThePressAndGoesBackToItsPose) {
    Load();
    auto* simple = Slide("Simple");
    ASSERT_NE(simple, nullptr);
    simple->animator()->set_enabled(false);  // a returned slide's state
    simple->OnMouseDown();
    EXPECT_TRUE(simple->animator()->enabled()) << "the press switches the animator back on";
    EXPECT_TRUE(simple->started());
    // The checks stand on both sides of the 2 s wait: 1.9 s after the press, then 1.9 + 0.15 =
    // 2.05 s.
    world.RunFor(1.9f);
    EXPECT_FALSE(Shown("Eye1")) << "not before 2 s";
    EXPECT_GT(O("Simple")->transform()->localPosition.y, 0.1f) << "the slide animation plays";
    world.RunFor(0.15f);
    EXPECT_TRUE(Shown("Eye1"));
    simple->returnSample1();
    EXPECT_FALSE(simple->started());
    EXPECT_FALSE(simple->animator()->enabled());
    EXPECT_NEAR(O("Simple")->transform()->localPosition.y, 0, 1e-4f);
    EXPECT_NEAR(O("Simple")->transform()->localPosition.x, 1, 1e-4f);
    EXPECT_TRUE(Shown("Eye1")) << "returning a slide leaves its eye to the back button";
    // The cards are away: the press clears the hook's flag and moves nothing.
    EXPECT_FALSE(AnimalRef::Hook::instance->instructionCalledFromButton) << "the first sample's press tells the hook";
    // Set by hand so that the last check means something: if the complex slide's press told the
    // hook, the flag would be cleared again.
    AnimalRef::Hook::instance->instructionCalledFromButton = true;

    // A complex slide keeps no pose and tells no hook; a second press starts a second wait only.
    auto* complex = Slide("Complex");
    // Moved off its starting height of 0. A slide that kept a pose would drop back to 0 on its
    // return; this one must stay at 0.2.
    O("Complex")->transform()->localPosition = {2, 0.2f, 0};
    complex->OnMouseDown();
    world.RunFor(1);
    complex->OnMouseDown();
    // The first wait ends at 2 s and the second at 3 s, and this is 1 + 1.05 = 2.05 s. Had the
    // second press restarted the wait, the eye would still be hidden here.
    world.RunFor(1.05f);
    EXPECT_TRUE(Shown("EyeComplex")) << "the first press's wait ends on time";
    complex->returnSample1();
    EXPECT_NEAR(O("Complex")->transform()->localPosition.y, 0.2f, 1e-4f);
    EXPECT_TRUE(AnimalRef::Hook::instance->instructionCalledFromButton) << "a complex slide tells no hook";
}

TEST_F(AnimalTissueFamily, ReturningASlideNeverStartedKeepsItsPoseWithTheAnimatorOff) {
    Load();
    // The bench places this slide at x = 1, so a return to a pose that was never recorded, all
    // zeros, would show.
    Slide("Simple")->returnSample1();
    EXPECT_FALSE(Slide("Simple")->animator()->enabled());
    EXPECT_NEAR(O("Simple")->transform()->localPosition.x, 1, 1e-4f);
    // A slide in a tray never shown yet (it has not woken) stays where it was made, also once shown.
    auto* unseen = O("Unseen")->GetComponent<kit::TissueSlide>();
    unseen->returnSample1();
    EXPECT_NEAR(O("Unseen")->transform()->localPosition.x, 3, 1e-4f);
    // Opening the tray wakes the slide after it has already been returned once. The second return
    // checks that neither the early call nor the waking spoiled its pose at x = 3.
    O("Tray")->SetActive(true);
    world.Step();
    unseen->returnSample1();
    EXPECT_NEAR(O("Unseen")->transform()->localPosition.x, 3, 1e-4f);
}

TEST_F(AnimalTissueFamily, TheZoomKeepsItsBoundsAndEachCopyItsLabels) {
    EXPECT_FLOAT_EQ(kit::ImageZoom::GetMappedValue(80, 20, 600, 1000, 80), 600);
    EXPECT_FLOAT_EQ(kit::ImageZoom::GetMappedValue(80, 20, 600, 1000, 20), 1000);
    // The mapping is linear and its input range may run downwards: (50 - 80) / (20 - 80) = 0.5, so
    // 600 + 0.5 * 400 = 800. For 10 the share is 70 / 60, which goes past the end to about 1066.7.
    EXPECT_FLOAT_EQ(kit::ImageZoom::GetMappedValue(80, 20, 600, 1000, 50), 800);
    EXPECT_FLOAT_EQ(kit::ImageZoom::GetMappedValue(80, 20, 600, 1000, 10), 1000 + 400.f / 6) << "not clamped";
    struct Case {
        const char* module;
        bool labelsHide;
    } cases[] = {{"AnimalRef", true}, {"PlantRef", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        Load(c.module);
        auto* rect = dynamic_cast<engine::RectTransform*>(O("View")->transform());
        auto* slider = O("ZoomSlider")->GetComponent<engine::Slider>();
        // On an open view 50 would give a width of 800, so an unchanged 100 shows that the move
        // was ignored.
        slider->set_value(50);
        EXPECT_FLOAT_EQ(rect->sizeDelta.x, 100) << "a closed view takes no slider move";
        O("View")->SetActive(true);
        EXPECT_FLOAT_EQ(rect->sizeDelta.x, 600) << "the view opens at its smallest";
        // Each notch gets a frame of its own. Width has 400 to grow and height 300, so each must
        // stop at its own bound.
        for (int k = 0; k < 12; ++k) {
            engine::HeadlessInput::Scroll(1);
            world.Step();
        }
        world.Step();
        EXPECT_FLOAT_EQ(rect->sizeDelta.x, 1000) << "the wheel stops at the bounds";
        EXPECT_FLOAT_EQ(rect->sizeDelta.y, 700);
        slider->set_value(80);
        EXPECT_FLOAT_EQ(rect->sizeDelta.x, 600) << "80 on the slider is the default size";
        EXPECT_FLOAT_EQ(rect->sizeDelta.y, 400);
        EXPECT_EQ(Shown("Label"), !c.labelsHide);
        O("View")->SetActive(false);
        O("View")->SetActive(true);
        EXPECT_TRUE(Shown("Label")) << "opening the view again brings the labels back";
    }
}

TEST_F(AnimalTissueFamily, TheBackButtonClosesTheFirstOpenGroupThenFreesTheParentButton) {
    Load();
    // Capturing starts after the load, so lines logged while the scene came up are not counted.
    engine::Log::Capture log;
    // Hidden directly and not through the back button, so no close is counted. The press then
    // finds neither an open group nor an earlier close to return from.
    O("Epithelial")->SetActive(false);
    O("Muscular")->SetActive(false);
    Back()->Onpressed_BackButton();
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Back called0")) << "nothing was ever closed: only the first line";
    EXPECT_TRUE(Shown("TabPanel"));

    O("Epithelial")->SetActive(true);
    O("Muscular")->SetActive(true);
    Slide("Simple")->OnMouseDown();
    world.RunFor(2.1f);
    Back()->Onpressed_BackButton();
    EXPECT_FALSE(Shown("Epithelial"));
    EXPECT_TRUE(Shown("Muscular")) << "one press closes one group";
    EXPECT_FALSE(Shown("Eye1")) << "the slides go back with their eyes";
    EXPECT_FALSE(Slide("Simple")->started());
    EXPECT_FALSE(Shown("SimulationLab")) << "the epithelial close leaves the environment";
    EXPECT_EQ(Back()->i, 1);
    // The bench paints this tab red, so a reset to the normal colour can be seen. All four entries
    // of the child list point to this one button.
    auto* tab = O("EpiTab")->GetComponent<engine::Button>();
    EXPECT_EQ(tab->image()->color, tab->colors.normalColor) << "the tab loses its tint";

    Back()->Onpressed_BackButton();
    EXPECT_FALSE(Shown("Muscular"));
    EXPECT_TRUE(Shown("SimulationLab")) << "any other group goes back to the lab";
    EXPECT_FALSE(Shown("BioLab"));
    // With no group open and closes already counted, a press goes to the parent button. Panel and
    // button are put back by hand after each round, so the second round shows that freeing the
    // parent does not use up the count.
    for (int press = 0; press < 2; ++press) {
        Back()->Onpressed_BackButton();
        auto* parent = O("Parent")->GetComponent<engine::Button>();
        EXPECT_FALSE(Shown("TabPanel"));
        EXPECT_TRUE(parent->interactable);
        EXPECT_EQ(parent->image()->color, parent->colors.normalColor);
        O("TabPanel")->SetActive(true);
        parent->interactable = false;
    }
}

TEST_F(AnimalTissueFamily, TheInstructionsBackClosesTheOpenGroupAndTheTabPanelAtOnce) {
    Load();
    // Leaves Epithelial as the one open group. With Muscular open too, the second run would close
    // that group and the tab panel would stay.
    O("Muscular")->SetActive(false);
    Back()->On_Click_I_for_Instrction();
    EXPECT_FALSE(Shown("Epithelial"));
    EXPECT_FALSE(Shown("TabPanel")) << "the second run returns from the tabs to the parent button";
    EXPECT_TRUE(O("Parent")->GetComponent<engine::Button>()->interactable);
}

TEST_F(AnimalTissueFamily, ThePlantCopyAlsoCountsAGroupOpenByItsModels) {
    Load("PlantRef");
    O("Epithelial")->SetActive(false);
    O("Muscular")->SetActive(false);
    // The Connective container itself stays inactive, so the images alone make the group count as
    // open. The lab coming up shows that a group other than the epithelial one was closed.
    O("ConnectiveImages")->SetActive(true);
    Back()->Onpressed_BackButton();
    EXPECT_TRUE(Shown("SimulationLab")) << "the connective group closed on its images alone";
    EXPECT_EQ(Back()->i, 1);
}

}  // namespace
