/*
 * Keeps a chosen index, the caption that shows it and an open flag in step. Presses on the head go
 * through Toggle, and a choice goes through Choose, which tells the listeners.
 */
#include "experiments/physics/pendulum/ChoiceList.h"

#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace Pendulum {

void ChoiceList::Start() {
    // A value set before Start wins over startValue.
    if (value_ < 0) value_ = startValue;
    if (head) head->onClick.AddListener([this] { Toggle(); });
    Close();
    ShowCaption();
}

void ChoiceList::OnDisable() { Close(); }

void ChoiceList::Choose(int option) {
    if (option < 0 || option >= static_cast<int>(options.size()) || !interactable()) return;
    Close();
    // Stored before the listeners run, so value() already gives them the new option.
    value_ = option;
    ShowCaption();
    onValueChanged.Invoke(option);
}

void ChoiceList::SetValueWithoutNotify(int option) {
    // Not range-checked: -1 brings the prompt back, while value() then answers startValue.
    value_ = option;
    ShowCaption();
}

void ChoiceList::Toggle() {
    if (open_)
        Close();
    else
        Open();
}

void ChoiceList::Open() {
    if (!interactable() || !isActiveAndEnabled()) return;
    open_ = true;
    kit::Show(list, true);
}

void ChoiceList::Close() {
    open_ = false;
    kit::Show(list, false);
}

bool ChoiceList::interactable() const { return !head || head->interactable; }

void ChoiceList::set_interactable(bool on) {
    if (head) head->interactable = on;
    if (!on) Close();
}

void ChoiceList::ShowCaption() {
    if (!caption) return;
    if (value_ >= 0 && value_ < static_cast<int>(options.size()))
        kit::SetText(caption.get(), options[static_cast<size_t>(value_)]);
    else
        kit::SetText(caption.get(), prompt);
}

}  // namespace Pendulum
