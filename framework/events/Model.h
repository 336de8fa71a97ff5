#pragma once
// A process-wide record of the name of the last object picked in an activity.
#include <string>

namespace framework {

class Model {
  public:
    static Model& Instance();
    const std::string& getterSetter() const { return getterSetter_; }
    void set_getterSetter(const std::string& v) { getterSetter_ = v; }
    void GetFiles();

  private:
    Model() = default;
    std::string getterSetter_;
};

}  // namespace framework
