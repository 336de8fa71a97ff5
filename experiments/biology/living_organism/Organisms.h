#pragma once
// The organisms' model views, the aquatic habitat (ocean and lake), the coral's pages and the info
// panels of the models' parts.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/living_organism/LabFrame.h"

namespace LivingOrganism {

// The camel's model view, and the camera and zoom operations every habitat and model view shares.
class camel : public Lab::Thin<camel, engine::Behaviour, "camel"> {
  public:
    engine::Ref<engine::GameObject> camelModel, camelImg, cactusImg, desertBck, camelBck, boy_, girl_, labelBtn, desertBg, boy1, girl1, desertBoy1_, desertboy2_, desertgirl1, desertgirl2, shopInside, desertTxt, camelTitle, cactusTitle, shopInsideTxt, modelTxt, slider;
    engine::Ref<MouseMovement> mouseMovement;
    engine::Ref<CameraSwitch> cameraSwitch;
    engine::Ref<engine::Slider> GetSlider;
    engine::Ref<desert> GetDesert;
    engine::Ref<Guidancetext> GetGuidancetext;

    void OnMouseDown() override;
    void camelModelTrue();
    void camelModelFalse();
    void camResetTrue();
    void camResetFalse();
    void scrollTrue();
    void scrollFalse();
    void resetScreen();
  private:
    void PlaceAtFront(bool canMove);
};

// The cactus's model view.
class cactus : public Lab::Thin<cactus, engine::Behaviour, "cactus"> {
  public:
    engine::Ref<engine::GameObject> cactusModel, cactusImg, camelImg, desertBck, cactusBck, boy_, girl_, desertBg, boy1, girl1, desertBoy1_, desertBoy2, desertGirl1_, desertGirl2_, labelBtn, shopInside, desertTxt, cactusTitle, modelTxt;
    engine::Ref<camel> camel_;
    engine::Ref<desert> GetDesert;
    engine::Ref<Guidancetext> GetGuidancetext;

    void OnMouseDown() override;
    void cactusModelTrue();
    void cactusModelFalse();
};

// The polar bear's model view.
class polarBear : public Lab::Thin<polarBear, engine::Behaviour, "polarBear"> {
  public:
    engine::Ref<engine::GameObject> bearModel, bearImg, treeImg, desertbck, bearbck, boy_, girl_, mountainBg, labelBtn, mounBoy1, mounBoy2, mounGirl1, mounGirl2, shopInside, boy2, girl2, mountainTxt, bearTitle, shopInsideTxt, modelTxt;
    engine::Ref<camel> camel_;
    engine::Ref<mountainj> GetMountainj;
    engine::Ref<Guidancetext> GetGuidancetext;
    engine::Ref<engine::Slider> GetSlider;

    void OnMouseDown() override;
    void bearModelTrue();
    void bearModelFalse();
};

// The pine tree's model view.
class pineTree : public Lab::Thin<pineTree, engine::Behaviour, "pineTree"> {
  public:
    engine::Ref<engine::GameObject> treeModel, treeImg, bearImg, desertbck, treebck, boy_, girl_, mountainBg, boy2, girl2, shopInside, mountainTxt, pineTitle, labelBtn, modelTxt;
    engine::Ref<camel> camel_;
    engine::Ref<Guidancetext> GetGuidancetext;
    engine::Ref<engine::Slider> GetSlider;

    void OnMouseDown() override;
    void treeModelTrue();
    void treeModelFalse();
};

// The aquatic habitat, opened from its picture in the chooser: the ocean or the lake.
class auquatic : public Lab::Thin<auquatic, engine::Behaviour, "auquatic"> {
  public:
    engine::Ref<engine::GameObject> sea, lake_, ocean_, bck, bck1, desert_, mountain, lakeBtn, oceanBtn, boy_, girl_, parentTab, instruction, desertTitle, mounTitle, aquaTitle, habiGuideText;
    engine::Ref<engine::Slider> GetSlider;

    void OnMouseDown() override;
    void auquaticTrue();
    void auquayicFalse();
};

// The ocean: the octopus and the coral under water.
class ocean : public Lab::Thin<ocean, engine::Behaviour, "ocean"> {
  public:
    engine::Ref<engine::GameObject> coralImg, octopusImg, oceanImg, lakeImg, oceanBtn, lakeBtn, desertBck, lakeBck, underwaterBg;
    engine::Ref<engine::Slider> GetSlider;

