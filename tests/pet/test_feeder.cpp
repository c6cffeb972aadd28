/*
 * Tests the automatic feeder during the pet screen's opening. A lion that would run away, from low
 * closeness or a long absence, stays instead: a feeder is used up, satiety is set to 100 and
 * closeness to at least 20. Each row seeds the award, the feeder count and the lion, opens the
 * screen with `openWith`, then checks the stored keys, the caption, the timed notice and a
 * same-day reopening.
 */
#include "PetFixture.h"

#include <QTest>

using namespace tarovin;
using namespace tarovin::test;
using namespace tarovin::test::pet;

namespace {
// Shared captions, so rows and checks compare against the same text.
const QString ranAwayCaption = QStringLiteral("獅子離家出走");
const QString cubCaption = QStringLiteral("目前有幼年獅子");
const QString adultCaption = QStringLiteral("目前有成年獅子");
const QString noLionCaption = QStringLiteral("目前沒有獅子");
} // namespace

// The automatic feeder: a lion that would run away as the pet screen opens
// stays, fed, when the player owns a feeder; one is used up for it.
class TestFeeder : public QObject {
    Q_OBJECT

private slots:
    void aFeederKeepsALionThatWouldRunAway_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<int>("food");
        QTest::addColumn<int>("mood");
        QTest::addColumn<int>("closeness");
        QTest::addColumn<int>("daysAway");
        QTest::addColumn<int>("feeders");
        // What the opening leaves.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("storedStage");
        QTest::addColumn<int>("storedFood");
        QTest::addColumn<int>("storedCloseness");
        QTest::addColumn<int>("feedersLeft");
        QTest::addColumn<bool>("ranAwayAward");

        // Closeness 5 would run away. One feeder goes (2 → 1), satiety becomes 100 and closeness
        // 20.
        QTest::newRow("closeness 5 with a feeder")
            << 2 << 50 << 50 << 5 << 0 << 2 << cubCaption << 2 << 100 << 20 << 1 << false;
        QTest::newRow("closeness 5 without a feeder")
            << 2 << 50 << 50 << 5 << 0 << 0 << ranAwayCaption << 4 << 50 << 5 << 0 << true;
        // Closeness 6 does not run away, so neither feeder is touched.
        QTest::newRow("closeness 6 with a feeder: none used")
            << 2 << 50 << 50 << 6 << 0 << 2 << cubCaption << 2 << 50 << 6 << 2 << false;
        QTest::newRow("closeness 5 after the daily change, with a feeder")
            << 2 << 40 << 30 << 10 << 1 << 3 << cubCaption << 2 << 100 << 20 << 2 << false;
        // Closeness 30 already exceeds 20 and is kept. The three days away still use the only
        // feeder.
        QTest::newRow("three days away with a feeder: closeness kept above 20")
            << 2 << 50 << 50 << 30 << 3 << 1 << cubCaption << 2 << 100 << 30 << 0 << false;
        QTest::newRow("three days away without a feeder")
            << 2 << 50 << 50 << 30 << 3 << 0 << ranAwayCaption << 2 << 50 << 30 << 0 << true;
        QTest::newRow("two days away with a feeder: none used")
            << 2 << 50 << 50 << 30 << 2 << 1 << cubCaption << 2 << 50 << 30 << 1 << false;
        QTest::newRow("an adult keeps its stage")
            << 3 << 10 << 50 << 4 << 0 << 1 << adultCaption << 3 << 100 << 20 << 0 << false;
        // With no lion (stage 1) the feeder is not used. Stage 4 is stored and the runaway award
        // is given.
        QTest::newRow("no lion, closeness 5, with a feeder")
            << 1 << 50 << 50 << 5 << 0 << 1 << ranAwayCaption << 4 << 50 << 5 << 1 << true;
        // An empty room away three days shows the runaway caption and earns the award, but keeps
        // stage 1 stored.
        QTest::newRow("no lion, three days away, with a feeder")
            << 1 << 50 << 50 << 30 << 3 << 1 << ranAwayCaption << 1 << 50 << 30 << 1 << true;
    }

    void aFeederKeepsALionThatWouldRunAway()
    {
        QFETCH(int, stage);
        QFETCH(int, food);
        QFETCH(int, mood);
        QFETCH(int, closeness);
        QFETCH(int, daysAway);
        QFETCH(int, feeders);
        QFETCH(QString, caption);
        QFETCH(int, storedStage);
        QFETCH(int, storedFood);
        QFETCH(int, storedCloseness);
        QFETCH(int, feedersLeft);
        QFETCH(bool, ranAwayAward);
        Harness h;
        // The runaway award is armed, so the checks can tell whether this opening achieved it.
        h.store.saveInt(keys::avda, keys::awardPetRanAway, keys::awardArmed);
        h.store.saveInt(keys::items, keys::autoFood, feeders);
        // Last seen at this very clock time, so no minutes count.
        openWith(h, {food, mood, closeness, 2, stage}, now.addDays(-daysAway));

        // Whether a feeder was used is read from the drop in the count, not stored separately.
        const bool fed = feedersLeft < feeders;
        QCOMPARE(h.ctl("petname").caption, caption);
        QCOMPARE(h.stored(keys::pet, keys::petStage), storedStage);
        QCOMPARE(h.stored(keys::pet, keys::satiety), storedFood);
        QCOMPARE(h.stored(keys::pet, keys::closeness), storedCloseness);
        QCOMPARE(h.stored(keys::items, keys::autoFood), feedersLeft);
        QCOMPARE(h.stored(keys::avda, keys::awardPetRanAway), ranAwayAward ? keys::awardAchieved : keys::awardArmed);
        if (fed) {
            QCOMPARE(h.ctl("foodtxt").caption, QStringLiteral("飽食度:100%"));
            QCOMPARE(h.ctl("lovetxt").caption, QStringLiteral("親密度:%1%").arg(storedCloseness));
        }

        const Control& notice = h.ctl("autofoodtxt");
        // The notice appears only when a feeder was used.
        QCOMPARE(notice.visible, fed);
        if (fed) {
            QVERIFY2(notice.caption.startsWith(QStringLiteral("自動餵食器照顧了你的獅子，牠沒有離家出走。")),
                     qPrintable(notice.caption));
            // The notice reports how many feeders remain after this one.
            QVERIFY2(notice.caption.contains(QStringLiteral("還剩 %1 個").arg(feedersLeft)), qPrintable(notice.caption));
            // 6000 ms of harness time is enough for the notice to hide again.
            h.advance(6000);
            QVERIFY(!h.ctl("autofoodtxt").visible);
        }
        // The feeder reports through the notice alone, never through a dialog.
        QVERIFY(h.dialogs.shown.empty());

        // Back the same day: the lion is as the feeder left it, and no second
        // feeder goes for the same runaway.
        reopen(h);
        // The count is unchanged after reopening, so a same-day visit uses no second feeder.
        QCOMPARE(h.stored(keys::items, keys::autoFood), feedersLeft);
        QVERIFY(!h.ctl("autofoodtxt").visible);
        if (fed)
            QCOMPARE(h.ctl("petname").caption, caption);
    }
};

// Uses a full application main, unlike the GUI-less pet tests.
QTEST_MAIN(TestFeeder)
#include "test_feeder.moc"
