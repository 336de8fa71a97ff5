/*
 * Holds the set of outlines to draw and tracks which effect is current. Enabling an effect makes
 * it current and then gathers the live outlines that want showing; after that, outlines add and
 * remove themselves through Instance(). Entries are Refs that turn null when their outline is
 * destroyed, so lookups and counts allow for null ones.
 */
#include "engine/render/OutlineEffect.h"

#include <algorithm>

#include "engine/core/LiveList.h"
#include "engine/render/MeshOutline.h"

namespace engine {

namespace {
Ref<OutlineEffect>& Current() {
    static Ref<OutlineEffect> current;
    return current;
}
}  // namespace

OutlineEffect* OutlineEffect::Instance() { return Current().get(); }

void OutlineEffect::AddOutline(MeshOutline* outline) {
    if (!outline || Contains(outline)) return;
    outlines_.emplace_back(outline);
}

void OutlineEffect::RemoveOutline(MeshOutline* outline) {
    // Sweeps out entries whose outline is gone along with the one asked for.
    std::erase_if(outlines_, [outline](const Ref<MeshOutline>& r) { return !r || r.get() == outline; });
}

bool OutlineEffect::Contains(const MeshOutline* outline) const {
    return std::any_of(outlines_.begin(), outlines_.end(),
                       [outline](const Ref<MeshOutline>& r) { return r == outline; });
}

int OutlineEffect::outlineCount() const {
    return static_cast<int>(std::count_if(outlines_.begin(), outlines_.end(),
                                          [](const Ref<MeshOutline>& r) { return static_cast<bool>(r); }));
}

Color OutlineEffect::GetLineColor(int index) const {
    switch (index) {
        case 1:
            return lineColor1;
        case 2:
            return lineColor2;
        // Every index but 1 and 2 means the first colour, here and in SetLineColor: 7 or -1 gives
        // lineColor0.
        default:
            return lineColor0;
    }
}

void OutlineEffect::SetLineColor(int index, Color c) {
    switch (index) {
        case 1:
            lineColor1 = c;
            break;
        case 2:
            lineColor2 = c;
            break;
        default:
            lineColor0 = c;
            break;
    }
}

void OutlineEffect::OnEnable() {
    Current() = Ref<OutlineEffect>(this);
    // Outlines switched on before the effect came (earlier in the scene, or before the camera
    // got its effect) are drawn from now on.
    for (auto& o : LiveList<MeshOutline>::Snapshot())
        if (o && o->WantsShown()) AddOutline(o.get());
}

void OutlineEffect::OnDisable() {
    // Only the current effect empties the slot: if A is enabled and then B, disabling A leaves B
    // in use.
    if (Current() == this) Current().reset();
}

void OutlineEffect::OnDestroy() {
    if (Current() == this) Current().reset();
}

}  // namespace engine
