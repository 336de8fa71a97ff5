#pragma once
// The time scale as a bench's clock (the sound and electrochemistry benches): running 1, paused 0,
// slowed in steps of 0.25 down to 0.25, fast forward 3, and every reset back to 1. Delays, tweens
// and timed routines of the bench run on it; sound does not. And the guidance a reset puts back at
// the first step of the activity the student is in.
#include <initializer_list>
#include <string_view>

namespace kit {

struct BenchClock {
    static constexpr float kSlowStep = 0.25f;
    static constexpr float kFast = 3;

    // One step slower, never below `floor`: by default 1, 0.75, 0.5, 0.25 and no further. Counted in whole steps, so that repeated presses
    // land exactly on the floor; paused (0) stays paused. Answers whether it slowed (a tour's
    // slow-motion step moves on only then).
    static bool SlowDown(float step = kSlowStep, float floor = kSlowStep);
    // The motion benches' slow motion (cars, boats, the merry-go-round): tenths down to a fifth.
    static bool SlowDownByTenths() { return SlowDown(0.1f, 0.2f); }
    static void FastForward();
    // Back to 1: the reset, the resume, the start.
    static void Run();
    // Flips a bench's pause flag: a paused bench runs again at 1 (not at a slowed speed it had), a
    // running one stops at 0. Answers whether the bench is now paused.
    static bool TogglePause(bool& isPaused);
};

// After a bench's reset: the guidance back at the first step of the block of steps its counter is
// in. Blocks start at `firsts` (in guidance order, one per activity of the bench) and the last one
// ends at `last`; a counter past `last` (the student has gone beyond the bench's guided part) is
// left alone, and a counter before the first block goes to the first block. Answers the position
// jumped to, or -1 when nothing moved (no engine, a name the scene lacks, a counter past `last`).
int RestartGuidanceAtBlock(std::initializer_list<std::string_view> firsts, std::string_view last);

}  // namespace kit
