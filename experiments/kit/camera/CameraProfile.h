#pragma once
// What one lab's copy of the orbit-and-zoom camera does differently. The defaults are the base
// copy: touch handling on Android only, the orbit radius as set, pinch within [minZoomV, maxZoomV]
// showing on the zoom slider, the anchored mouse orbit gated by canCamMove and the pointer flag,
// the wheel behind is_test_scrolling, continuous zoom, no zoom buttons, the touch hint always
// offered, and the guided tour's hooks. A lab starts from the defaults or from one of the named
// presets below and changes only the lines where its copy differs.
#include <optional>
#include <utility>

namespace kit {

struct CameraProfile {
    // A platform test: always, on Android, on a device with touch input, both, never.
    enum class When { Always, OnAndroid, WithTouch, OnAndroidWithTouch, Never };
    // The mouse orbit: anchored (keeps the camera's own aim offset from the target) or free (yaw and
    // pitch straight from the mouse, the camera looking at the target from `distance`).
    enum class MouseOrbit { Anchored, Free };
    // When the wheel also marks the tour's zoom step.
    enum class MarksScrolling { InTour, Always, Never };
    // When the frame is handled as touch (pinch and one-finger orbit) instead of mouse.
    When touch = When::OnAndroid;
    bool radiusFromFirstFrameZ = false;  // distance := |z| of the camera on the first frame
    bool radiusAtPress = false;          // distance := |camera - target| at each mouse press
    bool radiusEveryTouchFrame = false;  // ... and before each touch frame
    bool pinchWithinBounds = false;      // pinch clamps to [ZoomMinBound, ZoomMaxBound]
    bool pinchSetsSlider = true;
    bool pinchMarksScrolling = false;
    MouseOrbit orbit = MouseOrbit::Anchored;
    bool orbitGated = true;  // canCamMove and the pointer flag gate press, hold and release
    bool wheelNeedsFlag = true;
    bool wheelSetsSlider = true;
    MarksScrolling wheelMarks = MarksScrolling::InTour;
    bool wheelMarksOnlyZoomIn = false;  // only a notch that zooms in marks it
    bool continuousZoom = true;
    bool continuousSetsSlider = false;
    // The guards of CameraZoomIn / CameraZoomOut (the field of view must be above the first, below
    // the second); none: the lab's zoom buttons call Zoom(value) and SliderZoom instead.
    std::optional<std::pair<float, float>> zoomButtonGuards;
    bool zoomButtonsMarkScrolling = false;
    // When the first frame offers the touch-controls panel (and sets the touch orbit speeds to 60).
    When hint = When::Always;
    float maxZoomV = 120;
    std::optional<float> zoomMaxBound;  // ZoomMaxBound too, when the copy narrows it
    bool tourHooks = true;              // release, wheel and end-of-frame steps of the guided tour
    bool skipWhilePointerFlag = false;  // the whole frame waits while the last press was on the overlay
    float touchOrbitFactor = 0.005f;    // degrees per pixel per unit of speed

    // The free-orbit camera of the benches a student turns round at will (the image-formation
    // bench, the diver): touch and its hint on Android with touch input, the mouse orbit straight
    // from the mouse with no gate, a pinch within the bounds and the wheel (no flag) always marking
    // the zoom lesson, zoom buttons guarded at 20 and 100, no continuous zoom, the field of view up
    // to maxZoom.
    static CameraProfile FreeOrbit(float maxZoom) {
        CameraProfile p;
        p.touch = When::OnAndroidWithTouch;
        p.hint = When::OnAndroidWithTouch;
        p.pinchWithinBounds = true;
        p.pinchMarksScrolling = true;
        p.orbit = MouseOrbit::Free;
        p.orbitGated = false;
        p.wheelNeedsFlag = false;
        p.wheelMarks = MarksScrolling::Always;
        p.continuousZoom = false;
        p.zoomButtonGuards = std::make_pair(20.f, 100.f);
        p.maxZoomV = maxZoom;
        p.zoomMaxBound = maxZoom;
        return p;
    }

    // The camera of the benches read from their views and panned (PanViewCamera, the kinetics
    // bench): touch with touch input, the orbit radius from the camera on the first frame and at
    // each press, a pinch within the bounds off the slider, no gate, the wheel (no flag) marking
    // nothing.
    static CameraProfile PanBench() {
        CameraProfile p;
        p.touch = When::WithTouch;
        p.radiusFromFirstFrameZ = true;
        p.radiusAtPress = true;
        p.pinchWithinBounds = true;
        p.pinchSetsSlider = false;
        p.orbitGated = false;
        p.wheelNeedsFlag = false;
        p.wheelMarks = MarksScrolling::Never;
        return p;
    }

    // The orbit camera of the measuring benches (circuits read on meters, the gas-law and
    // elasticity benches): PanBench's orbit, radius and pinch, with the touch branch and its hint
    // on touch-capable devices only, the wheel and the zoom buttons (guarded at the zoom bounds)
    // showing on the slider, and no continuous zoom.
    static CameraProfile MeasuringBench() {
        CameraProfile p = PanBench();
        p.hint = When::WithTouch;
        p.continuousZoom = false;
        p.zoomButtonGuards = std::make_pair(20.f, 120.f);
        return p;
    }
};

}  // namespace kit
