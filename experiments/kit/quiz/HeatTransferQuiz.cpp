/*
 * Runs the picture quiz with most of its state held in the scene: a slot's label is the answer
 * placed there, a hidden answer button is one already used, and a tick that is on marks a slot as
 * right. Picking a button sets currentAnswer, and clicking a slot moves that name into the slot's
 * label. Update polls this state each frame to open the slots and the submit button.
 * ValidateAnswers compares the labels with kModes, and GoForNextQuiz swaps the page and points the
 * slot and tick fields at the new one.
 */
#include "experiments/kit/quiz/HeatTransferQuiz.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

namespace {
// The order must match the slots and ticks arrays in ValidateAnswers and ShowRightAnswers, which
// share one index. The answer buttons' objects must bear these same names, because a placed label
// is the button's object name.
const char* const kModes[3] = {"Radiation", "Convection", "Conduction"};

// A null slot reads as "", just like an empty one, so callers that need the difference test the
// slot as well.
std::string SlotLabel(const engine::Ref<engine::Button>& slot) {
    return slot ? kit::GetText(kit::FindTextComponent(slot->gameObject())) : std::string();
}
void SetSlotLabel(const engine::Ref<engine::Button>& slot, const std::string& text) {
    if (slot) kit::SetText(kit::FindTextComponent(slot->gameObject()), text);
}
void SlotImage(const engine::Ref<engine::Button>& slot, bool on) {
    if (!slot) return;
    if (auto* img = slot->gameObject()->GetComponent<engine::Image>()) img->set_enabled(on);
}
// The marker is the image on the button's first child; null when there is no child or it has no
// image.
engine::Image* Marker(const engine::Ref<engine::Button>& b) {
    if (!b || b->transform()->childCount() < 1) return nullptr;
    return b->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
}
// The tick is child 1, so the slot needs at least two children.
engine::GameObject* Tick(engine::Button* slot) {
    if (!slot || slot->transform()->childCount() < 2) return nullptr;
    return slot->transform()->GetChild(1)->gameObject();
}
}  // namespace

void HeatTransferQuiz::Start() {
    if (radiationButton) radiationButton->onClick.AddListener([this] { SelectRadiationButton(); });
    if (convectionButton) convectionButton->onClick.AddListener([this] { SelectConvectionButton(); });
    if (conductionButton) conductionButton->onClick.AddListener([this] { SelectConductionButton(); });
    AddSlotListeners();
    if (submitButton) submitButton->onClick.AddListener([this] { ValidateAnswers(); });
    if (nextButton) nextButton->onClick.AddListener([this] { GoForNextQuiz(); });
    if (showAnswer) showAnswer->onClick.AddListener([this] { ShowRightAnswers(); });
    if (exitQuizButton) exitQuizButton->onClick.AddListener([this] { ExitQuiz(); });
    // The listener on lastNext takes a copy of the channel and not the quiz itself, so it needs
    // nothing from this object when it runs. The old instruction is ended before the next one
    // starts.
    const std::string channel = Channel();
    if (lastNext)
        lastNext->onClick.AddListener([channel] {
            ModuleEventBus::TriggerEvent(channel, "instructionEnd", std::string("Quiz"));
            ModuleEventBus::TriggerEvent(channel, "instructionStart", std::string("Congratulations"));
            ModuleEventBus::TriggerEvent(channel, "resetScene", std::string("Congratulations"));
        });
    Show(InstructionParent, GuidedTour::IsOn(channel));
}

// Listeners belong to the button objects, not to the fields, so this runs in Start and again each
// time ResetQuizVariables puts another page's slots in the fields.
void HeatTransferQuiz::AddSlotListeners() {
    if (radiationFillArea) radiationFillArea->onClick.AddListener([this] { SetAnswerRadiation(); });
    if (convectionFillArea) convectionFillArea->onClick.AddListener([this] { SetAnswerConvection(); });
    if (conductionFillArea) conductionFillArea->onClick.AddListener([this] { SetAnswerConduction(); });
}

void HeatTransferQuiz::Update() {
    DisableEnableLHSButtons();
    DisableEnableSubmitButton();
}

// The name and the object are set together: Place writes the name into the slot and hides the
// object.
void HeatTransferQuiz::Select(const engine::Ref<engine::Button>& b) {
    if (!b) return;
    currentAnswer = b->gameObject()->name;
    currentObject = b->gameObject();
}

void HeatTransferQuiz::SelectRadiationButton() { Select(radiationButton); }
void HeatTransferQuiz::SelectConvectionButton() { Select(convectionButton); }
void HeatTransferQuiz::SelectConductionButton() { Select(conductionButton); }

