/*
 * Runs a quiz in which picking a person card shows that person's picture and sets the pace of the
 * drawn heart, and picking an option stores it in the card's record. The card and option handlers
 * work on selectedCardIndex and quizUnits, so a card can be revisited until every record has an
 * answer. At that point isShowingResult shuts both handlers and submit appears. Submit colours the
 * cards by comparing records, and restart empties the records and selects the first card again.
 */
#include "experiments/biology/transportation/Heartbeat.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/biology/transportation/Outlines.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace TransportationInAnimalsAndPlants {

namespace {
constexpr int kOptions = 5;
constexpr int kCards = 5;
// Looked up by name below each card, so it has to match the object's name in the scene.
constexpr char kAnsweredSign[] = "ItAnsweredSign";

// A card that is unassigned or has no sign below it is passed over, so the sign is optional for
// each card.
void AnsweredSign(engine::Button* card, bool on) {
    if (!card) return;
    if (auto* sign = kit::BelowIfAny(card->gameObject(), kAnsweredSign)) kit::Show(sign, on);
}
}  // namespace

// --- HeartQuizUnit -------------------------------------------------------------------------------

void HeartQuizUnit::ShowMainImage() { kit::Show(quizMainImage, true); }
void HeartQuizUnit::HideMainImage() { kit::Show(quizMainImage, false); }

// --- AnimateUIImageFrameByFrame ------------------------------------------------------------------

void AnimateUIImageFrameByFrame::Start() {
    delay_ = animatingSpeed;
    lastTime_ = engine::Time::time;
    // A reference set beforehand is kept; only an empty one is looked up on this object, and only
    // for the kind of picture that type selects.
    if (type == AnimatingObjectType::AnimateUIIMage && !uiImage) uiImage = GetComponent<engine::Image>();
    if (type == AnimatingObjectType::AnimateSpriteRenderer && !spriteRend)
        spriteRend = GetComponent<engine::SpriteRenderer>();
}

void AnimateUIImageFrameByFrame::Update() {
    if (!animate || animationsFrames.empty()) return;
    // The list and the counter are both public, so a counter left outside the list starts again at
    // the first picture instead of reading past the end.
    if (counter < 0 || counter >= static_cast<int>(animationsFrames.size())) counter = 0;
    const auto& frame = animationsFrames[counter];
    if (type == AnimatingObjectType::AnimateUIIMage && uiImage) uiImage->sprite = frame;
    if (type == AnimatingObjectType::AnimateSpriteRenderer && spriteRend) spriteRend->sprite = frame;
    // About `animatingSpeed` frames a picture at a steady frame rate, on scaled time; a paused
    // scene (no time passing) holds the picture, however long ago the last one came.
    if (engine::Time::deltaTime > 0 && engine::Time::time > lastTime_ + animatingSpeed * engine::Time::deltaTime) {
        // The remainder wraps the sequence: with 6 pictures, 5 is followed by 0. The new picture
        // is drawn by the next Update. At a pace of 7.5 and a steady frame rate, the test above
        // first passes on the eighth frame after the last change.
        counter = (counter + 1) % static_cast<int>(animationsFrames.size());
        lastTime_ = engine::Time::time;
    }
}

// --- HeartBeatQuiz -------------------------------------------------------------------------------

const char* HeartBeatQuiz::Description(HeartQuizCardType card) {
    switch (card) {
        case HeartQuizCardType::Cyclist: return "Cyclist";
        case HeartQuizCardType::Kid10YearsOld: return "10 Years Old Kid";
        case HeartQuizCardType::WomenWatchingTV: return "35 Years Old Women Watching TV";
        case HeartQuizCardType::HeartPatient: return "Heart Patient";
        case HeartQuizCardType::OldMan: return "75 Years Old Man";
    }
    // Reached only by a value outside the five cards, which then gets an empty description.
    return "";
}

// Gives the value for animatingSpeed, where a lower number means a faster heart: the heart
// patient's 3 beats quickest, and the woman's 9 holds each picture about three times as long.
float HeartBeatQuiz::Pace(HeartQuizCardType card) {
    switch (card) {
        case HeartQuizCardType::Cyclist: return 4;
        case HeartQuizCardType::Kid10YearsOld: return 7.5f;
        case HeartQuizCardType::WomenWatchingTV: return 9;
        case HeartQuizCardType::HeartPatient: return 3;
        case HeartQuizCardType::OldMan: return 6;
    }
    return 2;
}

// Position k holds option number k + 1, the numbering that the records use. Entries may be null,
// so callers check them or pass them to helpers.
std::vector<engine::Button*> HeartBeatQuiz::Options() const {
    return {ansOption_1.get(), ansOption_2.get(), ansOption_3.get(), ansOption_4.get(), ansOption_5.get()};
}

// The order must follow the values of HeartQuizCardType, because a card's type is used directly as
// an index here and in quizUnits.
std::vector<engine::Button*> HeartBeatQuiz::Cards() const {
    return {cyclistCard.get(), kid10yearsOldCard.get(), womenWatchingTVCard.get(), heartPatientCard.get(),
            oldManCard.get()};
}

// Returns null for an index without a record, so a short list costs a card its picture and answer
// but causes no read past the end. The pointer goes into the vector and holds only while quizUnits
// keeps its size.
HeartQuizUnit* HeartBeatQuiz::Unit(int index) {
    return index >= 0 && index < static_cast<int>(quizUnits.size()) ? &quizUnits[index] : nullptr;
}

