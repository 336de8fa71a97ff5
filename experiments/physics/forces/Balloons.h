#pragma once
// Electrostatic force: a red and a yellow balloon and a woollen cloth. The student drags a balloon
// onto the cloth and rubs it (moves it along x); each accepted rub raises its charge, shown on its
// charge bar. The charge is the strength of the balloon's Magnet, a full charge makes it North, so
// two charged balloons push each other apart; a charged balloon pulls an uncharged one, and when
// they touch, the last one dragged loses its charge step by step.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/forces/LabFrame.h"
#include "experiments/physics/forces/Pointer.h"

namespace engine {
class Animator;
class Rigidbody;
class Collider;
class Image;
class Slider;
class Texture2D;
}  // namespace engine

namespace forces {

class Magnet;

class ElectrostaticHandler : public Lab::Thin<ElectrostaticHandler, engine::Behaviour, "ElectrostaticHandler"> {
  public:
    engine::Ref<engine::GameObject> red_balloon, yellow_balloon, woolen_cloth;
    bool is_red_balloon = false, is_yellow_balloon = false, is_woolen_cloth = false;
    engine::Vector3 screenPosition, offset;

    void Update() override;
    // The pointer's world point at the picked balloon's depth, plus its offset.
    engine::Vector3 Follow() const;

  private:
    DragGrip grip_;
};

// The charge a rub or a touch leaves, in the strength of both balloons: a pure function of the
// charge after the change (null: the strengths stay).
struct StrengthChange {
    bool set = false;    // the strengths become `value`
    float value = 0;
    float red = 0, yellow = 0;  // otherwise they change by these
    bool toSouth = false;       // the discharging balloon turns South
};
StrengthChange AfterRub(int charge);
StrengthChange AfterDischarge(int charge, bool redDischarging);

class WoolenClothHandler : public Lab::Thin<WoolenClothHandler, engine::Behaviour, "WoolenClothHandler"> {
  public:
    engine::Ref<engine::Behaviour> instructionsController;
    engine::Ref<ElectrostaticHandler> electrostaticHandler;
    engine::Ref<engine::GameObject> red_balloon, yellow_balloon;
    engine::Ref<Magnet> red_balloon_magnet, yellow_balloon_magnet;
    float _setForce = 10;
    engine::Ref<engine::GameObject> _obj_woolen_cloth_label;
    engine::Ref<engine::GameObject> _obj_Canvas_red_balloon, _obj_Canvas_yellow_balloon;
    engine::Ref<engine::Slider> _Canvas_red_balloon, _Canvas_yellow_balloon;
    engine::Ref<engine::Image> _Canvas_red_balloon_Image, _Canvas_yellow_balloon_Image;
    bool isCollider = false;
    engine::Ref<engine::Collider> colliderName;
    int which_balloon = 0;
    bool beingHandled = false, beingHandledForBallon = false;
    float red_balloon_x = 0, yellow_balloon_x = 0;
    bool red_balloon_BoxCollider = true, yellow_balloon_BoxCollider = true;
    bool isHidden_Red_balloonContextualHelp = false, isHidden_Yellow_balloonContextualHelp = false;
    engine::Ref<engine::Animator> red_ballon_animater, yellow_ballon_animater;

    static inline const engine::Color kCharging{23 / 255.f, 132 / 255.f, 0, 1};
    static inline const engine::Color kFull{195 / 255.f, 0, 0, 1};

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    engine::Routine HandleIt();
    engine::Routine HandleItForBallon();
    // The bench's reset: both balloons home, uncharged, South, of no strength.
    void ResetBench();
    // The student let go of a balloon (red or yellow): on the cloth, the tour's card of that
    // balloon's drag moves on.
    void LetGo(bool red);
    bool Full(bool red) const;
    // While the tour charges them one by one, both balloons are held: they feel no force (they
    // still exert theirs), so that neither drifts to the other and takes its charge before the
    // card that lets them go.
    static bool TourHolds();

  private:
    void Discharge();
    void DragAndCharge(bool red);
    void FullChargeAndColour(bool red);
    void Apply(const StrengthChange& c, bool red);
    engine::Slider* Bar(bool red) const;
    Magnet* MagnetOf(bool red) const;
    engine::GameObject* Balloon(bool red) const;
    void ShowBar(bool red, bool on);
    bool InsideIs(const char* name) const;
    void Hold(bool red, bool held);
    engine::Ref<engine::Rigidbody> bodies_[2];  // the balloons' bodies, red first, while held
};

// The pointer's look over a balloon: the hand that says it can be taken.
class RedBalloonController : public Lab::Thin<RedBalloonController, engine::Behaviour, "RedBalloonController"> {
  public:
    std::shared_ptr<engine::Texture2D> cursor_1, cursor;
    engine::Ref<engine::GameObject> _obj_Canvas_balloon;
    void OnMouseEnter() override;
    void OnMouseExit() override;
};

}  // namespace forces
