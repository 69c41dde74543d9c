/*
 * Sends fifteen coins or gems one after another along curved paths to a target. On arrival a
 * sprite hides and either raises a custom event or releases its share to the displayed balance in
 * HandlerRole. The kind chosen at construction decides the sprite sheet, the instance counter and
 * the balance that is credited.
 */
#include "game/effects/FlyCoinParticle.h"

#include "base/Random.h"
#include "game/effects/EffectParts.h"
#include "game/modules/role/HandlerRole.h"

using namespace engine;

namespace {

constexpr float kLaunchInterval = 0.06f;
constexpr float kFlightTime = 1.3f;
// The last coin starts at 14 * 0.06 = 0.84 s and arrives at 2.14 s, so all have landed before the
// effect ends.
constexpr float kLifetime = 3;

const EffectParts::SpinSheet& sheetOf(bool gems)
{
    return gems ? EffectParts::kSmallGems : EffectParts::kSmallCoins;
}

}  // namespace

Ref<FlyCoinParticle> FlyCoinParticle::create(Point from, Point to, int64_t amount, IWindow* host, PARTICLE_TYPE type,
                                             bool custom)
{
    auto effect = Ref<FlyCoinParticle>::adopt(new FlyCoinParticle(amount, type, custom));
    if (!effect->m_coins->loadTexture(sheetOf(effect->m_gems).texture, kCoins))
        return nullptr;
    for (int i = 0; i < kCoins; ++i)
        effect->launchCoin(from, to, static_cast<float>(i) * kLaunchInterval);
    effect->showOn(host, kLifetime);
    return effect;
}

FlyCoinParticle::FlyCoinParticle(int64_t amount, PARTICLE_TYPE type, bool custom)
    : CoinEffect(amount), m_gems(type == PARTICLE_TYPE::GEMS), m_custom(custom)
{
    // The destructor picks the counter by m_gems again, so that flag must not change during the
    // effect's life.
    ++(m_gems ? m_TotalInstGems : m_TotalInstCoins);
}

FlyCoinParticle::~FlyCoinParticle()
{
    --(m_gems ? m_TotalInstGems : m_TotalInstCoins);
}

void FlyCoinParticle::launchCoin(Point from, Point to, float wait)
{
    using namespace actions;
    Random& random = Random::shared();
    const auto coin = makeRef<Sprite>();
    coin->setPosition(from);
    coin->setScale(0.3f);
    m_coins->addChild(coin);
    // A coin that waits for its turn shows its first frame, and spins once it flies.
    const EffectParts::Frames frames = EffectParts::randomSpin(sheetOf(m_gems));
    const float secondsPerFrame = random.uniform(0.03f, 0.04f);
    if (!frames.empty())
        coin->setFrame(frames.front());
    // Captures the frames by value, for it runs after the coin's wait, when launchCoin has long
    // returned.
    const auto startSpinning = [frames, secondsPerFrame](Node& node) {
        EffectParts::spin(static_cast<Sprite&>(node), frames, secondsPerFrame);
    };

    // The control point lies up to 200 right of and above the midpoint, so that the paths fan out.
    const Point bend = (from + to) / 2 + Point{random.uniform(0, 200), random.uniform(0, 200)};
    // The scaling fills the flight exactly: 0.52 s to grow, 0.52 s at full size and 0.26 s to
    // shrink.
    coin->run(sequence(delay(wait), call(startSpinning),
                       parallel(bezierTo(kFlightTime, from, bend, to), rotateBy(kFlightTime, random.uniform(0, 468)),
                                sequence(scaleTo(0.4f * kFlightTime, 1), delay(0.4f * kFlightTime),
                                         scaleTo(0.2f * kFlightTime, 0.5f))),
                       hide(), call([this](Node& arrived) { onCoinArrived(arrived); })));
}

void FlyCoinParticle::onCoinArrived(const Node& coin)
{
    if (m_custom) {
        raiseForCoin(ParticleEvent::PARTICLE_CUSTOM, coin);
        return;
    }
    // The shares are rounded up: an amount of 100 gives 7 a coin, 105 in all.
    HandlerRole& role = HandlerRole::getInstance();
    if (m_gems)
        role.decAddCashsForDisplay(static_cast<int32_t>(getAmountPerCoin()));
    else
        role.decAddCoinsForDisplay(getAmountPerCoin());
    role.notifyCoinsUpdate();
    role.notifyCoinsCrinkle(!m_gems, m_gems);
}
