#pragma once

#include "screens/MenuChild.h"

namespace tarovin {

// The settings screen: the sound and music switches, the save-file export and
// import, and wiping all progress.
class SettingsScreen final : public MenuChild {
public:
    explicit SettingsScreen(Services& services);

    void onLoad() override;

    // The switch is two pictures in one place, sound on and sound off; a
    // click on the one shown turns to the other.
    void soundOnSwitchTapped();
    void soundOffSwitchTapped();
    // The music switch beside it, the same way.
    void musicOnSwitchTapped();
    void musicOffSwitchTapped();
    void wipeTapped();
    void closeTapped();
    // Export and import of a save file.
    void exportTapped();
    void importTapped();

protected:
    void design() override;

private:
    void setSoundOption(SoundOption value);
    void setMusicOption(SoundOption value);
    void showStoredOptions();
    void showSwitches();
    void importFailed(const QString& why);

    struct Ui {
        Control* soundOnSwitch = nullptr;
        Control* soundOffSwitch = nullptr;
        Control* musicOnSwitch = nullptr;
        Control* musicOffSwitch = nullptr;
    };
    Ui ui;
};

} // namespace tarovin
