#pragma once
// A structured buffer of a compute program: `count` elements of `stride` bytes, filled from the
// CPU, bound to kernels by name and read back. The CPU stand-in keeps the bytes in memory, so a
// read-back sees every dispatch issued before it (a synchronous read).
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace engine {

class ComputeBuffer {
  public:
    // A negative count or a stride that is not positive gives an empty buffer and an error line.
    ComputeBuffer(int count, int stride);

    int count() const { return count_; }
    int stride() const { return stride_; }
    // False once released.
    bool IsValid() const { return valid_; }
    // Frees the bytes; kernels bound to it then refuse to run.
    void Release();

    // Copies the list into the buffer's first elements. A list of another element size or longer
    // than the buffer is refused with an error, the buffer keeps what it held.
    template <class T>
    bool SetData(const std::vector<T>& data) {
        return Write(data.data(), data.size(), sizeof(T));
    }
    // Fills the list (its length as it is) from the buffer's first elements, under the same rules.
    template <class T>
    bool GetData(std::vector<T>& data) const {
        return Read(data.data(), data.size(), sizeof(T));
    }

    // The elements as a kernel sees them; empty when T is not `stride` bytes or the buffer is released.
    template <class T>
    std::span<T> Elements() {
        if (!valid_ || sizeof(T) != static_cast<size_t>(stride_)) return {};
        return {reinterpret_cast<T*>(words_.data()), static_cast<size_t>(count_)};
    }

  private:
    bool Write(const void* from, size_t n, size_t size);
    bool Read(void* to, size_t n, size_t size) const;
    bool Fits(size_t n, size_t size, const char* what) const;

    int count_ = 0;
    int stride_ = 0;
    bool valid_ = true;
    // Kept in 4-byte words so every record of 4-byte fields is aligned.
    std::vector<float> words_;
};

}  // namespace engine
