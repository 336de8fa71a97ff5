#pragma once
// Facts about the device. The unique identifier is made once (128 random bits as 32 lower-case hex
// digits) and kept in "device_id" in the persistent data folder, so it survives restarts.
#include <string>

namespace engine {

class SystemInfo {
  public:
    static const std::string& deviceUniqueIdentifier();
    static std::string deviceModel();
    static std::string operatingSystem();
};

}  // namespace engine
