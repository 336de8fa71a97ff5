#pragma once
// Homologous organs: for each of six animals the student looks at its X-ray view and answers
// "matching" or "not matching"; submit shows each animal's right or wrong mark.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/heredity_and_evolution/LabFrame.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Heredity_And_Evolution {

class HomologousOrgans : public Lab::Thin<HomologousOrgans, engine::Behaviour, "HomologousOrgans"> {
  public:
    // The animals in the order of the list buttons and marks.
    enum Animal { Cat, Bat, Whale, Rabbit, Crocodile, Snake };

    engine::Ref<engine::GameObject> mainPanel;
    std::vector<engine::Ref<engine::GameObject>> parentAndChildTabs;
    std::vector<engine::Ref<engine::GameObject>>
        xrayLabels;  // 0 cat, 1 bat, 2 crocodile, 3 whale, 4 snake, 5 rabbit
    engine::Ref<engine::Button> matching, notMatching;
    bool cat = false, bat = false, whale = false, crocodile = false, snake = false, rabbit = false;
    bool one = false, two = false, three = false, four = false, five = false, six = false;
    std::vector<engine::Ref<engine::GameObject>> correctImage, wrongImage;
    std::vector<engine::Ref<engine::Image>> Btns;
    engine::Ref<engine::Image> matchingImage, notMatchingImage, normalBackground;
    engine::Ref<engine::Button> submit;

    void OnClickHomologousOrgans();
    void OnClickAnimal(int animal);
    void OnClickCat() { OnClickAnimal(Cat); }
    void OnClickBat() { OnClickAnimal(Bat); }
    void OnClickWhale() { OnClickAnimal(Whale); }
    void OnClickRabbit() { OnClickAnimal(Rabbit); }
    void OnClickCrocodile() { OnClickAnimal(Crocodile); }
    void OnClickSnake() { OnClickAnimal(Snake); }
    // The student's answer for one animal.
    void Answered(int animal, bool saysMatching);
    void Submit();
    void ResetHomologousOrgans();
    void ResetforBack();
    bool& Flag(int animal);
};

}  // namespace Heredity_And_Evolution
