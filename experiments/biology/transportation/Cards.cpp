/*
 * Runs a quiz in which the student picks a card and then a box for it. A card's click goes to the
 * quiz, which keeps at most one card selected; a box's click records the answer, hides the card
 * and sends a single shared moving card flying to the box. The end of a flight triggers the check
 * that brings up the submit button, and submitting shows the cards again with their marks. The
 * quiz owns the selection and the list of cards, while each card holds its own answer.
 */
#include "experiments/biology/transportation/Cards.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace TransportationInAnimalsAndPlants {

namespace {
// Scale lost per second of flight: from 1 down to kSmallest, 0.25, takes about 1.5 seconds.
constexpr float kShrinkPerSecond = 0.5f;
constexpr float kSmallest = 0.25f;
const engine::Color kRight{0, 1, 0, 1};
const engine::Color kWrong{1, 0, 0, 1};

}  // namespace

const char* CardTypeName(CardType type) { return type == CardType::PHLOEM ? "PHLOEM" : "XYLEM"; }

// --- HighlightOutline ----------------------------------------------------------------------------

float HighlightOutline::PulseAlpha(float time) {
    // A triangle wave two seconds long: 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 again and 2 starts
    // over at 0. Negative times count as 0.
    const float t = std::fmod(std::max(time, 0.f), 2.f);
    return t <= 1 ? t : 2 - t;
}

void HighlightOutline::Start() {
    if (!outline) outline = GetComponent<engine::Outline>();
}

void HighlightOutline::Update() {
    if (!isHighlighting || !outline) return;
    highlightColor.a = PulseAlpha(engine::Time::time);
    outline->effectColor = highlightColor;
}

void HighlightOutline::StopHighlightingOutline() {
    // The clear colour is written here because Update stops touching the outline once
    // isHighlighting is false; without it the outline would freeze at its last alpha.
    highlightColor.a = 0;
    if (outline) outline->effectColor = highlightColor;
    isHighlighting = false;
}

// --- QuizCard ------------------------------------------------------------------------------------

void QuizCard::Find() {
    // Fills only the references that are still empty, so those set beforehand are kept and running
    // it from both Awake and Start does no harm.
    if (!transportationQuiz) transportationQuiz = GetComponentInParent<TransportationQuiz>();
    if (!highlightOutline) highlightOutline = GetComponent<HighlightOutline>();
    if (!buttonComp) buttonComp = GetComponent<engine::Button>();
}

void QuizCard::Awake() {
    Thin::Awake();
    Find();
}

void QuizCard::Start() {
    Find();
    if (buttonComp) buttonComp->onClick.AddListener([this] { OnClickOfCard(); });
}

// The card clicked ends face up, whether it was chosen or put back.
void QuizCard::OnClickOfCard() {
    // The quiz has to go first: putting a card back runs StopCardHighlighting, which turns the
    // back on, and the next line must have the last word.
    if (transportationQuiz) transportationQuiz->CardSelected(this, cardType);
    kit::Show(cardBackImage, false);
}

void QuizCard::DoCardHighlighting() {
    if (highlightOutline) highlightOutline->DoHighlighting();
}

void QuizCard::StopCardHighlighting() {
    if (highlightOutline) highlightOutline->StopHighlightingOutline();
    // A card that loses the selection to another one is turned face down here.
    kit::Show(cardBackImage, true);
}

void QuizCard::MoveCardToBox(engine::GameObject*, CardType chosen) {
    kit::Show(gameObject(), false);
    // The choice must be stored before the details are filled in, as the mark compares it with the
    // card's own type. hasCardAnswered is set at the click, not when the flight ends.
    choosenCardType = chosen;
    hasCardAnswered = true;
    SetCardAnsweredDetailsToCard();
}

// The answer names the card's own box; the mark is right when the chosen box is that one.
void QuizCard::SetCardAnsweredDetailsToCard() {
    // For a XYLEM card put in the PHLOEM box the text reads "XYLEM" and the mark is red with the
    // wrong sprite. This is worked out when the box is chosen; ShowHideAnswer brings up the answer
    // on submitting.
    kit::SetText(rightAnsText.get(), CardTypeName(cardType));
    if (!rightWrongImage) return;
    const bool right = choosenCardType == cardType;
    rightWrongImage->color = right ? kRight : kWrong;
    if (transportationQuiz) rightWrongImage->sprite = right ? transportationQuiz->rightSprite : transportationQuiz->wrongSprite;
}

