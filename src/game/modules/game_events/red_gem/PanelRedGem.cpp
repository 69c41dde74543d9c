/*
 * Runs the page of the adventure as a state machine over the handler's position and the position
 * the board shows. A throw moves the handler's position at once; the figure then walks after it by
 * timer until both agree or it falls off the board. While the two differ, clicks on throwing and
 * collecting are refused. Events, timers and clips start in onEnterPanel and stop in onExitPanel,
 * and coming back rebuilds the screen from the handler. Ruby counts take a separate path, so that
 * a gain can be shown as a flight from the figure to the counter.
 */
#include "game/modules/game_events/red_gem/PanelRedGem.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "base/Random.h"
#include "game/effects/MovieClipParticle.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/game_events/EventPageUtil.h"
#include "game/modules/msg_box/MsgBoxCommon.h"
#include "game/utils/StringFormater.h"
#include "game/utils/TimerDispatcher.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ScrollContainer.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr int32_t kGoal = HandlerRedGem::kGoal;
constexpr int32_t kMostPips = 6;

constexpr int kReadyFrame = 10;
constexpr int nStopFram = 16;
constexpr float kDiceScale = 0.8f;
constexpr float kWalkTick = 0.1f;
constexpr float kWalkSpeed = 360;
constexpr float kFallDepth = 540;

HandlerRedGem& adventure()
{
    return HandlerRedGem::getInstance();
}

engine::Ref<MovieClipParticle> placeClip(const std::string& file, IWindow* host, Point offset = {})
{
    engine::Ref<MovieClipParticle> clip = MovieClipParticle::create(file);
    // A clip that could not be created is passed on as null, and createClips gives up on it.
    if (clip)
        clip->bindToWindow(host, Effect::kFollowing, 0, offset);
    return clip;
}

}  // namespace

PanelRedGem::PanelRedGem() = default;
PanelRedGem::~PanelRedGem() = default;

// The bounds for the first die keep the second within 1 to 6 as well. For 9 steps the first lies
// between 3 and 6, so the second is between 6 and 3. Steps outside 2 to 12 are clamped: 1 gives 1
// and 1, and 15 gives 6 and 6.
std::pair<int32_t, int32_t> PanelRedGem::splitThrow(int32_t steps)
{
    const int32_t sum = std::clamp(steps, 2, 2 * kMostPips);
    const int32_t first = Random::shared().between(std::max(1, sum - kMostPips), std::min(kMostPips, sum - 1));
    return {first, sum - first};
}

bool PanelRedGem::postAttachedFromXml()
{
    m_board.bind(*requireChild<ScrollContainer>("m_ScrollContainer1"));
    bindControls();
    bindSidePanels();
    return true;
}

void PanelRedGem::bindControls()
{
    const auto bindButton = [this](std::string_view path, void (PanelRedGem::*handler)()) {
        IWindow* button = requireChild(path);
        button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, handler);
        return button;
    };
    bindButton("m_PanelStart/m_Button3", &PanelRedGem::onBtnStartClicked);
    bindButton("m_PanelRestart/m_Button3", &PanelRedGem::uiStart);
    m_collectButton = bindButton("m_PanelRun/m_Button3", &PanelRedGem::onBtnGetGemClicked);
    m_ButtonDice = bindButton("m_ButtonDice", &PanelRedGem::onBtnGoClicked);

    m_PanelStart = requireChild("m_PanelStart");
    m_playPrice = m_PanelStart->requireChild<Label>("m_Panel1/m_Label1");
    m_playCurrency = m_PanelStart->requireChild<Picture>("m_Panel1/m_Picture29");
    m_PanelRestart = requireChild("m_PanelRestart");
    m_PanelRun = requireChild("m_PanelRun");
    m_PanelResult = requireChild("m_PanelResult");
    m_dice = {m_PanelResult->requireChild<Picture>("m_Picture1"), m_PanelResult->requireChild<Picture>("m_Picture2")};
    // The first die is turned by half a circle.
    m_dice[0]->setRotation(std::numbers::pi_v<float>);
}

