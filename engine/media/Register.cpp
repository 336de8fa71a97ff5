// The media classes as scene data and calls by name see them, and the loaders of their clips.
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioReverbZone.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaSystem.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/reflect/Reflect.h"

namespace engine {

namespace {

// Never gives null: with no bytes, or bytes AudioClip cannot read, the scene gets an empty clip,
// so sources that refer to it still have an object. Missing bytes are passed over quietly here,
// while unreadable ones are logged with the reason.
std::shared_ptr<Asset> LoadAudioClip(const std::string& path, const std::optional<std::string>& bytes) {
    // The clip is named after the file without folder or extension: "sounds/door.wav" becomes
    // "door".
    std::string name = std::filesystem::path(path).stem().string();
    if (!bytes) return std::make_shared<AudioClip>();
    std::string error;
    if (auto c = AudioClip::FromBytes(name, *bytes, error)) return c;
    Log::Warning("audio clip '" + path + "': " + error + "; it plays as silence of length 0");
    return std::make_shared<AudioClip>();
}

// Tries the sources in a fixed order: the video file, then the description beside it, then the
// asset's own text when that is a description, and last a clip with default values. The first that
// can be read wins, so a playable file never has its description looked at.
std::shared_ptr<Asset> LoadVideoClip(const std::string& path, const std::optional<std::string>& bytes) {
    std::string name = std::filesystem::path(path).stem().string();
    std::string error;
    // A first byte of '{' marks the asset as a JSON description, so it is kept away from the video
    // reader. Checking for empty first matters, as front() needs at least one character.
    if (bytes && !bytes->empty() && bytes->front() != '{') {
        if (auto c = VideoClip::FromFile(name, *bytes, error)) return c;
    }
    // A description beside the file, or the asset itself when it is one, stands in for a file that
    // is not here or cannot be played.
    std::string fileError = error;
    // The suffix is added to the whole name: "intro.mp4" looks for "intro.mp4.json".
    // FromDescription writes to error too, which is why the file's own failure was copied to
    // fileError before this.
    if (auto desc = Assets::ReadBytes(path + ".json")) {
        if (auto c = VideoClip::FromDescription(name, *desc, error)) return c;
        Log::Warning("video clip '" + path + ".json': " + error);
    } else if (bytes && !bytes->empty() && bytes->front() == '{') {
        if (auto c = VideoClip::FromDescription(name, *bytes, error)) return c;
        Log::Warning("video clip '" + path + "': " + error);
        // Here the asset itself is the broken description, so its error becomes the one the clip
        // carries.
        fileError = error;
    }
    auto c = std::make_shared<VideoClip>();
    c->name = name;
    // A clip no provider has is a clock without a picture (its length may come from the scene); a
    // file that is here but cannot be played is an error the player reports.
    if (!fileError.empty()) {
        Log::Warning("video clip '" + path + "': " + fileError);
        // VideoPlayer::Open checks this text before it looks at the data, and passes it to
        // errorReceived instead of playing.
        c->error = "video clip '" + path + "': " + fileError;
    }
    return c;
}

}  // namespace

// Ties names to members by text. Scenes and calls by name depend on these strings, so renaming a
// C++ member is harmless as long as its string stays the same.
QUILLET_REGISTER(EngineMedia) {
    Class<AudioClip>("AudioClip")
        .Field("length", &AudioClip::length)
        .Field("samples", &AudioClip::samples)
        .Field("channels", &AudioClip::channels)
        .Field("frequency", &AudioClip::frequency);
    Class<AudioSource, Behaviour>("AudioSource")
        .Property("clip", &AudioSource::clip, &AudioSource::set_clip)
        .Property("volume", &AudioSource::volume, &AudioSource::set_volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("priority", &AudioSource::priority)
        .Method("Play", &AudioSource::Play)
        .Method("PlayDelayed", &AudioSource::PlayDelayed)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
    Class<AudioListener, Behaviour>("AudioListener");
    Class<AudioReverbZone, Behaviour>("AudioReverbZone")
        .Field("minDistance", &AudioReverbZone::minDistance)
        .Field("maxDistance", &AudioReverbZone::maxDistance)
        .Field("decayTime", &AudioReverbZone::decayTime);

    Class<VideoClip>("VideoClip")
        .Field("length", &VideoClip::length)
        .Field("frameRate", &VideoClip::frameRate)
        .Field("width", &VideoClip::width)
        .Field("height", &VideoClip::height);
    EnumNames<VideoSource>({"VideoClip", "Url"});
    EnumNames<VideoRenderMode>(
        {"CameraFarPlane", "CameraNearPlane", "RenderTexture", "MaterialOverride", "APIOnly"});
    EnumNames<VideoTimeUpdateMode>({"DSPTime", "GameTime", "UnscaledGameTime"});
    // clip and url are properties because their setters do more than store: a change stops the
    // player when that source is the one in use. The plain fields are written directly and take
    // effect when the player next reads them.
    Class<VideoPlayer, Behaviour>("VideoPlayer")
        .Field("source", &VideoPlayer::source)
        .Property("clip", &VideoPlayer::clip, &VideoPlayer::set_clip)
        .Property("url", &VideoPlayer::url, &VideoPlayer::set_url)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("waitForFirstFrame", &VideoPlayer::waitForFirstFrame)
        .Field("skipOnDrop", &VideoPlayer::skipOnDrop)
        .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
        .Field("renderMode", &VideoPlayer::renderMode)
        .Field("timeUpdateMode", &VideoPlayer::timeUpdateMode)
        .Field("targetTexture", &VideoPlayer::targetTexture)
        .Field("targetMaterialRenderer", &VideoPlayer::targetMaterialRenderer)
        .Field("targetMaterialProperty", &VideoPlayer::targetMaterialProperty)
        .Field("targetCameraAlpha", &VideoPlayer::targetCameraAlpha)
        .Field("prepareCompleted", &VideoPlayer::prepareCompleted)
        .Field("started", &VideoPlayer::started)
        .Field("loopPointReached", &VideoPlayer::loopPointReached)
        .Field("errorReceived", &VideoPlayer::errorReceived)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);

    // Both functions match the loader signature of path and optional bytes, where an empty
    // optional means there was nothing to read.
    Assets::RegisterLoader(typeid(AudioClip), LoadAudioClip);
    Assets::RegisterLoader(typeid(VideoClip), LoadVideoClip);
    // Each call of the factory makes a new MediaSystem with its own mixing state, whereas the
    // sound output is reached through static functions and is shared.
    World::RegisterSystemFactory([] { return std::make_unique<MediaSystem>(); });
}

}  // namespace engine
