#pragma once
// The labelled eye model and the panels that talk to the student.
//
// `SliderControlledAnimation`: the kit's slider-scrubbed animation with this lab's guided texts:
// the first is given when the model is made (on the instruction panel, outside the tour), the
// second by `ShowSecondGuidedText`; every slider move cancels a text still waiting to show. At the
// slider's end the model's inference comes up on the inference panel, once, and in the tour the
// experiment's turn ends.
//
// `LabeledObject`: a part of the model named by the kit's screen label. A label with an explanation
// opens the info pop-up with it; six name-only labels are dark and take no press.
//
// `RenderLine`: a leader line from its object to `targetPoint`.
//
// `InterestPointGroup`: labels on a circle round a central object on the screen, each with a
// line from its point to its place on the circle, the text growing away from the centre.
//
// `StartInstructions`: the kit's instruction panel, which a student's action cancels.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/panels/InstructionPanel.h"
#include "experiments/kit/parts/ScreenLabel.h"
#include "experiments/kit/sky/SkySimulation.h"
#include "experiments/physics/eye/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Camera;
class LineRenderer;
class RectTransform;
}  // namespace engine

namespace Eye {

class SliderControlledAnimation
    : public Lab::Thin<SliderControlledAnimation, kit::SliderControlledAnimation, "SliderControlledAnimation"> {
  public:
    std::string infrenceText;
    bool shownInfrenceText = false;
    engine::Ref<engine::GameObject> InstructionParent;
    std::string firstGuidedText, secondGuidedText;

    void Start() override;
    void Update() override;
    void ShowGuidedText(const std::string& text);
    void ShowSecondGuidedText();
    void ContextualSliderFar();
    void ContextualShowRay();
    void ShowResetInstruction();
    // The name of the experiment this model belongs to ("" when none is above it).
    std::string ExperimentName() const;
};

class LabeledObject : public Lab::Thin<LabeledObject, kit::ScreenLabel, "LabeledObject"> {
  public:
    LabeledObject() { captionTakesSize = true; }
    engine::Ref<engine::Component> InfoTextContainer;  // the pop-up's text; its parent is the pop-up

    void ShowInfo();
    // The labels that only name their part: dark grey, no press.
    static bool NameOnly(const std::string& sector);

  protected:
    void IconMade(engine::GameObject* icon, engine::Button* button) override;
    void ShowInfoPopup(const std::any& text) override;
};

class RenderLine : public Lab::Thin<RenderLine, engine::Behaviour, "RenderLine"> {
  public:
    engine::Ref<engine::Transform> targetPoint;
    void Update() override;
};

// How a ring label's text is aligned, by where its place lies from the centre on the screen.
enum class RingAlign { LowerLeft, UpperLeft, LowerRight, UpperRight };
RingAlign RingAlignment(engine::Vector2 place, engine::Vector2 centre);

struct InterestPointConstructor {
    std::string text;
    engine::Ref<engine::GameObject> pointObject;
    engine::Ref<engine::GameObject> label;
};

class InterestPoint {
  public:
    InterestPoint(const std::string& text, engine::GameObject* point, engine::GameObject* label);
    explicit InterestPoint(const InterestPointConstructor& c)
        : InterestPoint(c.text, c.pointObject.get(), c.label.get()) {}

    // The point's place on the circle of radius `r` round `centre`, across the camera's view; the
    // line's far end goes there.
    engine::Vector3 CirclePosition(const engine::Camera* cam, const engine::GameObject* centre, float r);
    // Anchors the label at the viewport place and aligns its text away from the centre.
    static void MoveLabel(InterestPoint& p, engine::Vector2 viewport, engine::Vector2 centreViewport);

    engine::Vector2 viewportPosition(const engine::Camera* cam) const;
    engine::Vector3 target() const;
    engine::Vector3 circlePosition() const { return circlePoint; }

    std::string text;
    engine::Ref<engine::GameObject> point, label;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Vector3 circlePoint;
    RingAlign align = RingAlign::UpperRight;
};

class InterestPointGroup {
  public:
    InterestPointGroup(engine::GameObject* centre, float radiusScale, std::vector<InterestPoint> points);
    InterestPointGroup(engine::GameObject* centre, float radiusScale,
                       const std::vector<InterestPointConstructor>& points);

    void SetCentralObject(engine::GameObject* centre);
    engine::GameObject* centralObject() const { return c.get(); }
    // Places every label again (after the camera or the centre moved).
    void OnMove();

    engine::Ref<engine::GameObject> c;
    float radius = 0, radiusScale = 1;
    std::vector<InterestPoint> points;
    engine::Ref<engine::Camera> camera;
};

// The kit's instruction panel; a student's action ("ResetInstruction") cancels a message still waiting.
class StartInstructions : public Lab::Thin<StartInstructions, kit::InstructionPanel, "StartInstructions"> {
  public:
    StartInstructions() { hearsResetInstruction = true; }
};

}  // namespace Eye
