#include "screens/game/GameScreen.h"
#include "store/Keys.h"
#include "store/SettingsStore.h"
#include "tests/support/Harness.h"
#include "tests/support/StoreOnDisk.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tarovin;
using namespace tarovin::test;

// The game on a store that writes behind the taps, as the program's does.
class TestStoreBehind : public QObject {
    Q_OBJECT

private slots:
    // Every tap's best score reaches the disk within the bound, and nothing
    // is lost when the game goes back to the menu and the program ends.
    void theBestScoreReachesTheDiskBehindTheTaps()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("TAROVIN.ini");
        {
            Harness h(path);
            QStringList refused;
            h.store.writeBehind([&refused](const QString& why) { refused << why; });
            auto& game = h.add<GameScreen>();
            h.random.push(2000.5 / 14310);
            h.start("Gamepage");
            h.ctl("Vexotnt").top = 2000; // out of the lane: no contact ends the game
            for (int tap = 1; tap <= 3; ++tap) {
                h.click("Vexo");
                QCOMPARE(h.stored(keys::settings, keys::maxScore), tap); // in memory at once
                QTRY_VERIFY_WITH_TIMEOUT(storeOnDisk(path).contains(QStringLiteral("SETTINGS/MAXSCORE=%1").arg(tap)),
                                         SettingsStore::behindAtMostMs);
                h.advance(300);
            }
            h.click("Vexo");
            QCOMPARE(game.score, 4);
            h.closeBox();
            QCOMPARE(h.currentName(), QStringLiteral("Start"));
            QVERIFY2(refused.isEmpty(), qPrintable(refused.join(' ')));
        }
        QVERIFY2(storeOnDisk(path).contains("SETTINGS/MAXSCORE=4"), qPrintable(storeOnDisk(path).join(' ')));
    }
};

QTEST_GUILESS_MAIN(TestStoreBehind)
#include "test_store_behind.moc"
