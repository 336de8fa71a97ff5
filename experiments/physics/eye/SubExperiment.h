#pragma once
// The two stages of a defect experiment and what the eye sees.
//
// `SubExperimentController`: first the rays without a lens ("Show ray diagram" shows where the
// image forms; the button works once), then 5 s later the tray of lenses to try. At the end of the
// walk it opens the experiment's first quiz (the frame's bottom controls hidden while it is open),
// or the reset prompt when the experiment has none.
//
// `CameraBlur`: the eye camera's view blurred by a blend from 0 (sharp) to 1 (fully blurred): the
// view panel's sharp picture (child 0) fades and its ghost copies (children 1 on, drawn only while
// blurred) show and spread out, so a student sees the eye's view blur and clear as lenses are tried.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/eye/LabFrame.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine

namespace Eye {

class CameraBlur : public Lab::Thin<CameraBlur, engine::Behaviour, "CameraBlur"> {
  public:
    float blur = 0;
    engine::Ref<engine::GameObject> view;  // the panel the eye's view is drawn on
    float spread = 10;                     // pixels the ghosts stand off at full blur

    void Update() override;
    // The blur, held within 0..1.
    void SetBlur(float value);
};

class SubExperimentController
    : public Lab::Thin<SubExperimentController, engine::Behaviour, "SubExperimentController"> {
  public:
    static constexpr float kNearClip = 0.151f;
    static constexpr float kSecondStageSeconds = 5;

    engine::Ref<engine::Button> ShowRayDiagram;
    engine::Ref<engine::GameObject> LensParent, noLensRays, FirstQuiz;
    engine::Ref<engine::Camera> eyeCamera, eyeCamera2;
    engine::Ref<engine::GameObject> InstructionParent, inst;
    // What the student is asked outside the tour at each stage (the instruction panel).
    std::string firstStageText, secondStageText;

    void Start() override;
    void SubExperimentEnd(const std::any& from);
    engine::Routine NextSubExperiment(float delay);
    void ShowSecondGuidedText();
    void ChangeCameraBlur(float blur);
    void ChangeCameraBlur2(float blur);
    void ShowQuiz();
    // The blur of an eye view (0 where the camera has no blur).
    static float BlurOf(const engine::Camera* camera);

  private:
    void FireEnd();
    void Say(const std::string& text);
};

}  // namespace Eye
