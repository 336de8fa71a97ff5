#include "engine/media/MediaSystem.h"

#include "engine/core/LiveList.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"

namespace engine {

void MediaSystem::AfterUpdate() {
    for (auto& a : LiveList<AudioSource>::Snapshot())
        if (a && a->isActiveAndEnabled())
            World::Guard(a.get(), "AudioSource", [&] { a->Advance(Time::unscaledDeltaTime); });
    for (auto& v : LiveList<VideoPlayer>::Snapshot())
        if (v && v->isActiveAndEnabled())
            World::Guard(v.get(), "VideoPlayer",
                         [&] { v->Advance(Time::deltaTime, Time::unscaledDeltaTime); });
}

}  // namespace engine
