#pragma once
// Which kept copy of a file beside a scene a reader's bytes are, so that a reader that keeps what it
// made of a file (the mesh loader) knows the file unchanged without comparing its bytes again.
#include <cstdint>
#include <string>

namespace engine {

// The stamp (never 0) of the kept copy that `bytes` were handed out from, when they are the bytes
// the files beside the scenes last handed out, for the asset `path`; 0 otherwise (other bytes, a
// file read afresh or changed, another provider's answer). A stamp names one copy of one file's
// bytes: a file read again after it changed gets a new one. Asking takes the answer away.
std::uint64_t TakeBesideFileStamp(const std::string& path, const std::string& bytes);

}  // namespace engine
