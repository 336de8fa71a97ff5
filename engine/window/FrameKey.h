#pragma once
// Sums up what a frame draws, so that two frames can be told apart: a frame that would draw what
// the window shows already is left as it is (see WindowSystem).
#include <cstdint>

namespace engine::window {

class FrameKey {
  public:
    void Add(const void* data, unsigned long bytes);
    template <typename T>
    void Of(const T& value) {
        Add(&value, sizeof value);
    }
    void Floats(const float* f, unsigned long n) { Add(f, n * sizeof(float)); }
    uint64_t value() const { return h_; }

  private:
    uint64_t h_ = 1469598103934665603ull;
};

}  // namespace engine::window