void PanelRedGem::bindSidePanels()
{
    m_PictureRubyInfo = requireChild("m_PictureRubyInfo");
    m_rubyPanel.bind(*m_PictureRubyInfo, -340);
    m_rubyIcon = m_PictureRubyInfo->requireChild("m_Picture1");
    m_rubyCount = m_PictureRubyInfo->requireChild<Label>("m_Label1");

    IWindow& shop = *requireChild("m_PictureShopInfo");
    m_shopPanel.bind(shop, 270);
    shop.requireChild("m_Button2")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] { m_shopDialog.show(); });
    for (size_t index = 0; index < m_previews.size(); ++index) {
        IWindow* priceHolder = shop.requireChild(strformat("m_LabelPos%d", index));
        m_previews[index] = {.icon = shop.requireChild<Picture>(strformat("m_PictureItem%d", index)),
                             .count = shop.requireChild<Label>(strformat("m_LabelNum%d", index)),
                             .priceHolder = priceHolder,
                             .price = priceHolder->requireChild<Label>("m_LabelCostNum")};
    }
}

void PanelRedGem::onEnterPanel()
{
    // When a clip is missing, the page stays not entered and registers nothing, so the next call
    // tries again.
    if (m_entered || !createClips())
        return;
    m_entered = true;
    // Registered before the requests below, so that no answer is missed.
    adventure().registerEvent(HandlerRedGemEvent::EVENT_RUBY_INFO, this, &PanelRedGem::uiRubyInfo);
    adventure().registerEvent(HandlerRedGemEvent::EVENT_RUBY_GO, this, &PanelRedGem::onMsgRubyGo);
    adventure().registerEvent(HandlerRedGemEvent::EVENT_RUBY_NUM, this, &PanelRedGem::uiUpdateRubyNum);
    adventure().registerEvent(HandlerRedGemEvent::EVENT_SHOP_INFO, this, &PanelRedGem::uiUpdateShopInfo);
    m_PanelResult->setVisible(false);

    // State the handler already holds is shown at once; only what is missing is asked for.
    if (adventure().isInfoReceived())
        uiRubyInfo();
    else
        adventure().sendRubyReq();
    if (adventure().getShop().items.empty())
        adventure().sendRubyShopReq();
    else
        uiUpdateShopInfo();
}

void PanelRedGem::onExitPanel()
{
    // Cleared first, since the callback of an end box that is still open checks it before touching
    // the page.
    m_entered = false;
    // The throw may be answered while nobody listens here. The handler still moves its position,
    // and uiRubyInfo puts the figure there on the next entry.
    m_awaitingThrow = false;
    adventure().unregisterEvent(this);
    stopWalking();
    m_fall.cancel();
    removeClips();
}

bool PanelRedGem::createClips()
{
    m_idleDice = placeClip("movie_clips/hbs2.xml", m_ButtonDice);
    m_rollingDice = placeClip("movie_clips/hbs1.xml", m_ButtonDice);
    m_figure = placeClip("movie_clips/hbs.xml", m_board.getFigure());
    m_step = placeClip("movie_clips/click.xml", m_board.getFigure(), {80, 24});
    m_sea = placeClip("movie_clips/hbs4.xml", m_board.getSea());
    if (!m_idleDice || !m_rollingDice || !m_figure || !m_step || !m_sea) {
        removeClips();
        return false;
    }

    m_idleDice->setScale(kDiceScale);
    m_idleDice->play(0, true, MovieClipParticle::kEndless);
    m_rollingDice->setScale(kDiceScale);
    m_rollingDice->setVisible(false);
    // The end of each roll leads to onDiceRolled, which either rolls again or starts the walk.
    m_rollingDice->registerAnimEvent(MovieClipParticleEvent::COMPLETE, this, &PanelRedGem::onDiceRolled);
    m_figure->gotoFrame(nStopFram);
    m_step->stop();
    m_sea->setVisible(false);
    return true;
}

