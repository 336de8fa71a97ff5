/*
 * Runs the horse quiz: a click on an option becomes a numbered pick for the foot or the skull of
 * the current image, and that pick drives both the picture shown in the slot and the slot's tint.
 * Picks are stored per image in the questions list, counted from 1, with 0 for none, so going back
 * or forward brings an image's picks back. A wrong pick starts a fade that ends by setting it to
 * 0. A confirm compares both picks with the key and moves on after a delay.
 */
#include "experiments/biology/heredity_and_evolution/EvolutionOfHorses.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Heredity_And_Evolution {

namespace {
const engine::Color kWhite(1, 1, 1, 1);
const engine::Color kRed(1, 0, 0, 1);

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}
void Tint(const engine::Ref<engine::Image>& img, engine::Color c) {
    if (img) img->color = c;
}
void Alpha(engine::Image* img, float a) {
    if (img) img->color.a = a;
}
}  // namespace

// Gives a pointer into the questions vector, or null when the index has no entry; callers test it,
// and it must not be kept across a change in the vector's size.
Questions* EvolutionOfHorses::Current() {
    return currentQuestion >= 0 && currentQuestion < static_cast<int>(questions.size())
               ? &questions[currentQuestion]
               : nullptr;
}

void EvolutionOfHorses::ShowOnly(int index) {
    for (int i = 0; i < static_cast<int>(horseImages.size()); ++i)
        if (horseImages[i]) horseImages[i]->SetActive(i == index);
}

void EvolutionOfHorses::OnClickEvolutionOfHorses() {
    kit::Show(mainPanel, true);
    ShowOnly(0);
    kit::ShowAll(parentAndChildTabs, false);
    kit::Show(endNote, false);
    currentQuestion = 0;
}

void EvolutionOfHorses::RefreshSlots() {
    Questions* q = Current();
    if (!quizUI || !q) return;
    // Picks count from 1 and picture lists from 0, so pick 3 shows picture 2, while no pick (0)
    // becomes -1, which hides them all.
    quizUI->ShowSelectionRight(q->answerInput1 - 1);
    quizUI->ShowSelectionLeft(q->answerInput2 - 1);
}

void EvolutionOfHorses::SelectOptionRight(int k) {
    Questions* q = Current();
    // No pick is taken on either side while one fades, because the end of the fade sets that
    // side's pick to 0 and would erase a newer one.
    if (isFading1 || isFading2 || !q) return;
    q->answerInput1 = k;
    if (k == q->answerID1)
        rightThing = true;
    else
        StartCoroutine(Fade(true, k));
    FootAndSkullPlaceColorCheck();
    RefreshSlots();
}

void EvolutionOfHorses::SelectOptionLeft(int k) {
    Questions* q = Current();
    if (isFading1 || isFading2 || !q) return;
    q->answerInput2 = k;
    if (k == q->answerID2)
        leftThing = true;
    else
        StartCoroutine(Fade(false, k));
    FootAndSkullPlaceColorCheck();
    RefreshSlots();
}

