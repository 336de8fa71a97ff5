#pragma once
// A drop-down list of options (text and picture). A click opens the list, choosing an option
// closes it and sets `value` (the option's index). set_value clamps to the options and notifies
// onValueChanged when the value changes; the caption shows the chosen option.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/events/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<Text> itemText;
    Ref<Image> itemImage;
    Ref<RectTransform> template_;  // "template" in scene data
    Event<int> onValueChanged;

    int value() const { return value_; }
    void set_value(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }

    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void AddOptions(const std::vector<std::shared_ptr<Sprite>>& images);
    void ClearOptions();
    void RefreshShownValue();

    // The open list, headless: open or not; Choose picks option `index` as a click on it would.
    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();
    void Choose(int index);

    void Awake() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;

  private:
    void Set(int v, bool notify);
    int value_ = 0;
    bool expanded_ = false;
};

}  // namespace engine
