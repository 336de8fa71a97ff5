/*
 * Describes the effect components to the engine's reflection layer, pairing string names with enum
 * values, fields, a property and methods. The strings are separate from the C++ identifiers, so
 * renaming a member does not rename its entry.
 */
#include "engine/assets/Mesh.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TMP_FontAsset.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeshProUGUI.h"
#include "framework/effects/ChangeContexualFonts.h"
#include "framework/effects/ChangingScreenTextFont.h"
#include "framework/effects/MeshOutlineHighlight.h"
#include "framework/effects/SelectableHighlighter.h"
#include "framework/effects/TypeWriterEffect.h"

using namespace framework;

QUILLET_REGISTER(FrameworkEffects) {
    // Names are matched to enumerators by position alone, so a new or moved Mode needs the same
    // change here.
    engine::EnumNames<MeshOutlineHighlight::Mode>(
        {"OutlineAll", "OutlineVisible", "OutlineHidden", "OutlineAndSilhouette", "SilhouetteOnly"});
    // bakeValues below is a list of this record.
    engine::Record<ListVector3>("ListVector3").Field("data", &ListVector3::data);
    using M = MeshOutlineHighlight;
    // The renderer list and the two material instances are left out: Initialise rebuilds them for
    // each blink. outlineWidth appears twice, as a plain field and as the OutlineWidth property
    // that goes through the accessors.
    engine::Class<M, engine::Behaviour>("MeshOutlineHighlight")
        .Field("currentOutlineObject", &M::currentOutlineObject)
        .Field("previousOutlinedObject", &M::previousOutlinedObject)
        .Field("maskMaterial", &M::maskMaterial)
        .Field("fillMaterial", &M::fillMaterial)
        .Field("outlineMode", &M::outlineMode)
        .Field("outlineColor", &M::outlineColor)
        .Field("outlineWidth", &M::outlineWidth)
        .Field("precomputeOutline", &M::precomputeOutline)
        .Field("bakeKeys", &M::bakeKeys)
        .Field("bakeValues", &M::bakeValues)
        .Field("blinkOutline", &M::blinkOutline)
        .Field("blinkDuration", &M::blinkDuration)
        .Field("durationCounter", &M::durationCounter)
        .Field("maxBlinkValue", &M::maxBlinkValue)
        .Property("OutlineWidth", &M::OutlineWidth, &M::SetOutlineWidth)
        .Method("StartBlinkingTransformMeshes", &M::StartBlinkingTransformMeshes)
        .Method("StopIfBlinking", &M::StopIfBlinking);
    // Same order as the EffectType enumerators.
    engine::EnumNames<SelectableHighlighter::EffectType>({"ChangeColor", "ChangeAlpha"});
    using S = SelectableHighlighter;
    // The running state, such as tempAlpha, the saved colour and isHighlighting, is not listed;
    // only the settings, the two references and the start and stop methods are.
    engine::Class<S, engine::Behaviour>("SelectableHighlighter")
        .Field("effetType", &S::effetType)
        .Field("targetColor", &S::targetColor)
        .Field("speed", &S::speed)
        .Field("selectableToHighlight", &S::selectableToHighlight)
        .Field("selectableImageComp", &S::selectableImageComp)
        .Field("minAlpha", &S::minAlpha)
        .Field("maxAlpha", &S::maxAlpha)
        .Method("StartHighlighting", &S::StartHighlighting)
        .Method("StopHighlighting", &S::StopHighlighting);
    engine::Class<ChangeContexualFonts, engine::Behaviour>("ChangeContexualFonts")
        .Field("fontToSet", &ChangeContexualFonts::fontToSet)
        .Field("textArray", &ChangeContexualFonts::textArray);
    // No fields are listed, since Start fills both members itself.
    engine::Class<ChangingScreenTextFont, engine::Behaviour>("ChangingScreenTextFont");
    // currentText is left out because ShowText recomputes it at every step; fullText is listed,
    // yet Start replaces it when the object has a Text.
    engine::Class<TypeWriterEffect, engine::Behaviour>("TypeWriterEffect")
        .Field("delay", &TypeWriterEffect::delay)
        .Field("fullText", &TypeWriterEffect::fullText);
}
