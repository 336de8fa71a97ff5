#pragma once
// The human digestive system: the digestion model stepped through its six stages (0 to 5) with
// next, previous and reset, each stage showing its carbohydrate, fat and protein objects; and the
// organs that blink until clicked, play their animation and arm the next highlight.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/biology/nutrients_animal/LabFrame.h"

namespace NutrientsAnimal {

class HumanDigestion : public Lab::Thin<HumanDigestion, engine::Behaviour, "HumanDigestion"> {
  public:
    static constexpr int kRest = 10;  // "condition" at rest: the start and the resets
    static constexpr int kLastStage = 5;
    std::vector<engine::Ref<engine::GameObject>> Carbohdrates, Fat, Protien;
    engine::Ref<engine::Animator> HumanDigestionAnimation;
    int ActiveNo = -1;
    engine::Ref<engine::GameObject> camPopUP;

    void Start() override;
    void Nextfunc();
    void PrevFunc();
    void ResetWholeHumanDigestion();
    void ResetMainButton();
    void HumanDigestionfunc();
    void ResetDigHum();
    void PopDisableDelay();
};

// An organ that reveals objects when clicked; it starts blinking 5 s after it is switched on.
class HumanHighlighter : public Lab::Thin<HumanHighlighter, BlinkingPart, "HumanHighlighter"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> EnableObjects, DisableObjects;
    bool ToBlink = false;

    void OnEnable() override;
    void OnDisable() override { Colour(startcolor); }
    void OnMouseEnter() override;
    void OnMouseExit() override { Colour(startcolor); }
    void OnMouseDown() override;
    void OnMouseUp() override;
    void HighLightDelay() { StartBlinking(); }
    void ResetHighlighter();
};

// An organ that plays its animation when clicked and switches the linked highlight on.
class HighlightnAnimation : public Lab::Thin<HighlightnAnimation, BlinkingPart, "HighlightnAnimation"> {
  public:
    engine::Ref<NutrientsAnimal::HumanHighlighter> HumanHighlighter;
    engine::Ref<engine::Collider> NextCollider;

    void OnEnable() override;
    void OnDisable() override { Colour(startcolor); }
    void OnMouseEnter() override;
    void OnMouseExit() override { Colour(startcolor); }
    void OnMouseDown() override;
    void OnMouseUp() override { Colour(startcolor); }
    void ResetHighlighter();
};

}  // namespace NutrientsAnimal
