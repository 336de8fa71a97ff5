#include "experiments/physics/work_energy/LabFrame.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "experiments/physics/work_energy/CameraRigs.h"
#include "experiments/physics/work_energy/HighwayController.h"
#include "experiments/physics/work_energy/LabRandom.h"

namespace Work_Power_And_Energy {

kit::LabFrameSettings LabSettings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourLocksExperimentTabs =
        true;  // the four experiments are tabs on the bar: one opened under the camera lesson
    // The tour walks all four experiments; the quiz's last button leads to the congratulations.
    s.tourSequence = {"Skidding of car", "Elevator in ESB", "Water park", "Quiz"};
    s.specialHints["Skidding of car"] =
        "Click here to skid a car on several types of roads and understand concepts.";
    s.outdoorExperiments = {"Skidding of car", "Elevator in ESB", "Water park"};
    s.targetLocalPositions["Elevator in ESB"] = {-0.79f, -0.16f, 375};
    s.defaultTargetLocalPosition = engine::Vector3(-0.79f, -0.16f, 0.5f);
    s.experimentsWithoutCameraPanels = {"Quiz"};
    s.cameraSetups["Skidding of car"] = {1.f, false, engine::Vector3(-0.79f, -0.16f, 0.5f)};
    s.cameraSetups["Water park"] = {-19.f, true, engine::Vector3(1.43f, -0.16f, 28.65f)};
    s.cameraSetups["Elevator in ESB"] = {1.f, false, engine::Vector3(-0.79f, -0.16f, 375)};
    s.selfRunExperiments = {"Skidding of car", "Elevator in ESB", "Water park"};
    s.quizName = "TemperatureQuiz";
    // The heating bench's objects, by the names this lab's scenes give them.
    s.heating = kit::HeatingBench::Standard();
    s.heating.clock = "Clock";  // the stopwatch the thermometer's return starts
    s.heating.vapour = "Vapor";
    return s;
}

void Controller::SeedRandom(const std::string& seed) {
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
    if (ec != std::errc() || end != seed.data() + seed.size()) {
        engine::Log::Error("SeedRandom: '" + seed + "' is not a whole number");
        return;
    }
    LabRandom::Seed(value);
}

void MouseMovement::FrontViewForTour() {
    if (CameraSwitch::instance) CameraSwitch::instance->FrontView();
}

CameraSwitch::CameraSwitch() {
    using kit::CameraView;
    activityUsingPoseObjects = "Water park";
    poses["Elevator in ESB"] = {{CameraView::Front, {{3, 160, 0}, {12, 0, 0}}},
                                {CameraView::Right, {{358, 93, 413}, {5, -90, 0}}},
                                {CameraView::Top, {{0, 324, 420}, {80, 0, 0}}},
                                {CameraView::Left, {{-358, 93, 413}, {5, 90, 0}, true}}};
    // No experiment open: the tour's camera lesson, over the car's road standing still. The lab
    // camera looks back along the road from past its stop line, and the other views go round that
    // stretch of road; without them each view button left the camera where it stood, the left
    // view and the front one alike.
    poses[""] = {{CameraView::Front, {{4, 2.5f, -49}, {6, -14, 0}}},
                 {CameraView::Left, {{-14, 4, -40}, {12, 90, 0}}},
                 {CameraView::Right, {{14, 4, -40}, {12, -90, 0}}},
                 {CameraView::Top, {{0, 30, -40}, {90, 0, 0}}}};
    // The water park's front view uses the pose object camFrontPos.
    poses["Water park"] = {{CameraView::Right, {{51, -1.9f, 44}, {-0.136f, -90, 0}}},
                           {CameraView::Top, {{-0.25f, 33.1f, 50}, {90, 0, 0}}},
                           {CameraView::Left, {{-51, -4, 44}, {-0.136f, 90, 0}}}};
}

void CameraSwitch::ApplyRig(kit::CameraView view) {
    HighwayController* h = HighwayController::instance.get();
    if (!h || !h->ActiveCamera) return;
    static const engine::Vector3 turns[] = {{0, 180, 0}, {0, -270, 0}, {-70, -270, 0}, {0, -90, 0}};
    // The rig's drag-to-turn starts from the view's own pitch and yaw.
    static const engine::Vector2 drags[] = {{25, -180}, {22, -270}, {22, -270}, {38, -90}};
    int v = static_cast<int>(view);
    h->ActiveCamera->transform()->SetLocalEulerAngles(turns[v]);
    if (auto* rotate = h->ActiveCamera->GetComponent<CameraRotate>()) {
        rotate->x = drags[v].x;
        rotate->y = drags[v].y;
    }
}

std::string CameraSwitch::ActiveActivity() const {
    if (Controller::instance)
        for (auto& a : Controller::instance->activities)
            if (a && a->activeInHierarchy()) return a->name;
    return {};
}

engine::GameObject* CameraLookAt::CameraToFace() const {
    if (HighwayController::instance && HighwayController::instance->ActiveCamera) {
        engine::Transform* rig = HighwayController::instance->ActiveCamera->transform();
        if (rig->childCount() > 0) return rig->GetChild(0)->gameObject();
    }
    return kit::FaceCamera::CameraToFace();
}

}  // namespace Work_Power_And_Energy
