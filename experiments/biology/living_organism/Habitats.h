#pragma once
// The desert and the mountain: the habitat views, the clothes shops, the costumes, the shop exits
// that dress the character, and the speech bubbles.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/living_organism/LabFrame.h"

namespace LivingOrganism {

// The desert, opened from its picture in the chooser, and the way back.
class desert : public Lab::Thin<desert, engine::Behaviour, "desert"> {
  public:
    engine::Ref<engine::GameObject> dsert, sea, mountain, bck, childTab, desrtTitle, mounTitle, aquaTitle, desertBg, bckDesert1, camel_, cactus_, boySpeech, girlSpeech, cameraViewBtns, desertTxt, boy_, boy1, boy0, girl2, girl0, girlBtn, desertBoycol1, desertBoycol2, desertGirlcol1, desertGirlcol2, boyCol1, boyCol2, girlCol1, girlCol2, desertShopInside, mountainShopInside;
    engine::Ref<engine::Button> boyBtn, girlBttn;
    engine::Ref<engine::Slider> GetSlider;
    engine::Ref<MouseMovement> mouseMovement;
    engine::Ref<LivingOrgIns> OrgIns;
    engine::Ref<girl> girl_;
    engine::Ref<boy> GetBoy;
    engine::Ref<SpeechBubble> GetSpeechBubble;
    // The chooser's hint, put away with the chooser (it named the choice the student has just made).
    engine::Ref<engine::GameObject> habiGuideText;

    void OnMouseDown() override;
    void desertTrue();
    void girlTrue();
    void boyTrue();
    void desertFalse();
};

// The mountain, opened from its picture in the chooser, and the way back.
class mountainj : public Lab::Thin<mountainj, engine::Behaviour, "mountainj"> {
  public:
    engine::Ref<engine::GameObject> mountain, desert_, sea, parentTab, backApplication, desertTitle, mounTitle, aquaTitle, mountainBg, desertBck, pineTree_, bear, boySpeech, girlSpecch, mountainTxt, boy_, boy1, boy0, girl_, girl2, girl0, boycol1, boycol2, girlcol1, girlcol2, mounBoyCol1, mounBoyCol2, mounGirlCol1, mounGirlCol2;
    engine::Ref<engine::Button> boyBtn, girlBtn;
    engine::Ref<engine::Slider> GetSlider;
    engine::Ref<girl> GetGirl;
    engine::Ref<boy> GetBoy;
    // The chooser's hint, put away with the chooser.
    engine::Ref<engine::GameObject> habiGuideText;

    void OnMouseDown() override;
    void moutainTrue();
    void BoyTrue();
    void GirlTrue();
    void moutainFalse();
};

// The desert's clothes shop from outside, reached by a click on the character.
class clothShop : public Lab::Thin<clothShop, engine::Behaviour, "clothShop"> {
  public:
    engine::Ref<engine::GameObject> boy_, girl_, camel_, cactus_, polarBear_, pineTree_, desertBg, mountainBg, desertBck, shopOutside;

    void OnMouseDown() override;
    void shopOutsideTrue();
};

// The mountain's clothes shop from outside.
class clothShopMoun : public Lab::Thin<clothShopMoun, engine::Behaviour, "clothShopMoun"> {
  public:
    engine::Ref<engine::GameObject> boy_, girl_, camel_, cactus_, polarBear_, pineTree_, desertBg, mountainBg, desertBck, shopOustideMountain, bckBtn;

    void OnMouseDown() override;
    void shopOutsideMountainTrue();
};

// The shop's door: inside, the chosen character without costume and the costumes on their rails.
class clothShopInside : public Lab::Thin<clothShopInside, engine::Behaviour, "clothShopInside"> {
  public:
    engine::Ref<engine::GameObject> shopInside, shopOutside, boy0, girl0;
    std::vector<engine::Ref<engine::GameObject>> desertShopItems, desertShopItemsOff;
    engine::Ref<boy> GetBoy;

    void OnMouseDown() override;
    void shopInsideTrue();
    void charachterTrue();
};

// The boy's first costume on its rail; its component also dresses the boy in the second.
class desertBoy1 : public Lab::Thin<desertBoy1, engine::Behaviour, "desertBoy1"> {
  public:
    engine::Ref<engine::GameObject> desertCloth1, desertCloth2, boy1, boy2, girlColth, girlColth2, shopBck;
    engine::Ref<ClothSelectButton> selectButton;
    engine::Ref<ClothSelectButtonMountain> buttonMountain;

    void OnMouseDown() override;
    void boy1True();
    void boy2True();
};

// The boy's second costume on its rail.
class desertboy2 : public Lab::Thin<desertboy2, engine::Behaviour, "desertboy2"> {
  public:
    engine::Ref<desertBoy1> desertBoy1_;

    void OnMouseDown() override;
};

// The girl's first costume on its rail; its component also dresses the girl in the second.
class desertGirl1 : public Lab::Thin<desertGirl1, engine::Behaviour, "desertGirl1"> {
  public:
    engine::Ref<engine::GameObject> desertG1, desertG2, desertBoy1_, desertBoy2, desertGcolth1, desertGcolth2, desertBoycloth1, desertBoycloth2, shopBck;
    engine::Ref<ClothSelectButton> selectButton;
    engine::Ref<ClothSelectButtonMountain> buttonMountain;

