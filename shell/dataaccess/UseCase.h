#pragma once
// The catalogue record of one experiment, read from a subject's "UseCases" list.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/dataaccess/UseCaseQuestions.h"

namespace shell {

struct UseCase {
    std::string Module;  // name of the experiment; also names its cached pictures
    std::string Url;
    bool IsReady = false;
    std::string LinuxUrl;
    std::string Topics;
    std::string Description;
    std::string InAppVideoUrl;
    std::string AssessmentUrl;
    std::string SimulationImageUrl;
    std::string AndroidVersion;
    std::string MACVersion;
    std::string Version;  // bundle version, hexadecimal text
    std::string IconUrl;
    std::string MACUrl;
    std::string AndroidUrl;                     // the content bundle; none: no tile
    std::optional<std::string> ComingSoonText;  // given (even empty): the tile is disabled
    int32_t Id = 0;
    bool IsDeleted = false;
    std::vector<::shell::UseCaseQuestions> UseCaseQuestions;

    // A list of use cases from JSON text (the "moduleDetails" value). Nothing, with `error` set,
    // when the text is not a JSON array; an element that is not an object is skipped and reported.
    static std::optional<std::vector<UseCase>> ListFromJson(std::string_view text, std::string& error);

    // `Version` read as hexadecimal digits into 0..FFFF; "" gives 0. Nothing for other text.
    static std::optional<uint16_t> ParseVersion(const std::string& version);
};

}  // namespace shell
