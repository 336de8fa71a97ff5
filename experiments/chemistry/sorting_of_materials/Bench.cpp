/*
 * Runs a trial from the click on a table object to the clearing of the bench. Choosing an object
 * hides the table, shows that object's tools and makes it their parent, and the tools and their
 * animation hooks then reach the sample, the bowl and the object's own materials through that
 * parent. Two separate gates govern a click: the box collider, which the guided tour switches from
 * one piece to the next, and the canBeClicked flag, which locks the bench while a trial runs. The
 * hooks check the sample's type first, so one tool's animation can serve several objects.
 * Resetting undoes each of these changes, because the tools and materials are changed in place and
 * would carry their state into the next trial.
 */
#include "experiments/chemistry/sorting_of_materials/Bench.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/sorting_of_materials/Frame.h"
#include "experiments/chemistry/sorting_of_materials/Quiz.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace SortingOfMaterials_TR417 {

namespace {

// Missing objects and objects without a box collider are passed over silently, so callers can hand
// in optional scene references unchecked.
void EnableBox(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<engine::BoxCollider>()) c->set_enabled(on);
}

// Takes the first match in list order and looks only at the listed objects themselves, not at
// their children. It doesn't test whether an object is active, so a sample hidden by a hammer hit
// still gets looked up in the later hooks.
template <class T>
T* FirstChildOfKind(const std::vector<engine::Ref<engine::GameObject>>& children) {
    for (auto& go : children)
        if (go)
            if (auto* c = go->GetComponent<T>()) return c;
    return nullptr;
}

void Play(engine::ParticleSystem* p) {
    if (!p) return;
    // The object is activated before playing, since an effect may be kept inactive in the scene
    // until its moment comes.
    p->gameObject()->SetActive(true);
    p->Play();
}

}  // namespace

// --- the table's objects ---------------------------------------------------------------------

void ExperimentMainObject::Clicked() {
    engine::Log::Info(gameObject()->name);
    // Opening the bench comes first: it activates the tools and gives them this object as parent,
    // and the torch and hammer are then adjusted for it.
    if (auto* m = ExperimentManager::instance.get()) m->ActivateThisMainObjectExperiment(this);
    SetTorchProperties();
    ShowContextualHelp();
    // ResetHammer clears the controller, so it has to be given again at each opening. For objects
    // that answer false here, such as mud or salt, the hammer keeps whatever controller it has.
    if (GivesHammerItsAnimation()) SetRuntimeHammerController(hammerController);
}

void ExperimentMainObject::EnableElementProperties() { kit::ShowAll(elementProperties, true); }
void ExperimentMainObject::DisableElementProperties() { kit::ShowAll(elementProperties, false); }

void ExperimentMainObject::EnableChildObjects() {
    for (auto& go : childObjects) {
        if (!go) continue;
        go->SetActive(true);
        // The parent is set again at each opening, so a tool listed under several objects works
        // for the one chosen last. Without it the click lock and the hooks would act on the wrong
        // object or on none.
        if (auto* c = go->GetComponent<ExperimentChildObject>()) c->SetParentObject(this);
    }
}

void ExperimentMainObject::DisableMainExpObject() { gameObject()->SetActive(false); }

// This switches the collider only; the canBeClicked flags of the bench's children are untouched.
void ExperimentMainObject::TurnInteractivityOnOff(bool on) { EnableBox(gameObject(), on); }

void ExperimentMainObject::SetTorchProperties() {
    Torch* torch = FindTorchReference();
    if (!torch || !torch->torchLight) return;
    torch->torchLight->intensity = static_cast<float>(torchIntensity);
    torch->torchLight->range = static_cast<float>(torchRange);
}

void ExperimentMainObject::SetRuntimeHammerController(const std::shared_ptr<engine::AnimatorController>& controller) {
    Hammer* hammer = FindHammerReference();
    if (hammer && hammer->_animator) hammer->_animator->runtimeAnimatorController = controller;
}

void ExperimentMainObject::ShowContextualHelp() {
    if (experimentType == ExperimentObjectType::Book)
        kit::ReportStep(kChooseBook);
    else
        kit::JumpToStep(kOtherObject);
}

