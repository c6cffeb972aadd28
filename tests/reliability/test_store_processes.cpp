#include "store/SaveFile.h"
#include "store/SettingsStore.h"
#include "store/StoreFile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <unistd.h>

using namespace tarovin;

namespace {

// The keys of the file as text, read without QSettings (which would cache).
QMap<QString, QString> readKeys(const QString& path, bool* whole)
{
    QFile f(path);
    QMap<QString, QString> keys;
    *whole = true;
    if (!f.exists())
        return keys; // killed before its first write: nothing written is whole
    *whole = f.open(QIODevice::ReadOnly);
    if (!*whole)
        return keys;
    const QByteArray text = f.readAll();
    *whole = iniReadsWhole(text);
    for (const QByteArray& line : text.split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            keys.insert(QString::fromUtf8(line.left(eq)).trimmed(), QString::fromUtf8(line.mid(eq + 1)).trimmed());
    }
    return keys;
}

// How long the disk takes for a small write and its flush, in ms.
qint64 timeOfAFlush(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    QFile probe(path);
    if (probe.open(QIODevice::WriteOnly)) {
        probe.write(QByteArray(4096, 'x'));
        probe.flush();
        ::fsync(probe.handle());
    }
    return clock.elapsed();
}

// Starts a writer process and kills it with SIGKILL a random moment later.
// A slow build (sanitizers) may take a while for its first write, so the
// first round waits for the file before it counts: the kills are meant for
// the middle of the writes after it.
void killWhileWriting(const QString& program, const QStringList& args, const QString& written, bool firstRound,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess writer;
    writer.setProcessEnvironment(environment);
    writer.start(program, args);
    QVERIFY(writer.waitForStarted());
    QVERIFY(writer.waitForReadyRead(5000));
    if (firstRound)
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(written), 10000);
    QTest::qWait(int(QRandomGenerator::global()->bounded(1, 25)));
    ::kill(pid_t(writer.processId()), SIGKILL);
    QVERIFY(writer.waitForFinished(5000));
}

} // namespace

