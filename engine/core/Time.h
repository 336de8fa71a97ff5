#pragma once
// Frame time as the system's code reads it. The player writes these once a frame.
namespace engine {

struct Time {
    static inline float deltaTime = 0;          // scaled seconds of this frame
    static inline float unscaledDeltaTime = 0;  // real seconds of this frame
    static inline float time = 0;               // scaled seconds since start
    static inline double timeAsDouble = 0;
    static inline float unscaledTime = 0;
    static inline float realtimeSinceStartup = 0;
    static inline double realtimeAsDouble = 0;
    static inline float timeScale = 1;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0;
    static inline long long frameCount = 0;
    static inline long long fixedStepCount = 0;
    static inline bool inFixedTimeStep = false;

    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = fixedTime = 0;
        timeAsDouble = realtimeAsDouble = 0;
        timeScale = 1;
        fixedDeltaTime = 0.02f;
        frameCount = fixedStepCount = 0;
        inFixedTimeStep = false;
    }
};

}  // namespace engine
