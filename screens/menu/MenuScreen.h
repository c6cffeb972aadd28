#pragma once

#include "screens/award/Achievements.h"
#include "screens/menu/WebLinks.h"
#include "toolkit/Form.h"

#include <vector>

namespace tarovin {

// The main menu, and the program's start-up: its load runs at every return
// from another screen.
class MenuScreen final : public Form {
public:
    // The links lead to the maker's site the build was configured with; a
    // test can name another.
    explicit MenuScreen(Services& services, MakerSite site = MakerSite::configured());

    void onLoad() override;
    void onKeyDown(int keyCode) override;

    void playTapped();
    void settingsTapped();
    void quitTapped();
    void aboutTapped();
    // The theme button opens the theme area over the menu; there the player
    // picks a theme or closes the area again.
    void themesTapped();
    void dayThemeTapped();
    void midnightThemeTapped();
    void themeAreaCloseTapped();
    void achievementsTapped();
    void shopTapped();
    void petTapped();
    void titleDoubleTapped();
    // The repair button, and the warning shown when the platform has no file
    // dialogs: both offer to install what is missing.
    void repairTapped();
    void missingDialogsTapped();
    void websiteTapped();
    void reportErrorTapped();
    void checkForUpdateTapped();

protected:
    void design() override;

private:
    // What every button of the menu and of its theme area plays.
    static constexpr Sound clickSound = Sound::Click;

    void openScreen(const QString& screen);
    void offerInstall(const QString& firstLine);
    void versionFetched(const QString& text);
    void designThemeArea();
    void showThemeArea(bool open);
    void chooseTheme(Theme theme);
    // Shows the theme the store holds, in the menu and in the area.
    void showTheme();

    struct Ui {
        Control* tipOfTheDay = nullptr;
        Control* missingDialogsWarning = nullptr;
        AchievementNotice notice;
        // The menu's own buttons; the open theme area hides them, as it lies
        // over them.
        std::vector<Control*> menuButtons;
        // The theme area: what shows whenever it is open, then the parts
        // that change with the theme and the pack.
        std::vector<Control*> themeArea;
        Control* dayChoice = nullptr;
        Control* midnightChoice = nullptr;
        Control* chosenMark = nullptr;
        Control* lockedLine = nullptr;
    };
    Ui ui;

    const MakerSite site_;
    // A version check is on its way; more presses meanwhile start no second
    // one, which would only bring the same box twice.
    bool checkingVersion_ = false;
    bool themeAreaOpen_ = false;
    // The menu's buttons that were shown when the theme area opened.
    std::vector<Control*> hiddenByThemeArea_;
};

} // namespace tarovin
