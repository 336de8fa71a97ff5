// The bench labs' shared base classes.
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/bench_common/BurnerFlame.h"
#include "experiments/chemistry/bench_common/EventStopwatch.h"
#include "experiments/chemistry/bench_common/InferencePanel.h"
#include "experiments/chemistry/bench_common/MakeTransparent.h"

using engine::Behaviour;
using engine::Class;

// Ties string names to the members of four shared bench behaviours, each registered with Behaviour
// as its base. The names are plain strings, so renaming a member in C++ leaves its registered name
// as it was.
QUILLET_REGISTER(ChemistryBenchCommon) {
    // StartClock and TimeLapse are bound to the variants that take a string, which wrap it in
    // std::any and so follow the same path as the bus events. bus, startLine and listenWhenCreated
    // are not registered and have to be set in code.
    Class<bench::EventStopwatch, Behaviour>("bench.EventStopwatch")
        .Field("timerText", &bench::EventStopwatch::timerText)
        .Field("timer", &bench::EventStopwatch::timer)
        .Field("speed", &bench::EventStopwatch::speed)
        .Field("Fast", &bench::EventStopwatch::Fast)
        .Field("fastForward", &bench::EventStopwatch::fastForward)
        .Method("StartClock", &bench::EventStopwatch::StartClockNamed)
        .Method("TimeLapse", &bench::EventStopwatch::TimeLapseNamed);
    // SetActiveInference is the only method registered here. The switches notchToggles and
    // threeArgumentSetsFirstClick are left out, so a subclass sets them in code.
    Class<bench::InferencePanel, Behaviour>("bench.InferencePanel")
        .Field("HeadingText", &bench::InferencePanel::HeadingText)
        .Field("MessageText", &bench::InferencePanel::MessageText)
        .Field("UP", &bench::InferencePanel::UP)
        .Field("FirstClick", &bench::InferencePanel::FirstClick)
        .Field("NotchButton", &bench::InferencePanel::NotchButton)
        .Method("SetActiveInference", &bench::InferencePanel::SetActiveInference);
    // As with the stopwatch, the registered name ChangeMaterial differs from the member it calls.
    Class<bench::MakeTransparent, Behaviour>("bench.MakeTransparent")
        .Field("Normal", &bench::MakeTransparent::Normal)
        .Field("Transparent", &bench::MakeTransparent::Transparent)
        .Field("toggleState", &bench::MakeTransparent::toggleState)
        .Field("change", &bench::MakeTransparent::change)
        .Method("ChangeMaterial", &bench::MakeTransparent::ChangeMaterialNamed);
    Class<bench::BurnerFlame, Behaviour>("bench.BurnerFlame")
        .Field("flame", &bench::BurnerFlame::flame)
        .Field("flameSlider", &bench::BurnerFlame::flameSlider)
        .Method("flameSize", &bench::BurnerFlame::flameSize);
}
