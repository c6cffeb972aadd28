/*
 * Hands every sound request to an AudioStream that lives on a high-priority thread of its own,
 * queuing each call as a lambda so the caller never waits for it. Music asked for before warmUp is
 * held in waitingMusic_ and started by warmUp, and stopMusic drops it.
 */
#include "QtAudio.h"

#include "AudioStream.h"

#include <utility>

namespace tarovin {

QtAudio::QtAudio() : stream_(new AudioStream)
{
    thread_.setObjectName(QLatin1String(threadName));
    stream_->moveToThread(&thread_);
    // Tying deletion to the thread's finished signal destroys the stream on its own thread, once
    // the destructor's quit ends the loop.
    QObject::connect(&thread_, &QThread::finished, stream_, &QObject::deleteLater);
    thread_.start(QThread::HighPriority);
}

void QtAudio::warmUp()
{
    warm_ = true;
    QMetaObject::invokeMethod(stream_, [stream = stream_] { stream->warmUp(); });
    if (!waitingMusic_.isEmpty())
        startMusic({}, std::exchange(waitingMusic_, {}));
}

QtAudio::~QtAudio()
{
    thread_.quit();
    thread_.wait();
}

void QtAudio::prepare(const QString&, const QString& resourcePath)
{
    QMetaObject::invokeMethod(stream_, [stream = stream_, resourcePath] { stream->prepare(resourcePath); });
}

void QtAudio::play(const QString&, const QString& resourcePath)
{
    QMetaObject::invokeMethod(stream_, [stream = stream_, resourcePath] { stream->play(resourcePath); });
}

void QtAudio::stopAll()
{
    QMetaObject::invokeMethod(stream_, [stream = stream_] { stream->stopAll(); });
}

void QtAudio::startMusic(const QString&, const QString& resourcePath)
{
    // Before the warm-up only the latest request is kept, replacing any earlier one.
    if (!warm_) {
        waitingMusic_ = resourcePath;
        return;
    }
    QMetaObject::invokeMethod(stream_, [stream = stream_, resourcePath] { stream->startMusic(resourcePath); });
}

void QtAudio::stopMusic()
{
    waitingMusic_.clear();
    QMetaObject::invokeMethod(stream_, [stream = stream_] { stream->stopMusic(); });
}

} // namespace tarovin
