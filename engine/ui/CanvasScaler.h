#pragma once
// Keeps its canvas's scale factor: a constant, or following the screen size against a reference
// resolution (matching width, height or a blend of the two).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Behaviour {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.f;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f;
    float referencePixelsPerUnit = 100.f;

    void OnEnable() override;
    void OnDisable() override;
    // The enabled scalers, so the UI service need not search the scene every frame.
    static const std::vector<CanvasScaler*>& Enabled();
    // The scale factor this scaler gives at the current screen size.
    float ComputeScaleFactor() const;
    // Writes it to the canvas on the same object (the UI service calls this every frame).
    void Handle();
};

}  // namespace engine
