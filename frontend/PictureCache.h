#pragma once

#include "store/Keys.h"
#include "toolkit/Control.h"

#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>
#include <utility>

class QPainter;
class QSvgRenderer;

namespace tarovin {

// Every picture is parsed once and rendered once per size, device pixel ratio
// and direction; a paint only ever copies a finished pixmap. The renderings
// are held up to a bound in bytes, the least recently drawn going first, so
// a window dragged through hundreds of sizes does not keep a set for each.
class PictureCache {
public:
    // How sharp a picture has to be. While a window's size keeps changing,
    // the rendering made for an earlier size, drawn scaled, is good enough and
    // costs no rendering; once the window rests, every picture is rendered
    // for its size.
    enum class Quality { Sharp, Draft };

    // By default the bound holds a few full screens of pictures at the
    // display's size.
    PictureCache();
    explicit PictureCache(qint64 boundBytes);
    ~PictureCache();

    // The picture rendered to fill logicalSize at the given device pixel
    // ratio. A draft is the last rendering of the picture at any size, when
    // one is held: drawn into logicalSize it is scaled. A null pixmap, and an
    // error in the log, when the picture does not exist.
    QPixmap pixmap(const Picture& picture, QSize logicalSize, qreal devicePixelRatio, Quality quality = Quality::Sharp);
    static bool exists(const QString& name);
    // Draws a rendering into the place it was asked for: a straight copy
    // when it was made for that size, scaled when it is a draft made for
    // another.
    static void draw(QPainter& painter, const QRectF& place, const QPixmap& rendering);

    qint64 heldBytes() const { return pixmaps_.totalCost(); }
    qint64 boundBytes() const { return pixmaps_.maxCost(); }

    // The picture as the theme shows it: in the midnight theme its night
    // version "NAME_night" where the art has one (every background has; the
    // lions, pick-ups and buttons keep their one look), else itself.
    Picture inTheme(const Picture& picture, Theme theme);
    static QString nightName(const QString& name) { return name + QStringLiteral("_night"); }

private:
    // One rendering: which picture, at how many device pixels, which way round.
    struct Key {
        QString name;
        QSize size;
        bool mirrored;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.name, k.size.width(), k.size.height(), k.mirrored);
        }
    };

    static qint64 defaultBound();
    QSvgRenderer* renderer(const QString& name);

    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers_;
    QCache<Key, QPixmap> pixmaps_;
    // The size of the last rendering of each picture, each way round: what a
    // draft shows.
    QHash<std::pair<QString, bool>, QSize> lastSize_;
    QHash<QString, bool> hasNightVersion_;
};

} // namespace tarovin
