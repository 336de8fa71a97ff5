#pragma once
// Shows or hides every 3D label of a scene from one button, and styles every label line.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

namespace framework {

class Label;

class LabelsManager : public engine::Behaviour {
  public:
    engine::Color lineColor{0, 0, 1, 1};
    bool hideInStart = false;
    bool addLablesManually = false;
    float lineWidth = 0.025f;
    engine::Ref<engine::Text> showHideText;
    std::vector<engine::Ref<Label>> allLabels;
    bool isShowingLabel = true;

    engine::Color LineColor() const { return lineColor; }
    void SetLineColor(engine::Color c) { lineColor = c; }
    float LineWidth() const { return lineWidth; }
    void SetLineWidth(float w) { lineWidth = w; }

    void Start() override;
    void OnClick_ToggleShowHideLabels();
    void FindAllChildsLabels();
    // The labels now in sight shown or hidden as the button last left them (one built shown on a
    // screen opened later would otherwise come up under "Show Labels").
    void ShowAsTheButtonSays();
    void SetAllLabel();
};

}  // namespace framework
