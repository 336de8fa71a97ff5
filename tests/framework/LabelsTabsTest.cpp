/*
 * Loads small scenes written as text and checks how labels, their lines, slider-chosen label sets
 * and tab bars change texts, colours and active flags. The label tests start from a Load helper,
 * which gives the line its material before the manager sets the labels up. The tab tests use a bar
 * whose buttons are already in place, while the builder tests begin with templates and have
 * CreateTabs make the buttons. Objects are found by name and linked by id inside the scene text,
 * so names must match between text and test. Timed behaviour is tested just before and just after
 * its limit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/instructions/InstructionsManager.h"
#include "framework/labels/Label.h"
#include "framework/labels/LabelsManager.h"
#include "framework/labels/PhysicalLabelManager.h"
#include "framework/tabs/EnableTopBar.h"
#include "framework/tabs/HideTabsBySlider.h"
#include "framework/tabs/TabsManager.h"

using engine::GameObject;

namespace {

using engine::testkit::AnyNamed;
using engine::testkit::PressNamed;

// Builds the label scene, with both flags pasted in as bare true or false words. BeakerLabel sits
// 1 above the Beaker, the offset that the follow test expects to be kept, and the camera's place
// at z -10 is repeated there for the facing check.
std::string LabelScene(bool hideInStart, bool bend) {
    return std::string(R"({'objects': [
  {'id': 1, 'name': 'Main Camera', 'tag': 'MainCamera', 'transform': {'position': [0, 0, -10]}, 'components': [{'type': 'Camera'}]},
  {'id': 2, 'name': 'Labels', 'components': [{'type': 'LabelsManager', 'hideInStart': )") +
           (hideInStart ? "true" : "false") + R"(, 'showHideText': {'ref': 4, 'component': 'Text'}}]},
  {'id': 3, 'name': 'Canvas', 'rect': {}, 'components': [{'type': 'Canvas'}],
   'children': [{'id': 4, 'name': 'Caption', 'rect': {}, 'components': [{'type': 'Text', 'text': 'Hide Labels'}]}]},
  {'id': 10, 'name': 'Beaker', 'transform': {'position': [2, 0, 0]}},
  {'id': 20, 'name': 'BeakerLabel', 'transform': {'position': [2, 1, 0]},
   'components': [{'type': 'Label', 'labelText': 'Beaker', 'target': {'ref': 10}}],
   'children': [
     {'id': 21, 'name': 'LabelText', 'components': [{'type': 'TextMeshPro'}]},
     {'id': 22, 'name': 'Line', 'components': [{'type': 'LineRenderer'},
        {'type': 'LabelLine', 'useMiddleBend': )" +
           (bend ? "true" : "false") + R"(, 'lineRend': {'ref': 22, 'component': 'LineRenderer'},
         'middlePoint': {'ref': 23}, 'endPoint': {'ref': 24}}],
      'children': [{'id': 23, 'name': 'Mid', 'transform': {'position': [0, -0.5, 0]}, 'components': [{'type': 'MeshRenderer'}]},
                   {'id': 24, 'name': 'End', 'transform': {'position': [0, -1, 0]}}]}]}]})";
}

struct Labels : ::testing::Test {
    engine::testkit::TestWorld world;
    // Held by the fixture as well as given to the line renderer, so a test can read the colour
    // that a label has written to the line.
    std::shared_ptr<engine::Material> lineMat = std::make_shared<engine::Material>("Unlit");
    // The order matters: the scene text gives the line no material, so one is set before the
    // labels are set up and write their colour to it. The step then gives the labels a frame
    // before the checks.
    void Load(bool hideInStart = false, bool bend = true) {
        ASSERT_TRUE(world.LoadSceneText(LabelScene(hideInStart, bend)).ok);
        AnyNamed("Line")->GetComponent<engine::LineRenderer>()->set_sharedMaterial(lineMat);
        manager().SetAllLabel();
        world.Step();
    }
    static framework::LabelsManager& manager() {
        return *AnyNamed("Labels")->GetComponent<framework::LabelsManager>();
    }
    static engine::LineRenderer& line() { return *AnyNamed("Line")->GetComponent<engine::LineRenderer>(); }
    static std::string Caption() { return AnyNamed("Caption")->GetComponent<engine::Text>()->text; }
};

TEST_F(Labels, LabelShowsItsTextAndABlueLineThroughItsBend) {
    Load();
    EXPECT_EQ(AnyNamed("LabelText")->GetComponent<engine::Text>()->text, "Beaker");
    EXPECT_EQ(line().positionCount(), 3);
    EXPECT_EQ(lineMat->GetColor("_Color").b, 1);
    EXPECT_EQ(lineMat->GetColor("_Color").r, 0);
    EXPECT_FLOAT_EQ(line().startWidth, 0.025f);
    EXPECT_FLOAT_EQ(line().endWidth, 0.025f);
    EXPECT_FALSE(AnyNamed("Mid")->GetComponent<engine::MeshRenderer>()->enabled())
        << "the bend point stays hidden";
}

TEST_F(Labels, StraightLineHasTwoPoints) {
    Load(false, false);
    EXPECT_EQ(line().positionCount(), 2);
    EXPECT_FALSE(AnyNamed("Mid")->GetComponent<engine::MeshRenderer>()->enabled());
}

TEST_F(Labels, LabelKeepsItsOffsetAndFacesTheCamera) {
    Load();
    AnyNamed("Beaker")->transform()->SetPosition({3, 0, 0});
    world.Step();
    auto p = AnyNamed("BeakerLabel")->transform()->position();
    EXPECT_NEAR(p.x, 3, 1e-5f);
    EXPECT_NEAR(p.y, 1, 1e-5f);
    world.Step();  // it turns before it follows, so facing settles a frame later
    auto* text = AnyNamed("LabelText")->transform();
    // Both vectors have length 1, so a dot product of 1 means that the text's forward axis points
    // at the camera and not away from it, which would give -1.
    engine::Vector3 toCamera = (engine::Vector3{0, 0, -10} - text->position()).normalized();
    EXPECT_NEAR(engine::Vector3::Dot(text->forward(), toCamera), 1, 1e-4f);
}

TEST_F(Labels, ToggleFlipsLabelsAndCaption) {
    Load(true);
    EXPECT_FALSE(manager().isShowingLabel);
    EXPECT_EQ(Caption(), "Show Labels");
    EXPECT_FALSE(AnyNamed("LabelText")->activeSelf());
    EXPECT_FALSE(AnyNamed("Line")->activeSelf());
    EXPECT_TRUE(AnyNamed("BeakerLabel")->activeSelf()) << "only the children hide";
    manager().OnClick_ToggleShowHideLabels();
    EXPECT_TRUE(manager().isShowingLabel);
    EXPECT_EQ(Caption(), "Hide Labels");
    EXPECT_TRUE(AnyNamed("LabelText")->activeSelf());
}

TEST_F(Labels, LabelEnabledAfterAColourChangeDrawsInTheNewColour) {
    Load();
    // Changing the colour only sets what a label will use when it is next enabled; switching the
    // label off and on below makes it write red to the line's material.
    manager().SetLineColor({1, 0, 0, 1});
    EXPECT_EQ(lineMat->GetColor("_Color").r, 0) << "drawn labels keep theirs";
    AnyNamed("BeakerLabel")->SetActive(false);
    AnyNamed("BeakerLabel")->SetActive(true);
    EXPECT_EQ(lineMat->GetColor("_Color").r, 1);
}

TEST_F(Labels, LabelWithoutTextSaysSo) {
    Load();
    auto* label = AnyNamed("BeakerLabel")->GetComponent<framework::Label>();
    label->labelText.clear();
    label->SetLabel();
    EXPECT_TRUE(world.log().Contains("Set Label Target and Label Text."));
}

TEST(PhysicalLabels, SliderChoosesOneSetAndFewerSetsAreNotReadPast) {
    engine::testkit::TestWorld world;
    auto* m = GameObject::Create("Manager")->AddComponent<framework::PhysicalLabelManager>();
    auto* slider = GameObject::CreateUI("Age")->AddComponent<engine::Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    m->AgeSlider = slider;
    std::vector<GameObject*> sets;
    for (int i = 0; i < 5; ++i) {
        sets.push_back(GameObject::Create("Set" + std::to_string(i)));
        m->Labels.emplace_back(sets.back());
    }
    // The set to show has the whole part of the slider value, less one, as its index: 3.7 gives 3
    // - 1 = 2, where rounding would have given 3.
    slider->set_value(3.7f);
    world.Step();
    EXPECT_EQ(m->y, 2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sets[i]->activeSelf(), i == 2) << i;
    // Here 0.5 gives 0 - 1 = -1, which is no set, so the earlier choice stays visible instead of
    // being hidden.
    slider->set_value(0.5f);
    world.Step();
    EXPECT_EQ(m->y, -1);
    EXPECT_TRUE(sets[2]->activeSelf()) << "nothing changes";

    // Only the manager's list shrinks; the objects live on in the world. The value 5 then asks for
    // index 4, past the last entry at 2, and set 2 is still hidden though there is none to show in
    // its place.
    m->Labels.resize(3);  // a scene with three sets only
    slider->set_value(5);
    world.Step();
    EXPECT_EQ(m->y, 4);
    EXPECT_FALSE(sets[2]->activeSelf());
    auto* toggle = GameObject::CreateUI("Show")->AddComponent<engine::Toggle>();
    m->Button = toggle;
    m->OnToggle();  // set 4 does not exist: nothing
}

// ---- tab bars ----

std::string TabScene() {
    // The child buttons form one flat list across the parents, so a child's place is the number of
    // children before its parent plus its own index: Down is 2 + 1 = 3, the button C3. The lists
    // in tabsData have to keep the order of Tabs for this to hold.
    std::string s = R"({'objects': [
  {'id': 1, 'name': 'Canvas', 'rect': {}, 'components': [{'type': 'Canvas'},
     {'type': 'Animator', 'runtimeAnimatorController': {'name': 'Bar', 'parameters': [{'name': 'tab-toggle', 'type': 'Bool'}],
       'layers': [{'name': 'Base Layer', 'states': [{'name': 'In'}, {'name': 'Out'}]}]}},
     {'type': 'TabsManager', 'useCaseName': 'Work and energy',
      'Tabs': [{'tabName': 'Car', 'childTabs': [{'tabName': 'Dry'}, {'tabName': 'Wet'}]},
               {'tabName': 'Lift', 'childTabs': [{'tabName': 'Up'}, {'tabName': 'Down'}, {'tabName': 'Stop'}]}],
      'tabsData': {'useCaseHeading_Text': {'ref': 2, 'component': 'Text'}, 'tabAnimator': {'ref': 1, 'component': 'Animator'},
        'parentTabsBtns_List': [{'ref': 10, 'component': 'Button'}, {'ref': 11, 'component': 'Button'}],
        'childsTabsParents_List': [{'ref': 20}, {'ref': 21}],
        'childTabsBtns_List': [{'ref': 30, 'component': 'Button'}, {'ref': 31, 'component': 'Button'},
          {'ref': 32, 'component': 'Button'}, {'ref': 33, 'component': 'Button'}, {'ref': 34, 'component': 'Button'}]}}],
   'children': [
     {'id': 2, 'name': 'Heading', 'rect': {}, 'components': [{'type': 'Text', 'text': 'scene heading'}]},
     {'id': 10, 'name': 'P0', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}]},
     {'id': 11, 'name': 'P1', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}]},
     {'id': 20, 'name': 'Row0', 'rect': {}, 'children': [
        {'id': 30, 'name': 'C0', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}]},
        {'id': 31, 'name': 'C1', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}]}]},
     {'id': 21, 'name': 'Row1', 'rect': {}, 'children': [
        {'id': 32, 'name': 'C2', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}]},
        {'id': 33, 'name': 'C3', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}]},
        {'id': 34, 'name': 'C4', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}]}]},
     {'id': 40, 'name': 'Zoom', 'rect': {}, 'components': [{'type': 'Slider', 'minValue': 10, 'maxValue': 30},
        {'type': 'HideTabsBySlider', 'toggleShowHideTabs_Btn': {'ref': 41, 'component': 'Button'},
         'hideSprite': {'asset': 'sprites/hide.png'}, 'showSprite': {'asset': 'sprites/show.png'}}]},
     {'id': 41, 'name': 'BarButton', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}]}]}]})";
    return s;
}

struct Tabs : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        ASSERT_TRUE(world.LoadSceneText(TabScene()).ok);
        world.Step();
    }
    static framework::TabsManager& tabs() {
        return *AnyNamed("Canvas")->GetComponent<framework::TabsManager>();
    }
    static engine::Color Colour(const char* name) {
        return AnyNamed(name)->GetComponent<engine::Image>()->color;
    }
    // The animator flag is true when the bar is slid out, the opposite of showing, which is why
    // ToggleTabs(true) leaves it false.
    static bool BarOut() {
        return AnyNamed("Canvas")->GetComponent<engine::Animator>()->GetBool("tab-toggle");
    }
};

TEST_F(Tabs, ParentTabFiresItsEventShowsItsRowAndColoursTheBar) {
    std::vector<std::string> events;
    tabs().Tabs[1].onClickEvent.AddListener([&] { events.push_back("Lift"); });
    EXPECT_EQ(AnyNamed("Heading")->GetComponent<engine::Text>()->text, "Work and energy");
    PressNamed("P1");
    EXPECT_EQ(events, std::vector<std::string>{"Lift"});
    EXPECT_FALSE(AnyNamed("Row0")->activeSelf());
    EXPECT_TRUE(AnyNamed("Row1")->activeSelf());
    // The chosen tab is recognised by full green at alpha 0.6 and the other by full blue at alpha
    // 1; the child buttons of both rows, hidden or shown, keep the unchosen blue.
    engine::Color chosen = Colour("P1"), other = Colour("P0");
    EXPECT_EQ(chosen.g, 1);
    EXPECT_FLOAT_EQ(chosen.a, 0.6f);
    EXPECT_EQ(other.b, 1);
    EXPECT_EQ(other.a, 1);
    for (const char* c : {"C0", "C1", "C2", "C3", "C4"}) EXPECT_EQ(Colour(c).b, 1) << c;
}

TEST_F(Tabs, ChildButtonChoosesThenFiresTheFlattenedChildEvent) {
    std::vector<std::string> events;
    // The check inside the listener sees the colours at the moment the event fires; the events
    // list then proves that the listener ran at all, without which that check would be skipped
    // unnoticed.
    tabs().Tabs[1].childTabs[1].onClickEvent.AddListener([&] {
        events.push_back("Down");
        EXPECT_EQ(Colour("C3").g, 1) << "chosen before the event";
    });
    PressNamed("C3");
    EXPECT_EQ(events, std::vector<std::string>{"Down"});
    EXPECT_EQ(Colour("C0").b, 1);
}

TEST_F(Tabs, ToggleTabsSetsTheFlagToItsOpposite) {
    tabs().ToggleTabs(true);
    EXPECT_FALSE(BarOut());
    tabs().ToggleTabs(false);
    EXPECT_TRUE(BarOut());
}

TEST_F(Tabs, SliderBelowItsThresholdSlidesTheBarOutAndTheButtonOverridesUntilTheNextMove) {
    auto* hide = AnyNamed("Zoom")->GetComponent<framework::HideTabsBySlider>();
    auto* slider = AnyNamed("Zoom")->GetComponent<engine::Slider>();
    auto* picture = AnyNamed("BarButton")->GetComponent<engine::Image>();
    EXPECT_EQ(hide->sliderValue, 18);
    // The comparison is strict: 17.9 is below 18 and slides the bar out, while 18 itself brings it
    // back. set_value takes effect at once, so no step is needed.
    slider->set_value(17.9f);
    EXPECT_TRUE(BarOut());
    EXPECT_EQ(picture->sprite, hide->hideSprite);
    slider->set_value(18);
    EXPECT_FALSE(BarOut());
    EXPECT_EQ(picture->sprite, hide->showSprite);
    // At 12 the bar is out and the button brings it in. The value 13 is still below 18, so it
    // crosses nothing, yet the change alone is enough to send the bar out again.
    slider->set_value(12);
    PressNamed("BarButton");
    EXPECT_FALSE(BarOut()) << "the button slides it in";
    slider->set_value(13);
    EXPECT_TRUE(BarOut()) << "the next slider change applies the threshold again";
}

TEST_F(Tabs, TopBarActsAtItsTwoCardsAfterTheCardsWait) {
    auto* hide = AnyNamed("Zoom")->GetComponent<framework::HideTabsBySlider>();
    auto* holder = GameObject::Create("Instructions");
    holder->SetActive(false);  // the cards only, no displayers to run
    auto* cards = holder->AddComponent<framework::InstructionsManager>();
    cards->allInstructions.resize(9);
    cards->allInstructions[6].waitDuration = 3;
    cards->allInstructions[7].waitDuration = 0;
    auto* idel = GameObject::CreateUI("Idel")->AddComponent<engine::Button>();
    auto* degree = GameObject::CreateUI("Degree")->AddComponent<engine::Button>();
    auto* barGo = GameObject::Create("TopBar");
    // Kept inactive until its fields are set, because the bar goes by the counter and starts its
    // wait when it is enabled. Each later round also sets the counter first and then enables it.
    barGo->SetActive(false);
    auto* bar = barGo->AddComponent<framework::EnableTopBar>();
    // Despite its name this field takes the HideTabsBySlider component, whose isShowingTabs the
    // bar flips.
    bar->labelsManager = hide;
    bar->instructionsManager = cards;
    bar->idel = idel;
    bar->degree = degree;

    // Card 6: after its 3 s wait the bar flips.
    cards->instructionCounter = 6;
    // The bar flips the state rather than setting it, so the check for false below means something
    // only if it is true here.
    ASSERT_TRUE(hide->isShowingTabs);
    barGo->SetActive(true);
    world.RunFor(2.9f);
    EXPECT_TRUE(hide->isShowingTabs);
    world.RunFor(0.2f);
    EXPECT_FALSE(hide->isShowingTabs);
    EXPECT_TRUE(BarOut());
    barGo->SetActive(false);

    // Card 7: a wait of 0 counts as 1 s; then idel is live and degree not; disabling locks both.
    cards->instructionCounter = 7;
    // Both buttons start opposite to what card 7 should leave, so unchanged flags cannot pass for
    // success.
    idel->interactable = false;
    degree->interactable = true;
    barGo->SetActive(true);
    world.RunFor(0.9f);
    EXPECT_FALSE(idel->interactable);
    world.RunFor(0.2f);
    EXPECT_TRUE(idel->interactable);
    EXPECT_FALSE(degree->interactable);
    barGo->SetActive(false);
    EXPECT_FALSE(idel->interactable);
    EXPECT_FALSE(degree->interactable);

    // Another card, or none, changes nothing.
    for (int counter : {5, 9, -1}) {
        // 5 is a card that the bar ignores, 9 lies one past the last of the nine cards and -1
        // means that none is shown. The 3.5 s outlast the longest wait, 3 s.
        cards->instructionCounter = counter;
        idel->interactable = true;
        degree->interactable = true;
        barGo->SetActive(true);
        world.RunFor(3.5f);
        // Disabled before the checks, as the locking of both buttons on disable must not happen
        // for these counters either.
        barGo->SetActive(false);
        EXPECT_TRUE(idel->interactable) << counter;
        EXPECT_TRUE(degree->interactable) << counter;
        EXPECT_FALSE(hide->isShowingTabs) << counter;
    }
}

// ---- building the bar from its records ----

std::string BuilderScene(const char* useCaseName) {
    // The name is pasted between single quotes as it stands, so it must not contain one. Stale is
    // a child that CreateTabs has to clear away, and Experiments lies outside the canvas.
    return std::string(R"({'objects': [
  {'id': 1, 'name': 'Canvas', 'rect': {}, 'components': [{'type': 'Canvas'},
     {'type': 'TabsManager', 'useCaseName': ')") +
           useCaseName + R"(',
      'Tabs': [{'tabName': 'Car', 'childTabs': [{'tabName': 'Dry'}, {'tabName': 'Wet'}]},
               {'tabName': 'Lift', 'childTabs': [{'tabName': 'Up'}, {'tabName': 'Down'}, {'tabName': 'Stop'}]}],
      'tabsData': {'useCaseHeading_Text': {'ref': 2, 'component': 'Text'},
        'parentTabs_Parent': {'ref': 3}, 'childTabsParent_Container': {'ref': 4}, 'childTabs_Parent': {'ref': 5},
        'tabToInstantiate_Btn': {'ref': 6, 'component': 'Button'}, 'mainExperimentObject': {'ref': 8},
        'experimentScreenSpace_UI': {'ref': 9}, 'experimentWorldSpace_UI': {'ref': 10}}}],
   'children': [
     {'id': 2, 'name': 'Heading', 'rect': {}, 'components': [{'type': 'Text', 'text': 'scene heading'}]},
     {'id': 3, 'name': 'ParentBar', 'rect': {}, 'children': [{'id': 11, 'name': 'Stale', 'rect': {}}]},
     {'id': 4, 'name': 'Rows', 'rect': {}},
     {'id': 5, 'name': 'RowTemplate', 'rect': {}},
     {'id': 6, 'name': 'TabTemplate', 'rect': {}, 'components': [{'type': 'Image'}, {'type': 'Button'}],
      'children': [{'id': 7, 'name': 'Caption', 'rect': {}, 'components': [{'type': 'Text', 'text': 'Tab'}]}]},
     {'id': 9, 'name': 'ScreenUI', 'rect': {}},
     {'id': 10, 'name': 'WorldUI', 'rect': {}}]},
  {'id': 8, 'name': 'Experiments'}]})";
}

// Lists direct children in sibling order, so the comparisons below check the order as well as the
// names.
std::vector<std::string> ChildNames(const char* name) {
    std::vector<std::string> out;
    for (auto* c : AnyNamed(name)->transform()->children()) out.push_back(c->gameObject()->name);
    return out;
}

TEST(TabBuilder, CreateTabsTwiceBuildsWhatOnceBuilds) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(BuilderScene("Work and energy")).ok);
    world.Step();
    auto* tabs = AnyNamed("Canvas")->GetComponent<framework::TabsManager>();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        // Checked straight after the call, with no step between: children from an earlier run, and
        // Stale in the first, must have left the child lists by the time CreateTabs returns.
        tabs->CreateTabs();
        EXPECT_EQ(ChildNames("ParentBar"), (std::vector<std::string>{"Car", "Lift"}));
        EXPECT_EQ(ChildNames("Rows"), (std::vector<std::string>{"Car_Childs_Parent", "Lift_Childs_Parent"}));
        EXPECT_EQ(ChildNames("Lift_Childs_Parent"), (std::vector<std::string>{"Up", "Down", "Stop"}));
        auto& d = tabs->tabsData;
        ASSERT_EQ(d.parentTabsBtns_List.size(), 2u);
        ASSERT_EQ(d.childsTabsParents_List.size(), 2u);
        ASSERT_EQ(d.childTabsBtns_List.size(), 5u);
        EXPECT_TRUE(d.childTabsOnClickEvents_List.empty());
        EXPECT_EQ(d.childTabsBtns_List[3]->gameObject()->name, "Down");
        auto* caption = d.childTabsBtns_List[3]->GetComponentInChildren<engine::Text>(true);
        EXPECT_EQ(caption->text, "Down");
        // On the second run the template is already inactive when the call begins, so the new
        // buttons do not get their active state for free.
        EXPECT_TRUE(d.parentTabsBtns_List[1]->gameObject()->activeSelf());
        EXPECT_FALSE(AnyNamed("TabTemplate")->activeSelf());
        EXPECT_EQ(AnyNamed("Heading")->GetComponent<engine::Text>()->text, "Work and energy");
        EXPECT_EQ(tabs->mainOjbect.get(), AnyNamed("Experiments"));
        EXPECT_EQ(ChildNames("Experiments"), (std::vector<std::string>{"Car", "Lift"}));
        for (const char* container : {"ScreenUI", "WorldUI"}) {
            EXPECT_EQ(ChildNames(container), (std::vector<std::string>{"Car", "Lift"})) << container;
            auto* lift = AnyNamed(container)->transform()->GetChild(1);
            ASSERT_EQ(lift->childCount(), 3);
            // Anchors from 0 to 1 with no extra size stretch the panel over its whole parent. The
            // cast also shows that it was made as a UI object.
            auto* stop = dynamic_cast<engine::RectTransform*>(lift->GetChild(2));
            ASSERT_NE(stop, nullptr);
            EXPECT_EQ(stop->anchorMin.x, 0);
            EXPECT_EQ(stop->anchorMax.y, 1);
            EXPECT_EQ(stop->sizeDelta.x, 0);
            EXPECT_EQ(stop->pivot.x, 0.5f);
        }
    }
}

TEST(TabBuilder, WithoutAUseCaseNameTheHeadingKeepsTheBuildersText) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(BuilderScene("")).ok);
    world.Step();
    // Start-up leaves the heading alone when the name is empty, whereas with a name it would write
    // it there; only CreateTabs falls back to a built-in text.
    EXPECT_EQ(AnyNamed("Heading")->GetComponent<engine::Text>()->text, "scene heading");
    AnyNamed("Canvas")->GetComponent<framework::TabsManager>()->CreateTabs();
    EXPECT_EQ(AnyNamed("Heading")->GetComponent<engine::Text>()->text, "Morvane Use Case Heading");
}

}  // namespace
