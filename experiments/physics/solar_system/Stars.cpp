/*
 * Lets the user join stars into figures and steps through the constellation and pole star
 * activities. A press on a star raises "PointClicked"; the active PointsController collects two
 * stars, draws a DrawLine between them, and keeps the line or blinks it away depending on the
 * stars' answers. LineList is the shared record: its size tells a constellation that it is
 * complete and tells PoleStarController to move to the next stage. A finished figure adds its name
 * to ConstellationsManager and raises "ActivateImage", which brings up the matching picture. Stars
 * are locked while a pair is being judged and have to be released on every way out.
 */
#include "experiments/physics/solar_system/Stars.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace SolarSystem {

using engine::GameObject;

// Counts equal characters between the key and one destination at a time and accepts at two, so
// order does not matter: "ba" fits "ab". This relies on star names of one letter.
bool IsConnection(const std::vector<std::string>& destinations, const std::string& key) {
    for (const auto& e : destinations) {
        // The count starts afresh for each destination: against "ab" and "bc", the key "ac" scores
        // one in each and is refused, because scores are not added up.
        int matches = 0;
        for (char k : key)
            for (char c : e)
                if (k == c && ++matches >= 2) return true;
    }
    return false;
}

namespace {
void Paint(GameObject* go, const std::shared_ptr<engine::Material>& m) {
    // Without a material the object keeps the one it has.
    if (!go || !m) return;
    if (auto* r = go->GetComponent<engine::MeshRenderer>()) r->set_sharedMaterial(m);
}
void SetColliders(GameObject* go, bool on) {
    if (!go) return;
    for (auto* c : go->GetComponents<engine::Collider>()) c->set_enabled(on);
}
void Outline(GameObject* go, bool on) {
    if (!go) return;
    if (auto* o = go->GetComponent<engine::MeshOutline>()) o->set_enabled(on);
}
}  // namespace

// ---- a figure ---------------------------------------------------------------------------------

void PointsController::Awake() {
    Thin::Awake();
    engine::Ref<PointsController> self(this);
    if (HintButton) HintButton->onClick.AddListener([self] { if (self) self->ShowHint(); });
}

void PointsController::Start() {
    engine::Ref<PointsController> self(this);
    Lab::Bus::StartListening("PointClicked", [self](const std::any& a) { if (self) self->PointClicked(a); }, this);
}

// Runs once for each press. The first press sets the origin and returns; the second sets the
// destination and goes on to judge the pair. While a wrong line is blinking, handling_ makes
// further presses do nothing.
void PointsController::PointClicked(const std::any& name) {
    // Only the figure on show answers: a hidden figure keeps its lines and draws no new ones.
    if (!gameObject()->activeInHierarchy() || handling_) return;
    CheckObject(kit::ArgText(name));
    if (!currentOrigin || !currentDestination) return;
    DisableButton();
    // Origin "a" and destination "b" give the key "ab"; joined from the other end the same pair
    // gives "ba".
    const std::string key = currentOrigin->name + currentDestination->name;
    // A pair that is already joined is dropped without a second line, so LineList holds one entry
    // for each pair and its size can be compared with TotalLines.
    if (CheckExistingLine(key)) {
        Unmark();
        EnableButtons();
        isActivityCompleted();
        return;
    }
    // Drawn before the answer is known, because a wrong line has to be seen before
    // WaitBeforeDestroy takes it away.
    CreateLine();
    auto* a = currentOrigin->GetComponent<InteractivePoints>();
    auto* b = currentDestination->GetComponent<InteractivePoints>();
    // Both stars must accept the key, and a star without InteractivePoints counts as a refusal.
    if (a && b && a->CheckAnswer(key) && b->CheckAnswer(key)) {
        LineList.push_back(key);
        Unmark();
        EnableButtons();
        if (TourOn()) {
            ReportStep(mainParent.get(), gameObject()->name);
            RemoveStepBubble();
        }
        isActivityCompleted();
    } else {
        handling_ = true;
        StartCoroutine(WaitBeforeDestroy());
    }
}

// Fills the origin first and then the destination. A second press on the origin matches neither
// case, so a star cannot be joined to itself and stays selected.
void PointsController::CheckObject(const std::string& name) {
    for (auto& s : PointsOrigin) {
        if (!s || s->name != name) continue;
        if (!currentOrigin) {
            currentOrigin = s;
            Paint(s.get(), SelectedPointMat);
            return;
        }
        if (!currentDestination && s.get() != currentOrigin.get()) {
            currentDestination = s;
            Paint(s.get(), SelectedPointMat);
            return;
        }
    }
}

