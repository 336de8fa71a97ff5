/*
 * Carries a click on an organism from judging it to undoing it. Clicked() asks the page or the
 * topic whether the object is the right one, shows the result, then looks up the door row for the
 * page code and object name. RunDoor() runs some steps of that row at once and hangs the others on
 * the bridge's full-back, one-back or tag button. The ids of those listeners are kept in added_,
 * so that DropListeners() can take them off before the next door opens and after OnReset(). The AU
 * kind skips the doors and goes through PillClicked() and BedClicked().
 */
#include "experiments/biology/mo2/Clickables.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "experiments/biology/mo2/Example.h"
#include "experiments/biology/mo2/InstructionDataScript.h"
#include "experiments/biology/mo2/MO2UIStateBridge.h"
#include "experiments/biology/mo2/Outline.h"
#include "experiments/biology/mo2/Topics.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace MO2 {

namespace {
MO2UIStateBridge* Bridge() { return MO2UIStateBridge::instance.get(); }
InstructionDataScript* Tour() { return InstructionDataScript::instance.get(); }
bool Guided() { return kit::GuidedTour::IsOn(kModule); }
// Switches just the first object of a list; an empty list is left alone.
void FirstOf(const std::vector<engine::Ref<engine::GameObject>>& list, bool on) {
    if (!list.empty()) kit::Show(list.front(), on);
}
}  // namespace

void OrganismClickable::Start() {
    if (kind != ClickKind::AU) return;
    if (objAnimator) objAnimator->set_enabled(true);
    // FirstAU is the pill, and it alone gets the tour button that wakes up late.
    if (objectName == "FirstAU" && Guided()) StartCoroutine(PillButtonLater());
}

// FC objects switch their animator on at each enabling, to match the switch-off in OnDisable().
void OrganismClickable::OnEnable() {
    if (kind == ClickKind::FC && objAnimator) objAnimator->set_enabled(true);
}

void OrganismClickable::OnDisable() {
    if ((kind == ClickKind::FC || kind == ClickKind::AU) && objAnimator) objAnimator->set_enabled(false);
}

void OrganismClickable::OnMouseDown() { Clicked(); }

// Gives null for Now, which has no button, and when there is no bridge; Add() then registers
// nothing.
engine::Button* OrganismClickable::ButtonOf(DoorWhere where) const {
    auto* b = Bridge();
    if (!b) return nullptr;
    switch (where) {
        case DoorWhere::FullBack: return b->fullBackButton.get();
        case DoorWhere::OneBack: return b->oneBackButton.get();
        case DoorWhere::Tag: return b->tagButton.get();
        default: return nullptr;
    }
}

// Counts what this object has recorded for the button, not everything that listens to it.
int OrganismClickable::ListenersOn(DoorWhere where) const {
    auto it = added_.find(where);
    return it == added_.end() ? 0 : static_cast<int>(it->second.size());
}

// Keeps the listener's id under its button for DropListeners(). The callers' functions capture a
// bare this, so the check of self is what stops a press from running them once the object is gone.
void OrganismClickable::Add(DoorWhere where, std::function<void()> f) {
    engine::Button* b = ButtonOf(where);
    if (!b) return;
    engine::Ref<OrganismClickable> self(this);
    added_[where].push_back(b->onClick.AddListener([self, f] {
        if (self) f();
    }));
}

// Listeners are removed by id, so those that other objects put on the same buttons stay. The
// record is emptied even when a button cannot be found.
void OrganismClickable::DropListeners() {
    for (auto& [where, ids] : added_)
        if (engine::Button* b = ButtonOf(where))
            for (int id : ids) b->onClick.RemoveListener(id);
    added_.clear();
}

// PHarm, FHarm and AU objects are judged by the topic, the other kinds by their page. With no
// judge set, the answer counts as wrong.
bool OrganismClickable::Judge() {
    if (kind == ClickKind::PHarm || kind == ClickKind::FHarm || kind == ClickKind::AU)
        return cellTopic && cellTopic->isCurrentObjectSelected(objectName);
    return example && example->isCurrentObjectSelected(objectName);
}

