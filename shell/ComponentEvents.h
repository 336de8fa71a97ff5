#pragma once
// The assessment panel: a multiple-choice quiz about one experiment, one question at a time with
// optional pictures, right or wrong marking, the explanation, and a score screen at the end.
// Pictures are kept in "QAAssets" under the persistent data folder and enlarged on a click.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/dataaccess/UseCaseQuestions.h"

namespace shell {

class ComponentEvents : public engine::Behaviour {
  public:
    static inline engine::Ref<ComponentEvents> instance;
    static inline const std::string folderName = "QAAssets";
    engine::Ref<engine::GameObject> assesmentPanel;
    engine::Ref<engine::GameObject> componentContainer;
    engine::Ref<engine::GameObject> assessmentWebBrowser;
    engine::Ref<engine::GameObject> QAPanel;
    engine::Ref<engine::GameObject> FinalScreen;
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> questionCount;
    engine::Ref<engine::Text> explanationText;
    engine::Ref<engine::GameObject> explanationBtn;
    engine::Ref<engine::GameObject> questionImageBtn;
    std::vector<engine::Ref<engine::GameObject>> optionImageBtn;
    engine::Ref<engine::GameObject> qaImageContainer;
    std::vector<engine::Ref<engine::Text>> answerText;
    std::vector<engine::Ref<engine::Button>> answerButtons;
    std::vector<bool> answerBool;
    std::vector<UseCaseQuestions> UseCaseIndividualQuestions;
    int i = 0;
    int attemptedQues = 0;
    int correctAnswers = 0;
    int IncorrectAnswers = 0;
    engine::Ref<engine::Text> totalText;
    engine::Ref<engine::Text> attempetedText;
    engine::Ref<engine::Text> correctText;
    engine::Ref<engine::Text> incorrectText;

    void Awake() override;
    void Start() override;

    void RunAssessment(std::string assessmentJSON);
    void AssessmentInputs();
    // Marks choice a (from 0); an index outside the question's choices changes nothing.
    void CheckAnswer(int a);
    void CloseAssessment();
    void ExitAssesmentView();
    void ChangeButtonValue(int value);
    void FinishQA();
    void CheckImageAvailability(const std::string& url, engine::GameObject* targetGO,
                                const std::string& folder);
    engine::Routine SetTexture(std::string url, std::string folder, engine::Ref<engine::GameObject> subject);
    void ReadTexture(std::string folder);
    void seeAssessment(const std::string& question, const std::vector<std::string>& answers,
                       const std::string& correctAnswer);
    static void SetLeft(engine::RectTransform* rt, float left);
    static void SetRight(engine::RectTransform* rt, float right);
    static void SetTop(engine::RectTransform* rt, float top);
    static void SetBottom(engine::RectTransform* rt, float bottom);
};

}  // namespace shell
