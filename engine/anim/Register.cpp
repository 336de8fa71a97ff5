// The animation classes as scene data and calls by name see them, and the animation engine.
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HumanoidIK.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneBuilder.h"

namespace engine {

// Ties the names used in scene data to the members behind them. The strings are the keys that
// files contain, so renaming one breaks existing data even though the code still compiles.
QUILLET_REGISTER(EngineAnimation) {
    // A PlayableDirector looks this system up when it wakes and adds itself to it.
    World::RegisterSystemFactory([] { return std::make_unique<AnimationSystem>(); });

    // The names carry no values, so each list has to follow the order of its enumerators. Swapping
    // Paused and Playing in PlayState alone, for example, would make the text "Paused" mean
    // Playing.
    EnumNames<AnimatorConditionMode>({"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"});
    EnumNames<AnimatorUpdateMode>({"Normal", "AnimatePhysics", "UnscaledTime"});
    EnumNames<WrapMode>({"Default", "Once", "Loop", "PingPong", "ClampForever"});
    EnumNames<DirectorWrapMode>({"Hold", "Loop", "None"});
    EnumNames<DirectorUpdateMode>({"GameTime", "UnscaledGameTime", "Manual"});
    EnumNames<PlayState>({"Paused", "Playing"});

    // "functionName" and "function" are two keys for one member, so data may use either.
    Record<AnimationEvent>("AnimationEvent")
        .Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::functionName)
        .Field("function", &AnimationEvent::functionName)
        .Field("argument", &AnimationEvent::argument)
        .Field("intParameter", &AnimationEvent::intParameter)
        .Field("floatParameter", &AnimationEvent::floatParameter)
        .Field("stringParameter", &AnimationEvent::stringParameter)
        .Field("objectReferenceParameter", &AnimationEvent::objectReferenceParameter);
    // "length" and "curves" go through the clip's accessors instead of straight to its members.
    // "loop" and "isLooping" both set the flag that CurveTime reads to choose between wrapping and
    // clamping.
    Record<AnimationClip>("AnimationClip")
        .Property("length", &AnimationClip::GetLength, &AnimationClip::SetLength)
        .Property("curves", &AnimationClip::GetCurves, &AnimationClip::SetCurves)
        .Field("loop", &AnimationClip::isLooping)
        .Field("isLooping", &AnimationClip::isLooping)
        .Field("frameRate", &AnimationClip::frameRate)
        .Field("events", &AnimationClip::events);

    Record<AnimatorCondition>("AnimatorCondition")
        .Field("mode", &AnimatorCondition::mode)
        .Field("parameter", &AnimatorCondition::parameter)
        .Field("threshold", &AnimatorCondition::threshold);
    Record<AnimatorStateTransition>("AnimatorStateTransition")
        .Field("from", &AnimatorStateTransition::from)
        .Field("to", &AnimatorStateTransition::to)
        .Field("conditions", &AnimatorStateTransition::conditions)
        .Field("hasExitTime", &AnimatorStateTransition::hasExitTime)
        .Field("exitTime", &AnimatorStateTransition::exitTime)
        .Field("duration", &AnimatorStateTransition::duration)
        .Field("hasFixedDuration", &AnimatorStateTransition::hasFixedDuration)
        .Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
    // A state can name a clip or carry length, curves, loop and events of its own. Its "curves"
    // key binds directly to the member, unlike the clip's, which uses a setter.
    Record<AnimatorState>("AnimatorState")
        .Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Property("length", &AnimatorState::GetLength, &AnimatorState::SetLength)
        .Field("curves", &AnimatorState::curves)
        .Field("loop", &AnimatorState::loop)
        .Field("speed", &AnimatorState::speed)
        .Field("tag", &AnimatorState::tag)
        .Field("events", &AnimatorState::events);
    Record<AnimatorControllerLayer>("AnimatorControllerLayer")
        .Field("name", &AnimatorControllerLayer::name)
        .Field("defaultState", &AnimatorControllerLayer::defaultState)
        .Field("states", &AnimatorControllerLayer::states)
        .Field("transitions", &AnimatorControllerLayer::transitions);
    Record<AnimatorController>("AnimatorController")
        .Field("layers", &AnimatorController::layers)
        .Field("parameters", &AnimatorController::parameters);

