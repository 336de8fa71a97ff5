#pragma once
// The two monohybrid crosses: plants whose flower colour is set by C and c, and animals by B and b.
// Each is a chain of panels: the parent choice (the dominant "violet" road or the recessive
// "white" road), the Punnett quizzes of the parents and of the offspring, the ratio quizzes, the
// retries that the quizzes' failure pages use, the reset and the finish.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/heredity_and_evolution/LabFrame.h"

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace Heredity_And_Evolution {

class Back;
class QuizActivity;
class QuizForPhenoAndGeno;
class QuizForGeno;

class MonohybridCross : public Lab::Thin<MonohybridCross, engine::Behaviour, "MonohybridCross"> {
  public:
    std::vector<engine::Ref<engine::Component>> text1;
    std::vector<engine::Ref<engine::GameObject>> panels, parentAndChildTabs, autofills;
    bool violet = false, white = false;
    std::vector<engine::Ref<QuizActivity>> quizActivitys;
    std::vector<engine::Ref<QuizForPhenoAndGeno>> quizPheno;
    std::vector<engine::Ref<QuizForGeno>> quizGeno;
    engine::Ref<Back> back;
    engine::Ref<engine::Button> submitF1OffspringforViolet, submitF1OffspringforWhite;
    engine::Ref<CameraSwitch> cameraSwitch;

    // The panel in that slot, or null (with a diagnostic naming the slot) when the chain has none.
    engine::GameObject* Panel(int slot) const;

    void OnClickCross();
    void ClickVioletFlower();
    void ClickWhiteFlower();
    void ClearPanel1();
    void SubmitPanel1();
    void OnClickAnyVioletFlower();
    void SubmitF1Violet();
    void OnClickAnyWhiteFlower();
    void SubmitF1White();
    void Finish();
    void ResetCross();

    // A retry of one road's page (1 the first quiz, 2 the offspring quiz, 3 the third page, 4 the
    // phenotype ratio, 5 the genotype ratio): hides its failure page, shows its quiz, clears it.
    struct RetryPage {
        int hide, show;
    };
    RetryPage Retry(bool violetRoad, int page);
    void RetryViolet() { Retry(true, 1); }
    void RetryViolet2() { Retry(true, 2); }
    void RetryViolet3() { Retry(true, 3); }
    void RetryViolet4() { Retry(true, 4); }
    void RetryViolet5() { Retry(true, 5); }
    void RetryWhite() { Retry(false, 1); }
    void RetryWhite2() { Retry(false, 2); }
    void RetryWhite3() { Retry(false, 3); }
    void RetryWhite4() { Retry(false, 4); }
    void RetryWhite5() { Retry(false, 5); }

  protected:
    // The letters of the dominant and the recessive allele.
    virtual const char* Dominant() const = 0;
    virtual const char* Recessive() const = 0;

  private:
    void Letters(const char* mine, const char* other);
    void ShowPanel(int slot, bool shown);
    bool armedViolet_ = false, armedWhite_ = false;
};

class MonohybridPlants : public Lab::Thin<MonohybridPlants, MonohybridCross, "MonohybridPlants"> {
  protected:
    const char* Dominant() const override { return "C"; }
    const char* Recessive() const override { return "c"; }
};

class MonohybridAnimals : public Lab::Thin<MonohybridAnimals, MonohybridCross, "MonohybridAnimals"> {
  protected:
    const char* Dominant() const override { return "B"; }
    const char* Recessive() const override { return "b"; }
};

}  // namespace Heredity_And_Evolution
