#include "StoreDisk.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace tarovin {

void applyChanges(StoreTexts& texts, const StoreChanges& changes)
{
    for (const StoreChange& change : changes) {
        if (change.address.isEmpty())
            texts.clear();
        else if (change.text)
            texts.insert(change.address, *change.text);
        else
            texts.remove(change.address);
    }
}

StoreDisk::StoreDisk(const QString& path)
    : path_(path), settings_(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
}

StoreDisk::~StoreDisk() = default;

// Qt shares one parsed copy of the file between all its objects, with every
// change that has not reached the disk yet; a new object finds it again, and
// its opening tries once more to write what is still waiting.
void StoreDisk::reopen()
{
    settings_.reset();
    settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
}

void StoreDisk::reread()
{
    settings_->sync();
}

StoreTexts StoreDisk::texts() const
{
    StoreTexts texts;
    for (const QString& address : settings_->allKeys()) {
        const QVariant v = settings_->value(address);
        texts.insert(address, v.typeId() == QMetaType::QStringList ? v.toStringList().join(QStringLiteral(", "))
                                                                  : v.toString());
    }
    return texts;
}

StoreDisk::Previous StoreDisk::previousValues(const QStringList& addresses) const
{
    Previous previous;
    for (const QString& address : addresses) {
        std::optional<QVariant> value;
        if (settings_->contains(address))
            value = settings_->value(address);
        previous.append({address, value});
    }
    return previous;
}

WriteResult StoreDisk::syncAndCheck(const Previous& previous)
{
    settings_->sync();
    // Values that should stand in a file that is not there did not land: a
    // folder that refuses the file before it was ever made leaves no file,
    // and the fresh object below would open on nothing without an error.
    const bool holdsValues = !settings_->allKeys().isEmpty();
    // An object keeps the first error it ever met, and reading a damaged file
    // is one, so its status says little about this write. A fresh object
    // tries again whatever this write left waiting: if it opens without an
    // error, the write is on the disk.
    if (settings_->status() != QSettings::NoError)
        reopen();
    QSettings::Status status = settings_->status();
    if (status == QSettings::NoError && holdsValues && !QFileInfo::exists(settings_->fileName()))
        status = QSettings::AccessError;
    if (status == QSettings::NoError)
        return {};
    // Qt would keep the refused values, show them to every screen and write
    // them at the next sync that succeeds. Put back what the disk holds.
    for (auto it = previous.crbegin(); it != previous.crend(); ++it) {
        if (it->second)
            settings_->setValue(it->first, *it->second);
        else
            settings_->remove(it->first);
    }
    if (status == QSettings::FormatError)
        return {false, QStringLiteral("設定檔 %1 的格式有誤").arg(settings_->fileName())};
    return {false, QStringLiteral("無法寫入設定檔 %1").arg(settings_->fileName())};
}

WriteResult StoreDisk::write(const StoreChanges& changes)
{
    // Another copy of the game may have written meanwhile; what a refused
    // write puts back is what the disk holds now.
    settings_->sync();
    QStringList addresses;
    for (const StoreChange& change : changes) {
        if (change.address.isEmpty())
            addresses << settings_->allKeys();
        else
            addresses << change.address;
    }
    addresses.removeDuplicates();
    const Previous previous = previousValues(addresses);
    for (const StoreChange& change : changes) {
        if (change.address.isEmpty())
            settings_->clear();
        else if (change.text)
            settings_->setValue(change.address, *change.text);
        else
            settings_->remove(change.address);
    }
    return syncAndCheck(previous);
}

} // namespace tarovin
