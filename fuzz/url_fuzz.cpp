// Addresses from the catalogue, deep links and the host: parsed or refused, never a crash.
#include "engine/net/Url.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::AsText(data, size);
    (void)engine::Url::Parse(text);
    (void)engine::Url::SplitPath(text);
    std::string un = engine::Url::Unescape(text);
    std::string esc = engine::Url::EscapeDataString(text);
    // Escaping then unescaping gives the text back.
    if (engine::Url::Unescape(esc) != text) __builtin_trap();
    return 0;
}
