#include "TapEffects.h"

#include "toolkit/Form.h"
#include "toolkit/Palette.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarovin {

namespace {

// The coins rise about 40 px and are gone within 0.7 s; they stay whole for
// the first part of the rise, then fade.
constexpr qint64 riseMs = 700;
constexpr double risePx = 40;
constexpr double fadeFrom = 0.35;
constexpr double coinTextPx = 30;
constexpr double outlinePx = 3; // the outline every shape of the game has
// A quick squash of the lion's picture, wider and lower, and back.
constexpr qint64 squashMs = 120;
constexpr double squashWider = 0.10;
constexpr double squashLower = 0.14;
// A caption swells by a quarter and settles.
constexpr qint64 pulseMs = 260;
constexpr double pulseGrowth = 0.25;
// A running game brings a frame every refresh anyway; only when none has come
// for about two refreshes do the effects ask for one themselves.
constexpr int frameWatchMs = 34;

// 0 at the start, 1 halfway, 0 at the end.
double bump(qint64 elapsed, qint64 length)
{
    return std::sin(std::numbers::pi * double(elapsed) / double(length));
}

} // namespace

TapEffects::TapEffects(const QFont& gameFont, std::function<void()> askForFrame) : font_(gameFont)
{
    font_.setBold(true);
    clock_.start();
    frameWatch_.setSingleShot(true);
    frameWatch_.setInterval(frameWatchMs);
    connect(&frameWatch_, &QTimer::timeout, this, std::move(askForFrame));
}

void TapEffects::layOut(Rising& r, double scale) const
{
    if (r.scale == scale)
        return;
    // Outlined text is costly to draw; it is drawn once into a picture that
    // each frame only places and fades.
    QFont f = font_;
    f.setPixelSize(std::max(1, qRound(coinTextPx * scale)));
    QPainterPath path;
    path.addText(0, 0, f, r.text);
    const double outline = outlinePx * scale;
    const QRectF box = path.boundingRect().adjusted(-outline, -outline, outline, outline);
    const qreal dpr = qApp->devicePixelRatio();
    QPixmap look((box.size() * dpr).toSize() + QSize(2, 2));
    look.setDevicePixelRatio(dpr);
    look.fill(Qt::transparent);
    QPainter p(&look);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-box.topLeft() + QPointF(1 / dpr, 1 / dpr));
    // The outline drawn twice as wide under the fill shows its full width
    // outside the letters.
    p.strokePath(path, QPen(QColor(palette::captionBrown), 2 * outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, r.fill);
    r.look = look;
    r.scale = scale;
}

QRectF TapEffects::risingRect(const Rising& r) const
{
    const QSizeF size = r.look.deviceIndependentSize();
    return QRectF(r.origin - QPointF(size.width() / 2, size.height() / 2), size);
}

QRegion TapEffects::advance(Form& form, double scale, const ToPixels& toPixels)
{
    now_ = clock_.elapsed();
    for (Flourish& f : form.takeFlourishes()) {
        if (f.kind == Flourish::Kind::RisingText) {
            rising_.push_back({f.text, QPoint(f.x, f.y), QColor(f.foreColor), now_, {}, 0, {}, 1});
            continue;
        }
        // A control that is already moving starts again from the beginning.
        std::erase_if(swelling_, [&](const Swelling& s) { return s.control == f.control; });
        swelling_.push_back({f.control, f.kind == Flourish::Kind::Squash, now_});
    }
    std::erase_if(rising_, [this](const Rising& r) { return now_ - r.start >= riseMs; });
    std::erase_if(swelling_, [this, &form](const Swelling& s) {
        return now_ - s.start >= (s.squash ? squashMs : pulseMs) || !form.findControl(s.control);
    });

    QRegion now;
    for (Rising& r : rising_) {
        layOut(r, scale);
        const double u = double(now_ - r.start) / riseMs;
        const double eased = 1 - (1 - u) * (1 - u);
        r.origin = toPixels({r.at.x(), r.at.y(), 0, 0}).topLeft() - QPointF(0, risePx * scale * eased);
        r.opacity = u < fadeFrom ? 1 : 1 - (u - fadeFrom) / (1 - fadeFrom);
        now += risingRect(r).toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    for (const Swelling& s : swelling_) {
        const Control& c = *form.findControl(s.control);
        if (c.visible)
            now += reachOf(c, toPixels(c.rect())).toAlignedRect().adjusted(-2, -2, 2, 2);
    }

    const QRegion dirty = drawn_ + now;
    drawn_ = now;
    if (!rising_.empty() || !swelling_.empty())
        frameWatch_.start();
    else
        frameWatch_.stop();
    return dirty;
}

QTransform TapEffects::transformOf(const Control& c, const QRectF& r) const
{
    const auto s = std::find_if(swelling_.begin(), swelling_.end(), [&](const Swelling& w) { return w.control == c.name; });
    if (s == swelling_.end())
        return {};
    QPointF anchor;
    double sx = 1;
    double sy = 1;
    if (s->squash) {
        // About the feet: the lion presses down on the lane.
        const double k = bump(now_ - s->start, squashMs);
        sx = 1 + squashWider * k;
        sy = 1 - squashLower * k;
        anchor = QPointF(r.center().x(), r.bottom());
    } else {
        // About the edge the caption is aligned to, so its words stay put there.
        sx = sy = 1 + pulseGrowth * bump(now_ - s->start, pulseMs);
        const double x = c.align == Align::Left ? r.left() : c.align == Align::Right ? r.right() : r.center().x();
        anchor = QPointF(x, r.top());
    }
    return QTransform::fromTranslate(-anchor.x(), -anchor.y()) * QTransform::fromScale(sx, sy) *
           QTransform::fromTranslate(anchor.x(), anchor.y());
}

QRectF TapEffects::reachOf(const Control& c, const QRectF& r) const
{
    if (swelling_.empty())
        return r;
    return transformOf(c, r).mapRect(r).united(r);
}

void TapEffects::paint(QPainter& p) const
{
    if (rising_.empty())
        return;
    p.save();
    for (const Rising& r : rising_) {
        const QRectF place = risingRect(r);
        if (!place.intersects(p.clipBoundingRect()))
            continue;
        p.setOpacity(r.opacity);
        p.drawPixmap(place.topLeft(), r.look);
    }
    p.restore();
}

TapEffects::Scaled::Scaled(QPainter& p, const TapEffects& effects, const Control& c, const QRectF& r)
{
    if (effects.swelling_.empty())
        return;
    const QTransform t = effects.transformOf(c, r);
    if (t.isIdentity())
        return;
    painter_ = &p;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setTransform(t, true);
}

TapEffects::Scaled::~Scaled()
{
    if (painter_)
        painter_->restore();
}

} // namespace tarovin
