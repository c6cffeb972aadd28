/*
 * Reads the monotonic clock in milliseconds, cut to 32 bits so it wraps.
 */
#include "SystemPlatform.h"

#include <QElapsedTimer>

namespace tarovin {

quint32 SystemTicks::ticks() const
{
    QElapsedTimer t;
    t.start();
    return static_cast<quint32>(t.msecsSinceReference());
}

} // namespace tarovin
