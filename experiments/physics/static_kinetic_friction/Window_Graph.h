#pragma once
// The live graph of friction against the applied force on the concept bench: while the load stays
// below the limit the friction equals the pull and the curve climbs at 45 degrees; when the block
// slips the curve drops by 30 pixels to the kinetic level, which then runs on to the right every
// 1.2 s. The curve is made of UI objects created in "graphContainer" (invisible markers, black
// bars), with yellow level lines to the vertical axis labelled f_i and f_k.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/static_kinetic_friction/LabFrame.h"

namespace engine {
class Font;
class RectTransform;
class Slider;
class Sprite;
}  // namespace engine

namespace Static_Kinetic_Friction {

class Window_Graph : public Lab::Thin<Window_Graph, engine::Behaviour, "Window_Graph"> {
  public:
    std::shared_ptr<engine::Sprite> circleSprite;
    engine::Ref<engine::RectTransform> graphContainer;
    engine::Ref<engine::Slider> slider;
    std::shared_ptr<engine::Font> font;
    engine::Ref<engine::Component> fs;            // the vertical axis's caption
    engine::Ref<engine::Component> formulaLabel;  // the same caption on the bench
    float pre = 0, b = 0;
    int a = 0;
    float prexsize = 0, prexsize1 = 0;
    bool slidermovee = false, doonce1 = false, doonce = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void slidermove();
    void rreset();
    void ShowGraph(int y, float x);
    void ShowGraph1(int y, float x);

    engine::GameObject* latest() const { return latest_.get(); }
    int PointCount() const { return points_; }

  private:
    void Plot(int y, float x, float& last);
    engine::GameObject* CreateCircle(engine::Vector2 at);
    engine::GameObject* CreateBar(engine::Vector2 from, engine::Vector2 to, engine::Color c);
    engine::GameObject* CreateLabel(engine::Vector2 at, const std::string& text);
    engine::Routine Extend(int run);
    engine::Ref<engine::GameObject> latest_;
    int points_ = 0;
    int run_ = 0;
};

}  // namespace Static_Kinetic_Friction
