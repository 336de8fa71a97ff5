/*
 * Keeps the chosen index, the caption and the open state of the list in step. Changes of value go
 * through Set, which clamps, refreshes the caption and then notifies if asked.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine {

void Dropdown::Set(int v, bool notify) {
    if (options.empty()) {
        value_ = 0;
        RefreshShownValue();
        return;
    }
    // With 3 options, 7 becomes 2; if 2 is already chosen, nothing is refreshed or notified.
    int c = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (c == value_) return;
    value_ = c;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<Sprite>>& images) {
    for (auto& s : images) options.push_back({"", s});
    RefreshShownValue();
}

// Falls back to index 0 without running onValueChanged.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* o =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (Text* t = captionText.get()) t->text = o ? o->text : "";
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : nullptr;
        // An image without a sprite is switched off, so no empty picture shows in the caption.
        i->set_enabled(i->sprite != nullptr);
    }
}

void Dropdown::Show() {
    if (isActiveAndEnabled() && IsInteractable() && !options.empty()) expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::Choose(int index) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    // Picking the option already chosen notifies nobody but still closes the list.
    set_value(index);
    Hide();
}

void Dropdown::Awake() {
    Selectable::Awake();
    // The value may be set before the options are there, so it is brought into range here, without
    // notifying.
    if (!options.empty()) value_ = std::clamp(value_, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    expanded_ = false;
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (expanded_)
        Hide();
    else
        Show();
}

}  // namespace engine
