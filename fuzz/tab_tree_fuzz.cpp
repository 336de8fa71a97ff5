// Tab-tree configurations of the tabbed labs: parsed or refused with a diagnostic.
#include "experiments/kit/tabtree/TabTree.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto r = kit::TabTree::Parse(fuzz::AsText(data, size), "fuzz");
    if (!r.tree && r.error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
