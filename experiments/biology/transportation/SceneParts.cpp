/*
 * Gives the scene's small components their behaviour: canvas order around the sign-on background,
 * an object carried along a line, and a picture question with labels. The mover copies the line's
 * points when enabled and then advances a little each update, with its index kept between calls.
 * The picture question wires its buttons once in Start; after that, paging rewrites only texts and
 * the hint only shows or hides labels. References left unset are mostly skipped rather than
 * treated as errors.
 */
#include "experiments/biology/transportation/SceneParts.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace TransportationInAnimalsAndPlants {

// --- the guidance canvas against the sign-on background -------------------------------------------

void ReorderCanvasBySSOAuthBg::OnEnable() {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->ReorderToSendCanvasToBack();
}

// Brought back at once and once more a second later, after whatever the sign-on puts in front.
void ReorderCanvasBySSOAuthBg::OnDisable() {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->ReorderToBringCanvasToFront();
    // The delayed call names its method by string, so renaming BringToFront means changing this
    // text too.
    Invoke("BringToFront", kBringBackAfter);
}

void ReorderCanvasBySSOAuthBg::BringToFront() {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->ReorderToBringCanvasToFront();
}

void ReorderCanvasExternally::ReorderCanvas(int orderToSet) {
    if (auto* canvas = GetComponent<engine::Canvas>())
        canvas->sortingOrder = orderToSet;
    else
        kit::ReportMissing("a canvas on its own object", this);
}

// --- MoveOnCurvedLine ----------------------------------------------------------------------------

std::vector<engine::Vector3> MoveOnCurvedLine::GetLinePointsInWorldSpace() const {
    // Without a line the result is empty, the case OnEnable and Move both test before touching a
    // point.
    return lineRenderer ? lineRenderer->GetPositions() : std::vector<engine::Vector3>{};
}

void MoveOnCurvedLine::OnEnable() {
    // The points are copied here, so a line edited while the mover runs is not noticed until the
    // next enable.
    pos = GetLinePointsInWorldSpace();
    if (lineRenderer && hideLineRend) lineRenderer->set_enabled(false);
    if (objectToMove && !pos.empty()) objectToMove->transform()->SetPosition(pos.front() + transform()->position());
    move = true;
}

void MoveOnCurvedLine::Move() {
    if (!move || !objectToMove || pos.empty()) return;
    const int n = static_cast<int>(pos.size());
    // The index is public and outlives a disable, while the copied points may since have become
    // fewer; out of range starts again at the first point.
    if (index < 0 || index >= n) index = 0;
    const engine::Vector3 origin = transform()->position();
    const engine::Vector3 target = pos[index] + origin;
    engine::Transform* t = objectToMove->transform();
    // MoveTowards stops on the target rather than passing it, which lets the next line detect
    // arrival. At speed 2 and a frame of 0.02 s the step is at most 0.04 units.
    t->SetPosition(engine::Vector3::MoveTowards(t->position(), target, speed * engine::Time::deltaTime));
    const bool there = t->position() == target;
    if (loop) {
        if (!there) return;
        ++index;
        // With four points, arriving at the last makes the index 4, equal to n. Without the
        // instant option it becomes 0 and the object travels back to the first point at normal
        // speed; with it, the object is placed there and heads for point 1.
        if (index != n) return;
        if (!loopByInstantToFirstPoint) {
            index = 0;
            return;
        }
        // Straight back to the first point and on towards the second.
        t->SetPosition(pos.front() + origin);
        index = n > 1 ? 1 : 0;
        return;
    }
    // Without looping the index stops at n - 1, so the object stays held to the last point, even
    // if the mover itself moves.
    if (index < n - 1 && there) ++index;
}

// --- ButtonAndLabel ------------------------------------------------------------------------------

engine::Button* ButtonAndLabel::AnswerButton() {
    if (!answerButton)
        if (auto* first = kit::ChildIfAny(gameObject(), 0)) answerButton = first->GetComponent<engine::Button>();
    // Null when neither the scene nor the first child supplies a button; the search is then
    // repeated on the next call.
    return answerButton.get();
}

