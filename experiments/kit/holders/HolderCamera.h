#pragma once
// The main camera controller of the tab-holder labs (a lab's CameraController): the orbit of
// HolderOrbit, allowed only after a press on empty space (a press on a control or on a part with
// a collider stops it until the next one), the zoom slider, the four views (forwarded to the
// second camera when there is one), and the lab's tour flag `instructionstart`. While the tour
// runs, the camera obeys only the card that asks for a zoom (`cameraScroll`) or an orbit
// (`cameraOrbit`) and moves that card on once.
#include <utility>
#include <vector>

#include "experiments/kit/holders/Channel.h"
#include "experiments/kit/holders/HolderOrbit.h"

namespace framework {
class InstructionsManager;
}

namespace kit {

class HolderCamera : public HolderOrbit, public PerChannel<HolderCamera> {
  public:
    bool instructionstart = false;
    bool cameraScroll = false;
    bool cameraOrbit = false;
    engine::Ref<framework::InstructionsManager> instructionsManager;
    bool doonce = false;
    bool doonceorbit = false;
    std::vector<engine::Ref<engine::Button>> AlldefaultButton;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    void FrontView();
    // The view poses and orbit target put back where they stood as the lab opened (a tab moves them
    // to its bench), and the front view: where the tour starts, whatever bench was open.
    void BackToOpeningView();
    void RightView();
    void TopView();
    void LeftView();
    void ValueSliderCheck(float v);
    void SetallDefaultButtonOff();
    // True over a UI element; records in Clickonobject whether a ray from the main camera through
    // the pointer hits a collider.
    bool IsPointerOverUIObject();

  protected:
    // A left press over a screen control, or over the bench (a part or empty space): what a lab's
    // own screens answer to it.
    virtual void PressedOverScreen() {}
    virtual void PressedOverBench() {}
    engine::GameObject* ZoomCamera() const override;
    bool OrbitOpen() const override;
    void AfterOrbitStep() override;
    bool WheelStep(float wheel) override;
    bool PinchStep() override;
    bool ContinuousOpen() const override { return !instructionstart; }

  private:
    void MoveTo(engine::GameObject* pose);
    bool wheelThisFrame_ = false;
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Vector3>> openingPlaces_;
};

}  // namespace kit
