/*
 * Acts on screen elements as a user would and reports what is visible. Clicks and drags first
 * apply pending layout, then measure the target's box, test what lies on top at its centre, send
 * headless pointer input and step frames to play it out. Typing and drop-down choices call the
 * controls directly and step nothing. The text listing walks the scene trees and reads only.
 */
#include "engine/testing/UiTestDriver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/HeadlessInput.h"
#include "engine/player/Player.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInputSystem.h"

namespace engine {

namespace {
// A given step function takes precedence over the current player; with neither, a warning is
// logged and no frame passes.
void StepOnce(const UiTestDriver::Step& step) {
    if (step)
        step();
    else if (Player* p = Player::Current())
        p->Step();
    else
        Log::Warning("UiTestDriver: no player to step");
}

// A hit on a descendant counts as the target, so a label drawn over its own button does not block
// it.
bool Covers(GameObject* target, Vector2 at) {
    GameObject* top = UiTestDriver::HitAt(at);
    return top && (top == target || top->transform()->IsChildOf(target->transform()));
}

// A student scrolls a list to an entry before clicking it: each vertical scroll view holding the
// target is moved so that the target's box lies inside its viewport.
void ScrollIntoView(GameObject* target) {
    // Works outwards from the innermost scroll view, measuring anew at each level because the
    // inner ones may have moved the target.
    for (Transform* t = target->transform()->parent(); t; t = t->parent()) {
        auto* scroll = t->gameObject()->GetComponent<ScrollRect>();
        if (!scroll || !scroll->isActiveAndEnabled() || !scroll->vertical || !scroll->content) continue;
        Transform* view = scroll->viewport ? static_cast<Transform*>(scroll->viewport.get()) : t;
        Rect v, r, c;
        auto measure = [&] {
            return RectTransformUtility::GetScreenRect(view, v) &&
                   RectTransformUtility::GetScreenRect(target->transform(), r) &&
                   RectTransformUtility::GetScreenRect(scroll->content.get(), c);
        };
        // Half a pixel of slack keeps rounding from making a target flush with the edge count as
        // outside.
        auto inside = [&] { return r.y >= v.y - 0.5f && r.y + r.height <= v.y + v.height + 0.5f; };
        // Content no taller than the viewport has nothing to scroll, and would make the divisor
        // below zero or negative.
        if (!measure() || inside() || c.height <= v.height) continue;
        // The distance between centres as a share of the scroll range: a viewport centre of 200, a
        // target centre of 400, content 600 high and a viewport 200 high give (200 - 400) / (600 -
        // 200) = -0.5.
        float off = (v.y + v.height / 2 - (r.y + r.height / 2)) / (c.height - v.height);
        float from = scroll->verticalNormalizedPosition();
        // Which way the content moves for a smaller position depends on the screen's y axis: try both.
        for (float n : {from - off, from + off}) {
            // Both tries start from the original position: from 1 with an offset of -0.5, the
            // first is 1.5, clamped to 1, and the second is 0.5.
            scroll->set_verticalNormalizedPosition(std::clamp(n, 0.f, 1.f));
            if (measure() && inside()) break;
        }
    }
}

void CollectTexts(GameObject* go, std::vector<VisibleText>& out) {
    // An inactive object ends the walk for its whole subtree.
    if (!go->activeInHierarchy()) return;
    for (Text* t : go->GetComponents<Text>()) {
        if (!t->isActiveAndEnabled()) continue;
        // World text is judged by its own colour alone; screen text must also be drawn and keep
        // some alpha in its visible colour.
        bool shown = t->isWorldText() ? t->color.a > 0 : (t->IsDrawn() && t->VisibleColor().a > 0);
        if (shown) out.push_back({go->transform()->GetPath(), t->text, t});
    }
    for (Transform* c : go->transform()->children()) CollectTexts(c->gameObject(), out);
}
}  // namespace

GameObject* UiTestDriver::HitAt(Vector2 p) {
    // Code run between frames may have added to a group; aim where the next frame puts things.
    HorizontalOrVerticalLayoutGroup::ApplyAll();
    std::vector<RaycastResult> hits;
    UiInputSystem::Raycast(p, hits);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool UiTestDriver::ClickUI(GameObject* target, const Step& step) {
    // Layout has to settle before scrolling and measuring, or the click would aim at an outdated
    // box.
    HorizontalOrVerticalLayoutGroup::ApplyAll();
    if (target) ScrollIntoView(target);
    Rect r;
    if (!target || !RectTransformUtility::GetScreenRect(target->transform(), r)) {
        Log::Warning("ClickUI: " +
                     (target ? "'" + target->name + "' has no box on the screen" : std::string("no target")));
        return false;
    }
    Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
    // A student cannot click what lies outside the window (a card slid past the edge).
    if (c.x < 0 || c.y < 0 || c.x >= static_cast<float>(Screen::width()) ||
        c.y >= static_cast<float>(Screen::height())) {
        Log::Warning("ClickUI: '" + target->name + "' lies outside the screen");
        return false;
    }
    // Asked before the click, because the click's listeners may hide, move or destroy the target.
    bool reached = Covers(target, c);
    HeadlessInput::Click(c);
    // One frame for the press and one for the release.
    StepOnce(step);
    StepOnce(step);
    return reached;
}

bool UiTestDriver::DragUI(GameObject* target, Vector2 by, int frames, const Step& step) {
    HorizontalOrVerticalLayoutGroup::ApplyAll();
    Rect r;
    if (!target || !RectTransformUtility::GetScreenRect(target->transform(), r)) return false;
    Vector2 c{r.x + r.width / 2, r.y + r.height / 2};
    bool reached = Covers(target, c);
    // A count of zero or less becomes one, so the drag has at least one frame of movement.
    frames = std::max(frames, 1);
    HeadlessInput::Drag(c, c + by, frames);
    for (int i = 0; i < frames + 2; ++i) StepOnce(step);
    return reached;
}

bool UiTestDriver::DragUITo(GameObject* target, GameObject* onto, int frames, const Step& step) {
    HorizontalOrVerticalLayoutGroup::ApplyAll();
    Rect from, to;
    if (!target || !onto || !RectTransformUtility::GetScreenRect(target->transform(), from) ||
        !RectTransformUtility::GetScreenRect(onto->transform(), to))
        return false;
    // The offset runs from centre to centre: a centre at (50, 40) and one at (200, 100) give (150,
    // 60).
    Vector2 by{to.x + to.width / 2 - (from.x + from.width / 2),
               to.y + to.height / 2 - (from.y + from.height / 2)};
    return DragUI(target, by, frames, step);
}

bool UiTestDriver::TypeInto(InputField* field, const std::string& text) {
    if (!field || !field->isActiveAndEnabled() || !field->IsInteractable()) return false;
    field->Select();
    field->ActivateInputField();
    if (!field->isFocused()) return false;
    // Appending an empty text types nothing, so a backspace on the selection made by focusing is
    // what empties the field.
    if (text.empty() && !field->text().empty()) field->ProcessTypedChar('\b');
    field->AppendText(text);
    // Clears the selection only while this field still holds it; a listener that ran during typing
    // may have selected something else, which is left alone.
    if (EventSystem::currentSelectedGameObject() == field->gameObject())
        EventSystem::SetSelectedGameObject(nullptr);
    field->DeactivateInputField();
    return true;
}

bool UiTestDriver::ChooseOption(Dropdown* dropdown, int index) {
    // Checked before opening, so a bad index leaves the drop-down as it was.
    if (!dropdown || index < 0 || index >= static_cast<int>(dropdown->options.size())) return false;
    dropdown->Show();
    if (!dropdown->IsExpanded()) return false;
    dropdown->Choose(index);
    return true;
}

std::vector<VisibleText> UiTestDriver::VisibleTexts() {
    std::vector<VisibleText> out;
    World* w = World::CurrentOrNull();
    if (!w) return out;
    for (auto& s : w->Scenes())
        for (GameObject* root : s->roots) CollectTexts(root, out);
    // Roots of the persistent scene are listed after those of all the other scenes.
    for (GameObject* root : w->PersistentScene().roots) CollectTexts(root, out);
    return out;
}

}  // namespace engine
