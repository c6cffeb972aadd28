/*
 * Reads are served from memory_, a map of "SECTION/KEY" texts guarded by mutex_, and writes go
 * through enqueue, which changes memory at once, adds the changes to queued_ and numbers them with
 * a ticket. flush hands the whole queue to StoreDisk in one sync, then rebuilds memory from the
 * disk plus whatever was queued meanwhile. Before writeBehind, flushSoon runs flush on the
 * caller's thread and every read first rereads the disk. After it, flush runs on thread_ through
 * worker_, waitFor blocks on flushed_ until flushedTicket_ reaches the caller's ticket, and
 * refusals nobody waits for reach onRefused_ through caller_.
 */
#include "SettingsStore.h"

#include "Numbers.h"

#include <QSettings>

namespace tarovin {

SettingsStore::SettingsStore(const QString& path) : path_(path), disk_(std::make_unique<StoreDisk>(path))
{
    // Memory starts as the file's keys, so reads before any write see the disk.
    memory_ = disk_->texts();
}

SettingsStore::~SettingsStore()
{
    // Without write-behind every write was flushed on the caller's thread, so nothing is left to
    // sync here.
    if (!thread_.isRunning())
        return;
    // The last writes reach the disk before the program ends; the file's
    // object goes on the thread it lives on.
    QMetaObject::invokeMethod(
        &worker_,
        [this] {
            // BlockingQueuedConnection makes the destructor wait until this has run; disk_ is
            // reset here because its QSettings was moved to this thread.
            flush();
            disk_.reset();
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

QString SettingsStore::defaultPath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("TAROVIN"), QStringLiteral("TAROVIN"))
        .fileName();
}

void SettingsStore::writeBehind(std::function<void(const QString&)> onRefused)
{
    // A second call changes nothing and keeps the first callback.
    if (thread_.isRunning())
        return;
    onRefused_ = std::move(onRefused);
    thread_.setObjectName(QStringLiteral("store"));
    worker_.moveToThread(&thread_);
    // The QSettings moves with the worker, because from now on only flush on that thread touches
    // it; the thread starts only after both have moved.
    disk_->settings().moveToThread(&thread_);
    thread_.start();
}

QString SettingsStore::nameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("名稱是空的");
    // The first bad character decides the message: "A/B" is refused for its '/'.
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u'=')
            return QStringLiteral("名稱「%1」含有不能使用的字元「%2」").arg(name, c);
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("名稱含有控制字元");
    }
    return {};
}

QString SettingsStore::readText(const QString& section, const QString& key, bool* found) const
{
    *found = false;
    // A bad name reads as missing, without taking the lock or touching the disk.
    if (!nameProblem(section).isEmpty() || !nameProblem(key).isEmpty())
        return {};
    std::lock_guard lock(mutex_);
    // memory_ is mutable, so even this const read refreshes it from the disk.
    if (!thread_.isRunning()) {
        // Another copy of the game may have written meanwhile.
        disk_->reread();
        memory_ = disk_->texts();
    }
    const auto it = memory_.constFind(addressOf(section, key));
    if (it == memory_.constEnd())
        return {};
    *found = true;
    return *it;
}

qint32 SettingsStore::getInt(const QString& section, const QString& key, qint32 def) const
{
    bool found = false;
    const QString text = readText(section, key, &found);
    if (!found)
        return def;
    // Text that parseDecimal refuses gives def, as a missing key does.
    const std::optional<qint64> n = parseDecimal(text);
    return n ? toInt32(*n) : def;
}

quint64 SettingsStore::enqueue(const StoreChanges& changes, bool awaited)
{
    std::lock_guard lock(mutex_);
    applyChanges(memory_, changes);
    queued_ += changes;
    ++lastTicket_;
    // A newer awaited write replaces the older ticket; flush compares with <=, so the older one
    // counts as covered.
    if (awaited)
        awaitedTicket_ = lastTicket_;
    return lastTicket_;
}

void SettingsStore::flushSoon()
{
    if (!thread_.isRunning()) {
        flush();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Only one queued flush at a time: later calls return, and their changes still go to the
        // disk because flush takes the whole queue. flush clears the flag before swapping, so
        // writes after the swap schedule another.
        if (std::exchange(flushPending_, true))
            return;
    }
    QMetaObject::invokeMethod(&worker_, [this] { flush(); }, Qt::QueuedConnection);
}

