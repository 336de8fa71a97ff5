#pragma once
// Identity and liveness of scene objects and components.
// A Ref<T> is a weak handle: it reads as null once its object has been destroyed, so code that
// holds on to an object of a scene that is gone sees null instead of a dangling pointer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Object;

// Shared between an object and every handle to it; cleared when the object dies.
struct ObjectLife {
    Object* object = nullptr;
};

// Memory for scene objects, their components and their liveness blocks. A scene brings and takes
// them by the ten thousand, all of a few sizes: free lists by size take and give them back in a few
// instructions, where the general heap sorts and merges its bins after every unload.
// Large blocks go to the heap. Each thread keeps its own lists; memory stays with the lists.
void* TakeBlock(std::size_t size);
void GiveBackBlock(void* p, std::size_t size) noexcept;

// For std::allocate_shared: liveness blocks come from the same lists.
template <class T>
struct BlockAllocator {
    using value_type = T;
    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(TakeBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { GiveBackBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const BlockAllocator<U>&) const {
        return true;
    }
};

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::int64_t GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<ObjectLife>& Life() const { return life_; }
    // True once Destroy was asked for; the object still lives until the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }
    // True once the object has been destroyed: its handles read null. Code that still holds a plain
    // pointer to it (a handler that destroyed its own object) may read it until the frame's end.
    bool IsDestroyed() const { return !life_->object; }
    virtual std::string GetName() const = 0;

    static void* operator new(std::size_t size) { return TakeBlock(size); }
    static void operator delete(void* p, std::size_t size) noexcept { GiveBackBlock(p, size); }

  private:
    friend class World;
    std::int64_t instanceId_;
    std::shared_ptr<ObjectLife> life_;
    bool destroyRequested_ = false;
};

// Thrown when code reaches through a null or destroyed handle; the frame loop catches it and logs.
class MissingReferenceException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            life_ = static_cast<const Object*>(p)->Life();
            ptr_ = p;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return (life_ && life_->object) ? ptr_ : nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) throw MissingReferenceException("a reference that is null or destroyed was used");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

  private:
    std::shared_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

template <class T>
bool IsAlive(const T* p) {
    return p != nullptr;
}

}  // namespace engine
