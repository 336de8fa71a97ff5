#pragma once
// The preset views of the manometer bench: front, left, right and top for the set-up on show (each
// set-up has its own poses), and the close-ups of the U-tube and of the can, each with its way out.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/manometer/LabFrame.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace manometer {

class CameraSwitchManomater : public Lab::Thin<CameraSwitchManomater, engine::Behaviour, "CameraSwitchManomater"> {
  public:
    engine::Ref<engine::GameObject> frontCamGO, frontCamLiquidGO, leftCamGO, rightCamGO, topCamGO, leftCamLiquidGO,
        rightCamLiquidGO, topCamLiquidGO;
    engine::Ref<engine::GameObject> utubeCloseViewGO, CanCloseViewGO;
    engine::Ref<engine::GameObject> zoomINButton, zoomOUTButton, zoomINButtonCan, zoomOUTButtonCan;
    engine::Ref<engine::GameObject> mainCam;
    float camMoveSpeed = 5;
    // The top view's orthographic size (half the height it shows), for the bench's own scale.
    float topViewSize = 1.6f;
    engine::Ref<engine::Button> frontButton, leftButton, rightButton, topButton;
    engine::Ref<engine::Text> camViewText;

    void FrontCameraView();
    void LeftCameraView();
    void RightCameraView();
    void TopCameraView();
    void UtubeZoomINView();
    void UtubeZoomOutView();
    void CanZoomINView();
    void CanZoomOutView();
    static CameraSwitchManomater* Get() { return instance.get(); }

  private:
    void Glide(engine::GameObject* pose, bool orthographic, const char* caption);
    void Orbit(bool on);
};

}  // namespace manometer
