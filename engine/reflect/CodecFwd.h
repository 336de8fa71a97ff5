#pragma once
// Codec.h's declarations and the headers it brings, without the JSON library's whole header (which
// costs seconds a file): a header that gives a type its own codec (an event, a curve) declares it
// against these, and whatever reads or writes the type (Reflect.h, Codec.h) brings the rest.
#include <array>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/reflect/ParsedValue.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

using Json = nlohmann::json;
struct ReadContext;
struct WriteContext;
struct CopyContext;

template <class T, class = void>
struct Codec;

// Types with a codec of their own rather than the record codec (lists, references, assets, events).
template <class T>
struct HasOwnCodec : std::false_type {};

}  // namespace engine