// The asking child is not exempt: a click locks the clicked tool too, and an unlock opens it
// again. An animation that wants its own tool to stay locked must call MakeNonClickable after the
// unlock.
void ExperimentMainObject::ToggleOtherChildsCanBeClicked(ExperimentChildObject*, bool on) {
    for (auto& go : childObjects)
        if (go)
            if (auto* c = go->GetComponent<ExperimentChildObject>()) c->canBeClicked = on;
}

void ExperimentMainObject::ChildElementCanBeClicked(bool on) {
    if (auto* s = FindChildElementReference()) s->canBeClicked = on;
}

// Expects to run right after every child was unlocked. A listed hammer then counts as clickable,
// even when it is the hammer's own trial that ended, so the sample is locked again until
// MakeElementObjectClickable frees it. With no hammer in the list the sample stays open. The
// stirrer is locked in either case and waits for MakeStrirrerInteractable.
void ExperimentMainObject::CheckForNextElement() {
    if (Hammer* h = FindHammerReference(); h && h->canBeClicked) ChildElementCanBeClicked(false);
    if (Stirrer* s = FindStirrerReference(); s && s->canBeClicked) s->canBeClicked = false;
}

ChildElementsController* ExperimentMainObject::FindChildElementReference() const {
    return FirstChildOfKind<ChildElementsController>(childObjects);
}
Hammer* ExperimentMainObject::FindHammerReference() const { return FirstChildOfKind<Hammer>(childObjects); }
Torch* ExperimentMainObject::FindTorchReference() const { return FirstChildOfKind<Torch>(childObjects); }
WaterBowl* ExperimentMainObject::FindWaterReference() const { return FirstChildOfKind<WaterBowl>(childObjects); }
Stirrer* ExperimentMainObject::FindStirrerReference() const { return FirstChildOfKind<Stirrer>(childObjects); }

void ExperimentMainObject::ResetTorch() {
    Torch* t = FindTorchReference();
    // Only a torch that is out gets reset. This also keeps a torch shared by several objects from
    // being reset once for each of them, since the first pass makes it inactive.
    if (!t || !t->gameObject()->activeSelf()) return;
    t->gameObject()->SetActive(false);
    t->ResetTorch();
}

void ExperimentMainObject::ResetHammer() {
    Hammer* h = FindHammerReference();
    if (!h || !h->gameObject()->activeSelf()) return;
    h->gameObject()->SetActive(false);
    if (h->_animator) {
        h->_animator->set_enabled(false);
        // The controller belongs to the object just tried, so it is dropped here; the next object
        // that uses the hammer supplies its own.
        h->_animator->runtimeAnimatorController = nullptr;
    }
    // Unlike the torch, which ResetTorch leaves clickable, the hammer is put away locked and opens
    // with the next unlock of the bench.
    h->canBeClicked = false;
    h->ResetHammerTransform();
    // A pending delayed call would otherwise enable the book sample's collider after the bench was
    // cleared.
    h->CancelInvokeCalls();
}

void ExperimentMainObject::ResetWaterBowl() {
    if (WaterBowl* w = FindWaterReference()) w->ResetWater();
}

void Soap::TurnOnSoapMsg(bool on) { kit::Show(soapMsg, on); }

// The base Start must still run, as it sets the object's type. The sample's pose is then recorded
// before any trial moves it, for ResetBook to restore.
void Book::Start() {
    ExperimentMainObject::Start();
    if (!bookChild) return;
    bookChildPosition = bookChild->transform()->localPosition;
    bookChildRotation = bookChild->transform()->eulerAngles();
}

// The bench is opened first and the tour's card is advanced afterwards.
void Book::Clicked() {
    ExperimentMainObject::Clicked();
    ShowNextInstruction();
}

// The qualified call bypasses the override in this class, which is how the card is left where it
// is.
void Book::TurnOnExperimentChildObjects() { ExperimentMainObject::Clicked(); }

void Book::ShowNextInstruction() {
    if (auto* tour = InstructionDataScript::instance.get()) tour->NextCard();
}

