#pragma once
// The animal kingdom: ten phyla, each opened from its button into its panel; six offer specimens
// whose 3D view shows the model, its labels and key characteristics; the vertebrates open one panel
// per class. `Exit` leaves a specimen view or a class, `Back` returns to the kingdom's overview,
// `KeyCharacteristics` shows the panel of whatever is open, `ResetModel` the stage's zoom.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/biology/diversity/LabFrame.h"

namespace framework {
class InstructionsManager;
}

namespace Diversity {

// What a phylum's buttons open. Each phylum is one of these under its own name and its own field
// names; how it opens is its kind.
class Phylum : public Lab::Thin<Phylum, engine::Behaviour, "Phylum"> {
  public:
    // Sponges and cnidarians: a habitat beside the panel and the orbit locked until a specimen
    // opens; worms and protochordates: the panel alone; the three phyla without specimens: the
    // panel with the key-characteristics control.
    enum class Kind { Habitat, Specimens, PanelOnly };

    engine::Ref<engine::GameObject> lab, parentTab, childTab, rightButtons, exit, labelsTab, titles, titleBackground;
    engine::Ref<engine::GameObject> key, characteristics;
    engine::Ref<engine::GameObject> backgroundCharacteristicsImage, ownCharacteristics;
    engine::Ref<engine::GameObject> panel, world, habitat;
    engine::Ref<engine::GameObject> model1, model2, model3;
    engine::Ref<engine::GameObject> specimen1, specimen2, specimen3;
    engine::Ref<engine::GameObject> label1, label2, label3;
    engine::Ref<engine::GameObject> mainCam;
    engine::Ref<MouseMovement> mouseMovement;

    void Awake() override;
    void OnMouseDown() override;

    void OpenPhylum();
    // Specimen 1, 2 or 3: its stage, model and labels.
    void OpenSpecimen(int k);

  protected:
    virtual Kind kind() const { return Kind::Specimens; }
    // Before the specimen view opens (the sponge's second specimen moves the tour's cards on).
    virtual void BeforeSpecimen(int) {}
    void SetOrbit(bool on);
};

class Porifera : public Lab::Thin<Porifera, Phylum, "Porifera"> {
  public:
    engine::Ref<framework::InstructionsManager> instructionManagerRef;
    engine::Ref<engine::GameObject> instructionBackground;
    void OnClickPolifera() { OpenPhylum(); }
    void OnClickTopImage() { OpenSpecimen(1); }
    void OnClickBottomImage() { OpenSpecimen(2); }
    // The Spongilla view opened by the tour card's own Next, which moves the cards on itself.
    void OpenBottomImageHoldingTheCards() {
        holdCards_ = true;
        OpenSpecimen(2);
        holdCards_ = false;
    }

  protected:
    Kind kind() const override { return Kind::Habitat; }
    void BeforeSpecimen(int k) override;

  private:
    bool holdCards_ = false;
};
class Coelenterata : public Lab::Thin<Coelenterata, Phylum, "Coelenterata"> {
  public:
    void OnClickCoelentarata() { OpenPhylum(); }
    void OnClickModel1() { OpenSpecimen(1); }
    void OnClickModel2() { OpenSpecimen(2); }
    void OnClickModel3() { OpenSpecimen(3); }

  protected:
    Kind kind() const override { return Kind::Habitat; }
};
class Platyhelminthes : public Lab::Thin<Platyhelminthes, Phylum, "Platyhelminthes"> {
  public:
    void OnClickPlatyhelminthes() { OpenPhylum(); }
    void OnClickModel1() { OpenSpecimen(1); }
    void OnClickModel2() { OpenSpecimen(2); }
    void OnClickModel3() { OpenSpecimen(3); }
};
class Nematoda : public Lab::Thin<Nematoda, Phylum, "Nematoda"> {
  public:
    void OnClickNematoda() { OpenPhylum(); }
    void OnClickFilarialWorm() { OpenSpecimen(1); }
    void OnClickAscarisWorm() { OpenSpecimen(2); }
};
class Annelida : public Lab::Thin<Annelida, Phylum, "Annelida"> {
  public:
    void OnClickAnnelida() { OpenPhylum(); }
    void OnClickModel1() { OpenSpecimen(1); }
    void OnClickModel2() { OpenSpecimen(2); }
    void OnClickModel3() { OpenSpecimen(3); }
};
class Protochordata : public Lab::Thin<Protochordata, Phylum, "Protochordata"> {
  public:
    void OnClickProtochordata() { OpenPhylum(); }
    void OnClickBalanoglosses() { OpenSpecimen(1); }
    void OnClickAmphioxus() { OpenSpecimen(2); }
};
class PanelPhylum : public Lab::Thin<PanelPhylum, Phylum, "PanelPhylum"> {
  protected:
    Kind kind() const override { return Kind::PanelOnly; }
};
class Arthropoda : public Lab::Thin<Arthropoda, PanelPhylum, "Arthropoda"> {
  public:
    void OnClickArthropoda() { OpenPhylum(); }
};
class Mollusca : public Lab::Thin<Mollusca, PanelPhylum, "Mollusca"> {
  public:
    void OnClickMollusca() { OpenPhylum(); }
};
class Echinodermata : public Lab::Thin<Echinodermata, PanelPhylum, "Echinodermata"> {
  public:
    void OnClickEchinodermata() { OpenPhylum(); }
};

// The vertebrates: one panel and one characteristics panel per class, in the order cyclostomata,
// pisces, amphibia, reptilia, aves, mammalia.
class Vertibreta : public Lab::Thin<Vertibreta, engine::Behaviour, "Vertibreta"> {
  public:
    engine::Ref<engine::GameObject> parentTab, childTab, key, characteristics, exitButton;
    engine::Ref<engine::GameObject> backgroundCharacteristicsImage;
    engine::Ref<engine::GameObject> cyclostomataUI, piscesUI, amphibiaUI, reptiliaUI, avesUI, mammaliaUI;
    engine::Ref<engine::GameObject> cyclostomataCharacteristics, piscesCharacteristics, amphibiaCharacteristics,
        reptiliaCharacteristics, avesCharacteristics, mammaliaCharacteristics;