void PointsController::Unmark() {
    Paint(currentOrigin.get(), NotSelectedMat);
    Paint(currentDestination.get(), NotSelectedMat);
    currentOrigin.reset();
    currentDestination.reset();
}

bool PointsController::CheckExistingLine(const std::string& key) const {
    // Turning the whole string round swaps the two stars as long as each name is a single
    // character: "ab" becomes "ba".
    const std::string reversed(key.rbegin(), key.rend());
    for (const auto& l : LineList)
        if (l == key || l == reversed) return true;
    return false;
}

// Needs both ends to be set. Constellation lines hang from their origin star; in other activities
// they go under CollectionOFLines when there is one, where PoleStarController can hide and show
// them together.
void PointsController::CreateLine() {
    if (!LineRendererObj) return;
    engine::Transform* parent = ExperimentName == kConstellations || !CollectionOFLines
                                    ? currentOrigin->transform()
                                    : CollectionOFLines->transform();
    GameObject* line = engine::Instantiate(LineRendererObj.get(), parent);
    line->SetActive(true);
    currentLine = line;
    if (auto* d = line->GetComponent<DrawLine>()) {
        d->origin = currentOrigin->transform();
        d->destination = currentDestination->transform();
    }
}

// Shows the wrong line for a second, swaps its material three times, and removes it 1.7 seconds
// after the start. The stars are released and handling_ cleared last, so no new pair can begin
// while currentLine is still in use.
engine::Routine PointsController::WaitBeforeDestroy() {
    co_await engine::WaitForSeconds(1);
    auto blink = [this] {
        if (currentLine)
            if (auto* d = currentLine->GetComponent<DrawLine>()) d->ChangeMaterial();
    };
    blink();
    co_await engine::WaitForSeconds(0.2f);
    blink();
    co_await engine::WaitForSeconds(0.2f);
    blink();
    co_await engine::WaitForSeconds(0.3f);
    if (currentLine) engine::Destroy(currentLine.get());
    currentLine.reset();
    EnableButtons();
    Unmark();
    handling_ = false;
}

void PointsController::DisableButton() {
    for (auto& s : PointsOrigin) SetColliders(s.get(), false);
}

void PointsController::EnableButtons() {
    if (ExperimentName == kConstellations && Completed()) return;  // a finished figure stays locked
    for (auto& s : PointsOrigin) SetColliders(s.get(), true);
}

void PointsController::isActivityCompleted() {
    // Only an exact match completes a figure, and only among the constellations; the pole star
    // figure is followed by PoleStarController instead.
    if (static_cast<int>(LineList.size()) != TotalLines || ExperimentName != kConstellations) return;
    DisableButton();
    const std::string name = gameObject()->name;
    // Climbs to the nearest manager at any depth. The name stored there lets ShowFigure show the
    // picture again when the user comes back to this figure.
    for (engine::Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* m = t->gameObject()->GetComponent<ConstellationsManager>()) {
            m->CompletedConstellations.push_back(name);
            break;
        }
    Lab::Bus::TriggerEvent("ActivateImage", name);
    ShowInference(name, name == "GreatBear" ? std::string(kGreatBearDone) + kConstellationDone : kConstellationDone);
    // The tour's leg ends with its first figure joined.
    if (TourOn()) Lab::Bus::TriggerEvent("instructionEnd", std::string(kConstellations));
}

// Outlines the stars of the active figure for four seconds and locks browsing meanwhile, so that
// the figure cannot be changed through those buttons under the glow. StopHint undoes both.
void PointsController::ShowHint() {
    stats = 0;
    if (TourOn()) {
        HideTourHint(HintButton.get());
        ReportStep(mainParent.get(), gameObject()->name);
    }
    if (!ActiveContellation || !ActiveContellation->activeInHierarchy()) return;
    ConstellationsManager* m = nullptr;
    if (engine::Transform* up = transform()->parent()) m = up->gameObject()->GetComponent<ConstellationsManager>();
    engine::Button* next = m ? m->NextButton.get() : nullptr;
    engine::Button* previous = m ? m->PreviousButton.get() : nullptr;
    const bool n = next && next->interactable, p = previous && previous->interactable;
    if (n && p) {
        // stats remembers which buttons were usable: 1 for both, 2 for next alone, 3 for the rest.
        // StopHint reads it, so the two methods must agree on these values.
        stats = 1;
        next->interactable = previous->interactable = false;
    } else if (n) {
        stats = 2;
        next->interactable = false;
    } else {
        stats = 3;
        if (previous) previous->interactable = false;
    }
    // Locked until StopHint ends, so a second hint cannot be started from this button while the
    // first still runs.
    if (HintButton) HintButton->interactable = false;
    if (auto* figure = ActiveContellation->GetComponent<PointsController>())
        for (auto& s : figure->PointsOrigin)
            if (s && s->activeInHierarchy()) Outline(s.get(), true);
    StartCoroutine(StopHint());
}

