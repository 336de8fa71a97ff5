#pragma once
// The sorting bench: thirteen everyday objects on a table and the tools a chosen one is tried with
// (torch, hammer, water bowl, stirrer and the object's own sample). A click on an object hides the
// table and opens the bench; a click on a tool starts its animation, and the animations call the
// hooks below by name at their key moments (the hammer's strike, the sample in the water, the end
// of a trial); the last hook of a trial opens the quiz panel.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/sorting_of_materials/LabFrame.h"

namespace engine {
class Animator;
class AnimatorController;
class Light;
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace SortingOfMaterials_TR417 {

enum class ExperimentObjectType {
    Beaker = 0,
    Chalk = 1,
    Soap = 2,
    Book = 3,
    Coin = 4,
    Eraser = 5,
    Sponge = 6,
    Mud = 7,
    Salt = 8,
    Vinegar = 9,
    CoconutOil = 10,
    MatchBox = 11,
    Cloth = 12,
    Torch = 13,
    Hammer = 14,
    WaterBowl = 15,
    Stirrer = 16,
};

class ExperimentChildObject;
class ChildElementsController;
class Hammer;
class Torch;
class WaterBowl;
class Stirrer;

// An object on the table.
class ExperimentMainObject : public Lab::Thin<ExperimentMainObject, engine::Behaviour, "ExperimentMainObject"> {
  public:
    ExperimentObjectType experimentType = ExperimentObjectType::Beaker;
    std::vector<engine::Ref<engine::GameObject>> childObjects;       // its tools and samples
    std::vector<engine::Ref<engine::GameObject>> elementProperties;  // the quiz groups it is asked
    int torchIntensity = 1, torchRange = 1;
    std::string elementName;
    // The hammer's animation for this object (objects a hammer strikes).
    std::shared_ptr<engine::AnimatorController> hammerController;

    void Start() override { SetTypeInStart(); }
    void OnMouseDown() override { Clicked(); }
    // The click: the bench opened for this object.
    virtual void Clicked();
    void SetTypeInStart() { experimentType = OwnType(); }

    void EnableElementProperties();
    void DisableElementProperties();
    void EnableChildObjects();
    void DisableMainExpObject();
    void TurnInteractivityOnOff(bool on);
    void SetTorchProperties();
    void SetRuntimeHammerController(const std::shared_ptr<engine::AnimatorController>& controller);
    void ShowContextualHelp();
    // Every child of the bench clickable or not (the first argument is the child asking).
    void ToggleOtherChildsCanBeClicked(ExperimentChildObject* currentChild, bool on);
    void ChildElementCanBeClicked(bool on);
    // After a trial unlocks the bench: the sample waits while the hammer is still to be used, and
    // the stirrer waits for the sample.
    void CheckForNextElement();

    ChildElementsController* FindChildElementReference() const;
    Hammer* FindHammerReference() const;
    Torch* FindTorchReference() const;
    WaterBowl* FindWaterReference() const;
    Stirrer* FindStirrerReference() const;
    void ResetTorch();
    void ResetHammer();
    void ResetWaterBowl();

  protected:
    virtual ExperimentObjectType OwnType() const { return experimentType; }
    // Objects a hammer strikes give it their own animation when chosen.
    virtual bool GivesHammerItsAnimation() const { return true; }
};

// The thirteen objects: each its type, and what its trials need of the scene.
class Beaker : public Lab::Thin<Beaker, ExperimentMainObject, "Beaker"> {
  protected:
    ExperimentObjectType OwnType() const override { return ExperimentObjectType::Beaker; }
};
class Chalk : public Lab::Thin<Chalk, ExperimentMainObject, "Chalk"> {
  public:
    engine::Ref<engine::GameObject> chalkHammerHit;  // the broken chalk

  protected:
    ExperimentObjectType OwnType() const override { return ExperimentObjectType::Chalk; }
};
class Soap : public Lab::Thin<Soap, ExperimentMainObject, "Soap"> {
  public:
    engine::Ref<engine::GameObject> soapHammerHit;  // the dented soap
    engine::Ref<engine::ParticleSystem> soapParticle;
    std::shared_ptr<engine::Material> soapWaterMat, soapWaterSurfaceMat;
    engine::Ref<engine::GameObject> soapMsg;
    void TurnOnSoapMsg(bool on);

  protected:
    ExperimentObjectType OwnType() const override { return ExperimentObjectType::Soap; }
};
class Book : public Lab::Thin<Book, ExperimentMainObject, "Book"> {
  public:
    engine::Ref<engine::GameObject> bookChild;  // the book's sample
    engine::Vector3 bookChildPosition, bookChildRotation;

    void Start() override;
    // The book's click also shows the tour's next card.
    void Clicked() override;
    void ResetBook();
    // The book's click without the card.
    void TurnOnExperimentChildObjects();
    void ShowNextInstruction();

  protected:
    ExperimentObjectType OwnType() const override { return ExperimentObjectType::Book; }
};
class Coin : public Lab::Thin<Coin, ExperimentMainObject, "Coin"> {
  protected:
    ExperimentObjectType OwnType() const override { return ExperimentObjectType::Coin; }
};
class Eraser : public Lab::Thin<Eraser, ExperimentMainObject, "Eraser"> {
  protected:
    ExperimentObjectType OwnType() const override { return ExperimentObjectType::Eraser; }
};
class Sponge : public Lab::Thin<Sponge, ExperimentMainObject, "Sponge"> {
  public:
    engine::Ref<engine::GameObject> spongeHammerHit;  // the squashed sponge

  protected:
    ExperimentObjectType OwnType() const override { return ExperimentObjectType::Sponge; }
};
class Mud : public Lab::Thin<Mud, ExperimentMainObject, "Mud"> {
  public:
    std::shared_ptr<engine::Material> mudWaterMat, mudDayTimeProMat;

  protected:
    ExperimentObjectType OwnType() const override { return ExperimentObjectType::Mud; }
    bool GivesHammerItsAnimation() const override { return false; }
};
class Salt : public Lab::Thin<Salt, ExperimentMainObject, "Salt"> {
  public:
    engine::Ref<engine::GameObject> salt;  // the salt in the bowl

  protected:
    ExperimentObjectType OwnType() const override { return ExperimentObjectType::Salt; }
    bool GivesHammerItsAnimation() const override { return false; }
};
class Vinegar : public Lab::Thin<Vinegar, ExperimentMainObject, "Vinegar"> {
  public:
    engine::Ref<engine::ParticleSystem> vinegarParticleEffect;
    std::shared_ptr<engine::Material> vinegarMat, waterDayTimeProMat;

  protected:
    ExperimentObjectType OwnType() const override { return ExperimentObjectType::Vinegar; }
    bool GivesHammerItsAnimation() const override { return false; }
};
class CoconutOil : public Lab::Thin<CoconutOil, ExperimentMainObject, "CoconutOil"> {
  public:
    engine::Ref<engine::ParticleSystem> coconutOilFalling;
    std::shared_ptr<engine::Material> coconutOilDayTimeMat;

  protected:
    ExperimentObjectType OwnType() const override { return ExperimentObjectType::CoconutOil; }
    bool GivesHammerItsAnimation() const override { return false; }
};
class MatchBox : public Lab::Thin<MatchBox, ExperimentMainObject, "MatchBox"> {
  protected:
    ExperimentObjectType OwnType() const override { return ExperimentObjectType::MatchBox; }
};
class Cloth : public Lab::Thin<Cloth, ExperimentMainObject, "Cloth"> {
  protected:
    ExperimentObjectType OwnType() const override { return ExperimentObjectType::Cloth; }
    bool GivesHammerItsAnimation() const override { return false; }
};

// A tool or a sample on the bench.
class ExperimentChildObject : public Lab::Thin<ExperimentChildObject, engine::Behaviour, "ExperimentChildObject"> {
  public:
    engine::Ref<ExperimentMainObject> parentMainObject;
    ExperimentObjectType experimentObjectType = ExperimentObjectType::Beaker;
    bool canBeClicked = true;

    void OnMouseDown() override { Clicked(); }
    // The click: every child of the bench locked while this one's trial runs.
    virtual void Clicked();

    // Hooks the trials' animations call by name.
    void MakeOtherChildsClickable();
    void MakeElementObjectClickable();
    void MakeNonClickable();
    void SetParentObject(ExperimentMainObject* parent) { parentMainObject = parent; }
    void ChalkHammerHitEvent();
    void MakeBrokenChalkInteractable();
    void SoapHammerHitEvent();
    void MakeSoftSoapInteractable();
    void SpongeHammerHitEvent();
    void SpongeRegainEvent();
    void SoapEffects();
    void EnableSoapMsg();
    void ChangeWaterColorToSoap();
    void PlayVinegarDroppingEffect();
    void ChangeWaterColorToYellow();
    void PlayCoconutDroppingEffect();
    void TurnOnWaterBubbles();
    void TurnOffWaterBubbles();
    void MakeStrirrerInteractable();
    void ChangeWaterColorToMud();
    void DisableSaltInBowl();
    void TurnOnTogglePanel();

  protected:
    // The sample's type (a tool's own type is set by the tool).
    bool SampleIs(ExperimentObjectType t) const;
    WaterBowl* Bowl() const;
};

class Torch : public Lab::Thin<Torch, ExperimentChildObject, "Torch"> {
  public:
    engine::Ref<engine::Animator> torchAnimator;
    engine::Ref<engine::Light> torchLight;
    engine::Vector3 localPosition, localRotation;
    std::shared_ptr<engine::Material> beakerMat;
    engine::Ref<engine::MeshRenderer> beakerRenderer;  // whose material is beakerMat, when that is not set

    void Start() override;
    void Clicked() override;
    void TurnAnimatorOnOff(bool on);
    void TorchInteractivityOnOff(bool on);
    void TurnFlashLightOnOff(bool on);
    void SetIntensity(int intensity);
    void SetSpotAngle(int spotAngle);
    void SetRange(int range);
    void MakeBeakerShine();
    void TurnOffEmissionForBeaker();
    // 12 s after a click in the tour: the torch done, the hammer next.
    void TurnOnHammerInstruction();
    void ResetTorch();
};

class Hammer : public Lab::Thin<Hammer, ExperimentChildObject, "Hammer"> {
  public:
    engine::Ref<engine::Animator> _animator;
    engine::Vector3 localPosition, localRotation;

    void Start() override;
    void Clicked() override;
    void HammerInteractable(bool on);
    // 15 s after a click in the tour: the book's sample next.
    void TurnOnBookInstruction();
    void CancelInvokeCalls();
    void ResetHammerTransform();
};

class WaterBowl : public Lab::Thin<WaterBowl, ExperimentChildObject, "WaterBowl"> {
  public:
    engine::Ref<engine::MeshRenderer> waterInsideBowl, waterDayTimePro;
    std::shared_ptr<engine::Material> waterInsideBowlMat, waterDayTimeProMat;
    engine::Ref<engine::GameObject> bubbles;

    void Start() override { experimentObjectType = ExperimentObjectType::WaterBowl; }
    void ChangeWaterColorToSoap();
    void ChangeWaterColorToVinegar();
    void ChangeWaterColorToCoconutOil();
    void ChangeWaterColorToMud();
    void TurnOnBubbles(bool on);
    void ResetWater();

  private:
    void Paint(const std::shared_ptr<engine::Material>& body, const std::shared_ptr<engine::Material>& surface);
};

class Stirrer : public Lab::Thin<Stirrer, ExperimentChildObject, "Stirrer"> {
  public:
    engine::Ref<engine::Animator> animator;
    void Start() override;
    void Clicked() override;
};

// An object's sample: it goes into the water.
class ChildElementsController : public Lab::Thin<ChildElementsController, ExperimentChildObject, "ChildElementsController"> {
  public:
    engine::Ref<engine::Animator> _animator;
    void Start() override;
    void Clicked() override;
};

// Opens the bench for an object and clears it again.
class ExperimentManager : public Lab::Thin<ExperimentManager, engine::Behaviour, "ExperimentManager"> {
  public:
    ExperimentObjectType experimentObjType = ExperimentObjectType::Beaker;
    std::vector<engine::Ref<ExperimentMainObject>> mainExpObjects;
    std::vector<engine::Ref<engine::GameObject>> elementsChildObjects;
    engine::Ref<engine::GameObject> rack, mainObjectParent;
    engine::Ref<engine::Light> dircectionalLight;
    // The top bar's line for the table, and the one for a bench: the table's "click an object" read
    // as the thing to do while the object's tools waited on the bench.
    engine::Ref<engine::GameObject> tablePrompt, benchPrompt;
    // The object whose bench is open (or was open last).
    engine::Ref<ExperimentMainObject> chosen;

    void ActivateThisMainObjectExperiment(ExperimentMainObject* object);
    // The bench cleared and the table shown again, without the objects already tried.
    void ResetAll();
    // The tour's rewind: every object back on the table, the book's sample and the quiz reset.
    void ResetInstruction();
    void TurnOnInteractivityForBook();
    ExperimentMainObject* FindReferenceForExperimentMain() const;
    void DeactivateChildObjects();
};

}  // namespace SortingOfMaterials_TR417
