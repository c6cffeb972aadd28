#pragma once

#include "screens/award/Achievements.h"
#include "screens/MenuChild.h"

namespace tarovin {

// The about screen: credits, version, a short guide, and the lion's head that
// answers clicks and gets angry when double-clicked.
class AboutScreen final : public MenuChild {
public:
    explicit AboutScreen(Services& services);

    void onLoad() override;

    void lionHeadTapped();
    void lionHeadDoubleTapped();
    void closeTapped();

    bool angryNow() const { return isAngry; }

protected:
    void design() override;

private:
    // Once angry, the lion stays angry until the screen is left.
    bool isAngry = false;

    struct Ui {
        Control* angerMark = nullptr;
        Control* speech = nullptr;
        AchievementNotice notice;
    };
    Ui ui;
};

} // namespace tarovin
