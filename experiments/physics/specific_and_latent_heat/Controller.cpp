/*
 * Shows one activity at a time among the direct children of its object. Awake collects the
 * children in order and by name, Start subscribes to the event, and the name it carries goes to
 * Function, which disables the activities and then enables the match.
 */
#include "experiments/physics/specific_and_latent_heat/Controller.h"

#include <any>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "experiments/kit/labframe/ActivityInterface.h"

namespace SpecificAndLatentHeat {

namespace {
kit::ActivityInterface* ActivityOf(engine::GameObject* go) {
    if (!go) return nullptr;
    for (auto* c : go->GetComponents<engine::Component>())
        if (auto* a = dynamic_cast<kit::ActivityInterface*>(c)) return a;
    return nullptr;
}
}  // namespace

void Controller::Awake() {
    Thin::Awake();
    activities.clear();
    dictionary.clear();
    for (auto* child : transform()->children()) {
        activities.emplace_back(child->gameObject());
        // Of two children with the same name the later one is kept here, though both stay in
        // activities for HideAll.
        dictionary[child->gameObject()->name] = child->gameObject();
    }
}

void Controller::Start() {
    EventManager::StartListening(
        "iAmEvent",
        [this](const std::any& a) {
            // The pointer form of any_cast yields null for a payload of another type instead of
            // throwing; Function then gets an empty name.
            const std::string* name = std::any_cast<std::string>(&a);
            Function(name ? *name : std::string());
        },
        this);
}

void Controller::HideAll() {
    for (auto& a : activities)
        if (auto* activity = ActivityOf(a.get())) activity->Disable();
}

void Controller::Function(const std::string& name) {
    // Hiding comes before the lookup, so an unknown name leaves the activities disabled.
    HideAll();
    auto it = dictionary.find(name);
    if (it == dictionary.end()) {
        engine::Log::Warning("Controller: no activity named '" + name + "'");
        return;
    }
    if (auto* activity = ActivityOf(it->second.get())) activity->Enable();
}

}  // namespace SpecificAndLatentHeat
