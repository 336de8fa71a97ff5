#pragma once
// Serves the fixture's files tree (bundles, icons, pictures, videos) with HEAD, Content-Length
// and byte ranges. The app inserts its version as a path segment into bundle addresses
// (".../files/bundles/<version>/x"); a file missing under that version is served from the
// same path without it, so one set of bundles serves every app version.
#include <httplib.h>

#include <filesystem>
#include <string>

namespace quilletserver {

class FileStore {
  public:
    explicit FileStore(std::filesystem::path root) : root_(std::move(root)) {}

    // `relative` is the decoded path below "/files/".
    void Handle(const httplib::Request& req, httplib::Response& res, const std::string& relative) const;

    // The file for `relative`, or empty when there is none or the path would leave the tree.
    std::filesystem::path Resolve(const std::string& relative) const;

  private:
    std::filesystem::path Existing(const std::string& relative) const;

    std::filesystem::path root_;
};

}  // namespace quilletserver
