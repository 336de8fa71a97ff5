#pragma once
// The liquid set-up: the three liquids a student pours into the vessel, and the funnel dragged down
// into it on its rubber pipe, whose depth the U-tube shows.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/parts/AxisDrag.h"
#include "experiments/physics/manometer/LabFrame.h"

namespace engine {
class Button;
class Material;
class Renderer;
class Text;
}  // namespace engine

namespace manometer {

enum class Liquid { Water, Glycerine, Alcohol };

// One liquid's column limits: limb A with the funnel at its deepest and at the surface, limb B at
// the surface and at its deepest.
struct ColumnLimits {
    float aDeepest, aSurface, bSurface, bDeepest;
};
ColumnLimits LimitsOf(Liquid l);

// The columns with the funnel at local height y (the surface at 0.5, the deepest limits at 0.15);
// above the surface both stand level. The funnel never takes the mercury past its deepest limits.
struct Columns {
    float a, b;
};
Columns ColumnsAt(const ColumnLimits& l, float y);

class LiquidSelection : public Lab::Thin<LiquidSelection, engine::Behaviour, "LiquidSelection"> {
  public:
    engine::Ref<engine::Button> waterB, glycerineB, alcoholB;
    bool isWaterSelected = true, isGlycerineSelected = false, isAlcoholSelected = false;
    engine::Ref<engine::Renderer> liquidMat, waterPlane;
    std::shared_ptr<engine::Material> water, glycerine, alcohol, waterLiquid, glycerineLiquid, alcoholLiquid;
    engine::Ref<engine::GameObject> funnelGO;
    float mercuryStartValue = 3;
    engine::Color chosenTint{0.6f, 0.62f, 0.66f, 1}, otherTint{1, 1, 1, 1};

    void Awake() override;
    void Start() override;
    void WaterSelected();
    void GlycerineSelected();
    void AlcoholSelected();
    // The gauge level (only in the liquid set-up).
    void SetTubeMercuryLevel();
    Liquid Chosen() const;
    static LiquidSelection* Get() { return instance.get(); }

  private:
    void Choose(Liquid l);
};

class FunnelDrag : public Lab::Thin<FunnelDrag, kit::AxisDrag, "FunnelDrag"> {
  public:
    FunnelDrag() {
        tagName = "RubberPipeArrow";
        axis = Axis::Y;
        minValue = 0.2f;
        maxValue = 0.7f;
    }
    float tubeA_MecuryLimitMin = 0.25f, tubeA_MercuryLimitMax = 3, tubeB_MecuryLimitMin = 3,
          tubeB_MercuryLimitMax = 5.75f;
    float mercuryStartLevel = 3;
    engine::Ref<engine::GameObject> targetStartPos, funnelObject;
    engine::Ref<engine::GameObject> pipeTop, funnelPipe;  // the pipe's fixed end, and the pipe drawn to the funnel
    engine::Ref<engine::Text> pressureInLiquid;
    float changeInHeight = 0, mercuryPressure = 0;

    void Start() override;
    void LateUpdate() override;
    // The gauge for the funnel where it hangs now.
    void FollowFunnel();
    // Copies a liquid's limits.
    void Use(const ColumnLimits& l);
    static FunnelDrag* Get() { return instance.get(); }

  protected:
    void Grabbed() override;
    void Moved() override;

  private:
    void DrawPipe();
};

}  // namespace manometer
