#pragma once

#include "Sounds.h"

#include <QString>
#include <QStringList>

namespace tarovin {

class AudioOutput;

// The game's sounds are WAV files compiled into the program as resources
// (":/sounds/NAME.wav") and played straight from there, so no temporary
// files are ever written.
class SoundPlayer {
public:
    explicit SoundPlayer(AudioOutput& output) : output_(output) {}

    // The program's own copy of a sound, compiled in as a resource.
    static QString resourcePath(Sound sound) { return pathIn(resourceFolder, sound); }
    // Where this player reads the sounds from: the program's resources,
    // unless a test points it at a folder that lacks them.
    void setFolder(const QString& folder) { folder_ = folder; }

    // Starts the sound and returns at once; several sounds overlap. False,
    // and nothing played, when the program was built without its resource.
    bool play(Sound sound);
    // Reads the sound once so that its first play starts without delay.
    void preload(Sound sound);
    // Silences every effect of the program; the music goes on.
    void stopAllSounds();
    // Turns the music on or off. On while it plays, it goes on without a
    // break: every screen may ask for it as it opens.
    void setMusic(bool on);
    // Every sound a play or preload asked for that the program has no
    // resource of, by name, each once, in order: a fault of the build, logged
    // as an error and failed on by the tests.
    const QStringList& unknownNames() const { return unknownNames_; }

private:
    void noteUnknown(const QString& name);

    static inline const QString resourceFolder = QStringLiteral(":/sounds");
    static QString pathIn(const QString& folder, Sound sound);

    AudioOutput& output_;
    QString folder_ = resourceFolder;
    QStringList unknownNames_;
};

} // namespace tarovin
