// The hexadecimal bundle version from the catalogue: a number or a refusal.
#include "fuzz/FuzzSupport.h"
#include "shell/dataaccess/UseCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)shell::UseCase::ParseVersion(fuzz::AsText(data, size));
    return 0;
}