void QuizCard::ShowHideAnswer(bool isShow) { kit::Show(ansUnitParent, isShow); }

void QuizCard::ResetThisCard() {
    ShowHideAnswer(false);
    kit::Show(gameObject(), true);
    kit::Show(cardBackImage, true);
    if (highlightOutline) highlightOutline->StopHighlightingOutline();
    hasCardAnswered = false;
}

// --- CardsBucket ---------------------------------------------------------------------------------

void CardsBucket::Start() {
    if (!transportationQuiz) transportationQuiz = GetComponentInParent<TransportationQuiz>();
    if (!buttonComp) buttonComp = GetComponent<engine::Button>();
    if (buttonComp) buttonComp->onClick.AddListener([this] { OnClickOfCardBasket(); });
}

void CardsBucket::OnClickOfCardBasket() {
    // The box passes its own type as the student's answer; the quiz ignores the click when no card
    // is selected.
    if (transportationQuiz) transportationQuiz->SelectedBasket(this, cardType);
}

// --- MovingCard ----------------------------------------------------------------------------------

void MovingCard::Start() {
    if (!transportationQuiz) transportationQuiz = GetComponentInParent<TransportationQuiz>();
}

namespace {
// Where an element's centre lies in `space`'s own layout (canvas units, origin at its pivot).
bool CentreIn(engine::Transform* space, engine::GameObject* element, engine::Vector2& at) {
    // Going through screen coordinates lets elements under different parents be compared. On a
    // null argument it returns false and leaves `at` untouched, so callers must test the result.
    if (!space || !element) return false;
    const engine::Vector2 screen = engine::RectTransformUtility::ScreenCenter(element->transform());
    return engine::RectTransformUtility::ScreenToLocal(space, screen, at);
}
// Null when the object's transform is not a RectTransform; the object itself must not be null.
engine::RectTransform* Box(engine::GameObject* go) { return dynamic_cast<engine::RectTransform*>(go->transform()); }
}  // namespace

void MovingCard::PlaceOver(engine::GameObject* card) {
    engine::Vector2 at;
    auto* box = Box(gameObject());
    // The centre is taken in the parent's space, where this card is laid out. If it can't be
    // found, the card stays where it was.
    if (box && CentreIn(transform()->parent(), card, at)) box->anchoredPosition = at;
}

// The flight is laid out in the quiz's own canvas units, whatever the window's size.
void MovingCard::ShowMovingCard(engine::GameObject* box, engine::Color colour, const std::string& text) {
    if (!imageComp) imageComp = GetComponent<engine::Image>();
    // The search includes inactive children.
    if (!textComp) textComp = GetComponentInChildren<engine::Text>(true);
    if (imageComp) imageComp->color = colour;
    kit::SetText(textComp.get(), text);
    // The shared card ended its last flight shrunken, so each flight starts again at full size.
    tempScale = 1;
    transform()->localScale = {1, 1, 1};
    engine::Vector2 at;
    if (CentreIn(transform()->parent(), box, at)) targetPos = {at.x, at.y, 0};
    isMoving = true;
}

void MovingCard::Update() {
    auto* box = Box(gameObject());
    if (!isMoving || !box) return;
    const engine::Vector2 at = box->anchoredPosition;
    const engine::Vector2 target{targetPos.x, targetPos.y};
    // Measured before this frame's step, so arrival is noticed on the frame after the card comes
    // close enough.
    const float distance = (target - at).magnitude();
    // A share of the way left each frame: it slows as it nears the box.
    box->anchoredPosition = at + (target - at) * std::clamp(engine::Time::deltaTime, 0.f, 1.f);
    // At 0.02 seconds a frame the scale drops by 0.01 each time; it stops once it is at or just
    // under kSmallest.
    if (tempScale > kSmallest) {
        tempScale -= kShrinkPerSecond * engine::Time::deltaTime;
        transform()->localScale = {tempScale, tempScale, 1};
    }
    // Covering a share of the remaining way never quite reaches the box (100 units at 0.02 seconds
    // leave 98), so a flight ends within a set distance instead.
    if (distance < kArrivedWithin) {
        isMoving = false;
        kit::Show(gameObject(), false);
        if (!transportationQuiz) transportationQuiz = GetComponentInParent<TransportationQuiz>();
        // The submit button is considered only when a flight lands, so it does not appear while
        // the last card is still in the air.
        if (transportationQuiz) transportationQuiz->IfAllCardsAnsweredShowSubmitButton();
    }
}

