/*
 * Keeps a sorting board in the scene, moves its cards and scores them. A card's parent is the only
 * record of its placement: DragHandeler1 lifts the card onto the drag layer, Slot::Take makes it a
 * child of the slot, and Inventory::HasChanged rebuilds its two name lists from the slots'
 * children. Card and slot meet through the static itemBeingDragged, so OnDrop has to run before
 * OnEndDrag clears it. Submit collects the lists again and lets Score choose the dialog.
 */
#include "experiments/physics/forces/Quiz.h"

#include <algorithm>
#include <functional>

#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/forces/InstructionsController.h"
#include "experiments/physics/forces/SceneHandler.h"

namespace forces {

using engine::Vector3;

// The new copy raises the holder's child count from 0 to 1, so the next frame returns early and
// only one board is built.
void QuizController::Update() {
    if (!sceneHandler) return;
    engine::GameObject* holder = sceneHandler->_obj_6_Quiz_objects_Empty.get();
    engine::GameObject* board = sceneHandler->_obj_6_Quiz_objects.get();
    if (!holder || !board || holder->transform()->childCount() > 0) return;
    engine::GameObject* copy = engine::Instantiate(board, holder->transform(), false);
    copy->SetActive(true);
    if (gameObject_1) {
        engine::Transform* pose = gameObject_1->transform();
        // Local values are copied, so they apply relative to the holder; the transform above
        // gameObject_1 plays no part.
        copy->transform()->localPosition = pose->localPosition;
        copy->transform()->localRotation = pose->localRotation;
        copy->transform()->localScale = pose->localScale;
    }
}

// Names must match the key exactly. An area with no cards passes, since all_of is true for an
// empty range: "Swing" alone under contact gives AllRight, while "Swing" alone under non-contact
// gives SomeWrong.
QuizVerdict Score(const std::vector<std::string>& contact, const std::vector<std::string>& noncontact) {
    auto right = [](const std::vector<std::string>& placed, const std::vector<std::string>& key) {
        return std::all_of(placed.begin(), placed.end(),
                           [&](const std::string& n) { return std::find(key.begin(), key.end(), n) != key.end(); });
    };
    // Tested first, because two empty lists would pass both checks below and come out as AllRight.
    if (contact.empty() && noncontact.empty()) return QuizVerdict::NothingPlaced;
    return right(contact, Inventory::kContact) && right(noncontact, Inventory::kNonContact) ? QuizVerdict::AllRight
                                                                                            : QuizVerdict::SomeWrong;
}

void Inventory::Awake() {
    Thin::Awake();
    contactforce = kContact;
    noncontactforce = kNonContact;
}

void Inventory::Start() { HasChanged(); }

void Inventory::HasChanged() {
    auto collect = [](engine::GameObject* area, std::vector<std::string>& into) {
        // Cleared before the null check, so a missing area leaves an empty list and not the names
        // of the previous pass.
        into.clear();
        if (!area) return;
        engine::Transform* t = area->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (Slot* s = t->GetChild(i)->gameObject()->GetComponent<Slot>())
                if (engine::GameObject* card = s->item()) into.push_back(card->name);
    };
    collect(slots.get(), contactforcearrayList);
    collect(slots_noncontact.get(), noncontactforcearrayList1);
}

void Inventory::Button_submit() {
    // The cards where they are now: one taken out of a slot since the last drop is not scored.
    HasChanged();
    auto count = [](const std::vector<std::string>& placed, const std::vector<std::string>& key) {
        return static_cast<int>(std::count_if(placed.begin(), placed.end(), [&](const std::string& n) {
            return std::find(key.begin(), key.end(), n) != key.end();
        }));
    };
    // With three contact cards placed and one of them wrong, contactforce_c is 2 and
    // contactforce_s is 3. The verdict below doesn't read these counters; it works from the two
    // lists.
    contactforce_c = count(contactforcearrayList, contactforce);
    noncontactforce_c1 = count(noncontactforcearrayList1, noncontactforce);
    contactforce_s = static_cast<int>(contactforcearrayList.size());
    noncontactforce_s1 = static_cast<int>(noncontactforcearrayList1.size());
    InstructionsController::Gate(202, "_203", {TourControl::Zoom}, 203);
    switch (Score(contactforcearrayList, noncontactforcearrayList1)) {
        case QuizVerdict::NothingPlaced:
            kit::Show(DialogboxCorrect1, true);
            break;
        case QuizVerdict::AllRight:
            kit::Show(DialogboxCorrect, true);
            break;
        case QuizVerdict::SomeWrong:
            kit::Show(Dialogbox, true);
            break;
    }
}

void Inventory::Button_viewanswer() {
    kit::Show(Dialogbox, false);
    kit::Show(Dialogboxanswer, true);
}

void Inventory::Button_cancel() { kit::Show(Dialogboxanswer, false); }

void Inventory::Button_Close() {
    kit::Show(DialogboxCorrect, false);
    kit::Show(DialogboxCorrect1, false);
}

void Inventory::Button_String(const std::string& msg) {
    if (buttontext) buttontext->text = msg;
}

// Occupancy is read from the hierarchy, so a card dragged onto another parent frees its slot
// without any call to the slot.
engine::GameObject* Slot::item() const {
    engine::Transform* t = transform();
    return t->childCount() > 0 ? t->GetChild(0)->gameObject() : nullptr;
}

void Slot::OnDrop(engine::PointerEventData&) { Take(DragHandeler1::itemBeingDragged.get()); }

bool Slot::Take(engine::GameObject* card) {
    // The occupancy test has to come before SetParent: afterwards the card itself would be the
    // slot's item.
    if (item() || !card) return false;
    card->transform()->SetParent(transform(), true);
    // The card is moved by the distance between the two centres, so its pivot doesn't matter. With
    // the slot centred at (520, 260) and the card at (400, 300), it shifts by (120, -40).
    const engine::Vector2 d = engine::RectTransformUtility::ScreenCenter(transform()) -
                              engine::RectTransformUtility::ScreenCenter(card->transform());
    card->transform()->SetPosition(card->transform()->position() + Vector3(d.x, d.y, 0));
    // The has-changed notice, upwards: the first inventory above the slot collects the areas.
    for (engine::Transform* t = transform(); t; t = t->parent())
        if (Inventory* inv = t->gameObject()->GetComponent<Inventory>()) {
            inv->HasChanged();
            break;
        }
    InstructionsController::Gate(201, "_202", {TourControl::Zoom}, 202);
    return true;
}

// Walks the contact key first, then the non-contact one, and stops after one successful Take. The
// keys are the lists Awake fills, so it finds nothing to place before that. A full area doesn't
// end the search; the other one is still tried.
bool Inventory::PlaceOneRight() {
    std::function<engine::GameObject*(engine::Transform*, const std::string&)> find =
        [&](engine::Transform* t, const std::string& name) -> engine::GameObject* {
        // Depth first from the inventory down: the first object with the name is used, so cards
        // are found on the drag layer too if that layer lies below the inventory.
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Transform* c = t->GetChild(i);
            if (c->gameObject()->name == name) return c->gameObject();
            if (engine::GameObject* g = find(c, name)) return g;
        }
        return nullptr;
    };
    for (const auto* key : {&contactforce, &noncontactforce}) {
        engine::GameObject* area = (key == &contactforce ? slots : slots_noncontact).get();
        if (!area) continue;
        for (const std::string& name : *key) {
            engine::GameObject* card = find(transform(), name);
            engine::Transform* parent = card ? card->transform()->parent() : nullptr;
            // A card in any slot counts as placed, even in the wrong area, and is left there.
            if (!card || (parent && parent->gameObject()->GetComponent<Slot>())) continue;
            engine::Transform* a = area->transform();
            for (int i = 0; i < a->childCount(); ++i)
                if (Slot* s = a->GetChild(i)->gameObject()->GetComponent<Slot>(); s && s->Take(card)) return true;
        }
    }
    return false;
}

