#pragma once
// The writes of the store writer, numbered: operation j always writes the same bytes to the same
// target, so a checker that only has the log of begun and acknowledged numbers knows what each
// target may hold.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace storewriter {

enum class Kind { Pref, Data, Picture, Video, Bundle };

struct Op {
    long number = 0;
    Kind kind = Kind::Pref;
    std::string target;  // a key, or a file name relative to the data folder
};

const char* KindName(Kind kind);
Op OpFor(long number);

// The bytes operation `number` writes.
std::string PrefValue(long number);
std::string DataContent(long number);
std::vector<uint8_t> PictureBytes(long number);
std::string VideoBytes(long number);
// A content bundle whose manifest name is "lab-<number>"; written to `zipPath`.
bool WriteBundle(long number, const std::filesystem::path& zipPath, std::string& error);

// The fixed address of the bundle (its cache name depends on it).
std::string BundleUrl(int port);

// The picture targets, relative to the data folder: the files the catalogue caches pictures in.
std::vector<std::string> PictureTargets();
inline const char* kVideoTarget = "clip.mp4";
inline const char* kDataTarget = "quillet_data.mrv";

}  // namespace storewriter
