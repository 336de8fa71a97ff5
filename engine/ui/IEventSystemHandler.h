#pragma once
// The common base of the pointer and selection handler interfaces a component can implement.
namespace engine {

class IEventSystemHandler {
  public:
    virtual ~IEventSystemHandler() = default;
};

}  // namespace engine
