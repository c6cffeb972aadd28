/*
 * Brings the start menu back whenever a menu child closes, and lets Esc run the close button's own
 * handler.
 */
#include "MenuChild.h"

#include "ScreenNames.h"
#include "toolkit/KeyCode.h"
#include "toolkit/Navigator.h"
#include "toolkit/Services.h"
#include "services/SoundPlayer.h"

namespace tarovin {

MenuChild::MenuChild(Services& services, QString name, FormSize size, OnLeaving onLeaving)
    : Form(services, std::move(name), size), onLeaving_(onLeaving)
{
}

void MenuChild::onCloseRequest()
{
    // Runs before the menu is loaded, so the screen tidies up while it is still current.
    beforeLeaving();
    sv.navigator.load(screen::start);
    sv.navigator.show(screen::start);
    if (onLeaving_ == OnLeaving::StopSounds)
        sv.sound.stopAllSounds();
}

void MenuChild::onKeyDown(int keyCode)
{
    // Esc does nothing until the design has named a close button that has a handler.
    if (keyCode != keyCode::escape || !closeButton_ || !closeButton_->onClick)
        return;
    // A copy: the handler leaves the screen, and its button goes with it.
    const auto close = closeButton_->onClick;
    close();
}

} // namespace tarovin
