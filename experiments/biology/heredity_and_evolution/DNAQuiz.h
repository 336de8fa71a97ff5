#pragma once
// The DNA parts matching quiz: the student chooses a label, then clicks the part of the 3D model it
// names; the picked part flashes; submit marks every label right or wrong.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/heredity_and_evolution/LabFrame.h"

namespace engine {
class Button;
class Image;
class Material;
class Sprite;
class Camera;
}  // namespace engine

namespace Heredity_And_Evolution {

struct MixMatch {
    engine::Ref<engine::Button> OptionButton;
    engine::Ref<engine::Image> AnswerResult;
    std::vector<engine::Ref<engine::GameObject>> CorrectAnswer;
    engine::Ref<engine::GameObject> AnswerInput;
    bool Answer = false;
};

class DNAQuiz : public Lab::Thin<DNAQuiz, engine::Behaviour, "DNAQuiz"> {
  public:
    std::vector<MixMatch> MixMatches;
    int currentMatch = -1;  // the label chosen last, -1 before any
    engine::Ref<engine::GameObject> selectedObject;
    engine::Color correctColor, wrongColor;
    std::shared_ptr<engine::Sprite> correctImage, wrongImage;
    std::vector<engine::Ref<engine::GameObject>> models;
    std::vector<std::shared_ptr<engine::Material>> modelsMaterials;
    engine::Ref<engine::GameObject> panel;

    void Start() override { InitOptionButtons(); }
    void Update() override;
    void InitOptionButtons();
    void OnOptionButtonDown(int index);
    // The pick of one part, as a click of the model does it.
    void Pick(engine::GameObject* part);
    void ResetHighlight();
    void ResetModelMaterial();
    void SetSelectedObject();
    void ShowResult();
    void ResetQuizOnDNA();
};

class QuizOnDNA : public Lab::Thin<QuizOnDNA, engine::Behaviour, "QuizOnDNA"> {
  public:
    engine::Ref<engine::GameObject> panel1, dnaModel, panelClose, labelsLogoBtn;
    std::vector<engine::Ref<engine::GameObject>> labAndTabsAndsideBtns, turnOffMicroscopeSetUp;
    engine::Ref<engine::Transform> targetPosition;
    engine::Ref<engine::Camera> mainCam;
    void TurnOnQuiz();
    void ResetQuiz();
};

}  // namespace Heredity_And_Evolution
