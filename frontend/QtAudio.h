#pragma once

#include "services/AudioOutput.h"

#include <QThread>

namespace tarovin {

class AudioStream;

// Plays the game's WAV resources through one output stream mixed by the
// program itself, on a thread of its own: every play is heard to its end,
// plays overlap, a stop silences the effects at once, and the music goes
// round under them as a voice of its own. Each sound is read and converted
// once, on that thread, at its preload or first play; nothing of it runs on
// the caller's thread.
class QtAudio final : public AudioOutput {
public:
    QtAudio();
    ~QtAudio() override;

    void play(const QString& name, const QString& resourcePath) override;
    void stopAll() override;
    void prepare(const QString& name, const QString& resourcePath) override;
    void startMusic(const QString& name, const QString& resourcePath) override;
    void stopMusic() override;
    // Connects to the sound system ahead of the first sound, so that the
    // first click does not wait for it, and starts the music asked for
    // before: reading the music and opening the output would otherwise
    // compete with the first frame for the processor.
    void warmUp();

    // The name of the thread the sounds are mixed on, as the system lists it.
    static constexpr const char* threadName = "sound";

private:
    QThread thread_;
    AudioStream* stream_; // lives on thread_
    bool warm_ = false;
    QString waitingMusic_; // the music asked for before the warm-up
};

} // namespace tarovin
