/*
 * Turns a WAV into a shared clip of float samples at the mixer's rate and channel count,
 * resampling with cubic interpolation when the rates differ.
 */
#include "SoundClip.h"

#include "WavData.h"

#include <algorithm>
#include <cmath>

namespace tarovin {

std::shared_ptr<const SoundClip> SoundClip::fromWav(const QByteArray& wav)
{
    const WavData pcm = WavData::parse(wav);
    // A WAV with no frames gives a null pointer.
    if (pcm.frames == 0)
        return {};
    auto clip = std::make_shared<SoundClip>();
    // Source frames per output frame: a 22050 Hz source at an output rate of 44100 gives 0.5, so
    // 1000 frames become 2000.
    const double step = double(pcm.rate) / rate;
    const auto frames = qsizetype(std::llround(double(pcm.frames) / step));
    clip->samples.resize(std::size_t(frames * channels));
    for (qsizetype i = 0; i < frames; ++i) {
        const double pos = double(i) * step;
        const auto k = qsizetype(pos);
        const float t = float(pos - double(k));
        for (int c = 0; c < channels; ++c) {
            const int from = std::min(c, pcm.channels - 1); // mono goes to both sides
            // At equal rates the sample is copied; otherwise the four source frames around pos are
            // blended by t.
            const float v = pcm.rate == rate
                                ? pcm.at(i, from)
                                : cubic(pcm.at(k - 1, from), pcm.at(k, from), pcm.at(k + 1, from), pcm.at(k + 2, from), t);
            clip->samples[std::size_t(i * channels + c)] = v;
        }
    }
    return clip;
}

} // namespace tarovin
