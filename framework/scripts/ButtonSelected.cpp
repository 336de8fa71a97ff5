#include "framework/scripts/ButtonSelected.h"

#include "engine/ui/Image.h"

namespace framework {

void ButtonSelected::Start() {
    Selected = {0.5f, 0.5f, 0.5f, 0.5f};
    Unselected = engine::Color::white();
}

void ButtonSelected::Selected_Button(int n) {
    // An index beyond the row only clears it: no image is read past the end.
    for (int i = 0; i < static_cast<int>(Button.size()); ++i)
        if (auto* image = Button[i].get()) image->color = i == n ? Selected : Unselected;
}

void ButtonSelected::UnselectAll() {
    for (auto& ref : Button)
        if (auto* image = ref.get()) image->color = Unselected;
}

}  // namespace framework
