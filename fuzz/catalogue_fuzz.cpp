// The catalogue reply, as stored in the local data file, and an experiment list as stored under
// "moduleDetails": read or refused, never a crash.
#include "fuzz/FuzzSupport.h"
#include "shell/dataaccess/SubjectCatalogue.h"
#include "shell/dataaccess/UseCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::AsText(data, size);
    (void)shell::SubjectCatalogue::Parse(text);
    std::string error;
    (void)shell::UseCase::ListFromJson(text, error);
    return 0;
}
