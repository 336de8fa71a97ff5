#pragma once
// Access tokens handed out by the token endpoint; each lives for a fixed time. The app fetches
// a fresh token for every call, so expired ones are dropped as new ones are issued.
#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quilletserver {

class TokenStore {
  public:
    explicit TokenStore(std::chrono::seconds lifetime) : lifetime_(lifetime) {}

    std::string Issue();
    bool IsValid(std::string_view token) const;
    std::chrono::seconds Lifetime() const { return lifetime_; }

  private:
    using Clock = std::chrono::steady_clock;
    std::chrono::seconds lifetime_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Clock::time_point> expiry_;
};

}  // namespace quilletserver
