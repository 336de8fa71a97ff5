/*
 * Fills the lab's displays from the benches' stored readings. Showing a table makes one row per
 * reading from a template, and each row then makes one cell per value in its Start, so a row's
 * colour and data must be set before Start runs. Hiding the table requests removal of its rows,
 * and the next showing builds them again from the current readings. Insets write their values into
 * existing texts when shown, while the graph follows the shared experiment state on each update.
 */
#include "experiments/physics/elasticity/Readings.h"

#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/elasticity/CraneBenches.h"
#include "experiments/physics/elasticity/YoungsModulus.h"

namespace Elasticity {

std::string TableRow::CellFor(size_t, const Cell& value) const { return value.IsZero() ? std::string() : CellText(value); }

std::string TableRow::Crane(size_t index, const Cell& value) const {
    // A crane row's first cell is the same 1 in every row: under "No." the student reads the lift's
    // place in the table, the row's place among the table's rows.
    if (index == 0) return std::to_string(transform()->GetSiblingIndex() + 1);
    if (index == 1) return MaterialName(static_cast<int>(value.ToDouble()));
    // The qualified call bypasses virtual dispatch. A plain CellFor would reach the crane
    // override, which calls Crane again, and index 2 or above would recurse without end.
    return TableRow::CellFor(index, value);
}

std::string TableEntryTensile::CellFor(size_t index, const Cell& value) const { return Crane(index, value); }

std::string TableEntryShearing::CellFor(size_t index, const Cell& value) const { return Crane(index, value); }

void TableRow::Start() {
    if (auto* img = gameObject()->GetComponent<engine::Image>()) img->color = color;
    if (!dataText) return;
    // Cells are made in the order of the data because UpdateData later pairs value i with child i
    // of the row.
    for (size_t i = 0; i < data.size(); ++i) {
        engine::GameObject* cell = engine::Instantiate(dataText.get(), transform());
        cell->SetActive(true);
        if (std::string text = CellFor(i, data[i]); !text.empty()) kit::SetText(kit::FindTextComponent(cell), text);
    }
}

// Rewrites existing cells and makes none. A zero leaves whatever the cell shows now, so an earlier
// number is not blanked.
void TableRow::UpdateData() {
    auto children = transform()->children();
    for (size_t i = 0; i < data.size() && i < children.size(); ++i)
        if (!data[i].IsZero()) kit::SetText(kit::FindTextComponent(children[i]->gameObject()), CellText(data[i]));
}

void ReadingsTable::OnEnable() {
    for (const auto& row : Rows()) CreateEntry(engine::Color{0.5f, 0.5f, 1, 0.5f}, row);
}

void ReadingsTable::OnDisable() { ClearEntries(); }

void ReadingsTable::CreateEntry(engine::Color color, const std::vector<Cell>& row) {
    if (!TableEntry) return;
    engine::GameObject* copy = engine::Instantiate(TableEntry.get(), transform());
    copy->SetActive(true);
    // The row is found through its base type, so the template decides which CellFor formats the
    // cells.
    if (auto* r = copy->GetComponent<TableRow>()) {
        r->color = color;
        r->data = row;
    }
}

void ReadingsTable::ClearEntries() {
    for (engine::Transform* c : transform()->children()) engine::World::Current().RequestDestroy(c->gameObject());
}

void ReadingsTable::UpdateEntry(int entry, const std::vector<Cell>& row) {
    auto children = transform()->children();
    if (entry < 0 || entry >= static_cast<int>(children.size())) return;
    if (auto* r = children[entry]->gameObject()->GetComponent<TableRow>()) {
        r->data = row;
        r->UpdateData();
    }
}

const std::vector<std::vector<Cell>>& TableOfReadings::Rows() const { return YoungsModulus::tableEntries; }
const std::vector<std::vector<Cell>>& TableOfReadingsTensile::Rows() const { return TensileStress::readings.tableEntries; }
const std::vector<std::vector<Cell>>& TableOfReadingsShearing::Rows() const {
    return ShearingStress::readings.tableEntries;
}

void InsetTexts::OnEnable() {
    const auto values = Values();
    for (size_t i = 0; i < values.size() && i < texts.size(); ++i) kit::SetText(texts[i].get(), values[i]);
}

namespace {
// Only the text gains the power of ten; the number itself is not scaled, so the values must
// already be in units of 10 to the power -11.
std::vector<std::string> Crane(const std::vector<Cell>& values) {
    std::vector<std::string> out;
    for (const Cell& v : values) out.push_back(CellText(v) + " x 10<sup>-11   ");
    return out;
}
std::vector<std::string> Fixed2(const std::vector<float>& values) {
    std::vector<std::string> out;
    for (float v : values) out.push_back(engine::FormatFixed(v, 2));
    return out;
}
}  // namespace

std::vector<std::string> UpdateCraneInsetElongation::Values() const { return Crane(TensileStress::readings.insetValues); }
std::vector<std::string> UpdateCraneInsetShearing::Values() const { return Crane(ShearingStress::readings.insetValues); }
std::vector<std::string> UpdateScaleInset::Values() const { return Fixed2(ScaleValues); }
std::vector<std::string> UpdateScrewGuageInset::Values() const { return Fixed2(ScrewValues); }
std::vector<std::string> UpdateSpherometerInset::Values() const {
    std::vector<std::string> out;
    for (float v : SpheroValues) out.push_back(engine::ToString(v));
    return out;
}

// The flag selects which family of states counts: IronSet gives picture 0 with the flag off and
// nothing with it on.
std::optional<GraphChoice> GraphFor(PSTATE s, bool elongation) {
    if (!elongation) {
        switch (s) {
            case PSTATE::IronSet: return GraphChoice{0, "Iron"};
            case PSTATE::SteelSet: return GraphChoice{1, "Steel"};
            case PSTATE::CopperSet: return GraphChoice{2, "Copper"};
            case PSTATE::NikelSet: return GraphChoice{3, "Nickel"};
            case PSTATE::AlumSet: return GraphChoice{4, "Aluminum"};
            default: return std::nullopt;
        }
    }
    // The elongation machine's second and fourth specimens are rubber and glass.
    switch (s) {
        case PSTATE::ElongationIronSet: return GraphChoice{0, "Iron"};
        case PSTATE::ElongationSteelSet: return GraphChoice{1, "Rubber"};
        case PSTATE::ElongationCopperSet: return GraphChoice{2, "Copper"};
        case PSTATE::ElongationNikelSet: return GraphChoice{3, "Glass"};
        case PSTATE::ElongationAlumSet: return GraphChoice{4, "Aluminum"};
        default: return std::nullopt;
    }
}

void MaterialGraph::Update() {
    auto choice = GraphFor(ExperimentObject::pState, Elongation());
    // States that set no specimen leave the graph untouched, so the last picture and name stay up
    // while the experiment moves on.
    if (!choice) return;
    // The order must match the picture numbers in GraphFor. ElongationSteelSet gives picture 1, so
    // the rubber graph is taken from steelGraph. Pointers avoid copying five shared pointers per
    // update.
    const std::shared_ptr<engine::Sprite>* pictures[5] = {&ironGraph, &steelGraph, &copperGraph, &nikelGraph, &alumGraph};
    if (graphParent)
        if (auto* img = graphParent->GetComponent<engine::Image>(); img && *pictures[choice->picture])
            img->sprite = *pictures[choice->picture];
    kit::SetText(MaterialName.get(), choice->name);
}

}  // namespace Elasticity
