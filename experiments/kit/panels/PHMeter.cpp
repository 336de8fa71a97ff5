/*
 * Rewrites the text every frame, so 7 reads "7.0"; without one it skips.
 */
#include "experiments/kit/panels/PHMeter.h"

#include "engine/core/NumberText.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

void PHMeter::Update() {
    if (value) SetText(value.get(), engine::FormatFixed(phValue, 1));
}

}  // namespace kit