void HeatTransferQuiz::DisableEnableLHSButtons() {
    engine::Ref<engine::Button> slots[3] = {radiationFillArea, convectionFillArea, conductionFillArea};
    engine::Ref<engine::Button> answers[3] = {radiationButton, convectionButton, conductionButton};
    // With a pick pending, empty slots open and the picked button's marker turns red. A filled
    // slot is left as it was, and Place checks the label again before writing. Without a pick
    // every slot is closed and every marker is black.
    if (!currentAnswer.empty()) {
        for (auto& s : slots)
            if (s && SlotLabel(s).empty()) s->set_enabled(true);
        for (auto& a : answers)
            if (auto* m = Marker(a))
                m->color = a->gameObject()->name == currentAnswer ? engine::Color(1, 0, 0, 1)
                                                                  : engine::Color(0, 0, 0, 1);
    } else {
        for (auto& s : slots)
            if (s) s->set_enabled(false);
        for (auto& a : answers)
            if (auto* m = Marker(a)) m->color = engine::Color(0, 0, 0, 1);
    }
}

void HeatTransferQuiz::DisableEnableSubmitButton() {
    if (!submitButton) return;
    bool anyShown = false;
    for (auto* a : {radiationButton.get(), convectionButton.get(), conductionButton.get()})
        if (a && a->gameObject()->activeSelf()) anyShown = true;
    // A button still showing is an answer not yet placed, so submit opens once all three are
    // hidden. When a wrong answer brings its button back, submit closes again on the next Update.
    submitButton->interactable = !anyShown;
}

void HeatTransferQuiz::Place(const engine::Ref<engine::Button>& slot) {
    // A slot takes an answer only while one is picked and the slot is empty.
    if (!slot || currentAnswer.empty() || !SlotLabel(slot).empty()) return;
    SetSlotLabel(slot, currentAnswer);
    SlotImage(slot, true);
    // Clearing the name ends the pick: a click on another slot does nothing until a new button is
    // chosen. Hiding the button then counts it as placed for the submit check.
    currentAnswer.clear();
    Show(currentObject, false);
}

void HeatTransferQuiz::SetAnswerRadiation() { Place(radiationFillArea); }
void HeatTransferQuiz::SetAnswerConvection() { Place(convectionFillArea); }
void HeatTransferQuiz::SetAnswerConduction() { Place(conductionFillArea); }

// Goes from a slot's label back to the button it came from, so ValidateAnswers can return a wrong
// answer.
engine::Button* HeatTransferQuiz::AnswerButton(const std::string& mode) const {
    for (auto* a : {radiationButton.get(), convectionButton.get(), conductionButton.get()})
        if (a && a->gameObject()->name == mode) return a;
    return nullptr;
}

void HeatTransferQuiz::SetPanelText(const std::string& text) {
    if (answerPanel) kit::SetText(kit::FindTextComponent(answerPanel.get()), text);
}

// Questions count from 1 and the array from 0. Any other number gives null, including the 5 that
// currentQuiz reaches after the last question.
engine::GameObject* HeatTransferQuiz::Question(int quiz) const {
    const engine::Ref<engine::GameObject> quizzes[4] = {quiz1, quiz2, quiz3, quiz4};
    return quiz >= 1 && quiz <= 4 ? quizzes[quiz - 1].get() : nullptr;
}

engine::GameObject* HeatTransferQuiz::PartOf(int quiz, const std::string& name) const {
    engine::GameObject* q = Question(quiz);
    engine::Transform* part = q ? q->transform()->Find(name) : nullptr;
    return part ? part->gameObject() : nullptr;
}

void HeatTransferQuiz::RevealFor(int quiz, bool showAnswerPath) {
    // What each question shows once answered is part of its own page: the last one's reveal (its
    // child 2), the third's arrows, the first two's answer pictures.
    if (quiz == 4) {
        // Both callers turn nextButton on before they call RevealFor, so it must run after that
        // for the exit button to replace it on the last question.
        if (exitQuizButton) exitQuizButton->gameObject()->SetActive(true);
        if (nextButton) nextButton->gameObject()->SetActive(false);
        if (quiz4 && quiz4->transform()->childCount() > 2)
            quiz4->transform()->GetChild(2)->gameObject()->SetActive(true);
    } else if (quiz == 3) {
        if (auto* a = PartOf(3, "AnswerArrows"))
            if (a->transform()->childCount() > 0) a->transform()->GetChild(0)->gameObject()->SetActive(true);
    } else if (quiz == 1 || quiz == 2) {
        // A scene that names an answer picture it never made gives an empty sprite: nothing to show.
        const std::shared_ptr<engine::Sprite>& answer = quiz == 1 ? quiz1Answer : quiz2Answer;
        if (!answer || !answer->texture) return;
        // Where the page has its own picture the answer takes its place, with the picture's key (its
        // children), and the title banner stays; a page without one shows the answer on its banner.
        const std::string n = std::to_string(quiz);
        // For question 1 this looks for "Quiz1Picture" first and falls back to "Quiz1Image".
        engine::GameObject* picture = PartOf(quiz, "Quiz" + n + "Picture");
        engine::GameObject* shown = picture ? picture : PartOf(quiz, "Quiz" + n + "Image");
        if (auto* img = shown ? shown->GetComponent<engine::Image>() : nullptr) img->sprite = answer;
        if (picture)
            for (int i = 0; i < picture->transform()->childCount(); ++i)
                picture->transform()->GetChild(i)->gameObject()->SetActive(true);
    }
    (void)showAnswerPath;
}

