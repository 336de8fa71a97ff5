#pragma once
// A process-wide holder made on first access; nothing else in the app reads it.
#include <string>
#include <vector>

namespace shell {

class DataClass {
  public:
    static DataClass& GetInstance() {
        static DataClass instance;
        return instance;
    }
    std::string subjectDetails;
    std::vector<std::string> subjectIcons;
    std::string moduleDetails;
    std::vector<std::string> moduleIcons;

  private:
    DataClass() = default;
};

}  // namespace shell
