/*
 * Checks the state of UI components rather than their reaction to the pointer: fields loaded from
 * a scene file, copies made by Instantiate, rectangle arithmetic, canvas scaling and the list of
 * visible texts. The loading tests step the world once before reading, while the rectangle test
 * builds its objects in code and reads the boxes without a step. The rich text cases at the end
 * need no world.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ColorFillEffect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/TMP_Dropdown.h"
#include "engine/ui/TMP_InputField.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/TextMeshPro.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::RectTransformUtility;
using engine::Vector2;

namespace {

// Gives null both when the path finds no object and when the object lacks the component. Most
// callers use the result directly, so a path must match the fixture exactly.
template <class T>
T* Get(const char* path) {
    GameObject* go = GameObject::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
}

struct UiSceneTest : ::testing::Test {
    // One test asserts that loading leaves this list empty, so it has to start that way.
    void SetUp() override { uitest::Heard().clear(); }
    engine::testkit::TestWorld world;
};

TEST_F(UiSceneTest, EveryComponentLoadsFromASceneFileWithItsFields) {
    auto r = world.LoadSceneFile(std::string(QUILLET_SOURCE_DIR) + "/tests/engine/ui/fixtures/AllUi.json");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    // Looks for fields in the fixture that a component did not recognise, which the load result
    // alone need not reveal.
    EXPECT_FALSE(world.log().Contains("has no field"));

    auto* canvas = Get<engine::Canvas>("Canvas");
    EXPECT_EQ(canvas->sortingOrder, 3);
    EXPECT_EQ(canvas->planeDistance, 50);
    // Width and height both give a ratio of 2, so the result does not depend on how the scaler
    // weighs them.
    EXPECT_FLOAT_EQ(canvas->scaleFactor, 2.f) << "1920x1080 against 960x540";
    EXPECT_FLOAT_EQ(Get<engine::CanvasGroup>("Canvas")->alpha, 0.9f);

    auto* logo = Get<engine::Image>("Canvas/Logo");
    EXPECT_FALSE(logo->raycastTarget);
    // Colours are compared exactly, so the loaded green must be the same float as 128 / 255, about
    // 0.502.
    EXPECT_EQ(logo->color, (engine::Color{1, 128 / 255.f, 0, 1}));
    ASSERT_TRUE(logo->sprite);
    EXPECT_EQ(logo->sprite->name, "logo");
    EXPECT_TRUE(logo->preserveAspect);
    auto* outline = Get<engine::Outline>("Canvas/Logo");
    EXPECT_EQ(outline->style, engine::Shadow::Style::Outline);
    EXPECT_EQ(outline->effectDistance, (Vector2{3, 3}));
    EXPECT_FALSE(outline->useGraphicAlpha);
    EXPECT_EQ(Get<engine::ColorFillEffect>("Canvas/Logo")->Apply(engine::Color::white()),
              engine::Color::black());

    auto* timer = Get<engine::Image>("Canvas/Timer");
    EXPECT_EQ(timer->type, engine::Image::Type::Filled);
    EXPECT_FLOAT_EQ(timer->fillAmount, 0.25f);
    EXPECT_EQ(timer->fillOrigin, 2);
    EXPECT_FALSE(timer->fillClockwise);
    EXPECT_EQ(Get<engine::Shadow>("Canvas/Timer")->style, engine::Shadow::Style::Outline8);

    auto* photo = Get<engine::RawImage>("Canvas/Photo");
    ASSERT_TRUE(photo->texture);
    EXPECT_EQ(photo->texture->name, "photo");
    EXPECT_EQ(photo->uvRect, (Rect{0, 0, 0.5f, 0.5f}));

    auto* title = Get<engine::Text>("Canvas/Title");
    EXPECT_EQ(title->text, "<b>Inference</b>");
    // The stored text keeps its tags; only the parsed form drops them.
    EXPECT_EQ(title->GetParsedText(), "Inference");
    EXPECT_EQ(title->fontSize, 32);
    EXPECT_EQ(title->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(title->font->name, "OpenSans");
    EXPECT_TRUE(Get<engine::TextMeshProUGUI>("Canvas/Body")->enableAutoSizing);

    auto* ok = Get<engine::Button>("Canvas/Ok");
    EXPECT_EQ(ok->colors.pressedColor, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    // Compares addresses: the reference in the scene must resolve to the very component on the
    // button's object, not to an equal copy.
    EXPECT_EQ(ok->targetGraphic.get(), Get<engine::Image>("Canvas/Ok"));
    EXPECT_EQ(ok->onClick.GetPersistentEventCount(), 1);

    auto* toggle = Get<engine::Toggle>("Canvas/Toggle");
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->group.get(), Get<engine::ToggleGroup>("Canvas/Group"));
    EXPECT_TRUE(Get<engine::ToggleGroup>("Canvas/Group")->allowSwitchOff);

    auto* zoom = Get<engine::Slider>("Canvas/Zoom");
    EXPECT_EQ(zoom->minValue, -40);
    // The loaded value has been rounded, so 13 can be compared exactly even though it is a float
    // setting in the scene.
    EXPECT_EQ(zoom->value(), 13) << "whole numbers round the scene value";
    EXPECT_EQ(zoom->direction, engine::Slider::Direction::BottomToTop);

    auto* bar = Get<engine::Scrollbar>("Canvas/Bar");
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_FLOAT_EQ(bar->size, 0.5f);
    auto* list = Get<engine::ScrollRect>("Canvas/List");
    EXPECT_FALSE(list->horizontal);
    EXPECT_EQ(list->scrollSensitivity, 2);
    EXPECT_EQ(list->verticalScrollbar.get(), bar);
    // The content reference must lead to the transform of the list's own child object.
    EXPECT_EQ(list->content.get(), GameObject::Find("Canvas/List/Content")->transform());

    auto* liquid = Get<engine::TMP_Dropdown>("Canvas/Liquid");
    EXPECT_EQ(liquid->value(), 1);
    ASSERT_EQ(liquid->options.size(), 2u);
    EXPECT_EQ(liquid->options[1].image->name, "oil");
    // The dropdown writes the text of its selected option, index 1, into a separate caption
    // object.
    EXPECT_EQ(Get<engine::Text>("Canvas/Caption")->text, "Oil");

    auto* answer = Get<engine::TMP_InputField>("Canvas/Answer");
    EXPECT_EQ(answer->text(), "1234") << "scene text passes the limit";
    // The field's text must also reach the separate object that displays it.
    EXPECT_EQ(Get<engine::Text>("Canvas/AnswerText")->text, "1234");
    EXPECT_TRUE(answer->customCaretColor);
    EXPECT_EQ(Get<engine::InputField>("Canvas/Old")->text(), "x");
    EXPECT_TRUE(Get<engine::Dropdown>("Canvas/Old"));

    auto* sign = Get<engine::TextMesh>("Sign");
    EXPECT_EQ(sign->text, "12:00");
    EXPECT_FLOAT_EQ(sign->characterSize, 0.1f);
    EXPECT_EQ(Get<engine::TextMeshPro>("Label3D")->text, "Beaker");

    auto* es = Get<engine::EventSystem>("EventSystem");
    EXPECT_EQ(engine::EventSystem::current.get(), es);
    EXPECT_EQ(es->pixelDragThreshold, 5);
    // Being selected and having the focus are checked separately: the event system names the
    // object, and the field itself must report that it is focused.
    EXPECT_EQ(engine::EventSystem::currentSelectedGameObject(), GameObject::Find("Canvas/Answer"));
    EXPECT_TRUE(answer->isFocused()) << "the first selected field has the focus";
    EXPECT_TRUE(Get<engine::StandaloneInputModule>("EventSystem"));
    // Loading sets a toggle, sliders and a dropdown to their values, and none of that may count as
    // a change made by the user.
    EXPECT_TRUE(uitest::Heard().empty()) << "loading notifies nobody";
}

TEST_F(UiSceneTest, ClonesKeepFieldsAndRuntimeAssets) {
    auto r = world.LoadSceneFile(std::string(QUILLET_SOURCE_DIR) + "/tests/engine/ui/fixtures/AllUi.json");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    auto* logo = Get<engine::Image>("Canvas/Logo");
    // A texture made at run time has no asset file behind it, so a clone can only get it from the
    // live component, not by loading it again.
    auto picture = std::make_shared<engine::Texture2D>(8, 4);
    picture->name = "downloaded";
    auto made = engine::Sprite::Create(picture, Rect{0, 0, 8, 4}, {0.5f, 0.5f});
    // Timer and Photo now hold run-time assets while Logo keeps the sprite from the scene, so the
    // clone is tested with both kinds.
    Get<engine::Image>("Canvas/Timer")->sprite = made;
    Get<engine::RawImage>("Canvas/Photo")->texture = picture;

    GameObject* clone = engine::Instantiate(GameObject::Find("Canvas"), nullptr, true);
    ASSERT_TRUE(clone);
    // The children are looked up below the clone, because the original canvas still exists with
    // children of the same names.
    auto* t = clone->transform();
    EXPECT_EQ(t->Find("Logo")->gameObject()->GetComponent<engine::Image>()->sprite, logo->sprite);
    EXPECT_EQ(t->Find("Timer")->gameObject()->GetComponent<engine::Image>()->sprite, made);
    EXPECT_EQ(t->Find("Photo")->gameObject()->GetComponent<engine::RawImage>()->texture, picture);
    // A plain value must be copied as well: 13 is the value after rounding.
    EXPECT_EQ(t->Find("Zoom")->gameObject()->GetComponent<engine::Slider>()->value(), 13);
    auto* dd = t->Find("Liquid")->gameObject()->GetComponent<engine::TMP_Dropdown>();
    EXPECT_EQ(dd->value(), 1);
    EXPECT_EQ(dd->options[0].text, "Water");
    EXPECT_TRUE(t->Find("Toggle")->gameObject()->GetComponent<engine::Toggle>()->isOn());
}

TEST_F(UiSceneTest, ScreenBoxesFollowAnchorsPivotScaleAndCanvas) {
    // Sides that differ, and differ from the usual 1920x1080, make a swapped axis or a fixed size
    // show up in the results.
    engine::Screen::SetResolution(1000, 500);
    struct Case {
        const char* name;
        float canvasScale;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        float scale;
        Rect expected;
    };
    // Expected boxes are in pixels with the origin at the bottom left. In "offset" the centre is
    // (500 + 100, 250 - 50) = (600, 200), less half the size gives (550, 175). In "stretched" the
    // size is added to the anchored span: 1000 - 20 = 980. In "canvas scale" both offset and size
    // double: the centre is 500 + 2 * 50 = 600 and the width 200, so x starts at 500.
    const Case cases[] = {
        {"centred", 1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 1, {450, 225, 100, 50}},
        {"offset",
         1,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, -50},
         {100, 50},
         1,
         {550, 175, 100, 50}},
        {"bottom-left corner", 1, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, 1, {10, 20, 100, 50}},
        {"top-right pivot", 1, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, 1, {900, 450, 100, 50}},
        {"stretched", 1, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, 1, {10, 10, 980, 480}},
        {"stretched across", 1, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 40}, 1, {0, 230, 1000, 40}},
        {"scaled", 1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 2, {400, 200, 200, 100}},
        {"canvas scale",
         2,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {50, 0},
         {100, 50},
         1,
         {500, 200, 200, 100}},
        {"canvas scale stretched", 2, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, {0, 0, 1000, 500}},
    };
    for (const Case& c : cases) {
        GameObject* root = GameObject::CreateUI("Canvas");
        root->AddComponent<engine::Canvas>()->scaleFactor = c.canvasScale;
        GameObject* el = GameObject::CreateUI("El");
        // The element must sit under the canvas before it is measured, since its anchors refer to
        // the parent's rectangle.
        el->transform()->SetParent(root->transform(), false);
        auto* rt = dynamic_cast<RectTransform*>(el->transform());
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        rt->localScale = {c.scale, c.scale, 1};
        // No step comes between setting the fields and this call, so the box has to follow from
        // the current values.
        Rect got = RectTransformUtility::ScreenRect(rt);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f) << c.name;
        EXPECT_NEAR(got.width, c.expected.width, 1e-3f) << c.name;
        EXPECT_NEAR(got.height, c.expected.height, 1e-3f) << c.name;
        Vector2 centre{c.expected.x + c.expected.width / 2, c.expected.y + c.expected.height / 2};
        EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, centre)) << c.name;
        // One pixel left of the box at mid height must already be outside.
        EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {c.expected.x - 1, centre.y}))
            << c.name;
        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, centre, nullptr, local));
        Rect lr = RectTransformUtility::LocalRect(rt);
        // The screen centre has to map to the middle of the local rectangle for any pivot and
        // scale. The middle is computed from LocalRect because with a corner pivot it is not (0,
        // 0).
        EXPECT_NEAR(local.x, lr.x + lr.width / 2, 1e-3f) << c.name;
        // Removed at once, so that the next case does not start with a second canvas of the same
        // name.
        engine::DestroyImmediate(root);
    }
    // A rotated element: a quarter turn swaps its box's sides.
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<engine::Canvas>();
    GameObject* el = GameObject::CreateUI("Turned");
    el->transform()->SetParent(root->transform(), false);
    auto* rt = dynamic_cast<RectTransform*>(el->transform());
    rt->sizeDelta = {100, 20};
    rt->localRotation = engine::Quaternion::Euler(0, 0, 90);
    Rect got = RectTransformUtility::ScreenRect(rt);
    EXPECT_NEAR(got.width, 20, 1e-3f);
    EXPECT_NEAR(got.height, 100, 1e-3f);
    // The turned box covers x 490 to 510 and y 200 to 300. (500, 290) is inside only because of
    // the turn, and (540, 250) would be inside only without it.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {500, 290}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {540, 250}));
    // World-space canvases have no screen box headless.
    root->GetComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    Rect none;
    EXPECT_FALSE(RectTransformUtility::GetScreenRect(rt, none));
    // The resolution is set through a static call, not on the fixture's world, so the size other
    // tests reckon with is put back.
    engine::Screen::SetResolution(1920, 1080);
}

TEST_F(UiSceneTest, CanvasScalerMatchesWidthOrHeight) {
    engine::Screen::SetResolution(1920, 1080);
    GameObject* root = GameObject::CreateUI("Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // The two axes disagree on purpose: 1920 / 960 = 2 for the width and 1080 / 1080 = 1 for the
    // height.
    scaler->referenceResolution = {960, 1080};
    struct Case {
        float match, expected;
    };
    // Match 0 takes the width's ratio and 1 the height's. Halfway the result is the geometric
    // mean, sqrt(2 * 1), about 1.414, and not the average 1.5.
    for (Case c : {Case{0, 2}, Case{1, 1}, Case{0.5f, std::sqrt(2.f)}}) {
        scaler->matchWidthOrHeight = c.match;
        // The scaler writes the canvas's scaleFactor during a step, so a new match value shows
        // only afterwards.
        world.Step();
        EXPECT_NEAR(canvas->scaleFactor, c.expected, 1e-4f) << c.match;
    }
}

TEST_F(UiSceneTest, VisibleTextsListWhatTheStudentSees) {
    auto r = world.LoadSceneText(
        "{'objects':[{'id':1,'name':'Canvas','rect':{'anchorMin':[0,0],'anchorMax':[1,1],'sizeDelta':[0,0]},"
        "'components':[{'type':'Canvas'}],'children':["
        "{'name':'Shown','components':[{'type':'Text','text':'<b>Hello</b>'}]},"
        "{'name':'Off','components':[{'type':'Text','text':'disabled','enabled':false}]},"
        "{'name':'Hidden','active':false,'components':[{'type':'Text','text':'inactive'}]},"
        "{'name':'Clear','components':[{'type':'Text','text':'transparent','color':[1,1,1,0]}]},"
        "{'name':'Faded','components':[{'type':'CanvasGroup','alpha':0}],'children':["
        "  {'name':'Inner','components':[{'type':'TextMeshProUGUI','text':'in a faded group'}]}]},"
        "{'name':'Half','components':[{'type':'CanvasGroup','alpha':0.5}],'children':["
        "  {'name':'Inner','components':[{'type':'TextMeshProUGUI','text':'half'}]}]}]},"
        "{'name':'Off Canvas','components':[{'type':'Canvas','enabled':false}],'children':["
        "  {'name':'T','components':[{'type':'Text','text':'canvas off'}]}]},"
        "{'name':'Loose','components':[{'type':'Text','text':'no canvas'}]},"
        "{'name':'Sign','components':[{'type':'TextMesh','text':'3D sign'}]}]}");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    std::vector<std::string> seen;
    // Path and text are joined so that one comparison covers which texts are listed, where they
    // are and in what order.
    for (auto& v : engine::UiTestDriver::VisibleTexts()) seen.push_back(v.path + "=" + v.text);
    // Of the nine texts three remain. A disabled component, an inactive object, a colour with
    // alpha 0, a parent group with alpha 0, a disabled canvas and a missing canvas each hide one.
    // Half alpha still counts as visible, a TextMesh needs no canvas, and the text is listed with
    // its tags.
    EXPECT_EQ(seen, (std::vector<std::string>{"Canvas/Shown=<b>Hello</b>", "Canvas/Half/Inner=half",
                                              "Sign=3D sign"}));
}

TEST(RichTextTest, TagsAreStrippedForReading) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only real tags go. In "a < b and c > d" the part between the signs looks like a tag but must
    // stay, as must a lone "<" at the end. An opening tag is removed even when it is never closed.
    for (Case c :
         {Case{"<b>Inference</b>", "Inference"}, Case{"<color=#FF0000>hot</color> water", "hot water"},
          Case{"<size=20>big</size>", "big"}, Case{"a < b and c > d", "a < b and c > d"}, Case{"1<2", "1<2"},
          Case{"<i>open", "open"}, Case{"x <", "x <"}}) {
        EXPECT_EQ(engine::Text::StripRichText(c.in), c.out) << c.in;
    }
}

}  // namespace
