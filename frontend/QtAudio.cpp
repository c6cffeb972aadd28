#include "QtAudio.h"

#include "AudioStream.h"

namespace tarovin {

QtAudio::QtAudio() : stream_(new AudioStream)
{
    thread_.setObjectName(QStringLiteral("sound"));
    stream_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, stream_, &QObject::deleteLater);
    thread_.start(QThread::HighPriority);
}

void QtAudio::warmUp()
{
    QMetaObject::invokeMethod(stream_, [stream = stream_] { stream->warmUp(); });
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
    QMetaObject::invokeMethod(stream_, [stream = stream_, resourcePath] { stream->startMusic(resourcePath); });
}

void QtAudio::stopMusic()
{
    QMetaObject::invokeMethod(stream_, [stream = stream_] { stream->stopMusic(); });
}

} // namespace tarovin
