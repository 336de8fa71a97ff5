#pragma once
// A drop-down chooser drawn from the lab's own buttons: its head button shows the chosen option's
// caption, a press opens the list of option buttons under it, a press on an option chooses it (the
// list closes and `onValueChanged` hears the option's index). The benches ask whether its list is
// open (the tour's second hint) and open it from a button of their own.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "experiments/physics/pendulum/LabFrame.h"

namespace engine {
class Button;
}

namespace Pendulum {

class ChoiceList : public Lab::Thin<ChoiceList, engine::Behaviour, "ChoiceList"> {
  public:
    engine::Ref<engine::Button> head;        // opens and closes the list
    engine::Ref<engine::Component> caption;  // the head's text: the chosen option
    engine::Ref<engine::GameObject> list;    // the option buttons, shown while open
    std::vector<std::string> options;
    // The head's caption before anything is chosen ("" shows the option at `value`).
    std::string prompt;
    int startValue = -1;  // the option chosen as the scene opens (-1: none, the prompt shows)
    engine::Event<int> onValueChanged;

    void Start() override;
    void OnDisable() override;

    int value() const { return value_ >= 0 ? value_ : startValue; }
    // Chooses `option` as a press on it does (the list closes); outside the options nothing changes.
    void Choose(int option);
    // Sets the value without telling the listeners (the caption follows).
    void SetValueWithoutNotify(int option);
    void Toggle();
    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    bool interactable() const;
    void set_interactable(bool on);

  private:
    void ShowCaption();
    int value_ = -1;
    bool open_ = false;
};

}  // namespace Pendulum
