#pragma once
// The lab's random draws (the car's speed, the elevator's trip, the water park's motor speed) come
// from one source, seeded from the device unless a test or a scripted run seeds it, so that a run
// can be repeated draw for draw.
#include <cstdint>
#include <random>

namespace Work_Power_And_Energy {

class LabRandom {
  public:
    static void Seed(std::uint32_t seed) { Engine().seed(seed); }
    // A whole number in [0, count); 0 when count is not positive.
    static int Index(int count) {
        if (count <= 0) return 0;
        return std::uniform_int_distribution<int>(0, count - 1)(Engine());
    }
    // A number in [lo, hi).
    static float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(Engine()); }

  private:
    static std::mt19937& Engine() {
        static std::mt19937 engine{std::random_device{}()};
        return engine;
    }
};

}  // namespace Work_Power_And_Energy
