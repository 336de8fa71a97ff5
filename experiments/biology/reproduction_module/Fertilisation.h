#pragma once
// The fertilisation picture stories: internal fertilisation on the mother board (the mother and the
// child week by week to the baby) and external fertilisation on the bird board (five birds to the
// grown chicken). Only the first picture can be clicked at first, the later ones are covered; each
// click uncovers the next pictures and frees the next one; once the last is uncovered, autoplay
// replays the strip as a timed show, a step a second. Back stops a running show.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/reproduction_module/LabFrame.h"

namespace engine {
class Sprite;
}

namespace Reproduction_Module {

class Instructions : public Lab::Thin<Instructions, engine::Behaviour, "Instructions"> {
  public:
    engine::Ref<engine::GameObject> back, reset, internalContent, parentTab, childTab, rightButtons, slider;
    engine::Ref<engine::GameObject> ladyImage1, ladyImage2, ladyImage3, ladyImage4, ladyImage5;
    engine::Ref<engine::GameObject> childImage1, childImage2, childImage3, childImage4, childImage5, childImage6, childImage7, childImage8;
    engine::Ref<engine::GameObject> childImage1bg, childImage2bg, childImage3bg, childImage4bg, childImage5bg, childImage6bg, childImage7bg, childImage8bg;
    engine::Ref<engine::GameObject> baby, babyBg;
    engine::Ref<engine::GameObject> weeksText1, weeksText2, weeksText3, weeksText4, weeksText5;
    engine::Ref<engine::GameObject> autoPlayButton1, board, interFertilizationText, interFertilizationBg;
    std::shared_ptr<engine::Sprite> blackImage, lady1, lady2, lady3, lady4, lady5;
    std::shared_ptr<engine::Sprite> child1, child2, child3, child4, child5, child6, child7, child8;
    std::shared_ptr<engine::Sprite> childBgSprite, babySprite, babyBgSprite;

    void InternalFertilizationInstruction();
    void OnClickLadyImage1() { Uncover(1); }
    void OnClickLadyImage2() { Uncover(2); }
    void OnClickLadyImage3() { Uncover(3); }
    void OnClickLadyImage4() { Uncover(4); }
    void OnClickLadyImage5() { Uncover(5); }
    void OnAutoPlayClick();
    void ResetAutoplay();
    void OnBackClick();

  private:
    std::vector<engine::GameObject*> Ladies() const;
    std::vector<engine::GameObject*> Children() const;
    std::vector<engine::GameObject*> ChildBackgrounds() const;
    std::vector<engine::GameObject*> Weeks() const;
    void Uncover(int k);
    engine::Routine LetsStart();
};

class Instructions2 : public Lab::Thin<Instructions2, engine::Behaviour, "Instructions2"> {
  public:
    engine::Ref<engine::GameObject> back, reset, externalContent, parentTab, childTab, rightButtons, slider;
    engine::Ref<engine::GameObject> bird1, bird2, bird3, bird4, bird5;
    engine::Ref<engine::GameObject> bird1bg, bird2bg, bird3bg, bird4bg, bird5bg;
    engine::Ref<engine::GameObject> baby, babyBg;
    engine::Ref<engine::GameObject> autoPlayButton2, board, externalFertilizationText, externalFertilizationBg;
    std::shared_ptr<engine::Sprite> chickBlackBg, chick1, chick2, chick3, chick4, chick5, chickBg, chicken, chickenBg;

    void ExternalFertilizationInstruction();
    void OnClickChick1() { Uncover(1); }
    void OnClickChick2() { Uncover(2); }
    void OnClickChick3() { Uncover(3); }
    void OnClickChick4() { Uncover(4); }
    void OnClickChick5() { Uncover(5); }
    void OnAutoPlayClick2();
    void ResetAutoplay();
    void OnBackClick();

  private:
    std::vector<engine::GameObject*> Birds() const;
    std::vector<engine::GameObject*> Backgrounds() const;
    void Uncover(int k);
    engine::Routine LetsStart2();
};

// The story's end: its restart and back buttons usable again.
class InternalFertilization : public Lab::Thin<InternalFertilization, engine::Behaviour, "InternalFertilization"> {
  public:
    engine::Ref<engine::GameObject> restart, back;
    void SetActiveButtons();
};
class ExternalFertilization : public Lab::Thin<ExternalFertilization, engine::Behaviour, "ExternalFertilization"> {
  public:
    engine::Ref<engine::GameObject> restart, back;
    void SetActiveButtons();
};

}  // namespace Reproduction_Module
