/*
 * Builds the game screen's controls and timers, prepares each new game when the screen loads, and
 * holds the display helpers the other handler files call. design creates every control and stores
 * a pointer to it in ui; onLoad relies on those pointers as it resets the game state, reads the
 * stored scores and item counts, and gives the timers their intervals, ending with loadFeedback.
 * The energy, score and best-score captions are redrawn only when showEnergy, showEnergyLevel,
 * showEnergyColour, showScore or showBestScore is called, each reading the member state that the
 * rules change. The home button and Escape both leave through leaveToMenu.
 */
#include "GameScreen.h"

#include "screens/ScreenNames.h"
#include "screens/award/Achievements.h"
#include "toolkit/Dialogs.h"
#include "toolkit/KeyCode.h"
#include "toolkit/Navigator.h"
#include "toolkit/Palette.h"
#include "toolkit/Platform.h"
#include "toolkit/Services.h"
#include "services/FrameCounter.h"
#include "services/SoundPlayer.h"
#include "store/Keys.h"
#include "store/Numbers.h"
#include "store/SettingsStore.h"

namespace tarovin {

namespace {
constexpr Sound click = Sound::Click;
} // namespace

// Registers as the game screen at the standard form size; no control exists until design runs.
GameScreen::GameScreen(Services& services) : MenuChild(services, screen::game, formSize::standard) {}

void GameScreen::design()
{
    // Only the picture's name is set; loseGame replaces the whole background with the game-over
    // picture.
    background.name = QStringLiteral("bg_game");

    // ---- the lions, each facing right at the start, and four hidden images
    // that only hold the pictures of each direction
    ui.lion = &addImage(QStringLiteral("Vexo"), {360, laneTop, 3495, 2325});
    ui.lion->picture = lionFacing.right;
    ui.lion->onClick = [this] { lionTapped(); };
    ui.dynamiteLion = &addImage(QStringLiteral("Vexotnt"), {9720, laneTop, 3495, 2325});
    ui.dynamiteLion->picture = dynamiteLionFacing.right;
    ui.dynamiteLion->onClick = [this] { dynamiteLionTapped(); };
    // Creates a hidden image that only carries a picture; the returned reference is used for the
    // stacking list at the end of design.
    auto addHolder = [this](const QString& name, Rect r, const Picture& picture) -> Control& {
        Control& holder = addImage(name, r);
        holder.picture = picture;
        holder.visible = false;
        return holder;
    };
    const Control& lionRightHolder = addHolder(QStringLiteral("re1"), {120, 1800, 735, 495}, lionFacing.right);
    const Control& lionLeftHolder = addHolder(QStringLiteral("re2"), {120, 2400, 735, 495}, lionFacing.left);
    const Control& dynamiteLionRightHolder =
        addHolder(QStringLiteral("rt1"), {960, 1800, 735, 495}, dynamiteLionFacing.right);
    const Control& dynamiteLionLeftHolder =
        addHolder(QStringLiteral("rt2"), {960, 2400, 735, 495}, dynamiteLionFacing.left);

    // ---- the pick-up row
    struct PickUp {
        const char* name;
        int left;
        const char* picture;
        void (GameScreen::*handler)();
        Control* Ui::*handle;
    };
    const PickUp pickUps[] = {
        {"Bottle", 5520, "bottle", &GameScreen::bottleTapped, &Ui::bottle},
        {"Fakebottle", 6480, "dynamite_water", &GameScreen::dynamiteWaterTapped, &Ui::dynamiteWater},
        {"Diamond", 8160, "diamond", &GameScreen::diamondTapped, &Ui::diamond},
        {"Iron", 7320, "iron", &GameScreen::ironMedalTapped, &Ui::ironMedal},
    };
    for (const PickUp& p : pickUps) {
        // All four share top 7920 and a 735-twip square; only their lefts differ.
        Control& c = addImage(QString::fromUtf8(p.name), {p.left, 7920, 735, 735}, QString::fromUtf8(p.picture));
        c.visible = false;
        // The handler pointer is captured by value, since p is gone once this pass of the loop
        // ends.
        c.onClick = [this, h = p.handler] { (this->*h)(); };
        // Parsed as ui.*(p.handle): the member pointer picks which ui field receives this control.
        ui.*p.handle = &c;
    }

    // ---- totem, game over and the top bar
    ui.totem = &addImage(QStringLiteral("ImgTotem"), {5880, totemStartTop, 2700, 2700}, QStringLiteral("totem"));
    ui.totem->visible = false;
    ui.gameOverPicture = &addImage(QStringLiteral("Overimg"), {4440, 1680, 5505, 2325}, QStringLiteral("gameover"));
    ui.gameOverPicture->visible = false;
    // Hidden; loseGame copies its picture into the screen's background.
    ui.gameOverBackground = &addImage(QStringLiteral("Image2"), {600, 3120, 975, 495}, QStringLiteral("bg_gameover"));
    ui.gameOverBackground->visible = false;
    ui.energyIcon = &addImage(QStringLiteral("Image1"), {1200, 285, 735, 735}, QStringLiteral("energy"));
    ui.scoreCoin = &addImage(QStringLiteral("Scoreimg"), {6840, 120, 615, 615}, QStringLiteral("coin"));
    ui.bestScoreCoin = &addImage(QStringLiteral("Maxcoinimg"), {13560, 120, 615, 615}, QStringLiteral("coin"));

    ui.scoreCaption = &addLabel(QStringLiteral("Score"), {7560, 120, 2415, 615}, QStringLiteral("0 獅幣"));
    ui.bestScoreCaption =
        &addLabel(QStringLiteral("Maxscore"), {10080, 120, 3375, 1215}, QStringLiteral("最高：0 獅幣"));
    ui.bestScoreCaption->align = Align::Right;
    // The scores lie on the sky, and so do the pick-up's words below.
    for (Control* onTheSky : {ui.scoreCaption, ui.bestScoreCaption})
        onTheSky->nightForeColor = palette::nightCaption;
    // The grey back, the coloured bar and the caption share one rectangle. showEnergyLevel sets
    // the bar's width to 30 twips a point, so at 100 it fills the back's 3000 twips.
    ui.energyBarBack = &addLabel(QStringLiteral("Ly0"), {1800, 360, 3000, 615}, QString());
    ui.energyBarBack->backColor = QStringLiteral("#C0C0C0");
    ui.energyBar = &addLabel(QStringLiteral("Ly1"), {1800, 360, 3000, 615}, QString());
    // energyColour(56): 56 ≥ 55 gives the green, 56 ≤ 55 fails the middle test and 56 ≤ 25 fails
    // the last, so the green stays.
    ui.energyBar->backColor = game::energyColour(game::startEnergy);
    // The design text shows only until onLoad's showEnergyLevel writes the start energy.
    ui.energyCaption = &addLabel(QStringLiteral("Engnytxt"), {1800, 360, 3000, 615}, QStringLiteral("60%"));
    ui.energyCaption->align = Align::Center;
    ui.energyCaption->tooltip = QStringLiteral("您目前的能量");

    ui.comboCaption = &addLabel(QStringLiteral("Cambo"), {1440, 5880, 2295, 615}, QStringLiteral("Combo ×2!"));
    ui.comboCaption->visible = false;
    ui.comboCaption->foreColor = QStringLiteral("#FFE0C0");
    // At 20.25 pt "Combo ×4!" is a few pixels wider than the label in the
    // game's font and the count wraps out of sight; 18 pt keeps it on one line.
    ui.comboCaption->fontSize = 18;

    // Empty until a pick-up writes what it gave; pickUpCaptionEnd then clears it.
    ui.pickUpCaption = &addLabel(QStringLiteral("IrDm"), {12000, 3000, 2295, 615}, QString());
    ui.pickUpCaption->fontFamily = QStringLiteral("Segoe UI");
    ui.pickUpCaption->fontSize = 15.75;
    ui.pickUpCaption->nightForeColor = palette::nightCaption;

    ui.frameRateCaption = &addLabel(QStringLiteral("FpsTxt"), {0, 1080, 1575, 495}, QStringLiteral("FPS: --"));
    ui.frameRateCaption->align = Align::Center;
    ui.frameRateCaption->fontSize = 15.75;
    ui.frameRateCaption->backColor = QStringLiteral("#000000");
    // Black on black would hide the figure the label is there to show.
    ui.frameRateCaption->foreColor = QStringLiteral("#FFFFFF");
    ui.frameRateCaption->tooltip = QStringLiteral("版本");
    showFrameRateOn(*ui.frameRateCaption);

    ui.gameOverReason =
        &addLabel(QStringLiteral("Overtxt"), {240, 4680, 13575, 615}, QStringLiteral("錯誤:遊戲未結束"));
    ui.gameOverReason->visible = false;
    ui.gameOverReason->align = Align::Center;
    ui.gameOverReason->fontSize = 26.25;
    ui.gameOverReason->foreColor = QStringLiteral("#FFFFFF");
    ui.finalScoreTitle = &addLabel(QStringLiteral("Label1"), {6120, 4080, 1575, 615}, QStringLiteral("分數："));
    ui.finalScoreTitle->visible = false;
    ui.finalScoreTitle->align = Align::Center;
    ui.finalScoreTitle->foreColor = QStringLiteral("#FFFFFF");
    ui.finalScoreCaption = &addLabel(QStringLiteral("OverscoreX"), {7560, 4080, 1575, 615}, QStringLiteral("0"));
    ui.finalScoreCaption->visible = false;
    ui.finalScoreCaption->fontSize = 21.75;
    ui.finalScoreCaption->foreColor = QStringLiteral("#FFFF00");

    // ---- buttons; each waiting picture lies beneath its power-up button, so
    // it is seen only while that button is hidden (later buttons lie in front)
    const ButtonSpec<GameScreen> buttons[] = {
        {"Command1", {120, 120, 855, 855}, "btn_home", "回首頁", &GameScreen::homeTapped},
        {"x2wait", {5520, 960, 825, 825}, "btn_double_wait", "雙倍獅幣", nullptr},
        {"notntwait", {6840, 960, 825, 825}, "btn_notnt_wait", "移除炸藥獅", nullptr},
        {"slowwait", {8160, 960, 825, 825}, "btn_slow_wait", "慢速獅子", nullptr},
        {"Twoscore", {5520, 960, 825, 825}, "btn_double", "雙倍獅幣", &GameScreen::doubleCoinsTapped},
        {"Notnt", {6840, 960, 825, 825}, "btn_notnt", "移除炸藥獅", &GameScreen::noDynamiteTapped},
        {"Divtimes", {8160, 960, 825, 825}, "btn_slow", "慢速獅子", &GameScreen::slowLionTapped},
        {"Overok", {5160, 5640, 3735, 1095}, "btn_ok", "我知道了", &GameScreen::gameOverOkTapped},
    };
    // The names bind by position, so they must stay in the same order as the buttons array; moving
    // an entry there hands its control to the wrong ui field.
    const auto [home, doubleCoinsWaitPicture, noDynamiteWaitPicture, slowLionWaitPicture, doubleCoinsButton,
                noDynamiteButton, slowLionButton, gameOverOk] = addButtons(*this, buttons);
    ui.doubleCoinsWaitPicture = doubleCoinsWaitPicture;
    ui.noDynamiteWaitPicture = noDynamiteWaitPicture;
    ui.slowLionWaitPicture = slowLionWaitPicture;
    ui.doubleCoinsButton = doubleCoinsButton;
    ui.noDynamiteButton = noDynamiteButton;
    ui.slowLionButton = slowLionButton;
    ui.gameOverOk = gameOverOk;
    // Hidden until loseGame shows it with the game-over picture.
    ui.gameOverOk->visible = false;

    // ---- timers, in the order of creation that breaks ties between equal
    // due times; the load sets the intervals of those that start at 0
    ui.lionWalk = &addTimer(QStringLiteral("Timer1"), true, 0, [this] { walkLion(); });
    ui.dynamiteLionWalk = &addTimer(QStringLiteral("Timer2"), true, 0, [this] { walkDynamiteLion(); });
    ui.contactCheck = &addTimer(QStringLiteral("Timerrt"), true, 0, [this] { checkContact(); });
    ui.frameCount = &addTimer(QStringLiteral("Timerfps"), true, game::ms::frameCount, [this] { countFrame(); });
    ui.nextBottle = &addTimer(QStringLiteral("Timerbottle"), true, 0, [this] { placeBottle(); });
    ui.nextDynamiteWater = &addTimer(QStringLiteral("Timerfakebott"), true, 0, [this] { placeDynamiteWater(); });
    ui.nextPickUp = &addTimer(QStringLiteral("TimerIronDia"), true, 0, [this] { placePickUp(); });
    ui.pickUpCaptionEnd =
        &addTimer(QStringLiteral("TimerIrDm"), true, game::ms::pickUpText, [this] { clearPickUpCaption(); });
    ui.comboEnd = &addTimer(QStringLiteral("TimerCb"), false, 0, [this] { endCombo(); });
    ui.hopEnd = &addTimer(QStringLiteral("Timerfly"), false, 0, [this] { endHop(); });
    ui.notice = addAchievementNotice(*this);
    ui.totemRise = &addTimer(QStringLiteral("TimerAmin"), false, game::ms::totemRise, [this] { raiseTotem(); });
    ui.totemShow = &addTimer(QStringLiteral("TimerTotem"), false, game::ms::totemShow, [this] { hideTotem(); });
    ui.doubleCoinsEnd =
        &addTimer(QStringLiteral("Twoxtimer"), true, game::ms::doubleCoins, [this] { endDoubleCoins(); });
    ui.doubleCoinsWait = &addTimer(QStringLiteral("tmr2x"), false, 0, [this] { endDoubleCoinsWait(); });
    ui.noDynamiteEnd = &addTimer(QStringLiteral("Notnttimer"), true, 0, [this] { endNoDynamite(); });
    ui.noDynamiteWait = &addTimer(QStringLiteral("Timernt"), true, 0, [this] { endNoDynamiteWait(); });
    ui.slowLionEnd = &addTimer(QStringLiteral("Divtimer"), true, 0, [this] { endSlowLion(); });
    ui.slowLionWait = &addTimer(QStringLiteral("Timerslo"), true, 0, [this] { endSlowLionWait(); });
    // Has to come after the lion exists, since it sets the lion's mouse-down handler, and before
    // the stacking list, which names the controls it adds.
    designFeedback();

    // Front to back.
    const Control* const stacking[] = {
        ui.notice.text, ui.frameRateCaption, ui.hint, ui.resultsCoins, ui.resultsNewBest, ui.resultsPickUps,
        ui.resultsTotems, ui.resultsCard, ui.newBest, ui.totem, ui.comboCaption, ui.pickUpCaption, ui.finalScoreCaption,
        ui.finalScoreTitle, ui.gameOverBackground, ui.energyIcon, &dynamiteLionLeftHolder, &lionLeftHolder,
        &dynamiteLionRightHolder, &lionRightHolder, ui.energyCaption, ui.energyBar, ui.energyBarBack,
        ui.bestScoreCoin, ui.bestScoreCaption, ui.gameOverReason, ui.gameOverPicture, ui.dynamiteLion, ui.lion,
        ui.scoreCoin, ui.scoreCaption, ui.bottle, ui.dynamiteWater, ui.diamond, ui.ironMedal,
    };
    // stackFrontToBack takes control names, so the pointers are turned into their names first.
    QStringList names;
    for (const Control* c : stacking)
        names << c->name;
    stackFrontToBack(names);
}

void GameScreen::onLoad()
{
    SettingsStore& store = sv.store;

    lionDirection = 1;
    dynamiteLionDirection = 1;
    ui.lionWalk->setInterval(game::ms::lionTick);
    ui.dynamiteLionWalk->setInterval(game::ms::dynamiteLionTick);
    score = 0;
    // The lion's left is drawn here and kept in lastDrawnLeft until the lion is placed below.
    lastDrawnLeft = drawLeft();
    ui.nextBottle->setInterval(game::ms::bottleEvery);
    ui.nextDynamiteWater->setInterval(game::ms::dynamiteWaterEvery);
    // The bar keeps its design colour, the green that the start energy gives anyway.
    energy = game::startEnergy;
    showEnergyLevel();
    ui.nextPickUp->setInterval(game::ms::pickUpEvery);
    ui.pickUpCaptionEnd->setInterval(game::ms::firstPickUpText);
    ui.comboEnd->setInterval(game::ms::comboEnd); // stays disabled until a tap
    isOver = false;

    // Opened from the menu, which has set the option already; should the key
    // be gone since (another copy wiped the store), the game plays with sound.
    soundOpt = SoundOption(store.get(keys::soundOpt, qint32(SoundOption::On)));
    // The member keeps what was read, 0 included, even when the key is written below; loadFeedback
    // uses that 0 to show the first game's hint.
    bestScore = store.get(keys::maxScore);
    // The wallet is 16-bit; a larger stored value is read clamped.
    diamondCount = toInt16(store.get(keys::diamond));
    ironMedalCount = toInt16(store.get(keys::iron));
    // When the best score reads as 0, the key's ensured value is written back to the store.
    if (bestScore == 0)
        store.save(keys::maxScore, *keys::maxScore.ensuredAs);

    // Preloads the sounds a game plays, before any handler can call for one.
    for (Sound sound : {Sound::Click, Sound::HurtRoar, Sound::GameOver, Sound::Effect, Sound::Happy, Sound::Totem})
        sv.sound.preload(sound);

    // combo, inContact and noDynamiteOn are not reset here; they keep their values from the last
    // game.
    doubleCoinsOn = false;
    // A game left during the slow lion must not start the next one slow.
    slowLionOn = false;
    showBestScore();
    ui.contactCheck->setInterval(game::ms::contactCheck);

    // The first draw goes to the lion, then a second draw is made for the dynamite lion, so the
    // two lions start at separate draws.
    ui.lion->left = lastDrawnLeft;
    lastDrawnLeft = drawLeft();
    ui.dynamiteLion->left = lastDrawnLeft;

    // The power-up stocks are clamped to 16 bits like the wallet, and each free use becomes
    // available again with every game.
    doubleCoinsItems = toInt16(store.get(keys::scoreX));
    noDynamiteItems = toInt16(store.get(keys::noTnt));
    slowLionItems = toInt16(store.get(keys::slowLion));
    totemItems = toInt16(store.get(keys::totem));
    doubleCoinsUsed = 0;
    noDynamiteUsed = 0;
    slowLionUsed = 0;

    // The frame count restarts from the current tick, so the first rate shown is measured only
    // within this game.
    sv.frames.restart(sv.ticks.ticks());
    // Runs last because it copies bestScore, read above, into bestAtStart and uses it to decide
    // whether to show the hint.
    loadFeedback();
}

// Escape leaves at once, without the question that the home button asks.
void GameScreen::onKeyDown(int key)
{
    if (key == keyCode::escape)
        leaveToMenu();
}

// Plays the click both when the question opens and when it is answered; only OK leaves, and any
// other answer keeps the game going.
void GameScreen::homeTapped()
{
    playSound(click);
    // The game runs on while the question is open.
    const int answer = sv.dialogs.messageBox(QStringLiteral("是否離開遊戲？"), MsgButtons::OkCancel, MsgIcon::None, gameTitle);
    playSound(click);
    if (answer == MsgOk)
        leaveToMenu();
}

void GameScreen::leaveToMenu()
{
    sv.navigator.switchTo(screen::start, *this);
}

// Runs on the frameCount timer every game::ms::frameCount ms, and also times out the hint;
// loseGame turns this timer off, so both stop at game over.
void GameScreen::countFrame()
{
    sv.frames.countFrame(sv.ticks.ticks());
    ui.frameRateCaption->caption = QStringLiteral("FPS: ") + QString::number(sv.frames.currentRate());
    endHintWhenDue();
}

// Reseeds from the clock before each draw. For a draw of 0.5: 0.5 × 14310 + 1 = 7156.
qint16 GameScreen::drawLeft()
{
    sv.random.seedFromClock();
    return game::randomX(sv.random.next());
}

// Redraws the caption and width first, then the colour, the same order the handlers follow.
void GameScreen::showEnergy()
{
    showEnergyLevel();
    showEnergyColour();
}

void GameScreen::showEnergyLevel()
{
    ui.energyCaption->caption = QString::number(energy) + QLatin1Char('%');
    // At the start energy of 56 the bar is 56 × 30 = 1680 twips wide.
    ui.energyBar->width = game::energyBarWidth(energy);
}

void GameScreen::showEnergyColour()
{
    ui.energyBar->backColor = game::energyColour(energy);
}

// Only changes the value; the caller has to redraw it. For example, 95 plus a bottle's 20 is held
// at 100.
void GameScreen::addEnergy(int amount)
{
    energy = game::energyAfter(energy, amount);
}

void GameScreen::showBestScore()
{
    // Reads only the member, so it has to be called again after the best score changes.
    ui.bestScoreCaption->caption = QStringLiteral("最高:") + QString::number(bestScore) + QStringLiteral(" 獅幣");
}

void GameScreen::showScore()
{
    // Writes the score with no space before 獅幣, unlike the design's starting text.
    ui.scoreCaption->caption = QString::number(score) + QStringLiteral("獅幣");
}

} // namespace tarovin
