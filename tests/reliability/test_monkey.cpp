/*
 * A seeded stress test plays the whole game at random and checks, after every event, that it still
 * holds together. Program joins a Harness on a given store file with the full set of Screens, and
 * answers every dialog from the same generator, so one seed replays one run exactly. play draws a
 * random action on each step. When the navigator reports the game ended, play rebuilds the Program
 * on the same store. Otherwise it checks that exactly one form is open, that the Start screen's
 * theme agrees with the stored keys, and that every stored key is an integer inside
 * writableRanges.
 */
#include "program/Screens.h"
#include "tests/reliability/StoreRanges.h"
#include "tests/support/Harness.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarovin;
using namespace tarovin::test;

namespace {

// One run of the whole game with every screen, on a store that outlives it,
// answering every box at random.
struct Program {
    // The store path and the saves folder are shared across restarts, so a rebuilt Program starts
    // on whatever the run before it left behind.
    Program(const QString& storePath, QRandomGenerator& chance, const QString& saves)
        : h(storePath), screens(h.services)
    {
        // chance is captured by reference and is drawn from on every box, so dialogs move the same
        // sequence as the actions in play; saves is copied.
        h.dialogs.autoAnswer = [&chance, saves](const ScriptedDialogs::Shown& box) -> std::pair<int, QString> {
            using Kind = ScriptedDialogs::Kind;
            switch (box.kind) {
            case Kind::Message: {
                // Both draws happen for every message box, whatever its buttons, so each box
                // advances the generator by two.
                const int ok = chance.bounded(2) ? int(MsgOk) : int(MsgCancel);
                const int yes = chance.bounded(2) ? int(MsgYes) : int(MsgNo);
                // A Yes/No box gets Yes or No, an OK-only box always gets OK, and any other button
                // set gets OK or Cancel.
                return {box.buttons == MsgButtons::YesNo ? yes : box.buttons == MsgButtons::Ok ? int(MsgOk) : ok, {}};
            }
            case Kind::Input: {
                // Nine candidate inputs: empty, letters, digits followed by a letter, a number too
                // long for 64 bits, a leading space, a negative value, zero, and one random number
                // from 0 to 99.
                const QStringList answers = {"", "abc", "3", "0", "12a", "99999999999999999999", " 5", "-1",
                                             QString::number(chance.bounded(100))};
                return {MsgOk, answers.at(chance.bounded(answers.size()))};
            }
            case Kind::Save:
                // bounded(4) is nonzero three times in four, giving one of save0.tvd to save2.tvd
                // in the saves folder; otherwise the path is empty.
                return {MsgOk, chance.bounded(4) ? QDir(saves).filePath(QString("save%1.tvd").arg(chance.bounded(3)))
                                                 : QString()};
            case Kind::Open: {
                const QStringList files = QDir(saves).entryList(QDir::Files);
                // With no saves yet, or one time in four, the open dialog gives either an empty
                // path or a file that does not exist.
                if (files.isEmpty() || !chance.bounded(4))
                    return {MsgOk, chance.bounded(2) ? QString() : QDir(saves).filePath("missing.tvd")};
                return {MsgOk, QDir(saves).filePath(files.at(chance.bounded(files.size())))};
            }
            }
            return {MsgOk, {}};
        };
        // The harness's own random source is seeded from the run's generator, so the screens'
        // randomness also repeats with the seed.
        h.random.reseed(chance.generate());
        h.start("Start");
    }
    // h is declared before screens so it is built first; screens is constructed from h.services.
    Harness h;
    Screens screens;
};

} // namespace

// Plays every screen at random for a long stretch of virtual time and checks
// after every event that the program holds together.
class TestMonkey : public QObject {
    Q_OBJECT

