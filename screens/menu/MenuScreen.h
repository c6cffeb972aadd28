#pragma once

#include "screens/award/Achievements.h"
#include "screens/menu/WebLinks.h"
#include "toolkit/Form.h"

namespace tarovin {

// The main menu, and the program's start-up: its load runs at every return
// from another screen.
class MenuScreen final : public Form {
public:
    // The links lead to the maker's site the build was configured with; a
    // test can name another.
    explicit MenuScreen(Services& services, MakerSite site = MakerSite::configured());

    void onLoad() override;

    void playTapped();
    void settingsTapped();
    void quitTapped();
    void aboutTapped();
    void themesTapped();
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
    void openScreen(const QString& screen);
    void offerInstall(const QString& firstLine);
    void versionFetched(const QString& text);

    struct Ui {
        Control* tipOfTheDay = nullptr;
        Control* missingDialogsWarning = nullptr;
        AchievementNotice notice;
    };
    Ui ui;

    const MakerSite site_;
    // A version check is on its way; more presses meanwhile start no second
    // one, which would only bring the same box twice.
    bool checkingVersion_ = false;
};

} // namespace tarovin
