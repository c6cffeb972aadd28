#include "MenuScreen.h"

#include "toolkit/KeyCode.h"
#include "toolkit/Navigator.h"
#include "toolkit/Palette.h"
#include "toolkit/Services.h"
#include "store/Keys.h"
#include "store/SettingsStore.h"

// The menu's theme area (主題更換區): a panel over the menu with a picture for
// each theme. The choice is stored at once and the navigator's theme follows
// it, so the menu behind the panel changes with it.

namespace tarovin {

namespace {

// The two theme pictures side by side on the panel; the mark of the chosen one
// lies round it, a little larger.
constexpr Rect dayChoiceRect{3585, 3000, 3300, 2400};
constexpr Rect midnightChoiceRect{7485, 3000, 3300, 2400};
constexpr int markMargin = 150;

Rect markAround(const Rect& r)
{
    return {r.left - markMargin, r.top - markMargin, r.width + 2 * markMargin, r.height + 2 * markMargin};
}

// The midnight picture is locked without the pack.
constexpr const char* midnightPicture = "skin_midnight";
const QString midnightLockedPicture = QStringLiteral("skin_midnight_locked");

} // namespace

void MenuScreen::designThemeArea()
{
    // In front of the menu's pictures and captions: the veil takes the
    // clicks meant for what lies under it, and the panel lies on the veil.
    Control& veil = addImage(QStringLiteral("Skinveil"), {0, 0, widthTwips(), heightTwips()}, QStringLiteral("skin_veil"));
    Control& panel = addImage(QStringLiteral("Skinpanel"), {2985, 1770, 8400, 5100}, QStringLiteral("skin_panel"));
    Control& title = addLabel(QStringLiteral("Skintitle"), {4860, 1965, 4650, 735}, QStringLiteral("主題更換區"));
    title.align = Align::Center;
    title.fontSize = 21.75;
    title.foreColor = palette::captionBrown;
    ui.chosenMark = &addImage(QStringLiteral("Skinchosen"), markAround(dayChoiceRect), QStringLiteral("skin_chosen"));
    ui.lockedLine = &addLabel(QStringLiteral("Skinlocked"), {3285, 5850, 7800, 495},
                              QStringLiteral("午夜主題需要商城的「午夜主題包」，購買後就能選擇。"));
    ui.lockedLine->align = Align::Center;
    ui.lockedLine->fontSize = 14.25;
    ui.lockedLine->foreColor = palette::captionBrown;

    const ButtonSpec<MenuScreen> buttons[] = {
        {"Skinday", dayChoiceRect, "skin_day", "白天", &MenuScreen::dayThemeTapped},
        // Its click is bound while the player owns the pack; see showTheme.
        {"Skinnight", midnightChoiceRect, midnightPicture, "午夜", nullptr},
        {"Skinclose", {10440, 1935, 735, 735}, "btn_close", "關閉", &MenuScreen::themeAreaCloseTapped},
    };
    const auto [day, midnight, close] = addButtons(*this, buttons);
    close->backColor = QStringLiteral("#FF8080");
    ui.dayChoice = day;
    ui.midnightChoice = midnight;

    ui.themeArea = {&veil, &panel, &title, ui.chosenMark, day, midnight, close};
    for (Control* c : ui.themeArea)
        c->visible = false;
    ui.lockedLine->visible = false;
}

void MenuScreen::showTheme()
{
    // The pack may have gone since the choice (a wipe, an import of a save
    // without it); the choice then waits, and the day shows meanwhile.
    const bool owned = sv.store.get(keys::nightUi) >= 1;
    const bool midnight = owned && Theme(sv.store.get(keys::theme)) == Theme::Midnight;
    sv.navigator.setTheme(midnight ? Theme::Midnight : Theme::Day);

    ui.midnightChoice->picture.name = owned ? QString::fromUtf8(midnightPicture) : midnightLockedPicture;
    ui.midnightChoice->onClick = nullptr;
    if (owned)
        ui.midnightChoice->onClick = [this] { midnightThemeTapped(); };
    ui.chosenMark->setRect(markAround(midnight ? midnightChoiceRect : dayChoiceRect));
    ui.lockedLine->visible = themeAreaOpen_ && !owned;
}

void MenuScreen::showThemeArea(bool open)
{
    themeAreaOpen_ = open;
    if (open) {
        hiddenByThemeArea_.clear();
        for (Control* b : ui.menuButtons)
            if (b->visible) {
                hiddenByThemeArea_.push_back(b);
                b->visible = false;
            }
    } else {
        for (Control* b : hiddenByThemeArea_)
            b->visible = true;
        hiddenByThemeArea_.clear();
    }
    for (Control* c : ui.themeArea)
        c->visible = open;
    showTheme();
}

void MenuScreen::themesTapped()
{
    playSound(clickSound);
    showThemeArea(true);
}

void MenuScreen::chooseTheme(Theme theme)
{
    playSound(clickSound);
    sv.store.save(keys::theme, qint32(theme));
    // Read back rather than assumed: the menu shows what the store holds.
    showTheme();
}

void MenuScreen::dayThemeTapped() { chooseTheme(Theme::Day); }
void MenuScreen::midnightThemeTapped() { chooseTheme(Theme::Midnight); }

void MenuScreen::themeAreaCloseTapped()
{
    playSound(clickSound);
    showThemeArea(false);
}

void MenuScreen::onKeyDown(int key)
{
    // Esc is the theme area's close button.
    if (key == keyCode::escape && themeAreaOpen_)
        themeAreaCloseTapped();
}

} // namespace tarovin
