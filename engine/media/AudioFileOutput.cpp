/*
 * Opens a 16-bit WAV file through libsndfile and appends the mixed floats that AudioOutput::Write
 * hands to Deliver. The constructor is private and Create returns an object only once the file is
 * open, so Deliver uses file_ without a null check. The destructor closes the file.
 */
#include "engine/media/AudioFileOutput.h"

#include <sndfile.h>

namespace engine {

std::unique_ptr<AudioFileOutput> AudioFileOutput::Create(const std::string& path, std::string& error) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = kChannels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) {
        error = "cannot write the sound file '" + path + "': " + sf_strerror(nullptr);
        return nullptr;
    }
    // Samples past full scale are clipped, not wrapped round.
    sf_command(f, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    std::unique_ptr<AudioFileOutput> out(new AudioFileOutput());
    out->file_ = f;
    out->path_ = path;
    return out;
}

AudioFileOutput::~AudioFileOutput() {
    if (file_) sf_close(file_);
}

void AudioFileOutput::Deliver(const float* samples, int frames) {
    sf_writef_float(file_, samples, frames);
    sf_command(file_, SFC_UPDATE_HEADER_NOW, nullptr, 0);
}

}  // namespace engine
