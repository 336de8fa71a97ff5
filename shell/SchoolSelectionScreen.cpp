#include "shell/SchoolSelectionScreen.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "shell/ApplicationUI.h"

namespace shell {
namespace {

engine::Text* CaretOf(engine::GameObject* go) {
    if (!go) return nullptr;
    auto* caret = go->transform()->Find("Caret");
    return caret ? caret->gameObject()->GetComponent<engine::Text>() : nullptr;
}

engine::InputField* FieldOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetComponentInParent<engine::InputField>() : nullptr;
}

}  // namespace

void SchoolSelectionScreen::Awake() {
    UIView::Awake();
    instance = this;
}

engine::Routine SchoolSelectionScreen::Blink(engine::Ref<engine::Text> caret) {
    while (caret) {
        caret->set_enabled(true);
        co_await engine::WaitForSeconds(0.5f);
        if (!caret) break;
        caret->set_enabled(false);
        co_await engine::WaitForSeconds(0.5f);
    }
}

void SchoolSelectionScreen::EnableCaretSign(engine::GameObject* parentGO) {
    engine::Text* caret = CaretOf(parentGO);
    if (!caret) return;
    caret->set_enabled(true);
    StopCoroutine(blink_);
    blink_ = StartCoroutine(Blink(caret));
}

void SchoolSelectionScreen::DisableCaretSign(engine::Text* blinkingObject) {
    StopCoroutine(blink_);
    if (!blinkingObject) return;
    if (auto* parent = blinkingObject->transform()->parent())
        if (auto* caret = CaretOf(parent->gameObject())) caret->set_enabled(false);
    blinkingObject->set_enabled(false);
}

void SchoolSelectionScreen::ChangeCaretPosition() {
    for (const auto* text : {&userName, &schoolName}) {
        engine::InputField* field = FieldOf(*text);
        if (!field || !field->isFocused()) continue;
        StopCoroutine(blink_);
        if (auto* caret = CaretOf(field->gameObject())) caret->gameObject()->SetActive(false);
        field->caretColor = engine::Color(0.6f, 0.6f, 0.6f, 1.f);
    }
}

void SchoolSelectionScreen::ChangeFocusToSchoolName() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Tab))
        if (auto* field = FieldOf(schoolName)) field->Select();
}

void SchoolSelectionScreen::ChangeFocusToUserName() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Tab))
        if (auto* field = FieldOf(userName)) field->Select();
    if (engine::Input::GetKeyUp(engine::KeyCode::Return))
        if (ApplicationUI::instance) ApplicationUI::instance->Login();
}

void SchoolSelectionScreen::ClearUserName() {
    if (auto* field = FieldOf(userName))
        field->set_text("");
    else if (userName)
        userName->text.clear();
}

void SchoolSelectionScreen::ClearSchoolName() {}

void SchoolSelectionScreen::ClearErrorMessage() {
    ChangeCaretPosition();
    if (ApplicationUI::internetAvailable && internetErrorMessage)
        internetErrorMessage->gameObject()->SetActive(false);
}

}  // namespace shell