engine::Routine PointsController::StopHint() {
    co_await engine::WaitForSeconds(4);
    if (ActiveContellation)
        if (auto* figure = ActiveContellation->GetComponent<PointsController>())
            for (auto& s : figure->PointsOrigin) Outline(s.get(), false);
    if (HintButton) HintButton->interactable = true;
    ConstellationsManager* m = nullptr;
    if (engine::Transform* up = transform()->parent()) m = up->gameObject()->GetComponent<ConstellationsManager>();
    if (!m) co_return;
    // The index is checked as well as stats, so a button at the end of the list stays off: with 5
    // figures, next comes back for index 0 to 3 but not for 4.
    if ((stats == 1 || stats == 2) && m->NextButton && m->index < static_cast<int>(m->Constellations.size()) - 1)
        m->NextButton->interactable = true;
    // stats is also 3 when neither button was usable, and there the index test keeps previous off
    // on the first figure.
    if ((stats == 1 || stats == 3) && m->PreviousButton && m->index > 0) m->PreviousButton->interactable = true;
}

// ---- a star -------------------------------------------------------------------------------------

void InteractivePoints::Start() {
    engine::Ref<InteractivePoints> self(this);
    Lab::Bus::StartListening("interact", [self](const std::any& a) { if (self) self->Interact(a); }, this);
}

void InteractivePoints::Interact(const std::any& name) {
    // "interact" reaches every listening star, and the one whose name matches passes it on as
    // "PointClicked". Pressed takes the same route, so pointer presses and bus messages end in the
    // same place.
    if (kit::ArgText(name) == gameObject()->name) Lab::Bus::TriggerEvent("PointClicked", gameObject()->name);
}

// Returns the nearest PointsController above the star, or null when there is none.
PointsController* InteractivePoints::Figure() const {
    for (engine::Transform* up = transform()->parent(); up; up = up->parent())
        if (auto* f = up->gameObject()->GetComponent<PointsController>()) return f;
    return nullptr;
}

void InteractivePoints::OnMouseDown() { Pressed(); }

void InteractivePoints::OnMouseUp() {
    // A drag from this star let go over another star of the figure joins the two.
    GameObject* over = ObjectUnderPointer();
    // Letting go over the same star is a plain click, which OnMouseDown has already handled; going
    // on would count it twice.
    if (!over || over == gameObject()) return;
    auto* other = over->GetComponent<InteractivePoints>();
    if (other && other->Figure() == Figure()) other->Pressed();
}

void InteractivePoints::Pressed() {
    if (TourOn()) count += 1;
    Interact(gameObject()->name);
    // The star named "r" ends the pole star leg of the tour when it is pressed.
    if (TourOn() && gameObject()->name == "r") Lab::Bus::TriggerEvent("instructionEnd", std::string(kPoleStar));
}

// ---- a line -------------------------------------------------------------------------------------

void DrawLine::Start() {
    auto* lr = GetComponent<engine::LineRenderer>();
    if (!lr || !origin || !destination) return;
    lr->SetPosition(0, origin->position());
    // Both ends begin on the origin, so the line has no length until Update draws it out.
    lr->SetPosition(1, origin->position());
    if (mat1) lr->set_material(mat1);
    dist = engine::Vector3::Distance(origin->position(), destination->position());
}

void DrawLine::Update() {
    auto* lr = GetComponent<engine::LineRenderer>();
    if (!lr || !origin || !destination || counter >= dist) return;
    counter += 0.1f / LineDrawSpeed;
    // Positions are read again on each update, so the line keeps to its stars if they move while
    // it is being drawn.
    const engine::Vector3 a = origin->position(), b = destination->position();
    const float t = counter < 1 ? counter : 1;
    lr->SetPosition(0, a);
    lr->SetPosition(1, a + (b - a).normalized() * dist * t);
}