void PanelRedGem::removeClips()
{
    for (engine::Ref<MovieClipParticle>* clip : {&m_idleDice, &m_rollingDice, &m_figure, &m_step, &m_sea}) {
        // Null clips are skipped, so this also cleans up after a creation that stopped halfway.
        // The member is emptied before the clip is unbound from its window.
        if (*clip)
            std::exchange(*clip, nullptr)->bindToWindow(nullptr);
    }
}

void PanelRedGem::uiHideAll()
{
    for (IWindow* control : {m_PanelStart, m_PanelRestart, m_PanelRun, m_ButtonDice, m_PanelResult})
        control->setVisible(false);
}

void PanelRedGem::uiStart()
{
    uiHideAll();
    m_PanelStart->setVisible(true);
    // Puts the figure back on the start and empties what it carries, before the squares' rewards
    // are hidden.
    m_board.setCurretStep(0);
    m_board.showRewards(false);
}

void PanelRedGem::uiEnterRuning()
{
    uiHideAll();
    // On the start there is nothing to collect yet, so the panel with the collect button stays
    // hidden.
    m_PanelRun->setVisible(m_board.getShownPosition() > 0);
    m_collectButton->setEnable(true);
    m_ButtonDice->setVisible(true);
    m_ButtonDice->setEnable(true);
    m_idleDice->setVisible(true);
    m_figure->gotoFrame(kReadyFrame);
}

void PanelRedGem::uiEnd()
{
    uiHideAll();
    m_PanelRestart->setVisible(true);
    m_rubyPanel.openAtOnce();
}

void PanelRedGem::uiRubyInfo()
{
    showRubyCount();
    showPlayPrice();
    if (!adventure().isStart()) {
        uiStart();
        return;
    }
    // Rewards come first: setCurretStep then hides those on squares already passed. In the other
    // order they would show again.
    m_board.showRewards(true);
    m_board.setCurretStep(adventure().getPosition());
    uiEnterRuning();
}

void PanelRedGem::showPlayPrice()
{
    // The count can be negative, and then the play has a price like at zero.
    const bool free = adventure().getFreePlaysLeft() > 0;
    m_playCurrency->setVisible(!free);
    m_playPrice->setPosition(free ? 63 : 97, 11);
    m_playPrice->setTintColor(free ? Color{0, 1, 0, 1} : Color{1, 1, 1, 1});
    if (free) {
        m_playPrice->setText("Free");
        return;
    }
    const MsgRubyInfoAck& info = adventure().getInfo();
    // Cash wins here when both prices are set.
    const bool forCash = info.cashCost != 0;
    m_playCurrency->setPieceInfo(HandlerRedGem::getItemPieceInfo(forCash ? RewardType::Cash : RewardType::Coins));
    m_playPrice->setInt(forCash ? info.cashCost : info.coinCost);
}

void PanelRedGem::uiUpdateShopInfo()
{
    const std::vector<_RubyShopItem>& items = adventure().getShop().items;
    // Bounded by both sizes, so a shop message of the wrong length cannot reach past either list.
    for (size_t index = 0; index < std::min(items.size(), m_previews.size()); ++index) {
        const auto& [reward, price] = items[index];
        const OfferPreview& preview = m_previews[index];
        preview.icon->setPieceInfo(HandlerRedGem::getItemPieceInfo(reward.type, reward.id));
        preview.count->setText(StringFormater::strFormatCount(reward.count));
        preview.price->setInt(price);
        // The price follows the count at a gap of 3, so the text has to be set before it is
        // measured. A count at x 100 with a text 40 wide puts the price at x 143.
        preview.priceHolder->setPosition(preview.count->getPosition() +
                                         Point{preview.count->getTextSize().width + 3, 0});
    }
    m_shopDialog.uiSetShopDlgItem();
}

void PanelRedGem::onBtnStartClicked()
{
    const MsgRubyInfoAck& info = adventure().getInfo();
    // Only the request goes out here. The page enters the run when an info message arrives with
    // started set.
    if (adventure().getFreePlaysLeft() > 0 || EventPageUtil::checkPrice(info.coinCost, info.cashCost))
        adventure().sendRubyStart();
}

