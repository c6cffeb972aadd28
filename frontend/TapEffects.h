#pragma once

#include "toolkit/Control.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <QTransform>

#include <functional>
#include <vector>

class QPainter;

namespace tarovin {

class Form;

// The passing flourishes of a screen, drawn by its window: the coins that rise
// from a tap and fade, a control's picture squashing for a moment, a caption
// swelling. The screen posts what happened (toolkit/Flourish.h); how it moves
// and how long it lasts is decided here, on the window's own clock, and none
// of it touches a control: a squashed lion keeps the rectangle the rules and
// the clicks use, it is only drawn differently.
class TapEffects final : public QObject {
public:
    using ToPixels = std::function<QRectF(const Rect&)>;

    // askForFrame is called while something moves and no frame has come for
    // a while, so the effects go on even when the screen itself is still.
    TapEffects(const QFont& gameFont, std::function<void()> askForFrame);

    // Takes the screen's new flourishes and moves everything on to now.
    // Returns what to repaint, in window pixels: where each effect was drawn
    // at the last frame and where it is drawn now.
    QRegion advance(Form& form, double scale, const ToPixels& toPixels);

    // Where a control is drawn now, r or more while it squashes or swells.
    QRectF reachOf(const Control& c, const QRectF& r) const;
    // The rising coins, over everything else of the area being painted.
    void paint(QPainter& p) const;

    // Draws a control scaled as its effect has it for as long as this lives.
    class Scaled {
    public:
        Scaled(QPainter& p, const TapEffects& effects, const Control& c, const QRectF& r);
        ~Scaled();
        Scaled(const Scaled&) = delete;
        Scaled& operator=(const Scaled&) = delete;

    private:
        QPainter* painter_ = nullptr;
    };

private:
    struct Rising {
        QString text;
        QPoint at; // twips
        QColor fill;
        qint64 start;
        QPixmap look;   // the outlined text, drawn once for the scale it is shown at
        double scale = 0;
        QPointF origin; // where its middle is drawn now, in window pixels
        double opacity = 1;
    };
    struct Swelling {
        QString control;
        bool squash;
        qint64 start;
    };

    QTransform transformOf(const Control& c, const QRectF& r) const;
    QRectF risingRect(const Rising& r) const;
    void layOut(Rising& r, double scale) const;

    QFont font_;
    QElapsedTimer clock_;
    QTimer frameWatch_;
    qint64 now_ = 0;
    std::vector<Rising> rising_;
    std::vector<Swelling> swelling_;
    QRegion drawn_;                      // where the effects were at the last frame
};

} // namespace tarovin
