/*
 * Tests the frame counter, the day difference, the sound player and the shared achievement award,
 * each driven through a Harness that stands in virtual ticks, a key store, an audio output that
 * logs its events and a dialog script. Time moves only when a test calls advance, so each period
 * boundary and timeout lands on an exact millisecond. Awarding is a bare screen whose design holds
 * only the achievement notice, so the awards can be checked without any other screen's rules.
 */
#include "screens/award/Achievements.h"
#include "services/Days.h"
#include "tests/support/Harness.h"

#include <QTest>

using namespace tarovin;
using namespace tarovin::test;

namespace {

// A minimal screen used as the host for unlockAchievement: the notice its design adds is kept so
// the tests can pass it in.
class Awarding : public Form {
public:
    explicit Awarding(Services& s) : Form(s, "Awarding", formSize::standard) {}
    AchievementNotice notice;

protected:
    void design() override { notice = addAchievementNotice(*this); }
};

} // namespace

// The frame counter, the day difference, the sound player and the shared award.
class TestServices : public QObject {
    Q_OBJECT
private slots:
    // Each start tick is chosen so the roughly two seconds the test covers cross that boundary;
    // the same rates are expected in every row, so elapsed time must come out right across a wrap
    // of the tick value.
    void frameCounterPublishesOncePerSecond_data()
    {
        QTest::addColumn<quint32>("startTick");
        QTest::newRow("after boot") << quint32(5000);
        QTest::newRow("across the 32-bit wrap") << quint32(0xFFFFFFFFu - 300);
        QTest::newRow("across the signed wrap") << quint32(0x7FFFFFFFu - 300);
    }

    void frameCounterPublishesOncePerSecond()
    {
        QFETCH(quint32, startTick);
        Harness h;
        h.ticks.setOffset(startTick);
        FrameCounter& fc = h.frames;
        fc.restart(h.ticks.ticks());
        // 99 calls 10 ms apart end at 990 ms, short of the one-second period, so nothing has been
        // published yet.
        for (int i = 0; i < 99; ++i) {
            h.advance(10);
            fc.countFrame(h.ticks.ticks());
        }
        QCOMPARE(fc.currentRate(), 0); // 990 ms: the first period has not ended
        // The 100th call lands at exactly 1000 ms: the period closes and its 100 calls become the
        // published rate.
        h.advance(10);
        fc.countFrame(h.ticks.ticks());
        QCOMPARE(fc.currentRate(), 100);
        // 62 calls 16 ms apart make 992 ms; the 63rd reaches 1008 ms and closes the period, and
        // being counted in it, the published rate is 63, not 62.
        for (int i = 0; i < 62; ++i) { // a slower timer: a call every 16 ms
            h.advance(16);
            fc.countFrame(h.ticks.ticks());
        }
        QCOMPARE(fc.currentRate(), 100); // 992 ms: still the last period's rate
        h.advance(16);
        fc.countFrame(h.ticks.ticks()); // 1008 ms: the period ends with this call, counted
        QCOMPARE(fc.currentRate(), 63);
        // A restart drops the published rate back to 0 as well as starting a new period.
        fc.restart(h.ticks.ticks());
        QCOMPARE(fc.currentRate(), 0);
    }

