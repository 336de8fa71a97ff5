#pragma once
// An edge of the cloth's mesh as an unordered pair of vertices (the smaller index first), and the
// equality and hash the edge set and the edge-to-triangles map key it by.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace forces {

class Edge {
  public:
    int startIndex = 0;
    int endIndex = 0;

    Edge() = default;
    Edge(int start, int end) : startIndex(std::min(start, end)), endIndex(std::max(start, end)) {}
    // An edge from a vertex to itself (a degenerate triangle's): it constrains nothing.
    bool IsLoop() const { return startIndex == endIndex; }
};

class EdgeComparer {
  public:
    static bool Equals(const Edge& a, const Edge& b) {
        return a.startIndex == b.startIndex && a.endIndex == b.endIndex;
    }
    // startIndex x 10000 + endIndex, wrapping as 32-bit signed arithmetic does.
    static int GetHashCode(const Edge& e) {
        uint32_t h = static_cast<uint32_t>(e.startIndex) * 10000u + static_cast<uint32_t>(e.endIndex);
        return static_cast<int32_t>(h);
    }
    bool operator()(const Edge& a, const Edge& b) const { return Equals(a, b); }
    std::size_t operator()(const Edge& e) const { return static_cast<std::size_t>(static_cast<uint32_t>(GetHashCode(e))); }
};

}  // namespace forces