void SettingsStore::flush()
{
    StoreChanges batch;
    quint64 ticket = 0;
    {
        std::lock_guard lock(mutex_);
        flushPending_ = false;
        // A flush scheduled while an earlier one already took the queue finds it empty; that
        // earlier flush sets flushedTicket_ past every ticket it took.
        if (queued_.isEmpty())
            return;
        batch.swap(queued_);
        // Every ticket up to lastTicket_ is in this batch.
        ticket = lastTicket_;
    }
    // The disk is written outside the lock, so reads and enqueues never wait for the sync.
    const WriteResult verdict = disk_->write(batch);
    // The file as it is now, another copy's writes included, and on top of it
    // what was written while this sync ran.
    StoreTexts texts = disk_->texts();
    bool tell = false;
    {
        std::lock_guard lock(mutex_);
        // queued_ now holds only the writes made during the sync. A refused batch is already put
        // back on the disk, so it vanishes from memory too.
        applyChanges(texts, queued_);
        memory_ = std::move(texts);
        flushedTicket_ = ticket;
        lastVerdict_ = verdict;
        // A caller that waits for this verdict tells the player itself.
        const bool awaited = awaitedTicket_ != 0 && awaitedTicket_ <= ticket;
        // A refusal is told only when the previous sync succeeded: two refused syncs in a row tell
        // once, and a success in between lets the next refusal tell again.
        tell = !verdict && !refusing_ && !awaited && bool(onRefused_);
        refusing_ = !verdict;
    }
    flushed_.notify_all();
    if (tell)
        QMetaObject::invokeMethod(&caller_, [this, why = verdict.error] { onRefused_(why); }, Qt::QueuedConnection);
}

WriteResult SettingsStore::waitFor(quint64 ticket)
{
    flushSoon();
    std::unique_lock lock(mutex_);
    flushed_.wait(lock, [&] { return flushedTicket_ >= ticket; });
    awaitedTicket_ = 0;
    // The verdict of the newest flush, which may also cover writes queued after ticket.
    return lastVerdict_;
}

WriteResult SettingsStore::saveInt(const QString& section, const QString& key, qint32 value)
{
    return saveAll({Entry{section, key, value}});
}

WriteResult SettingsStore::saveAll(const QList<Entry>& entries)
{
    StoreChanges changes;
    // Every name is checked before anything is queued, so one bad name queues none.
    for (const Entry& e : entries) {
        QString problem = nameProblem(e.section);
        if (problem.isEmpty())
            problem = nameProblem(e.key);
        if (!problem.isEmpty())
            return {false, problem};
        changes.append({addressOf(e.section, e.key), QString::number(e.value)});
    }
    return waitFor(enqueue(changes, true));
}

void SettingsStore::save(const StoreKey& key, qint32 value)
{
    if (!thread_.isRunning()) {
        // Waits for the disk through saveInt; its verdict is dropped.
        saveInt(key.section, key, value);
        return;
    }
    enqueue({{addressOf(key.section, key), QString::number(value)}}, false);
    flushSoon();
}

void SettingsStore::ensureInt(const QString& section, const QString& key, qint32 value)
{
    bool found = false;
    const QString text = readText(section, key, &found);
    // A key that holds a number is left as it is; text that is not a number is overwritten.
    if (found && parseDecimal(text))
        return;
    // A bad name goes through saveInt, whose check refuses it, so no bad name is ever queued.
    if (!thread_.isRunning() || !nameProblem(section).isEmpty() || !nameProblem(key).isEmpty()) {
        saveInt(section, key, value);
        return;
    }
    enqueue({{addressOf(section, key), QString::number(value)}}, false);
    flushSoon();
}

WriteResult SettingsStore::deleteApp()
{
    // An empty address without text clears every key, in memory and on the disk.
    return waitFor(enqueue({{QString(), std::nullopt}}, true));
}

std::optional<SettingsStore::Rows> SettingsStore::getAll(const QString& section) const
{
    if (!nameProblem(section).isEmpty())
        return std::nullopt;
    std::lock_guard lock(mutex_);
    if (!thread_.isRunning()) {
        disk_->reread();
        memory_ = disk_->texts();
    }
    // The keys of the section, not those of a group nested in it; in the
    // order QSettings lists them, which is the order of their names.
    const QString prefix = section + u'/';
    Rows rows;
    // The map is sorted, so lowerBound starts at the section's first key and the loop stops at the
    // first address outside it; "A0/X" sorts after "A/" because '0' comes after '/'.
    for (auto it = memory_.lowerBound(prefix); it != memory_.constEnd() && it.key().startsWith(prefix); ++it) {
        const QString key = it.key().mid(prefix.size());
        if (!key.contains(u'/'))
            rows.append({key, it.value()});
    }
    // A section with only nested groups reads like a missing one.
    if (rows.isEmpty())
        return std::nullopt;
    return rows;
}

} // namespace tarovin
