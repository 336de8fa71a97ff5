/*
 * Places objects in a tree and converts between local and world space. Only the parent-relative
 * position, rotation and scale are stored; world values are worked out on request by recursing up
 * parent_, and the world setters convert back into the parent's space. An object is linked from
 * its parent's children_ or, without a parent, from its scene's roots, and SetParent keeps these
 * lists, parent_ and the hierarchy version in step. RectTransform adds a size derived from anchors
 * and the parent's rectangle.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Hierarchy.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::uint64_t hierarchyVersion = 0;
}  // namespace

// Keep the value and compare it later: a difference means HierarchyChanged has run in between.
std::uint64_t HierarchyVersion() { return hierarchyVersion; }
void HierarchyChanged() { ++hierarchyVersion; }

namespace {
// Divides v by s axis by axis, the scale being the first argument. A zero scale gives 0 instead of
// an infinity: s (2, 0, 4) and v (6, 5, 2) give (3, 0, 0.5).
Vector3 InvScale(Vector3 s, Vector3 v) {
    auto d = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Scale, then rotate, then move. With position (1, 0, 0), scale 2 and no rotation, the point
    // (1, 0, 0) becomes (3, 0, 0) in the parent's space.
    Vector3 v = localPosition + localRotation * Vector3::Scale(localScale, p);
    return parent_ ? parent_->TransformPoint(v) : v;
}

Vector3 Transform::InverseTransformPoint(Vector3 w) const {
    // The recursion starts from the root, so w is in the parent's space before this level undoes
    // its move, rotation and scale, in that order. An axis scaled to zero comes back as 0.
    Vector3 local = parent_ ? parent_->InverseTransformPoint(w) : w;
    return InvScale(localScale, Quaternion::Inverse(localRotation) * (local - localPosition));
}

Vector3 Transform::position() const {
    // localPosition is already in the parent's space, so this object's own rotation and scale play
    // no part.
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 w) {
    localPosition = parent_ ? parent_->InverseTransformPoint(w) : w;
    // The hook is optional and runs after localPosition is written, with the world point as given.
    // The cast relies on isRect_ being set for RectTransforms alone.
    if (isRect_ && RectTransform::placeOnScreen)
        RectTransform::placeOnScreen(static_cast<RectTransform&>(*this), w);
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation).normalized() : localRotation;
}

void Transform::SetRotation(Quaternion w) {
    localRotation = parent_ ? (Quaternion::Inverse(parent_->rotation()) * w).normalized() : w.normalized();
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores the rotations between levels, so under a rotated,
    // unevenly scaled parent it is an approximation.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

void Transform::Translate(Vector3 d, bool relativeToSelf) {
    // With relativeToSelf, d is turned by the world rotation but not scaled.
    SetPosition(position() + (relativeToSelf ? rotation() * d : d));
}

void Transform::Rotate(Vector3 e, bool relativeToSelf) {
    Quaternion q = Quaternion::Euler(e);
    // Multiplying on the right turns about the object's own axes and needs no parent; on the left,
    // it turns about the world's axes.
    if (relativeToSelf)
        localRotation = (localRotation * q).normalized();
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float deg, bool relativeToSelf) {
    Quaternion q = Quaternion::AngleAxis(deg, axis);
    if (relativeToSelf)
        localRotation = (localRotation * q).normalized();
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float deg) {
    Quaternion q = Quaternion::AngleAxis(deg, axis);
    // Turns the offset from the point: half a turn about the y axis through the origin takes (1,
    // 0, 0) to (-1, 0, 0). The object then turns by the same amount, so it keeps its side towards
    // the point.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 f = target - position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
    if (f.sqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(f, up));
}

void Transform::SetParent(Transform* np, bool worldPositionStays) {
    if (np == parent_ || np == this) return;
    if (np && np->IsChildOf(this)) return;  // would make a loop
    if (IsDestroyed() || (np && np->IsDestroyed())) {
        // Its memory goes at the frame's end: a live object must not be left linked to it.
        Log::Warning("'" + GetName() + "' not parented: " +
                     (IsDestroyed() ? "it was destroyed" : "its new parent was destroyed"));
        return;
    }
    // The world pose must be read before parent_ changes, since it is computed through the old
    // parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    GameObject* go = gameObject();
    Scene* oldScene = go->scene();
    if (parent_)
        std::erase(parent_->children_, this);
    else if (oldScene)
        std::erase(oldScene->roots, go);
    parent_ = np;
    HierarchyChanged();
    if (np) np->children_.push_back(this);
    World* w = World::CurrentOrNull();
    // Detaching keeps the object in its scene, where it goes to the end of the roots.
    Scene* newScene = np ? np->gameObject()->scene() : oldScene;
    if (w && newScene != oldScene) w->MoveToScene(go, newScene);
    if (!np && newScene) newScene->roots.push_back(go);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = np ? np->lossyScale() : Vector3::one();
        // The inverse of lossyScale: world scale 2 under a parent of scale 4 gives 0.5. When
        // worldPositionStays is false, the local values stay and the world pose follows the new
        // parent.
        localScale = InvScale(ps, ws);
    }
    if (w) w->RefreshActivity(go);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int i) const {
    return (i >= 0 && i < childCount()) ? children_[static_cast<size_t>(i)] : nullptr;
}

// Descends one level of direct children per path part. Empty parts are skipped, so "a//b" equals
// "a/b", and an empty path gives null. The first child of a matching name is taken for good: a
// later namesake is not tried if the rest of the path fails below it.
Transform* Transform::Find(const std::string& path) const {
    std::stringstream ss(path);
    std::string part;
    const Transform* cur = this;
    while (std::getline(ss, part, '/')) {
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name == part && !c->gameObject()->IsDestroyRequested()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    if (Scene* s = gameObject()->scene()) {
        auto it = std::find(s->roots.begin(), s->roots.end(), gameObject());
        return static_cast<int>(it - s->roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& vec, auto* item) {
        // Removed first, so the index counts places among the others: with three siblings, index 9
        // is clamped to 2, the end.
        std::erase(vec, item);
        size_t i = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(vec.size())));
        vec.insert(vec.begin() + static_cast<std::ptrdiff_t>(i), item);
    };
    if (parent_)
        move(parent_->children_, this);
    else if (Scene* s = gameObject()->scene())
        move(s->roots, gameObject());
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

std::string Transform::GetPath() const {
    return parent_ ? parent_->GetPath() + "/" + gameObject()->name : gameObject()->name;
}

void Transform::DetachChildren() {
    // Iterates over a copy because SetParent erases each child from children_.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

Vector2 RectTransform::ParentSize() const {
    if (auto* p = dynamic_cast<RectTransform*>(parent())) {
        Rect r = p->rect();
        return {r.width, r.height};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Rect RectTransform::rect() const {
    // Equal anchors make the stretch term zero, so the walk up to the parent's rectangle is
    // spared. Otherwise, a parent 800 wide with anchors 0.25 to 0.75 and sizeDelta 20 gives width
    // 420, and pivot 0.5 puts the left edge at -210.
    Vector2 ps = (anchorMin == anchorMax) ? Vector2{} : ParentSize();
    float w = ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    // Solves rect()'s formula for sizeDelta: width 420 in that 800-wide parent gives 420 - 400 =
    // 20.
    Vector2 ps = ParentSize();
    if (axis == 0)
        sizeDelta.x = size - ps.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - ps.y * (anchorMax.y - anchorMin.y);
}

}  // namespace engine
