/*
 * Builds each sound's WAV path under the player's folder and hands it to the AudioOutput only when
 * that file exists. Play, preload and turning the music on share this check; a missing file is
 * noted by name and nothing is sent. Turning the music off skips the check.
 */
#include "SoundPlayer.h"

#include "AudioOutput.h"

#include <QDebug>
#include <QFile>

namespace tarovin {

QString SoundPlayer::pathIn(const QString& folder, Sound sound)
{
    // For Sound::Click in ":/sounds" this gives ":/sounds/BTNSOUND.wav".
    return folder + QLatin1Char('/') + QLatin1String(soundName(sound)) + QStringLiteral(".wav");
}

bool SoundPlayer::play(Sound sound)
{
    const QString name = QLatin1String(soundName(sound));
    const QString path = pathIn(folder_, sound);
    if (!QFile::exists(path)) {
        noteUnknown(name);
        return false;
    }
    output_.play(name, path);
    return true;
}

void SoundPlayer::preload(Sound sound)
{
    const QString name = QLatin1String(soundName(sound));
    const QString path = pathIn(folder_, sound);
    if (!QFile::exists(path)) {
        noteUnknown(name);
        return;
    }
    output_.prepare(name, path);
}

void SoundPlayer::noteUnknown(const QString& name)
{
    // Each name is recorded and logged once, however often it is asked for.
    if (unknownNames_.contains(name))
        return;
    unknownNames_ << name;
    qCritical("the program has no sound named %s", qUtf8Printable(name));
}

void SoundPlayer::stopAllSounds()
{
    output_.stopAll();
}

void SoundPlayer::setMusic(bool on)
{
    // Stopping needs no file, so it works even without the music's resource.
    if (!on) {
        output_.stopMusic();
        return;
    }
    const QString name = QLatin1String(soundName(Sound::Music));
    const QString path = pathIn(folder_, Sound::Music);
    if (!QFile::exists(path)) {
        noteUnknown(name);
        return;
    }
    output_.startMusic(name, path);
}

} // namespace tarovin
