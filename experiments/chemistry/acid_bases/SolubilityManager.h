#pragma once
// The salt bench's manager: the shakers ("Salt_1" ...) under its first child, each with the place
// it started at; a click on a shaker (once the beaker holds water) sends it gliding over the beaker,
// a second click on it or a click on another salt sends every shaker home and clears the solution;
// the status text ("Unsaturated", "Saturated", "Insoluble") and whether sediment may form.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace AcidBases {

class SaltShaker;
class SaltShakerInsoluable;

class SolubilityManager : public Lab::Thin<SolubilityManager, engine::Behaviour, "SolubilityManager"> {
  public:
    struct SaltDetails {
        engine::Ref<engine::GameObject> objSalt;
        std::string nameSalt;
        engine::Vector3 posSalt;
        std::string typeSalt;
    };
    std::vector<engine::Ref<SaltShaker>> allSaltShakerChildren;
    std::vector<engine::Ref<SaltShakerInsoluable>> allSaltShakerInsoluableChildren;
    std::vector<SaltDetails> allChildrenVectors;
    engine::Ref<engine::GameObject> target, tapObject, clickedObject;
    float speed = 1;
    bool isSaltClicked = false;
    bool firstCall = false;
    engine::Ref<engine::Component> LiquidStatusText;
    bool isParticleShow = false;

    void Start() override;
    void Update() override;
    // A press on that object, as the click of the bench's pointer makes it.
    void SaltClicked(engine::GameObject* hit);
    void ResetPosition();
    engine::Routine ResetToDefault();
    engine::Routine ResetingText(std::string val);
    // The starting colour of the water, no sediment, the info card shown (the second of ResetToDefault).
    void ClearSolution();
    static bool IsSaltName(const std::string& name);
};

}  // namespace AcidBases
