#pragma once
// What one organism module (the diversity browser, the habitat explorer, body movement, the
// illness cases, the plant modules and the adolescence set) does differently in its view controls
// and its guided tour. Each module starts from its preset.
#include <optional>
#include <string>

#include "experiments/kit/camera/CameraProfile.h"

namespace kit {

struct OrganismProfile {
    std::string bus;  // the module's bus channel (its tour, camera and view switch meet on it)
    CameraProfile camera;
    // The names the scene writes the orbit camera's wheel switch and zoom slider under; an empty
    // wheel-switch name: the copy has none (its wheel always acts).
    std::string wheelSwitchField = "scrollBool";
    std::string sliderField = "cameraZoomInOutSlider";
    // The view switch's tour steps (left view, then front view) follow the student's views.
    bool viewTourHooks = true;
    std::string frontViewLog;  // a diagnostic line on each front view, when set
    // How long the tour slides the objective panel away.
    float objectiveSlideSeconds = 1;
    // The tour starts on a fresh load of the scene (its first screen, whose view buttons the camera
    // lesson asks for), for a scene whose tour button shows on screens without them.
    bool tourOnFreshLoad = false;
    // The orbit camera with a rest pose (`CameraMouseControll`), in the copies that carry one.
    std::optional<CameraProfile> restPoseCamera;

    // The wheel-and-slider camera (the diversity browser, the illness cases): the touch branch,
    // pinch only, on a device with touch input (and the touch hint there); the mouse orbit gated by
    // canCamMove and the pointer flag; the wheel behind its switch, a degree a notch, the slider
    // following; the pinch within [minZoomV, maxZoomV] with the slider; continuous zoom; the tour's
    // release and wheel steps; the tour's zoom lessons move the slider too.
    static CameraProfile WheelSliderCamera() {
        CameraProfile c;
        c.touch = CameraProfile::When::WithTouch;
        c.hint = CameraProfile::When::WithTouch;
        return c;
    }
    // The interface-gated camera (the plant modules, the adolescence set): no input at all while the
    // pointer rests over a screen element; touch on Android; the drag orbit without gate or tour
    // steps; a wheel notch moves the zoom slider by 2 (the slider's binding zooms); the pinch zooms
    // within [ZoomMinBound, ZoomMaxBound] off the slider; the tour's zoom lessons leave the slider.
    static CameraProfile InterfaceGatedCamera() {
        CameraProfile c;
        c.skipWhileOverOverlay = true;
        c.orbitGated = false;
        c.tourHooks = false;
        c.wheelNeedsFlag = false;
        c.wheelMarks = CameraProfile::MarksScrolling::Never;
        c.sliderStep = 2.f;
        c.sliderStepPinches = false;
        c.pinchWithinBounds = true;
        c.pinchSetsSlider = false;
        c.tourZoomSetsSlider = false;
        return c;
    }

    // The plant and animal kingdoms: the wheel switch `scrollBool`, a diagnostic line on each front view.
    static OrganismProfile Diversity(const char* channel) {
        OrganismProfile p = WheelSlider(channel);
        p.frontViewLog = "Calling from main script";
        return p;
    }
    // Organisms and their habitats: the touch branch only while canCamMove (the radius from the
    // target each touch frame), the touch hint always, the touch orbit at full speed.
    static OrganismProfile LivingOrganism(const char* channel) {
        OrganismProfile p = WheelSlider(channel);
        p.camera.touchNeedsCanCamMove = true;
        p.camera.radiusEveryTouchFrame = true;
        p.camera.hint = CameraProfile::When::Always;
        p.camera.hintSetsTouchSpeeds = false;
        // Its tour button shows in the habitats, the shops, the water and the living-organisms
        // part, where the lesson's Left and Front buttons do not.
        p.tourOnFreshLoad = true;
        return p;
    }
    // The body's movements: the wheel switch `is_Test_scrolling`, the touch branch on Android, the
    // touch hint always.
    static OrganismProfile BodyMovement(const char* channel) {
        OrganismProfile p = WheelSlider(channel);
        p.wheelSwitchField = "is_Test_scrolling";
        p.camera.touch = CameraProfile::When::OnAndroid;
        p.camera.hint = CameraProfile::When::Always;
        return p;
    }
    // The illness cases: the wheel switch `is_Test_scrolling`; the wheel over the doctor's picture
    // enlarges the picture only, not the camera behind the panel.
    static OrganismProfile WhyWeFallIll(const char* channel) {
        OrganismProfile p = WheelSlider(channel);
        p.wheelSwitchField = "is_Test_scrolling";
        p.camera.wheelOffScrollTakers = true;
        return p;
    }
    // Getting to know plants: the interface-gated camera whose wheel also turns the field of view a
    // degree (marking the tour's zoom step); its view switch keeps the tour's view steps.
    static OrganismProfile GettingToKnowPlants(const char* channel) {
        OrganismProfile p = InterfaceGated(channel);
        p.camera.sliderStepAlsoZooms = true;
        // The lesson's zoom steps set the slider with the view: left behind, the zoom buttons stepped
        // from the old value (Zoom out after the lesson left the view as it was).
        p.camera.tourZoomSetsSlider = true;
        p.viewTourHooks = true;
        return p;
    }
    // The classification activities: the interface-gated camera, views only, the objective sliding
    // away over 10 s; the rest-pose camera without touch.
    static OrganismProfile GTKPClassification(const char* channel) {
        OrganismProfile p = InterfaceGated(channel);
        p.objectiveSlideSeconds = 10;
        p.restPoseCamera = CameraProfile::RestPoseOrbit(false);
        return p;
    }
    // The adolescence modules: the interface-gated camera, views only; the rest-pose camera, with its
    // touch branch (physical and hormonal changes) or without (metamorphosis).
    static OrganismProfile Adolescence(const char* channel, bool touchOrbit = true) {
        OrganismProfile p = InterfaceGated(channel);
        p.restPoseCamera = CameraProfile::RestPoseOrbit(touchOrbit);
        return p;
    }

  private:
    static OrganismProfile WheelSlider(const char* channel) {
        OrganismProfile p;
        p.bus = channel;
        p.camera = WheelSliderCamera();
        return p;
    }
    static OrganismProfile InterfaceGated(const char* channel) {
        OrganismProfile p;
        p.bus = channel;
        p.camera = InterfaceGatedCamera();
        p.wheelSwitchField.clear();
        p.sliderField = "ZoomSlider";
        p.viewTourHooks = false;
        return p;
    }
};

}  // namespace kit
