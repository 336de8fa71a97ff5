#pragma once
// The flower natural-indicator activity: three coloured bottles, two flowers and a beaker. A bottle
// clicked plays its animation and, 4.5 s later, gives the beaker the colour last chosen; a flower
// clicked plays its animation in the beaker's colour code. `InstructionAnim` plays the same actions
// as a demonstration.
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/biology/nutrients_animal/LabFrame.h"

namespace engine {
class Text;
}

namespace NutrientsAnimal {

class HighliterBottle;
class HighlighterFlower;

class ActivitiesGM : public Lab::Thin<ActivitiesGM, engine::Behaviour, "ActivitiesGM"> {
  public:
    static constexpr int kStartCode = 4;
    static constexpr engine::Color kStartColour{0.2f, 0.7f, 1, 0.8f};
    std::string ColourP;
    int blink = kStartCode;
    engine::Ref<engine::Renderer> BeakerMAT;
    engine::Ref<HighlighterFlower> Hibiscus, Lily;
    engine::Ref<HighliterBottle> Yellow, Red, Blue;
    float colourDelay = 4.5f;

    void Start() override;
    void Game(const std::string& Colour);
    void ResetMAT();
    engine::Routine ColourAfterDelay();
    // The code and colour a bottle's name gives; false for a name that is none of the three.
    static bool CodeOf(const std::string& name, int& code, engine::Color& colour);
    engine::Color BeakerColour() const;

  private:
    void SetBeaker(engine::Color c);
};

// A bottle or a flower: red under the pointer, its animator's "Con" 0 on release and 2 on reset,
// its animator and the activity found on its first frame when the scene names none.
class IndicatorPiece : public Lab::Thin<IndicatorPiece, BlinkingPart, "IndicatorPiece"> {
  public:
    engine::Ref<engine::Animator> Anim;
    engine::Ref<ActivitiesGM> Activity;

    void Start() override;
    void OnMouseEnter() override { Colour(kRed); }
    void OnMouseExit() override { Colour(startcolor); }
    void OnDisable() override { Colour(startcolor); }
    void OnMouseUp() override { SetCon(Anim, 0, "Con"); }
    void ResetAnim() { SetCon(Anim, 2, "Con"); }
};

class HighliterBottle : public Lab::Thin<HighliterBottle, IndicatorPiece, "HighliterBottle"> {
  public:
    std::string ColourName;
    bool IsHibiscus = false, IsLily = false;

    void OnMouseDown() override;
};

class HighlighterFlower : public Lab::Thin<HighlighterFlower, IndicatorPiece, "HighlighterFlower"> {
  public:
    engine::Ref<engine::GameObject> Watch, watch2;
    bool mouseEnt = false;

    void OnMouseDown() override;
    void flowerColor();
    engine::Routine ColourLater();
};

class InstructionAnim : public Lab::Thin<InstructionAnim, engine::Behaviour, "InstructionAnim"> {
  public:
    engine::Ref<engine::Animator> Hibiscus, Bottle;
    engine::Ref<engine::GameObject> Watch;

    void Flower() { SetCon(Hibiscus, 1, "Con"); }
    void BottleF();
    void OnMouseUp() override { SetCon(Bottle, 0, "Con"); }
    engine::Routine BottleBack();
};

}  // namespace NutrientsAnimal
