/*
 * Plays sound by pushing float samples into SDL's queue, with no callback. Open starts the device
 * on a short stretch of silence, and Deliver keeps the queue between empty and its upper limit.
 */
#include "engine/window/SdlAudioOutput.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine::window {

namespace {
constexpr int kBytesPerFrame = AudioOutput::kChannels * static_cast<int>(sizeof(float));
// Dividing before multiplying by the frame's size keeps this a whole number of frames, so channels
// stay aligned.
constexpr Uint32 kLead = AudioOutput::kRate / 20 * kBytesPerFrame;       // 50 ms queued ahead
constexpr Uint32 kMostQueued = AudioOutput::kRate / 4 * kBytesPerFrame;  // past 250 ms, frames are dropped
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no sound device (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    // With no changes allowed, SDL converts to the device's own format, so Deliver can rely on the
    // format in `want`.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        Log::Info(std::string("audio: no sound device (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    out->device_ = id;
    std::vector<float> lead(kLead / sizeof(float), 0.f);
    // The device opens paused; silence is queued first so playback starts with a reserve.
    SDL_QueueAudio(id, lead.data(), kLead);
    SDL_PauseAudioDevice(id, 0);
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioOutput::Deliver(const float* samples, int frames) {
    Uint32 queued = SDL_GetQueuedAudioSize(device_);
    // The whole block is dropped, not trimmed.
    if (queued > kMostQueued) return;  // the device fell behind (or the clock ran fast): catch up
    if (queued == 0) {                 // it ran dry: give it its lead again
        std::vector<float> lead(kLead / sizeof(float), 0.f);
        SDL_QueueAudio(device_, lead.data(), kLead);
    }
    SDL_QueueAudio(device_, samples, static_cast<Uint32>(frames) * kBytesPerFrame);
}

}  // namespace engine::window
