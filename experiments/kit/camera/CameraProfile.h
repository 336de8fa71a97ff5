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
    bool wheelOffOverlay = false;  // a notch over a panel (a table the student scrolls past) zooms nothing
    // A notch over a screen element that takes the wheel itself (a picture it enlarges) zooms
    // nothing: the element's own zoom is what the student turned it for.
    bool wheelOffScrollTakers = false;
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
    float minZoomV = 20, maxZoomV = 120;
    std::optional<float> zoomMaxBound;  // ZoomMaxBound too, when the copy narrows it
    bool tourHooks = true;              // release, wheel and end-of-frame steps of the guided tour
    bool skipWhilePointerFlag = false;  // the whole frame waits while the last press was on the overlay
    float touchOrbitFactor = 0.005f;    // degrees per pixel per unit of speed
    // The slider holds an offset from 60 degrees: a wheel notch moves it by one and every mouse
    // frame rebuilds the field of view from it (slider + 60 within [minZoomV, maxZoomV]).
    bool sliderOffsetZoom = false;
    // A held frame of the anchored orbit waits while the pointer is over the overlay right now (the
    // drag goes on once it leaves the control again).
    bool orbitPausedOverOverlay = false;
    // The middle button pans the camera within its box of local positions (speed, panLeftMax ...).
    bool middleButtonPan = false;
    // The free orbit's yaw gain grows with the orbit radius (a far camera turns as far round as a
    // near one for the same drag on the screen), the radius kept within [distanceMin, distanceMax].
    bool yawByDistance = false;
    // The wheel and the pinch move only the zoom slider, by this step a notch or a pinching frame
    // (forward or spreading lowers it); the slider's own binding then zooms.
    std::optional<float> sliderStep;
    // With sliderStep, the pinch moves the slider by the step too; else it zooms the field of view
    // as PinchZoom does (a copy whose slider steps only on the wheel).
    bool sliderStepPinches = true;
    // With sliderStep, a wheel notch also turns the field of view by a degree (wider backwards),
    // within [minZoomV, maxZoomV], and marks the tour's zoom step.
    bool sliderStepAlsoZooms = false;
    // The touch branch waits while canCamMove is off (the frame then goes the mouse's way).
    bool touchNeedsCanCamMove = false;
    // The first frame's touch hint also slows the touch orbit to 60 (a copy keeps 120).
    bool hintSetsTouchSpeeds = true;
    // The whole frame waits while the pointer is over a screen element right now (no press needed).
    bool skipWhileOverOverlay = false;
    // The tour's zoom lessons move the zoom slider with the field of view.
    bool tourZoomSetsSlider = true;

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

    // The materials and stress benches' family. Drag-orbit benches keep the camera's own aim offset
    // while they circle the target; step-orbit benches turn yaw and pitch straight from the mouse.
    // Every copy pinches within [20, ZoomMaxBound] and takes the orbit radius from the camera's |z|.

    // The stress benches (tensile and shearing stress, Young's modulus): touch and its hint on
    // touch-capable devices, the drag orbit pausing over the overlay, the wheel on the slider's
    // offset from 60, continuous zoom, the tour's camera lesson.
    static CameraProfile StressBench() {
        CameraProfile p;
        p.touch = When::WithTouch;
        p.hint = When::WithTouch;
        p.radiusFromFirstFrameZ = true;
        p.radiusAtPress = true;
        p.pinchWithinBounds = true;
        p.pinchSetsSlider = false;
        p.orbitGated = false;
        p.orbitPausedOverOverlay = true;
        p.wheelNeedsFlag = false;
        p.wheelSetsSlider = false;
        p.sliderOffsetZoom = true;
        return p;
    }

    // The surface tension and viscosity benches: the stress benches' camera whose press must also
    // start off the overlay, and a middle-button pan.
    static CameraProfile FluidBench() {
        CameraProfile p = StressBench();
        p.orbitGated = true;
        p.middleButtonPan = true;
        return p;
    }

    // The states-of-matter bench: touch and its hint on Android with touch, the drag orbit with no
    // gate, the wheel and continuous zoom on the field of view alone (no slider), no tour hooks.
    static CameraProfile PhaseBench() {
        CameraProfile p = StressBench();
        p.touch = When::OnAndroidWithTouch;
        p.hint = When::OnAndroidWithTouch;
        p.orbitPausedOverOverlay = false;
        p.sliderOffsetZoom = false;
        p.wheelMarks = MarksScrolling::Never;
        p.tourHooks = false;
        return p;
    }

    // The sorting table: touch on Android, the hint always, the drag orbit with no gate, the wheel
    // and the zoom buttons on the field of view with the slider following, 20 to 80 degrees (the
    // pinch to 100); its tour's camera steps are the lab's.
    static CameraProfile SortingTable() {
        CameraProfile p = PhaseBench();
        p.touch = When::OnAndroid;
        p.hint = When::Always;
        p.wheelSetsSlider = true;
        p.continuousZoom = false;
        p.zoomButtonGuards = std::make_pair(20.f, 80.f);
        p.maxZoomV = 80;
        p.zoomMaxBound = 100;
        return p;
    }

    // The step-orbit benches (material samples, gas jars): touch on Android, the hint always, yaw
    // and pitch straight from the mouse behind the pointer flag, the wheel, the pinch and the zoom
    // buttons (guarded at the zoom bounds) on the field of view with the slider following and
    // marking the tour's zoom step, no continuous zoom. The lab's tour hears the release and the
    // marked zoom through its hooks.
    static CameraProfile StepOrbitBench(float minZoom, float maxZoom) {
        CameraProfile p;
        p.touch = When::OnAndroid;
        p.hint = When::Always;
        p.radiusFromFirstFrameZ = true;
        p.pinchWithinBounds = true;
        p.pinchMarksScrolling = true;
        p.orbit = MouseOrbit::Free;
        p.wheelNeedsFlag = false;
        p.continuousZoom = false;
        p.zoomButtonGuards = std::make_pair(minZoom, maxZoom);
        p.zoomButtonsMarkScrolling = true;
        p.minZoomV = minZoom;
        p.maxZoomV = maxZoom;
        p.zoomMaxBound = 100;
        p.tourHooks = false;
        return p;
    }

    // The 3D cell viewer: touch with touch input and no touch hint, yaw and pitch straight from the
    // mouse with the yaw gain growing with the radius, paused while the pointer is over the overlay,
    // the wheel and the pinch moving the zoom slider by 2 (the slider zooms), no continuous zoom, no
    // tour.
    static CameraProfile CellViewer() {
        CameraProfile p;
        p.touch = When::WithTouch;
        p.hint = When::Never;
        p.orbit = MouseOrbit::Free;
        p.orbitGated = false;
        p.orbitPausedOverOverlay = true;
        p.yawByDistance = true;
        p.wheelNeedsFlag = false;
        p.wheelMarks = MarksScrolling::Never;
        p.sliderStep = 2.f;
        p.continuousZoom = false;
        p.tourHooks = false;
        return p;
    }

    // The orbit camera with a rest pose (CameraMouseControll of the plant and adolescence labs): the
    // cell viewer's drag and wheel, the touch branch (pinch on the field of view within
    // [ZoomMinBound, 70], the one-finger orbit) on a device with touch input when `touch`, else none.
    static CameraProfile RestPoseOrbit(bool touch) {
        CameraProfile p = CellViewer();
        p.touch = touch ? When::WithTouch : When::Never;
        p.sliderStepPinches = false;
        p.pinchWithinBounds = true;
        p.pinchSetsSlider = false;
        p.zoomMaxBound = 70;
        return p;
    }

    // The boards whose tour is their instruction cards (the force table, the see-saw): touch on
    // Android, the orbit radius from the camera on the first frame, a pinch within the bounds, the
    // mouse orbit round its anchor (behind the pointer guard when `gated`), the wheel (no flag)
    // marking nothing, stepped zoom buttons guarded at 20 and 120, and no tour hooks.
    static CameraProfile CardTourBoard(When hint, bool gated) {
        CameraProfile p;
        p.touch = When::OnAndroid;
        p.hint = hint;
        p.radiusFromFirstFrameZ = true;
        p.pinchWithinBounds = true;
        p.orbit = MouseOrbit::Anchored;
        p.orbitGated = gated;
        p.wheelNeedsFlag = false;
        p.wheelMarks = MarksScrolling::Never;
        p.continuousZoom = false;
        p.zoomButtonGuards = std::make_pair(20.f, 120.f);
        p.tourHooks = false;
        return p;
    }
};

}  // namespace kit
