#pragma once

#include "store/Keys.h"
#include "store/StoreDisk.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace tarovin {

// All that the game remembers, as integers under (section, key), kept in the
// per-user INI file of the application "TAROVIN". Reads come from memory,
// which holds what the file held at the last look plus every write of this
// program, so a read never waits for the disk. A write the disk refused is
// taken back from memory, so that what every screen reads is what the disk
// holds.
//
// Two kinds of write. saveInt, saveAll and deleteApp wait for the disk and
// report on themselves alone: a screen that must know (a wipe, an import)
// uses them. save and ensure are the screens' everyday writes: they wait for
// the disk too, until the program lets the store write behind. From then on
// they are in memory at once and on the disk as soon as the store's own
// thread has synced them, while the screen goes on; writes that come during
// a sync go to the disk together in the next one. A refusal is reported to
// the program on its own thread, once for each spell of refusals.
class SettingsStore {
public:
    using Rows = QList<QPair<QString, QString>>;

    // How far the disk may lag behind a store that writes behind: a program
    // killed at any moment loses no write older than this.
    static constexpr int behindAtMostMs = 250;

    // The INI file at path; defaultPath() is the player's own store.
    explicit SettingsStore(const QString& path);
    // Every write is on the disk, or refused, when the store is gone.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    static QString defaultPath();
    QString path() const { return path_; }

    // From now on save and ensure do not wait for the disk. onRefused gets
    // the reason when the disk refuses one of them, on the thread that made
    // the store, from its event loop.
    void writeBehind(std::function<void(const QString& why)> onRefused);

    // The stored value, or def for a missing key or text that is not a
    // number. Fractions round half to even; numbers beyond 32 bits are clamped.
    qint32 getInt(const QString& section, const QString& key, qint32 def) const;
    WriteResult saveInt(const QString& section, const QString& key, qint32 value);
    // Writes value only when the key is missing or does not hold a number.
    void ensureInt(const QString& section, const QString& key, qint32 value);

    // The same through the schema: a key of Keys.h, read as the schema says
    // a missing one reads.
    qint32 get(const StoreKey& key) const { return getInt(key.section, key, key.whenMissing); }
    // Read with another value for a missing key than the schema's, where a
    // screen needs one.
    qint32 get(const StoreKey& key, qint32 whenMissing) const { return getInt(key.section, key, whenMissing); }
    void save(const StoreKey& key, qint32 value);
    // Ensures a key with the value the schema gives it; a key whose value
    // only its screen knows has none, and throws.
    void ensure(const StoreKey& key) { ensureInt(key.section, key, key.ensuredAs.value()); }
    // Ensures a key with a value of the screen's own, such as the date or
    // time of an opening, which the schema cannot know.
    void ensure(const StoreKey& key, qint32 value) { ensureInt(key.section, key, value); }
    // Removes every section and key of the application.
    WriteResult deleteApp();
    // The keys of one section with their texts; nothing for a section that
    // does not exist or has no keys.
    std::optional<Rows> getAll(const QString& section) const;

    struct Entry {
        Entry(const QString& section, const QString& key, qint32 value) : section(section), key(key), value(value) {}
        Entry(const StoreKey& key, qint32 value) : section(key.section), key(key), value(value) {}
        QString section;
        QString key;
        qint32 value;
    };
    // Writes many keys in one go and syncs once: all of them or, when a name
    // is refused, none.
    WriteResult saveAll(const QList<Entry>& entries);

    // Why a section or key name cannot be stored, or the empty text when it
    // can. Empty names and names with '/', '\', '=' or control characters are
    // refused: QSettings would read a '/' as a nested group and let a key
    // escape its section.
    static QString nameProblem(const QString& name);

private:
    // Puts the changes in memory and in the queue for the disk; the number
    // of the write. An awaited write's caller reports its verdict itself.
    quint64 enqueue(const StoreChanges& changes, bool awaited);
    // Brings the queue to the disk: on the caller's thread, or on the
    // store's own when it writes behind.
    void flushSoon();
    // Brings the queue to the disk and waits until write number ticket has
    // been there; its verdict.
    WriteResult waitFor(quint64 ticket);
    // On the thread that uses the disk: one sync for everything queued.
    void flush();
    QString readText(const QString& section, const QString& key, bool* found) const;
    static QString addressOf(const QString& section, const QString& key) { return section + u'/' + key; }

    const QString path_;
    std::unique_ptr<StoreDisk> disk_;

    // Shared with the store's thread, under mutex_.
    mutable std::mutex mutex_;
    std::condition_variable flushed_;
    mutable StoreTexts memory_;
    StoreChanges queued_;
    quint64 lastTicket_ = 0;    // of the newest write queued
    quint64 flushedTicket_ = 0; // the newest write that has been to the disk
    quint64 awaitedTicket_ = 0; // a write whose caller waits for the verdict
    WriteResult lastVerdict_;
    bool flushPending_ = false;
    bool refusing_ = false; // the last sync was refused, and that was told

    // Only once the store writes behind.
    std::function<void(const QString&)> onRefused_;
    QObject caller_; // lives where the store was made, and gets the reports
    QObject worker_; // lives on the store's thread
    QThread thread_;
};

} // namespace tarovin
