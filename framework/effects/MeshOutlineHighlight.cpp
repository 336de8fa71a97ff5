/*
 * Blinks an outline by appending two private material instances to an object's renderers and
 * varying the outline width every frame. StartBlinkingTransformMeshes gathers the renderers,
 * clones the materials and prepares normals; Update then animates until StopIfBlinking takes the
 * materials off again. Smoothed normals come from a bake made by OnValidate or are computed on
 * demand. The static registry is shared by all instances and keeps a mesh's UV channel from being
 * written twice.
 */
#include "framework/effects/MeshOutlineHighlight.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/assets/Mesh.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace framework {

std::vector<std::weak_ptr<engine::Mesh>> MeshOutlineHighlight::registeredMeshes;

namespace {
// Depth-compare codes of the graphics platform.
constexpr float kLessEqual = 4, kGreater = 5, kAlways = 8;
}  // namespace

bool MeshOutlineHighlight::IsRegistered(const std::shared_ptr<engine::Mesh>& mesh) {
    // Purging first keeps the list from growing as meshes are freed, and leaves no expired entry
    // whose null lock could equal a null argument.
    std::erase_if(registeredMeshes, [](const auto& w) { return w.expired(); });
    return std::any_of(registeredMeshes.begin(), registeredMeshes.end(),
                       [&](const auto& w) { return w.lock() == mesh; });
}

void MeshOutlineHighlight::StartBlinkingTransformMeshes(engine::GameObject* objectToBeOutlined) {
    // A call during a blink is ignored, even for another object; StopIfBlinking has to come first
    // to switch targets.
    if (blinkOutline) return;
    if (currentOutlineObject) previousOutlinedObject = currentOutlineObject;
    currentOutlineObject = objectToBeOutlined;
    // Has to run before Initialise, which replaces both the renderer list and the material
    // instances that removal matches against.
    if (!renderers.empty()) RemoveOutlineMaterials();
    // With no renderers found, blinkOutline stays false, so Update and StopIfBlinking remain idle.
    if (!Initialise()) return;
    AddOutlineMaterials();
    durationCounter = 0;
    blinkOutline = true;
}

void MeshOutlineHighlight::StopIfBlinking() {
    if (!blinkOutline) return;
    RemoveOutlineMaterials();
    // The blink overwrites outlineWidth, so a width set earlier does not survive; zero is also
    // pushed to the instances, which stay alive until the next start or destruction.
    outlineWidth = 0;
    UpdateMaterialProperties();
    blinkOutline = false;
}

// Rebuilds the per-blink state for currentOutlineObject, inactive children included. Returns false
// before creating any material when there is nothing to outline.
bool MeshOutlineHighlight::Initialise() {
    renderers.clear();
    auto* go = currentOutlineObject.get();
    std::vector<engine::Renderer*> found;
    if (go) found = go->GetComponentsInChildren<engine::Renderer>(true);
    if (found.empty()) {
        engine::Debug::Log("It looks like this transform or its child has no renderers.");
        return false;
    }
    for (auto* r : found) renderers.emplace_back(r);
    // Cloning lets colour, width and depth test change without altering the source assets; an
    // unset source falls back to a default material.
    outlineMaskMaterial = std::make_shared<engine::Material>(maskMaterial ? *maskMaterial : engine::Material());
    outlineMaskMaterial->name = "OutlineMask (Instance)";
    outlineFillMaterial = std::make_shared<engine::Material>(fillMaterial ? *fillMaterial : engine::Material());
    outlineFillMaterial->name = "OutlineFill (Instance)";
    LoadSmoothNormals();
    return true;
}

void MeshOutlineHighlight::AddOutlineMaterials() {
    for (auto& ref : renderers) {
        auto* r = ref.get();
        if (!r) continue;
        auto list = r->sharedMaterials();
        // Appending at the end leaves the indices of the existing materials unchanged.
        list.push_back(outlineMaskMaterial);
        list.push_back(outlineFillMaterial);
        r->set_sharedMaterials(std::move(list));
    }
}

void MeshOutlineHighlight::RemoveOutlineMaterials() {
    for (auto& ref : renderers) {
        auto* r = ref.get();
        if (!r) continue;
        auto list = r->sharedMaterials();
        // Compares pointers, not names, so another component's outline instances on the same
        // renderer are kept.
        std::erase_if(list, [&](const auto& m) { return m == outlineMaskMaterial || m == outlineFillMaterial; });
        r->set_sharedMaterials(std::move(list));
    }
}