// The store file survives a game killed in the middle of a write, and two
// copies of the game writing at once; an exported save file survives a kill
// in the middle of its export.
class TestStoreProcesses : public QObject {
    Q_OBJECT
private slots:
    void aKilledWriterLeavesEveryKeyOldOrNew()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("TAROVIN.ini");
        int lastSeen = 0;
        for (int round = 0; round < 100; ++round) {
            killWhileWriting(STORE_WRITER, {"sequence", path}, path, round == 0);
            if (QTest::currentTestFailed())
                return;

            bool whole = false;
            const auto keys = readKeys(path, &whole);
            QVERIFY2(whole, qPrintable(QString("round %1: the file does not read whole").arg(round)));
            if (keys.isEmpty())
                continue; // killed before its first write
            // Writes go K1..K5 with 1, then 2, ...: every key holds the newest
            // value n or the one before it, and the older ones come last.
            QCOMPARE(keys.size(), keys.contains("K5") ? 5 : keys.size());
            const int n = keys.value("K1").toInt();
            bool older = false;
            for (int k = 1; k <= 5; ++k) {
                const QString v = keys.value(QString("K%1").arg(k), "0");
                const int value = v.toInt();
                QVERIFY2(value == n || value == n - 1, qPrintable(QString("K%1=%2 beside K1=%3").arg(k).arg(v).arg(n)));
                if (value == n - 1)
                    older = true;
                else
                    QVERIFY2(!older, "a newer value after an older one");
            }
            lastSeen = n;
        }
        QVERIFY(lastSeen > 0);
    }

    // The game writes behind the player's taps; a kill at any moment leaves
    // a whole file that lags at most a quarter second behind what the
    // program had written. The writer stores, every millisecond, the
    // milliseconds since its start as the best score.
    void aKilledWriterBehindLosesOnlyTheLastQuarterSecond()
    {
        qint64 worstLag = 0;
        int stalled = 0;
        for (int round = 0; round < 30; ++round) {
            // A folder of its own for each round: a kill in the middle of
            // taking Qt's lock file leaves one that the next writer waits
            // out for half a minute before it counts it as stale. The kill
            // is meant for a writer that is writing: each round waits for
            // its first write, which a loaded machine may delay.
            QTemporaryDir dir;
            const QString path = dir.filePath("TAROVIN.ini");
            QProcess writer;
            writer.start(STORE_WRITER, {"behind", path});
            QVERIFY(writer.waitForStarted());
            QVERIFY(writer.waitForReadyRead(5000));
            const QList<QByteArray> ready = writer.readLine().trimmed().split(' ');
            QCOMPARE(ready.size(), 2);
            const qint64 start = ready[1].toLongLong();
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
            QTest::qWait(int(QRandomGenerator::global()->bounded(300, 700)));
            const qint64 flushMs = timeOfAFlush(dir.filePath("probe"));
            const qint64 killedAt = QDateTime::currentMSecsSinceEpoch() - start;
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(5000));

            bool whole = false;
            const auto keys = readKeys(path, &whole);
            QVERIFY2(whole, qPrintable(QString("round %1: the file does not read whole").arg(round)));
            QVERIFY2(keys.contains("MAXSCORE"), qPrintable(QString("round %1: nothing written").arg(round)));
            const qint64 onDisk = keys.value("MAXSCORE").toLongLong();
            const qint64 lag = killedAt - onDisk;
            QVERIFY2(lag >= 0, qPrintable(QString("round %1: a write from the future").arg(round)));
            // No store can be ahead of its disk: while the disk takes more
            // than a bound's share for one flush (other programs writing
            // much at once), the round proves only that the file is whole.
            if (flushMs > SettingsStore::behindAtMostMs / 4) {
                ++stalled;
                continue;
            }
            QVERIFY2(lag <= SettingsStore::behindAtMostMs,
                     qPrintable(QString("round %1: killed at %2 ms, the disk holds the write of %3 ms")
                                    .arg(round).arg(killedAt).arg(onDisk)));
            worstLag = std::max(worstLag, lag);
        }
        qInfo("the disk lagged at most %lld ms behind the killed writer; %d of 30 rounds on a stalled disk",
              static_cast<long long>(worstLag), stalled);
        QVERIFY2(stalled < 15, "the disk stalled in most rounds: the bound could not be judged");
    }

    void aKilledExportLeavesTheLastWholeSaveFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("save.tvd");
        // The writers' temporary folder, watched: a killed writer cleans up
        // nothing, so it must leave nothing there to clean.
        QVERIFY(QDir(dir.path()).mkdir("tmp"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", dir.filePath("tmp"));
        int lastSeen = 0;
        for (int round = 0; round < 60; ++round) {
            killWhileWriting(SAVEFILE_WRITER, {path, dir.filePath(QString("store-%1.ini").arg(round))}, path,
                             round == 0, environment);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(QDir(dir.filePath("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

            // The file is one whole export: it reads without an error, holds
            // all forty keys, and all of them come from the same round.
            const savefile::Reading reading = savefile::readFile(path);
            QVERIFY2(reading.ok(), qPrintable(QString("round %1: %2").arg(round).arg(reading.error)));
            QCOMPARE(reading.keyLines.size(), 40);
            const QString value = reading.keyLines.first().value;
            for (const savefile::KeyLine& line : reading.keyLines)
                QVERIFY2(line.value == value, qPrintable(QString("round %1: %2=%3 beside K1=%4")
                                                             .arg(round).arg(line.key, line.value, value)));
            lastSeen = value.toInt();
        }
        QVERIFY(lastSeen > 0);
    }

    void twoCopiesWritingAtOnceLoseNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("TAROVIN.ini");
        QProcess a, b;
        a.start(STORE_WRITER, {"keys", path, "A", "150"});
        b.start(STORE_WRITER, {"keys", path, "B", "150"});
        QVERIFY(a.waitForFinished(60000));
        QVERIFY(b.waitForFinished(60000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        bool whole = false;
        const auto keys = readKeys(path, &whole);
        QVERIFY(whole);
        for (int i = 1; i <= 150; ++i) {
            QCOMPARE(keys.value(QString("A%1").arg(i)), QString::number(i));
            QCOMPARE(keys.value(QString("B%1").arg(i)), QString::number(i));
        }
    }
};

QTEST_GUILESS_MAIN(TestStoreProcesses)
#include "test_store_processes.moc"
