/*
 * Keeps one name for the whole process and refreshes it by casting a ray from the main camera
 * through the middle of its view.
 */
#include "experiments/kit/labframe/Model.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace kit {

Model& Model::Instance() {
    static Model m;
    return m;
}

void Model::GetFiles() { engine::Log::Info("This is accessing"); }

void Model::NoteObjectAtCentre() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Ray centre = cam->ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0));
    engine::RaycastHit hit;
    // A miss leaves the last name standing, so it can outlive the object it names.
    if (engine::Physics::Raycast(centre.origin, cam->transform()->forward(), hit) && hit.collider)
        getterSetter = hit.collider->gameObject()->name;
}

}  // namespace kit
