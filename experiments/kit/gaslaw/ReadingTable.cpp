/*
 * Keeps the rows as children of this transform, copied from the TableEntry template and filled
 * from the panel's tableEntries. Enabling clears first and then rebuilds, so showing the table
 * again does not double its rows.
 */
#include "experiments/kit/gaslaw/ReadingTable.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "experiments/kit/gaslaw/BoylesLawPanel.h"
#include "experiments/kit/gaslaw/ReadingRow.h"

namespace kit::gaslaw {

void ReadingTable::OnEnable() {
    ClearEntries();
    if (BoylesLawPanel* panel = BoylesLawPanel::Of(bus))
        for (auto& row : panel->tableEntries) CreateEntry(0.5f, 0.5f, 1, 0.5f, row);
}

void ReadingTable::CreateEntry(float r, float g, float b, float a, const std::vector<double>& data) {
    if (!TableEntry) return;
    engine::GameObject* go = engine::Instantiate(TableEntry->gameObject(), transform());
    go->SetActive(true);
    if (auto* row = go->GetComponent<ReadingRow>()) {
        row->color_r = r;
        row->color_g = g;
        row->color_b = b;
        row->color_a = a;
        row->data = data;
    }
}

// Removes every child, so nothing meant to last can sit under this transform; counting down keeps
// the remaining indexes valid as children go.
void ReadingTable::ClearEntries() {
    for (int k = transform()->childCount() - 1; k >= 0; --k)
        engine::Destroy(transform()->GetChild(k)->gameObject());
}

void ReadingTable::UpdateEntry(int entry, const std::vector<double>& data) {
    // Entry 0 is the second child and -1 the first, hence the shifted bounds.
    if (entry + 1 < 0 || entry + 1 >= transform()->childCount()) return;
    if (auto* row = transform()->GetChild(entry + 1)->GetComponent<ReadingRow>()) {
        row->data = data;
        row->UpdateData();
    }
}

}  // namespace kit::gaslaw
