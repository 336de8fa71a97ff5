#pragma once
// The Boyle's law reading table (a lab's TableOfReadings on the table's content area): one row per
// reading, rebuilt from the activity's rows each time the panel is shown and removed when it is
// hidden.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit::gaslaw {

class ReadingRow;

class ReadingTable : public engine::Behaviour {
  public:
    std::string bus;
    engine::Ref<ReadingRow> TableEntry;

    void OnEnable() override;
    void OnDisable() override { ClearEntries(); }
    void CreateEntry(float r, float g, float b, float a, const std::vector<double>& data);
    void ClearEntries();
    void UpdateEntry(int entry, const std::vector<double>& data);
};

}  // namespace kit::gaslaw
