#include "AudioStream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>

#include <algorithm>
#include <utility>

namespace tarovin {

namespace {

constexpr int bytesPerFrame = SoundClip::channels * 2;
// What the stream holds ahead of the speaker at first. A new sound is mixed
// in after what is already written, so this is the delay a press can add.
constexpr int firstLeadMs = 40;
// After the stream ran dry the lead grows this many times, up to the bound: a
// machine that starved the sound once does it again, and a pause in every
// sound is worse than a press heard a little later.
constexpr int leadGrowth = 4;
constexpr int mostLeadMs = 160;
// And once the stream has not run dry for this long, it opens with the first
// lead again: a press heard late is the price of a busy spell, not of the
// whole run.
constexpr qint64 leadHoldMs = 5000;
// How long a new stream may take to start playing.
constexpr qint64 settleMs = 200;
// The feed tops the lead up this many times within it, so that a wake-up a
// little late still finds sound left to play.
constexpr int feedsPerLead = 4;
// Under the music, which keeps the stream open for as long as the program
// runs, half as often: on a virtual machine every wake-up costs about a
// tenth of a millisecond, and Qt's PulseAudio sink wakes the thread it lives
// on every 20 ms in any case. Started with the sink, a timer of 20 ms wakes
// this thread at the same moments; at a quarter of the lead the idle menu
// took a quarter more. A wake-up half a lead late makes the stream run dry,
// and its lead grows as for any other sound.
constexpr int feedsPerLeadUnderMusic = 2;
// After the last effect, silence goes on until the device reports it played,
// plus this much: a sink may say it played a little early.
constexpr qint64 drainMarginFrames = SoundClip::rate / 20;
// And at most this long, should a device stop reporting progress or taking
// data (a server that corks the stream, say).
constexpr qint64 maxDrainMs = 2000;

QAudioFormat mixFormat()
{
    QAudioFormat f;
    f.setSampleRate(SoundClip::rate);
    f.setChannelCount(SoundClip::channels);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

QByteArray readResource(const QString& resourcePath)
{
    QFile file(resourcePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

AudioStream::AudioStream() : leadMs_(firstLeadMs)
{
    feedTimer_.setTimerType(Qt::PreciseTimer);
    connect(&feedTimer_, &QTimer::timeout, this, &AudioStream::feed);
}

AudioStream::~AudioStream()
{
    // The thread is ending, and nothing is deleted later any more: the sink
    // goes now. It runs the event loop while it is destroyed, so what was
    // still queued for this stream is dropped first.
    feedTimer_.stop();
    QCoreApplication::removePostedEvents(this);
    delete std::exchange(sink_, nullptr);
}

void AudioStream::warmUp() { QMediaDevices::defaultAudioOutput(); }

std::shared_ptr<const SoundClip> AudioStream::clip(const QString& resourcePath)
{
    auto found = clips_.constFind(resourcePath);
    if (found != clips_.constEnd())
        return *found;
    std::shared_ptr<const SoundClip> clip = SoundClip::fromWav(readResource(resourcePath));
    // The sounds are made by the build; one that cannot be read is a fault
    // of the build, not of the player's machine, so say so where it shows.
    if (!clip)
        qWarning("sound %s is not a 16-bit PCM WAV file", qPrintable(resourcePath));
    clips_.insert(resourcePath, clip);
    return clip;
}

void AudioStream::prepare(const QString& resourcePath) { clip(resourcePath); }

void AudioStream::play(const QString& resourcePath)
{
    std::shared_ptr<const SoundClip> c = clip(resourcePath);
    if (!c || (!sink_ && !open()))
        return;
    mixer_.add(std::move(c));
    feed();
}

void AudioStream::stopAll()
{
    mixer_.clearEffects();
    // Closing the stream also drops what the server still holds of it, so
    // the silence is immediate, not after the buffer has played out. Under
    // music the stream stays: the effects end with what it holds.
    if (!mixer_.musicPlaying())
        closeForEffects();
}

void AudioStream::startMusic(const QString& resourcePath)
{
    if (!music_)
        music_ = MusicLoop::fromWav(readResource(resourcePath));
    if (!music_) {
        qWarning("music %s is not a 16-bit PCM WAV file", qPrintable(resourcePath));
        return;
    }
    // Playing on, it goes on where it is; an output that the server closed
    // meanwhile opens again.
    if (mixer_.musicPlaying()) {
        if (sink_ || open())
            feed();
        return;
    }
    // The stream takes its pace as it opens; one that the effects opened
    // closes once they have been heard, and the music opens the next.
    if (sink_) {
        musicWaits_ = true;
        return;
    }
    playMusic();
}

void AudioStream::playMusic()
{
    mixer_.setMusic(music_);
    if (!open()) {
        mixer_.setMusic(nullptr);
        return;
    }
    feed();
}

void AudioStream::stopMusic()
{
    musicWaits_ = false;
    mixer_.setMusic(nullptr);
    if (!mixer_.effectsPlaying())
        close();
}

bool AudioStream::open()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    if (sinceDry_.isValid() && sinceDry_.hasExpired(leadHoldMs))
        leadMs_ = firstLeadMs;
    // Not a child of this stream: a closed sink may still be on its way out
    // when the stream goes (see close()), and a child would be deleted twice.
    sink_ = new QAudioSink(device, mixFormat());
    sink_->setBufferSize(qsizetype(SoundClip::rate) * leadMs_ / 1000 * bytesPerFrame);
    device_ = sink_->start();
    if (!device_ || sink_->error() != QAudio::NoError) {
        close();
        return false;
    }
    framesWritten_ = 0;
    soundEnd_ = 0;
    sinceSound_.start();
    sinceFeed_.invalidate();
    sinceOpen_.start();
    feedTimer_.start(leadMs_ / (mixer_.musicPlaying() ? feedsPerLeadUnderMusic : feedsPerLead));
    return true;
}

void AudioStream::closeForEffects()
{
    close();
    if (std::exchange(musicWaits_, false))
        playMusic();
}

void AudioStream::close()
{
    feedTimer_.stop();
    if (!sink_)
        return;
    // Deleted later: Qt's sink runs the event loop while it is destroyed,
    // and a sound queued meanwhile must find this stream already closed. The
    // thread's end may delete this stream from within that loop, so the sink
    // is deleted on its own, never with the stream.
    QAudioSink* sink = std::exchange(sink_, nullptr);
    device_ = nullptr;
    sink->stop();
    sink->deleteLater();
}

void AudioStream::growLead()
{
    const int before = std::exchange(leadMs_, std::min(leadMs_ * leadGrowth, mostLeadMs));
    sinceDry_.start();
    // The sink's buffer is set as it opens. Effects close the stream when
    // they end, and the next sound opens it with the longer lead. The music
    // keeps it open, so under music it opens again at once, once the sink has
    // played all it was given: nothing of the music is lost.
    const qint64 played = sink_->processedUSecs() * SoundClip::rate / 1000000;
    if (leadMs_ > before && mixer_.musicPlaying() && played >= framesWritten_ - SoundClip::rate / 1000) {
        close();
        open();
    }
}

void AudioStream::feed()
{
    if (!sink_)
        return;
    if (sink_->state() == QAudio::StoppedState) { // the server went away
        mixer_.clearEffects();
        close();
        return;
    }
    // The stream ran dry: this thread woke too late to top it up, or the
    // server took more than it held (the sink reports it idle again; not in
    // its first moments, when it may still report the wait for its first
    // data).
    const bool serverRanDry = sink_->state() == QAudio::IdleState && sinceOpen_.hasExpired(settleMs);
    const bool ranDry = sinceFeed_.isValid() && (sinceFeed_.elapsed() > leadMs_ || serverRanDry);
    if (ranDry && mixer_.playing()) {
        growLead();
        if (!sink_)
            return;
    }
    sinceFeed_.start();
    const qsizetype frames = sink_->bytesFree() / bytesPerFrame;
    if (frames > 0) {
        block_.resize(std::size_t(frames * SoundClip::channels));
        const bool effects = mixer_.effectsPlaying();
        mixer_.mix(block_.data(), frames);
        const qint64 written = device_->write(reinterpret_cast<const char*>(block_.data()), frames * bytesPerFrame);
        if (written < 0) {
            close();
            return;
        }
        framesWritten_ += written / bytesPerFrame;
        if (effects) {
            soundEnd_ = framesWritten_;
            sinceSound_.start();
        }
    }
    if (mixer_.playing())
        return;
    const qint64 played = sink_->processedUSecs() * SoundClip::rate / 1000000;
    if (played >= soundEnd_ + drainMarginFrames || sinceSound_.hasExpired(maxDrainMs))
        closeForEffects();
}

} // namespace tarovin
