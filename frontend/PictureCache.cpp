#include "PictureCache.h"

#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTransform>

#include <algorithm>

namespace tarovin {

namespace {

// Never less than this, so a small display still keeps a screen's pictures
// and the last few sizes of a window.
constexpr qint64 leastBoundBytes = qint64(24) << 20;
// Full screens of pictures at the display's size, backgrounds and all, that
// the bound holds on a large display.
constexpr qint64 screensHeld = 3;

qint64 bytesOf(const QPixmap& pm)
{
    return qint64(pm.width()) * pm.height() * std::max(1, pm.depth() / 8);
}

} // namespace

qint64 PictureCache::defaultBound()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return leastBoundBytes;
    const QSize pixels = (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
    return std::max(leastBoundBytes, screensHeld * pixels.width() * pixels.height() * 4);
}

PictureCache::PictureCache() : PictureCache(defaultBound()) {}

PictureCache::PictureCache(qint64 boundBytes) : pixmaps_(boundBytes) {}

PictureCache::~PictureCache() = default;

bool PictureCache::exists(const QString& name)
{
    return QFile::exists(Picture::resourcePath(name));
}

void PictureCache::draw(QPainter& painter, const QRectF& place, const QPixmap& rendering)
{
    const QSize size = place.size().toSize();
    if (rendering.deviceIndependentSize().toSize() == size)
        painter.drawPixmap(place.topLeft(), rendering);
    else
        painter.drawPixmap(QRectF(place.topLeft(), QSizeF(size)), rendering, QRectF(rendering.rect()));
}

Picture PictureCache::inTheme(const Picture& picture, Theme theme)
{
    if (theme != Theme::Midnight || picture.isNull())
        return picture;
    auto it = hasNightVersion_.constFind(picture.name);
    if (it == hasNightVersion_.constEnd())
        it = hasNightVersion_.insert(picture.name, exists(nightName(picture.name)));
    return *it ? Picture{nightName(picture.name), picture.mirrored} : picture;
}

QSvgRenderer* PictureCache::renderer(const QString& name)
{
    auto it = renderers_.find(name);
    if (it == renderers_.end()) {
        auto r = std::make_shared<QSvgRenderer>(Picture::resourcePath(name));
        // A screen asked for a picture the program does not have: a fault of
        // the program, said once, and the control is drawn without it.
        if (!r->isValid())
            qCritical("the program has no picture named %s", qUtf8Printable(name));
        it = renderers_.insert(name, r->isValid() ? r : nullptr);
    }
    return it->get();
}

QPixmap PictureCache::pixmap(const Picture& picture, QSize logicalSize, qreal dpr, Quality quality)
{
    if (picture.isNull() || logicalSize.isEmpty())
        return {};
    const QSize device = (QSizeF(logicalSize) * dpr).toSize();
    const Key key{picture.name, device, picture.mirrored};
    if (const QPixmap* held = pixmaps_.object(key))
        return *held;
    if (quality == Quality::Draft) {
        const auto last = lastSize_.constFind({picture.name, picture.mirrored});
        if (last != lastSize_.constEnd())
            if (const QPixmap* held = pixmaps_.object({picture.name, *last, picture.mirrored}))
                return *held;
    }
    QSvgRenderer* svg = renderer(picture.name);
    if (!svg)
        return {};
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (picture.mirrored)
            p.setTransform(QTransform(-1, 0, 0, 1, device.width(), 0));
        svg->render(&p, QRectF(QPointF(0, 0), QSizeF(device)));
    }
    // Going through an image lets Qt notice pictures without a transparent
    // pixel (the backgrounds) and keep them opaque, so drawing them is a copy
    // instead of a blend in every paint.
    QPixmap pm = QPixmap::fromImage(std::move(image));
    pm.setDevicePixelRatio(dpr);
    // A rendering larger than the whole bound is drawn but not kept.
    pixmaps_.insert(key, new QPixmap(pm), bytesOf(pm));
    lastSize_.insert({picture.name, picture.mirrored}, device);
    return pm;
}

} // namespace tarovin