// With swapOnly the animator's condition is not set; with keepDeactivated the old objects stay
// visible beside the new ones. Objects change only where isActivation is set, whatever the two
// arguments say.
void OrganismClickable::RightClick(bool swapOnly, bool keepDeactivated) {
    if (isAnimating && !swapOnly && objAnimator && !condition.empty()) objAnimator->SetBool(condition, true);
    if (isActivation) {
        if (!keepDeactivated) kit::ShowAll(deactivateObjects, false);
        kit::ShowAll(activateObject, true);
    }
}

void OrganismClickable::Clicked() {
    if (kind == ClickKind::AU) {
        if (objectName == "FirstAU")
            PillClicked();
        else
            BedClicked();
        return;
    }
    // This stands before the judging, so on page fHP the splash appears for a wrong click as well.
    if (kind == ClickKind::FH && example && example->code == "fHP" && Bridge()) Bridge()->ShowSplashScreen(0, 0, 1, 1);
    bool right = Judge();
    const std::string page = example ? example->code : "";
    if (right) {
        // Pages aCS, fCB and fHF swap objects without starting the animation, and pHE keeps its
        // old objects on show.
        bool swapOnly = page == "aCS" || page == "fCB" || page == "fHF";
        RightClick(swapOnly, page == "pHE");
    }
    // This object does not reach the door table: its tag and one-back controls come up whether the
    // answer was right or wrong, and the click ends here.
    if ((kind == ClickKind::PHarm || kind == ClickKind::FHarm) && objectName == "OnionPeelCell" && cellTopic) {
        if (auto* b = Bridge()) {
            b->showTagControl(cellTopic.get());
            b->TagCaption(cellTopic->TagsShown());
            b->showOneBackControl(cellTopic.get());
        }
        return;
    }
    // A row marked rightOnly needs a right answer; any other row also opens on a wrong one.
    const DoorRow* row = FindDoor(page, objectName);
    if (!row || (row->rightOnly && !right)) return;
    // A second click on a door replaces the listeners of its first, so that a back press undoes the
    // close-up once.
    DropListeners();
    RunDoor(*row);
}

// Runs the row's steps in their order. The tour conditions are tested now, at the click, so a step
// skipped here is not hung on a button and stays skipped when back is pressed later.
void OrganismClickable::RunDoor(const DoorRow& row) {
    InstructionDataScript* tour = Tour();
    for (const DoorStep& s : row.steps) {
        if (s.tour && !Guided()) continue;
        if (!s.ifTourFlag.empty() && (!tour || !tour->Flag(s.ifTourFlag))) continue;
        if (s.where == DoorWhere::Now) {
            Run(s);
        } else {
            // The step is copied into the listener, so it does not depend on the row later. An
            // OrbitOff step placed at FullBack, for example, does nothing at the click and turns
            // the orbit off when full-back is pressed.
            DoorStep now = s;
            now.where = DoorWhere::Now;
            Add(s.where, [this, now] { Run(now); });
        }
    }
}