void DrawLine::ChangeMaterial() {
    auto* lr = GetComponent<engine::LineRenderer>();
    if (!lr) return;
    blinked_ = !blinked_;
    // Each call swaps to the other material, so an odd number of calls leaves the line in the
    // opposite one from where it began.
    lr->set_material(blinked_ ? mat2 : mat1);
}

// ---- the constellation browser --------------------------------------------------------------------

std::mt19937& SpawnRandomStars::Random() {
    // One generator with a fixed seed serves all instances: its number sequence is the same on
    // every run, while successive calls within a run carry on along it and give different stars.
    static std::mt19937 random{20240611u};
    return random;
}

void SpawnRandomStars::SpawnRandom() {
    // An empty list would give the distributions below an upper bound of -1, under their lower
    // bound of 0, which the standard does not allow.
    if (spawnees.empty() || spawnpoints.empty()) return;
    std::uniform_int_distribution<int> a(0, static_cast<int>(spawnees.size()) - 1);
    std::uniform_int_distribution<int> b(0, static_cast<int>(spawnpoints.size()) - 1);
    randomInt = a(Random());
    randomIntTwo = b(Random());
    std::uniform_real_distribution<float> u(-1, 1);
    engine::Vector3 p;
    // Draws from a cube and throws away points outside the unit sphere, which spreads stars evenly
    // through the ball: (0.9, 0.9, 0) has a squared length of 1.62 and is drawn again, (0.5, 0.5,
    // 0.5) has 0.75 and stays.
    do p = {u(Random()), u(Random()), u(Random())};
    while (p.sqrMagnitude() > 1);
    GameObject* anchor = spawnpoints[randomIntTwo].get();
    if (!anchor || !spawnees[randomInt]) return;
    RandomVec = anchor->transform()->position() + p * radius;
    GameObject* holder = kit::ChildIfAny(gameObject(), 0);
    GameObject* s = engine::Instantiate(spawnees[randomInt].get(), RandomVec, anchor->transform()->rotation(),
                                        holder ? holder->transform() : transform());
    s->SetActive(true);
}

// Hides all figures before showing the one at index, then sets the pictures to match: a picture
// stays up only if its figure is in CompletedConstellations and its name is the figure's name plus
// "Img".
void ConstellationsManager::ShowFigure() {
    for (auto& c : Constellations) kit::Show(c, false);
    if (index >= 0 && index < static_cast<int>(Constellations.size())) {
        kit::Show(Constellations[index], true);
        if (ConstellationName && Constellations[index]) kit::SetText(ConstellationName.get(), Constellations[index]->name);
    }
    // A figure already joined shows its picture at once.
    const std::string shown = index < static_cast<int>(Constellations.size()) && Constellations[index]
                                  ? Constellations[index]->name
                                  : std::string();
    bool done = false;
    for (const auto& n : CompletedConstellations) done = done || n == shown;
    for (auto& img : ConstellationImage) kit::Show(img, done && img && img->name == shown + "Img");
}

void ConstellationsManager::Start() {
    SetCamera(FixedView({-10, 31, -150}, 65));
    HideSolarSystem();
    if (PreviousButton) PreviousButton->interactable = false;
    ShowFigure();
    engine::Ref<ConstellationsManager> self(this);
    if (NextButton) NextButton->onClick.AddListener([self] { if (self) self->NextConsteollation(); });
    if (PreviousButton) PreviousButton->onClick.AddListener([self] { if (self) self->PreviousConstellation(); });
    Lab::Bus::StartListening("ActivateImage", [self](const std::any& a) { if (self) self->EnableImage(a); }, this);
    CreateStars();
    StartMessage(kConstellationsMessage);
}

void ConstellationsManager::CreateStars() {
    if (!star) return;
    for (int k = 0; k < NumberOfStars; ++k) star->SpawnRandom();
}

void ConstellationsManager::DestroyOldStar() {
    if (!StarHolder) return;
    engine::Transform* t = StarHolder->transform();
    // DestroyImmediate shortens the child list at once, so the loop runs from the end; counting up
    // would skip the child that slides into each freed place.
    for (int k = t->childCount() - 1; k >= 0; --k) engine::World::Current().DestroyImmediate(t->GetChild(k)->gameObject());
}

