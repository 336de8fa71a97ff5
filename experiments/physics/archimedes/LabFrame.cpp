#include "experiments/physics/archimedes/LabFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Archimedes {

bool TourOn() { return kit::GuidedTour::IsOn(kModule); }

const char* BuiltInTabTree() {
    return R"({"levels": 1, "mainTabs": [{"name": "Concept", "subTabs": []}, {"name": "Playground", "subTabs": []}]})";
}

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = kTourSequence;
    s.hintSuffix[0] = " experiments";
    s.specialHints = {{kConcept, "Click here on Concept to explore the concept behind Archimedes Principle"}};
    s.hideBackButtonInBrowser = true;
    // The ship's harbour is out of doors: the laboratory room goes while it runs.
    s.outdoorExperiments = {kPlayground};
    s.targetLocalPositions = {{kConcept, {0, 0.35f, 0.4f}}, {kPlayground, {0, 0.2f, 6}}};
    s.selfRunExperiments = {kConcept, kPlayground};
    // The playground's tab, pressed in the tour's camera lesson, opened its bench and bubble under it.
    s.tourLocksExperimentTabs = true;
    return s;
}

bool ExperimentObject::OnApparatusCreated() {
    if (auto* views = kit::ViewSwitch::Of(kModule)) views->FrontView();
    return false;
}

CameraSwitch::CameraSwitch() {
    using kit::CameraView;
    poses[kPlayground] = {{CameraView::Front, {{0.6f, 1.9f, 2.6f}, {20, 0, 0}}},
                          {CameraView::Right, {{3.6f, 1.4f, 6}, {15, -90, 0}}},
                          {CameraView::Top, {{0, 4.6f, 6}, {88, 0, 0}}},
                          {CameraView::Left, {{-3.6f, 1.4f, 6}, {15, 90, 0}}}};
}

std::string CameraSwitch::ActiveActivity() const {
    // The running experiment is the controller's child that is shown.
    Controller* c = Controller::instance.get();
    if (!c) return {};
    auto it = c->dictionary.find(kPlayground);
    return it != c->dictionary.end() && it->second && it->second->activeSelf() ? kPlayground : std::string();
}

}  // namespace Archimedes
