#pragma once
// Tells a download that has stopped moving from one that is merely slow. Large downloads (videos,
// content bundles) carry no time-out for the whole transfer, so a server that stops sending would
// hold their panel for ever; the watch gives up once nothing has moved for the build's time-out.
#include <chrono>

#include "engine/platform/BuildSettings.h"

namespace shell {

class StallWatch {
  public:
    StallWatch() : limit_(engine::BuildSettings::Current().httpTimeoutSeconds) {}

    // `progress`: bytes received, or the fraction done. True once it has not changed for the limit.
    bool Stalled(double progress) {
        const auto now = std::chrono::steady_clock::now();
        if (progress != last_) {
            last_ = progress;
            lastMove_ = now;
            return false;
        }
        return limit_.count() > 0 && now - lastMove_ > limit_;
    }
    int seconds() const { return static_cast<int>(limit_.count()); }

  private:
    std::chrono::duration<double> limit_;
    double last_ = 0;
    std::chrono::steady_clock::time_point lastMove_ = std::chrono::steady_clock::now();
};

}  // namespace shell