void Book::ResetBook() {
    if (!bookChild) return;
    bookChild->transform()->localPosition = bookChildPosition;
    bookChild->transform()->SetEulerAngles(bookChildRotation);
    if (auto* a = bookChild->GetComponent<engine::Animator>()) {
        // The animator is disabled so the trial doesn't go on by itself, and its state is set back
        // to time 0 so the next click starts it from the beginning.
        a->set_enabled(false);
        a->Play("bookChild", 0, 0);
    }
}

// --- the bench's tools and samples ----------------------------------------------------------

void ExperimentChildObject::Clicked() {
    // A locked child ignores the click. The subclasses test the same flag before calling this
    // method, because the lock below clears it for the clicked child as well.
    if (!canBeClicked) return;
    if (parentMainObject) parentMainObject->ToggleOtherChildsCanBeClicked(this, false);
}

// False when there is no parent or no sample, so a hook that passes this test can use
// parentMainObject without checking it again. The type compared is the one on the sample, not on
// the tool whose animation called the hook.
bool ExperimentChildObject::SampleIs(ExperimentObjectType t) const {
    if (!parentMainObject) return false;
    ChildElementsController* s = parentMainObject->FindChildElementReference();
    return s && s->experimentObjectType == t;
}

WaterBowl* ExperimentChildObject::Bowl() const {
    return parentMainObject ? parentMainObject->FindWaterReference() : nullptr;
}

// The order matters: everything is unlocked first, then the pieces whose turn has not come are
// locked again.
void ExperimentChildObject::MakeOtherChildsClickable() {
    if (!parentMainObject) return;
    parentMainObject->ToggleOtherChildsCanBeClicked(this, true);
    parentMainObject->CheckForNextElement();
}

void ExperimentChildObject::MakeElementObjectClickable() {
    if (parentMainObject) parentMainObject->ChildElementCanBeClicked(true);
}

void ExperimentChildObject::MakeNonClickable() { canBeClicked = false; }

namespace {
// The sample component on a piece that takes the sample's place (the broken chalk, the dented
// soap): it becomes the bench's clickable sample.
void HandOverSample(ExperimentMainObject* parent, engine::GameObject* piece) {
    if (!parent) return;
    // The old sample is locked before the piece is unlocked; the other way round, a piece that is
    // itself the listed sample would end up locked.
    parent->ChildElementCanBeClicked(false);
    if (!piece) return;
    // The broken chalk is a group of two pieces, the first the one that goes on to the water.
    if (auto* s = piece->GetComponentInChildren<ChildElementsController>()) {
        // The piece may not be among the childObjects that EnableChildObjects goes through, so it
        // gets its parent here. Without one its click would not lock the bench and its own hooks
        // would do nothing.
        s->SetParentObject(parent);
        s->canBeClicked = true;
    }
}

// Sample and piece are shown in opposition: true hides the sample and shows the struck piece,
// false brings the sample back, as when the sponge regains its shape.
void ShowPieceForSample(ExperimentMainObject* parent, engine::GameObject* piece, bool pieceShown) {
    if (!parent) return;
    if (auto* s = parent->FindChildElementReference()) s->gameObject()->SetActive(!pieceShown);
    kit::Show(piece, pieceShown);
}
}  // namespace

// The type test lets a shared hammer animation call this for any object, and the cast then gives
// access to the chalk's own piece. The other strike and effect hooks follow the same pattern.
void ExperimentChildObject::ChalkHammerHitEvent() {
    if (!SampleIs(ExperimentObjectType::Chalk)) return;
    if (auto* chalk = dynamic_cast<Chalk*>(parentMainObject.get()))
        ShowPieceForSample(chalk, chalk->chalkHammerHit.get(), true);
}

void ExperimentChildObject::MakeBrokenChalkInteractable() {
    if (!SampleIs(ExperimentObjectType::Chalk)) return;
    if (auto* chalk = dynamic_cast<Chalk*>(parentMainObject.get())) HandOverSample(chalk, chalk->chalkHammerHit.get());
}