// Carries out one step, either straight from RunDoor() or later from a button. A step that needs
// the bridge or the tour does nothing without it, and the rest of the row still runs.
void OrganismClickable::Run(const DoorStep& s) {
    auto* b = Bridge();
    InstructionDataScript* tour = Tour();
    Example* page = example.get();
    switch (s.op) {
        case DoorOp::CamReset: MouseMovement::Reset(s.flag); break;
        case DoorOp::ShowMag: if (b) b->UnRestrictUICameraMovementCall(); break;
        case DoorOp::HideMag: if (b) b->RestrictUICameraMovementCall(); break;
        case DoorOp::Splash: if (b) b->ShowSplashScreen(0, 0, 1, 1); break;
        case DoorOp::QuickSplash: if (b) b->ShowSplashScreen(0, 0, 0, 1); break;
        case DoorOp::PageSeq: if (page) page->sequenceNo = s.number; break;
        case DoorOp::OrbitAtPost: MouseMovement::Target(postTarget.get()); break;
        case DoorOp::OrbitAtCurrent: MouseMovement::Target(currentTarget.get()); break;
        // This removes the listeners of other objects too. The record for the button has to go
        // with them, or DropListeners() would later remove ids that are no longer there. Within a
        // row, steps meant to stay on full-back must come after this one.
        case DoorOp::ClearFull:
            if (b && b->fullBackButton) b->fullBackButton->onClick.RemoveAllListeners();
            added_.erase(DoorWhere::FullBack);
            break;
        case DoorOp::ShowTagCtl:
            // The caption as this page's labels stand: it kept the last page's "Hide Labels" over
            // labels not yet shown.
            if (b && page) {
                b->showTagControl(page);
                b->TagCaption(page->TagsShown());
            }
            break;
        case DoorOp::HideTagCtl: if (b) b->hideTagControl(page); break;
        // The button is shown at once, while the number takes effect at the press: a step with
        // number 1 sets the page's sequenceNo to 1 only when the student goes back.
        case DoorOp::OneBack:
            if (b && b->oneBackButton) {
                kit::Show(b->oneBackButton->gameObject(), true);
                int n = s.number;
                Add(DoorWhere::OneBack, [this, n] { setOneBackControl(n); });
            }
            break;
        case DoorOp::ViewInSphere: if (page) CameraSwitch::To(page->inSphereCameraPos.get()); break;
        case DoorOp::PageReset: if (page) page->resetState(); break;
        case DoorOp::PageEnter: if (page) page->OnEnter(); break;
        // The object's own topic comes first; the owner of the page is used only when no topic is
        // set.
        case DoorOp::TopicUnMagnify:
            if (cellTopic) cellTopic->unMagnify();
            else if (page && page->Owner()) page->Owner()->unMagnify();
            break;
        case DoorOp::OwnOutlineOn: if (outlineObj) outlineObj->set_enabled(true); break;
        case DoorOp::NextOutlineOn: if (nextOutlineObj) nextOutlineObj->set_enabled(true); break;
        case DoorOp::RemoveOwnOutline:
            if (outlineObj) outlineObj->Undraw();
            break;
        case DoorOp::FirstActivateOff: FirstOf(activateObject, false); break;
        case DoorOp::FirstDeactivateOn: FirstOf(deactivateObjects, true); break;
        case DoorOp::FirstTagOff: if (page) FirstOf(page->tagObjects, false); break;
        // OnReset() ends by dropping this object's listeners, so this step also takes away the way
        // back that the door set up.
        case DoorOp::SelfReset: OnReset(); break;
        case DoorOp::OrbitOn: MouseMovement::Enable(true); break;
        case DoorOp::OrbitOff: MouseMovement::Enable(false); break;
        case DoorOp::MoveFlag: MouseMovement::CanMove(s.flag); break;
        case DoorOp::TermitePanelOn: if (cellTopic) kit::Show(cellTopic->termiteDigestivePanel, true); break;
        case DoorOp::ShowFullBack:
            if (b && b->fullBackButton) kit::Show(b->fullBackButton->gameObject(), true);
            break;
        case DoorOp::FullBackLive:
            if (b && b->fullBackButton) b->fullBackButton->interactable = true;
            break;
        // Swaps back the objects that RightClick() changed but, unlike OnReset(), leaves the
        // animator's condition as it is.
        case DoorOp::HarmFullBack:
            if (isActivation) {
                kit::ShowAll(deactivateObjects, true);
                kit::ShowAll(activateObject, false);
            }
            MouseMovement::CanMove(true);
            break;
        case DoorOp::ConceptFullBack:
            if (b) {
                b->hideTagControl(page);
                b->hideOneBackControl(page);
            }
            break;
        case DoorOp::Report: if (tour) tour->Report(s.name); break;
        case DoorOp::HideHint: if (tour) kit::Show(tour->Panel(s.name), false); break;
        case DoorOp::ShowHint: if (tour) kit::Show(tour->Panel(s.name), true); break;
        // The stored id is forgotten together with the listeners, so that a later Chain step does
        // not try to remove one that is already gone.
        case DoorOp::ClearNext:
            if (tour)
                if (auto* next = tour->Next(s.name)) next->onClick.RemoveAllListeners();
            chained_.erase(s.name);
            break;
        case DoorOp::Chain:
            if (tour)
                if (auto* next = tour->Next(s.name)) {
                    // One chain per "next" button: a second click does not press the back button twice.
                    if (auto it = chained_.find(s.name); it != chained_.end()) next->onClick.RemoveListener(it->second);
                    // Only the place is stored, and the back button is looked up when next is
                    // pressed. Invoking it runs whatever it holds at that moment, the undo steps
                    // of this door included.
                    DoorWhere w = s.chain;
                    engine::Ref<OrganismClickable> self(this);
                    chained_[s.name] = next->onClick.AddListener([self, w] {
                        if (!self) return;
                        if (engine::Button* button = self->ButtonOf(w)) button->onClick.Invoke();
                    });
                }
            break;
        case DoorOp::TargetColliderOff:
            if (tour)
                if (auto* t = tour->Target(s.name))
                    if (auto* c = t->GetComponent<engine::Collider>()) c->set_enabled(false);
            break;
        case DoorOp::TourFlag: if (tour) tour->SetFlag(s.name, true); break;
    }
}

