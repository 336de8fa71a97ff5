#pragma once
// The Punnett squares as box quizzes: the student taps a box, then an answer button, and a copy of
// that answer's token sits on the box; a box is right when its answer number matches the key. The
// four-box quiz (with the autofills of the crosses and of sex determination), the sixteen-box quiz
// of the dihybrid square, and the two ratio quizzes that also count each placed answer on a
// phenotype or genotype display.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/heredity_and_evolution/LabFrame.h"

namespace engine {
class Button;
}

namespace Heredity_And_Evolution {

class MonohybridPlants;
class MonohybridAnimals;
class SexDetermination;

// The key and the placed answers of a four-box quiz (answers numbered from 1; 0 before a placement).
struct QuestionsTesting {
    int answerID1 = 0, answerID2 = 0, answerID3 = 0, answerID4 = 0;
    int answerInput1 = 0, answerInput2 = 0, answerInput3 = 0, answerInput4 = 0;
};
struct QuestionsTesting2 : QuestionsTesting {};
struct QuestionsTesting3 : QuestionsTesting {};
struct QuestionsTesting4 {
    std::vector<int> answerID, answerInput;
};

// What every box quiz shares; `Boxes()` boxes, with the key and the placed answers in the record.
class BoxQuizCore : public Lab::Thin<BoxQuizCore, engine::Behaviour, "BoxQuizCore"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> boxes;
    std::vector<engine::Ref<engine::Button>> answers;
    std::vector<engine::Ref<engine::GameObject>> ans;
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::Button> clearBtn, submitBtn;
    engine::Ref<engine::GameObject> nextQuiz, wrongPage;
    std::vector<bool> right, open;  // per box: holds its right answer; still takes an answer

    // Tapping box k (1-based): the answer buttons now place into it.
    void TapBox(int k);
    // Places answer j (0-based) into box k (1-based) when the box is open.
    void Place(int answer, int k);
    // Box k becomes right when its placed answer matches its key (never wrong).
    void Check(int k);
    // Opens the pass or the failure page, and tints each box by whether it holds its right answer,
    // so that a wrong square shows which boxes are wrong beside its failure card.
    void Submit();
    // Empties the square (tokens, flags, tints) and takes its failure card away.
    virtual void Clear();
    void SetTrueAndFalse();
    bool AllRight() const;

  protected:
    BoxQuizCore() { Resize(4); }
    void Resize(int count);
    int Boxes() const { return static_cast<int>(right.size()); }
    virtual int* PlacedOf(int k) = 0;
    virtual int KeyOf(int k) const = 0;
    // How many answer buttons a tap wires for this many tokens (0: none).
    virtual int Wired(int tokens) const { return tokens >= 2 && tokens <= 4 ? tokens : 0; }
    // After an answer is placed (the ratio quizzes count it).
    virtual void Placed(int) {}
    // Marks every box right and closed, and switches two pages.
    void Solve(engine::GameObject* hide, engine::GameObject* show);

  private:
    // Each box's own colour, kept at its first tint and put back by Clear.
    std::vector<engine::Color> boxColour_;
    void Tint(bool marked);
};

class QuizActivity : public Lab::Thin<QuizActivity, BoxQuizCore, "QuizActivity"> {
  public:
    QuestionsTesting question;
    engine::Ref<engine::GameObject> Autofill;
    engine::Ref<SexDetermination> sexDetermination;
    engine::Ref<MonohybridPlants> monohybridPlants;
    engine::Ref<MonohybridAnimals> monohybridAnimals;

    void Start() override;
    // The autofills: sex determination's three pages, the plant cross (Violet, White) and the
    // animal cross (Big, Small), each for its first, offspring and third page.
    void Autofill1();
    void Autofill2();
    void Autofill3();
    void AutofillCross(bool plants, bool dominantRoad, int page);
    void RetryBoyOrGirl();

  protected:
    int* PlacedOf(int k) override;
    int KeyOf(int k) const override;
};

