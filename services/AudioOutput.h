#pragma once

#include <QString>

namespace tarovin {

// Where sounds go: the real program plays them through Qt Multimedia, tests
// record them. Plays overlap; stopAll silences every effect at once. The
// music is apart from the effects: it goes round from startMusic until
// stopMusic, and neither a play nor stopAll touches it.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // resourcePath is a Qt resource path of a WAV file that exists.
    virtual void play(const QString& name, const QString& resourcePath) = 0;
    virtual void stopAll() = 0;
    // A hint that the sound will be played soon, so its first play starts
    // without delay.
    virtual void prepare(const QString& /*name*/, const QString& /*resourcePath*/) {}
    // Starting the music while it plays changes nothing: it goes on without
    // a break.
    virtual void startMusic(const QString& name, const QString& resourcePath) = 0;
    virtual void stopMusic() = 0;
};

} // namespace tarovin
