#pragma once

#include "screens/MenuChild.h"

namespace tarovin {

// The achievements screen. Opening it arms every achievement that has never
// been armed; until then nothing anywhere can be awarded. Otherwise it only
// reads: a selection shows the achievement's name, description, rarity and
// whether it has been achieved.
class AchievementsScreen final : public MenuChild {
public:
    explicit AchievementsScreen(Services& services);

    void onLoad() override;

    void listTapped();
    void closeTapped();

protected:
    void design() override;

private:
    struct Ui {
        Control* achievedBadge = nullptr;
        Control* name = nullptr;
        Control* description = nullptr;
        Control* rarity = nullptr;
        Control* achievedCaption = nullptr;
        Control* list = nullptr;
    };
    Ui ui;
};

} // namespace tarovin
