#pragma once
// The light benches' protractor: a flat scale the student drags into place over the beam, steps
// through its preset orientations, switches between its two printings, and which shows a normal line
// while it sits at one of the bench's marked spots. One class for both benches; what differs is its
// profile (continuous turning, resizing and arrow-key nudges) and the hooks a bench adds (its laser,
// its guidance).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace kit {

struct ProtractorProfile {
    // Held turn buttons turn the scale continuously, size buttons grow and shrink it, arrow keys nudge
    // the whole protractor in world space.
    bool turnAndSize = false;
    float turnDegreesPerSecond = 8;  // continuous turn, either way
    float nudge = 0.01f;             // world units per arrow-key press
    float presetTurnSeconds = 1;     // the glide to a preset orientation

    // The bench read in its flat measuring view: the scale turns and resizes in place.
    static ProtractorProfile TurnAndSize() {
        ProtractorProfile p;
        p.turnAndSize = true;
        return p;
    }
    // The bench whose protractor only steps through its presets.
    static ProtractorProfile Stepped() { return {}; }
};

class Protractor : public engine::Behaviour {
  public:
    ProtractorProfile settings;

    engine::Ref<engine::Image> protractorScale;
    std::shared_ptr<engine::Sprite> scale0, scale180;
    engine::Ref<engine::GameObject> normalLine;
    engine::Ref<engine::GameObject> normaLineVertical, normalLineHorizontal;
    engine::Ref<engine::GameObject> protractorRot;
    std::vector<engine::Ref<engine::GameObject>> protRotVectors;
    float rotSpeedP = 1;
    int protCount = 0;
    int totalProCount = 4;
    bool isPNumberToggle = false;
    bool isRotatingProtractor = false;
    bool isScalingProtractor = false;
    bool isRotatingProtractorAnticlock = false;

    void UseProfile(const ProtractorProfile& p) { settings = p; }

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The rotation button: the next preset orientation, and the normal line that goes with it.
    void ProtractorRotClockWise();
    // The scale-switch button: the other printing.
    void ProtractorScaleToggle();
    // Press and release of the two turn buttons (profiles that turn).
    void RotateProtractor(bool isrotating);
    void RotateProtractorAniClock(bool isrotating);
    // The size buttons: "increase" grows the scale by the frame's share, anything else shrinks it.
    void ResizeProtractor(const std::string& type);
    // What the pointer is over: the first collider a ray from the main camera meets, or none.
    engine::GameObject* ReturnClickedObject() const;

  protected:
    // A bench's additions: the press and release of a drag, each frame's move, a preset reached
    // (with the count after it), a printing switched (true: to the 0-180 one).
    virtual void Pressed() {}
    virtual void Dragged() {}
    virtual void Released() {}
    virtual void PresetTurned(int /*count*/) {}
    virtual void ScaleSwitched(bool /*toScale180*/) {}

  private:
    void ShowLines(bool vertical);
};

}  // namespace kit