void ExperimentChildObject::SoapHammerHitEvent() {
    if (!SampleIs(ExperimentObjectType::Soap)) return;
    if (auto* soap = dynamic_cast<Soap*>(parentMainObject.get()))
        ShowPieceForSample(soap, soap->soapHammerHit.get(), true);
}

void ExperimentChildObject::MakeSoftSoapInteractable() {
    if (!SampleIs(ExperimentObjectType::Soap)) return;
    if (auto* soap = dynamic_cast<Soap*>(parentMainObject.get())) HandOverSample(soap, soap->soapHammerHit.get());
}

void ExperimentChildObject::SpongeHammerHitEvent() {
    if (!SampleIs(ExperimentObjectType::Sponge)) return;
    if (auto* sponge = dynamic_cast<Sponge*>(parentMainObject.get()))
        ShowPieceForSample(sponge, sponge->spongeHammerHit.get(), true);
}

void ExperimentChildObject::SpongeRegainEvent() {
    if (!SampleIs(ExperimentObjectType::Sponge)) return;
    if (auto* sponge = dynamic_cast<Sponge*>(parentMainObject.get()))
        ShowPieceForSample(sponge, sponge->spongeHammerHit.get(), false);
}

void ExperimentChildObject::SoapEffects() {
    if (!SampleIs(ExperimentObjectType::Soap)) return;
    if (auto* soap = dynamic_cast<Soap*>(parentMainObject.get())) Play(soap->soapParticle.get());
}

void ExperimentChildObject::EnableSoapMsg() {
    if (!SampleIs(ExperimentObjectType::Soap)) return;
    if (auto* soap = dynamic_cast<Soap*>(parentMainObject.get())) soap->TurnOnSoapMsg(true);
}

// No sample test is needed here: the bowl checks the type of its own parent before painting.
void ExperimentChildObject::ChangeWaterColorToSoap() {
    if (WaterBowl* w = Bowl()) w->ChangeWaterColorToSoap();
}

void ExperimentChildObject::PlayVinegarDroppingEffect() {
    if (!SampleIs(ExperimentObjectType::Vinegar)) return;
    if (auto* v = dynamic_cast<Vinegar*>(parentMainObject.get())) Play(v->vinegarParticleEffect.get());
}

void ExperimentChildObject::ChangeWaterColorToYellow() {
    if (WaterBowl* w = Bowl()) w->ChangeWaterColorToVinegar();
}

void ExperimentChildObject::PlayCoconutDroppingEffect() {
    if (!SampleIs(ExperimentObjectType::CoconutOil)) return;
    if (auto* c = dynamic_cast<CoconutOil*>(parentMainObject.get())) {
        Play(c->coconutOilFalling.get());
        engine::Log::Info("Play");
    }
}

// Besides the bubbles this also paints the water's surface for coconut oil; with another parent
// only the bubbles start. TurnOffWaterBubbles leaves the colour as it is, and it stays until the
// bowl is reset.
void ExperimentChildObject::TurnOnWaterBubbles() {
    WaterBowl* w = Bowl();
    if (!w) return;
    w->TurnOnBubbles(true);
    w->ChangeWaterColorToCoconutOil();
}

void ExperimentChildObject::TurnOffWaterBubbles() {
    if (WaterBowl* w = Bowl()) w->TurnOnBubbles(false);
}

// Lifts the lock that CheckForNextElement puts on the stirrer.
void ExperimentChildObject::MakeStrirrerInteractable() {
    if (!parentMainObject) return;
    if (Stirrer* s = parentMainObject->FindStirrerReference()) s->canBeClicked = true;
}

void ExperimentChildObject::ChangeWaterColorToMud() {
    if (WaterBowl* w = Bowl()) w->ChangeWaterColorToMud();
}

void ExperimentChildObject::DisableSaltInBowl() {
    if (!SampleIs(ExperimentObjectType::Salt)) return;
    if (auto* s = dynamic_cast<Salt*>(parentMainObject.get())) kit::Show(s->salt, false);
}