    // A controller or a clip in a file of its own: the same JSON object as inline.
    auto jsonLoader = [](auto made) {
        // The loader keeps its own copy of `made` and calls it once per load, and again when the
        // fields cannot be read. It hands back an asset on every path, so a bad file gives an
        // empty one and a log line instead of null.
        return [made](const std::string& path,
                      const std::optional<std::string>& bytes) -> std::shared_ptr<Asset> {
            auto asset = made();
            asset->path = path;
            // The path stands in as the name until the file supplies one, so an asset that fails
            // to load can still be told apart.
            asset->name = path;
            if (!bytes) {
                Log::Warning("animation asset '" + path + "' was not found");
                return asset;
            }
            Json j;
            std::string error;
            // Valid JSON of another kind, such as a list, is turned down too. The error text may
            // then be empty, which is why the message has a fallback.
            if (!ParseSceneText(*bytes, path, j, error) || !j.is_object()) {
                Log::Error("animation asset '" + path +
                           "': " + (error.empty() ? "expected an object" : error));
                return asset;
            }
            if (j.contains("name") && j["name"].is_string())
                asset->name = j["name"].template get<std::string>();
            // "name" has been dealt with above and is not a registered field of either record, so
            // it is taken out before the fields are read. This also drops a name that is not a
            // string.
            j.erase("name");
            ReadContext ctx;
            // The message for a failed read prints only ctx.error, so the path is handed to the
            // reader here.
            ctx.where = path;
            // Looked up when a file is loaded, by the type `made` creates, so the records above
            // must be registered before the first load. Without a record the asset keeps just its
            // path and name.
            const TypeInfo* t = TypeRegistry::Get().Find(typeid(*asset));
            if (t && !ReadFields(*t, asset.get(), j, ctx)) {
                Log::Error("animation asset " + ctx.error);
                // A failed read may have filled some of the fields already, so that asset is
                // dropped for a new one with default values.
                return made();
            }
            return asset;
        };
    };
    // Loaders are found by asset type. The function passed in decides both what is created and,
    // through typeid, which record reads it.
    Assets::RegisterLoader(typeid(AnimatorController),
                           jsonLoader([] { return std::make_shared<AnimatorController>(); }));
    Assets::RegisterLoader(typeid(AnimationClip),
                           jsonLoader([] { return std::make_shared<AnimationClip>(); }));

    // "controller" is a second key for runtimeAnimatorController. The methods listed can be called
    // by name from an event in scene data.
    Class<Animator, Behaviour>("Animator")
        .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
        .Field("controller", &Animator::runtimeAnimatorController)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Rebind", &Animator::Rebind);
    // The bones and settings are data, while the goals are not: the hooks set those anew in every
    // pass. A limb needs all three of its bones here before SolveLimb will move it.
    Class<HumanoidAvatar, Behaviour>("HumanoidAvatar")
        .Field("iKPass", &HumanoidAvatar::iKPass)
        .Field("leftUpperArm", &HumanoidAvatar::leftUpperArm)
        .Field("leftLowerArm", &HumanoidAvatar::leftLowerArm)
        .Field("leftHand", &HumanoidAvatar::leftHand)
        .Field("rightUpperArm", &HumanoidAvatar::rightUpperArm)
        .Field("rightLowerArm", &HumanoidAvatar::rightLowerArm)
        .Field("rightHand", &HumanoidAvatar::rightHand)
        .Field("leftUpperLeg", &HumanoidAvatar::leftUpperLeg)
        .Field("leftLowerLeg", &HumanoidAvatar::leftLowerLeg)
        .Field("leftFoot", &HumanoidAvatar::leftFoot)
        .Field("rightUpperLeg", &HumanoidAvatar::rightUpperLeg)
        .Field("rightLowerLeg", &HumanoidAvatar::rightLowerLeg)
        .Field("rightFoot", &HumanoidAvatar::rightFoot)
        .Field("head", &HumanoidAvatar::head)
        .Field("lookAtMaxAngle", &HumanoidAvatar::lookAtMaxAngle);
    // The element type of a director's "signals" list, with the calls to make under "onReached".
    Record<TimelineSignal>("TimelineSignal")
        .Field("time", &TimelineSignal::time)
        .Field("onReached", &TimelineSignal::onReached);
    // The cast picks the Stop that takes no arguments, since an overloaded name alone does not
    // tell the template which one is meant.
    Class<Animation, Behaviour>("Animation")
        .Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode)
        .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
    // A first Play starts from "time"; "initialTime" comes in when Stop puts the director back.
    // The three events are fields, so a scene can attach calls to them without code. Evaluate is
    // not among the methods callable by name, and the marks of what has already fired stay
    // private.
    Class<PlayableDirector, Behaviour>("PlayableDirector")
        .Field("duration", &PlayableDirector::duration)
        .Field("initialTime", &PlayableDirector::initialTime)
        .Field("time", &PlayableDirector::time)
        .Field("speed", &PlayableDirector::speed)
        .Field("playOnAwake", &PlayableDirector::playOnAwake)
        .Field("extrapolationMode", &PlayableDirector::extrapolationMode)
        .Field("timeUpdateMode", &PlayableDirector::timeUpdateMode)
        .Field("signals", &PlayableDirector::signals)
        .Field("played", &PlayableDirector::played)
        .Field("paused", &PlayableDirector::paused)
        .Field("stopped", &PlayableDirector::stopped)
        .Method("Play", &PlayableDirector::Play)
        .Method("Pause", &PlayableDirector::Pause)
        .Method("Resume", &PlayableDirector::Resume)
        .Method("Stop", &PlayableDirector::Stop);
}

}  // namespace engine
