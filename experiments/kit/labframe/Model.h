#pragma once
// Process-wide: the name of the part last clicked in a lab. Kept for the whole run, like the labs'
// own record, and read by nothing but tests and the log.
#include <string>

namespace kit {

class Model {
  public:
    static Model& Instance();
    std::string getterSetter;
    void GetFiles();
    // Notes the object the main camera sees at the centre of its view (nothing when it sees none).
    void NoteObjectAtCentre();

  private:
    Model() = default;
};

}  // namespace kit