    void OnMouseDown() override;
    void oceanTrue();
    void oceanFalse();
};

// The lake: the water hyacinth floating on it.
class lake : public Lab::Thin<lake, engine::Behaviour, "lake"> {
  public:
    engine::Ref<engine::GameObject> hyacinthImg, hyacinthImg2, lakeImg, seaImg, desertBck, oceanBtn, lakeBtn, lakeBck;
    engine::Ref<engine::GameObject> hyacinthRoots;  // the rooted hyacinth, shown by a click on the floating one
    engine::Ref<engine::Slider> GetSlider;

    void OnMouseDown() override;
    void hyacinthTrue();
    void hyacinthFalse();
};

// The octopus's model view, its ink, and the way out of every water model.
class octopus : public Lab::Thin<octopus, engine::Behaviour, "octopus"> {
  public:
    engine::Ref<engine::GameObject> octopusModel, hyacinthModel_, coralModel, coralInfo, coralInfoBtn, coralImg, octopusImg, inkBtn, lakeBck, desertBck, freshLakeImg, freshLakeBtn, OceanBtn, oceanImg, quitBtn, underwaterBg, labelBtn, octoTitle, coralTitle, hycaTitle, modelTxt;
    engine::Ref<engine::ParticleSystem> inkParticle;
    engine::Ref<camel> camel_;
    engine::Ref<framework::LabelsManager> GetLabelsManager;
    engine::Ref<Guidancetext> GetGuidancetext;
    engine::Ref<engine::Slider> GetSlider;

    void OnMouseDown() override;
    void octopusTrue();
    void octopusFalse();
    void octopusQuit();
    void inkSpreadPlay();
    void hideLabels();
  private:
    engine::Routine Ink();
};

// The coral's model view with its info pages.
class coral : public Lab::Thin<coral, engine::Behaviour, "coral"> {
  public:
    engine::Ref<engine::GameObject> coralModel, coralInfo, coralInfoBtn, coralImg, underwaterBg, octopusImg, lakeBck, quitBtn, coralTitle;
    engine::Ref<camel> camel_;
    engine::Ref<engine::Slider> GetSlider;

    void OnMouseDown() override;
    void coralModelTrue();
};

// The coral's info pages, one at a time.
class coralInfoManager : public Lab::Thin<coralInfoManager, engine::Behaviour, "coralInfoManager"> {
  public:
    int count = 0;
    int i = 0;
    std::vector<engine::Ref<engine::GameObject>> coralInfo;
    engine::Ref<engine::Button> nxtButton, bckBttn;

    void increamentInfo();
    void decreamnetInfo();
    void buttonSwitch();
  private:
    void ShowPage();
};

// The hyacinth floating on the lake: a click shows its roots under the water.
class hyacinth : public Lab::Thin<hyacinth, engine::Behaviour, "hyacinth"> {
  public:
    engine::Ref<engine::GameObject> hyacinthRoot, hyacintImg;

    void OnMouseDown() override;
    void hyacinthRootTrue();
};

// The water hyacinth's model view.
class hyacinthModel : public Lab::Thin<hyacinthModel, engine::Behaviour, "hyacinthModel"> {
  public:
    engine::Ref<engine::GameObject> hyacinthImg, hyacinthImg2, hyacinthMod, hyaQuit, labelBtn, lakeBck, hycaTitle, modelTxt;
    engine::Ref<camel> camel_;
    engine::Ref<octopus> octo;
    engine::Ref<Guidancetext> GetGuidancetext;
    engine::Ref<engine::Slider> GetSlider;

    void OnMouseDown() override;
    void hyacinthModelTrue();
    void hyacinthModelFalse();
};

// A part of a model: its info panel, and the camera to a close-up and back on the next click.
class EnableInfoPanel : public Lab::Thin<EnableInfoPanel, engine::Behaviour, "EnableInfoPanel"> {
  public:
    bool isCamZoom = false;
    engine::Ref<engine::GameObject> infoPanel, camPosTree;

    void OnMouseDown() override;
};

// Every model's info panels, closed together.
class InfoPanelList : public Lab::Thin<InfoPanelList, engine::Behaviour, "InfoPanelList"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> camelInfo, cactusLabelInfo, poralBearLabelInfo, pineTreeLabelInfo, hyacinthLabelInfo, octopusLabelInfo;

    void DisableAllInfoPanels();
};

}  // namespace LivingOrganism
