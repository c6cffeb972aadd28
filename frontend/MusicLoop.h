#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

namespace tarovin {

// The background music, kept as the file holds it (one channel at its own
// rate, a few megabytes less than the effects' form) and read round and round:
// the last frame is followed by the first, so a file that loops sample for
// sample plays without a seam.
class MusicLoop {
public:
    // Empty when the data are not a 16-bit PCM WAV file; two channels are
    // mixed into one.
    static std::shared_ptr<const MusicLoop> fromWav(const QByteArray& wav);

    // A reader of the loop at the mixer's rate. Its place is kept exactly, in
    // whole units, so that however long the music plays each round starts
    // on the same sample.
    class Reader {
    public:
        explicit Reader(const MusicLoop& loop, int outputRate);
        // Adds the next frames, the same sample to each of channels.
        void addTo(float* interleaved, qsizetype frames, int channels);

    private:
        const MusicLoop& loop_;
        qint64 outputRate_;
        qint64 at_ = 0; // place in the file, in units of 1/outputRate_ of its frames
    };

    int rate() const { return rate_; }
    qsizetype frames() const { return qsizetype(samples_.size()); }

private:
    int rate_ = 0;
    std::vector<float> samples_;
};

} // namespace tarovin