void ExperimentChildObject::TurnOnTogglePanel() {
    if (auto* quiz = ExperimentQuizManager::instance.get()) kit::Show(quiz->togglePanel, true);
    // The contextual button is shown only outside the tour; during the tour this hides it.
    if (auto* tour = InstructionDataScript::instance.get()) kit::Show(tour->contextualButton, !InTour());
}

// Torch.

void Torch::Start() {
    experimentObjectType = ExperimentObjectType::Torch;
    if (!torchAnimator) torchAnimator = GetComponent<engine::Animator>();
    // The resting pose, recorded once so that ResetTorch can undo what the animation moved.
    localPosition = transform()->localPosition;
    localRotation = transform()->eulerAngles();
    // A material set in the scene takes precedence; the renderer's shared material is only the
    // fallback.
    if (!beakerMat && beakerRenderer) beakerMat = beakerRenderer->sharedMaterial();
}

void Torch::Clicked() {
    // The flag must be read before the base click, which locks every child, this one included.
    if (canBeClicked) {
        TurnAnimatorOnOff(true);
        // Scheduled by name and regardless of the tour; whether the tour is running is checked
        // when the call fires, 12 seconds later. ResetTorch cancels it by the same name.
        Invoke("TurnOnHammerInstruction", 12);
    }
    ExperimentChildObject::Clicked();
    if (auto* tour = InstructionDataScript::instance.get()) tour->NextCard();
    kit::ReportStep(kShineTorch);
}

void Torch::TurnAnimatorOnOff(bool on) {
    if (torchAnimator) torchAnimator->set_enabled(on);
}
void Torch::TorchInteractivityOnOff(bool on) { EnableBox(gameObject(), on); }
void Torch::TurnFlashLightOnOff(bool on) {
    if (torchLight) torchLight->set_enabled(on);
}
void Torch::SetIntensity(int intensity) {
    if (torchLight) torchLight->intensity = static_cast<float>(intensity);
}
void Torch::SetSpotAngle(int spotAngle) {
    if (torchLight) torchLight->spotAngle = static_cast<float>(spotAngle);
}
void Torch::SetRange(int range) {
    if (torchLight) torchLight->range = static_cast<float>(range);
}

// Acts only while the beaker is the object on the bench, since other objects are lit by the same
// torch. The keyword is set on the material itself, so the glow lasts until it is switched off.
void Torch::MakeBeakerShine() {
    auto* m = ExperimentManager::instance.get();
    if (!m || m->experimentObjType != ExperimentObjectType::Beaker || !beakerMat) return;
    beakerMat->EnableKeyword("_EMISSION");
    engine::Log::Info("TurnOnEmission");
}

void Torch::TurnOffEmissionForBeaker() {
    auto* m = ExperimentManager::instance.get();
    if (!m || m->experimentObjType != ExperimentObjectType::Beaker || !beakerMat) return;
    beakerMat->DisableKeyword("_EMISSION");
}

// Passes the tour's turn on: the torch stops taking clicks and the hammer starts to.
void Torch::TurnOnHammerInstruction() {
    if (!InTour()) return;
    EnableBox(gameObject(), false);
    if (auto* tour = InstructionDataScript::instance.get()) EnableBox(tour->hammer.get(), true);
}

void Torch::ResetTorch() {
    // Cancelled first, or a call still pending would disable the collider again after the next
    // line enables it.
    CancelInvoke("TurnOnHammerInstruction");
    EnableBox(gameObject(), true);
    TurnAnimatorOnOff(false);
    canBeClicked = true;
    if (torchAnimator) torchAnimator->Play("Torch", 0, 0);
    transform()->localPosition = localPosition;
    transform()->SetEulerAngles(localRotation);
    // Done without asking which object is on the bench, unlike TurnOffEmissionForBeaker, so a
    // trial cut short can't leave the beaker glowing.
    if (beakerMat) beakerMat->DisableKeyword("_EMISSION");
}

// Hammer.

void Hammer::Start() {
    experimentObjectType = ExperimentObjectType::Hammer;
    localPosition = transform()->localPosition;
    localRotation = transform()->eulerAngles();
}

