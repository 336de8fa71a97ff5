#include "engine/core/Object.h"

namespace engine {
namespace {
std::int64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), life_(std::make_shared<ObjectLife>()) {
    life_->object = this;
}

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
