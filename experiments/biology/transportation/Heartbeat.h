#pragma once
// The heartbeat quiz of the circulatory system: five person cards, each making the drawn heart beat
// at that person's pace (AnimateUIImageFrameByFrame), one of five heart rates chosen for every card;
// once every card has one the quiz locks, submit marks each card and shows the right rates, restart
// clears it (HeartBeatQuiz).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/transportation/LabFrame.h"

namespace engine {
class Button;
class Image;
class Outline;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace TransportationInAnimalsAndPlants {

enum class HeartQuizCardType { Cyclist = 0, Kid10YearsOld = 1, WomenWatchingTV = 2, HeartPatient = 3, OldMan = 4 };

// One card's record, indexed by its card type: its picture, its right option and the one chosen
// (1 to 5; -1 for none).
struct HeartQuizUnit {
    std::string quizUnitHeadingText;
    engine::Ref<engine::GameObject> quizMainImage;
    bool cardHasBeenAnswered = false;
    int rightOptionIndex = -1;
    int choosenOptionIndex = -1;

    void ShowMainImage();
    void HideMainImage();
};

enum class AnimatingObjectType { AnimateUIIMage = 0, AnimateSpriteRenderer = 1 };

// Pictures shown one after another on scaled time: one picture lasts about `animatingSpeed` frames
// (lower is faster), so a pause holds the heart still.
class AnimateUIImageFrameByFrame
    : public Lab::Thin<AnimateUIImageFrameByFrame, engine::Behaviour, "AnimateUIImageFrameByFrame"> {
  public:
    bool animate = true;
    AnimatingObjectType type = AnimatingObjectType::AnimateUIIMage;
    float animatingSpeed = 2;
    std::vector<std::shared_ptr<engine::Sprite>> animationsFrames;
    int counter = 0;
    engine::Ref<engine::Image> uiImage;
    engine::Ref<engine::SpriteRenderer> spriteRend;

    void Start() override;
    void Update() override;
    void SetHeartAnimatingSpeed(float speed_lowerIsSpeeder) { animatingSpeed = speed_lowerIsSpeeder; }

  private:
    float delay_ = 0;
    float lastTime_ = 0;
};

class HeartBeatQuiz : public Lab::Thin<HeartBeatQuiz, engine::Behaviour, "HeartBeatQuiz"> {
  public:
    engine::Ref<AnimateUIImageFrameByFrame> heartAnimation;
    engine::Ref<engine::Text> quizUnitDescriptionText;
    std::vector<HeartQuizUnit> quizUnits;
    engine::Ref<engine::Button> ansOption_1, ansOption_2, ansOption_3, ansOption_4, ansOption_5;
    engine::Ref<engine::Button> cyclistCard, kid10yearsOldCard, womenWatchingTVCard, heartPatientCard, oldManCard;
    engine::Ref<engine::Button> previousButton, nextButton, submitButton, restartQuizButton;
    engine::Ref<engine::GameObject> rightAnsOptionsCotainer;
    engine::Color selectedColor{0, 1, 1, 1};
    engine::Color rightAnsweredColor{0, 1, 0, 1};
    engine::Color wrongAnsweredColor{1, 0, 0, 1};
    int selectedCardIndex = 0;
    bool isShowingResult = false;

    void Start() override;
    void Button_OnClickOfCard(HeartQuizCardType card);
    void Button_SelectedAnswerIndex(int index);
    // Previous and next have nothing to page: every card is on the screen.
    void Button_Previous() {}
    void Button_Next() {}
    void Button_SubmitHeartQuizForResult();
    void Button_RestartQuiz() { ResetQuizAndRestart(); }
    void ResetQuizAndRestart();
    void SetFirstAsDefaultSelectedCard() { Button_OnClickOfCard(HeartQuizCardType::Cyclist); }
    void SetDescriptionText(const std::string& text);

    // Each card's description and the heart's pace for it.
    static const char* Description(HeartQuizCardType card);
    static float Pace(HeartQuizCardType card);

  private:
    std::vector<engine::Button*> Options() const;
    std::vector<engine::Button*> Cards() const;
    HeartQuizUnit* Unit(int index);
};

}  // namespace TransportationInAnimalsAndPlants
