#pragma once
// A parsed object's fields as gathered by what walks the parsed file itself (the scene builder holds
// the fast reader's elements): each key and value in file order, and a value that is a short list of
// numbers already read. The field reader then takes no cursor's steps over the object, nor over each
// position, rotation and scale.
#include <cstddef>
#include <string_view>

#include "engine/reflect/ParsedValue.h"

namespace engine {

struct TypeInfo;
struct ReadContext;

struct ParsedField {
    std::string_view key;
    ParsedValue value;
    float numbers[4];
    // How many `numbers` hold; kNoNumbers when the value is not a list of at most four numbers.
    int numberCount;
    static constexpr int kNoNumbers = -1;
};

// ReadFields of the object these fields were gathered from: the same values read, warnings and
// failures. The caller made sure it was an object.
bool ReadFields(const TypeInfo& t, void* self, const ParsedField* fields, size_t count, ReadContext& ctx);

}  // namespace engine
