/*
 * Reads 16-bit PCM WAV data in place. parse walks the RIFF chunks, keeps the fields of the fmt
 * chunk and returns a view of the first data chunk after it; at reads one sample of that view as a
 * float.
 */
#include "WavData.h"

#include <QtEndian>

#include <algorithm>

namespace tarovin {

float WavData::at(qsizetype frame, int channel) const
{
    // A result of parse always has at least one frame, so frames - 1 is a valid end. With 100
    // frames, frame 150 reads frame 99 and frame -5 reads frame 0.
    frame = std::clamp<qsizetype>(frame, 0, frames - 1);
    // A frame holds channels samples of 2 bytes each. Dividing by 32768 maps -32768 to exactly -1.
    return float(qFromLittleEndian<qint16>(data + (frame * channels + channel) * 2)) / 32768.0f;
}

// Walks the RIFF chunks; a file whose header lies is refused rather than read
// past its end.
WavData WavData::parse(const QByteArray& wav)
{
    WavData pcm;
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return {};
    const char* base = wav.constData();
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(base + at + 4);
        const qsizetype body = at + 8;
        // The size is compared with what is left after the header instead of being added to an
        // offset, so a size near 2^32 is refused without overflow.
        if (size > wav.size() - body)
            return {};
        if (id == "fmt ") {
            if (size < 16)
                return {};
            const int format = qFromLittleEndian<quint16>(base + body);
            pcm.channels = qFromLittleEndian<quint16>(base + body + 2);
            pcm.rate = int(qFromLittleEndian<quint32>(base + body + 4));
            const int bits = qFromLittleEndian<quint16>(base + body + 14);
            // 1 is plain PCM, 0xFFFE the extensible header that may wrap it.
            if ((format != 1 && format != 0xFFFE) || bits != 16 || pcm.channels < 1 || pcm.channels > 2 ||
                pcm.rate < 4000 || pcm.rate > 192000)
                return {};
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            // A data chunk met before fmt is stepped over like any unknown chunk.
            pcm.data = base + body;
            // An odd leftover byte is dropped: a stereo data chunk of 10 bytes gives 2 frames.
            pcm.frames = size / (2 * pcm.channels);
            return pcm.frames > 0 ? pcm : WavData{};
        }
        // Chunks are padded to an even length: after a 5-byte body the next chunk starts 6 bytes
        // on.
        at = body + size + (size & 1);
    }
    return {};
}

} // namespace tarovin
