#pragma once
// Position, rotation and scale of an object, and its place in the object tree.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
  public:
    // Local values, relative to the parent.
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one();

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    void Translate(Vector3 delta, bool relativeToSelf = true);
    void Rotate(Vector3 eulerDegrees, bool relativeToSelf = true);
    void Rotate(Vector3 axis, float degrees, bool relativeToSelf = true);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target) { LookAt(target->position()); }

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, or the local values when worldPositionStays is false.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by name or "A/B/C" path, inactive ones included.
    Transform* Find(const std::string& nameOrPath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // "Root/Child/Leaf" from the scene root.
    std::string GetPath() const;
    void DetachChildren();

  protected:
    bool isRect_ = false;  // a RectTransform: placing it by world position also moves its box

  private:
    friend class GameObject;
    friend class World;
    friend class SceneBuilder;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

// A screen element's box, laid out against its parent's box.
class RectTransform : public Transform {
  public:
    RectTransform() { isRect_ = true; }

    // Under a screen-space canvas a world position is a screen point. The UI installs this so that
    // placing an element by world position (SetPosition) moves its anchored position with it, and
    // the element is laid out, drawn and hit where it was placed.
    static inline void (*placeOnScreen)(RectTransform& element, Vector3 world) = nullptr;

    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};

    // The box in this element's own space (origin at the pivot).
    Rect rect() const;
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Size of the parent's box; the screen for a top element.
    Vector2 ParentSize() const;
};

}  // namespace engine
