#pragma once
// The "Concept" bench: a box pushed up a plank onto a dock ("load") or lowered down it ("unload").
// The student picks the plank's height (1, 2 or 3 m), its length, the box's mass, mu_s, mu_k and the
// gravity, then drags the force slider: every frame the bench computes N = m g cos(theta),
// f_s = mu_s N, f_k = mu_k N, m g sin(theta) and the force needed to start the box, draws the bars
// and the force arrow (green once the force is enough), and moves the box along the plank once the
// force let go of reaches the threshold. In unload mode a plank too steep for its friction lets the
// box slide down by itself.
//
// The plank's length is its pivot's stretch, and its angle comes from the height and length
// readouts; the dock rises to the height chosen.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/inclined_plane/InclineMath.h"
#include "experiments/physics/inclined_plane/LabFrame.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace InclinedPlane {

class ConceptController : public Lab::Thin<ConceptController, engine::Behaviour, "ConceptController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Planks;  // the plank for heights 1, 2, 3 (pivot at its foot)
    engine::Ref<engine::GameObject> Dock;                 // the platform the plank leans on
    engine::Ref<engine::GameObject> BoxHolder, Hand;
    engine::Ref<engine::Slider> HeightSlider, LengthSlider, MassSlider, ForceSlider, MsSlider, MkSlider;
    engine::Ref<engine::Slider> F_Slider, mg_Slider, fs_Slider, fk_Slider;
    engine::Ref<engine::Component> FvalText, WvalText, fsvalText, fkvalText;
    engine::Ref<engine::Component> AngleText, FsTextLoad, FsTextUnload, HeightText, LengthText;
    std::vector<engine::Ref<engine::GameObject>> Components;  // [0] load, [1] unload
    engine::Ref<engine::Button> ComponentButton, ResetBtn;
    engine::Ref<engine::GameObject> ComponentLoad, ComponentUnLoad, FreeBodyLoadPanel, FreeBodyUnloadPanel;
    engine::Ref<engine::GameObject> ForceHint;  // the force slider's tour hint
    // Outside the tour, what to do first as the bench opens: pick Load or Unload, then the force; it
    // goes once a force has been let go.
    engine::Ref<engine::Component> FirstHint;
    engine::Ref<engine::GameObject> Arrow;  // the applied force along the plank (shaft, head; green or red)
    engine::Ref<ClockController> Clock;     // times the box along the plank
    // This bench's camera: the orbit's target and the four view poses (see HandBenchCamera).
    engine::Ref<engine::GameObject> CamTarget, FrontPos, LeftPos, RightPos, TopPos;
    static constexpr char kGloss[] = "_GlossMapScale";
    bool Unload = false, Move = false;
    float Gravity = 9.8f, speed = 0.5f;
    int angle = 0;
    float N = 0, fs = 0, fk = 0, mgsint = 0, force = 0, thresholdForce = 0, strechConstant = 1;
    float metre = 0.12f;     // scene units per metre of plank height and length
    float dockFront = 0.4f;  // x of the dock's front face, where the plank's top rests
    float arrowFull = 0.4f;  // the arrow's length at the top of the force slider

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void ChangeHeight(float h);
    void ChangeLength(float l);
    void ChangeMass(float m);
    void ResetBox();
    void AddForce(float value);
    void LoadToggle(int mode);
    void ToggleComponents();
    void ResetBoxHighlight();
    void SetGravity(float g);
    void CanculateMinimumForce();

    engine::Vector3 SourcePoint() const { return source_; }
    engine::Vector3 TargetPoint() const { return target_; }
    bool SlidesByItself() const { return selfSlide_; }

  private:
    bool TourOn() const;
    int HeightIndex() const;
    void PlacePlank();
    void SetCaption(engine::Button* b, const char* text);
    float ReadNumber(const engine::Ref<engine::Component>& t, float fallback) const;
    engine::Vector3 source_, target_;
    int height_ = 1;
    bool selfSlide_ = false;
    bool dirty_ = false;  // the plank is placed again next frame, once the readouts show the change
    float gloss_ = -1;    // the planks' gloss as last put on them
    void StartMoving();
};

}  // namespace InclinedPlane
