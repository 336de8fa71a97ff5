/*
 * Computes the magnitude spectrum of what a source is about to play. GetSpectrumData checks its
 * arguments, has the source mix twice as many frames as there are bands into a scratch buffer,
 * applies the window to one channel, and runs Fourier in place. Since AudioSource::Mix is const,
 * asking for a spectrum does not move playback.
 */
#include "engine/media/AudioSpectrum.h"

#include <cmath>
#include <complex>
#include <string>

#include "engine/core/Log.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/AudioSource.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

double WindowAt(FFTWindow w, std::size_t i, std::size_t n) {
    // Runs from 0 at the first frame to exactly 1 at the last, so the shapes are symmetric. The
    // caller passes n of at least 128, which keeps the divisor above zero.
    const double t = static_cast<double>(i) / static_cast<double>(n - 1);
    switch (w) {
        case FFTWindow::Rectangular:
            return 1;
        case FFTWindow::Triangle:
            return 1 - std::abs(2 * t - 1);
        case FFTWindow::Hamming:
            return 0.54 - 0.46 * std::cos(2 * kPi * t);
        case FFTWindow::Hanning:
            return 0.5 - 0.5 * std::cos(2 * kPi * t);
        case FFTWindow::Blackman:
            return 0.42 - 0.5 * std::cos(2 * kPi * t) + 0.08 * std::cos(4 * kPi * t);
    }
    return 1;
}

// In-place radix-2 transform; the size is a power of two.
void Fourier(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Reorders the input by bit-reversed index, as the passes below expect: for n = 8, element 1
    // (001) trades places with element 4 (100). The test i < j swaps a pair once instead of
    // undoing it.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins neighbouring transforms of half the length into ones of length len, until a single one
    // spans the array.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * kPi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1, 0);
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

}  // namespace

bool GetSpectrumData(const AudioSource& source, std::vector<float>& samples, int channel, FFTWindow window) {
    const std::size_t bands = samples.size();
    // A power of two shares no bit with the number below it: 64 & 63 is 0, while 96 & 95 is 64.
    if (bands < 64 || bands > 8192 || (bands & (bands - 1)) != 0) {
        Log::Warning("spectrum of " + std::to_string(bands) +
                     " bands asked for: the number of bands is a power of two from 64 to 8192");
        return false;
    }
    if (channel != 0 && channel != 1) {
        Log::Warning("spectrum of channel " + std::to_string(channel) + " asked for: a source mixes channels 0 and 1");
        return false;
    }
    // Real input gives a mirrored spectrum, so the first half of the n results is enough. With 64
    // bands n is 128, and bands lie 48000 / 128 = 375 Hz apart.
    const std::size_t n = 2 * bands;
    std::vector<float> mixed(2 * n, 0.f);
    source.Mix(mixed.data(), static_cast<int>(n), AudioOutput::kRate);
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < n; ++i) a[i] = mixed[2 * i + static_cast<std::size_t>(channel)] * WindowAt(window, i, n);
    Fourier(a);
    for (std::size_t k = 0; k < bands; ++k) samples[k] = static_cast<float>(std::abs(a[k]) / static_cast<double>(n));
    return true;
}

}  // namespace engine