class QuizActivityForDiHybrid
    : public Lab::Thin<QuizActivityForDiHybrid, BoxQuizCore, "QuizActivityForDiHybrid"> {
  public:
    QuestionsTesting4 question;
    QuizActivityForDiHybrid() { Resize(16); }

  protected:
    int* PlacedOf(int k) override;
    int KeyOf(int k) const override;
    int Wired(int tokens) const override { return tokens == 4 ? 4 : 0; }
};

// The phenotype display: two counts that grow as the square fills (expected 3 and 1).
class PhenotypicRatio : public Lab::Thin<PhenotypicRatio, engine::Behaviour, "PhenotypicRatio"> {
  public:
    int dominantNumber = 1, dominantNumberAutofill = 3, recessiveNumberAutofill = 1, recessiveNumber = 1;
    engine::Ref<engine::Component> dominantText, recessiveText;
    void ShowDominantRatioNumber();
    void ShowRecessiveRatioNumber();
    void ShowAutofillDominant();
    void ShowAutofillRecessive();
    void ResetRatio() {}
};

// The genotype display: three counts (expected 1, 2 and 1).
class GenotypicRatio : public Lab::Thin<GenotypicRatio, engine::Behaviour, "GenotypicRatio"> {
  public:
    int dominantNumber = 1, middleNumber = 1, recessiveNumber = 1;
    int dominantNumberAutofill = 1, middleNumberAutofill = 2, recessiveNumberAutofill = 1;
    engine::Ref<engine::Component> dominantText, middleText, recessiveText;
    void ShowDominantNumberGenotype();
    void ShowMiddleNumberGenotype();
    void ShowRecessiveNumberGenotype();
    void ShowAutofillDominant();
    void ShowAutofillMiddle();
    void ShowAutofillRecessive();
};

// A four-box quiz whose placements also count on a ratio display; Clear zeroes the display only
// while the quiz's page is shown.
class RatioQuizCore : public Lab::Thin<RatioQuizCore, BoxQuizCore, "RatioQuizCore"> {
  public:
    QuestionsTesting question;
    engine::Ref<engine::GameObject> Autofill, currentPanel;
    engine::Ref<MonohybridPlants> monoPlants;
    engine::Ref<MonohybridAnimals> monoAnimals;
    // Zeroes the display first while the quiz's page is shown.
    void Clear() override;

  protected:
    int* PlacedOf(int k) override;
    int KeyOf(int k) const override;
    virtual void ZeroDisplay() = 0;
    virtual void WriteExpected() = 0;
    // The autofill of one cross's road: write the expected ratio, retry, solve, switch the pages.
    void AutofillRatio(bool plants, bool dominantRoad, bool genotype);
};

class QuizForPhenoAndGeno : public Lab::Thin<QuizForPhenoAndGeno, RatioQuizCore, "QuizForPhenoAndGeno"> {
  public:
    engine::Ref<PhenotypicRatio> ratio;
    void Start() override;
    void Autofill4Violet() { AutofillRatio(true, true, false); }
    void Autofill4White() { AutofillRatio(true, false, false); }
    void Autofill4Big() { AutofillRatio(false, true, false); }
    void Autofill4Small() { AutofillRatio(false, false, false); }

  protected:
    void Placed(int answer) override;
    void ZeroDisplay() override;
    void WriteExpected() override;
};

class QuizForGeno : public Lab::Thin<QuizForGeno, RatioQuizCore, "QuizForGeno"> {
  public:
    engine::Ref<GenotypicRatio> ratioGenotype;
    int dominantNumber = 1, middleNumber = 2, recessiveNumber = 1;
    void Start() override;
    void Autofill5Violet() { AutofillRatio(true, true, true); }
    void Autofill5White() { AutofillRatio(true, false, true); }
    void Autofill5Big() { AutofillRatio(false, true, true); }
    void Autofill5Small() { AutofillRatio(false, false, true); }

  protected:
    void Placed(int answer) override;
    void ZeroDisplay() override;
    void WriteExpected() override;
};

}  // namespace Heredity_And_Evolution
