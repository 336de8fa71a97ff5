// The bench labs' shared base classes.
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bench/Bubbles.h"
#include "experiments/kit/bench/BurnerFlame.h"
#include "experiments/kit/bench/MakeTransparent.h"

using engine::Behaviour;
using engine::Class;

// Ties string names to C++ member pointers for five bench behaviours, with Behaviour given as the
// base of each. The member pointers are checked by the compiler, but the strings are free text, so
// renaming a member leaves its exposed name as it was. The chains declare names and bindings; no
// behaviour object is created or run here.
QUILLET_REGISTER(ChemistryBenchCommon) {
    // The exposed name ChangeMaterial is bound to ChangeMaterialNamed, so the string and the C++
    // name differ here; a search for one does not find the other.
    Class<kit::MakeTransparent, Behaviour>("kit.MakeTransparent")
        .Field("Normal", &kit::MakeTransparent::Normal)
        .Field("Transparent", &kit::MakeTransparent::Transparent)
        .Field("toggleState", &kit::MakeTransparent::toggleState)
        .Field("change", &kit::MakeTransparent::change)
        .Method("ChangeMaterial", &kit::MakeTransparent::ChangeMaterialNamed);
    Class<kit::BurnerFlame, Behaviour>("kit.BurnerFlame")
        .Field("flame", &kit::BurnerFlame::flame)
        .Field("flameSlider", &kit::BurnerFlame::flameSlider)
        .Method("flameSize", &kit::BurnerFlame::flameSize);
    Class<kit::BubbleRelease, Behaviour>("kit.BubbleRelease")
        .Field("bubble", &kit::BubbleRelease::bubble)
        .Field("randomTime", &kit::BubbleRelease::randomTime)
        .Field("minRandomRange", &kit::BubbleRelease::minRandomRange)
        .Field("maxRandomRange", &kit::BubbleRelease::maxRandomRange)
        .Field("seed", &kit::BubbleRelease::seed)
        .Method("BubbleRel", &kit::BubbleRelease::BubbleRel);
    Class<kit::BubbleScript, Behaviour>("kit.BubbleScript")
        .Field("scaleChange", &kit::BubbleScript::scaleChange)
        .Field("maxGrowth", &kit::BubbleScript::maxGrowth)
        .Method("DestroyThis", &kit::BubbleScript::DestroyThis);
    // Registered with its base alone: no field or method is exposed under this name.
    Class<kit::FlameLevel, Behaviour>("kit.FlameLevel");
}