    void OnMouseDown() override;
    void DesertGirl1True();
    void DesertGirl2True();
};

// The girl's second costume on its rail.
class desertGirl2 : public Lab::Thin<desertGirl2, engine::Behaviour, "desertGirl2"> {
  public:
    engine::Ref<desertGirl1> GetdesertGirl1;

    void OnMouseDown() override;
};

// The dressed character in the desert shop: a click dresses the character in the desert.
class ClothSelectButton : public Lab::Thin<ClothSelectButton, engine::Behaviour, "ClothSelectButton"> {
  public:
    engine::Ref<desertShopExit> shopExit;
    std::vector<engine::Ref<engine::GameObject>> charachters;
    engine::Ref<engine::GameObject> camelBck;

    void OnMouseDown() override;
    void charachterFalse();
};

// The dressed character in the mountain shop.
class ClothSelectButtonMountain : public Lab::Thin<ClothSelectButtonMountain, engine::Behaviour, "ClothSelectButtonMountain"> {
  public:
    engine::Ref<MountainShopExit> shopExit;
    std::vector<engine::Ref<engine::GameObject>> charachters;
    engine::Ref<engine::GameObject> bearBck;

    void OnMouseDown() override;
    void charachterFalse();
};

// The desert after the shop: the character in the chosen costume, the organisms, the speech.
class desertShopExit : public Lab::Thin<desertShopExit, engine::Behaviour, "desertShopExit"> {
  public:
    int charIndex = 0;
    int dressIndex = 0;
    bool isBoy1 = false;
    engine::Ref<engine::GameObject> desertBoy1_, desertBoy2, desertGirl1_, desertGirl2_, boy_, girl_, desertSpecch, desertSpecch2, desertBoyCloth1, desertBoyCloth2, desertGirlCloth1, desertGirlColth2, desertBoyCloth0, desertGirlColth0, camel_, cactus_, completedTxt, desertBg, desertBck, shopInside;
    engine::Ref<engine::Button> boyBtn, girlBtn;
    engine::Ref<SpeechBubble> GetSpeechBubble;

    void OnMouseDown() override;
    void DressChange();
    void ScreenChange();
    void desertBoy1True();
    void desertBoy2True();
    void desertGirl1True();
    void desertGirl2True();
    void Boy1True();
};

// The mountain after the shop.
class MountainShopExit : public Lab::Thin<MountainShopExit, engine::Behaviour, "MountainShopExit"> {
  public:
    int charIndex = 0;
    int dressIndex = 0;
    engine::Ref<engine::GameObject> mountainBoy1, mountainBoy2, mountainGirl1, mountainGirl2, mountainBoyCol1, mountainBoyCol2, mountainBoyCol0, mountainGirlCol1, mountainGirlCol2, mountainGirlCol0, polarBear_, pineTree_, completedTxt, moutainBg, desertBack, boy_, girl_, mountainSpeech1, mountainSpeech2;
    engine::Ref<engine::Button> boyBtn, girlBtn;
    engine::Ref<MountainSpeechBubble> speechBubble;

    void DressChange();
    void ScreenChange();
};

// The girl in the desert in her first costume.
class girl1Exit : public Lab::Thin<girl1Exit, engine::Behaviour, "girl1Exit"> {
  public:
    engine::Ref<desertShopExit> shopExit;

    void OnMouseDown() override;
};

// The girl in the desert in her second costume.
class girl2Exit : public Lab::Thin<girl2Exit, engine::Behaviour, "girl2Exit"> {
  public:
    engine::Ref<desertShopExit> shopExit;

    void OnMouseDown() override;
};

// The desert character's speech: three pages, 5 s apart.
class SpeechBubble : public Lab::Thin<SpeechBubble, engine::Behaviour, "SpeechBubble"> {
  public:
    int count = 0;
    int i = 0;
    std::vector<engine::Ref<engine::GameObject>> text;
    engine::Ref<engine::GameObject> spechBubble;
    engine::Ref<engine::Button> nxtButton, bckBttn;

    void nextinfo();
    void decreamnetInfo();
    void buttonSwitch();
    void bubbleQuit();
    void TextFalse();
  private:
    engine::Routine Pages();
    void ShowPage(int page);
};

// The mountain character's speech: two pages, 5 s apart.
class MountainSpeechBubble : public Lab::Thin<MountainSpeechBubble, engine::Behaviour, "MountainSpeechBubble"> {
  public:
    engine::Ref<engine::GameObject> specchBubble, specch1, specch2;
    engine::Ref<engine::Button> nextBttn, bckBttn;

    void IncrenInfo();
  private:
    engine::Routine Pages();
};

// A marker on the second speech bubble; it does nothing.
class SpecchBubble2 : public Lab::Thin<SpecchBubble2, engine::Behaviour, "SpecchBubble2"> {
  public:

};

}  // namespace LivingOrganism
