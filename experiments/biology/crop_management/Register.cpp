// Crop Management's classes, by the names its scene uses ("CropManagement.GameManager").
#include "engine/reflect/Reflect.h"
#include "experiments/biology/crop_management/GameManager.h"
#include "experiments/kit/farming/FarmGameFields.h"

using namespace CropManagement;

// Enters the farming game and its view control under Lab. The shared farm fields come from a
// helper given the crop profile, this game's own camera and touch members are chained on after
// them, and the farm machinery registers itself last.
QUILLET_REGISTER(CropManagementModule) {
    kit::FarmGameFields(kit::ClassOf<Lab, GameManager>(), kit::FarmProfile::Crop())
        .Field("xSpeed", &GameManager::xSpeed)
        .Field("ySpeed", &GameManager::ySpeed)
        .Field("TouchZoomSpeed", &GameManager::TouchZoomSpeed)
        .Field("ZoomMinBound", &GameManager::ZoomMinBound)
        .Field("ZoomMaxBound", &GameManager::ZoomMaxBound)
        .Field("mobileControlMessage", &GameManager::mobileControlMessage)
        .Method("TouchZoom", &GameManager::TouchZoom);
    kit::RegisterThin<Lab, ViewPort>();
    Machinery::Register();
}
