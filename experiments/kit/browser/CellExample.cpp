/*
 * Opens and closes an example in one of two ways, chosen by whether cellSphereTrans is set. With a
 * sphere, entry shows it, flies the camera to the cell pose and retargets the orbit; without one,
 * the example's own object is shown. Entry and exit also switch the two object lists in opposite
 * directions.
 */
#include "experiments/kit/browser/CellExample.h"

#include "engine/core/Log.h"
#include "experiments/kit/browser/BrowserCameraSwitch.h"
#include "experiments/kit/camera/OrbitCamera.h"

namespace kit {

namespace {

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
    for (auto& o : list)
        if (o) o->SetActive(on);
}

void Target(const std::string& bus, engine::GameObject* t) {
    if (auto* cam = OrbitCamera::Of(bus); cam && t) cam->target = t->transform();
}

BrowserCameraSwitch* Views(const std::string& bus) {
    // Null when the channel's view switch is of another class; callers then skip the camera move.
    return dynamic_cast<BrowserCameraSwitch*>(ViewSwitch::Of(bus));
}

}  // namespace

void CellExample::OnEnter() {
    engine::Log::Info("OnEnter " + gameObject()->name);
    BeforeEnter();
    if (cellSphereTrans) {
        cellSphereTrans->SetActive(true);
        if (auto* views = Views(bus)) views->SetCameraView(cellCameraView.get());
        Target(bus, _cellTarget.get());
    } else {
        // The component's own object is stored here, so OnExit hides the same object that entry
        // showed.
        stateObjects = gameObject();
        stateObjects->SetActive(true);
    }
    ShowAll(objectsToDisable, false);
    // Enabling comes second, so an object in both lists ends up shown; on exit the same order
    // leaves it hidden.
    ShowAll(objectsToEnable, true);
    AfterEnter();
}

void CellExample::OnExit() {
    engine::Log::Info("OnExit " + gameObject()->name);
    if (cellSphereTrans) {
        cellSphereTrans->SetActive(false);
        Target(bus, _labTarget.get());
    } else if (stateObjects) {
        stateObjects->SetActive(false);
    }
    ShowAll(objectsToDisable, true);
    ShowAll(objectsToEnable, false);
}

void CellExample::resetState() {
    engine::Log::Info("resetState " + gameObject()->name);
    if (!cellSphereTrans) return;
    // The camera returns to the front view here and not in OnExit, which restores the orbit target
    // but leaves the camera where it is.
    if (auto* views = Views(bus)) views->FrontView();
    cellSphereTrans->SetActive(false);
    Target(bus, _labTarget.get());
}

}  // namespace kit
