// The camera family of the biology and bench-optics labs, as base classes of the labs' own names.
#include "engine/assets/Texture.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/CameraWatchers.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/camera/SoundBenchCamera.h"
#include "experiments/kit/camera/RestPoseCamera.h"
#include "framework/instructions/InstructionsManager.h"

using engine::Behaviour;
using engine::Class;
using namespace kit;

// Each Class entry ties a C++ type and its base to a string name, and each Field or Method entry
// ties one member to a string. The string is separate from the C++ name: "Zoom" below reaches
// ZoomBy, and "zoomslid" reaches cameraZoomInOutSlider. Renaming a member in C++ therefore leaves
// its string as it was, while editing a string changes the name the member is registered under.
QUILLET_REGISTER(KitCameraFamily) {
    // TouchZoomSpeed, isScrolling and isOrbiting are taken from OrbitCamera, and the address of a
    // base member has the type of a pointer into the base. The casts make them pointers into
    // OrbitZoomCamera, the class being registered, like the entries beside them.
    Class<OrbitZoomCamera, OrbitCamera>("kit.OrbitZoomCamera")
        .Field("canCamMove", &OrbitZoomCamera::canCamMove)
        .Field("is_test_scrolling", &OrbitZoomCamera::is_test_scrolling)
        .Field("cameraZoomInOutSliderValue", &OrbitZoomCamera::cameraZoomInOutSliderValue)
        .Field("TouchZoomSpeed", static_cast<float OrbitZoomCamera::*>(&OrbitCamera::TouchZoomSpeed))
        .Field("isScrolling", static_cast<bool OrbitZoomCamera::*>(&OrbitCamera::isScrolling))
        .Field("isOrbiting", static_cast<bool OrbitZoomCamera::*>(&OrbitCamera::isOrbiting))
        .Field("speed", &OrbitZoomCamera::speed)
        .Field("panLeftMax", &OrbitZoomCamera::panLeftMax)
        .Field("panRightMax", &OrbitZoomCamera::panRightMax)
        .Field("panUpMax", &OrbitZoomCamera::panUpMax)
        .Field("panDownMax", &OrbitZoomCamera::panDownMax)
        .Method("TouchZoom", &OrbitZoomCamera::TouchZoom)
        .Method("Zoom", &OrbitZoomCamera::ZoomBy)
        .Method("SliderZoom", &OrbitZoomCamera::SliderZoom)
        .Method("SliderValueCameraChanged", &OrbitZoomCamera::SliderValueCameraChanged)
        .Method("CameraZoomIn", &OrbitZoomCamera::CameraZoomIn)
        .Method("CameraZoomOut", &OrbitZoomCamera::CameraZoomOut);
    // The strings repeat the members' own spelling, OrbittingToggle and xbondMin included, so a
    // spelling changed on one side only makes the two differ.
    Class<PanViewCamera, OrbitZoomCamera>("kit.PanViewCamera")
        .Field("OrbittingToggle", &PanViewCamera::OrbittingToggle)
        .Field("camFrontPos", &PanViewCamera::camFrontPos)
        .Field("camLeftPos", &PanViewCamera::camLeftPos)
        .Field("camRightPos", &PanViewCamera::camRightPos)
        .Field("camTopPos", &PanViewCamera::camTopPos)
        .Field("frontButton", &PanViewCamera::frontButton)
        .Field("leftButton", &PanViewCamera::leftButton)
        .Field("rightButton", &PanViewCamera::rightButton)
        .Field("topButton", &PanViewCamera::topButton)
        .Field("mainCam", &PanViewCamera::mainCam)
        .Field("camMoveSpeed", &PanViewCamera::camMoveSpeed)
        .Field("PanningToggle", &PanViewCamera::PanningToggle)
        .Field("xbondMin", &PanViewCamera::xbondMin)
        .Field("xbondMax", &PanViewCamera::xbondMax)
        .Field("ybondMin", &PanViewCamera::ybondMin)
        .Field("ybondMax", &PanViewCamera::ybondMax)
        .Field("dragSpeed", &PanViewCamera::dragSpeed)
        .Method("FrontView", &PanViewCamera::FrontView)
        .Method("RightView", &PanViewCamera::RightView)
        .Method("TopView", &PanViewCamera::TopView)
        .Method("LeftView", &PanViewCamera::LeftView);
    // Adds no fields, as the bench's numbers come from the profile its constructor applies.
    // ZoomInButton has an entry beside the CameraZoomIn of the base because only ZoomInButton
    // compares the view before and after and calls ZoomedIn.
    Class<SoundBenchCamera, OrbitZoomCamera>("kit.SoundBenchCamera").Method("ZoomInButton", &SoundBenchCamera::ZoomInButton);
    using Slider = engine::Ref<engine::Slider>;
    // The slider and the two distance limits are members of OrbitCamera, registered again here
    // through casts, the slider under a name of its own. The constructor gives the limits 0 and 15
    // as starting values. PostionY is spelt as the member is.
    Class<RestPoseCamera, OrbitZoomCamera>("kit.RestPoseCamera")
        .Field("zoomslid", static_cast<Slider RestPoseCamera::*>(&OrbitCamera::cameraZoomInOutSlider))
        .Field("distanceMin", static_cast<float RestPoseCamera::*>(&OrbitCamera::distanceMin))
        .Field("distanceMax", static_cast<float RestPoseCamera::*>(&OrbitCamera::distanceMax))
        .Field("RotationX", &RestPoseCamera::RotationX)
        .Field("RotationY", &RestPoseCamera::RotationY)
        .Field("RotationZ", &RestPoseCamera::RotationZ)
        .Field("RotationWs", &RestPoseCamera::RotationWs)
        .Field("PositionX", &RestPoseCamera::PositionX)
        .Field("PostionY", &RestPoseCamera::PostionY)
        .Field("PositionZ", &RestPoseCamera::PositionZ)
        .Field("restoresZoom", &RestPoseCamera::restoresZoom)
        .Method("zoomin", &RestPoseCamera::zoomin)
        .Method("zoomOut", &RestPoseCamera::zoomOut)
        .Method("CameraRestPos", &RestPoseCamera::CameraRestPos);
    // ViewSwitch is named here as the base type only; the one field this entry adds is
    // markersByName.
    Class<CameraViews, ViewSwitch>("kit.CameraViews").Field("markersByName", &CameraViews::markersByName);
    // Derives straight from Behaviour and not from a camera class, so it is a component of its own
    // and the cameras inherit none of these fields.
    Class<PointerFlag, Behaviour>("kit.PointerFlag")
        .Field("normalCursor", &PointerFlag::normalCursor)
        .Field("selectableCursor", &PointerFlag::selectableCursor)
        .Field("hotspot", &PointerFlag::hotspot)
        .Field("curMode", &PointerFlag::curMode);
    using Cards = engine::Ref<framework::InstructionsManager>;
    // The field is declared in CameraStepWatcher, but the base given here is Behaviour, so the
    // entry registers the field itself, through a cast to its own class.
    Class<CameraZoomWatcher, Behaviour>("kit.CameraZoomWatcher")
        .Field("instManager", static_cast<Cards CameraZoomWatcher::*>(&CameraStepWatcher::instManager));
    // Repeats the field for the second watcher: a new field of CameraStepWatcher needs a line in
    // both entries to be registered for both.
    Class<CameraOrbitWatcher, Behaviour>("kit.CameraOrbitWatcher")
        .Field("instManager", static_cast<Cards CameraOrbitWatcher::*>(&CameraStepWatcher::instManager));
}
