#pragma once
// Bounds on what the diagnostic log may take: the size of its file, and the lines of one piece of
// work (one parse of a reply), so that a reply of a million bad records costs a few lines, not
// millions, and the log file never fills the disk.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// A log file that would grow past this many bytes is rotated: it becomes its path + ".1"
// (replacing an older one) and a new file is begun, so the log takes at most about twice as much.
inline constexpr size_t kDefaultLogFileMaxBytes = 8u << 20;
void SetLogFileMaxBytes(size_t maxBytes);

// The first few lines are kept, the rest only counted.
class DiagnosticList {
  public:
    static constexpr size_t kDefaultKept = 10;
    explicit DiagnosticList(size_t kept = kDefaultKept) : kept_(kept) {}

    void Add(std::string line);
    // Lines of another list (its kept ones, each after `prefix`) and the count of those it dropped.
    void Absorb(const DiagnosticList& other, const std::string& prefix = {});
    const std::vector<std::string>& Kept() const { return lines_; }
    size_t Count() const { return lines_.size() + dropped_; }
    size_t Dropped() const { return dropped_; }
    bool Empty() const { return Count() == 0; }
    // The kept lines, then "... and N more like these" when lines were dropped.
    std::vector<std::string> Summary() const;
    void Write(LogLevel level) const;

  private:
    size_t kept_;
    size_t dropped_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace engine
