/*
 * Start builds the row's cells once from data, and UpdateData later rewrites their text in place;
 * both take the wording from CellText. Colour and data have to be set before Start runs, as
 * ReadingTable::CreateEntry does right after it instantiates the row.
 */
#include "experiments/kit/gaslaw/ReadingRow.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/gaslaw/BoylesLawPanel.h"

namespace kit::gaslaw {

const std::vector<ReadingRow::Column>& ReadingRow::Columns() {
    // Δh and P keep their half centimetres: 2.5 reads "2.5", not "3".
    static const std::vector<Column> c = {{125.6656f, 0}, {165.8f, 0}, {251.808f, -1}, {284.3941f, -1},
                                          {144, 2},       {144, 2},    {168.125f, 3}};
    return c;
}

// A column past the known ones gets the shortest form of its number; in the last known column
// 0.0333 reads "0.033".
std::string ReadingRow::CellText(std::size_t column, double value) {
    const auto& c = Columns();
    if (column >= c.size()) return engine::ShortestDouble(value);
    return c[column].decimals < 0 ? DeltahText(value) : engine::FormatFixed(value, c[column].decimals);
}

void ReadingRow::Start() {
    if (auto* img = GetComponent<engine::Image>())
        img->color = engine::Color(color_r, color_g, color_b, color_a);
    if (!dataText) return;
    for (std::size_t k = 0; k < data.size(); ++k) {
        engine::GameObject* cell = engine::Instantiate(dataText.get(), transform());
        cell->SetActive(true);
        if (k < Columns().size())
            if (auto* r = dynamic_cast<engine::RectTransform*>(cell->transform()))
                r->sizeDelta = {Columns()[k].width * cellScale, 68.7f * cellScale};
        SetText(FindTextComponent(cell), CellText(k, data[k]));
    }
}

// Child k has to be cell k. Values beyond the cells built by Start are not shown, and cells beyond
// the data keep their old text.
void ReadingRow::UpdateData() {
    for (std::size_t k = 0; k < data.size() && static_cast<int>(k) < transform()->childCount(); ++k)
        SetText(FindTextComponent(transform()->GetChild(static_cast<int>(k))->gameObject()),
                CellText(k, data[k]));
}

}  // namespace kit::gaslaw
