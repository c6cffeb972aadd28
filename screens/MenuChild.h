#pragma once

#include "toolkit/Form.h"

namespace tarovin {

// A screen opened from the main menu. However it closes (its own close
// button, another screen, the window's close box), the menu comes back.
class MenuChild : public Form {
public:
    // Whether the sounds that are playing stop as the screen goes.
    enum class OnLeaving { StopSounds, LetSoundsFinish };

    void onCloseRequest() final;
    // Esc presses the button that closes the screen: the same handler, its
    // sound and all. A screen with an Esc of its own keeps it.
    void onKeyDown(int keyCode) override;

protected:
    MenuChild(Services& services, QString name, FormSize size, OnLeaving onLeaving = OnLeaving::StopSounds);
    // What the screen keeps or tidies as it closes, before the menu comes back.
    virtual void beforeLeaving() {}
    // Called by the design with the button that closes the screen.
    void closesOnEscape(const Control& closeButton) { closeButton_ = &closeButton; }

private:
    OnLeaving onLeaving_;
    const Control* closeButton_ = nullptr;
};

} // namespace tarovin