    void OpenClass(int k);
    void OnClickCyclostomata() { OpenClass(0); }
    void OnClickPisces() { OpenClass(1); }
    void OnClickAmphibia() { OpenClass(2); }
    void OnClickReptilia() { OpenClass(3); }
    void OnClickAves() { OpenClass(4); }
    void OnClickMammalia() { OpenClass(5); }
    void DisableParentAndChildTabsAndShowKey();
};

// Leaving a specimen view (to its phylum's panel) or a vertebrate class (to the phyla).
class Exit : public Lab::Thin<Exit, engine::Behaviour, "Exit"> {
  public:
    engine::Ref<engine::GameObject> poliferaUI, coelenterataUI, platyhelminthesUI, nematodaUI, annelidaUI,
        protochordataUI;
    engine::Ref<engine::GameObject> poliferaWorld, coelenterataWorld, platyhelminthesWorld, nematodaWorld,
        annelidaWorld, protochordataWorld;
    engine::Ref<engine::GameObject> sycon, spongilla, anemone, corals, hydra, tapeworm, liverfluke, planaria,
        filarialworm, ascarisworm, leech, neris, earthworm, balanoglosus, amphioxus;
    engine::Ref<engine::GameObject> exit, labelsTab, titleBackground, parentTab, childTab, key, characteristics;
    engine::Ref<engine::GameObject> habitat1, habitat2;
    engine::Ref<engine::GameObject> cyclostomata, pisces, amphibia, reptilia, aves, mammalia;
    engine::Ref<engine::GameObject> mainCam;
    engine::Ref<MouseMovement> mouseMovement;

    void SetActiveUI();
    void DisableParentAndChildTabs();
    void ShowVeribreta();
};

// Back to the kingdom's overview from anywhere in the animal half.
class Back : public Lab::Thin<Back, engine::Behaviour, "Back"> {
  public:
    engine::Ref<engine::GameObject> parentTab, childTab, lab, exit, labelsTab, rightButtons, titles, key,
        characteristics;
    std::vector<engine::Ref<engine::GameObject>> titlesContent, animalieCharacteristics, animalieUI, animalieWorld;
    engine::Ref<engine::GameObject> mainCam;
    engine::Ref<MouseMovement> mouseMovement;
    int fieldOfView = 60;

    void OnClickBack();
    void Zoom();
};

// The characteristics panel of the one view showing (a specimen stage or a panel of its own).
class KeyCharacteristics : public Lab::Thin<KeyCharacteristics, engine::Behaviour, "KeyCharacteristics"> {
  public:
    engine::Ref<engine::GameObject> backgroundImage;
    engine::Ref<engine::GameObject> poliferaCharacteristics, coelenterataCharacteristics,
        platyhelminthesCharacteristics, nematodaCharacteristics, annelidaCharacteristics,
        protochordataCharateristics, arthropodaCharacteristics, molluscaCharacteristics,
        echinodermataCharacteristics, cyclostomataCharacteristics, piscesCharacteristics, amphibiaCharacteristics,
        reptiliaCharacteristics, avesCharacteristics, mammaliaCharacteristics;
    engine::Ref<engine::GameObject> poliferaWorld, coelenterataWorld, platyhelminthesWorld, nematodaWorld,
        annelidaWorld, protochordataWorld, arthropodaUI, molluscaUI, echinodermataUI, cyclostomataUI, piscesUI,
        amphibiaUI, reptiliaUI, avesUI, mammaliaUI;

    void ShowCharacteristics();
    void ExitCharacteristics();
};

// The stage's zoom back to its start while one specimen stage shows.
class ResetModel : public Lab::Thin<ResetModel, engine::Behaviour, "ResetModel"> {
  public:
    engine::Ref<engine::GameObject> poliferaWorld, coelenterataWorld, platyhelminthesWorld, nematodaWorld,
        annelidaWorld, protochordataWorld;
    int fieldOfView = 60;
    void ResetWorld();
};

// The main camera's field of view.
void SetMainFieldOfView(float fov);

}  // namespace Diversity