// The one-back press: it leaves the close-up for the page's in-sphere view and puts the page at
// the step given by the door's row. Without a page nothing happens, and the button stays as it is.
void OrganismClickable::setOneBackControl(int seqNo) {
    auto* b = Bridge();
    Example* page = example.get();
    if (!page) return;
    page->scopeDown2x();
    if (b && b->oneBackButton) kit::Show(b->oneBackButton->gameObject(), false);
    page->sequenceNo = seqNo;
    if (b) b->hideTagControl(page);
    // FC objects light the outline of the earlier object again, not their own.
    if (kind == ClickKind::FC && oldOutlineObj) oldOutlineObj->set_enabled(true);
    CameraSwitch::To(page->inSphereCameraPos.get());
    MouseMovement::Reset(kind == ClickKind::PU);
    if (b) b->UnRestrictUICameraMovementCall();
}

// Undoes a click by kind, and for some kinds by page code as well. It can be called directly or by
// a SelfReset step, and in both cases it finishes by dropping the door's listeners.
void OrganismClickable::OnReset() {
    auto* b = Bridge();
    Example* page = example.get();
    // Without a page the code is empty, so none of the page branches below is taken.
    const std::string code = page ? page->code : "";
    switch (kind) {
        case ClickKind::PU:
            if (cellTopic) kit::Show(cellTopic->termiteDigestivePanel, false);
            if (isAnimating && objAnimator && !condition.empty()) objAnimator->SetBool(condition, false);
            kit::ShowAll(activateObject, false);
            // The page goes back to its first step along with its objects, so that sequenceNo does
            // not run ahead of what is on show.
            if (page) page->sequenceNo = 0;
            if (code == "pUS" || code == "pUT") {
                MouseMovement::Reset(true);
                if (b) b->UnRestrictUICameraMovementCall();
            }
            if (outlineObj) outlineObj->set_enabled(true);
            break;
        case ClickKind::PHarm:
        case ClickKind::FHarm:
            if (isAnimating && objAnimator && !condition.empty()) objAnimator->SetBool(condition, false);
            if (isActivation) {
                kit::ShowAll(deactivateObjects, true);
                kit::ShowAll(activateObject, false);
            }
            break;
        // FH and FU swap their objects back without asking isActivation, whereas the harmful kinds
        // above and the group at the end do so only where RightClick() would have swapped them.
        case ClickKind::FH:
            kit::ShowAll(deactivateObjects, true);
            kit::ShowAll(activateObject, false);
            if (page) page->sequenceNo = 0;
            if (code == "fHF") {
                MouseMovement::ResetZoom();
                if (b) b->RestrictUICameraMovementCall();
                MouseMovement::Enable(false);
                engine::Log::Info("Error OBJ " + gameObject()->name);
                if (page) FirstOf(page->objectsToDisable, true);
                if (cellTopic) cellTopic->unMagnify();
            }
            if (code == "fHP") {
                MouseMovement::ResetZoom();
                if (b) b->hideTagControl(page);
                if (page) FirstOf(page->tagObjects, true);
            }
            if (outlineObj) outlineObj->set_enabled(true);
            break;
        case ClickKind::FU:
            kit::ShowAll(deactivateObjects, true);
            kit::ShowAll(activateObject, false);
            if (code == "fUA") {
                MouseMovement::Reset(true);
                MouseMovement::Target(currentTarget.get());
            } else if (code == "fUE") {
                MouseMovement::ResetZoom();
                MouseMovement::Enable(false);
                if (b) b->RestrictUICameraMovementCall();
            } else if (code == "fUS") {
                MouseMovement::Reset(true);
                if (b) b->UnRestrictUICameraMovementCall();
            }
            break;
        case ClickKind::AC:
        case ClickKind::PC:
        case ClickKind::PH:
        case ClickKind::FC:
            // The page's first view comes back with its companions, and the object's outline.
            if (isActivation) {
                kit::ShowAll(deactivateObjects, true);
                kit::ShowAll(activateObject, false);
            }
            if (isAnimating && objAnimator && !condition.empty()) objAnimator->SetBool(condition, false);
            break;
        // Nothing is swapped back for the algae bench: its undo work sits in full-back listeners,
        // and the call below removes those.
        case ClickKind::AU:
            break;
    }
    // The door's undo listeners are spent once it has been undone.
    DropListeners();
}

