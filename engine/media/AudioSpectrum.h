#pragma once
// The spectrum of what an audio source is playing, as a bar display reads it: the next stretch of
// the source's sound (from its time now, twice as many frames as bands, at the mix rate), one
// channel of it, shaped by a window and turned into the magnitude of each frequency band. Band k
// holds the frequencies round k x rate / (2 x bands); a sine of amplitude A that falls on a band's
// centre reads A / 2 there with the rectangular window. A stopped, paused or silent source reads 0
// in every band. Headless and in a window alike: it is computed from the source's own samples, not
// from the sound device.
#include <vector>

namespace engine {

class AudioSource;

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman };

// Fills `samples` (its size is the number of bands: a power of two from 64 to 8192) for `channel`
// (0 left, 1 right). A size outside that range leaves `samples` as it was, logs why and answers
// false; so does a channel other than 0 or 1.
bool GetSpectrumData(const AudioSource& source, std::vector<float>& samples, int channel, FFTWindow window);

}  // namespace engine
