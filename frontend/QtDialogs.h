#pragma once

#include "toolkit/Dialogs.h"

namespace tarovin {

// Qt's own boxes, dressed in the game's look, modal over the active window.
// A box runs an event loop of its own, and the front end's timer goes on in
// it: the screens' timers keep firing while a box is open, and what they
// change is drawn as usual.
class QtDialogs final : public Dialogs {
public:
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString saveFileName(const QString& title, const QStringList& filters, const QString& defaultSuffix) override;
    QString openFileName(const QString& title, const QStringList& filters) override;

protected:
    int showMessage(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                    MsgDefault defaultButton) override;
};

} // namespace tarovin
