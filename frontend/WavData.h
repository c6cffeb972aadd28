#pragma once

#include <QByteArray>

namespace tarovin {

// The samples of a 16-bit PCM WAV file of one or two channels, read in place.
struct WavData {
    int rate = 0;
    int channels = 0;
    const char* data = nullptr; // interleaved little-endian 16-bit samples
    qsizetype frames = 0;

    // Full scale is 1; a frame outside the file reads as its nearest end.
    float at(qsizetype frame, int channel) const;

    // Empty (frames 0) when the data are not such a file or its header lies;
    // the result points into wav, which must outlive it.
    static WavData parse(const QByteArray& wav);
};

// Catmull-Rom interpolation between b and c: smooth enough that a change of
// rate adds no audible roughness to the game's sounds.
inline float cubic(float a, float b, float c, float d, float t)
{
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

} // namespace tarovin
