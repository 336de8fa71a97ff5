/*
 * Registers the tag-setting behaviour and its `tagName` field for scene data.
 */
#include "experiments/kit/common/TagSetter.h"

#include "engine/reflect/Reflect.h"

QUILLET_REGISTER(KitTagSetter) {
    engine::Class<kit::TagSetter, engine::Behaviour>("kit.TagSetter")
        .Field("tagName", &kit::TagSetter::tagName);
}
