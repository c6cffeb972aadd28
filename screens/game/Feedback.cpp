#include "GameScreen.h"

#include "screens/ScreenNames.h"
#include "toolkit/Navigator.h"
#include "toolkit/Palette.h"
#include "toolkit/Platform.h"
#include "toolkit/Services.h"

namespace tarovin {

namespace {

// The first game's hint stays this long unless a tap ends it sooner.
constexpr quint32 hintMs = 6000;
// The tap's coins rise in the yellow of the final score; the combo bonus in
// the game's magenta, a little above, so the two read apart.
const QString bonusColour = QStringLiteral("#FF00FF");
constexpr int bonusRise = 600; // twips above the tap's coins
const QString newBestColour = QStringLiteral("#C000C0");

QString plus(int coins)
{
    return QLatin1Char('+') + QString::number(coins);
}

} // namespace

void GameScreen::designFeedback()
{
    // The best score's second line is free; 新紀錄！ takes it once per game.
    ui.newBest = &addLabel(QStringLiteral("Newbest"), {10080, 720, 3375, 495}, QStringLiteral("新紀錄！"));
    ui.newBest->visible = false;
    ui.newBest->align = Align::Right;
    ui.newBest->fontSize = 15.75;
    ui.newBest->foreColor = newBestColour;

    // The results card stands beside the game-over picture, its button below
    // it beside 我知道了; the card's title is in its picture.
    ui.resultsCard = &addImage(QStringLiteral("Resultcard"), {9960, 1560, 3960, 2880}, QStringLiteral("results_card"));
    const LabelSpec results[] = {
        {"Resultcoins", {10200, 2220, 3480, 495}, QString()},
        {"Resultbest", {10200, 2700, 3480, 420}, QStringLiteral("新紀錄！"), newBestColour},
        {"Resultpicks", {10200, 3180, 3480, 420}, QString()},
        {"Resulttotems", {10200, 3660, 3480, 420}, QString()},
    };
    const auto [coins, newBest, pickUps, totems] =
        addLabels(results, {15.75, palette::captionBrown, Align::Center});
    ui.resultsCoins = coins;
    ui.resultsNewBest = newBest;
    ui.resultsPickUps = pickUps;
    ui.resultsTotems = totems;
    ui.resultsCoins->fontSize = 18;
    ui.playAgain = &addButton(*this, {"Again", {10080, 5640, 3735, 1095}, "btn_again", "再玩一次",
                                      &GameScreen::playAgainTapped});
    for (Control* c : {ui.resultsCard, coins, newBest, pickUps, totems, ui.playAgain})
        c->visible = false;

    // The hint lies over the open sky between the power-ups and the lane, so
    // the game plays on beneath it and no tap on a lion lands on it. Its words
    // are in its picture, as a button's are: they stand on the card, not on
    // the busy hills behind it.
    ui.hint = &addImage(QStringLiteral("Hintcard"), {2400, 2160, 9420, 2400}, QStringLiteral("hint_card"));
    ui.hint->visible = false;
    ui.hint->onClick = [this] { hideHint(); };

    // Where the finger goes down on the lion, which walks on before the
    // finger lifts and the tap counts.
    ui.lion->onMouseDown = [this](MouseButton, int x, int y) {
        lionPressedAt_ = QPoint(ui.lion->left + x, ui.lion->top + y);
    };
}

void GameScreen::loadFeedback()
{
    bestAtStart = bestScore;
    newBestMarked = false;
    diamondsPicked = 0;
    ironMedalsPicked = 0;
    totemsSpent = 0;
    lionPressedAt_.reset();
    // Only a player who has never scored sees the hint.
    const bool firstGame = bestScore == 0;
    ui.hint->visible = firstGame;
    hintShownAt_ = sv.ticks.ticks();
}

void GameScreen::hideHint()
{
    ui.hint->visible = false;
}

void GameScreen::endHintWhenDue()
{
    // Timed on the frame count's tick, which runs all through a game: the
    // hint needs no timer of its own. The difference survives the tick
    // counter's wrap.
    if (ui.hint->visible && quint32(sv.ticks.ticks() - hintShownAt_) >= hintMs)
        hideHint();
}

void GameScreen::showTapFeedback(int coins, int bonus)
{
    const Rect lion = ui.lion->rect();
    const QPoint at = lionPressedAt_.value_or(QPoint(lion.left + lion.width / 2, lion.top + lion.height / 2));
    lionPressedAt_.reset();
    addFlourish({Flourish::Kind::RisingText, plus(coins), at.x(), at.y(), ui.finalScoreCaption->foreColor, {}});
    if (bonus > 0)
        addFlourish({Flourish::Kind::RisingText, plus(bonus), at.x(), at.y() - bonusRise, bonusColour, {}});
    addFlourish({Flourish::Kind::Squash, {}, 0, 0, {}, ui.lion->name});
    addFlourish({Flourish::Kind::Pulse, {}, 0, 0, {}, ui.scoreCaption->name});
    hideHint();
}

void GameScreen::markNewBest()
{
    if (newBestMarked || score <= bestAtStart)
        return;
    newBestMarked = true;
    ui.newBest->visible = true;
    addFlourish({Flourish::Kind::Pulse, {}, 0, 0, {}, ui.newBest->name});
    addFlourish({Flourish::Kind::Pulse, {}, 0, 0, {}, ui.bestScoreCaption->name});
}

void GameScreen::showResults()
{
    ui.resultsCoins->caption = QStringLiteral("獅幣：") + QString::number(score);
    ui.resultsNewBest->visible = score > bestAtStart;
    ui.resultsPickUps->caption = QStringLiteral("獅頭鑽 ×%1　獅鐵牌 ×%2").arg(diamondsPicked).arg(ironMedalsPicked);
    ui.resultsTotems->caption = QStringLiteral("用掉免死金牌 ×%1").arg(totemsSpent);
    for (Control* c : {ui.resultsCard, ui.resultsCoins, ui.resultsPickUps, ui.resultsTotems, ui.playAgain})
        c->visible = true;
    ui.newBest->visible = false;
    hideHint();
}

void GameScreen::playAgainTapped()
{
    playSound(Sound::Click);
    // The new game starts as the player would start it: back to the menu,
    // whose load does the start-up work a game relies on (the keys it
    // ensures, its sounds), and its own 開始遊戲. Both happen before the next
    // frame is drawn, so the player sees the new game at once.
    leaveToMenu();
    Form* menu = sv.navigator.find(screen::start);
    if (!menu || !menu->isShown())
        return;
    const Control* play = menu->findControl(QString::fromUtf8(screen::playButton));
    if (!play || !play->onClick)
        return;
    // A copy: the press unloads the menu, and its controls with it.
    const auto press = play->onClick;
    press();
}

} // namespace tarovin
