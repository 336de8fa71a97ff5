/*
 * Runs toggles, sliders, dropdowns, input fields and scroll views from JSON scenes and checks
 * their state together with the events they raise. Events are bound to a UiProbe with id 9, which
 * appends what it hears to the shared Heard() log; comparing the whole log shows both the order of
 * notifications and that silent changes stay silent. Tests act through direct calls, through
 * UiTestDriver or through simulated mouse and keyboard input, which takes effect as the world is
 * stepped. Positions assume a 1920 x 1080 screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiProbe.h"
#include "engine/core/GameObject.h"
#include "engine/input/HeadlessInput.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using engine::GameObject;
using engine::HeadlessInput;
using engine::UiTestDriver;
using uitest::Heard;

namespace {

using Strings = std::vector<std::string>;

// Ids 1 and 9 are taken here, so `children` has to use others.
std::string Canvas(const std::string& children) {
    return "{'objects':[{'id':1,'name':'Canvas','rect':{'anchorMin':[0,0],'anchorMax':[1,1],'sizeDelta':[0,0]"
           "},"
           "'components':[{'type':'Canvas'}],'children':[" +
           children +
           "]},"
           "{'id':9,'name':'Probe','components':[{'type':'UiProbe','label':'probe'}]}]}";
}

// Gives one JSON field without a comma on either side; the caller supplies it. No argument is set,
// so what the probe logs comes from the event's own value, such as "probe:on" for a toggle.
std::string Bound(const char* event, const char* method) {
    return std::string("'") + event + "':[{'target':{'ref':9,'component':'UiProbe'},'method':'" + method +
           "'}]";
}

struct UiControlsTest : ::testing::Test {
    // The log outlives a single test, so entries from the test before would otherwise spoil the
    // comparisons.
    void SetUp() override { Heard().clear(); }
    void Load(const std::string& json) {
        auto r = world.LoadSceneText(json);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    template <class T>
    T* Get(const char* path) {
        // Gives null both when no object lies at the path and when the object is found but
        // GetComponent gives null.
        GameObject* go = GameObject::Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void Click(const char* path) {
        UiTestDriver::ClickUI(GameObject::Find(path), [this] { world.Step(); });
    }
    engine::testkit::TestWorld world;
};

// The toggle is 50 high, so callers space the y values by 100 to keep the toggles from overlapping
// under the pointer. `groupId` refers to the object that carries the ToggleGroup.
std::string ToggleObject(int id, const char* name, float y, bool on, int groupId) {
    return "{'id':" + std::to_string(id) + ",'name':'" + name + "','rect':{'anchoredPosition':[0," +
           std::to_string(y) +
           "],'sizeDelta':[100,50]},'components':[{'type':'Image'},{'type':'Toggle','isOn':" +
           (on ? "true" : "false") + ",'group':{'ref':" + std::to_string(groupId) +
           ",'component':'ToggleGroup'}," + Bound("onValueChanged", "HearBool") + "}]}";
}

TEST_F(UiControlsTest, ToggleGroupKeepsOneOn) {
    Load(Canvas("{'id':2,'name':'Group','components':[{'type':'ToggleGroup'}]}," +
                ToggleObject(3, "A", 100, false, 2) + "," + ToggleObject(4, "B", 0, false, 2) + "," +
                ToggleObject(5, "C", -100, false, 2)));
    auto* a = Get<engine::Toggle>("Canvas/A");
    auto* b = Get<engine::Toggle>("Canvas/B");
    auto* c = Get<engine::Toggle>("Canvas/C");
    // A group that may not be empty turns its first toggle on.
    EXPECT_TRUE(a->isOn());
    // Leaves out whatever was heard while the group chose its first toggle.
    Heard().clear();
    Click("Canvas/B");
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(c->isOn());
    // The toggle that gives way reports before the one that was clicked.
    EXPECT_EQ(Heard(), (Strings{"probe:off", "probe:on"}));
    Heard().clear();
    Click("Canvas/B");
    EXPECT_TRUE(b->isOn()) << "the last one on stays on";
    EXPECT_TRUE(Heard().empty());
    // The group rule holds for silent changes too: C goes on and B goes off, and neither reports.
    c->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(b->isOn());
    EXPECT_TRUE(Heard().empty());
    // With this set, a click may turn the last toggle off, which was refused for B above.
    Get<engine::ToggleGroup>("Canvas/Group")->allowSwitchOff = true;
    Click("Canvas/C");
    EXPECT_FALSE(c->isOn());
    EXPECT_EQ(Heard(), Strings{"probe:off"});
    EXPECT_FALSE(Get<engine::ToggleGroup>("Canvas/Group")->AnyTogglesOn());
}

TEST_F(UiControlsTest, ToggleWithoutGroupFlipsOnClick) {
    Load(
        Canvas("{'id':2,'name':'T','rect':{'sizeDelta':[100,100]},'components':[{'type':'Image'},{'type':"
               "'Toggle','isOn':true," +
               Bound("onValueChanged", "HearBool") + "}]}"));
    Click("Canvas/T");
    Click("Canvas/T");
    EXPECT_EQ(Heard(), (Strings{"probe:off", "probe:on"}));
}

TEST_F(UiControlsTest, SliderClampsAndRounds) {
    Load(Canvas("{'id':2,'name':'S','rect':{'sizeDelta':[200,20]},'components':[{'type':'Slider'," +
                Bound("onValueChanged", "HearFloat") + "}]}"));
    auto* s = Get<engine::Slider>("Canvas/S");
    struct Case {
        float min, max;
        bool whole;
        float input, expected;
    };
    // Whole numbers round a half to the even neighbour: 3.5 gives 4, but 2.5 gives 2. Values
    // outside the range stop at its ends, so -7.2 in [-5, 5] gives -5.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2, 1},      {0, 1, false, -1, 0},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 3.5f, 4},   {0, 10, true, 2.5f, 2},
        {0, 10, true, 11, 10},       {-5, 5, true, -7.2f, -5}, {20, 120, false, 60, 60},
        {20, 120, false, 10, 20},
    };
    for (const Case& c : cases) {
        s->minValue = c.min;
        s->maxValue = c.max;
        s->wholeNumbers = c.whole;
        // Starts each case from its own minimum, so the value left by the case before has no part
        // in the result.
        s->SetValueWithoutNotify(c.min);
        s->set_value(c.input);
        EXPECT_FLOAT_EQ(s->value(), c.expected) << c.input << " in [" << c.min << "," << c.max << "]";
    }
    Heard().clear();
    s->minValue = 0;
    s->maxValue = 10;
    s->set_value(5);
    s->set_value(5);
    s->SetValueWithoutNotify(7);
    // A NaN is ignored: the value stays 7 and nothing is reported.
    s->set_value(std::nanf(""));
    EXPECT_EQ(Heard(), Strings{"probe:5.000000"}) << "notified once, only on a change";
    EXPECT_EQ(s->value(), 7);
    // (7 - 0) / (10 - 0) = 0.7.
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.7f);
}

TEST_F(UiControlsTest, SliderFollowsThePointer) {
    Load(Canvas(
        "{'id':2,'name':'S','rect':{'sizeDelta':[200,20]},'components':[{'type':'Image'},{'type':'Slider','"
        "minValue':0,"
        "'maxValue':100,'wholeNumbers':true,'fillRect':{'ref':4},'handleRect':{'ref':6}}],'children':["
        "{'id':3,'name':'Fill "
        "Area','rect':{'anchorMin':[0,0],'anchorMax':[1,1],'sizeDelta':[0,0]},'children':["
        "{'id':4,'name':'Fill','rect':{'anchorMin':[0,0],'anchorMax':[0,1],'sizeDelta':[0,0]},'components':[{"
        "'type':'Image'}]}]},"
        "{'id':5,'name':'Handle Slide Area','rect':{'anchorMin':[0,0],'anchorMax':[1,1],'sizeDelta':[0,0]},"
        "'children':[{'id':6,'name':'Handle','rect':{'sizeDelta':[20,20]},'components':[{'type':'Image'}]}]}]"
        "}"));
    auto* s = Get<engine::Slider>("Canvas/S");
    // The track spans x 860..1060; a press at 910 is a quarter along.
    HeadlessInput::Drag({910, 540}, {1010, 540}, 2);
    // The first frame brings the press alone, so the value jumps to the pressed point before any
    // movement: (910 - 860) / 200 of 100 is 25.
    world.Step();
    EXPECT_EQ(s->value(), 25);
    world.RunFor(3 / 60.f);
    // The drag ends at 1010, and (1010 - 860) / 200 = 0.75.
    EXPECT_EQ(s->value(), 75);
    auto* fill =
        dynamic_cast<engine::RectTransform*>(GameObject::Find("Canvas/S/Fill Area/Fill")->transform());
    // The fill is sized by its anchor and not by its width: its right anchor moves to the
    // normalized value.
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.75f);
    // Past the end it stops at the maximum.
    HeadlessInput::Drag({1010, 540}, {1500, 540}, 1);
    world.RunFor(3 / 60.f);
    EXPECT_EQ(s->value(), 100);
}

TEST_F(UiControlsTest, DropdownReportsTheChosenIndex) {
    Load(Canvas(
        "{'id':2,'name':'Liquids','rect':{'sizeDelta':[300,50]},'components':[{'type':'Image'},{'type':"
        "'Dropdown','captionText':{'ref':3,'component':'Text'},'options':[{'text':'Water'},{'text':'Oil'},{'"
        "text':"
        "'Honey'}]," +
        Bound("onValueChanged", "HearNumber") +
        "}],'children':[{'id':3,'name':'Label','components':[{'type':'Text'}]}]}"));
    auto* d = Get<engine::Dropdown>("Canvas/Liquids");
    auto* caption = Get<engine::Text>("Canvas/Liquids/Label");
    // The caption is filled from option 0 at load, since the label has no text of its own.
    EXPECT_EQ(caption->text, "Water");
    Click("Canvas/Liquids");
    EXPECT_TRUE(d->IsExpanded());
    d->Choose(2);
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(caption->text, "Honey");
    // With three options 9 clamps to 2, which is already chosen, so nothing is reported; -3 clamps
    // to 0 and is.
    d->set_value(9);
    d->set_value(-3);
    EXPECT_TRUE(UiTestDriver::ChooseOption(d, 1));
    // The driver refuses an index past the last option, where set_value would clamp it, so no
    // fourth entry reaches the log.
    EXPECT_FALSE(UiTestDriver::ChooseOption(d, 3));
    EXPECT_EQ(Heard(), (Strings{"probe:2", "probe:0", "probe:1"}))
        << "out-of-range values clamp; same value is quiet";
    d->ClearOptions();
    d->AddOptions(std::vector<std::string>{"A", "B"});
    // New options bring the choice back from 1 to 0 and refresh the caption as well.
    EXPECT_EQ(caption->text, "A");
    EXPECT_EQ(d->value(), 0);
}

// The two events can be told apart in the log: HearText writes the text with the "probe:" prefix
// at every change, while Hear writes the bare text when editing ends. Tests that need longer input
// have to change the limit of 4.
const char* kField =
    "{'id':2,'name':'Answer','rect':{'sizeDelta':[300,50]},'components':[{'type':'Image'},{'type':'"
    "InputField',"
    "'textComponent':{'ref':3,'component':'Text'},'placeholder':{'ref':4,'component':'Text'},"
    "'characterLimit':4,'onValueChanged':[{'target':{'ref':9,'component':'UiProbe'},'method':'HearText'}],"
    "'onEndEdit':[{'target':{'ref':9,'component':'UiProbe'},'method':'Hear'}]}],'children':["
    "{'id':3,'name':'Text','components':[{'type':'Text'}]},"
    "{'id':4,'name':'Placeholder','components':[{'type':'Text','text':'Enter value'}]}]}";

TEST_F(UiControlsTest, InputFieldLimitAndEndEdit) {
    Load(Canvas(kField));
    auto* f = Get<engine::InputField>("Canvas/Answer");
    auto* placeholder = Get<engine::Text>("Canvas/Answer/Placeholder");
    EXPECT_TRUE(placeholder->enabled());
    EXPECT_TRUE(UiTestDriver::TypeInto(f, "37.25"));
    EXPECT_EQ(f->text(), "37.2");
    EXPECT_EQ(Get<engine::Text>("Canvas/Answer/Text")->text, "37.2");
    EXPECT_FALSE(placeholder->enabled());
    // Typing goes in one character at a time, with a report for each. The final 5 would be the
    // fifth character, so it is dropped without a report, and the bare "37.2" marks the end of
    // editing.
    EXPECT_EQ(Heard(), (Strings{"probe:3", "probe:37", "probe:37.", "probe:37.2", "37.2"}));
    EXPECT_FALSE(f->isFocused());
    // The limit holds for text set by code too: six characters are cut to the first four.
    f->set_text("123456");
    EXPECT_EQ(f->text(), "1234");
    f->interactable = false;
    EXPECT_FALSE(UiTestDriver::TypeInto(f, "9"));
}

TEST_F(UiControlsTest, InputFieldFilterAndContentType) {
    Load(Canvas(kField));
    auto* f = Get<engine::InputField>("Canvas/Answer");
    // Zero does not mean an empty field: the texts typed below still go in.
    f->characterLimit = 0;
    // Refuse letters and the minus sign, keep digits and the full stop.
    f->onValidateInput = [](const std::string&, int, char c) -> char {
        // Returning 0 drops the character, so "-2.4x" leaves "2.4"; spaces are let through too.
        // The cast is needed because isdigit is undefined for negative char values.
        return (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ' ') ? c : 0;
    };
    UiTestDriver::TypeInto(f, "-2.4x");
    EXPECT_EQ(f->text(), "2.4");
    f->onValidateInput = nullptr;
    f->contentType = engine::InputField::ContentType::IntegerNumber;
    UiTestDriver::TypeInto(f, "-1a2-3");
    // A minus sign counts only at the start, so the second one goes, as does the letter. The "2.4"
    // typed before is replaced, not added to.
    EXPECT_EQ(f->text(), "-123");
    f->contentType = engine::InputField::ContentType::DecimalNumber;
    UiTestDriver::TypeInto(f, "1.2.3");
    // The second full stop is dropped and the digit after it is kept.
    EXPECT_EQ(f->text(), "1.23");
}

TEST_F(UiControlsTest, InputFieldTypedThroughTheKeyboard) {
    Load(Canvas(std::string(kField) +
                ",{'id':5,'name':'Elsewhere','rect':{'anchoredPosition':[0,300],'sizeDelta':[100,100]},"
                "'components':[{'type':'Image'}]}"));
    auto* f = Get<engine::InputField>("Canvas/Answer");
    Click("Canvas/Answer");
    ASSERT_TRUE(f->isFocused());
    HeadlessInput::TypeText("12");
    world.Step();
    HeadlessInput::TapKey(engine::KeyCode::Backspace);
    world.Step();
    HeadlessInput::TypeText("5");
    world.Step();
    EXPECT_EQ(f->text(), "15");
    // Drops the reports of the single keystrokes, so what follows shows what losing focus adds.
    Heard().clear();
    Click("Canvas/Elsewhere");
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(Heard(), Strings{"15"});
    Click("Canvas/Answer");
    // The line break ends the edit and does not become part of the text.
    HeadlessInput::TypeText("7\n");
    world.Step();
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(f->text(), "7") << "focusing selects all, so typing replaces";
    // The log was not cleared after the first edit, so its "15" still comes first.
    EXPECT_EQ(Heard(), (Strings{"15", "probe:7", "7"}));
}

TEST_F(UiControlsTest, ScrollViewMovesItsContent) {
    Load(Canvas(
        "{'id':2,'name':'View','rect':{'sizeDelta':[400,300]},'components':[{'type':'Image'},{'type':'"
        "RectMask2D'},"
        "{'type':'ScrollRect','content':{'ref':3},'horizontal':false,'movementType':'Clamped',"
        "'verticalScrollbar':{'ref':5,'component':'Scrollbar'}}],'children':["
        "{'id':3,'name':'Content','rect':{'anchorMin':[0,1],'anchorMax':[1,1],'pivot':[0.5,1],'sizeDelta':[0,"
        "900]},"
        "'children':[{'id':4,'name':'Row','rect':{'anchorMin':[0.5,1],'anchorMax':[0.5,1],'anchoredPosition':"
        "[0,"
        "-350],'sizeDelta':[100,100]},'components':[{'type':'Image'},{'type':'UiProbe','label':'row'}]}]}]},"
        "{'id':5,'name':'Bar','rect':{'anchoredPosition':[300,0],'sizeDelta':[20,300]},'components':[{'type':"
        "'Scrollbar','direction':'BottomToTop'}]}"));
    auto* view = Get<engine::ScrollRect>("Canvas/View");
    auto* bar = Get<engine::Scrollbar>("Canvas/Bar");
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.f) << "starts at the top";
    // A row below the viewport is clipped: the pointer does not reach it there.
    EXPECT_EQ(UiTestDriver::HitAt({960, 340}), nullptr);
    EXPECT_EQ(UiTestDriver::HitAt({960, 400}), GameObject::Find("Canvas/View"));
    view->set_verticalNormalizedPosition(0);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.f, 1e-4f);
    auto* content =
        dynamic_cast<engine::RectTransform*>(GameObject::Find("Canvas/View/Content")->transform());
    // The content can move by its height less the viewport's, 900 - 300 = 600, and at the bottom
    // it has moved up by all of it.
    EXPECT_NEAR(content->anchoredPosition.y, 600, 1e-3f);
    view->set_verticalNormalizedPosition(1);
    // Dragging content up by 300 pixels shows the middle (clamped drags never leave the content).
    HeadlessInput::Drag({960, 500}, {960, 800}, 3);
    world.RunFor(5 / 60.f);
    // 300 of the 600 pixels of travel, counted down from 1 at the top, gives 1 - 300 / 600 = 0.5.
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    // The bar's size is the visible share of the content, 300 / 900.
    EXPECT_NEAR(bar->size, 1.f / 3, 1e-4f);
    HeadlessInput::Drag({960, 500}, {960, 1500}, 3);
    world.RunFor(5 / 60.f);
    // The drag is 1000 pixels long, but just 300 of travel were left, so the view stops at the
    // bottom.
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.f, 1e-4f);
    bar->set_value(1);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1.f, 1e-4f) << "the bar moves the view";
    // Without content the view does not scroll.
    view->content = nullptr;
    HeadlessInput::Drag({960, 500}, {960, 800}, 3);
    world.RunFor(5 / 60.f);
    // The bar had put the content back at the top, where y is 0; the drag would have moved it to
    // 300 were it still attached.
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
}

}  // namespace
