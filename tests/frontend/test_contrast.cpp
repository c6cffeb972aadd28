#include "frontend/FormWindow.h"
#include "frontend/FrontEnd.h"
#include "program/Screens.h"
#include "screens/ScreenNames.h"
#include "store/Keys.h"
#include "tests/frontend/Windows.h"
#include "tests/support/Harness.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace tarovin;
using namespace tarovin::test;

// Every caption of every screen, in the day and in the midnight theme, drawn
// by the real front end offscreen: the contrast of its colour against the
// pixels drawn behind its words. The midnight theme must reach the WCAG AA
// levels (4.5:1, or 3:1 for large text); the day is measured the same way and
// reported, its colours being the game's own.

namespace {

// WCAG's relative luminance of a colour.
double luminance(const QColor& c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Large text in WCAG's sense: 18 pt, or 14 pt in bold.
QRect pixelsOf(const Rect& r)
{
    return QRect(QPoint(int(std::floor(r.left / 15.0)), int(std::floor(r.top / 15.0))),
                 QPoint(int(std::ceil(r.right() / 15.0)) - 1, int(std::ceil(r.bottom() / 15.0)) - 1));
}

bool isLarge(const Control& c)
{
    return c.fontSize >= 18 || (c.bold && c.fontSize >= 14);
}

struct Program {
    Harness h;
    Screens screens{h.services};
    QElapsedTimer clock;
    std::unique_ptr<FrontEnd> frontEnd;

    Program(Theme theme, const std::function<void(Harness&)>& before)
    {
        h.dialogs.autoAnswer = [](const ScriptedDialogs::Shown&) { return std::pair<int, QString>(MsgOk, QString()); };
        // The midnight theme as a player gets it: the pack bought, the
        // choice stored; the menu shows it from its load on.
        if (theme == Theme::Midnight) {
            h.store.save(keys::nightUi, 1);
            h.store.save(keys::theme, qint32(Theme::Midnight));
        }
        if (before)
            before(h);
        clock.start();
        frontEnd = std::make_unique<FrontEnd>(h.scheduler, h.navigator, clock);
        h.start(screen::start);
    }

    Form& open(const QString& name)
    {
        if (name != screen::start)
            h.navigator.switchTo(name, h.current());
        h.advance(50);
        return h.current();
    }
};

QImage grabbed(QWidget* window)
{
    static_cast<FormWindow*>(window)->sync();
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32).scaled(window->size());
}

struct Measured {
    QString label;
    QString colour;
    double figure = 0; // the contrast that 95 % of the words' pixels reach
    double level = 0;
};

// Measures each shown caption of the screen as it stands.
std::vector<Measured> measure(Form& form, Theme theme)
{
    std::vector<Measured> found;
    QWidget* window = onlyWindow();
    if (!window)
        return found;
    window->resize(qRound(form.widthTwips() / 15.0), qRound(form.heightTwips() / 15.0));
    const QColor plain(0xFF, 0xF4, 0xD6);

    const auto& controls = form.controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        Control& label = *controls[i];
        if (label.kind != ControlKind::Label || !label.visible || label.caption.isEmpty())
            continue;
        // A caption under a picture in front of it, such as the menu's under
        // the theme area's veil, is not there to be read.
        const QRect place = pixelsOf(label.rect()).intersected(QRect(0, 0, window->width(), window->height()));
        const bool covered = std::any_of(controls.begin() + qsizetype(i) + 1, controls.end(), [&](const auto& front) {
            return front->kind == ControlKind::Image && front->visible && pixelsOf(front->rect()).contains(place);
        });
        if (covered)
            continue;
        const QString drawnColour =
            theme == Theme::Midnight && !label.nightForeColor.isEmpty() ? label.nightForeColor : label.foreColor;

        // What lies behind the words: everything as shown, the label's own
        // fill included, without its words.
        const QString caption = std::exchange(label.caption, QString());
        const QImage behind = grabbed(window);
        label.caption = caption;

        // Where the words ink: the label alone, in black, on a plain screen.
        std::vector<std::pair<Control*, bool>> shown;
        for (const auto& c : form.controls()) {
            shown.emplace_back(c.get(), c->visible);
            c->visible = c.get() == &label;
        }
        const Picture background = std::exchange(form.background, Picture{});
        const QString fill = std::exchange(label.backColor, QString());
        const QString fore = std::exchange(label.foreColor, QStringLiteral("#000000"));
        const QString night = std::exchange(label.nightForeColor, QString());
        const QImage ink = grabbed(window);
        label.backColor = fill;
        label.foreColor = fore;
        label.nightForeColor = night;
        form.background = background;
        for (const auto& [c, visible] : shown)
            c->visible = visible;

        std::vector<double> figures;
        // The words stay inside their place (the captions test sees to that).
        const QRect area = place.adjusted(-1, -1, 1, 1).intersected(ink.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                // A pixel the words cover at least half.
                if (luminance(ink.pixelColor(x, y)) < luminance(plain) / 2)
                    figures.push_back(contrast(QColor(drawnColour), behind.pixelColor(x, y)));
        if (figures.empty())
            continue;
        std::sort(figures.begin(), figures.end());
        found.push_back({label.name, drawnColour, figures[figures.size() / 20], isLarge(label) ? 3.0 : 4.5});
    }
    grabbed(window);
    return found;
}

} // namespace

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void everyCaptionReadsInItsTheme_data()
    {
        QTest::addColumn<bool>("midnight");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("state");
        const QList<QPair<QString, QString>> states = {
            {screen::start, "as opened"},
            {screen::start, "theme area"},
            {screen::about, "as opened"},
            {screen::game, "playing"},
            {screen::game, "game over"},
            {screen::shop, "an item chosen"},
            {screen::achievements, "an achievement chosen"},
            {screen::settings, "as opened"},
            {screen::pet, "gift box"},
            {screen::pet, "a lion"},
        };
        for (Theme theme : {Theme::Day, Theme::Midnight})
            for (const auto& [screen, state] : states)
                QTest::addRow("%s, %s, %s", theme == Theme::Day ? "day" : "midnight", qPrintable(screen),
                              qPrintable(state))
                    << (theme == Theme::Midnight) << screen << state;
    }

    void everyCaptionReadsInItsTheme()
    {
        QFETCH(bool, midnight);
        const Theme theme = midnight ? Theme::Midnight : Theme::Day;
        QFETCH(QString, screen);
        QFETCH(QString, state);
        Program p(theme, [&](Harness& h) {
            if (screen == screen::pet)
                h.store.save(keys::gift, 1);
        });
        QCOMPARE(p.h.navigator.theme(), theme);
        Form& form = p.open(screen);
        if (state == QLatin1String("theme area")) {
            p.h.click(QStringLiteral("Cmdskin"));
        } else if (state == QLatin1String("playing")) {
            // The captions that come and go in play, shown at once.
            form.control(QStringLiteral("Diamond")).visible = true;
            p.h.click(QStringLiteral("Diamond"));
            form.control(QStringLiteral("Cambo")).visible = true;
        } else if (state == QLatin1String("game over")) {
            p.h.click(QStringLiteral("Vexotnt"));
            p.h.advance(50);
        } else if (state == QLatin1String("an item chosen")) {
            Control& list = form.control(QStringLiteral("ListPoc"));
            list.listIndex = 0;
            list.onClick();
        } else if (state == QLatin1String("an achievement chosen")) {
            Control& list = form.control(QStringLiteral("ListAv"));
            list.listIndex = 0;
            list.onClick();
        } else if (state == QLatin1String("a lion")) {
            p.h.click(QStringLiteral("use"));
            p.h.advance(50);
        }

        QStringList below;
        const std::vector<Measured> measured = measure(p.h.current(), theme);
        QVERIFY(!measured.empty());
        for (const Measured& m : measured) {
            const bool reaches = m.figure >= m.level;
            qInfo("%s %s (%s) %s in %s: %.2f:1 (level %.1f)%s", theme == Theme::Day ? "day" : "midnight",
                  qPrintable(screen), qPrintable(state), qPrintable(m.label), qPrintable(m.colour), m.figure, m.level,
                  reaches ? "" : " BELOW");
            if (!reaches)
                below << QStringLiteral("%1 in %2: %3:1, under %4:1").arg(m.label, m.colour).arg(m.figure, 0, 'f', 2).arg(m.level);
        }
        if (theme == Theme::Midnight)
            QVERIFY2(below.isEmpty(), qPrintable(below.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