void Hammer::Clicked() {
    // Read before the base click clears it. The animation and the delayed call start only for an
    // unlocked hammer.
    if (canBeClicked) {
        if (_animator) _animator->set_enabled(true);
        Invoke("TurnOnBookInstruction", 15);
    }
    ExperimentChildObject::Clicked();
    if (auto* tour = InstructionDataScript::instance.get(); tour && InTour()) {
        // Ends the hammer's turn in the tour; TurnOnBookInstruction later opens the collider of
        // the book's sample.
        EnableBox(tour->hammer.get(), false);
        tour->NextCard();
    }
    kit::ReportStep(kStrikeHammer);
    engine::Log::Info("hammer");
}

void Hammer::HammerInteractable(bool on) { EnableBox(gameObject(), on); }

void Hammer::TurnOnBookInstruction() {
    if (!InTour()) return;
    if (auto* tour = InstructionDataScript::instance.get()) EnableBox(tour->bookChild.get(), true);
}

void Hammer::CancelInvokeCalls() { CancelInvoke("TurnOnBookInstruction"); }

void Hammer::ResetHammerTransform() {
    transform()->localPosition = localPosition;
    transform()->SetEulerAngles(localRotation);
}

// The water bowl.

void WaterBowl::Paint(const std::shared_ptr<engine::Material>& body, const std::shared_ptr<engine::Material>& surface) {
    if (body && waterInsideBowl) waterInsideBowl->set_sharedMaterial(body);
    if (surface && waterDayTimePro) waterDayTimePro->set_sharedMaterial(surface);
}

void WaterBowl::ChangeWaterColorToSoap() {
    // The cast gives null for any other parent, or for none, and the water is then left alone.
    if (auto* soap = dynamic_cast<Soap*>(parentMainObject.get())) Paint(soap->soapWaterMat, nullptr);
}

void WaterBowl::ChangeWaterColorToVinegar() {
    // The surface material here is the vinegar's own field, not the bowl's field of the same name,
    // which holds the normal look.
    if (auto* v = dynamic_cast<Vinegar*>(parentMainObject.get())) Paint(v->vinegarMat, v->waterDayTimeProMat);
}

void WaterBowl::ChangeWaterColorToCoconutOil() {
    if (auto* c = dynamic_cast<CoconutOil*>(parentMainObject.get())) Paint(nullptr, c->coconutOilDayTimeMat);
}

void WaterBowl::ChangeWaterColorToMud() {
    if (auto* m = dynamic_cast<Mud*>(parentMainObject.get())) Paint(m->mudWaterMat, m->mudDayTimeProMat);
}

void WaterBowl::TurnOnBubbles(bool on) {
    if (!bubbles) return;
    bubbles->SetActive(on);
    if (auto* p = bubbles->GetComponent<engine::ParticleSystem>()) {
        if (on)
            p->Play();
        else
            p->Stop();
    }
}

void WaterBowl::ResetWater() {
    // Paints the normal look back from the bowl's own two materials. Both must be set in the
    // scene, since a null one would leave the last object's colour in place.
    Paint(waterInsideBowlMat, waterDayTimeProMat);
    gameObject()->SetActive(false);
    kit::Show(bubbles, false);
}

// The stirrer and the sample.

void Stirrer::Start() {
    experimentObjectType = ExperimentObjectType::Stirrer;
    if (!animator) animator = GetComponent<engine::Animator>();
}

void Stirrer::Clicked() {
    // The animator is enabled before the base click, which clears the flag tested here.
    if (canBeClicked && animator) animator->set_enabled(true);
    ExperimentChildObject::Clicked();
}

// Unlike the tools, a sample doesn't set its own type here. It has to come from the scene, because
// SampleIs compares it; left alone, it stays at the default, Beaker.
void ChildElementsController::Start() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
}

void ChildElementsController::Clicked() {
    if (canBeClicked && _animator) _animator->set_enabled(true);
    ExperimentChildObject::Clicked();
    if (auto* tour = InstructionDataScript::instance.get(); tour && InTour()) {
        // The sample's turn in the tour is over, so its collider, opened by the hammer's delayed
        // call, is closed again.
        EnableBox(tour->bookChild.get(), false);
        tour->NextCard();
    }
    kit::ReportStep(kDropSample);
}

