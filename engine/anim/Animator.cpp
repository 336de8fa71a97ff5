/*
 * Runs a controller's states as one small state machine per layer, each with a current state, its
 * clip time and, during a blend, a next state with its own time. Each step moves the clip times
 * on, fires the clip events passed, then either advances the blend or looks for a transition, and
 * last writes the curves' values. Calls that start a state go through Enter or BeginTransition,
 * which raise the layer's generation. Event handlers may play states, swap the controller or
 * destroy the animator in the middle of a step, so the step compares generation and bind count
 * after events before it goes on. Binding is lazy: public calls first check that the layers and
 * parameters belong to the controller now set.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// The clip's length wins over the state's, since a state without a given length takes its clip's
// length from the curves' last key.
float ClipLength(const AnimatorState& s) { return s.motion ? s.motion->length : s.length; }
// Not wrapped: 3 s into a 2 s clip gives 1.5. A clip without length counts as played through once,
// which also avoids a division by zero.
float NormalizedOf(const AnimatorState& s, float time) {
    float len = ClipLength(s);
    return len > 0 ? time / len : 1.f;
}
}  // namespace

void Animator::Awake() {
    if (!registered_) {
        registered_ = true;
        if (auto* sys = AnimationSystem::Find()) sys->Add(this);
    }
    EnsureBound();
}

// Covers an enable that comes before Awake. The flag set there keeps the animator from being added
// to the engine twice.
void Animator::OnEnable() {
    if (!registered_) Awake();
    if (rebindOnEnable_) {
        rebindOnEnable_ = false;
        Rebind();
    }
}

// The reset waits for the next OnEnable, so the states and parameters can still be read while the
// animator is off.
void Animator::OnDisable() {
    if (!keepAnimatorStateOnDisable) rebindOnEnable_ = true;
}

// Compares controller pointers, so a newly assigned controller takes effect at the next call that
// gets here, while edits inside the bound controller do not cause a rebind.
void Animator::EnsureBound() const {
    if (bound_ != runtimeAnimatorController.get()) Bind();
}

// Rebuilds parameters and layers from the controller's defaults. Every pointer or reference into
// params_ or layers_ is dead afterwards, and bindCount_ is how a running Update notices. Without a
// controller both lists stay empty.
void Animator::Bind() const {
    bound_ = runtimeAnimatorController.get();
    ++bindCount_;
    params_.clear();
    layers_.clear();
    if (!runtimeAnimatorController) return;
    runtimeAnimatorController->Prepare();
    for (auto& p : runtimeAnimatorController->parameters)
        params_.push_back({p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    auto& layers = runtimeAnimatorController->layers;
    layers_.resize(layers.size());
    for (size_t l = 0; l < layers.size(); ++l) {
        // Starts from the first state, or -1 for a layer without states, and the loop replaces it
        // when defaultState matches a name. An empty or unknown defaultState therefore gives state
        // 0.
        int idx = layers[l].states.empty() ? -1 : 0;
        for (size_t s = 0; s < layers[l].states.size(); ++s)
            if (layers[l].states[s].name == layers[l].defaultState) idx = static_cast<int>(s);
        Enter(static_cast<int>(l), idx, 0);
    }
}

void Animator::Rebind() { Bind(); }

// Takes seconds of clip time, not a normalized time, and drops any blend under way. Raising the
// generation tells a step in progress that its state was replaced.
void Animator::Enter(int layer, int state, float time) const {
    LayerState& ls = layers_[layer];
    ls.state = state;
    ls.time = std::max(0.f, time);
    ls.fresh = true;
    ls.next = -1;
    ++ls.generation;
}

// The current state stays in place and keeps playing; the new one becomes next. A blend already
// under way loses its target to the new one, and its captured start values are cleared with it.
// Without a duration or a state to blend from, this is a plain Enter.
void Animator::BeginTransition(int layer, int state, float time, float seconds) {
    LayerState& ls = layers_[layer];
    if (seconds <= 0 || ls.state < 0) return Enter(layer, state, time);
    ls.next = state;
    ls.nextTime = std::max(0.f, time);
    ls.nextFresh = true;
    ls.fadeElapsed = 0;
    ls.fadeDuration = seconds;
    ls.fadeStart.Clear();
    ++ls.generation;
}

// Accepts "Run" as well as "Base Layer.Run". A negative layer searches them all in order and the
// first match wins. The caller must have checked that there is a controller.
bool Animator::FindState(const std::string& stateName, int layer, int& foundLayer, int& foundState) const {
    auto& layers = runtimeAnimatorController->layers;
    for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
        if (layer >= 0 && l != layer) continue;
        auto& states = layers[l].states;
        for (int s = 0; s < static_cast<int>(states.size()); ++s) {
            if (states[s].name != stateName && layers[l].name + "." + states[s].name != stateName) continue;
            foundLayer = l;
            foundState = s;
            return true;
        }
    }
    return false;
}

// Null for a layer index out of range or a layer without a state. It binds first, so after a
// non-null result the caller may index layers_ directly.
const AnimatorState* Animator::StateOf(int layer) const {
    EnsureBound();
    if (layer < 0 || layer >= static_cast<int>(layers_.size()) || layers_[layer].state < 0) return nullptr;
    return &runtimeAnimatorController->layers[layer].states[layers_[layer].state];
}

// Real seconds of one pass: a 1 s clip at speed 2 or -2 takes 0.5 s. At speed 0 the clip's own
// length stands in, to avoid dividing by zero.
float Animator::StateLength(const AnimatorState& s) const {
    float sp = std::fabs(s.speed);
    return sp > 0 ? ClipLength(s) / sp : ClipLength(s);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    EnsureBound();
    if (!runtimeAnimatorController) {
        Log::Warning("Animator on '" + gameObject()->name + "' has no controller to play '" + stateName +
                     "'");
        return;
    }
    int l = -1, s = -1;
    if (!FindState(stateName, layer, l, s)) {
        Log::Warning("Animator on '" + gameObject()->name + "': state '" + stateName +
                     "' could not be found");
        return;
    }
    LayerState& ls = layers_[l];
    // An explicit time restarts the state even if it is playing: 0.5 in a 2 s clip enters at 1 s.
    // With kKeepTime, a state that is already current and not blending is left alone.
    if (normalizedTime != kKeepTime) {
        Enter(l, s, normalizedTime * ClipLength(runtimeAnimatorController->layers[l].states[s]));
    } else if (ls.next == s) {
        Enter(l, s, ls.nextTime);  // the blend ends at once, the state goes on
        // Enter marks the state fresh, but its start events may already have fired during the
        // blend. Restoring the flag keeps them from firing twice.
        ls.fresh = ls.nextFresh;
    } else if (ls.state != s || ls.next >= 0) {
        // Also reached when the current state is asked for during a blend to another one: the
        // blend is dropped and the state starts over.
        Enter(l, s, 0);
    }
}

void Animator::PlayInFixedTime(const std::string& stateName, int layer, float fixedTime) {
    if (fixedTime == kKeepTime) return Play(stateName, layer, kKeepTime);
    EnsureBound();
    if (!runtimeAnimatorController) return Play(stateName, layer, 0);
    for (int l = 0; l < static_cast<int>(runtimeAnimatorController->layers.size()); ++l) {
        if (layer >= 0 && l != layer) continue;
        if (auto* s = runtimeAnimatorController->layers[l].FindState(stateName)) {
            float len = ClipLength(*s);
            // Play multiplies by the clip length again, so 1 s in a 4 s clip travels as 0.25.
            // Passing l instead of layer makes Play use the layer whose length was read.
            return Play(stateName, l, len > 0 ? fixedTime / len : 0);
        }
    }
    Play(stateName, layer, 0);
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    EnsureBound();
    int l = -1, s = -1;
    // The order matters: l is a valid index once FindState has succeeded. Play handles the
    // failures and logs them.
    if (!runtimeAnimatorController || !FindState(stateName, layer, l, s) || layers_[l].state < 0)
        return Play(stateName, layer, normalizedTimeOffset);
    const auto& states = runtimeAnimatorController->layers[l].states;
    // The duration counts in lengths of the current state at its speed: 0.25 of a state lasting 2
    // s is 0.5 s. The offset counts in the target's clip length without its speed, because layer
    // times are clip times.
    float seconds = normalizedTransitionDuration * StateLength(states[layers_[l].state]);
    float offset = normalizedTimeOffset == kKeepTime ? 0.f : normalizedTimeOffset * ClipLength(states[s]);
    CrossFadeInFixedTime(stateName, seconds, l, offset);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    EnsureBound();
    int l = -1, s = -1;
    if (fixedTransitionDuration <= 0 || !runtimeAnimatorController || !FindState(stateName, layer, l, s))
        return PlayInFixedTime(stateName, layer, fixedTimeOffset);
    const LayerState& ls = layers_[l];
    if (fixedTimeOffset == kKeepTime && ls.state == s && ls.next < 0) return;  // already playing
    BeginTransition(l, s, fixedTimeOffset == kKeepTime ? 0.f : fixedTimeOffset, fixedTransitionDuration);
}

// A null op makes the lookup silent. The pointer returned leads into params_ and holds until the
// next Bind.
Animator::Param* Animator::FindParam(const std::string& n, const char* op) const {
    EnsureBound();
    for (auto& p : params_)
        if (p.name == n) return &p;
    if (op)
        Log::Warning(std::string("Animator on '") + (gameObject() ? gameObject()->name : std::string()) +
                     "': " + op + ": parameter '" + n + "' does not exist");
    return nullptr;
}

void Animator::SetTrigger(const std::string& n) {
    if (auto* p = FindParam(n, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(const std::string& n) {
    if (auto* p = FindParam(n, "ResetTrigger")) p->b = false;
}
void Animator::SetBool(const std::string& n, bool v) {
    if (auto* p = FindParam(n, "SetBool")) p->b = v;
}
bool Animator::GetBool(const std::string& n) const {
    auto* p = FindParam(n, "GetBool");
    return p && p->b;
}
void Animator::SetInteger(const std::string& n, int v) {
    if (auto* p = FindParam(n, "SetInteger")) p->i = v;
}
int Animator::GetInteger(const std::string& n) const {
    auto* p = FindParam(n, "GetInteger");
    return p ? p->i : 0;
}
void Animator::SetFloat(const std::string& n, float v) {
    if (auto* p = FindParam(n, "SetFloat")) p->f = v;
}
float Animator::GetFloat(const std::string& n) const {
    auto* p = FindParam(n, "GetFloat");
    return p ? p->f : 0.f;
}
bool Animator::HasParameter(const std::string& n) const { return FindParam(n, nullptr) != nullptr; }

// A condition on an unknown parameter fails in every mode, IfNot included. Bools and triggers are
// both read from b for If and IfNot.
bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    const Param* p = FindParam(c.parameter, nullptr);
    if (!p) return false;
    using T = AnimatorControllerParameterType;
    float value = p->type == T::Float ? p->f : static_cast<float>(p->i);
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return p->type == T::Float ? p->f != 0 : (p->type == T::Int ? p->i != 0 : p->b);
        case AnimatorConditionMode::IfNot:
            return p->type == T::Float ? p->f == 0 : (p->type == T::Int ? p->i == 0 : !p->b);
        case AnimatorConditionMode::Greater:
            return value > c.threshold;
        case AnimatorConditionMode::Less:
            return value < c.threshold;
        case AnimatorConditionMode::Equals:
            // Integers compare against the rounded threshold, so a stored 2.9999 still equals 3.
            return p->type == T::Int ? p->i == static_cast<int>(std::lround(c.threshold))
                                     : value == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return p->type == T::Int ? p->i != static_cast<int>(std::lround(c.threshold))
                                     : value != c.threshold;
    }
    return false;
}

// Takes at most one transition. prevNormalized is the state's normalized time before this step's
// advance, needed to see whether an exit time was crossed.
bool Animator::TryTransition(int layer, float prevNormalized) {
    const AnimatorControllerLayer& L = runtimeAnimatorController->layers[layer];
    LayerState& ls = layers_[layer];
    if (ls.state < 0) return false;
    const AnimatorState& cur = L.states[ls.state];
    float nt = NormalizedOf(cur, ls.time);
    auto tryOne = [&](const AnimatorStateTransition& t) {
        int to = -1;
        for (int s = 0; s < static_cast<int>(L.states.size()); ++s)
            if (L.states[s].name == t.to) to = s;
        if (to < 0) return false;
        // Without this, an AnyState transition whose condition stays true would restart its own
        // target at every step.
        if (t.FromAnyState() && to == ls.state && !t.canTransitionToSelf) return false;
        if (t.hasExitTime) {
            bool reached;
            // With exit time 0.75, a step from 0.7 to 0.8 raises the floor from -1 to 0 and
            // counts; 0.8 to 0.9 stays at 0 and does not. The step from 1.7 to 1.8 goes from 0 to
            // 1 and counts again, one pass later.
            if (cur.loop && t.exitTime < 1) {
                // Checked once per pass, when the pass crosses the exit time.
                reached = std::floor(nt - t.exitTime) > std::floor(prevNormalized - t.exitTime) ||
                          (ls.fresh && nt == t.exitTime);
            } else {
                // Stays true once passed, so conditions that come to hold later can still fire the
                // transition.
                reached = nt >= t.exitTime;
            }
            if (!reached) return false;
        } else if (t.conditions.empty()) {
            return false;  // neither an exit time nor a condition: never taken
        }
        // All conditions must hold. Triggers are cleared in a second loop, after every check has
        // passed, so a transition that fails on another condition leaves its trigger set.
        for (auto& c : t.conditions)
            if (!ConditionHolds(c)) return false;
        for (auto& c : t.conditions)
            if (Param* p = FindParam(c.parameter, nullptr);
                p && p->type == AnimatorControllerParameterType::Trigger)
                p->b = false;  // a trigger is used up by the transition it fires
        float seconds = t.hasFixedDuration ? t.duration : t.duration * StateLength(cur);
        BeginTransition(layer, to, 0, seconds);
        return true;
    };
    // AnyState transitions are tried before the state's own, wherever they stand in the list.
    // Within each group the list order decides.
    for (auto& t : L.transitions)
        if (t.FromAnyState() && tryOne(t)) return true;
    for (auto& t : L.transitions)
        if (!t.FromAnyState() && t.from == cur.name && tryOne(t)) return true;
    return false;
}

void Animator::Update(float dt) {
    EnsureBound();
    if (!runtimeAnimatorController) return;
    Ref<Animator> self(this);
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        if (layers_[l].state < 0) continue;
        const auto& states = runtimeAnimatorController->layers[l].states;
        const AnimatorState& st = states[layers_[l].state];
        float from = layers_[l].time;
        float prevNormalized = NormalizedOf(st, from);
        // The time is not wrapped for loops; it keeps growing past the clip's length. Playing
        // backwards stops at 0.
        layers_[l].time = std::max(0.f, from + dt * speed * st.speed);
        bool fresh = layers_[l].fresh;
        int gen = layers_[l].generation;
        // Needed besides the generation, because Bind creates the layers anew and their
        // generations start over, so an old number could match by chance.
        int binding = bindCount_;
        // The tests run in this order because layers_ may have been rebuilt with fewer layers; l
        // is used as an index after the bind count has matched.
        auto valid = [&] { return self && bindCount_ == binding && layers_[l].generation == gen; };
        if (st.motion) detail::FireClipEvents(*st.motion, gameObject(), from, layers_[l].time, fresh, valid);
        if (!self || bindCount_ != binding) return;
        if (layers_[l].generation != gen) {
            SampleCurves(l);  // an event played another state
            continue;
        }
        // No transition is looked for during a blend, so parameters cannot interrupt it, while
        // Play and the CrossFade calls can.
        if (layers_[l].next >= 0) {
            // Both states play while the blend lasts; the one it goes to takes over at its end.
            LayerState& ls = layers_[l];
            ls.fresh = false;
            const AnimatorState& nx = states[ls.next];
            float nfrom = ls.nextTime;
            ls.nextTime = std::max(0.f, nfrom + dt * speed * nx.speed);
            if (nx.motion)
                detail::FireClipEvents(*nx.motion, gameObject(), nfrom, layers_[l].nextTime, ls.nextFresh,
                                       valid);
            if (!self || bindCount_ != binding) return;
            if (layers_[l].generation == gen) {
                LayerState& again = layers_[l];
                again.nextFresh = false;
                // Follows the animator's speed but not the states' speeds. With dt 0.1 and speed 2
                // a 0.5 s blend ends on the third step (0.2, 0.4, 0.6), and a negative speed still
                // moves it forward.
                again.fadeElapsed += std::fabs(dt * speed);
                if (again.fadeElapsed >= again.fadeDuration) {
                    // The target takes over with the time it has reached, without Enter, so its
                    // start events are not due again.
                    again.state = again.next;
                    again.time = again.nextTime;
                    again.next = -1;
                }
            }
        } else {
            TryTransition(l, prevNormalized);
            // After an instant transition the generation differs and the new state stays fresh, so
            // its start events fire in the next step.
            if (layers_[l].generation == gen) layers_[l].fresh = false;
        }
        SampleCurves(l);
        if (!self || bindCount_ != binding) return;
    }
}

// Runs after the state changes of the step, so a state just entered, or a blend just ended, is
// what gets written.
void Animator::SampleCurves(int l) {
    LayerState& ls = layers_[l];
    if (ls.state < 0) return;
    const auto& states = runtimeAnimatorController->layers[l].states;
    const AnimationClip* cur = states[ls.state].motion.get();
    if (ls.next >= 0) {
        const AnimationClip* nx = states[ls.next].motion.get();
        if (!nx || (nx->curves.empty() && (!cur || cur->curves.empty()))) return;
        // The weight of the next state: 0.2 s into a 0.5 s blend gives 0.4.
        float w = ls.fadeDuration > 0 ? std::clamp(ls.fadeElapsed / ls.fadeDuration, 0.f, 1.f) : 1.f;
        detail::ApplyCurves(gameObject(), cur, ls.time, *nx, ls.nextTime, w, ls.fadeStart);
    } else if (cur && !cur->curves.empty()) {
        detail::ApplyCurves(gameObject(), nullptr, 0, *cur, ls.time, 1.f, ls.fadeStart);
    }
}

// State -1 returns before layer is used as an index, so a bad layer number is fine here. The name
// stays empty, which makes IsName and IsTag answer false.
AnimatorStateInfo Animator::InfoOf(int layer, int state, float time) const {
    AnimatorStateInfo info;
    info.speedMultiplier = speed;
    if (state < 0) return info;
    const AnimatorState& s = runtimeAnimatorController->layers[layer].states[state];
    info.name = s.name;
    info.layerName = runtimeAnimatorController->layers[layer].name;
    info.tag = s.tag;
    info.normalizedTime = NormalizedOf(s, time);
    // Includes the state's speed but not the animator's, which is reported apart as
    // speedMultiplier.
    info.length = StateLength(s);
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!StateOf(layer)) return InfoOf(layer, -1, 0);
    return InfoOf(layer, layers_[layer].state, layers_[layer].time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!StateOf(layer)) return InfoOf(layer, -1, 0);
    return InfoOf(layer, layers_[layer].next, layers_[layer].nextTime);
}

bool Animator::IsInTransition(int layer) const { return StateOf(layer) && layers_[layer].next >= 0; }

// Lists the current state's clip at full weight even during a blend; the blend's target is not
// included.
std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    const AnimatorState* s = StateOf(layer);
    if (!s || !s->motion) return {};
    return {AnimatorClipInfo{s->motion.get(), 1.f}};
}

// Matches the bare state name, not the "Layer.State" form that Play accepts.
bool Animator::HasState(int layer, const std::string& stateName) const {
    EnsureBound();
    if (!runtimeAnimatorController || layer < 0 ||
        layer >= static_cast<int>(runtimeAnimatorController->layers.size()))
        return false;
    return runtimeAnimatorController->layers[layer].FindState(stateName) != nullptr;
}

int Animator::GetLayerIndex(const std::string& layerName) const {
    EnsureBound();
    if (!runtimeAnimatorController) return -1;
    for (size_t l = 0; l < runtimeAnimatorController->layers.size(); ++l)
        if (runtimeAnimatorController->layers[l].name == layerName) return static_cast<int>(l);
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    EnsureBound();
    if (!runtimeAnimatorController || layer < 0 ||
        layer >= static_cast<int>(runtimeAnimatorController->layers.size()))
        return {};
    return runtimeAnimatorController->layers[layer].name;
}

int Animator::layerCount() const {
    EnsureBound();
    return static_cast<int>(layers_.size());
}

// Binds as a side effect, so once this returns true the layers and parameters are in place.
bool Animator::isInitialized() const {
    EnsureBound();
    return runtimeAnimatorController != nullptr;
}

}  // namespace engine
