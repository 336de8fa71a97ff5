#pragma once
// A blinking outline around the meshes of one 3D object: two outline materials (a mask and a fill)
// are appended to the object's renderers while it blinks. The outline shaders read smoothed
// normals from UV channel 3, written once per mesh for the whole process.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Mesh;
class Renderer;
}  // namespace engine

namespace framework {

struct ListVector3 {
    std::vector<engine::Vector3> data;
};

class MeshOutlineHighlight : public engine::Behaviour {
  public:
    enum class Mode { OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly };

    // Meshes whose smoothed normals are written, shared by every instance. Weak, so a freed mesh
    // whose address is reused is not taken for one already done.
    static std::vector<std::weak_ptr<engine::Mesh>> registeredMeshes;

    engine::Ref<engine::GameObject> currentOutlineObject;
    engine::Ref<engine::GameObject> previousOutlinedObject;
    std::shared_ptr<engine::Material> maskMaterial;
    std::shared_ptr<engine::Material> fillMaterial;
    Mode outlineMode = Mode::OutlineAll;
    engine::Color outlineColor = engine::Color::white();
    float outlineWidth = 4;
    bool precomputeOutline = false;
    std::vector<std::shared_ptr<engine::Mesh>> bakeKeys;
    std::vector<ListVector3> bakeValues;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::shared_ptr<engine::Material> outlineMaskMaterial;
    std::shared_ptr<engine::Material> outlineFillMaterial;
    bool blinkOutline = false;
    float blinkDuration = 5;
    float durationCounter = 0;
    float maxBlinkValue = 8;

    Mode OutlineMode() const { return outlineMode; }
    void SetOutlineMode(Mode m) { outlineMode = m; }
    engine::Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(engine::Color c) { outlineColor = c; }
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float w) { outlineWidth = w; }

    void Update() override;
    void OnDestroy() override;

    void StartBlinkingTransformMeshes(engine::GameObject* objectToBeOutlined);
    void StopIfBlinking();
    // Authoring: bakes (or clears) the smoothed normals of the meshes below this object.
    void OnValidate();

    // Positions shared by several vertices get the normalised sum of their normals.
    static std::vector<engine::Vector3> SmoothNormals(const engine::Mesh& mesh);

  private:
    bool Initialise();
    void LoadSmoothNormals();
    void AddOutlineMaterials();
    void RemoveOutlineMaterials();
    void UpdateMaterialProperties();
    static bool IsRegistered(const std::shared_ptr<engine::Mesh>& mesh);
};

}  // namespace framework
