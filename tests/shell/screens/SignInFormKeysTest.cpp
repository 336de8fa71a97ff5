// The sign-in form's own caret and its keyboard moves, as the first scene binds them: the caret
// blinks in a chosen field, gives way to the field's grey caret once typing starts, goes when the
// field is left; Tab moves between the fields, Return in the school field signs in.
#include <gtest/gtest.h>

#include "../AppScene.h"
#include "engine/input/HeadlessInput.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/EventSystem.h"

using namespace shelltest;

namespace {

const std::string kSchoolCaret = std::string(AppScene::kSchoolField) + "/Caret";
const std::string kUserCaret = std::string(AppScene::kUserField) + "/Caret";

struct SignInForm : ::testing::Test {
    void SetUp() override {
        FreshProcess();
        app = std::make_unique<AppScene>();
        app->world.Step();
        auto* vc = shell::ViewController::instance.get();
        vc->ChangeView(vc->SchoolSelectionScreen.get());
        app->world.Step();
    }
    void TearDown() override {
        app.reset();
        FreshProcess();
    }
    static engine::InputField* Field(const char* path) {
        return AppScene::Obj(path)->GetComponent<engine::InputField>();
    }
    static engine::Text* Caret(const std::string& path) {
        return AppScene::Obj(path)->GetComponent<engine::Text>();
    }
    static engine::GameObject* Selected() { return engine::EventSystem::currentSelectedGameObject(); }
    void Tap(engine::KeyCode key) {
        engine::HeadlessInput::TapKey(key);
        app->world.Step();
        app->world.Step();
        app->world.Step();
    }
    std::unique_ptr<AppScene> app;
};

TEST_F(SignInForm, TheCaretBlinksInTheChosenFieldUntilTypingStartsAndGoesWhenTheFieldIsLeft) {
    EXPECT_FALSE(Caret(kSchoolCaret)->enabled()) << "no caret before a field is chosen";
    Field(AppScene::kSchoolField)->Select();
    EXPECT_TRUE(Caret(kSchoolCaret)->enabled());
    app->world.RunFor(0.55f);
    EXPECT_FALSE(Caret(kSchoolCaret)->enabled()) << "half a second off";
    app->world.RunFor(0.5f);
    EXPECT_TRUE(Caret(kSchoolCaret)->enabled()) << "and on again";

    Field(AppScene::kSchoolField)->AppendText("Demo");
    EXPECT_FALSE(AppScene::Obj(kSchoolCaret)->activeSelf()) << "the field's own caret takes over";
    EXPECT_EQ(Field(AppScene::kSchoolField)->caretColor, engine::Color(0.6f, 0.6f, 0.6f, 1));
    app->world.RunFor(1.2f);
    EXPECT_FALSE(AppScene::Obj(kSchoolCaret)->activeSelf()) << "the blinking has stopped";

    Field(AppScene::kUserField)->Select();
    EXPECT_FALSE(Caret(kSchoolCaret)->enabled());
    EXPECT_TRUE(Caret(kUserCaret)->enabled());
    Field(AppScene::kSchoolField)->Select();
    EXPECT_FALSE(Caret(kUserCaret)->enabled());
}

TEST_F(SignInForm, TabMovesBetweenTheFieldsAndReturnInTheSchoolFieldSignsIn) {
    Field(AppScene::kSchoolField)->Select();
    app->world.Step();
    Tap(engine::KeyCode::Tab);
    EXPECT_EQ(Selected(), AppScene::Obj(AppScene::kUserField));
    EXPECT_TRUE(Field(AppScene::kUserField)->isFocused());
    Tap(engine::KeyCode::Tab);
    EXPECT_EQ(Selected(), AppScene::Obj(AppScene::kSchoolField)) << "and back, one move a press";
    EXPECT_FALSE(AppScene::Visible(AppScene::kBusyPage));

    Field(AppScene::kSchoolField)->AppendText("Demo School");
    Tap(engine::KeyCode::Return);
    EXPECT_TRUE(AppScene::Visible(AppScene::kBusyPage)) << "the sign-in has started";
}

TEST_F(SignInForm, KeysStruckFasterThanFramesLandInTheFieldTheyWereTypedInto) {
    // A fast typist (or a paste): the school, Tab, the user name, Tab and the school again, all
    // struck before the next frame, as a window delivers them. Each letter lands in the field it
    // was typed into, in order; the second school replaces the first, as a chosen field does.
    auto step = [&] { app->world.Step(); };
    ASSERT_TRUE(engine::UiTestDriver::ClickUI(AppScene::Obj(AppScene::kSchoolField), step));
    app->world.Step();
    ASSERT_TRUE(Field(AppScene::kSchoolField)->isFocused());
    const struct {
        const char* typed;
        const char* school;
        const char* user;
        const char* selected;
    } cases[] = {
        {"Demo School\tstudent one", "Demo School", "student one", AppScene::kUserField},
        {"\tDemo Schoolx\b", "Demo School", "student one", AppScene::kSchoolField},
        {"\tstudent two\tDemo", "Demo", "student two", AppScene::kSchoolField},
    };
    for (const auto& c : cases) {
        engine::HeadlessInput::StrikeKeys(c.typed);
        for (int i = 0; i < 200 && engine::HeadlessInput::PendingFrames() > 0; ++i) app->world.Step();
        app->world.Step();
        EXPECT_EQ(Field(AppScene::kSchoolField)->text(), c.school) << c.typed;
        EXPECT_EQ(Field(AppScene::kUserField)->text(), c.user) << c.typed;
        EXPECT_EQ(Selected(), AppScene::Obj(c.selected)) << c.typed;
    }
}

}  // namespace
