#pragma once
// The bond quiz: each question names a substance; the student builds its formula from element
// buttons, submits it and, once it is right, sends it into the ionic, covalent or metallic bucket.
// A right formula and a right bucket earn 5 points each; the final panel lists every answer.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/atomic_structure/LabFrame.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace AtomicStructure {

struct ReorderAnswersScript {
    std::string nameOfElement;
    int sortedIndex = -1;
    int CountOfElement = 0;
};

struct questionsanswers {
    std::string question;
    std::string answer;
    std::string type;
    std::string hint;
};

struct QuestionsAnswers {
    std::vector<std::string> selectableAtoms;
    std::vector<ReorderAnswersScript> ReorderSelectableAtoms;
    std::vector<questionsanswers> quesAns;
    std::vector<int> atomsCount;
};

struct AnsweredQuestions {
    std::string question;
    std::string score;
};

// The formula the clicks have built, elements in the order of their first click, each with its
// total count: plain ("H2O") and as shown ("H<sub>2</sub>O").
struct Formula {
    std::string plain;
    std::string shown;
};
Formula BuildFormula(const std::vector<ReorderAnswersScript>& entries, int elementCount);
// A metal's formula is its symbol however often it was clicked: digits and hyphens dropped.
std::string MetalFormula(const std::string& plain);
// The final panel's verdict for a total score.
std::string Verdict(int score);

// On every element button and bucket: its place and its name.
class selectableAtomScript : public Lab::Thin<selectableAtomScript, engine::Behaviour, "selectableAtomScript"> {
  public:
    int index = 0;
    std::string name;
};

class ResultAlertScript : public Lab::Thin<ResultAlertScript, engine::Behaviour, "ResultAlertScript"> {
  public:
    std::vector<std::shared_ptr<engine::Sprite>> RightWrong;
    engine::Ref<engine::Image> resultImage;
    // The mark's words, for a mark the student reads rather than a picture.
    engine::Ref<engine::Text> resultWords;

    void Start() override;
    void RightAnswer();
    void WrongAnswer();
    void DeactivateAlert();

  private:
    void Mark(size_t which);
    engine::Routine HideLater();
};

class FinalGameScript : public Lab::Thin<FinalGameScript, engine::Behaviour, "FinalGameScript"> {
  public:
    QuestionsAnswers questionsAns;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::GameObject> IonicElements;
    engine::Ref<engine::GameObject> atomToInstantiate;
    engine::Ref<engine::GameObject> bucketBond, parentBucket;
    engine::Ref<engine::Text> bondFormulaText;
    std::string resultString, resultGameOver;
    int elementCount = 0;
    std::string tempAnswer, tempType, tempQuestion;
    bool isAnswerCorrect = false;
    bool isDragBucket = false;
    engine::Ref<engine::GameObject> answerObj;
    engine::Ref<engine::Transform> tempBucketPos;
    int scoreInt = 0, scoretemp = 0;
    engine::Ref<engine::Text> scoreText, onBucketText, scoreGameover, resultText;
    engine::Ref<engine::Animator> InstantiatedBucketParent;
    engine::Ref<engine::GameObject> GameOverPanel, parentGO, TextGOCell;
    std::vector<AnsweredQuestions> answeredQues;
    std::vector<std::shared_ptr<engine::Sprite>> RightWrong;
    // How far apart the element buttons and the buckets stand (screen units), and the flight's speed.
    float buttonSpacing = 120;
    float bucketSpacing = 300;
    float flightSpeed = 300;

    void Start() override;
    void Update() override;

    void BondSelection(const std::string& bondSel, int index);
    void FormBondSubmitButton();
    void DragToBucket(const std::string& bucketname, engine::Transform* tempPos);
    void NextButton();
    void DeleteLastEntry();
    void ButtonsAction(const std::string& buttonType);
    void FetchingQuestions();
    void AfterSubmit(bool isSubmit);
    void ShowingAlert(const std::string& answer);
    void ClearList();
    void InstantiateBondQuestions();
    void InstantiateBucket();
    // Draws the questions again, all of them, from this seed (a walk that must know their order);
    // only before the first answer is in.
    void Reshuffle(int seed);
    // The buckets made, for the tests: ionic, covalent, metallic.
    const std::vector<engine::Ref<engine::GameObject>>& Buckets() const { return buckets_; }

  private:
    void ShowFormula();
    void ClearFormula();
    engine::Routine HideMarkLater(engine::Ref<engine::GameObject> mark);
    std::vector<engine::Ref<engine::GameObject>> buckets_;
    bool finished_ = false;
    std::vector<questionsanswers> asSet_;
};

}  // namespace AtomicStructure