    void play(quint32 seed, int steps)
    {
        // The folder and everything the run writes in it are removed when play returns.
        QTemporaryDir dir;
        const QString storePath = dir.filePath("TAROVIN/TAROVIN.ini");
        QDir().mkpath(dir.filePath("saves"));
        QRandomGenerator chance(seed);
        // A player who owns the midnight theme pack, so that the theme area
        // offers both themes.
        {
            // The store goes out of scope before Program opens the same file.
            SettingsStore store(storePath);
            store.save(keys::nightUi, 1);
        }
        auto program = std::make_unique<Program>(storePath, chance, dir.filePath("saves"));
        const auto ranges = writableRanges();
        QDateTime clock(QDate(2026, 6, 15), QTime(10, 0));
        QSet<QString> visited;
        int restarts = 0;
        for (int step = 0; step < steps; ++step) {
            const QString where = QString("seed %1 step %2").arg(seed).arg(step);
            Harness& h = program->h;
            // The rebuild uses up a step and skips the checks for that step.
            if (h.navigator.ended()) { // the player starts the game again
                program.reset();
                program = std::make_unique<Program>(storePath, chance, dir.filePath("saves"));
                ++restarts;
                continue;
            }
            Form& form = h.current();
            visited.insert(form.name());
            std::vector<Control*> shown;
            for (const auto& c : form.controls())
                if (c->visible)
                    shown.push_back(c.get());
            // The ranges give click 45%, double click 10%, drag 7%, clickAt 10%, key 3%, closeBox
            // 2%, clock jump 3% and advance 20%. With no visible control the first three branches
            // are skipped: an action of 30 then lands on clickAt, because 30 < 72.
            const int action = chance.bounded(100);
            Control* c = shown.empty() ? nullptr : shown.at(chance.bounded(int(shown.size())));
            if (action < 45 && c) {
                // A list box gets a valid selection before the click, if it has any items.
                if (c->kind == ControlKind::ListBox && !c->items.isEmpty())
                    c->listIndex = chance.bounded(int(c->items.size()));
                h.click(c->name);
            } else if (action < 55 && c) {
                h.doubleClick(c->name);
            } else if (action < 62 && c) {
                // The left button is chosen two times in three, the right button one time in
                // three.
                const auto button = chance.bounded(3) ? MouseButton::Left : MouseButton::Right;
                h.mouseDown(c->name, button, chance.bounded(2000), chance.bounded(2000));
                // The move may carry the pointer far outside the control, up to ±15000 by ±9000.
                h.mouseMove(c->name, button, chance.bounded(-15000, 15000), chance.bounded(-9000, 9000));
                h.mouseUp(c->name, button, chance.bounded(2000), chance.bounded(2000));
            } else if (action < 72) {
                // The click lands anywhere inside the form's size in twips, whether or not a
                // control is there.
                h.clickAt(chance.bounded(form.widthTwips()), chance.bounded(form.heightTwips()));
            } else if (action < 75) {
                // Picks one of four fixed key codes.
                h.key(QList<int>{27, 13, 32, 65}.at(chance.bounded(4)));
            } else if (action < 77) {
                h.closeBox();
            } else if (action < 80) {
                // Moves the wall clock from 3 days back to just under 9 days ahead, so time can
                // also run backwards.
                clock = clock.addSecs(chance.bounded(-3 * 86400, 9 * 86400));
                h.clock.set(clock);
            } else {
                h.advance(chance.bounded(3000));
            }
            // This action ended the game; the next step rebuilds the Program.
            if (h.navigator.ended())
                continue;
            QVERIFY2(h.openCount() == 1, qPrintable(where + ": " + h.currentName()));
            if (h.currentName() == QLatin1String("Start")) {
                // Midnight is expected only when the stored theme is Midnight and nightUi is at
                // least 1, which the store write before the loop ensures.
                const bool midnight = h.store.get(keys::theme) == qint32(Theme::Midnight) && h.store.get(keys::nightUi) >= 1;
                QVERIFY2(h.navigator.theme() == (midnight ? Theme::Midnight : Theme::Day), qPrintable(where));
            }
            const auto stored = rawKeys(h);
            for (auto it = stored.begin(); it != stored.end(); ++it) {
                // A key missing from ranges gets low 1 and high 0, which no value satisfies, so
                // every key the game stores must be listed there.
                const Range range = ranges.value(it.key(), Range{1, 0});
                bool ok = false;
                const qint64 v = it.value().toLongLong(&ok);
                QVERIFY2(ok && v >= range.low && v <= range.high,
                         qPrintable(QString("%1: %2=%3").arg(where, it.key(), it.value())));
            }
        }
        // A monkey that never left the menu would prove nothing.
        QVERIFY2(visited.size() >= 5, qPrintable(QStringList(visited.values()).join(',')));
        qInfo("seed %u: %lld screens visited, %d restarts", seed, qlonglong(visited.size()), restarts);
    }

private slots:
    void playsEveryScreenAtRandom_data()
    {
        QTest::addColumn<quint32>("seed");
        // toUInt gives 0 for text that is not a number, which would make the seeds 0, 1 and 2.
        const quint32 base = qEnvironmentVariableIsSet("TAROVIN_MONKEY_SEED")
            ? qEnvironmentVariable("TAROVIN_MONKEY_SEED").toUInt()
            : 20261210u;
        // Three rows: base, base+1 and base+2.
        for (quint32 i = 0; i < 3; ++i)
            QTest::newRow(qPrintable(QString("seed %1").arg(base + i))) << base + i;
    }

    void playsEveryScreenAtRandom()
    {
        QFETCH(quint32, seed);
        const int steps = qEnvironmentVariableIsSet("TAROVIN_MONKEY_STEPS")
            ? qEnvironmentVariable("TAROVIN_MONKEY_STEPS").toInt()
            : 1500;
        play(seed, steps);
    }
};

QTEST_GUILESS_MAIN(TestMonkey)
#include "test_monkey.moc"
