#pragma once
// App versions as dotted numbers ("1.4.0"), equal only with the same number of parts and the same
// values, so 1.4 is not 1.4.0.
#include <optional>
#include <string>
#include <vector>

namespace shell {

struct DottedVersion {
    std::vector<unsigned long> parts;

    // Nothing for text that is not dotted whole numbers ("", "1.", "a.b", "1..2").
    static std::optional<DottedVersion> Parse(const std::string& text);
    bool operator==(const DottedVersion& o) const { return parts == o.parts; }
    std::string ToString() const;
};

}  // namespace shell
