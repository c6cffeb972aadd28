/*
 * Fills the store with values the game itself never writes and checks that every screen survives
 * them. Each row writes a raw INI file, either one key or every key in `writableRanges` set to the
 * same bad value. It then starts each screen in turn with a fresh harness and runs it for 1500 ms.
 * Afterwards, every key whose raw text changed must parse as an integer within that key's range.
 * Every key that the schema says a screen ensures must be present after that screen has loaded.
 */
#include "screens/ScreenNames.h"
#include "screens/achievements/AchievementsScreen.h"
#include "screens/menu/AboutScreen.h"
#include "screens/menu/MenuScreen.h"
#include "screens/game/GameScreen.h"
#include "screens/pet/PetScreen.h"
#include "screens/settings/SettingsScreen.h"
#include "screens/shop/ShopScreen.h"
#include "store/Keys.h"
#include "tests/reliability/StoreRanges.h"
#include "tests/support/Harness.h"

#include <QFile>
#include <QTest>

#include <limits>

using namespace tarovin;
using namespace tarovin::test;

namespace {

void writeRaw(Harness& h, const QByteArray& text)
{
    // The store's folder may not exist yet in a fresh harness, so it is created first.
    QDir().mkpath(QFileInfo(h.store.path()).path());
    QFile f(h.store.path());
    // The file is truncated, so the store sees only the text given here.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Every screen added in the test below, each started on its own.
const QStringList screens = {screen::start, screen::game, screen::shop, screen::achievements,
                             screen::pet, screen::settings, screen::about};

// The screen whose load writes a key that is missing or holds no number.
QString ensuringScreen(EnsuredBy who)
{
    switch (who) {
    // An empty name never equals a screen name, so keys nobody ensures are never checked.
    case EnsuredBy::Nobody: return {};
    case EnsuredBy::Menu: return QStringLiteral("Start");
    case EnsuredBy::Game: return QStringLiteral("Gamepage");
    case EnsuredBy::PetScreen: return QStringLiteral("Petpage");
    case EnsuredBy::AchievementsScreen: return screen::achievements;
    }
    return {};
}

} // namespace

// Every key of the store holding something the game never writes: every
// screen still loads, runs for a while, and whatever it writes is a value the
// game can use.
class TestHostileValues : public QObject {
    Q_OBJECT
private slots:
    void everyScreenSurvivesHostileValues_data()
    {
        // An empty `only` writes every key at once; otherwise exactly one key gets the value.
        QTest::addColumn<QString>("only"); // one key, or empty for all at once
        QTest::addColumn<QByteArray>("value");
        const QList<QPair<const char*, QByteArray>> values = {
            {"missing", QByteArray()},
            {"letters", "abc"},
            {"404", "404"},
            {"empty", "\"\""},
            {"blanks", "\" 7 \""},
            {"fraction", "2.5"},
            {"big", "99999"},
            {"small", "-99999"},
            {"exponent", "1e20"},
            {"twenty digits", "12345678901234567890"},
            {"junk kilobyte", QByteArray(1024, 'x').replace(100, 1, ",").replace(500, 1, "\"")},
        };
        // Each value gives one row for all keys together plus one row per single key.
        QStringList keyNames = writableRanges().keys();
        for (const auto& [name, value] : values) {
            QTest::newRow(qPrintable(QString("all keys %1").arg(name))) << QString() << value;
            for (const QString& key : keyNames)
                QTest::newRow(qPrintable(QString("%1 %2").arg(key, name))) << key << value;
        }
    }

    void everyScreenSurvivesHostileValues()
    {
        QFETCH(QString, only);
        QFETCH(QByteArray, value);
        const auto ranges = writableRanges();
        QByteArray ini;
        QString section;
        for (auto it = ranges.begin(); it != ranges.end(); ++it) {
            // Keys not selected by this row, and every key in the "missing" row, are left out of
            // the file.
            if ((!only.isEmpty() && it.key() != only) || value.isEmpty())
                continue;
            const QString s = it.key().section('/', 0, 0);
            // A header is written whenever the section changes, so keys of one section must come
            // together in the ranges' order.
            if (s != section) {
                section = s;
                ini += "[" + s.toUtf8() + "]\n";
            }
            // The key's address is "SECTION/NAME"; everything after the first slash becomes the
            // INI key.
            ini += it.key().section('/', 1).toUtf8() + "=" + value + "\n";
        }
        for (const QString& screen : screens) {
            // A fresh harness per screen, so one screen's writes cannot feed the next.
            Harness h;
            h.add<MenuScreen>();
            h.add<GameScreen>();
            h.add<ShopScreen>();
            h.add<AchievementsScreen>();
            h.add<PetScreen>();
            h.add<SettingsScreen>();
            h.add<AboutScreen>();
            writeRaw(h, ini);
            // The raw text before the start, so unchanged keys can be skipped below.
            const auto before = rawKeys(h);
            h.start(screen);
            h.advance(1500);
            // The screen must have opened exactly once during start and the 1500 ms run.
            QCOMPARE(h.openCount(), 1);
            // The menu shows the midnight theme only for a stored midnight
            // with the pack, as the store reads them; anything else is the day.
            if (screen == screen::start) {
                const bool midnight = h.store.get(keys::theme) == qint32(Theme::Midnight) && h.store.get(keys::nightUi) >= 1;
                QCOMPARE(h.navigator.theme(), midnight ? Theme::Midnight : Theme::Day);
            }
            const auto after = rawKeys(h);
            for (auto it = after.begin(); it != after.end(); ++it) {
                // A value the screen left as it was, however bad, is not checked.
                if (before.value(it.key()) == it.value())
                    continue; // untouched
                // A changed key with no entry gets the range 1 to 0, which no value fits, so it
                // fails the check.
                const auto range = ranges.value(it.key(), Range{1, 0});
                bool ok = false;
                // A written value that does not parse as an integer also fails.
                const qint64 v = it.value().toLongLong(&ok);
                QVERIFY2(ok && v >= range.low && v <= range.high,
                         qPrintable(QString("%1 wrote %2=%3").arg(screen, it.key(), it.value())));
            }
            // Each key ensured by this screen must exist after it runs, even when the file held
            // nothing or junk for it.
            for (const StoreKey& key : keys::schema)
                if (ensuringScreen(key.ensuredBy) == screen)
                    QVERIFY2(after.contains(key.address()), qPrintable(QString("%1 left %2 out").arg(screen, key.address())));
        }
    }
};

// Runs without a GUI application; the screens run inside the harness.
QTEST_GUILESS_MAIN(TestHostileValues)
#include "test_hostile_values.moc"