engine::Text* ButtonAndLabel::LabelText() {
    if (!labelText)
        if (auto* second = kit::ChildIfAny(gameObject(), 1)) labelText = second->GetComponentInChildren<engine::Text>(true);
    return labelText.get();
}

void ButtonAndLabel::ToggleLabels(bool isActive) {
    if (!label) label = kit::ChildIfAny(gameObject(), 1);
    kit::Show(label, isActive);
}

// --- ImagePartsOptionAndClickable ----------------------------------------------------------------

std::vector<ButtonAndLabel*> ImagePartsOptionAndClickable::Options() const {
    // The order sets the numbering: place 0 is option 1. Entries may be null, so callers test each
    // one.
    return {buttonAndLabel_1.get(), buttonAndLabel_2.get(), buttonAndLabel_3.get(), buttonAndLabel_4.get(),
            buttonAndLabel_5.get()};
}

// isHintActive defaults to true, so the toggle ending this method turns it false and hides the
// labels.
void ImagePartsOptionAndClickable::Start() {
    SetQuestionText();
    SetOptionsButtonsDetails();
    SetOptionsLabelsTexts();
    if (hintToggle) hintToggle->onClick.AddListener([this] { Button_ToggleHint(); });
    if (previousButton) previousButton->onClick.AddListener([this] { Button_PreviousQuestion(); });
    if (nextButton) nextButton->onClick.AddListener([this] { Button_NextQuestion(); });
    // The labels start hidden: the hint is a press away.
    Button_ToggleHint();
}

void ImagePartsOptionAndClickable::SetQuestionText() {
    if (questionCounter >= 0 && questionCounter < static_cast<int>(questions.size()))
        kit::SetText(questionTextUI.get(), questions[questionCounter].questionText);
}

// Call this once only: a second call would add a second listener to each button.
void ImagePartsOptionAndClickable::SetOptionsButtonsDetails() {
    const auto options = Options();
    for (int k = 0; k < static_cast<int>(options.size()); ++k)
        if (auto* b = options[k] ? options[k]->AnswerButton() : nullptr)
            b->onClick.AddListener([this, k] { Button_SelectedAnswerIndex(k); });
}

void ImagePartsOptionAndClickable::SetOptionsLabelsTexts() {
    if (questionCounter < 0 || questionCounter >= static_cast<int>(questions.size())) return;
    const QuestionDetailUnit& q = questions[questionCounter];
    const auto options = Options();
    // Places count from 0 but OptionText from 1. A question with four texts gives the fifth label
    // the empty text, clearing what the previous question left.
    for (int k = 0; k < static_cast<int>(options.size()); ++k)
        if (options[k]) kit::SetText(options[k]->LabelText(), q.OptionText(k + 1));
}

void ImagePartsOptionAndClickable::SetAsPerHintActiveState() {
    for (auto* o : Options())
        if (o) o->ToggleLabels(isHintActive);
}

void ImagePartsOptionAndClickable::Button_ToggleHint() {
    isHintActive = !isHintActive;
    SetAsPerHintActiveState();
}

void ImagePartsOptionAndClickable::Button_PreviousQuestion() {
    if (questionCounter <= 0) return;
    --questionCounter;
    SetQuestionText();
    SetOptionsLabelsTexts();
}

void ImagePartsOptionAndClickable::Button_NextQuestion() {
    // The cast matters with no questions: 0 - 1 is -1 and the method returns, where an unsigned
    // size would wrap to a huge number.
    if (questionCounter >= static_cast<int>(questions.size()) - 1) return;
    ++questionCounter;
    SetQuestionText();
    SetOptionsLabelsTexts();
}

// The index counts from 0, so pressing the third option logs "option 2 pressed".
void ImagePartsOptionAndClickable::Button_SelectedAnswerIndex(int index) {
    engine::Debug::Log("labelled parts: option " + std::to_string(index) + " pressed");
}

}  // namespace TransportationInAnimalsAndPlants
