/*
 * Holds a mono float copy of a WAV and resamples it, looping, into the mixer's buffers. The
 * resampling is cubic, and the read position is an exact integer so rounds never drift.
 */
#include "MusicLoop.h"

#include "WavData.h"

namespace tarovin {

std::shared_ptr<const MusicLoop> MusicLoop::fromWav(const QByteArray& wav)
{
    const WavData pcm = WavData::parse(wav);
    if (pcm.frames == 0)
        return {};
    auto loop = std::make_shared<MusicLoop>();
    loop->rate_ = pcm.rate;
    loop->samples_.resize(std::size_t(pcm.frames));
    for (qsizetype i = 0; i < pcm.frames; ++i) {
        float v = 0.0f;
        for (int c = 0; c < pcm.channels; ++c)
            v += pcm.at(i, c);
        // Channels are averaged: for example, left 0.4 and right 0.2 give 0.3.
        loop->samples_[std::size_t(i)] = v / float(pcm.channels);
    }
    return loop;
}

MusicLoop::Reader::Reader(const MusicLoop& loop, int outputRate) : loop_(loop), outputRate_(outputRate) {}

void MusicLoop::Reader::addTo(float* interleaved, qsizetype frames, int channels)
{
    const qsizetype n = loop_.frames();
    const float* s = loop_.samples_.data();
    // Neighbours are taken round the loop, so the join is interpolated like
    // any other stretch.
    const auto sample = [s, n](qsizetype k) { return s[(k % n + n) % n]; };
    const qint64 round = qint64(n) * outputRate_;
    for (qsizetype f = 0; f < frames; ++f) {
        // For example, a 22050 Hz file at 44100 output advances at_ by 22050 per frame. k then
        // moves every second frame, and t alternates between 0 and 0.5.
        const auto k = qsizetype(at_ / outputRate_);
        const float t = float(at_ % outputRate_) / float(outputRate_);
        // On an exact sample no interpolation is needed.
        const float v = t == 0.0f ? s[k] : cubic(sample(k - 1), s[k], sample(k + 1), sample(k + 2), t);
        for (int c = 0; c < channels; ++c)
            interleaved[f * channels + c] += v;
        at_ += loop_.rate_;
        // Subtracting a whole round keeps the remainder exact, so each lap lands on the same
        // sample.
        if (at_ >= round)
            at_ -= round;
    }
}

} // namespace tarovin
