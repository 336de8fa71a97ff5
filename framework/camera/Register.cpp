/*
 * Registers the camera and pointer behaviours with the reflection system, giving each class its
 * base and the fields and methods to be reached by name. Every string is the key for the member
 * pointer beside it, so the two must be kept in step when a member is added or renamed. Members
 * that hold only running state are mostly left out, because the behaviours fill them in
 * themselves.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "framework/camera/CamFollow.h"
#include "framework/camera/CameraLookAt.h"
#include "framework/camera/CameraMouseControll.h"
#include "framework/camera/HoverCanvasController.h"
#include "framework/camera/LookAtObject.h"
#include "framework/camera/MouseCursor.h"
#include "framework/camera/OnImageOnPointerDownUp.h"
#include "framework/camera/PinchableScrollRect.h"
#include "framework/camera/PointerDrag.h"
#include "framework/camera/RotationLimiter.h"
#include "framework/camera/UiClick.h"
#include "framework/camera/VehicleCameraControl.h"

using namespace framework;

QUILLET_REGISTER(FrameworkCamera) {
    using C = CameraMouseControll;
    // The angles x and y, rigidbod, position and rotation are absent: Start or LateUpdate sets
    // them. The three methods listed take no arguments, and their names, like PostionY, follow the
    // members' spelling exactly.
    engine::Class<C, engine::Behaviour>("CameraMouseControll")
        .Field("target", &C::target)
        .Field("distance", &C::distance)
        .Field("xSpeed", &C::xSpeed)
        .Field("ySpeed", &C::ySpeed)
        .Field("yMinLimit", &C::yMinLimit)
        .Field("yMaxLimit", &C::yMaxLimit)
        .Field("distanceMin", &C::distanceMin)
        .Field("distanceMax", &C::distanceMax)
        .Field("zoomslid", &C::zoomslid)
        .Field("RotationX", &C::RotationX)
        .Field("RotationY", &C::RotationY)
        .Field("RotationZ", &C::RotationZ)
        .Field("RotationWs", &C::RotationWs)
        .Field("PositionX", &C::PositionX)
        .Field("PostionY", &C::PostionY)
        .Field("PositionZ", &C::PositionZ)
        .Method("zoomin", &C::zoomin)
        .Method("zoomOut", &C::zoomOut)
        .Method("CameraRestPos", &C::CameraRestPos);
    // The static obstacle is left out, as it belongs to the class and is rewritten on each press.
    // Without an entry for curMode, registration offers no way to change it from Auto.
    engine::Class<MouseCursor, engine::Behaviour>("MouseCursor")
        .Field("normalCursor", &MouseCursor::normalCursor)
        .Field("scrollCursor", &MouseCursor::scrollCursor)
        .Field("penCursoer", &MouseCursor::penCursoer)
        .Field("selectableCursor", &MouseCursor::selectableCursor)
        .Field("selected", &MouseCursor::selected)
        .Field("notSelectable", &MouseCursor::notSelectable)
        .Field("hotspot", &MouseCursor::hotspot);
    using V = VehicleCameraControl;
    engine::Class<V, engine::Behaviour>("VehicleCameraControl")
        .Field("playerCar", &V::playerCar)
        .Field("distance", &V::distance)
        .Field("height", &V::height)
        .Field("defaultHeight", &V::defaultHeight)
        .Field("heightDamping", &V::heightDamping)
        .Field("rotationDamping", &V::rotationDamping)
        .Field("defaultFOV", &V::defaultFOV)
        .Field("zoomMultiplier", &V::zoomMultiplier);
    engine::Class<CamFollow, engine::Behaviour>("CamFollow")
        .Field("target", &CamFollow::target)
        .Field("smoothSpeed", &CamFollow::smoothSpeed)
        .Field("offset", &CamFollow::offset);
    engine::Class<LookAtObject, engine::Behaviour>("LookAtObject").Field("LookAt", &LookAtObject::LookAt);
    // No field for camera, because Start takes it from the main camera.
    engine::Class<CameraLookAt, engine::Behaviour>("CameraLookAt");
    engine::Class<RotationLimiter, engine::Behaviour>("RotationLimiter")
        .Field("maxAngle", &RotationLimiter::maxAngle)
        .Field("minAngle", &RotationLimiter::minAngle)
        .Field("ClampAround", &RotationLimiter::ClampAround);
    engine::Class<PointerDrag, engine::Behaviour>("PointerDrag").Field("EnlargedObj", &PointerDrag::EnlargedObj);
    engine::Class<UiClick, engine::Behaviour>("UiClick");
    // The two events are fields, so their listeners can be reached by name; held_ stays private to
    // the press in progress.
    engine::Class<OnImageOnPointerDownUp, engine::Behaviour>("OnImageOnPointerDownUp")
        .Field("onPointerDownEvent", &OnImageOnPointerDownUp::onPointerDownEvent)
        .Field("onPointerUpEvent", &OnImageOnPointerDownUp::onPointerUpEvent);
    // The base named here is ScrollRect, not Behaviour, to match the C++ class; it has no fields
    // of its own to add.
    engine::Class<PinchableScrollRect, engine::ScrollRect>("PinchableScrollRect");
    // isSolutionDrop is registered beside the canvas, so the hover can be switched off by name as
    // well as from code.
    engine::Class<HoverCanvasController, engine::Behaviour>("HoverCanvasController")
        .Field("hoverCanvas", &HoverCanvasController::hoverCanvas)
        .Field("isSolutionDrop", &HoverCanvasController::isSolutionDrop);
}
