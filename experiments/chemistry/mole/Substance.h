#pragma once
// The substances of the mass bench, one family of eight: six weighed in the beaker on the digital
// scale (salt, uranium, cobalt, sodium bicarbonate, ethanol, water) and two gases weighed in their
// own jars (ammonia, oxygen). A press picks the substance: the others and the stand go, it moves to
// the weighing station and its question and answer panel show. A right mass pours it (or fills its
// jar) and the scale reads the mass; a wrong one shows the worked answer.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/mole/LabFrame.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Mole {

class BeakerController;
class DigitalScaleController;

// What one substance of the family does differently.
struct SubstanceProfile {
    float molarMass = 1;            // grams per mole
    const char* pourState = "";     // its animator state on a right answer
    float low = 100, high = 300;    // the heaps' bands in grams: small, middle, large
    bool gasJar = false;            // weighed in its own jar, not in the beaker
    bool showsBeakerHint = false;   // its selection shows the press-the-beaker hint
    bool enlargesBeaker = false;    // the beaker is scaled 2.5 on its selection (a big lump)
    bool tourSubstance = false;     // the tour's substance: its selection and weighing move the cards
};

class Substance : public engine::Behaviour {
  public:
    engine::Ref<BeakerController> beaker;
    engine::Ref<DigitalScaleController> digitalScaleController;
    engine::Ref<engine::Text> answerText;
    engine::Ref<engine::GameObject> moleByMass, question, submitButton, resetButton;
    engine::Ref<engine::InputField> enteredMole, enteredGrams;
    engine::Ref<engine::GameObject> stand;
    // The other substances' objects (the scene sets the seven that are not this one).
    engine::Ref<engine::GameObject> salt, uranium, cobalt, sodiumBicarbonate, ethanol, water, ammonia, oxygen;
    engine::Ref<engine::GameObject> hoverCanvas, wrongAnswer, tablet, inputImage, instructions;
    std::vector<engine::Ref<engine::GameObject>> heaps;  // small, middle and large amount
    bool isSolutionDrop = false;
    float atomic_Mass = 0;
    engine::Vector3 savedPosition, savedScale, savedAngles;

    // The weighing station (local to the substances' holder) and the gas jars' place and scale on
    // the scale's pan.
    static constexpr engine::Vector3 kStation{-6.152f, 1.814f, 2.862f};
    static constexpr engine::Vector3 kJarOnScale{-6.232f, 2.047f, 2.944f};
    static constexpr float kJarScale = 0.18f;

    const SubstanceProfile& profile() const { return profile_; }

    void Start() override;
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void OnClickSubmitButton();
    void ResetInputFields();
    // The bench's reset of this substance: back on the stand, panels closed, fields emptied.
    void ResetToStart();
    // Its object, for the others' lists.
    std::vector<engine::GameObject*> Others() const;

  protected:
    SubstanceProfile profile_;  // set by each substance's constructor

  private:
    void SelectForBeaker();
    void SelectJar();
    engine::Routine MetalDrop();
    engine::Routine WeighGas();
};

// The eight substances under the names the scene gives them.
class SaltController : public Lab::Thin<SaltController, Substance, "SaltController"> {
  public:
    SaltController() { profile_ = {58.5f, "Salt", 100, 300, false, true, false, true}; }
};
class UraniumController : public Lab::Thin<UraniumController, Substance, "UraniumController"> {
  public:
    UraniumController() { profile_ = {238, "Uranium", 500, 1000, false, true, true, false}; }
};
class CobaltController : public Lab::Thin<CobaltController, Substance, "CobaltController"> {
  public:
    CobaltController() { profile_ = {59, "Cobalt", 100, 300, false, true, false, false}; }
};
class SodiumBi_Controller : public Lab::Thin<SodiumBi_Controller, Substance, "SodiumBi_Controller"> {
  public:
    SodiumBi_Controller() { profile_ = {84, "SodiumBicarbonate", 100, 300, false, false, false, false}; }
};
class EthanolController : public Lab::Thin<EthanolController, Substance, "EthanolController"> {
  public:
    EthanolController() { profile_ = {46, "EthanolMass", 100, 300, false, false, false, false}; }
};
class WaterController : public Lab::Thin<WaterController, Substance, "WaterController"> {
  public:
    WaterController() { profile_ = {18, "Water", 50, 75, false, false, false, false}; }
};
class AmmoniaController : public Lab::Thin<AmmoniaController, Substance, "AmmoniaController"> {
  public:
    AmmoniaController() { profile_ = {17, "Ammonia", 50, 75, true, false, false, false}; }
};
class OxygenController : public Lab::Thin<OxygenController, Substance, "OxygenController"> {
  public:
    OxygenController() { profile_ = {32, "Oxygen", 50, 75, true, false, false, false}; }
};

// The family's fields under each substance's scene name; `question` and `heaps` are the names its
// class gives them ("questionOfSalt", "saltMetalDrop").
template <class Builder>
void SubstanceFields(Builder b, const char* question, const char* heaps) {
    using S = Substance;
    b.Field("beaker", &S::beaker)
        .Field("digitalScaleController", &S::digitalScaleController)
        .Field("answerText", &S::answerText)
        .Field("moleByMass", &S::moleByMass)
        .Field(question, &S::question)
        .Field("submitButton", &S::submitButton)
        .Field("resetButton", &S::resetButton)
        .Field("enteredMole", &S::enteredMole)
        .Field("enteredGrams", &S::enteredGrams)
        .Field("stand", &S::stand)
        .Field("salt", &S::salt)
        .Field("uranium", &S::uranium)
        .Field("cobalt", &S::cobalt)
        .Field("sodiumBicarbonate", &S::sodiumBicarbonate)
        .Field("ethanol", &S::ethanol)
        .Field("water", &S::water)
        .Field("ammonia", &S::ammonia)
        .Field("oxygen", &S::oxygen)
        .Field("hoverCanvas", &S::hoverCanvas)
        .Field("wrongAnswer", &S::wrongAnswer)
        .Field("tablet", &S::tablet)
        .Field("inputImage", &S::inputImage)
        .Field("instructions", &S::instructions)
        .Field(heaps, &S::heaps)
        .Field("isSolutionDrop", &S::isSolutionDrop)
        .Field("atomic_Mass", &S::atomic_Mass)
        .Method("OnClickSubmitButton", &S::OnClickSubmitButton)
        .Method("ResetInputFields", &S::ResetInputFields);
}

}  // namespace Mole
