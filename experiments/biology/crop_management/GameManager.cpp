#include "experiments/biology/crop_management/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/common/Children.h"

namespace CropManagement {

namespace {

bool TouchDevice() {
    return engine::Application::platform() == engine::RuntimePlatform::Android && engine::Input::touchSupported;
}

// Degrees within -180..180.
float Signed(float a) {
    a = std::fmod(a, 360.f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}

}  // namespace

GameManager::GameManager() {
    profile = kit::FarmProfile::Crop();
    // After weeding the field shows its ripe crop clear of weeds, not the bare furrows of tilling.
    // After the harvest it shows the field cut to its stubble, not the ripe crop still standing
    // behind "Your crop is harvested!".
    for (kit::FarmCard& c : profile.cards) {
        if (c.stage == 5) c.land = kWeededLand;
        if (c.harvest) c.land = kHarvestedLand;
    }
}

void GameManager::Start() {
    FarmGame::Start();
    if (!TouchDevice()) return;
    xAngle = yAngle = 0;
    transform()->localRotation = engine::Quaternion::identity();
    xSpeed = ySpeed = 60;
    if (!engine::Prefs::HasKey("seenMobileInputInfo")) engine::Prefs::SetInt("seenMobileInputInfo", 0);
    if (engine::Prefs::GetInt("seenMobileInputInfo") == 0) {
        kit::Show(mobileControlMessage, true);
        engine::Prefs::SetInt("seenMobileInputInfo", 1);
    }
}

void GameManager::TouchZoom() {
    if (engine::Input::touchCount >= 2) {
        const engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
        const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
        const float now = (a.position - b.position).magnitude();
        Zoom(before - now, TouchZoomSpeed);
    } else if (engine::Input::touchCount == 1) {
        const engine::Touch t = engine::Input::GetTouch(0);
        if (t.phase == engine::TouchPhase::Moved) Orbit(t);
    }
}

void GameManager::Zoom(float deltaMagnitudeDiff, float speed) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    cam->fieldOfView = std::clamp(cam->fieldOfView + deltaMagnitudeDiff * speed, ZoomMinBound, ZoomMaxBound);
    if (CameraView)
        if (auto* view = CameraView->GetComponent<engine::Camera>()) view->fieldOfView = cam->fieldOfView;
}

void GameManager::Orbit(const engine::Touch& touch) {
    const bool wide = FlagCameraRotationDefault;
    RotationX = std::clamp(RotationX + touch.deltaPosition.x * xSpeed * 0.01f, wide ? -90.f : -20.f, wide ? 90.f : 20.f);
    RotationY = std::clamp(RotationY + touch.deltaPosition.y * ySpeed * 0.01f, wide ? -60.f : -20.f, wide ? 10.f : 8.f);
    if (CameraView) CameraView->transform()->localRotation = engine::Quaternion::Euler(-RotationY, RotationX, 0);
}

void ViewPort::LateUpdate() {
    GameManager* game = GameManager::instance.get();
    if (!game) return;
    if (TouchDevice()) {
        game->TouchZoom();
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        dragging_ = !kit::PointerGuard::IsPointerOverUIObject();
        // The drag turns on from where the camera looks now (a card's pose, the overview), within
        // the game's limits, so the view does not jump back to the last drag's angles.
        if (dragging_ && game->CameraView) {
            const engine::Vector3 e = game->CameraView->transform()->localRotation.eulerAngles();
            game->RotationX = Signed(e.y);
            game->RotationY = -Signed(e.x);
        }
    }
    if (!engine::Input::GetMouseButton(0)) dragging_ = false;
    const bool wheel = engine::Input::GetAxis("Mouse ScrollWheel") != 0 && !kit::PointerGuard::IsPointerOverUIObject();
    if (dragging_ || wheel) game->MouseControlViewPort();
}

}  // namespace CropManagement
