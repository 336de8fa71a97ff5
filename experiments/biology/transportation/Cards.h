#pragma once
// The xylem and phloem card quiz of transport in plants: cards face down, one turned up and pulsing
// at a time (QuizCard, HighlightOutline), sorted into the XYLEM or the PHLOEM box (CardsBucket) while
// a copy of it flies there and shrinks (MovingCard); submit turns every card up with its right box
// and a mark, restart deals again (TransportationQuiz).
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
class Text;
}  // namespace engine

namespace TransportationInAnimalsAndPlants {

enum class CardType { XYLEM = 0, PHLOEM = 1 };
const char* CardTypeName(CardType type);

enum class HighlightType { UI_Object = 0, Mesh_Object = 1 };

// A screen outline whose alpha pulses 0 to 1 and back over two seconds of scaled time.
class HighlightOutline : public Lab::Thin<HighlightOutline, engine::Behaviour, "HighlightOutline"> {
  public:
    bool isHighlighting = false;
    HighlightType highlightType = HighlightType::UI_Object;
    engine::Color highlightColor{1, 0, 0, 1};
    engine::Ref<engine::Outline> outline;

    void Start() override;
    void Update() override;
    void DoHighlighting() { isHighlighting = true; }
    void StopHighlightingOutline();
    // The pulse's alpha at a scaled time: a triangle wave between 0 and 1, period 2 s.
    static float PulseAlpha(float time);
};

class TransportationQuiz;

class QuizCard : public Lab::Thin<QuizCard, engine::Behaviour, "QuizCard"> {
  public:
    CardType cardType = CardType::XYLEM;
    bool hasCardAnswered = false;
    CardType choosenCardType = CardType::XYLEM;
    engine::Ref<TransportationQuiz> transportationQuiz;
    engine::Ref<HighlightOutline> highlightOutline;
    engine::Ref<engine::GameObject> ansUnitParent;
    engine::Ref<engine::Text> rightAnsText;
    engine::Ref<engine::Image> rightWrongImage;
    engine::Ref<engine::GameObject> cardBackImage;
    engine::Ref<engine::Button> buttonComp;

    bool HasCardAnswered() const { return hasCardAnswered; }
    void Awake() override;
    void Start() override;
    void OnClickOfCard();
    void DoCardHighlighting();
    void StopCardHighlighting();
    void MoveCardToBox(engine::GameObject* box, CardType chosen);
    void SetCardAnsweredDetailsToCard();
    void ShowHideAnswer(bool isShow);
    void ResetThisCard();

  private:
    void Find();
};

class CardsBucket : public Lab::Thin<CardsBucket, engine::Behaviour, "CardsBucket"> {
  public:
    CardType cardType = CardType::XYLEM;
    engine::Ref<TransportationQuiz> transportationQuiz;
    engine::Ref<engine::Button> buttonComp;

    void Start() override;
    void OnClickOfCardBasket();
};

// The copy of a sorted card that flies to its box, slowing as it nears it and shrinking to a
// quarter; within 100 canvas units it is gone and the quiz looks whether every card is sorted.
class MovingCard : public Lab::Thin<MovingCard, engine::Behaviour, "MovingCard"> {
  public:
    static constexpr float kArrivedWithin = 100;
    engine::Ref<engine::Image> imageComp;
    engine::Ref<engine::Text> textComp;
    float tempScale = 1;
    bool isMoving = false;
    engine::Vector3 targetPos;
    engine::Ref<TransportationQuiz> transportationQuiz;

    void Start() override;
    void Update() override;
    void ShowMovingCard(engine::GameObject* box, engine::Color colour, const std::string& text);
    // Puts the copy over the card it copies.
    void PlaceOver(engine::GameObject* card);
};

class TransportationQuiz : public Lab::Thin<TransportationQuiz, engine::Behaviour, "TransportationQuiz"> {
  public:
    engine::Ref<MovingCard> movingCard;
    engine::Ref<engine::Button> XYLEM_Box_Button, PHELOEM_Box_Button, submitButton, restartQuizButton;
    std::shared_ptr<engine::Sprite> rightSprite, wrongSprite;
    engine::Ref<QuizCard> currentSelectedCard;
    std::vector<engine::Ref<QuizCard>> allCards;

    void Start() override;
    void CardSelected(QuizCard* card, CardType type);
    void UnSelectThisCard(QuizCard* card);
    void UnSelectAnyPreviousCardAndSelectThisCard(QuizCard* card);
    void SelectedBasket(CardsBucket* box, CardType type);
    void IfAllCardsAnsweredShowSubmitButton();
    void Button_SubmitButton();
    void Button_RestartQuiz() { ResetTransportationQuiz(); }
    void ResetTransportationQuiz();
    void Button_OnClickCard(int) {}

  private:
    void Deal();
    bool dealt_ = false;
};

}  // namespace TransportationInAnimalsAndPlants
