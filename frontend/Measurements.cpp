/*
 * Prints speed figures to standard error, each line flushed at once. Press and release lines print
 * as they happen, and a click starts a tap clock. That clock reports only after synced and then
 * frameDrawn. resizeStarted and resizeDone record wall and thread CPU time, and the next
 * frameStarted adds the frame's time to them. A precise one-second timer reports each loaded
 * screen's timer fires since the last report.
 */
#include "Measurements.h"

#include "FirstFrame.h"

#include "toolkit/Form.h"
#include "toolkit/Navigator.h"

#include <QElapsedTimer>
#include <QHash>

#include <cstdio>
#include <ctime>
#include <utility>

namespace tarovin {

bool Measurements::enabled()
{
    // Read once, at the first call; later changes to the environment are not seen.
    static const bool on = qEnvironmentVariableIsSet("TAROVIN_STATS");
    return on;
}

namespace {
quint64 paintsSinceReport = 0;

// The tap waiting for its frame: when it clicked, and whether the window has
// since taken the change into a frame it will draw.
QElapsedTimer tapClock;
bool tapWaiting = false;
bool tapSynced = false;

// How long the last resize event took, until the frame after it is drawn:
// on the clock, and in the time the UI thread itself ran, which other
// programs on a busy machine do not stretch.
QElapsedTimer resizeClock;
double resizeMs = -1;
double resizeCpuMs = -1;

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // For example, 2 s and 500000 ns give 2000.5 ms.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void say(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fflush(stderr);
}
} // namespace

void Measurements::pressed(const QString& control, double along, int left)
{
    if (enabled())
        say(QStringLiteral("press %1 %2 %3").arg(control.isEmpty() ? QStringLiteral("-") : control).arg(along, 0, 'f', 3).arg(left));
}

void Measurements::released(const QString& control, int left, bool clicked)
{
    if (!enabled())
        return;
    say(QStringLiteral("release %1 %2 %3").arg(control).arg(left).arg(clicked ? 1 : 0));
    // A later click restarts the clock, dropping a tap whose frame was never drawn.
    if (clicked) {
        tapClock.start();
        tapWaiting = true;
        tapSynced = false;
    }
}

void Measurements::synced()
{
    // No enabled() check is needed here: tapWaiting is only ever set by released while measuring
    // is on.
    if (tapWaiting)
        tapSynced = true;
}

void Measurements::resizeStarted()
{
    if (!enabled())
        return;
    resizeClock.start();
    resizeCpuMs = threadCpuMs();
}

void Measurements::resizeDone()
{
    if (!enabled())
        return;
    resizeMs = resizeClock.nsecsElapsed() / 1e6;
    // resizeCpuMs held the starting reading until here; now it holds the difference.
    resizeCpuMs = threadCpuMs() - resizeCpuMs;
}

void Measurements::frameStarted()
{
    // resizeMs stays -1 unless resizeDone ran while measuring. The exchange below puts it back to
    // -1, so only the first frame after a resize reports.
    if (resizeMs < 0)
        return;
    QElapsedTimer frameClock;
    frameClock.start();
    // The zero-delay shot runs once the event loop is free, so the frame time takes in the paints
    // queued before it. The CPU figure is the resize's CPU time plus the frame's.
    QTimer::singleShot(0, [frameClock, frameCpu = threadCpuMs(), ms = std::exchange(resizeMs, -1), cpu = resizeCpuMs] {
        say(QStringLiteral("resize-ms %1 frame-ms %2 cpu-ms %3")
                .arg(ms, 0, 'f', 2)
                .arg(frameClock.nsecsElapsed() / 1e6, 0, 'f', 2)
                .arg(cpu + threadCpuMs() - frameCpu, 0, 'f', 2));
    });
}

void Measurements::frameDrawn()
{
    // A frame drawn before the window synced the tap's change does not end the tap.
    if (!tapWaiting || !tapSynced)
        return;
    tapWaiting = false;
    say(QStringLiteral("tap-to-frame-ms %1").arg(tapClock.nsecsElapsed() / 1e6, 0, 'f', 2));
}

void Measurements::framePainted()
{
    if (!enabled())
        return;
    ++paintsSinceReport;
    reportFirstFrame();
}

Measurements::Measurements(const Navigator& navigator) : navigator_(navigator)
{
    connect(&timer_, &QTimer::timeout, this, [this] { report(); });
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.start(1000);
}

void Measurements::report()
{
    static QHash<const Timer*, quint64> last;
    for (Form* form : navigator_.loadedForms()) {
        QString line = QStringLiteral("stats %1").arg(form->name());
        for (const auto& [name, timer] : form->timers()) {
            const quint64 fires = timer->fires();
            // A timer seen for the first time defaults to its own count, so its first report is 0.
            line += QStringLiteral(" %1=%2").arg(name).arg(fires - last.value(timer.get(), fires));
            last.insert(timer.get(), fires);
        }
        if (const Control* fps = form->frameRateLabel())
            line += QStringLiteral(" label=\"%1\"").arg(fps->caption);
        std::fprintf(stderr, "%s\n", qPrintable(line));
    }
    std::fprintf(stderr, "stats paints=%llu\n", static_cast<unsigned long long>(std::exchange(paintsSinceReport, 0)));
    std::fflush(stderr);
}

} // namespace tarovin
