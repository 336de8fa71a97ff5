/*
 * Runs the cutting topic from the first pot to the grown plant. Update takes a pot from a press,
 * or from insSeq while instructions are on, and TakePot starts CutSequence for it. The fourth pot
 * brings potcount to 4, which makes Update start QuestionStart once; the next pot taken is the
 * answer and starts QuestionEnd. Start records the poses that OnDisable puts back, while ResetFunc
 * returns to the first step with the topic still open. Pots are numbered from 1 in these calls and
 * from 0 in the lists.
 */
#include "experiments/biology/reproduction_in_plants/VegetativePropogation.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/biology/reproduction_in_plants/Frame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/PoseRecorder.h"

namespace ReproductionInPlants {

namespace {
const char* const kPotTags[] = {"pot1", "pot2", "pot3", "pot4"};
constexpr engine::Vector3 kGrownRootAt{-2.202475f, 1.243091f, -1.74f};
constexpr float kGrownRootScale = 1.71f, kGrownPlantScale = 2.553166f;
constexpr engine::Vector3 kGrownPlantTurn{-53.934f, 0, 16.742f};
}  // namespace

engine::GameObject* VegetativePropogation::Root() const {
    return GameManager::instance ? GameManager::instance->VegetativePropagationRoot.get() : nullptr;
}

// The animator sits on the collider's own object, except for pot 3, where it is on the parent.
// TakePot follows the same rule, so the two must change together. A number outside the list or an
// empty slot gives null.
engine::Animator* VegetativePropogation::CaneOf(int k) const {
    if (k < 1 || k > static_cast<int>(potColliders.size()) || !potColliders[k - 1]) return nullptr;
    engine::GameObject* holder = potColliders[k - 1]->gameObject();
    if (k == 3 && holder->transform()->parent()) holder = holder->transform()->parent()->gameObject();
    return holder->GetComponent<engine::Animator>();
}

void VegetativePropogation::Outline(int k, bool on) {
    if (k < 0 || k >= static_cast<int>(pots.size()) || !pots[k]) return;
    if (auto* o = pots[k]->GetComponent<engine::MeshOutline>()) o->set_enabled(on);
}

void VegetativePropogation::Start() {
    // The four lists are matched by index in PositionReset, so they are cleared and filled
    // together.
    const auto list = kit::ActiveTree(transform());
    children.clear();
    defpos.clear();
    defrot.clear();
    defscale.clear();
    for (auto* t : list) {
        children.emplace_back(t);
        defpos.push_back(t->position());
        defrot.push_back(t->eulerAngles());
        defscale.push_back(t->localScale);
    }
    if (auto* root = Root()) {
        initPos = root->transform()->position();
        initSize = root->transform()->localScale;
    }
    started_ = true;
}

void VegetativePropogation::OnEnable() {
    auto* gm = GameManager::instance.get();
    if (gm) {
        gm->EnableGuidanceAt(0);
        kit::Show(gm->parent_btns, false);
    }
    kit::Show(endText, false);
    kit::Show(calender, false);
    if (macheteAnim) {
        macheteAnim->set_enabled(true);
        macheteAnim->SetBool("alreadyCut", false);
    }
    potcount = 0;
    if (!InstructionOn()) {
        ResetColliders();
        ResetOutline();
    }
    BackButtonHandler::OnReset(this, [this] { ResetFunc(); });
    if (gm) kit::Show(gm->labelBtn, false);
    kit::Show(labels, true);
    kit::Show(tempCane, false);
}

void VegetativePropogation::OnDisable() {
    FrontView();
    // Tweens are killed before any pose is put back; one still running would write over the
    // restored values.
    for (auto& c : children)
        if (c) engine::DOKill(c.get());
    if (auto* root = Root()) engine::DOKill(root->transform());
    if (potColliders.size() > 3 && potColliders[3]) potColliders[3]->gameObject()->SetActive(true);
    if (!growPlant.empty() && growPlant[0]) growPlant[0]->transform()->localScale = {1, 1, 1};
    if (GameManager::instance) kit::Show(GameManager::instance->parent_btns, true);
    if (auto* root = Root()) {
        root->transform()->SetPosition(initPos);
        root->transform()->localScale = initSize;
    }
    kit::Show(endText, false);
    kit::Show(calender, false);
    kit::Show(questionPanel, false);
    callOnce = false;
    BackButtonHandler::OffReset(this);
    StopAllCoroutines();
    ResetAllAnimators();
    if (macheteAnim) macheteAnim->set_enabled(false);
    ResetPotColor();
    ResetColliders();
    PositionReset();
    animationOnGoing = false;
}

void VegetativePropogation::Update() {
    // Without callOnce, each frame spent at four pots would start another QuestionStart.
    if (potcount == 4 && !callOnce) {
        callOnce = true;
        StartCoroutine(QuestionStart());
    }
    if (!InstructionOn()) {
        // Presses are ignored while a cut runs, about 4.5 seconds: the waits of 1, 2.5 and 1 in
        // CutSequence.
        if (animationOnGoing) return;
        engine::GameObject* hit = PressedObject();
        if (!hit) return;
        for (int k = 1; k <= 4; ++k)
            if (hit->CompareTag(kPotTags[k - 1])) {
                if (k == 1 && GameManager::instance && GameManager::instance->isGuidance) ResetOutline();
                TakePot(k, hit, true);
                return;
            }
        return;
    }
    if (insSeq >= 1 && insSeq <= 4) {
        const int k = insSeq;
        // Cleared before use, so one instruction step takes one pot and not one a frame.
        insSeq = 0;
        engine::GameObject* holder =
            k <= static_cast<int>(potColliders.size()) && potColliders[k - 1] ? potColliders[k - 1]->gameObject() : nullptr;
        TakePot(k, holder, k != 4);
    }
}

void VegetativePropogation::TakePot(int k, engine::GameObject* hit, bool outline) {
    // With four pots already cut, a further pot is the answer and is not counted. The outline flag
    // matters only here: instruction step 4 goes on without lighting its pot.
    if (potcount == 4) {
        if (outline) Outline(k - 1, true);
        StartCoroutine(QuestionEnd());
        return;
    }
    if (!hit) {
        kit::ReportMissing("the collider of pot " + std::to_string(k), this);
        return;
    }
    ++potcount;
    // Stops a cut pot from taking presses until QuestionStart turns the colliders on again for the
    // answer.
    if (auto* box = hit->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
    engine::GameObject* holder = hit;
    if (k == 3 && hit->transform()->parent()) holder = hit->transform()->parent()->gameObject();
    StartCoroutine(CutSequence(engine::Ref<engine::Animator>(holder->GetComponent<engine::Animator>()), k));
}

engine::Routine VegetativePropogation::CutSequence(engine::Ref<engine::Animator> pot, int p) {
    animationOnGoing = true;
    if (pot) pot->set_enabled(true);
    co_await engine::WaitForSeconds(1);
    if (macheteAnim) {
        macheteAnim->SetInteger("PotNumber", p);
        macheteAnim->SetTrigger("Cut");
    }
    co_await engine::WaitForSeconds(2.5f);
    if (pot) pot->SetBool("isCut", true);
    co_await engine::WaitForSeconds(1);
    animationOnGoing = false;
    // A cut pot fades to an alpha of about 0.39. Pot 3 is entry 2 in pots, hence the minus one.
    if (p >= 1) SetPotColour(static_cast<size_t>(p - 1), 100 / 255.f);
    // The last piece is planted: no stem is left for the stem's and node's labels to name.
    if (potcount == 4) kit::Show(labels, false);
}

engine::Routine VegetativePropogation::QuestionStart() {
    // Counted from about when the fourth pot is taken, not from the end of its cut. The cut uses
    // some 4.5 of these 7 seconds, leaving about 2.5 before the question.
    co_await engine::WaitForSeconds(7);
    // The cutting card has done its work: the question takes its place, and the growth after it.
    if (GameManager::instance) GameManager::instance->EnableGuidance(false);
    kit::Show(questionPanel, true);
    if (questionTxt.size() > 1) {
        kit::Show(questionTxt[0], true);
        kit::Show(questionTxt[1], false);
    }
    ResetColliders();
}

engine::Routine VegetativePropogation::QuestionEnd() {
    kit::Show(tempCane, true);
    // Hides the fourth pot's collider object while tempCane is shown. OnDisable and ResetFunc both
    // make it active again.
    if (potColliders.size() > 3 && potColliders[3]) potColliders[3]->gameObject()->SetActive(false);
    for (auto& c : potColliders)
        if (c) c->set_enabled(false);
    if (questionTxt.size() > 1) {
        kit::Show(questionTxt[0], false);
        kit::Show(questionTxt[1], true);
    }
    co_await engine::WaitForSeconds(3);
    kit::Show(labels, false);
    if (auto* root = Root()) {
        engine::DOMove(root->transform(), kGrownRootAt, 0.5f);
        engine::DOScale(root->transform(), kGrownRootScale, 0.5f);
    }
    ResetOutline();
    kit::Show(questionPanel, false);
    ResetAllAnimators();
    for (auto& g : growPlant) {
        if (!g) continue;
        engine::DOScale(g->transform(), kGrownPlantScale, 11);
        engine::DOLocalRotate(g->transform(), kGrownPlantTurn, 11);
    }
    kit::Show(calender, true);
    // Matches the 11-second growth tweens above, so the end text appears as the growth finishes.
    // Change the durations together.
    co_await engine::WaitForSeconds(11);
    kit::Show(endText, true);
}

void VegetativePropogation::IncrementInsNum(int num) {
    // A step sent while instructions are off is dropped, so it can't fire later when they come on.
    if (InstructionOn()) insSeq = num;
}

// Counts from 0 and lights one pot at most. A number that matches no pot, such as -1, turns all
// the outlines off.
void VegetativePropogation::EnableCertainOutline(int num) {
    for (int i = 0; i < static_cast<int>(pots.size()); ++i) Outline(i, i == num);
}

void VegetativePropogation::SetCameraView(engine::Vector3 view) { GlideCameraTo(view, 0.5f); }

void VegetativePropogation::ResetFunc() {
    kit::Show(labels, true);
    // Ends all tweens in the program, not just this topic's, so the tweens that bring the root
    // back must start after it. Stopping the coroutines next keeps a waiting QuestionEnd from
    // showing its text after the reset.
    engine::DOTween::KillAll();
    StopAllCoroutines();
    if (!growPlant.empty() && growPlant[0]) growPlant[0]->transform()->localScale = {1, 1, 1};
    if (GameManager::instance) GameManager::instance->VegetativePropagationClicked();
    kit::Show(endText, false);
    if (potColliders.size() > 3 && potColliders[3]) potColliders[3]->gameObject()->SetActive(true);
    for (int k = 1; k <= static_cast<int>(potColliders.size()); ++k)
        if (auto* cane = CaneOf(k)) {
            // Set before ResetAllAnimators switches these animators off further down.
            cane->SetTrigger("Start");
            cane->SetBool("isCut", false);
        }
    kit::Show(calender, false);
    kit::Show(questionPanel, false);
    ResetPotColor();
    ResetColliders();
    ResetAllAnimators();
    if (macheteAnim) {
        macheteAnim->SetInteger("PotNumber", 0);
        macheteAnim->set_enabled(false);
    }
    ResetCuts();
    animationOnGoing = false;
    if (macheteAnim) {
        macheteAnim->set_enabled(true);
        macheteAnim->SetBool("alreadyCut", false);
    }
    potcount = 0;
    ResetOutline();
    callOnce = false;
    if (auto* root = Root()) {
        // The topic stays open, so the root glides back over half a second. OnDisable sets the
        // same pose at once.
        engine::DOMove(root->transform(), initPos, 0.5f);
        engine::DOScale(root->transform(), initSize, 0.5f);
    }
    kit::Show(tempCane, false);
}

void VegetativePropogation::ResetColliders() {
    for (auto& c : potColliders)
        if (c) c->set_enabled(true);
}

void VegetativePropogation::ResetOutline() {
    for (int i = 0; i < static_cast<int>(pots.size()); ++i) Outline(i, false);
}

void VegetativePropogation::ResetCuts() {
    for (auto& c : cutLines) kit::Show(c, false);
}

void VegetativePropogation::ResetAllAnimators() {
    for (int k = 1; k <= static_cast<int>(potColliders.size()); ++k)
        if (auto* cane = CaneOf(k)) cane->set_enabled(false);
}

void VegetativePropogation::ResetPotColor() {
    for (size_t k = 0; k < pots.size(); ++k) SetPotColour(k, 1);
}

void VegetativePropogation::SetPotColour(size_t pot, float alpha) {
    // The colours are read once, on the first call, before this method has changed any alpha. A
    // pot with no renderer or material still adds a white entry, so that entry k always belongs to
    // pots[k].
    if (potColours_.empty())
        for (auto& p : pots) {
            auto* r = p ? p->GetComponent<engine::Renderer>() : nullptr;
            auto m = r ? r->material() : nullptr;
            potColours_.push_back(m ? m->color() : engine::Color{1, 1, 1, 1});
        }
    if (pot >= pots.size() || !pots[pot]) return;
    if (auto* r = pots[pot]->GetComponent<engine::Renderer>())
        if (auto m = r->material()) {
            engine::Color c = potColours_[pot];
            c.a = alpha;
            m->set_color(c);
        }
}

void VegetativePropogation::PositionReset() {
    if (!started_) return;
    for (size_t i = 0; i < children.size() && i < defpos.size(); ++i) {
        auto* t = children[i].get();
        if (!t) continue;
        t->SetPosition(defpos[i]);
        t->SetEulerAngles(defrot[i]);
        t->localScale = defscale[i];
        // Renderers are switched on for each recorded object, even one whose renderer was off when
        // Start ran.
        if (auto* r = t->gameObject()->GetComponent<engine::MeshRenderer>()) r->set_enabled(true);
    }
}

}  // namespace ReproductionInPlants