void ConstellationsManager::NextConsteollation() {
    // Old stars go before new ones come, since clearing afterwards could take the fresh stars away
    // as well.
    DestroyOldStar();
    CreateStars();
    if (PreviousButton) PreviousButton->interactable = true;
    const int last = static_cast<int>(Constellations.size()) - 1;
    // The index stops at the last figure instead of wrapping round. With 5 figures, a press at
    // index 3 moves to 4 and turns the next button off.
    if (index < last) index += 1;
    if (index == last && NextButton) NextButton->interactable = false;
    ShowFigure();
    if (auto* p = InferencePanelSetText::instance.get()) p->FirstClick = false;
    if (TourOn()) {
        HideTourHint(NextButton.get());
        ReportStep(mainParent.get(), gameObject()->name);
    }
}

void ConstellationsManager::PreviousConstellation() {
    DestroyOldStar();
    CreateStars();
    if (NextButton) NextButton->interactable = true;
    if (index > 0) index -= 1;
    if (index == 0 && PreviousButton) PreviousButton->interactable = false;
    ShowFigure();
    if (auto* p = InferencePanelSetText::instance.get()) p->FirstClick = false;
    if (TourOn()) {
        HideTourHint(PreviousButton.get());
        ReportStep(mainParent.get(), gameObject()->name);
    }
}

void ConstellationsManager::EnableImage(const std::any& name) {
    StartCoroutine(Activate(kit::ArgText(name) + "Img"));
}

// The name is taken by value because the caller passes a temporary, which would be gone by the
// time the wait ends. "GreatBear" arrives here as "GreatBearImg".
engine::Routine ConstellationsManager::Activate(std::string picture) {
    co_await engine::WaitForSeconds(1.5f);
    for (auto& img : ConstellationImage)
        if (img && img->name == picture) kit::Show(img, true);
}

// ---- the pole star ------------------------------------------------------------------------------

void PoleStarController::Start() {
    SetCamera(FixedView({-10, 31, -150}, 50));
    HideSolarSystem();
    kit::ShowAll(ObjectPositions, false);
    kit::ShowAll(ArrowPositions, false);
    if (index < static_cast<int>(ObjectPositions.size())) kit::Show(ObjectPositions[index], true);
    if (index < static_cast<int>(ArrowPositions.size())) kit::Show(ArrowPositions[index], true);
    StartMessage(kPoleStarMessage);
}

void PoleStarController::Update() {
    auto* figure = GetComponent<PointsController>();
    // Starts the next stage when the number of joined pairs equals count. waiting_ stays up during
    // the two-second delay, or each further update would start the same stage again.
    if (!figure || waiting_ || static_cast<int>(figure->LineList.size()) != count) return;
    waiting_ = true;
    StartCoroutine(NextPosition());
}

void PoleStarController::DestroyAllChilds(GameObject* parent) {
    if (!parent) return;
    engine::Transform* t = parent->transform();
    for (int k = t->childCount() - 1; k >= 0; --k) engine::Destroy(t->GetChild(k)->gameObject());
}

// Hides the current stage and moves index on. While both lists still have an entry, the next
// object and arrow appear; once either runs out, the closing view shows all objects and lines
// together.
engine::Routine PoleStarController::NextPosition() {
    co_await engine::WaitForSeconds(2);
    auto* figure = GetComponent<PointsController>();
    GameObject* lines = figure ? figure->CollectionOFLines.get() : nullptr;
    const int stages = static_cast<int>(ObjectPositions.size()), arrows = static_cast<int>(ArrowPositions.size());
    if (index < stages) kit::Show(ObjectPositions[index], false);
    if (index < arrows) kit::Show(ArrowPositions[index], false);
    index += 1;
    if (index == 1) ShowInference(kPoleStar, kPoleStarFirst);
    auto drawn = [lines](bool shown) {
        if (!lines) return;
        for (int k = 0; k < lines->transform()->childCount(); ++k)
            lines->transform()->GetChild(k)->gameObject()->SetActive(shown);
    };
    if (index < stages) {
        kit::Show(ObjectPositions[index], true);
        // Lines from earlier stages are hidden, not destroyed, so that the closing view can bring
        // them back with drawn(true). Their keys stay in LineList, which is why count keeps
        // rising.
        drawn(false);
    }
    if (index < arrows && index < stages) {
        if (index > 1) kit::Show(ClockPm, true);
        kit::Show(ArrowPositions[index], true);
    } else {
        drawn(true);
        kit::ShowAll(ObjectPositions, true);
        if (arrows > 3) kit::Show(ArrowPositions[3], true);
        ShowInference(kPoleStar, kPoleStarLast);
    }
    // Two more joined pairs are needed for the next stage. count and waiting_ change with no wait
    // between them, so Update cannot see the lowered flag together with the old count.
    count += 2;
    waiting_ = false;
}

}  // namespace SolarSystem
