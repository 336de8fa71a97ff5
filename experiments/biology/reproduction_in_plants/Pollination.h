#pragma once
// Pollination by agents: the student picks one of four agents (honeybee, butterfly, kingfisher,
// sparrow) and watches it carry pollen between the flowers; at the end of its animation an end
// screen offers it again or its quiz.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/biology/reproduction_in_plants/LabFrame.h"

namespace engine {
class Animator;
}

namespace ReproductionInPlants {

class PollinationQuizUI;

class Pollination : public Lab::Thin<Pollination, engine::Behaviour, "Pollination"> {
  public:
    std::vector<engine::Ref<engine::Animator>> BirdAnimators;
    engine::Ref<engine::GameObject> AnimationEndScreen, ButtonPanel, TitleTXT, TopPanelChild, LFTR, TopMenu;
    std::vector<engine::Ref<PollinationQuizUI>> Quizes;
    std::vector<engine::Ref<engine::GameObject>> ButtonBG;
    engine::Ref<engine::GameObject> MainCamera;
    engine::Ref<engine::Transform> CameraPosition, CamTarget, screenTarget;
    engine::Vector3 targetBackupPosition;
    engine::Ref<engine::Animator> currentAnimator;
    int currentAnimation = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetCameraView(engine::Vector3 view);
    // The same for a scene binding, which passes numbers.
    void SetCameraViewAt(float x, float y, float z) { SetCameraView({x, y, z}); }
    void AnimateBird(int id);
    void SetPollinationAgentTitle(int id);
    void SetButtonBG(int id);
    void TurnButtonBGOff();
    void TurnAnimatorOff();
    void QuizesOff();
    void AnimationEnded();
    void AnimateAgain();
    void StartQuiz();
    void Reset();
    void OnBackPressed();

    static const char* TitleFor(int id);
    // What the quizzes show and hide of the topic while they are open.
    void TopControls(bool on);
};

class BirdAnimator : public Lab::Thin<BirdAnimator, engine::Behaviour, "BirdAnimator"> {
  public:
    engine::Ref<engine::Animator> BirdAnimationController;
    void Start() override;
    void AnimationStartHandler(const std::string& animationName);
    void AnimationCompleteHandler(const std::string& animationName);
};

}  // namespace ReproductionInPlants