void DragHandeler1::OnBeginDrag(engine::PointerEventData&) {
    itemBeingDragged = engine::Ref<engine::GameObject>(gameObject());
    // Where it was, as a point on the screen (its centre): the way back.
    const engine::Vector2 c = engine::RectTransformUtility::ScreenCenter(transform());
    startPosition = Vector3(c.x, c.y, 0);
    // Recorded before the card moves to the drag layer; OnEndDrag compares against it to tell
    // whether the parent has changed.
    startParent = engine::Ref<engine::Transform>(transform()->parent());
    if (_test_gameObject) transform()->SetParent(_test_gameObject->transform(), true);
    // Lets the pointer's raycast pass through the card to the slot beneath it; OnEndDrag turns it
    // on again so the card can be picked up once more.
    if (auto* g = gameObject()->GetComponent<engine::CanvasGroup>()) g->blocksRaycasts = false;
}

void DragHandeler1::OnDrag(engine::PointerEventData& eventData) {
    // Under a screen canvas a world point is a screen point; the card follows while the pointer is
    // on the board, and stays at its last place there when the pointer leaves it.
    vector3 = Vector3(eventData.position.x, eventData.position.y, 0);
    engine::Transform* area = _test_gameObject ? _test_gameObject->transform() : nullptr;
    if (!area || engine::RectTransformUtility::RectangleContainsScreenPoint(static_cast<engine::RectTransform*>(area),
                                                                           eventData.position))
        transform()->SetPosition(vector3);
}

void DragHandeler1::OnEndDrag(engine::PointerEventData&) {
    itemBeingDragged = {};
    if (auto* g = gameObject()->GetComponent<engine::CanvasGroup>()) g->blocksRaycasts = true;
    engine::Transform* parent = transform()->parent();
    auto centreAt = [&](engine::Vector2 to) {
        const engine::Vector2 d = to - engine::RectTransformUtility::ScreenCenter(transform());
        transform()->SetPosition(transform()->position() + Vector3(d.x, d.y, 0));
    };
    // A slot as parent means a drop was taken, or the card never left its slot. Otherwise a
    // changed parent sends the card back to its starting point on the screen; only its position is
    // restored, not its parent. With the parent unchanged, the card stays where it was let go.
    if (parent && parent->gameObject()->GetComponent<Slot>())
        centreAt(engine::RectTransformUtility::ScreenCenter(parent));  // as the slot lays out its card
    else if (parent != startParent.get())
        centreAt({startPosition.x, startPosition.y});
}

void DragHandeler1::OnPointerEnter(engine::PointerEventData&) {
    if (!DisplayMesssage) return;
    if (DisplayMesssageTitle) DisplayMesssageTitle->text = gameObject()->name;
    DisplayMesssage->SetActive(true);
}

void DragHandeler1::OnPointerExit(engine::PointerEventData&) { kit::Show(DisplayMesssage, false); }

}  // namespace forces
