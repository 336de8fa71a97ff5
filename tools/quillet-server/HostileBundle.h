#pragma once
// Content bundles that pass every archive check but hold a scene no school tablet could build: one
// nested very deep, one of very many objects, one of very much text. Made in memory for the fault
// plan's bundle kinds, so a test can put them on any bundle address.
#include <cstddef>
#include <string>

namespace quilletserver {

class HostileBundle {
  public:
    // Objects each the only child of the one before, `levels` deep.
    static std::string Deep(std::size_t levels);
    // `count` empty objects side by side.
    static std::string ManyObjects(std::size_t count);
    // A valid scene of one object, padded with spaces to `bytes` of text.
    static std::string BigScene(std::size_t bytes);

  private:
    // A deflated zip with "bundle.json" and the one scene "scenes/Hostile.json".
    static std::string Zip(const std::string& scene);
};

}  // namespace quilletserver
