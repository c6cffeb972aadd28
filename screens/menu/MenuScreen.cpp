#include "MenuScreen.h"

#include "Tips.h"
#include "Version.h"
#include "screens/ScreenNames.h"
#include "screens/award/Achievements.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Navigator.h"
#include "toolkit/Palette.h"
#include "toolkit/Platform.h"
#include "toolkit/Services.h"
#include "services/SoundPlayer.h"
#include "store/Keys.h"
#include "store/Numbers.h"
#include "store/SettingsStore.h"

#include <utility>

namespace tarovin {

namespace {
constexpr Sound lionSound = Sound::Roar;
} // namespace

MenuScreen::MenuScreen(Services& services, MakerSite site)
    : Form(services, screen::start, formSize::wide), site_(std::move(site))
{
}

void MenuScreen::design()
{
    background.name = QStringLiteral("bg_menu");

    Control& title = addImage(QStringLiteral("Image1"), {4440, 120, 5415, 2175}, QStringLiteral("menu_title"));
    title.onDblClick = [this] { titleDoubleTapped(); };

    Control& tip = addLabel(QStringLiteral("Tlips"), {1282, 1680, 11895, 735}, QString());
    tip.align = Align::Center;
    tip.fontSize = 15.75;
    tip.foreColor = palette::captionBrown;
    tip.nightForeColor = palette::nightCaption;
    ui.tipOfTheDay = &tip;

    Control& version = addLabel(QStringLiteral("Vertxt"), {12840, 8160, 1575, 615}, QStringLiteral(TAROVIN_VERSION));
    version.tooltip = QStringLiteral("版本");
    version.fontSize = 14.25;
    version.foreColor = palette::captionBrown;
    version.nightForeColor = palette::nightCaption;

    ui.notice = addAchievementNotice(*this);

    const ButtonSpec<MenuScreen> buttons[] = {
        {screen::playButton, {4920, 2520, 4455, 1095}, "btn_play", "開始遊戲按鈕", &MenuScreen::playTapped},
        {"Setstbtn", {4920, 3960, 4455, 1095}, "btn_settings", "設定", &MenuScreen::settingsTapped},
        {"Close", {4920, 5400, 4455, 1095}, "btn_exit", "退出遊戲按鈕", &MenuScreen::quitTapped},
        {"Cmdabout", {120, 120, 855, 855}, "btn_about", "顯示說明與關於", &MenuScreen::aboutTapped},
        {"Cmdskin", {120, 1080, 855, 855}, "btn_skin", "更換主題", &MenuScreen::themesTapped},
        {"Cmdavda", {120, 2040, 855, 855}, "btn_achievements", "成就系統", &MenuScreen::achievementsTapped},
        {"Cmdshop", {120, 3000, 855, 855}, "btn_shop", "商城", &MenuScreen::shopTapped},
        {"fixgame", {1080, 120, 855, 855}, "btn_fix", "修復遊戲", &MenuScreen::repairTapped},
        {"Quorelnet", {240, 7680, 735, 735}, "btn_web", "官方網站", &MenuScreen::websiteTapped},
        {"Email", {1200, 7680, 735, 735}, "btn_mail", "回報錯誤", &MenuScreen::reportErrorTapped},
        {"Pet", {2160, 7680, 735, 735}, "btn_pet", "寵物", &MenuScreen::petTapped},
        {"Newver", {3120, 7680, 735, 735}, "btn_update", "檢查更新", &MenuScreen::checkForUpdateTapped},
    };
    const auto menuButtons = addButtons(*this, buttons);
    // Shown only on a platform without file dialogs; see onLoad.
    ui.missingDialogsWarning = &addButton(*this, {"ErrComdlg", {11880, 7680, 735, 735}, "btn_error",
                                                  "有錯誤:找不到 COMDLG32.OCX", &MenuScreen::missingDialogsTapped});
    ui.missingDialogsWarning->visible = false;
    ui.menuButtons.assign(menuButtons.begin(), menuButtons.end());
    ui.menuButtons.push_back(ui.missingDialogsWarning);

    designThemeArea();
}

void MenuScreen::onLoad()
{
    SettingsStore& store = sv.store;
    if (SoundOption(store.get(keys::soundOpt)) == SoundOption::NotSet)
        store.save(keys::soundOpt, *keys::soundOpt.ensuredAs);
    soundOpt = SoundOption(store.get(keys::soundOpt));
    // A player who turned the sound off before there was music hears none.
    store.ensure(keys::music, qint32(soundOpt == SoundOption::On ? SoundOption::On : SoundOption::Off));
    sv.sound.setMusic(SoundOption(store.get(keys::music)) == SoundOption::On);

    // The wallet is 16-bit everywhere; a stored value beyond that is read
    // clamped and left as it is.
    for (const StoreKey& key : {keys::diamond, keys::iron})
        if (toInt16(store.get(key)) == 0)
            store.save(key, *key.ensuredAs);

    sv.sound.preload(clickSound);
    sv.sound.preload(lionSound);

    sv.random.seedFromClock();
    ui.tipOfTheDay->caption = tipFor(sv.random.next(), sv.clock.now().date());

    for (const StoreKey& item : keys::itemKeys)
        store.ensure(item);
    // The design has just been built again: the theme area is closed.
    themeAreaOpen_ = false;
    hiddenByThemeArea_.clear();
    showTheme();

    if (!sv.web.fileDialogsAvailable())
        ui.missingDialogsWarning->visible = true;
}

void MenuScreen::openScreen(const QString& screen)
{
    playSound(clickSound);
    sv.navigator.switchTo(screen, *this);
}

void MenuScreen::playTapped() { openScreen(screen::game); }
void MenuScreen::settingsTapped() { openScreen(screen::settings); }
void MenuScreen::petTapped() { openScreen(screen::pet); }
void MenuScreen::shopTapped() { openScreen(screen::shop); }
void MenuScreen::achievementsTapped() { openScreen(screen::achievements); }
void MenuScreen::aboutTapped() { openScreen(screen::about); }

void MenuScreen::quitTapped()
{
    playSound(clickSound);
    if (sv.dialogs.messageBox(QStringLiteral("是否離開遊戲？"), MsgButtons::OkCancel, MsgIcon::None, gameTitle) != MsgOk)
        return;
    playSound(clickSound);
    sv.navigator.endAtOnce();
}

void MenuScreen::titleDoubleTapped()
{
    playSound(lionSound);
    // The menu has just played the lion's sound; the award adds none.
    unlockAchievement(*this, ui.notice, AchievementId::TitleSecret, false);
}

void MenuScreen::offerInstall(const QString& firstLine)
{
    // Qt brings its own file dialogs, so there is nothing to install on this
    // platform: whatever the answer, everything is already in place.
    sv.dialogs.messageBox(firstLine + QStringLiteral("\r\n是否安裝"), MsgButtons::YesNo, MsgIcon::Question, gameTitle);
}

void MenuScreen::repairTapped() { offerInstall(QStringLiteral("您的錯誤是缺少COMDLG32.OCX嗎?")); }
void MenuScreen::missingDialogsTapped() { offerInstall(QStringLiteral("因為您的系統沒有COMDLG32.OCX，")); }

void MenuScreen::websiteTapped()
{
    playSound(clickSound);
    openPage(sv.web, sv.dialogs, site_);
}

void MenuScreen::reportErrorTapped()
{
    playSound(clickSound);
    openErrorReport(sv.web, sv.dialogs, site_);
}

void MenuScreen::checkForUpdateTapped()
{
    playSound(clickSound);
    // A build that kept the placeholder address has no server to ask; the
    // button then does what it does without a network: nothing more.
    if (site_.isPlaceholder() || checkingVersion_)
        return;
    checkingVersion_ = true;
    // The fetch runs in the background; the menu keeps working meanwhile and
    // the answer may arrive after the player has moved on.
    sv.web.httpGetText(site_.versionFileUrl(), [this](const QString& text) {
        checkingVersion_ = false;
        versionFetched(text);
    });
}

void MenuScreen::versionFetched(const QString& text)
{
    // An answer that comes after the player has left the menu is dropped: a
    // box over a running game would cost the game, as its timers go on.
    if (!isLoaded())
        return;
    const QString newer = newerVersionIn(text, QStringLiteral(TAROVIN_VERSION));
    if (newer.isEmpty())
        return;
    sv.dialogs.messageBox(QStringLiteral("有新版本 %1 可以下載了！\r\n目前版本是 %2，請到官方網站更新。")
                              .arg(newer, QStringLiteral(TAROVIN_VERSION)),
                          MsgButtons::Ok, MsgIcon::Information, gameTitle);
}

} // namespace tarovin
