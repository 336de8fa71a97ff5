#pragma once
// One address of a group download and the file name it is kept under.
#include <string>

namespace shell {

struct DownloadFileData {
    std::string URI;
    std::string Filename;
    DownloadFileData() = default;
    DownloadFileData(std::string uri, std::string filename)
        : URI(std::move(uri)), Filename(std::move(filename)) {}
};

}  // namespace shell
