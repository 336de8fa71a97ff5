/*
 * Keeps a line stretched between two objects by copying their positions every frame, and tells the
 * bench when the pour is finished.
 */
#include "experiments/kit/gaslaw/FillLine.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "experiments/kit/gaslaw/BoylesLawApparatus.h"

namespace kit::gaslaw {

void FillLine::Start() {
    // Update writes points 0 and 1, so the line must hold two before it runs.
    if (auto* l = GetComponent<engine::LineRenderer>()) l->set_positionCount(2);
}

void FillLine::Update() {
    auto* l = GetComponent<engine::LineRenderer>();
    if (!l || !pos1 || !pos2) return;
    l->SetPosition(0, pos1->transform()->position());
    l->SetPosition(1, pos2->transform()->position());
}

void FillLine::FinishedFill() {
    if (BoylesLawApparatus* bench = BoylesLawApparatus::Of(bus)) bench->fillmercuryfinish = true;
}

}  // namespace kit::gaslaw
