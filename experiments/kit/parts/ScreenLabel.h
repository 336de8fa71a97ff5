#pragma once
// A label on the screen over a 3D part: made once from its icon template under the screen canvas's
// child 0 (its caption, child 0's text, the part's name `SectorName`), kept over the part every
// frame and inside the screen's edges (`m_edgeBuffer` pixels), hidden while the part is out of the
// view or farther than kFarthest, and gone with the part. It hears "ShowInfo" on the lab's bus.
// Enabled again, a part keeps its one label and its one listener.
//
// What differs between labs is a hook: the icon's click actions and looks (`IconMade`), what
// "ShowInfo" opens (`ShowInfoPopup`), what the label does while its part is out of view
// (`WhileOutOfScreen`), and the icon's name (`IconName`). A lab binds it under its own name
// (a `LabeledObject`).
#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine

namespace kit {

class ScreenLabel : public engine::Behaviour {
  public:
    static constexpr float kFarthest = 32000;

    std::string bus;  // the module's bus channel
    engine::Ref<engine::GameObject> m_icon;
    engine::Ref<engine::GameObject> mainCanvas;
    engine::Ref<engine::GameObject> m_targetIconOnScreen;
    std::string SectorName;
    float size = 18;
    std::string InfoText;
    float m_edgeBuffer = 0;
    engine::Vector3 m_targetIconScale{1, 1, 1};
    bool m_outOfScreen = false;
    bool captionTakesSize = false;  // the caption's font size is `size` (else the template's)

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // The vector divided by the largest of its components and zero (itself when that is 0).
    static engine::Vector3 Vector3Maxamize(engine::Vector3 v);
    // Where the label goes for a viewport point on a screen of that size, and whether the part is
    // out of the view (a point behind the camera is mirrored and pushed to the right or top edge).
    struct Placement {
        engine::Vector3 screen;
        bool offScreen;
    };
    static Placement Place(engine::Vector3 viewport, float width, float height, float edge);

  protected:
    // ---- hooks ----
    // The icon has been made and captioned: the lab's click actions and looks.
    virtual void IconMade(engine::GameObject* icon, engine::Button* button) {}
    // "ShowInfo" was heard (by every label of the lab).
    virtual void ShowInfoPopup(const std::any& info) {}
    // The part is out of the camera's view this frame (its label already hidden).
    virtual void WhileOutOfScreen(engine::Camera* cam) {}
    virtual std::string IconName() const { return "Label " + SectorName; }

  private:
    engine::GameObject* MakeIcon();
    int listener_ = -1;
};

}  // namespace kit
