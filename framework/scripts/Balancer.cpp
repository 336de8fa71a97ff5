#include "framework/scripts/Balancer.h"

#include <cmath>
#include <memory>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace framework {

bool Balancer::Plane::Raycast(const engine::Ray& ray, float& enter) const {
    float along = engine::Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < 1e-6f) {
        enter = 0;
        return false;
    }
    enter = -(engine::Vector3::Dot(ray.origin, normal) + distance) / along;
    return enter > 0;
}

void Balancer::Start() {
    plane.normal = {0, 0, -1};
    plane.distance = -engine::Vector3::Dot(plane.normal, transform()->position());
}

void Balancer::Update() {
    if (!engine::Input::GetButtonDown("Fire1")) return;
    auto* cam = engine::Camera::main();
    if (!cam) return;
    engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, kRayLength)) return;
    // The cube appears where the click meets the balancer's plane, so it lands on the balance
    // under the pointer; a ray that never reaches the plane uses the point it hit.
    float enter = 0;
    DropCube(plane.Raycast(ray, enter) ? ray.GetPoint(enter) : hit.point);
}

void Balancer::DropCube(engine::Vector3 at) {
    auto* cube = engine::GameObject::Create("Cube");
    cube->transform()->SetPosition(at);
    cube->AddComponent<engine::MeshFilter>()->sharedMesh =
        engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
    auto material = std::make_shared<engine::Material>("Standard");
    // A scene may empty the colour list; the cube then keeps the material's own white.
    if (!colors.empty()) {
        std::uniform_int_distribution<size_t> pick(0, colors.size() - 1);
        material->set_color(colors[pick(random_)]);
    }
    cube->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(material);
    cube->AddComponent<engine::BoxCollider>();
    cube->AddComponent<engine::Rigidbody>()->drag = 1;
}

}  // namespace framework
