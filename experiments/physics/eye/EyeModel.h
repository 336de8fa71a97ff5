#pragma once
// The labelled eye model and the panels that talk to the student.
//
// `SliderControlledAnimation`: the kit's slider-scrubbed animation with this lab's guided texts:
// the first is given when the model is made (on the instruction panel, outside the tour), the
// second by `ShowSecondGuidedText`; every slider move cancels a text still waiting to show. At the
// slider's end the model's inference comes up on the inference panel, once, and in the tour the
// experiment's turn ends.
//
// `LabeledObject`: a part of the model named by a label on the screen, kept over the part and
// inside the screen's edges (`m_edgeBuffer` pixels), hidden while the part is out of view. A label
// with an explanation opens the info pop-up with it; six name-only labels are dark and take no
// press. Enabled again, a part keeps its one label and its one listener.
//
// `RenderLine`: a leader line from its object to `targetPoint`.
//
// `InterestPointGroup`: labels on a circle round a central object on the screen, each with a
// line from its point to its place on the circle, the text growing away from the centre.
//
// `StartInstructions`: the instruction panel: a message slides in after a delay (a newer message
// replaces a waiting one; "ResetInstruction" cancels it), any press while it is in slides it away,
// and its notch brings it back 0.3 s later.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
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

class LabeledObject : public Lab::Thin<LabeledObject, engine::Behaviour, "LabeledObject"> {
  public:
    static constexpr float kFarthest = 32000;

    engine::Ref<engine::GameObject> m_icon;
    engine::Ref<engine::GameObject> mainCanvas;
    engine::Ref<engine::GameObject> m_targetIconOnScreen;
    std::string SectorName;
    float size = 18;
    std::string InfoText;
    engine::Ref<engine::Component> InfoTextContainer;
    float m_edgeBuffer = 0;
    engine::Vector3 m_targetIconScale{1, 1, 1};
    bool m_outOfScreen = false;

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void ShowInfo();
    void ShowInfoPopup(const std::any& text);

    // The labels that only name their part: dark grey, no press.
    static bool NameOnly(const std::string& sector);
    static engine::Vector3 Vector3Maxamize(engine::Vector3 v);
    // Where the label goes for a viewport point on a screen of that size, and whether the part is
    // out of the view.
    struct Placement {
        engine::Vector3 screen;
        bool outOfScreen;
    };
    static Placement Place(engine::Vector3 viewport, float width, float height, float edge);

  private:
    engine::GameObject* InstainateTargetIcon();
    int listener_ = -1;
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

class StartInstructions : public Lab::Thin<StartInstructions, engine::Behaviour, "StartInstructions"> {
  public:
    static constexpr float kNotchBackSeconds = 0.3f;

    engine::Ref<engine::Component> MessageText;
    bool UP = false;
    bool FirstClick = false;
    engine::Ref<engine::Button> NotchButton;

    void Start() override;
    // A press is a frame's event: a physics step of that frame may not see it, so the look is each frame.
    void Update() override;
    void StartInstruction(const std::string& message, float time);
    void ResetInstruction(const std::any& from);
    void SetActiveInference();
    // The panel is in (its shown state plays).
    bool IsShown() const;

  private:
    engine::Animator* animator() const;
    engine::Routine DisplayInstruction(float time, int ticket);
    engine::Routine NotchBack();
    int ticket_ = 0;          // the message whose wait may still show the panel
    bool everStarted_ = false;
};

}  // namespace Eye
