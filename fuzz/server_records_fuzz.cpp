// Server replies: token, configuration, deep-link user, school and sign-on records. Each is read
// or refused with a diagnostic; the first byte picks the record so one corpus covers all.
#include "fuzz/FuzzSupport.h"
#include "shell/dataaccess/ApplicationData.h"
#include "shell/dataaccess/Authentication.h"
#include "shell/dataaccess/School.h"
#include "shell/dataaccess/SchoolClass.h"
#include "shell/dataaccess/Token.h"
#include "shell/dataaccess/TokenData.h"

using Morvane::DataAccess::Token;
using namespace shell;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string body = fuzz::AsText(data + 1, size - 1);
    std::string error;
    switch (data[0] % 6) {
        case 0: (void)TokenData::FromJson(body, error); break;
        case 1: (void)Token::FromJson(body, error); break;
        case 2: (void)ApplicationData::FromJson(body, error); break;
        case 3: (void)Authentication::FromJson(body, error); break;
        case 4: (void)School::FromJson(body, error); break;
        default: (void)SchoolClass::FromJson(body, error); break;
    }
    return 0;
}