void PanelRedGem::onBtnGetGemClicked()
{
    // Unequal positions mean that the figure is still walking towards a throw already decided, so
    // collecting has to wait.
    if (m_board.getShownPosition() != adventure().getPosition())
        return;
    adventure().sendRubyEnd();
    // Marks the play as over locally, so that the page opens on its start state when entered
    // again. The carried rewards stay visible for the flight that a ruby update may start.
    adventure().endGame();
    uiEnd();
}

void PanelRedGem::onBtnGoClicked()
{
    m_rubyPanel.close();
    m_shopPanel.close();
    // The side panels close even when the throw is refused, either because the figure is on its
    // way or because the goal is reached.
    if (m_board.getShownPosition() != adventure().getPosition() || adventure().getPosition() >= kGoal)
        return;
    adventure().sendRubyGo();
    m_awaitingThrow = true;
    m_ButtonDice->setEnable(false);
    m_collectButton->setEnable(false);
    m_idleDice->setVisible(false);
    m_rollingDice->setVisible(true);
    m_rollingDice->play(0);
}

void PanelRedGem::onMsgRubyGo()
{
    // The handler has already added the steps, so the difference to the shown position is the
    // throw. From 4 to 11 makes 7, shown for example as 3 and 4.
    const auto [first, second] = splitThrow(adventure().getPosition() - m_board.getShownPosition());
    // The pictures are numbered from 0, so a die with 4 pips uses hbs_3.
    m_dice[0]->setPieceInfo(strformat("hbs_%d", first - 1));
    m_dice[1]->setPieceInfo(strformat("hbs_%d", second - 1));
    // No dice are rolling when the page was left and entered again since the throw.
    if (!std::exchange(m_awaitingThrow, false))
        startWalking();
}

void PanelRedGem::onDiceRolled()
{
    // The answer has not come yet, so the dice roll once more. Once onMsgRubyGo has cleared the
    // flag, the roll that is running ends with the result.
    if (m_awaitingThrow) {
        m_rollingDice->play(0);
        return;
    }
    m_rollingDice->setVisible(false);
    m_PanelResult->setVisible(true);
    m_PanelResult->setScale(kDiceScale);
    UiSystem::getInstance().scheduleUpdateOnce(0.4f, this, [this] { m_PanelResult->setScale(0.3f); });
    startWalking();
}

void PanelRedGem::startWalking()
{
    // A timer id of 0 means that nobody is walking; the check prevents a second timer, which would
    // double the speed.
    if (m_walkTimerId != 0)
        return;
    m_figure->play(0, true, MovieClipParticle::kEndless);
    m_walkTimerId = TimerDispatcher::getInstance().scheduleTimerFunction(this, &PanelRedGem::onWalkTick, kWalkTick,
                                                                         TimerDispatcher::kForever);
}

void PanelRedGem::onWalkTick()
{
    // Tested before moving, so the arrival comes one tick after the last square. For a position of
    // 23 the shown one stops at 21, the test stays false, and the figure walks on into the sea.
    if (m_board.getShownPosition() >= adventure().getPosition()) {
        arrive();
        return;
    }
    // 360 units a second at ticks of 0.1 seconds make 36 units a tick.
    const RedGemBoard::Step step = m_board.walk(kWalkSpeed * kWalkTick);
    if (step == RedGemBoard::Step::FELL) {
        doFail();
    } else if (step == RedGemBoard::Step::REACHED_SQUARE) {
        // Stopped first so that the effect starts afresh on each square.
        m_step->stop();
        m_step->play(0);
    }
}

void PanelRedGem::stopWalking()
{
    // Setting the id to 0 lets startWalking begin the next walk.
    TimerDispatcher::getInstance().unScheduleTimerFunction(std::exchange(m_walkTimerId, 0));
}

void PanelRedGem::arrive()
{
    stopWalking();
    uiEnterRuning();
    // Has to follow uiEnterRuning, which sets the figure to another frame.
    m_figure->gotoFrame(nStopFram);
    if (m_board.getShownPosition() == kGoal) {
        // At the goal there is no choice left: collecting is hidden, and onBtnGoClicked refuses
        // another throw.
        m_PanelRun->setVisible(false);
        showEndBox("You won it all!", "Congratulations!", &PanelRedGem::uiStart21);
    }
}

