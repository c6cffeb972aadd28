#pragma once

#include <QMap>
#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace tarovin {

// The outcome of a write: ok, or a reason in words the player can read.
struct WriteResult {
    bool ok = true;
    QString error;
    explicit operator bool() const { return ok; }
};

// One change to the store: a key's new text, the key's removal (no text),
// or, with an empty address, the removal of every key.
struct StoreChange {
    QString address; // "SECTION/KEY"
    std::optional<QString> text;
};
using StoreChanges = QList<StoreChange>;
// Every key of the store by address, with its text.
using StoreTexts = QMap<QString, QString>;

// Applies the changes to texts, in their order.
void applyChanges(StoreTexts& texts, const StoreChanges& changes);

// The store's INI file through QSettings. A write is synced at once and
// judged on its own; what the disk refused is taken back, so that what it
// lists is what the disk holds. One thread at a time uses it: the store's
// user, or the store's own thread once the store writes behind.
class StoreDisk {
public:
    explicit StoreDisk(const QString& path);
    ~StoreDisk();
    StoreDisk(const StoreDisk&) = delete;
    StoreDisk& operator=(const StoreDisk&) = delete;

    // All the changes in one sync: all of them land, or none.
    WriteResult write(const StoreChanges& changes);
    // Picks up what another copy of the game wrote meanwhile.
    void reread();
    // Every key with its text. A hand-edited value with commas comes back
    // from QSettings as a list; its text is kept.
    StoreTexts texts() const;
    QSettings& settings() { return *settings_; }

private:
    // What the disk held under each address before a write: its value, or
    // nothing for a key that was not there.
    using Previous = QList<QPair<QString, std::optional<QVariant>>>;

    void reopen();
    Previous previousValues(const QStringList& addresses) const;
    WriteResult syncAndCheck(const Previous& previous);

    QString path_;
    std::unique_ptr<QSettings> settings_;
};

} // namespace tarovin
