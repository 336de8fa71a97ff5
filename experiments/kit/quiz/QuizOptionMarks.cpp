/*
 * Draws one question's result by turning options counted from 1 into list positions counted from
 * 0.
 */
#include "experiments/kit/quiz/QuizOptionMarks.h"

#include "engine/ui/Image.h"
#include "experiments/kit/quiz/QuizQuestions.h"

namespace kit {

void QuizOptionMarks::Clear() {
    for (auto& p : panels)
        if (p) p->color = defaultColor;
    for (auto* icons : {&correctIcons, &incorrectIcons})
        for (auto& icon : *icons)
            if (icon) icon->SetActive(false);
}

// Expects a row already cleared. With answerID 2 and chosen 3, panels[1] is coloured and
// incorrectIcons[2] appears.
void QuizOptionMarks::Mark(int answerID, int chosen) {
    int correct = answerID - 1;
    if (correct >= 0 && correct < int(panels.size()) && panels[correct])
        panels[correct]->color = correctColor;
    if (!QuizQuestions::Chosen(chosen)) return;
    auto& icons = chosen == answerID ? correctIcons : incorrectIcons;
    if (chosen - 1 < int(icons.size()) && icons[chosen - 1]) icons[chosen - 1]->SetActive(true);
}

}  // namespace kit
