#pragma once
// The size of the screen the player draws to (a setting when headless, the window when there is one).
namespace engine {

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetResolution(int w, int h) {
        width_ = w;
        height_ = h;
    }
    static float dpi() { return 96.f; }

  private:
    static inline int width_ = 1920;
    static inline int height_ = 1080;
};

}  // namespace engine