    void daysBetweenCountsMidnights_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("second");
        QTest::addColumn<int>("days");
        QTest::newRow("same day") << QDate(2026, 5, 18) << QDate(2026, 5, 18) << 0;
        // Only dates are passed, so what counts is the calendar day and not the hours between: one
        // midnight apart is one day.
        QTest::newRow("23:59 to 00:01") << QDate(2026, 5, 18) << QDate(2026, 5, 19) << 1;
        QTest::newRow("a week") << QDate(2026, 5, 18) << QDate(2026, 5, 25) << 7;
        // Earlier second date gives a negative count.
        QTest::newRow("backwards") << QDate(2026, 5, 25) << QDate(2026, 5, 18) << -7;
        // 2028 is a leap year, so 28 February to 1 March passes through 29 February: two days.
        QTest::newRow("over a leap day") << QDate(2028, 2, 28) << QDate(2028, 3, 1) << 2;
        QTest::newRow("over new year") << QDate(2026, 12, 31) << QDate(2027, 1, 1) << 1;
    }

    void daysBetweenCountsMidnights()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, second);
        QFETCH(int, days);
        QCOMPARE(daysBetween(first, second), days);
    }

    void everyPlayReachesTheOutputAndNoneStopsAnother()
    {
        // Whether sounds are heard together is the audio output's affair; the
        // player's part is to hand on every play in order, a repeated one
        // too, and never to stop one sound for the next.
        Harness h;
        h.sound.play(Sound::Click);
        h.sound.play(Sound::Click);
        h.sound.play(Sound::GameOver);
        h.sound.stopAllSounds();
        h.sound.play(Sound::Roar);
        // Each play appears once, in order, the repeated click as well; the only STOP is the one
        // asked for.
        QCOMPARE(h.audio.events, (QStringList{"BTNSOUND", "BTNSOUND", "GAMEOVER", "STOP", "VEXO"}));
        QVERIFY(h.dialogs.shown.empty());
    }

    void everySoundOfTheGameIsThere()
    {
        // Each table entry must resolve to a resource compiled into the program; the failure
        // message names the entry.
        for (const SoundEntry& entry : soundTable)
            QVERIFY2(QFile::exists(SoundPlayer::resourcePath(entry.sound)), entry.name);
    }

    void aMissingSoundIsReportedAndTheGameGoesOn()
    {
        Harness h;
        Awarding& screen = h.add<Awarding>();
        h.start("Awarding");
        // Set after start, overriding whatever the screen read at its load, so the sound is known
        // to be on.
        screen.soundOpt = SoundOption::On;
        // The script answers the expected error box with OK.
        h.dialogs.expectMessage(MsgOk);
        h.sound.setFolder(QStringLiteral(":/nosuch"));
        screen.playSound(Sound::Click);
        QCOMPARE(h.dialogs.shown.size(), size_t(1));
        const auto& box = h.dialogs.shown.front();
        QVERIFY(box.text.startsWith("PlayResSound 發生錯誤: "));
        // The text must go beyond the fixed prefix, so it carries something about the sound
        // itself.
        QVERIFY(box.text.size() > QString("PlayResSound 發生錯誤: ").size());
        QCOMPARE(box.title, QString("錯誤"));
        QCOMPARE(box.icon, MsgIcon::Critical);
        QVERIFY(h.audio.played.isEmpty());
    }

    void anArmedAchievementIsAwardedOnceAndOnlyOnce_data()
    {
        // Only the stored value 1 arms the award; a missing key, 0, 2 and any other value award
        // nothing.
        QTest::addColumn<int>("stored"); // -1: no key
        QTest::addColumn<bool>("awarded");
        QTest::newRow("not armed") << -1 << false;
        QTest::newRow("zero") << 0 << false;
        QTest::newRow("armed") << 1 << true;
        QTest::newRow("achieved") << 2 << false;
        QTest::newRow("odd value") << 3 << false;
    }

    void anArmedAchievementIsAwardedOnceAndOnlyOnce()
    {
        QFETCH(int, stored);
        QFETCH(bool, awarded);
        Harness h;
        auto& screen = h.add<Awarding>();
        if (stored >= 0)
            h.store.saveInt("AVDA", "TWENTY", stored);
        h.start("Awarding");
        screen.soundOpt = SoundOption::On;
        // Called twice: the second call must find the key already at 2 and add neither a notice, a
        // sound nor a store write.
        unlockAchievement(screen, screen.notice, AchievementId::TwentyDiamonds);
        unlockAchievement(screen, screen.notice, AchievementId::TwentyDiamonds);
        QCOMPARE(h.ctl("avdatxt").visible, awarded);
        QCOMPARE(h.audio.played.count("VEXO"), awarded ? 1 : 0);
        // An award writes 2; otherwise the stored value is left as it was, or stays missing, which
        // the -1 default shows.
        QCOMPARE(h.stored("AVDA", "TWENTY", -1), awarded ? 2 : stored);
        if (awarded) {
            QCOMPARE(h.ctl("avdatxt").caption, QString("獲得成就:聚沙成塔"));
            QCOMPARE(h.ctl("avdatxt").backColor, QString("#40A9FF"));
        }
    }

    void theNoticeShowsTheLastAwardForTwoSeconds()
    {
        Harness h;
        auto& screen = h.add<Awarding>();
        h.store.saveInt("AVDA", "TWENTY", 1);
        h.store.saveInt("AVDA", "FIFTY", 1);
        h.start("Awarding");
        screen.soundOpt = SoundOption::Off; // sound off: the awards are silent
        // Both keys are armed, so both awards go through; the second comes 1500 ms into the
        // first's display.
        unlockAchievement(screen, screen.notice, AchievementId::TwentyDiamonds);
        h.advance(1500);
        unlockAchievement(screen, screen.notice, AchievementId::FiftyDiamonds);
        QCOMPARE(h.ctl("avdatxt").caption, QString("獲得成就:金玉滿堂"));
        QCOMPARE(h.ctl("avdatxt").backColor, QString("#CF7DF2"));
        // The notice is still up 1999 ms after the second award and goes at 2000 ms, so the second
        // award restarts the two seconds and its caption and colour replace the first's.
        h.advance(1999);
        QVERIFY(h.ctl("avdatxt").visible);
        h.advance(1);
        QVERIFY(!h.ctl("avdatxt").visible);
        QVERIFY(!h.timer("TimerAVtxt").enabled());
        QVERIFY(h.audio.played.isEmpty());
    }
};

// Runs the tests with a core application only, no display needed.
QTEST_GUILESS_MAIN(TestServices)
#include "test_services.moc"
