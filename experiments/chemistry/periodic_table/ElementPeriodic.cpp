/*
 * Fills a card from its element record and runs its trip to the camera and back. The generator's
 * ActiveElement is the state the cards share: a press starts UpdateActive and then changes it, and
 * the routine of the card that was open sees the change and closes itself. SetOpened keeps the
 * nucleus, the open face and the details panel in step. SetFromElementData must run before a press
 * can open the card, since a card with an empty symbol is ignored.
 */
#include "experiments/chemistry/periodic_table/ElementPeriodic.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/periodic_table/Atom.h"
#include "experiments/chemistry/periodic_table/ElementDetails.h"
#include "experiments/chemistry/periodic_table/PeriodicTableGenerator.h"
#include "experiments/chemistry/periodic_table/PresentToPlayerPeriodic.h"
#include "experiments/chemistry/periodic_table/UIManager.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/NumberFormat.h"

namespace PeriodicTable {

namespace {

// An element record's number ("26"); anything else counts as none.
int WholeNumber(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole string has to be consumed, so "26a", " 26", "-3", an empty text and a number too
    // large for int all give 0.
    return error == std::errc() && end == text.data() + text.size() && value > 0 ? value : 0;
}

// The table's camera looks at the whole table with this field of view; a zoomed view is put back
// to it first.
constexpr float kTableFieldOfView = 52;

// Stray blanks around a category would otherwise make its lookup in the material table fail; a
// text of blanks alone becomes empty.
std::string Trim(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    const auto b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

}  // namespace

ElementPeriodic* ElementPeriodic::ActiveElement() {
    auto* gen = PeriodicTableGenerator::instance.get();
    // Null both when there is no generator and when no card is active, so callers can't tell the
    // two apart.
    return gen ? gen->ActiveElement.get() : nullptr;
}

void ElementPeriodic::Start() {
    if (BoxRenderer) BoxRenderer->set_enabled(true);
    if (!present) present = GetComponent<PresentToPlayerPeriodic>();
    // A resting card shows no nucleus: it grows in when the card opens.
    if (Atom) Atom->Collapse = true;
}

void ElementPeriodic::SetFromElementData(const ElementData& d, CategoryTable& table) {
    if (d.name.empty()) engine::Log::Info("data number : " + d.number);
    data = d;
    kit::SetText(ElementNumber.get(), d.number);
    kit::SetText(ElementName.get(), d.symbol);
    nameDetail = d.name;
    description = d.summary;
    atomicNumber = d.number;
    atomicWeight = kit::FormatGeneral(d.atomic_mass);
    meltingPoint = kit::FormatGeneral(d.melt);
    // A zero is also what a missing key leaves in the record, so it is shown as unknown and not as
    // a temperature.
    if (meltingPoint == "0") meltingPoint = "Unknown";
    boilingPoint = std::to_string(d.boil);
    if (boilingPoint == "0") boilingPoint = "Unknown";

    const std::string category = Trim(d.category);
    auto dim = table.find(category);
    if (dim == table.end() || !dim->second) {
        engine::Log::Warning("Couldn't find " + category + " in element " + d.name);
    } else {
        dimMaterial = dim->second;
        // The first card of a category creates the entry and later ones share it: "noble gas"
        // finds its brighter copy under "noble gas highlight". Inserting into a std::map leaves
        // dim valid, so it can still be used after this line.
        auto& highlight = table[category + " highlight"];
        if (!highlight) {
            highlight = std::make_shared<engine::Material>(*dimMaterial);
            highlight->name = dimMaterial->name + " highlight";
            const engine::Color c = dimMaterial->color();
            // A channel of 0.4 becomes 0.6; the copy made above keeps the dim material's own
            // colour unchanged.
            highlight->set_color({c.r * 1.5f, c.g * 1.5f, c.b * 1.5f, c.a * 1.5f});
        }
        highlightMaterial = highlight;
        Dim();
    }

    if (Atom) {
        Atom->NumElectrons = d.number;
        // The nucleus a student reads beside "Its atomic number, 26, is the number of protons": as
        // many protons as the atomic number, and the rest of the mass (to the nearest whole) neutrons.
        const int protons = WholeNumber(d.number);
        Atom->NumProtons = protons;
        // Iron, with mass 55.845 and number 26, gives 56 - 26 = 30 neutrons. The floor at 0 covers
        // a record with a number but no mass.
        Atom->NumNeutrons = std::max(0, static_cast<int>(std::lround(d.atomic_mass)) - protons);
        // A nucleus's radius grows as the cube root of its mass, as real nuclei do: grown with the
        // mass itself, uranium's covered the open face, the buttons and the table beside it.
        Atom->Radius = NucleusRadius(d.atomic_mass);
    }
    if (BoxRenderer) BoxRenderer->set_enabled(false);
    // OnMouseDown later recognises hydrogen by this name, so renaming the parent would change
    // which guidance step is reported.
    if (auto* parent = transform()->parent()) parent->gameObject()->name = d.name;
}

void ElementPeriodic::Open() {
    // A card already on its way or out ignores the call, so a second UpdateActive doesn't run
    // beside the first.
    if (present && present->Presenting()) return;
    StartCoroutine(UpdateActive());
}

void ElementPeriodic::SetActiveElement() {
    if (auto* gen = PeriodicTableGenerator::instance.get()) gen->ActiveElement = this;
}

void ElementPeriodic::SetActiveElement(engine::GameObject* obj) {
    auto* gen = PeriodicTableGenerator::instance.get();
    if (!gen) return;
    // The collider may sit on the card's object or above it, so children are searched too. An
    // object without a card, or null, clears the active element and thereby closes the open card.
    ElementPeriodic* card = obj ? obj->GetComponent<ElementPeriodic>() : nullptr;
    if (!card && obj) card = obj->GetComponentInChildren<ElementPeriodic>();
    gen->ActiveElement = card;
}

void ElementPeriodic::ResetActiveElement() {
    // Clears whichever card is active, not just this one.
    if (auto* gen = PeriodicTableGenerator::instance.get()) gen->ActiveElement = nullptr;
}

void ElementPeriodic::ReturnElementAnnimation() {
    SetOpened(false);
    if (present) present->Return();
}

void ElementPeriodic::Paint(const std::shared_ptr<engine::Material>& m) {
    // The active card keeps its present material, so pointer highlights don't recolour it while it
    // is open.
    if (!m || ActiveElement() == this) return;
    for (auto& side : PanelSides)
        if (side) side->set_sharedMaterial(m);
    for (auto* r : {PanelBack.get(), PanelFront.get(), BoxRenderer.get()})
        if (r) r->set_sharedMaterial(m);
}

void ElementPeriodic::Highlight() { Paint(highlightMaterial); }
void ElementPeriodic::Dim() { Paint(dimMaterial); }

std::string ElementPeriodic::NucleusLine() const {
    const int p = Atom ? Atom->NumProtons : 0, n = Atom ? Atom->NumNeutrons : 0;
    return "Nucleus: " + std::to_string(p) + (p == 1 ? " proton" : " protons") + " (red), " + std::to_string(n) +
           (n == 1 ? " neutron" : " neutrons") + " (blue)";
}

void ElementPeriodic::SetOpened(bool on) {
    opened = on;
    // Clearing Collapse lets the nucleus grow in; setting it shrinks the nucleus again.
    if (Atom) Atom->Collapse = !on;
    kit::Show(openFace.get(), on);
    auto* details = ElementDetails::instance.get();
    if (!details) return;
    // The panel is shared, so a closing card hides it only if no other card has taken it over. If
    // A closes while B is active but still flying, B isn't opened yet and the panel hides until B
    // arrives; if B is already open, its texts stay.
    if (on)
        details->ShowCard(*this);
    else if (ElementPeriodic* other = ActiveElement(); !other || other == this || !other->opened)
        details->Hide();
}

void ElementPeriodic::OnMouseDown() {
    // The cards answer only on the table screen.
    if (auto* ui = UIManager::instance.get(); ui && !ui->isMenuScreen) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // While the view is zoomed, a press only restores the camera and opens nothing; the next press
    // acts on a card. The exact float comparison holds because the same constant is assigned
    // below.
    if (cam->fieldOfView != kTableFieldOfView) {
        cam->transform()->SetPosition({0, 0, 0});
        cam->fieldOfView = kTableFieldOfView;
        return;
    }
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit) || !hit.collider) {
        ReturnElementAnnimation();
        return;
    }
    if (kit::GetText(ElementName.get()).empty()) return;
    Open();
    engine::GameObject* hitObject = hit.collider->gameObject();
    // UpdateActive closes its card as soon as another is active, so this has to be set before the
    // flight started by Open ends.
    SetActiveElement(hitObject);
    engine::Transform* hitParent = hitObject->transform()->parent();
    const bool hydrogen = hitParent && hitParent->gameObject()->name == "Hydrogen";
    kit::ReportStep(hydrogen ? kOpenHydrogenStep : kOpenElementStep);
    if (hydrogen) UIManager::CardDone(kHydrogenCard);
}

engine::Routine ElementPeriodic::UpdateActive() {
    if (!present) co_return;
    present->Present();
    while (!present->InPosition()) co_await engine::NextFrame();
    // Opens only on arrival, so the face and details don't show during the flight.
    SetOpened(true);
    while (ActiveElement() == this) co_await engine::NextFrame();
    // Reached when the close button clears the active element or a press makes another card
    // active.
    SetOpened(false);
    co_await engine::WaitForSeconds(0.66f);
    present->Return();
    // Paint refuses the active card, so the dim material can go back on only now that the card has
    // given up that place.
    Dim();
}

}  // namespace PeriodicTable