// ----- the algae bench: the pill and the beds ---------------------------------------------------------

void OrganismClickable::PillClicked() {
    // The answer is not used: the pill goes on whatever the topic says.
    if (cellTopic) cellTopic->isCurrentObjectSelected("FirstAU");
    MouseMovement::Enable(false);
    if (outlineObj) outlineObj->set_enabled(false);
    // The bottle was outlined with the pills as where they come from; lit on, it would point at the
    // bottle while the bench asks for a bed.
    if (cellTopic && cellTopic->bottleOutline) cellTopic->bottleOutline->set_enabled(false);
    if (parent) parent->Play("Pill_Anim");
    // The beds are enabled at the click, six seconds before PillLater() moves the camera to the
    // post.
    if (cellTopic) cellTopic->EnableBed();
    if (auto* tour = Tour())
        if (auto* next = tour->Next("nextAUPillButton")) next->onClick.RemoveAllListeners();
    StartCoroutine(PillLater());
}

// Finishes the pill step six seconds after the click: it reports to the tour, moves the camera,
// loads full-back with the way back to the beds and sets the topic to step 1.
engine::Routine OrganismClickable::PillLater() {
    co_await engine::WaitForSeconds(6);
    if (Guided())
        if (auto* tour = Tour()) tour->Report("OnAUPillEnd");
    CameraSwitch::To(post.get());
    if (auto* b = Bridge(); b && cellTopic) {
        b->showTotalBackControl(cellTopic.get());
        // Own listeners go first, by id, so that added_ is empty; then the button is cleared of
        // everything else. It follows showTotalBackControl(), so the listener added below is the
        // only one on the button at this point.
        DropListeners();
        if (b->fullBackButton) {
            b->fullBackButton->onClick.RemoveAllListeners();
            kit::Show(b->fullBackButton->gameObject(), false);
        }
        Add(DoorWhere::FullBack, [this] {
            CameraSwitch::To(post.get());
            if (cellTopic) cellTopic->EnableBed();
            if (auto* br = Bridge(); br && br->fullBackButton) kit::Show(br->fullBackButton->gameObject(), false);
            // The step returns to 0 before the topic is asked about FirstAU again, so the topic is
            // back where it stood before the pill was finished.
            if (cellTopic) cellTopic->sequenceNo = 0;
            MouseMovement::Enable(false);
            if (cellTopic) cellTopic->isCurrentObjectSelected("FirstAU");
        });
    }
    if (cellTopic) cellTopic->sequenceNo = 1;
    if (outlineObj) outlineObj->set_enabled(false);
    kit::Show(glowObjectToDisable, false);
}

