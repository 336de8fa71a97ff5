#pragma once
// One row of the reading table (a lab's TableEntry): a cell per value, each sized and formatted by
// its column (`Columns()`).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit::gaslaw {

class ReadingRow : public engine::Behaviour {
  public:
    float color_r = 0.5f, color_g = 0.5f, color_b = 1, color_a = 0.5f;
    std::vector<double> data;
    engine::Ref<engine::GameObject> dataText;  // the cell template
    // The cells' size as a share of their columns' width and height: a table fitted into a panel
    // narrower than its columns shrinks its cells, not its letters.
    float cellScale = 1;

    struct Column {
        float width;
        int decimals;  // -1: Δh, whole or with its one decimal
    };
    // Reading number, 76, Δh, P, V, P x V, 1 / V.
    static const std::vector<Column>& Columns();
    static std::string CellText(std::size_t column, double value);

    void Start() override;
    void UpdateData();
};

}  // namespace kit::gaslaw
