#pragma once
// The plant kingdom's guided tour: gates that, each at its step, leave usable only the control the
// next step asks for. Every gate acts only while the tour's background shows (the two annual key
// gates act always). The label and model clicks of the plant views move the cards on through
// PlantaeInstructionControl and close their step through the specimen's exit gate.
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/biology/diversity/LabFrame.h"

namespace engine {
class Button;
}
namespace framework {
class InstructionsManager;
}

namespace Diversity {

using ButtonRef = engine::Ref<engine::Button>;
using ObjectRef = engine::Ref<engine::GameObject>;

// Each button of the list made usable (or not).
void EnableButtons(std::initializer_list<const ButtonRef*> buttons, bool on);

class PlantaeInstructionControl
    : public Lab::Thin<PlantaeInstructionControl, engine::Behaviour, "PlantaeInstructionControl"> {
  public:
    engine::Ref<framework::InstructionsManager> instructionManagerRef;
    ObjectRef instructionBG;
    // Logs who called, and moves the cards on while the tour runs.
    void CheckForNextInstruction(const std::string& CalledFrom);
};

class instructionButton : public Lab::Thin<instructionButton, engine::Behaviour, "instructionButton"> {
  public:
    ButtonRef plantae, thyllophata, byrophata, petridophata, gymnosperms;
    ButtonRef syprogaya, chara, riccia, marchantiahra, Marselea, Fern;
    ButtonRef backButton, syprogayabackButton1, syprogayabackButton2, restartButton, label, key;
    ButtonRef spyrogyraKey, charaKey, charaBack, ricciaKey, ricciaBack, marchantiahraKey, marchantiahraBack, quit;
    ButtonRef cameraR, cameraL, cameraF, cameraB, zoomin, zoomout;
    ObjectRef sypBck1, sypBck2, Instructionbg, planta, comparison;
    engine::Ref<MouseMovement> mouseMovement;

    void cameraTrue();
    void cameraTrue2();
    void cameraMove();
    void scrollTrue();
    void keyTrue();
    void plantaeTrue();
    void thyllophataTrue();
    void syprogayaTrue1();
    void syprogayaTrue2();
    void syprogayaTrue3();
    void syprogayaTrue4();
    void charaTrue();
    void charaTrue1();
    void bryophataTrue();
    void ricciaTrue();
    void ricciaTrue1();
    void marchantiahraTrue();
    void marchantiahraTrue1();
    void petridophytaTrue();

  private:
    bool Running() const;
    void Camera(bool wheel, bool orbit);
};

class riccaIns : public Lab::Thin<riccaIns, engine::Behaviour, "riccaIns"> {
  public:
    ObjectRef Exitbtn, riccaExitBtn, InstructionBg;
    ButtonRef riccaKey;
    void riccaExit();
};

class marchantiaIns : public Lab::Thin<marchantiaIns, engine::Behaviour, "marchantiaIns"> {
  public:
    ObjectRef Exitbtn, marchantiaQuitBtn, intructionBg;
    ButtonRef marchanKey;
    void marchantiaExit();
};

class marsileaIns : public Lab::Thin<marsileaIns, engine::Behaviour, "marsileaIns"> {
  public:
    ButtonRef fern, marselia, petridophyta, plantae, backBtn, restartBtn, key;
    ObjectRef quit, marsileaQuitBtn, InstructionBg;
    void marsileaExitTrue();
    void marsileaTrue();
    void marsileaTrue2();
    void marsileaTrue3();
};

class fernIns : public Lab::Thin<fernIns, engine::Behaviour, "fernIns"> {
  public:
    ButtonRef gymno, fern, plantae, bck, fernKey, restart, key;
    ObjectRef quit, fernQuit, InstructionBg;
    void fernExitTrue();
    void fernTrue();
    void fernTrue2();
};

class charaIns : public Lab::Thin<charaIns, engine::Behaviour, "charaIns"> {
  public:
    ObjectRef exitButn, charaQuit, InstructionBg;
    ButtonRef label, byophata, charaKey;
    void charaExit();
    void byophataTrue();
};

class perennialIns : public Lab::Thin<perennialIns, engine::Behaviour, "perennialIns"> {
  public:
    ButtonRef biennial, annual, perennial, gymno, bck, key;
    ObjectRef InstructionBg, bckBtn;
    void perennialTrue();
    void perennialBckTrue();
    void perennialTrue2();
};

class biennialIns : public Lab::Thin<biennialIns, engine::Behaviour, "biennialIns"> {
  public:
    ButtonRef biennial, perennial, annual, gymno, key, bieBck;
    ObjectRef perbck, biebck, InstructionBg;
    void biennialTrue();
    void bieBackTrue();
    void biennialTrue2();
};

class annualIns : public Lab::Thin<annualIns, engine::Behaviour, "annualIns"> {
  public:
    ButtonRef key, bck, restart, quit;
    ObjectRef instrutionBg, perBck;
    void annualKeyTrue();
    void annualKeyTrue2();
    void annualBackTrue();
};

}  // namespace Diversity