void HeartBeatQuiz::Start() {
    const auto cards = Cards();
    // k is captured by value, so each listener keeps its own card; the options below pass k + 1
    // because they count from 1.
    for (int k = 0; k < kCards; ++k)
        if (cards[k])
            cards[k]->onClick.AddListener([this, k] { Button_OnClickOfCard(static_cast<HeartQuizCardType>(k)); });
    const auto options = Options();
    for (int k = 0; k < kOptions; ++k)
        if (options[k]) options[k]->onClick.AddListener([this, k] { Button_SelectedAnswerIndex(k + 1); });
    if (previousButton) previousButton->onClick.AddListener([this] { Button_Previous(); });
    if (nextButton) nextButton->onClick.AddListener([this] { Button_Next(); });
    if (submitButton) submitButton->onClick.AddListener([this] { Button_SubmitHeartQuizForResult(); });
    if (restartQuizButton) restartQuizButton->onClick.AddListener([this] { Button_RestartQuiz(); });
    // Too few records are only reported. The quiz still starts, and Unit() returns null for the
    // cards left without one.
    if (static_cast<int>(quizUnits.size()) < kCards) kit::ReportMissing("a record for each of the five cards", this);
    SetFirstAsDefaultSelectedCard();
}

// Clears every outline and picture before showing the chosen card's, so the order of earlier
// clicks doesn't matter. It does nothing while isShowingResult is set, which also holds for calls
// made from code.
void HeartBeatQuiz::Button_OnClickOfCard(HeartQuizCardType card) {
    if (isShowingResult) return;
    for (auto* o : Options()) OutlineOn(o, false);
    for (auto& u : quizUnits) u.HideMainImage();
    for (auto* c : Cards()) OutlineOn(c, false);
    const int index = static_cast<int>(card);
    HeartQuizUnit* unit = Unit(index);
    if (unit) unit->ShowMainImage();
    if (auto* c = Cards()[index]) {
        OutlineColour(c, selectedColor);
        OutlineOn(c, true);
    }
    SetDescriptionText(Description(card));
    selectedCardIndex = index;
    // Only the pace changes; the picture counter runs on, so the heart doesn't jump back to its
    // first picture when another card is picked.
    if (heartAnimation) heartAnimation->SetHeartAnimatingSpeed(Pace(card));
    // A card answered before shows its choice again (the outline keeps the colour it had).
    if (unit && unit->choosenOptionIndex >= 1 && unit->choosenOptionIndex <= kOptions)
        OutlineOn(Options()[unit->choosenOptionIndex - 1], true);
}

// Takes option numbers from 1 to 5: option 3 outlines options[2] and stores 3 in the selected
// card's record. A number outside that range clears the option outlines but leaves the stored
// choice as it was.
void HeartBeatQuiz::Button_SelectedAnswerIndex(int index) {
    if (isShowingResult) return;
    const auto options = Options();
    for (auto* o : options) OutlineOn(o, false);
    if (index >= 1 && index <= kOptions) {
        OutlineColour(options[index - 1], selectedColor);
        OutlineOn(options[index - 1], true);
        // A second choice for the same card replaces the first, which is possible until the last
        // open card is answered.
        if (HeartQuizUnit* unit = Unit(selectedCardIndex)) unit->choosenOptionIndex = index;
        AnsweredSign(Cards()[selectedCardIndex], true);
    }
    // Starts false for an empty list, since the loop would otherwise leave it true and lock a quiz
    // that has no records. The loop covers every record in quizUnits, so each one needs a choice
    // before submit shows.
    bool all = !quizUnits.empty();
    for (const auto& u : quizUnits) all = all && u.choosenOptionIndex >= 1;
    if (!all) return;
    // The last card answered locks every card and option until restart.
    kit::Show(submitButton, true);
    isShowingResult = true;
}

void HeartBeatQuiz::Button_SubmitHeartQuizForResult() {
    kit::Show(submitButton, false);
    kit::Show(rightAnsOptionsCotainer, true);
    const auto cards = Cards();
    const auto options = Options();
    for (int k = 0; k < kCards; ++k) {
        HeartQuizUnit* unit = Unit(k);
        // A card without a record counts as wrong. With a right option of 4, a choice of 4 gives
        // rightAnsweredColor and a choice of 2 gives wrongAnsweredColor.
        const bool right = unit && unit->rightOptionIndex == unit->choosenOptionIndex;
        OutlineColour(cards[k], right ? rightAnsweredColor : wrongAnsweredColor);
        OutlineOn(cards[k], true);
        OutlineOn(options[k], true);
    }
    kit::Show(restartQuizButton, true);
}

// Brings the quiz back to its opening state from any point, whether or not it was submitted. The
// last call depends on the steps before it, so it has to stay at the end.
void HeartBeatQuiz::ResetQuizAndRestart() {
    kit::Show(submitButton, false);
    kit::Show(restartQuizButton, false);
    for (auto* o : Options()) {
        OutlineColour(o, engine::Color::white());
        OutlineOn(o, false);
    }
    // -1 marks a card as unanswered. Clearing the records before the first card is selected keeps
    // that card from outlining its old choice.
    for (auto& u : quizUnits) u.choosenOptionIndex = -1;
    kit::Show(rightAnsOptionsCotainer, false);
    // Must be cleared before SetFirstAsDefaultSelectedCard, whose click handler returns at once
    // while the flag is set and would leave the result's card outlines on.
    isShowingResult = false;
    for (auto* c : Cards()) AnsweredSign(c, false);
    SetFirstAsDefaultSelectedCard();
}

void HeartBeatQuiz::SetDescriptionText(const std::string& text) { kit::SetText(quizUnitDescriptionText.get(), text); }

}  // namespace TransportationInAnimalsAndPlants
