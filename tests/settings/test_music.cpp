/*
 * Tests the music switch. At start the menu resolves the stored music choice against the sound
 * option. In Settings, the Swich2/Swich2_2 pair flips the music without touching the sound switch.
 * The music keeps playing from screen to screen, and the save file carries the choice. Each test
 * builds a Harness, registers the screens it needs, and writes the options through storeOptions
 * before start. It then reads back the stored keys and the fake audio's music and played sounds.
 */
#include "screens/menu/MenuScreen.h"
#include "screens/settings/SettingsScreen.h"
#include "store/Keys.h"
#include "tests/support/Harness.h"

#include <QFile>
#include <QTest>

using namespace tarovin;
using namespace tarovin::test;

namespace {
// The track name the fake audio reports while the music plays; an empty string means no music.
const QString music = QStringLiteral("BGM");
// Marks a row in which no music key is written, so the screen sees the key absent.
constexpr int missing = -1;
} // namespace

// The music switch: what the menu makes of the stored choice at start, the
// switch beside the sound switch, and the music going on from screen to screen.
class TestMusic : public QObject {
    Q_OBJECT

    static void storeOptions(Harness& h, int soundOpt, int musicOpt)
    {
        h.store.saveInt(keys::settings, keys::soundOpt, soundOpt);
        // The sound option is always written; the music key only when a value is given.
        if (musicOpt != missing)
            h.store.saveInt(keys::settings, keys::music, musicOpt);
    }

private slots:
    // A missing choice follows the sound option; a stored one stands apart
    // from it.
    void theMenuStartsTheMusicAsStored_data()
    {
        QTest::addColumn<int>("soundOpt");
        QTest::addColumn<int>("musicOpt");
        QTest::addColumn<int>("storedAfter");
        QTest::addColumn<bool>("playing");
        // With no stored choice, the menu writes back a value taken from the sound option: 2 stays
        // 2 and plays, 1 stays 1. An imported sound option of 5 becomes 1 and the music stays off.
        // A stored choice is kept even when unusual, like 7, and only 2 plays.
        QTest::newRow("missing, sound on") << 2 << missing << 2 << true;
        QTest::newRow("missing, sound off") << 1 << missing << 1 << false;
        QTest::newRow("missing, an imported sound option of 5") << 5 << missing << 1 << false;
        QTest::newRow("on, sound off") << 1 << 2 << 2 << true;
        QTest::newRow("off, sound on") << 2 << 1 << 1 << false;
        QTest::newRow("an imported 7 counts as off") << 2 << 7 << 7 << false;
    }

    void theMenuStartsTheMusicAsStored()
    {
        QFETCH(int, soundOpt);
        QFETCH(int, musicOpt);
        QFETCH(int, storedAfter);
        QFETCH(bool, playing);
        Harness h;
        h.add<MenuScreen>();
        storeOptions(h, soundOpt, musicOpt);
        h.start(QStringLiteral("Start"));
        // The menu writes its resolved choice back to the store at start.
        QCOMPARE(h.stored(keys::settings, keys::music), storedAfter);
        QCOMPARE(h.audio.music, playing ? music : QString());
    }

    void theSwitchShowsTheStoredChoiceAndFlipsTheMusic_data()
    {
        QTest::addColumn<int>("musicOpt");
        QTest::addColumn<bool>("showsOn");
        // Only a stored 2 shows the switch on; missing and 5 both show it off.
        QTest::newRow("on") << 2 << true;
        QTest::newRow("off") << 1 << false;
        QTest::newRow("missing counts as off") << missing << false;
        QTest::newRow("an imported 5 counts as off") << 5 << false;
    }

    void theSwitchShowsTheStoredChoiceAndFlipsTheMusic()
    {
        QFETCH(int, musicOpt);
        QFETCH(bool, showsOn);
        Harness h;
        h.add<SettingsScreen>();
        storeOptions(h, 2, musicOpt);
        h.start(QStringLiteral("Settings"));
        // Swich2 and Swich2_2 share one rectangle and exactly one of them is visible: Swich2 when
        // the music is on.
        QCOMPARE(h.ctl("Swich2").visible, showsOn);
        QCOMPARE(h.ctl("Swich2_2").visible, !showsOn);
        QCOMPARE(h.ctl("Swich2").rect(), h.ctl("Swich2_2").rect());
        // The sound switch is not touched by the music's.
        QVERIFY(h.ctl("Swich1").visible);

        // Each row flips to the opposite state and back, so both directions are checked. From on:
        // a click on Swich2 stores 1 and stops the music, then a click on Swich2_2 stores 2 and
        // plays BGM again.
        for (const bool on : {!showsOn, showsOn}) {
            h.click(on ? QStringLiteral("Swich2_2") : QStringLiteral("Swich2"));
            QCOMPARE(h.stored(keys::settings, keys::music), on ? 2 : 1);
            QCOMPARE(h.ctl("Swich2").visible, on);
            QCOMPARE(h.ctl("Swich2_2").visible, !on);
            QCOMPARE(h.audio.music, on ? music : QString());
            // The sound option written at setup, 2, survives every flip.
            QCOMPARE(h.stored(keys::settings, keys::soundOpt), 2);
            // The music is its own confirmation: the switch plays no click.
            QVERIFY(h.audio.played.isEmpty());
        }
    }

    // Leaving a screen stops its effects, never the music.
    void theMusicGoesOnFromScreenToScreen()
    {
        Harness h;
        h.add<MenuScreen>();
        h.add<SettingsScreen>();
        storeOptions(h, 2, 2);
        h.start(QStringLiteral("Start"));
        QCOMPARE(h.audio.music, music);
        // From the menu to Settings and back with Close.
        h.click(QStringLiteral("Setstbtn"));
        QCOMPARE(h.currentName(), QStringLiteral("Settings"));
        h.click(QStringLiteral("Close"));
        QCOMPARE(h.currentName(), QStringLiteral("Start"));
        // Effects were stopped on leaving the screen, yet the music is still BGM.
        QVERIFY(h.audio.stops > 0);
        QCOMPARE(h.audio.music, music);
    }

    // The save file carries the choice like every other key.
    void theSaveFileCarriesTheChoice()
    {
        Harness h;
        h.add<SettingsScreen>();
        storeOptions(h, 2, 2);
        h.start(QStringLiteral("Settings"));
        // Turns the music off, storing 1, so the export holds a value other than the setup's 2.
        h.click(QStringLiteral("Swich2"));
        const QString path = h.dir.filePath(QStringLiteral("music.tvd"));
        h.dialogs.expectSaveFile(path);
        h.dialogs.expectMessage(MsgOk);
        h.click(QStringLiteral("download"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // An exported key sits on its own CRLF line, indented by eight spaces.
        QVERIFY(f.readAll().contains("\r\n        MUSIC = 1\r\n"));

        // Set back to 2 so that only the import can bring back 1.
        h.store.saveInt(keys::settings, keys::music, 2);
        h.dialogs.expectOpenFile(path);
        // Yes answers the overwrite question.
        h.dialogs.expectMessage(MsgYes);
        h.click(QStringLiteral("in"));
        QCOMPARE(h.stored(keys::settings, keys::music), 1);
    }
};

QTEST_GUILESS_MAIN(TestMusic)
#include "test_music.moc"