// --- TransportationQuiz --------------------------------------------------------------------------

// The cards are those shown when the quiz first opens; one hidden then does not count.
void TransportationQuiz::Start() { Deal(); }

void TransportationQuiz::Deal() {
    // Both Start and a reset call this, whichever comes first. The guard keeps the buttons from
    // getting their listeners twice and the list from being rebuilt while answered cards are
    // hidden, since the search takes active ones only.
    if (dealt_) return;
    dealt_ = true;
    allCards.clear();
    for (auto* card : gameObject()->GetComponentsInChildren<QuizCard>(false)) allCards.emplace_back(card);
    if (submitButton) submitButton->onClick.AddListener([this] { Button_SubmitButton(); });
    if (restartQuizButton) restartQuizButton->onClick.AddListener([this] { Button_RestartQuiz(); });
}

void TransportationQuiz::CardSelected(QuizCard* card, CardType) {
    if (!card) return;
    // A second click on the selected card puts it back.
    if (currentSelectedCard.get() == card) {
        card->StopCardHighlighting();
        currentSelectedCard = nullptr;
        return;
    }
    UnSelectAnyPreviousCardAndSelectThisCard(card);
}

void TransportationQuiz::UnSelectThisCard(QuizCard* card) {
    if (card) card->StopCardHighlighting();
    currentSelectedCard = nullptr;
}

void TransportationQuiz::UnSelectAnyPreviousCardAndSelectThisCard(QuizCard* card) {
    if (auto* previous = currentSelectedCard.get()) previous->StopCardHighlighting();
    card->DoCardHighlighting();
    currentSelectedCard = engine::Ref<QuizCard>(card);
}

void TransportationQuiz::SelectedBasket(CardsBucket* box, CardType type) {
    QuizCard* card = currentSelectedCard.get();
    if (!card || !box) return;
    // The answer is recorded before the flight, so choosing another card mid-flight loses nothing:
    // the shared card just starts again from the new one.
    card->MoveCardToBox(box->gameObject(), type);
    if (auto* flying = movingCard.get()) {
        kit::Show(flying->gameObject(), true);
        // This has to precede ShowMovingCard, as the flight starts from wherever the moving card
        // stands.
        flying->PlaceOver(card->gameObject());
        auto* image = card->GetComponent<engine::Image>();
        auto* words = kit::FindTextComponent(card->gameObject());
        flying->ShowMovingCard(box->gameObject(), image ? image->color : engine::Color::white(), kit::GetText(words));
    }
    // Cleared without StopCardHighlighting, which would turn the answered card face down.
    currentSelectedCard = nullptr;
}

void TransportationQuiz::IfAllCardsAnsweredShowSubmitButton() {
    // Empty references are skipped; one unanswered card is enough to keep the button hidden.
    for (auto& c : allCards)
        if (c && !c->HasCardAnswered()) return;
    kit::Show(submitButton, true);
}

void TransportationQuiz::Button_SubmitButton() {
    for (auto& c : allCards) {
        if (!c) continue;
        c->ShowHideAnswer(true);
        // Only the outline is stopped: StopCardHighlighting would also show the back and cover the
        // card's face.
        if (c->highlightOutline) c->highlightOutline->StopHighlightingOutline();
        kit::Show(c->gameObject(), true);
    }
    kit::Show(XYLEM_Box_Button, false);
    kit::Show(PHELOEM_Box_Button, false);
    kit::Show(submitButton, false);
    kit::Show(restartQuizButton, true);
}

void TransportationQuiz::ResetTransportationQuiz() {
    // A reset may come before Start, and the loop below needs the list of cards.
    Deal();
    kit::Show(submitButton, false);
    kit::Show(restartQuizButton, false);
    kit::Show(XYLEM_Box_Button, true);
    kit::Show(PHELOEM_Box_Button, true);
    for (auto& c : allCards) {
        if (!c) continue;
        c->ShowHideAnswer(false);
        c->hasCardAnswered = false;
        c->ResetThisCard();
    }
    currentSelectedCard = nullptr;
    if (movingCard) {
        // A flight under way is called off, so it does not resume when the moving card is next
        // shown.
        movingCard->isMoving = false;
        kit::Show(movingCard->gameObject(), false);
    }
}

}  // namespace TransportationInAnimalsAndPlants