// Keeps the tour's pill button dead for the first five seconds, then makes a press the same as a
// click on the pill. Without a tour, or without that button, the routine ends at once.
engine::Routine OrganismClickable::PillButtonLater() {
    auto* tour = Tour();
    engine::Button* next = tour ? tour->Next("nextAUPillButton") : nullptr;
    if (!next) co_return;
    next->onClick.RemoveAllListeners();
    next->interactable = false;
    co_await engine::WaitForSeconds(5);
    next->interactable = true;
    engine::Ref<OrganismClickable> self(this);
    next->onClick.AddListener([self] {
        if (self) self->Clicked();
    });
}

// Shows one bed close up and loads full-back with the way out. The topic is told which bed was
// chosen, but its answer does not stop the close-up.
void OrganismClickable::BedClicked() {
    auto* b = Bridge();
    if (b && cellTopic) b->hideUIControls(cellTopic.get());
    if (cellTopic) cellTopic->isCurrentObjectSelected(objectName);
    if (outlineObj) outlineObj->set_enabled(false);
    // Dropping before adding keeps one undo for this bed however often it is clicked; otherwise a
    // single press would run it several times.
    DropListeners();
    Add(DoorWhere::FullBack, [this] {
        if (outlineObj) outlineObj->set_enabled(true);
        if (auto* br = Bridge(); br && cellTopic) {
            br->showUIControls(cellTopic.get());
            br->HideCameraQuadPositioning();
        }
        MouseMovement::ResetZoom();
    });
    if (b && b->fullBackButton) kit::Show(b->fullBackButton->gameObject(), true);
    CameraSwitch::To(post.get());
    MouseMovement::Enable(true);
    MouseMovement::ResetZoom();
    MouseMovement::Target(target.get());
    // The listener above does not enable the beds again; the one that PillLater() puts on the same
    // button does.
    if (cellTopic) cellTopic->DisableBed();
    if (Guided())
        if (auto* tour = Tour()) {
            if (auto* next = tour->Next("nextAUFullBack")) {
                // The button is held by reference and checked at the press; with no bridge it is
                // null and the tour's button does nothing.
                engine::Ref<engine::Button> fb(b ? b->fullBackButton.get() : nullptr);
                next->onClick.RemoveAllListeners();
                next->onClick.AddListener([fb] {
                    if (fb) fb->onClick.Invoke();
                });
            }
            // With twiceClosed false the tour hears OnAUPlantEnd now and OnAUFullBackEnd at the
            // press of full-back. With it true it hears OnAUBarrenEnd now, then OnAUFullBackEnd2
            // and OnAlgaeUsefulEnd.
            tour->Report(twiceClosed ? "OnAUBarrenEnd" : "OnAUPlantEnd");
            std::string end = twiceClosed ? "OnAUFullBackEnd2" : "OnAUFullBackEnd";
            // The name is copied at the click, so a later change of twiceClosed does not alter the
            // report. Going through Add() means that DropListeners() removes this listener
            // together with the bed's undo.
            Add(DoorWhere::FullBack, [end] {
                auto* t = Tour();
                if (!t) return;
                t->Report(end);
                // The second close is the end of the useful algae.
                if (end == "OnAUFullBackEnd2") t->Report("OnAlgaeUsefulEnd");
            });
        }
}

}  // namespace MO2
