#pragma once

#include "MusicLoop.h"
#include "SoundClip.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tarovin {

// Adds up every sound that is playing into one stereo stream. Each play is a
// voice of its own, so plays of one sound overlap instead of restarting it;
// a limiter keeps the sum below full scale when several loud sounds meet,
// and leaves a single sound untouched. The music is a voice of its own that
// goes round until it is stopped, under the effects and apart from them.
class SoundMixer {
public:
    // Sample level the output never exceeds (-1 dBFS).
    static constexpr float ceiling = 0.891f;

    void add(std::shared_ptr<const SoundClip> clip);
    // Stops the effects; the music goes on.
    void clearEffects();
    // Starts the music from its beginning, or stops it (null).
    void setMusic(std::shared_ptr<const MusicLoop> music);
    bool effectsPlaying() const { return !voices_.empty(); }
    bool musicPlaying() const { return music_ != nullptr; }
    bool playing() const { return effectsPlaying() || musicPlaying(); }
    // Fills frames of interleaved 16-bit stereo; silence when nothing plays.
    void mix(std::int16_t* out, qsizetype frames);

private:
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        qsizetype next = 0; // next frame to play
    };
    std::vector<Voice> voices_;
    std::shared_ptr<const MusicLoop> music_;
    std::optional<MusicLoop::Reader> musicReader_;
    std::vector<float> sum_;
    float envelope_ = 0.0f; // the limiter's memory of recent peaks
};

} // namespace tarovin