void MeshOutlineHighlight::UpdateMaterialProperties() {
    if (!outlineMaskMaterial || !outlineFillMaterial) return;
    outlineFillMaterial->SetColor("_OutlineColor", outlineColor);
    float mask = kAlways, fill = kAlways, width = outlineWidth;
    // The depth test decides where a pass draws: less-or-equal where nothing nearer covers it,
    // greater only behind nearer geometry, always in both cases. OutlineHidden, for example, keeps
    // the mask at 8 and sets the fill to 5.
    switch (outlineMode) {
        case Mode::OutlineAll:
            break;
        case Mode::OutlineVisible:
            fill = kLessEqual;
            break;
        case Mode::OutlineHidden:
            fill = kGreater;
            break;
        case Mode::OutlineAndSilhouette:
            mask = kLessEqual;
            break;
        case Mode::SilhouetteOnly:
            mask = kLessEqual;
            fill = kGreater;
            width = 0;
            break;
    }
    outlineMaskMaterial->SetFloat("_ZTest", mask);
    outlineFillMaterial->SetFloat("_ZTest", fill);
    outlineFillMaterial->SetFloat("_OutlineWidth", width);
}

void MeshOutlineHighlight::Update() {
    if (!blinkOutline) return;
    // Swings between 0 and maxBlinkValue on the global clock: with 8, time 1 gives 7 and time 2
    // gives 14, folded back to 2. This overrides SetOutlineWidth during a blink.
    outlineWidth = engine::Mathf::PingPong(7 * engine::Time::time, maxBlinkValue);
    durationCounter += engine::Time::deltaTime;
    UpdateMaterialProperties();
}

std::vector<engine::Vector3> MeshOutlineHighlight::SmoothNormals(const engine::Mesh& mesh) {
    std::vector<engine::Vector3> normals = mesh.normals;
    // Gives every vertex an entry even if the mesh has fewer normals, so the indexing below stays
    // in range.
    normals.resize(mesh.vertices.size());
    // Keys are exact coordinates: vertices that differ by the smallest rounding error fall into
    // separate groups.
    std::map<std::tuple<float, float, float>, std::vector<size_t>> groups;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto& v = mesh.vertices[i];
        groups[{v.x, v.y, v.z}].push_back(i);
    }
    for (const auto& entry : groups) {
        const auto& members = entry.second;
        if (members.size() < 2) continue;
        engine::Vector3 sum;
        for (size_t i : members) sum = sum + normals[i];
        // At a cube corner the normals (1,0,0), (0,1,0) and (0,0,1) add up to (1,1,1), and all
        // three vertices get about (0.577, 0.577, 0.577).
        sum = sum.normalized();
        for (size_t i : members) normals[i] = sum;
    }
    return normals;
}

void MeshOutlineHighlight::LoadSmoothNormals() {
    for (auto* filter : GetComponentsInChildren<engine::MeshFilter>(true)) {
        auto mesh = filter->sharedMesh;
        if (!mesh || IsRegistered(mesh)) continue;
        registeredMeshes.push_back(mesh);
        // bakeKeys and bakeValues are parallel lists; a key without a value at its index falls
        // back to computing.
        auto it = std::find(bakeKeys.begin(), bakeKeys.end(), mesh);
        size_t at = static_cast<size_t>(it - bakeKeys.begin());
        std::vector<engine::Vector3> normals = it != bakeKeys.end() && at < bakeValues.size()
                                                   ? bakeValues[at].data
                                                   : SmoothNormals(*mesh);
        mesh->SetUVs(3, normals);
    }
    for (auto* skinned : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        auto mesh = skinned->sharedMesh();
        if (!mesh || IsRegistered(mesh)) continue;
        registeredMeshes.push_back(mesh);
        // Skinned meshes get one default Vector2 per vertex instead of smoothed normals, and are
        // registered so this too happens once.
        mesh->SetUVs(3, std::vector<engine::Vector2>(mesh->vertices.size()));
    }
}

void MeshOutlineHighlight::OnValidate() {
    // Drops the bake when precomputing is switched off or the two lists no longer pair up.
    if ((!precomputeOutline && !bakeKeys.empty()) || bakeKeys.size() != bakeValues.size()) {
        bakeKeys.clear();
        bakeValues.clear();
    }
    // An existing bake is left as it is, so after editing a mesh, switch precomputeOutline off and
    // on to rebuild it.
    if (!precomputeOutline || !bakeKeys.empty()) return;
    for (auto* filter : GetComponentsInChildren<engine::MeshFilter>(true)) {
        auto mesh = filter->sharedMesh;
        // A mesh shared by several filters is baked once.
        if (!mesh || std::find(bakeKeys.begin(), bakeKeys.end(), mesh) != bakeKeys.end()) continue;
        bakeKeys.push_back(mesh);
        bakeValues.push_back({SmoothNormals(*mesh)});
    }
}

void MeshOutlineHighlight::OnDestroy() {
    // The instances belong to this component; renderers still holding them let them go.
    if (blinkOutline) RemoveOutlineMaterials();
    // Reset only after the removal above, which needs these pointers to recognise the instances.
    outlineMaskMaterial.reset();
    outlineFillMaterial.reset();
}

}  // namespace framework
