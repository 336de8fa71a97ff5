#pragma once
// What the browser's magnified-view controls drive, without knowing the topic's class: the
// microscope-view and full-back buttons (IMagnifyable), the one-back button (I2xScopable) and the
// tag button (ITagDescribable, given the bridge's tag button to rewire).
namespace engine {
class Button;
}

namespace kit {

class IMagnifyable {
  public:
    virtual ~IMagnifyable() = default;
    virtual void magnify() = 0;
    virtual void unMagnify() = 0;
};

class I2xScopable {
  public:
    virtual ~I2xScopable() = default;
    virtual void scopeUp2x() = 0;
    virtual void scopeDown2x() = 0;
};

class ITagDescribable {
  public:
    virtual ~ITagDescribable() = default;
    virtual void showTag(engine::Button* tagButton) = 0;
    virtual void hideTag(engine::Button* tagButton) = 0;
};

}  // namespace kit
