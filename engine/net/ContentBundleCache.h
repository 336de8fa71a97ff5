#pragma once
// Where downloaded content bundles are kept: CachePath()/"bundles", one file per address and
// version, named "<SHA-256 of the address>-v<version>.zip" so no address can shape a path.
#include <cstdint>
#include <string>

namespace engine {

class ContentBundleCache {
  public:
    static std::string Folder();
    static std::string AddressHash(const std::string& url);
    static std::string FileFor(const std::string& url, std::uint32_t version);
    // A fresh name in the cache folder for a download in progress; never taken for a cached bundle.
    static std::string TemporaryFileFor(const std::string& url, std::uint32_t version);
    static bool Has(const std::string& url, std::uint32_t version);
    // Removes the cached files of this address other than `keepVersion` (and stale partial downloads).
    static void RemoveOtherVersions(const std::string& url, std::uint32_t keepVersion);
    // Removes every cached bundle; false (logged) when some file could not be removed.
    static bool Clear();
    // Removes partial downloads left by an earlier process that was killed mid-download; the first
    // frame of a world and a download that starts while no other is in flight call it, when no
    // partial file can be a live one.
    static void RemoveStalePartials();
};

}  // namespace engine
