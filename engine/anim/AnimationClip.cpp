/*
 * Carries a clip's events from scene data to the method calls they make. The codec turns an
 * event's argument into a typed value or an object reference, and Argument() later picks what the
 * method gets. AddEvent keeps the list in time order, and FireClipEvents walks it for the span of
 * time a player has moved over, sending the events inside that span to the receiver.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/Codec.h"

namespace engine {

Arg AnimationEventArgument::Get() const {
    if (isObject) return Arg(object.get());
    return value;
}

bool Codec<AnimationEventArgument>::Read(const Json& j, AnimationEventArgument& a, ReadContext& ctx) {
    a = {};
    if (j.is_null()) return true;
    // Integers are tested before numbers in general, since is_number() holds for both: 3 arrives
    // as an int, 0.5 as a float.
    if (j.is_boolean())
        a.value = Arg(j.get<bool>());
    else if (j.is_number_integer())
        a.value = Arg(j.get<int>());
    else if (j.is_number())
        a.value = Arg(j.get<float>());
    else if (j.is_string())
        a.value = Arg(j.get<std::string>());
    else if (j.is_object()) {
        bool ok = true;
        Object* o = ResolveRef(j, ctx, ok);
        if (!ok) return false;
        a.object = o;
        a.isObject = true;
    } else {
        return ctx.Fail("expected a number, a text, true or false, or a reference");
    }
    return true;
}

Json Codec<AnimationEventArgument>::Write(const AnimationEventArgument& a, WriteContext& ctx) {
    if (a.isObject) return a.object ? ctx.refOf(a.object.get()) : Json();
    switch (a.value.kind()) {
        case ArgKind::Int:
            return std::get<int>(a.value.value);
        case ArgKind::Float:
            return std::get<float>(a.value.value);
        case ArgKind::String:
            return std::get<std::string>(a.value.value);
        case ArgKind::Bool:
            return std::get<bool>(a.value.value);
        default:
            return Json();
    }
}

bool Codec<AnimationEventArgument>::Copy(const AnimationEventArgument& from, AnimationEventArgument& to,
                                         CopyContext& ctx) {
    to = {};
    if (from.isObject) {
        // An object left out of the copy, or gone, reads back as no argument at all.
        if (Object* o = from.object ? ctx.Map(from.object.get()) : nullptr) {
            to.object = o;
            to.isObject = true;
        }
    } else if (!from.value.empty() && from.value.kind() != ArgKind::Object) {
        // A raw object pointer in `value` is left behind: only `object` goes through ctx.Map to
        // reach its counterpart in the copy.
        to.value = from.value;
    }
    return true;
}

// A floatParameter of 0 counts as unset, so with no other parameter set the method gets
// intParameter, an int 0 by default, and not an empty argument.
Arg AnimationEvent::Argument() const {
    if (argument.isObject || !argument.value.empty()) return argument.Get();
    if (objectReferenceParameter) return Arg(objectReferenceParameter.get());
    if (!stringParameter.empty()) return Arg(stringParameter);
    if (floatParameter != 0) return Arg(floatParameter);
    return Arg(intParameter);
}

void AnimationClip::AddEvent(const AnimationEvent& e) {
    // upper_bound puts an event after those with the same time, so ties fire in the order they
    // were added. It needs `events` sorted already.
    auto pos = std::upper_bound(events.begin(), events.end(), e.time,
                                [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(pos, e);
}

void AnimationClip::SetCurves(std::vector<AnimationCurve> list) {
    curves = std::move(list);
    // An explicit length wins whichever setter runs first. Curves whose only keys are at 0 leave
    // the length alone, so it does not drop to zero.
    if (!lengthGiven_ && LastKeyTime(curves) > 0) length = LastKeyTime(curves);
}

namespace detail {

void FireClipEvents(const AnimationClip& clip, GameObject* receiver, float from, float to,
                    bool inclusiveStart, const std::function<bool()>& stillValid) {
    FireClipEvents(clip, clip.isLooping, receiver, from, to, inclusiveStart, stillValid);
}

void FireClipEvents(const AnimationClip& clip, bool looping, GameObject* receiver, float from, float to,
                    bool inclusiveStart, const std::function<bool()>& stillValid) {
    if (clip.events.empty() || !receiver || to < from) return;
    Ref<GameObject> go(receiver);
    const float len = clip.length;
    const bool loop = looping && len > 0;
    // Occurrences in time order: pass by pass, event by event.
    int firstPass = loop ? static_cast<int>(std::floor(from / len)) : 0;
    int lastPass = loop ? static_cast<int>(std::floor(to / len)) : 0;
    lastPass = std::min(lastPass, firstPass + 1000);   // a huge step does not call events without end
    std::vector<AnimationEvent> events = clip.events;  // an event may add events
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& e : events) {
            // Times run on across passes instead of wrapping. With len 2, from 1.5 and to 4.5,
            // passes 0 to 2 put an event at 0.5 on 0.5, 2.5 and 4.5, and the last two fire.
            float at = loop ? static_cast<float>(pass) * len + std::clamp(e.time, 0.f, len) : e.time;
            // The start is normally left out and the end taken in, so an event on the border of
            // two steps fires once.
            bool after = at > from || (inclusiveStart && at >= from);
            if (!after || at > to) continue;
            if (!go) return;
            go->SendMessage(e.functionName, e.Argument());
            if (!stillValid()) return;
        }
    }
}

}  // namespace detail

}  // namespace engine
