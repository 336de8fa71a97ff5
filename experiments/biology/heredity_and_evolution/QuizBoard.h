#pragma once
// A quiz board: the student taps a box (a question), then one of the options; the box records the
// option and takes its look, and the options lock again until the next box. The dihybrid grids
// and the sex-determination quiz are boards; they differ in how they grade a submit (and the
// colour grid in how a box looks).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Heredity_And_Evolution {

// Manager: the answer key, with `Questions` (records holding `answerInput`) and `currentQuestion`.
template <class Manager>
class QuizBoard : public engine::Behaviour {
  public:
    using Board = QuizBoard;
    engine::Ref<Manager> QuizManager;
    engine::Ref<engine::Button> SubmitButton;
    // The boxes, in the order of the key, and the options offered for a box.
    std::vector<engine::Ref<engine::Button>> questions, options;
    engine::Color resetColor = engine::Color::white();

    void Start() override { Init(); }

    // Takes the key from this object and wires the boxes, the options (locked) and submit.
    void Init() {
        QuizManager = gameObject()->template GetComponent<Manager>();
        engine::Ref<QuizBoard> self(this);
        for (int i = 0; i < static_cast<int>(questions.size()); ++i)
            if (questions[i])
                questions[i]->onClick.AddListener([self, i] {
                    if (self) self->SelectQuestion(i);
                });
        for (auto& o : options) {
            if (!o) continue;
            o->interactable = false;
            engine::Ref<engine::Button> option = o;
            o->onClick.AddListener([self, option] {
                if (self && option) self->SelectAnswer(option.get());
            });
        }
        if (SubmitButton)
            SubmitButton->onClick.AddListener([self] {
                if (self) self->OnSubmitClicked();
            });
    }

    void SelectQuestion(int index) {
        SetOptions(true);
        if (QuizManager) QuizManager->currentQuestion = index;
    }

    void SelectAnswer(engine::Button* option) {
        if (!QuizManager || !option) return;
        int at = QuizManager->currentQuestion;
        // A box beyond the key is not recorded (the key and the boxes are set on the scene apart).
        if (at >= 0 && at < static_cast<int>(QuizManager->Questions.size()))
            QuizManager->Questions[at].answerInput = option->gameObject();
        if (at >= 0 && at < static_cast<int>(questions.size()) && questions[at])
            Mark(questions[at].get(), option);
        SetOptions(false);
    }

    virtual void OnSubmitClicked() = 0;

    // Empties the boxes' look; the recorded answers stay.
    void Clear() {
        for (auto& q : questions)
            if (engine::Image* img = ImageOf(q.get())) {
                img->sprite = nullptr;
                img->color = resetColor;
                Blanked(q.get());
            }
    }

  protected:
    // What a board draws in a box beyond its own image goes when the box is emptied.
    virtual void Blanked(engine::Button*) {}
    // The box takes the option's picture, opaque white.
    virtual void Mark(engine::Button* box, engine::Button* option) {
        engine::Image* img = ImageOf(box);
        if (!img) return;
        if (engine::Image* pic = ImageOf(option)) img->sprite = pic->sprite;
        img->color = engine::Color(1, 1, 1, 1);
    }
    static engine::Image* ImageOf(engine::Button* b) {
        return b ? b->gameObject()->template GetComponent<engine::Image>() : nullptr;
    }

  private:
    void SetOptions(bool interactable) {
        for (auto& o : options)
            if (o) o->interactable = interactable;
    }
};

}  // namespace Heredity_And_Evolution
