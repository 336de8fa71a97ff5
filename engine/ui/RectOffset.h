#pragma once
// Insets of a box, in canvas units: how far its content stays from each edge.
namespace engine {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

}  // namespace engine
