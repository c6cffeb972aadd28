// The mixer on its own, with the game's own sound files: the music goes
// round sample for sample, and the effects come and go over it.

#include "frontend/MusicLoop.h"
#include "frontend/SoundClip.h"
#include "frontend/SoundMixer.h"
#include "services/SoundPlayer.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace tarovin;

namespace {

QByteArray fileOf(Sound sound)
{
    QFile f(SoundPlayer::resourcePath(sound));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Mixes frames in blocks of an output's feed (10 ms at 48 kHz).
std::vector<std::int16_t> mixFor(SoundMixer& mixer, qsizetype frames)
{
    std::vector<std::int16_t> out(std::size_t(frames * SoundClip::channels));
    constexpr qsizetype block = SoundClip::rate / 100;
    for (qsizetype at = 0; at < frames; at += block)
        mixer.mix(out.data() + at * SoundClip::channels, std::min(block, frames - at));
    return out;
}

} // namespace

class TestMixing : public QObject {
    Q_OBJECT

private slots:
    // Two turns of the loop are the same, frame for frame, and the step from
    // the last frame of a turn to the first of the next is no larger than
    // the music's steps elsewhere.
    void theMusicGoesRoundWithoutASeam()
    {
        const auto music = MusicLoop::fromWav(fileOf(Sound::Music));
        QVERIFY(music);
        QCOMPARE(qint64(music->frames()) * SoundClip::rate % music->rate(), 0);
        const qsizetype round = music->frames() * SoundClip::rate / music->rate();
        QVERIFY(round >= 30 * SoundClip::rate);

        SoundMixer mixer;
        mixer.setMusic(music);
        const std::vector<std::int16_t> two = mixFor(mixer, 2 * round);
        const auto frame = [&](qsizetype i) { return two.begin() + i * SoundClip::channels; };
        QVERIFY(std::equal(frame(0), frame(round), frame(round)));

        int largest = 0;
        for (qsizetype i = 1; i < round; ++i)
            largest = std::max(largest, std::abs(int(*frame(i)) - int(*frame(i - 1))));
        const int join = std::abs(int(*frame(round)) - int(*frame(round - 1)));
        QVERIFY2(join <= largest, qPrintable(QStringLiteral("the join steps %1, the music at most %2").arg(join).arg(largest)));
    }

    // Stopping the effects leaves the music playing on, at its place.
    void stoppingTheEffectsLeavesTheMusic()
    {
        const auto music = MusicLoop::fromWav(fileOf(Sound::Music));
        const auto roar = SoundClip::fromWav(fileOf(Sound::Roar));
        QVERIFY(music && roar);
        SoundMixer alone, withRoar;
        alone.setMusic(music);
        withRoar.setMusic(music);
        const qsizetype second = SoundClip::rate;
        const qsizetype midRoar = roar->frames() / 2;
        mixFor(alone, midRoar);
        withRoar.add(roar);
        mixFor(withRoar, midRoar);
        QVERIFY(withRoar.effectsPlaying());
        withRoar.clearEffects();
        QVERIFY(!withRoar.effectsPlaying());
        QVERIFY(withRoar.musicPlaying());
        QCOMPARE(mixFor(withRoar, second), mixFor(alone, second));
        withRoar.setMusic(nullptr);
        QVERIFY(!withRoar.playing());
        const std::vector<std::int16_t> quiet = mixFor(withRoar, second);
        QVERIFY(std::all_of(quiet.begin(), quiet.end(), [](std::int16_t v) { return v == 0; }));
    }
};

QTEST_GUILESS_MAIN(TestMixing)
#include "test_mixing.moc"