void PanelRedGem::uiStart21()
{
    // Ends the hold that uiUpdateRubyNum keeps while the play is running at the goal. The rubies
    // that arrived meanwhile are delivered below.
    adventure().endGame();
    uiEnd();
    deliverRubies(0.6f);
}

void PanelRedGem::doFail()
{
    using namespace act;

    stopWalking();
    uiHideAll();
    // What was carried is lost. Hiding it also keeps a later ruby update from starting a flight.
    m_board.hideCarriedRewards();
    m_figure->gotoFrame(nStopFram);
    m_sea->setVisible(true);
    m_sea->gotoFrame(0);

    const auto commiserate = [this] {
        showEndBox("You fell into the ocean and lost your prizes!", "Oops!", &PanelRedGem::uiStart);
    };
    // Both sequences run together: the figure falls for 0.5 seconds and then the box opens, while
    // the sea starts to play after 0.3 seconds.
    m_fall.run(combine(sequence(moveBy(m_board.getFigure(), {0, kFallDepth}, 0.5f), call(commiserate)),
                       sequence(delay(0.3f), call([this] { m_sea->play(0); }))));
}

void PanelRedGem::showEndBox(const char* message, const char* title, void (PanelRedGem::*then)())
{
    MsgBoxCommon& box = MsgBoxCommon::getInstance();
    box.setupUi(locateGetTranslation(message), locateGetTranslation(title), MsgBoxCommon::kOk, MsgBoxCommon::STR_YES,
                locateGetTranslation("Restart"));
    box.show(this, [this, then] {
        // The box can be answered after the page was left, when the clips are gone; the next step
        // is then skipped.
        if (m_entered)
            (this->*then)();
    });
}

void PanelRedGem::uiUpdateRubyNum()
{
    // The goal pays at once, while the figure is still on its way there: those rubies wait for the winner's box.
    if (adventure().getPosition() == kGoal && adventure().getInfo().started != 0)
        return;
    deliverRubies(0.2f);
}

void PanelRedGem::showRubyCount()
{
    m_shownRubies = adventure().getRubyCount();
    m_rubyCount->setInt(m_shownRubies);
    // Which offers can be bought depends on the ruby count, so the dialog is redrawn too.
    m_shopDialog.uiSetShopDlgItem();
}

void PanelRedGem::deliverRubies(float flightSeconds)
{
    // Compared before showRubyCount overwrites the old count. A rise from 10 to 15 starts a flight
    // if rewards are still shown; a drop after a purchase only changes the number.
    if (adventure().getRubyCount() > m_shownRubies && m_board.showsCarriedRewards())
        DoFly(flightSeconds);
    showRubyCount();
}

void PanelRedGem::DoFly(float seconds)
{
    using namespace act;

    const auto land = [this] {
        // The weak reference is empty when the picture is already gone.
        if (m_flyingRuby)
            m_flyingRuby->removeFromParent();
    };
    // Removes the picture of an earlier flight while m_flyingRuby still points to it.
    land();
    // Looked up before the slots are hidden, since the search takes visible slots only.
    const Picture* carried = m_board.findCarriedRubies();
    m_board.hideCarriedRewards();
    if (!carried)
        return;

    Picture* ruby = UiAnimationUtil::dupatePicture(carried, carried->getParent());
    m_flyingRuby = ruby;
    // The icon's position is relative to m_PictureRubyInfo, so the copy moves to that layer before
    // its own position is read as the start of the flight.
    CoordinateUtil::shiftLayer(ruby, m_PictureRubyInfo);
    m_flight.run(sequence(moveTo(ruby, ruby->getPosition(), m_rubyIcon->getPosition(), seconds), call(land),
                          scaleTo(m_rubyIcon, 1, 1.3f, 0.1f), scaleTo(m_rubyIcon, 1.3f, 1, 0.1f)));
}
