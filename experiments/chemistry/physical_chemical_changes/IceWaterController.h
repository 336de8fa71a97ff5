#pragma once
// "Ice & Water": case 1 (a beaker on the burner, a tea bag dipped, the colour question) and case 2
// (liquid nitrogen poured into water, the state question). Parts become usable one after the
// other; the bench reports its end once both cases are done.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class IceWaterController : public Lab::Thin<IceWaterController, engine::Behaviour, "IceWaterController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Allactivitess;
    bool case1on = false;
    int count = 0;
    int count1 = 0;
    engine::Ref<engine::Button> case1, case2;
    engine::Ref<engine::GameObject> FirstBackGround;
    std::string RightAnswers;
    std::vector<engine::Ref<engine::Button>> Buttons;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<engine::Ref<engine::GameObject>> case1prfab;
    engine::Ref<engine::GameObject> nitrogenLable, nitrogentext;
    engine::Ref<engine::GameObject> StartguidentText;
    bool doonce = false;
    std::vector<engine::Ref<engine::GameObject>> locations;
    std::vector<engine::Ref<engine::GameObject>> casesinstructions;
    std::vector<engine::Ref<engine::GameObject>> allintract;

    void Start() override;
    void Update() override;

    void SetallactivitesON();
    void case2On();
    void submit(engine::Button* answer);
    void resetInsrtuction();
    void resetcountnext();
    void buttonreset() {}
    void countNext();
    void countnextcase2();
    void startclock();

    // The bench parts by role (each may be null).
    engine::GameObject* Beaker() const;
    engine::GameObject* TeaBag() const;
    engine::GameObject* Burner() const;
    engine::GameObject* Flask() const;
    static void EnablePart(engine::GameObject* part, bool on);

  private:
    engine::Routine Case1Watch();
};

}  // namespace PhysicalAndChemicalChanges
