#pragma once
// The part a student is dragging holds the pointer: while it does, the lab's camera does not turn
// with the same drag (the bench would swing round under the part). A drag takes it on its press
// and lets it go on the release, or when the dragging component goes.
namespace kit {

class PartGrab {
  public:
    static void Take(const void* by) { holder_ = by; }
    static void Let(const void* by) {
        if (holder_ == by) holder_ = nullptr;
    }
    static bool Held() { return holder_ != nullptr; }

  private:
    static inline const void* holder_ = nullptr;
};

}  // namespace kit
