#pragma once
// The animal kingdom's guided tour: the view controls, then seven phyla one specimen or class at a
// time. Each handler opens the view its step shows and leaves usable only the control the next
// step asks for; the cards themselves are the scene's instruction cards.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/biology/diversity/Animals.h"

namespace engine {
class Button;
class Slider;
class Collider;
}  // namespace engine

namespace Diversity {

class InstructionsMainFullScript
    : public Lab::Thin<InstructionsMainFullScript, engine::Behaviour, "InstructionsMainFullScript"> {
  public:
    engine::Ref<Exit> exitScript;
    int defaultZoom = 60;
    engine::Ref<engine::Button> zoomInBtn, zoomOutBtn;
    engine::Ref<engine::Slider> camSlider;
    engine::Ref<engine::GameObject> mainCam;
    engine::Ref<engine::Button> backBtn, resetBtn, exit, animalie;
    engine::Ref<engine::GameObject> childParent;
    std::vector<engine::Ref<engine::GameObject>> childTabs;  // the ten phylum buttons in phylum order
    std::vector<engine::Ref<engine::Button>> vertibretaChilds, platyhelminthesChild, annelidaChild;
    engine::Ref<engine::GameObject> keyButton, rightButtons, labeslButtonLogo;
    engine::Ref<engine::Button> labelsButton;
    engine::Ref<engine::Collider> syconMeshHeight, spongillaMeshHeight;
    engine::Ref<engine::GameObject> backGround;

    // Found when created.
    engine::Ref<MouseMovement> mouseMovement;
    engine::Ref<CameraSwitch> cameraSwitch;
    engine::Ref<Back> goBack;
    engine::Ref<Porifera> porifera;
    engine::Ref<Platyhelminthes> platyhelminthes;
    engine::Ref<Annelida> annelida;
    engine::Ref<Arthropoda> arthropoda;
    engine::Ref<Echinodermata> echinodermata;
    engine::Ref<Mollusca> mollusca;
    engine::Ref<Vertibreta> vertibreta;

    void Awake() override;

    void OnClickInstrucButton();
    void EnableScroll();
    void EnableCamMove();
    void DisableCamMove();
    void DisableLabels();
    void EnablePoliferaButton();
    void ClickPorifera();
    void ClickSpongilla() { OpenSpongilla(false); }
    // The "Press Spongilla." card's Next: the view the button would open, so Next never skips it.
    void NextToSpongilla() { OpenSpongilla(true); }
    void ClickExit();
    void ClickBack();
    void ClickPlatyhelminthes();
    void ClickLiverFluke();
    void Exit2();
    void Back2() { BackTo(2, 4); }
    void ClickAnnelida();
    void ClickLeech();
    void Back3() { BackTo(4, 5); }
    void ClickArthropoda();
    void Back4() { BackTo(5, 6); }
    void ClickMollusca();
    void Back5() { BackTo(6, 7); }
    void ClickEchinodermata();
    void Back6() { BackTo(7, 9); }
    void ClickVertibreta();
    void ClickCyclostomata() { ClickClass(0); }
    void ClickPisces() { ClickClass(1); }
    void ClickAmphibia() { ClickClass(2); }
    void ClickReptilia() { ClickClass(3); }
    void ClickAves() { ClickClass(4); }
    void ClickMammalia() { ClickClass(5); }
    void BackToVertibreta() { BackToClass(3); }
    void BackToVertibreta2() { BackToClass(1); }
    void BackToVertibreta3() { BackToClass(4); }
    void BackToVertibreta4() { BackToClass(2); }
    void BackToVertibreta5() { BackToClass(5); }
    void OverInstructions();

  private:
    bool TourRunning() const;
    void OpenSpongilla(bool byNext);
    void SetPhylumButton(int k, bool on);
    void BackTo(int done, int next);
    void ClickClass(int k);
    void BackToClass(int next);
    void Orbit(bool on);
    void Wheel(bool on);
};

}  // namespace Diversity
