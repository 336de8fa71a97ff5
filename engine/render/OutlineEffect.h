#pragma once
// The outline post-effect for 3D meshes, placed on a camera: it draws the outlines registered
// with it in up to three line colours. Headless, it keeps the set and its colours.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class MeshOutline;

class OutlineEffect : public Behaviour {
  public:
    // The effect in use (the last one enabled); null when the scene has none.
    static OutlineEffect* Instance();

    // Each outline is held once; adding it again changes nothing.
    void AddOutline(MeshOutline* outline);
    void RemoveOutline(MeshOutline* outline);
    bool Contains(const MeshOutline* outline) const;
    // The outlines as held, one destroyed since its adding null (the window walks them every frame
    // without building a list).
    const std::vector<Ref<MeshOutline>>& held() const { return outlines_; }
    int outlineCount() const;

    // Pushes changed colours to the effect's materials (headless: counted).
    void UpdateMaterialsPublicProperties() { ++materialUpdates; }

    Color GetLineColor(int index) const;
    void SetLineColor(int index, Color c);

    Color lineColor0 = Color::red();
    Color lineColor1 = Color::green();
    Color lineColor2 = Color::blue();
    float lineThickness = 1.25f;
    float lineIntensity = 0.5f;
    float fillAmount = 0.2f;
    Color fillColor = Color::blue();
    bool additiveRendering = false;
    bool cornerOutlines = false;
    bool addLinesBetweenColors = false;
    bool scaleWithScreenSize = true;
    float alphaCutoff = 0.5f;
    int materialUpdates = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::vector<Ref<MeshOutline>> outlines_;
};

}  // namespace engine
