#pragma once
// The crop management game: seven stages from soil to harvest on the farming game frame, with the
// touch control this game alone has (one finger turns the view, two pinch the field of view), and
// `ViewPort`, which turns the view while the student drags across the farm and zooms by the wheel.
#include "engine/core/GameObject.h"
#include "engine/input/Touch.h"
#include "experiments/biology/crop_management/LabFrame.h"
#include "experiments/kit/farming/FarmGame.h"

namespace CropManagement {

class GameManager : public Lab::Thin<GameManager, kit::FarmGame, "GameManager"> {
  public:
    float xSpeed = 120, ySpeed = 120, xAngle = 0, yAngle = 0;
    float TouchZoomSpeed = 0.1f, ZoomMinBound = 20, ZoomMaxBound = 70;
    engine::Ref<engine::GameObject> mobileControlMessage;

    // The land visual after weeding: the ripe crop, clear of weeds.
    static constexpr int kWeededLand = 4;
    static constexpr int kHarvestedLand = 5;

    GameManager();
    void Start() override;
    // The touch form of the view control: a pinch zooms, one moving finger turns the view.
    void TouchZoom();
    void Zoom(float deltaMagnitudeDiff, float speed);
    void Orbit(const engine::Touch& touch);
};

// Turns the farm camera while the student drags across the farm (a press on a panel or control
// turns nothing), and zooms by the wheel; on a touch device the game's touch form does both.
class ViewPort : public Lab::Thin<ViewPort, engine::Behaviour, "ViewPort"> {
  public:
    // After the frame's pointer events, so a press on a panel is known as one.
    void LateUpdate() override;

  private:
    bool dragging_ = false;
};

}  // namespace CropManagement
