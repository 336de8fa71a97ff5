#pragma once
// What every gas-law activity does the same way: an action is a guidance step outside the tour and
// the next instruction card in it; controls are locked and freed by their button and their click
// collider; the lists the tour's card gates address by position are read with a bounds check that
// names the list, the entry and the asker.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"

namespace engine {
class Button;
class Selectable;
}  // namespace engine

namespace kit::gaslaw {

// The lab on `bus` runs its guided tour (its main camera controller's flag).
bool TourOn(const std::string& bus);
// ... and the lab's gas-law activities are part of it (a lab whose tour leaves them out runs them free).
bool TourOn(const std::string& bus, const GasLawProfile& lab);
// Outside the tour: guidance step `step` reached; in it: the next instruction card.
void Reached(const std::string& bus, const char* step, const GasLawProfile& lab);
// Guidance step `step` reached, where the lab's guidance has the family's steps.
void Report(const GasLawProfile& lab, const char* step);
// The next instruction card (when the scene has cards).
void NextCard();
// The current card's wait, or `fallback` when it has none (or there is no card).
float CardWait(float fallback);
// The current card's number (-1 before the first or without cards).
int CardNumber();

void Usable(engine::Selectable* s, bool on);
// The object's button (if it has one) and its box collider (if it has one).
void Lock(engine::GameObject* go, bool usable);
void ColliderOn(engine::GameObject* go, bool on);

// Entry k of a list, or null with a diagnostic naming the list and who asked.
template <class T>
T* Entry(const std::vector<engine::Ref<T>>& list, int k, const char* list_name, const char* who);
void EntryButton(const std::vector<engine::Ref<engine::GameObject>>& list, int k, bool on,
                 const char* list_name, const char* who);
void EntryButton(const std::vector<engine::Ref<engine::Button>>& list, int k, bool on, const char* list_name,
                 const char* who);

void MissingEntry(const char* list_name, int k, std::size_t size, const char* who);

template <class T>
T* Entry(const std::vector<engine::Ref<T>>& list, int k, const char* list_name, const char* who) {
    if (k < 0 || k >= static_cast<int>(list.size())) {
        MissingEntry(list_name, k, list.size(), who);
        return nullptr;
    }
    return list[k].get();
}

}  // namespace kit::gaslaw
