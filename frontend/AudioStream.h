#pragma once

#include "SoundMixer.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

namespace tarovin {

// One output stream to the default audio device, fed by the mixer. It lives
// on a thread of its own, so a busy user-interface thread never starves it,
// and the sounds are read and converted here too, never on that thread. The
// stream opens with the first sound and closes once the last effect has been
// heard to its end (the device's buffer drained) while no music plays, so an
// idle program neither keeps the device awake nor wakes itself up. Without a
// device the sounds are dropped and nothing waits.
class AudioStream final : public QObject {
public:
    AudioStream();
    ~AudioStream() override;

    // Connects to the sound system ahead of the first sound, so that the
    // first click does not wait for it.
    void warmUp();
    // Reads a sound once, so that its first play does not wait for it.
    void prepare(const QString& resourcePath);
    void play(const QString& resourcePath);
    // Stops the effects; the music goes on.
    void stopAll();
    // The music plays round and round until stopped; starting it while it
    // plays changes nothing. Started while effects alone hold the stream
    // open, it begins once they have been heard.
    void startMusic(const QString& resourcePath);
    void stopMusic();

private:
    std::shared_ptr<const SoundClip> clip(const QString& resourcePath);
    bool open();
    void close();
    void feed();
    void playMusic();
    // Closes a stream of effects alone, and starts the music that waited
    // for it.
    void closeForEffects();
    void growLead();

    SoundMixer mixer_;
    QHash<QString, std::shared_ptr<const SoundClip>> clips_;
    std::shared_ptr<const MusicLoop> music_;
    QAudioSink* sink_ = nullptr;
    QIODevice* device_ = nullptr;
    QTimer feedTimer_{this};
    bool musicWaits_ = false; // for the effects' stream to close
    std::vector<std::int16_t> block_;
    // What the stream holds ahead of the speaker, in ms, from its next
    // opening. It grows after the stream ran dry, and stays grown while the
    // machine keeps starving the sound.
    int leadMs_;
    QElapsedTimer sinceDry_; // since the stream last ran dry
    qint64 framesWritten_ = 0;
    qint64 soundEnd_ = 0; // frames written up to the end of the last effect
    QElapsedTimer sinceSound_; // since the last effect went out
    QElapsedTimer sinceFeed_;
    QElapsedTimer sinceOpen_;
};

} // namespace tarovin