engine::Routine EvolutionOfHorses::Fade(bool foot, int option) {
    bool& fading = foot ? isFading2 : isFading1;
    engine::Ref<engine::Image> mark = foot ? incorrectFoot : incorrectskull;
    engine::Ref<engine::Image> slot = foot ? footPlaceholder : skullPlaceholder;
    engine::Ref<engine::Image> picture;
    if (quizUI)
        picture = At(foot ? quizUI->SelectionOptionListRight : quizUI->SelectionOptionListLeft, option - 1);
    fading = true;
    if (mark) mark->gameObject()->SetActive(true);
    float t = 2, e = 0;
    // Here t falls from 2 while e rises from 0, so alpha stays at 1 or more for the first second
    // and then drops towards 0, while the slot goes from red to white over both. At e = 1 alpha is
    // 1 and the slot is halfway, at (1, 0.5, 0.5).
    while (t >= 0 && e < 2) {
        Alpha(picture.get(), t);
        Alpha(mark.get(), t);
        e += engine::Time::deltaTime;
        Tint(slot, engine::Color::Lerp(kRed, kWhite, e / 2));
        t -= engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    if (picture) {
        picture->gameObject()->SetActive(false);
        // Full white brings alpha back to 1; without it the picture would stay see-through the
        // next time this option is picked.
        picture->color = kWhite;
    }
    if (mark) mark->gameObject()->SetActive(false);
    // Only the faded side is emptied; a pick on the other side stays.
    if (Questions* q = Current()) (foot ? q->answerInput1 : q->answerInput2) = 0;
    fading = false;
}

void EvolutionOfHorses::FootAndSkullPlaceColorCheck() {
    if (quizUI && quizUI->reset) {
        Tint(footPlaceholder, kWhite);
        Tint(skullPlaceholder, kWhite);
    }
    Questions* q = Current();
    if (!q || !quizUI) return;
    auto tint = [&](const engine::Ref<engine::Image>& slot, int input, int key) {
        // With key 3, an input of 3 gives the correct colour, 2 the wrong one and 0 white.
        Tint(slot, input == key && input != 0 ? quizUI->CorrectAnswer
                   : input != 0               ? quizUI->WrongAnswer
                                              : kWhite);
    };
    tint(footPlaceholder, q->answerInput1, q->answerID1);
    tint(skullPlaceholder, q->answerInput2, q->answerID2);
}

void EvolutionOfHorses::Select() {
    // The image's own recorded picks decide: a right pick made before a confirm stays right.
    Questions* q = Current();
    // The keys must be set as well: on an image with empty keys, two missing picks would otherwise
    // match as 0 == 0.
    bool bothRight = q && q->answerInput1 == q->answerID1 && q->answerInput2 == q->answerID2 &&
                     q->answerID1 != 0 && q->answerID2 != 0;
    if (bothRight) Invoke("ShowNextQuestion", 1);
    FootAndSkullPlaceColorCheck();
    RefreshSlots();
    rightThing = leftThing = false;
}

void EvolutionOfHorses::ShowNextQuestion() {
    RefreshSlots();
    // Next is hidden on the last image, so only its right confirm comes here: the activity is done
    // (before, nothing followed it and the student was left waiting).
    if (currentQuestion >= static_cast<int>(horseImages.size()) - 1) {
        kit::Show(endNote, true);
        return;
    }
    ++currentQuestion;
    kit::Show(previosBtn, true);
    // With six images, leaving index 4 arrives at 5, the last one, and Next goes away.
    if (currentQuestion == static_cast<int>(horseImages.size()) - 1) kit::Show(nextBtn, false);
    ShowOnly(currentQuestion);
    RefreshSlots();
    FootAndSkullPlaceColorCheck();
}

void EvolutionOfHorses::ShowPreviousQuestion() {
    RefreshSlots();
    if (currentQuestion <= 0) return;
    --currentQuestion;
    kit::Show(endNote, false);
    // After a step back the image can't be the last one, so Next must be on again.
    kit::Show(nextBtn, true);
    ShowOnly(currentQuestion);
    // Hidden on the first image, where there is nothing before it.
    if (currentQuestion == 0) kit::Show(previosBtn, false);
    RefreshSlots();
    FootAndSkullPlaceColorCheck();
}

void EOHQuizUI::Start() {
    for (int i = 0; i < static_cast<int>(Options.size()) && i < 10; ++i) {
        if (!Options[i]) continue;
        engine::Ref<EOHQuizUI> self(this);
        Options[i]->onClick.AddListener([self, i] {
            if (!self || !self->QuizManager) return;
            // The first five buttons are feet and the next five skulls, each numbered 1 to 5:
            // button 2 is foot 3, button 7 is skull 3.
            if (i < 5)
                self->QuizManager->SelectOptionRight(i + 1);
            else
                self->QuizManager->SelectOptionLeft(i - 4);
        });
    }
}

void EOHQuizUI::ShowSelection(const std::vector<engine::Ref<engine::Image>>& pictures, int i) {
    for (auto& p : pictures)
        if (p) p->gameObject()->SetActive(false);
    if (i != -1 && !reset)
        if (engine::Image* p = At(pictures, i)) p->gameObject()->SetActive(true);
}

void EOHQuizUI::OptionsInteraction(bool state) {
    for (auto& o : Options)
        if (o) o->interactable = state;
}

void EOHQuizUI::OptionHighlight(int i) {
    for (auto& o : Options)
        if (o)
            if (auto* img = o->gameObject()->GetComponent<engine::Image>()) img->color = kWhite;
    // An index outside the list finds no button, which leaves every option white.
    if (engine::Button* b = At(Options, i))
        if (auto* img = b->gameObject()->GetComponent<engine::Image>()) img->color = selectionColor;
}

void EOHQuizUI::TryAgain() {
    kit::Show(QuestionPanel, true);
    kit::Show(OptionPanel, true);
    OptionsInteraction(true);
}

void EOHQuizUI::ResetEvolutionOfHorses() {
    if (!QuestionPanel || !QuestionPanel->activeSelf() || !QuizManager) return;
    reset = true;
    for (auto* list : {&SelectionOptionListRight, &SelectionOptionListLeft})
        for (auto& p : *list)
            if (p) p->gameObject()->SetActive(false);
    // Clears the picks of all images, not just the current one, and does so before the repaint
    // below, which reads them to choose the tints.
    for (auto& q : QuizManager->questions) q.answerInput1 = q.answerInput2 = 0;
    kit::Show(QuizManager->endNote, false);
    QuizManager->FootAndSkullPlaceColorCheck();
    reset = false;
}

}  // namespace Heredity_And_Evolution
