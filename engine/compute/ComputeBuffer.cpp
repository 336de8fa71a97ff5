/*
 * Keeps a compute buffer's bytes in CPU memory and guards the copies into and out of it. Write and
 * Read, the untyped ends of SetData and GetData, both go through Fits, which logs and refuses
 * before a byte moves. Release clears the flag that Fits tests first.
 */
#include "engine/compute/ComputeBuffer.h"

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

ComputeBuffer::ComputeBuffer(int count, int stride) {
    if (count < 0 || stride <= 0) {
        Log::Error("compute buffer of " + std::to_string(count) + " elements of " + std::to_string(stride) +
                   " bytes cannot be made; it is left empty");
        count = 0;
        stride = 4;
    }
    count_ = count;
    stride_ = stride;
    size_t bytes = static_cast<size_t>(count) * static_cast<size_t>(stride);
    // Rounded up to whole words: 3 elements of 6 bytes are 18 bytes, so 5 words (20 bytes) are
    // held.
    words_.assign((bytes + 3) / 4, 0.f);
}

void ComputeBuffer::Release() {
    valid_ = false;
    words_ = {};
}

bool ComputeBuffer::Fits(size_t n, size_t size, const char* what) const {
    std::string shape = std::to_string(count_) + " elements of " + std::to_string(stride_) + " bytes";
    if (!valid_) {
        Log::Error(std::string("compute buffer: ") + what + " on a released buffer; nothing is copied");
        return false;
    }
    if (size != static_cast<size_t>(stride_)) {
        Log::Error(std::string("compute buffer: ") + what + " with elements of " + std::to_string(size) +
                   " bytes on a buffer of " + shape + "; nothing is copied");
        return false;
    }
    // With the element sizes already equal, this bound keeps the callers' n * size within the
    // allocated words.
    if (n > static_cast<size_t>(count_)) {
        Log::Error(std::string("compute buffer: ") + what + " of " + std::to_string(n) + " elements on a buffer of " +
                   shape + "; nothing is copied");
        return false;
    }
    return true;
}

bool ComputeBuffer::Write(const void* from, size_t n, size_t size) {
    if (!Fits(n, size, "SetData")) return false;
    // An empty vector may give a null data pointer, which memcpy must not get even for zero bytes.
    if (n) std::memcpy(words_.data(), from, n * size);
    return true;
}

bool ComputeBuffer::Read(void* to, size_t n, size_t size) const {
    if (!Fits(n, size, "GetData")) return false;
    if (n) std::memcpy(to, words_.data(), n * size);
    return true;
}

}  // namespace engine