// --- opening and clearing the bench ----------------------------------------------------------

void ExperimentManager::ActivateThisMainObjectExperiment(ExperimentMainObject* object) {
    if (!object) return;
    chosen = object;
    kit::Show(mainObjectParent, false);
    kit::Show(tablePrompt, false);
    kit::Show(benchPrompt, true);
    // The object is hidden on its own as well as with its parent. When ResetAll shows the parent
    // again, this one stays hidden, which is how objects already tried stay off the table.
    object->DisableMainExpObject();
    object->EnableElementProperties();
    object->TurnInteractivityOnOff(false);
    if (auto* quiz = ExperimentQuizManager::instance.get(); quiz && quiz->panelName)
        kit::SetText(quiz->panelName.get(), object->elementName);
    kit::Show(rack, true);
    // The torch's beaker hooks read this type, so it is set before the tools come out.
    experimentObjType = object->experimentType;
    object->EnableChildObjects();
    // Dimmed while a bench is open; ResetAll sets it back to 1.
    if (dircectionalLight) dircectionalLight->intensity = 0.7f;
}

ExperimentMainObject* ExperimentManager::FindReferenceForExperimentMain() const {
    for (auto& o : mainExpObjects)
        if (o) return o.get();
    return nullptr;
}

void ExperimentManager::DeactivateChildObjects() { kit::ShowAll(elementsChildObjects, false); }

void ExperimentManager::ResetAll() {
    ExperimentMainObject* reference = FindReferenceForExperimentMain();
    // The reference serves only as a test that the list holds at least one object; with none,
    // nothing on the bench is changed.
    if (!reference) return;
    // The tools that were out are reset (and put away) first: hidden with the rest, the torch and
    // the hammer would not count as out. Every object's tools and groups, not only the first
    // object's: an object with a tool or a quiz group of its own would otherwise keep it.
    for (auto& o : mainExpObjects) {
        if (!o) continue;
        o->DisableElementProperties();
        o->ResetTorch();
        o->ResetHammer();
        o->ResetWaterBowl();
    }
    kit::Show(rack, false);
    kit::Show(mainObjectParent, true);
    kit::Show(benchPrompt, false);
    kit::Show(tablePrompt, true);
    DeactivateChildObjects();
    if (dircectionalLight) dircectionalLight->intensity = 1;
}

void ExperimentManager::ResetInstruction() {
    for (auto& o : mainExpObjects) {
        if (!o) continue;
        // Undoes the hiding done when each object was chosen, which ResetAll alone leaves in
        // place.
        o->gameObject()->SetActive(true);
        // After the rewind no object on the table takes clicks until its collider is enabled
        // again, as TurnOnInteractivityForBook does for one of them.
        o->TurnInteractivityOnOff(false);
    }
    // The book is expected second in the list, at index 1. With a shorter list, or another kind of
    // object there, this step is skipped and the rest of the rewind goes on.
    if (mainExpObjects.size() > 1)
        if (auto* book = dynamic_cast<Book*>(mainExpObjects[1].get())) book->ResetBook();
    ResetAll();
    if (auto* quiz = ExperimentQuizManager::instance.get()) {
        kit::Show(quiz->togglePanel, false);
        kit::Show(quiz->scoreUI, false);
        // The quiz returns to its state before an answer: submitting is possible, showing the
        // result is not.
        Interactable(quiz->submitButton.get(), true);
        Interactable(quiz->showResultButton.get(), false);
    }
}

// Relies on the same place in the list as ResetInstruction, but without checking the type, so
// whichever object stands at index 1 becomes clickable. Reordering the list changes which object
// the tour opens.
void ExperimentManager::TurnOnInteractivityForBook() {
    if (mainExpObjects.size() > 1 && mainExpObjects[1]) mainExpObjects[1]->TurnInteractivityOnOff(true);
}

}  // namespace SortingOfMaterials_TR417
