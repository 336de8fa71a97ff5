// The highlight family: blinking outlines, blinking and pulsing screen images, models tinted under the pointer, grouped mesh outlines, the see-through body.
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshOutline.h"
#include "engine/ui/Image.h"
#include "experiments/kit/highlight/BlinkOutline.h"
#include "experiments/kit/highlight/ImageBlink.h"
#include "experiments/kit/highlight/ImagePulse.h"
#include "experiments/kit/highlight/OutlineGroup.h"
#include "experiments/kit/highlight/PointerTint.h"
#include "experiments/kit/highlight/SeeThroughBody.h"

using engine::Behaviour;
using engine::Class;
using namespace kit;

// Each string is the name a class or member is bound under, separate from its C++ name. A member
// can be renamed in code while its string stays, but changing a string affects whatever refers to
// it.
QUILLET_REGISTER(KitHighlightFamily) {
    // The blink's flag, duration and counters are not bound; a blink is started through
    // BlinkOutlineForSec, which sets them together.
    Class<BlinkOutline, engine::MeshOutline>("kit.BlinkOutline")
        .Field("OutlineWidth", &BlinkOutline::OutlineWidth)
        .Field("outlineColor", &BlinkOutline::outlineColor)
        .Field("maxBlinkValue", &BlinkOutline::maxBlinkValue)
        .Field("drawnWhenSteady", &BlinkOutline::drawnWhenSteady)
        .Method("BlinkOutlineForSec", &BlinkOutline::BlinkOutlineForSec)
        .Method("StopIfBlinking", &BlinkOutline::StopIfBlinking)
        .Method("SetAfterClicked", &BlinkOutline::SetAfterClicked);
    // Awake replaces originalColor with the colour of the image or sprite it finds, so a value set
    // earlier lasts only when there is neither.
    Class<ImageBlink, Behaviour>("kit.ImageBlink")
        .Field("highlightColor", &ImageBlink::highlightColor)
        .Field("originalColor", &ImageBlink::originalColor)
        .Field("blinkInterval", &ImageBlink::blinkInterval)
        .Field("flashingIn", &ImageBlink::flashingIn)
        .Field("targetImage", &ImageBlink::targetImage)
        .Field("currentColor", &ImageBlink::currentColor)
        .Field("tick", &ImageBlink::tick)
        .Method("SetOriginalColor", &ImageBlink::SetOriginalColor);
    // The renderer is not bound, as Start looks it up on the object.
    Class<ModelTint, Behaviour>("kit.ModelTint")
        .Field("startcolor", &ModelTint::startcolor)
        .Field("label", &ModelTint::label);
    // Here rendererd is a material that LeafTint never looks up itself. It has to be set before
    // Awake, which reads startcolor from it.
    Class<LeafTint, Behaviour>("kit.LeafTint")
        .Field("rendererd", &LeafTint::rendererd)
        .Field("startcolor", &LeafTint::startcolor)
        .Field("LeafImages", &LeafTint::LeafImages)
        .Method("ResetTag", &LeafTint::ResetTag);
    // An empty renderer is filled in Awake from the object's own image. The unbound greenStep,
    // alpha and restoresColour keep 20, 255 and true unless code changes them.
    Class<ImagePulse, Behaviour>("kit.ImagePulse")
        .Field("redCol", &ImagePulse::redCol)
        .Field("greenCol", &ImagePulse::greenCol)
        .Field("blueCol", &ImagePulse::blueCol)
        .Field("flashingIn", &ImagePulse::flashingIn)
        .Field("renderer", &ImagePulse::renderer)
        .Field("color", &ImagePulse::color);
    // Filling Outlines keeps Start from searching the object.
    Class<OutlineGroup, Behaviour>("kit.OutlineGroup")
        .Field("Outlines", &OutlineGroup::Outlines)
        .Method("SetEnable", &OutlineGroup::SetEnable)
        .Method("SetDisable", &OutlineGroup::SetDisable);
    // keepsOwnColour is not bound, so it stays false, and the two colours are taken whole, unless
    // code sets it.
    Class<SeeThroughBody, Behaviour>("kit.SeeThroughBody")
        .Field("opaque", &SeeThroughBody::opaque)
        .Field("transparent", &SeeThroughBody::transparent)
        .Method("MakeTransparent", &SeeThroughBody::MakeTransparent)
        .Method("MakeOpaque", &SeeThroughBody::MakeOpaque);
}