void HeatTransferQuiz::ValidateAnswers() {
    Show(answerPanel, true);
    engine::Ref<engine::Button> slots[3] = {radiationFillArea, convectionFillArea, conductionFillArea};
    engine::Ref<engine::GameObject> ticks[3] = {radiationTickMark, convectionTickMark, conductionTickMark};
    for (int i = 0; i < 3; ++i)
        if (slots[i] && SlotLabel(slots[i]) == kModes[i]) Show(ticks[i], true);
    // The verdict comes from the ticks, not from this pass's comparisons, so slots ticked on an
    // earlier submit still count.
    bool allRight = Shown(ticks[0]) && Shown(ticks[1]) && Shown(ticks[2]);
    if (!allRight) {
        SetPanelText("That's not Correct!");
        for (int i = 0; i < 3; ++i) {
            if (Shown(ticks[i]) || !slots[i]) continue;
            // The label is the only record of which button was placed here, so it is read before
            // it is cleared. With Radiation right and the other two swapped, the first slot keeps
            // its tick and label while two slots empty and two buttons return.
            if (auto* back = AnswerButton(SlotLabel(slots[i]))) back->gameObject()->SetActive(true);
            SetSlotLabel(slots[i], "");
            SlotImage(slots[i], false);
        }
        if (submitButton) submitButton->gameObject()->SetActive(true);
        if (showAnswer) showAnswer->gameObject()->SetActive(true);
        return;
    }
    SetPanelText("That's Correct!");
    if (submitButton) submitButton->gameObject()->SetActive(false);
    if (showAnswer) showAnswer->gameObject()->SetActive(false);
    if (nextButton) nextButton->gameObject()->SetActive(true);
    RevealFor(currentQuiz, false);
}

// Fills every slot with its own mode, whatever the student placed. The panel is not opened here:
// ValidateAnswers opens it on the failed submit that brings up the showAnswer button.
void HeatTransferQuiz::ShowRightAnswers() {
    SetPanelText("This is the correct Answer!");
    if (submitButton) submitButton->gameObject()->SetActive(false);
    if (showAnswer) showAnswer->gameObject()->SetActive(false);
    if (nextButton) nextButton->gameObject()->SetActive(true);
    engine::Ref<engine::Button> slots[3] = {radiationFillArea, convectionFillArea, conductionFillArea};
    engine::Ref<engine::GameObject> ticks[3] = {radiationTickMark, convectionTickMark, conductionTickMark};
    for (int i = 0; i < 3; ++i) {
        SetSlotLabel(slots[i], kModes[i]);
        SlotImage(slots[i], true);
        Show(ticks[i], true);
    }
    RevealFor(currentQuiz, true);
}

void HeatTransferQuiz::GoForNextQuiz() {
    engine::Ref<engine::GameObject> quizzes[4] = {quiz1, quiz2, quiz3, quiz4};
    // From question 1, quizzes[0] is hidden, quizzes[1] is shown and currentQuiz becomes 2. The
    // count must move before ResetQuizVariables, which looks up the slots of currentQuiz.
    if (currentQuiz >= 1 && currentQuiz <= 3) {
        Show(quizzes[currentQuiz - 1], false);
        Show(quizzes[currentQuiz], true);
        ++currentQuiz;
    } else if (currentQuiz == 4) {
        Show(quiz4, false);
        ++currentQuiz;
    }
    ResetQuizVariables();
}

void HeatTransferQuiz::ResetQuizVariables() {
    Show(answerPanel, false);
    // The answer buttons are shared by all the questions, so the ones hidden by Place come back;
    // the slots belong to each page.
    for (auto* a : {radiationButton.get(), convectionButton.get(), conductionButton.get()})
        if (a) a->gameObject()->SetActive(true);
    if (submitButton) submitButton->gameObject()->SetActive(true);
    if (nextButton) nextButton->gameObject()->SetActive(false);
    if (showAnswer) showAnswer->gameObject()->SetActive(false);
    // The slots of the question now shown (each question page has its own three).
    auto slot = [this](const char* name) -> engine::Button* {
        engine::GameObject* go = PartOf(currentQuiz, name);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    };
    // After the last question PartOf finds no page, so the slots and ticks become null and the
    // null checks skip them.
    radiationFillArea = slot("RadiationFillArea");
    convectionFillArea = slot("ConvectionFillArea");
    conductionFillArea = slot("ConductionFillArea");
    // The ticks are taken from the new slots, so these must be set first; otherwise
    // ValidateAnswers would read the previous page's marks.
    radiationTickMark = Tick(radiationFillArea.get());
    convectionTickMark = Tick(convectionFillArea.get());
    conductionTickMark = Tick(conductionFillArea.get());
    AddSlotListeners();
    SetPanelText("");
}

// Destroys the whole game object, not just this component.
void HeatTransferQuiz::ExitQuiz() { engine::Destroy(gameObject()); }

}  // namespace kit
