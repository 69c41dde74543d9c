#include "MessageForger.h"
#include "RandomFinger.h"
#include "RandomScenario.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/LogUtil.h"
#include "game/net/IMsgMgr.h"
#include "protocol/LoginMessages.h"
#include "protocol/MsgCreatorSet.h"
#include "protocol/NoticeMessages.h"
#include "protocol/RoomMessages.h"
#include "protocol/RoundMessages.h"
#include "protocol/SlotMessages.h"

namespace {

/// These take the player out of the scene, so they are kept for the last part of a run.
constexpr uint16_t kLeadingAway[] = {
    MsgGameServerLoginResp::kId, MsgLoginServerValidate::kId, MsgUserLoginOtherPlace::kId, MsgAccountFreeze::kId,
    MsgEnterRoomAck::kId,        MsgLeaveRoomAck::kId,        MsgGameStart::kId,           MsgGameOver::kId,
};
constexpr double kShareInPlace = 0.92;

/// The host's messages and the game's own, which the server may not send.
const std::vector<uint16_t>& notTheServers()
{
    static const std::vector<uint16_t> ids = [] {
        std::vector<uint16_t> found;
        for (const auto& [id, create] : MsgCreatorSet::getCreatorSet()) {
            if (MsgCreatorSet::originOf(id) != MsgOrigin::Server)
                found.push_back(id);
        }
        return found;
    }();
    return ids;
}

/// The real server goes on serving, but some of its messages are distorted on the way, and between them come forged
/// ones of every id. A finger opens the pages that show what they said. The game may complain, and may ask for content
/// that does not exist; it must not crash or hang.
class HostileServerScenario : public RandomScenario, public IEventDispatcher {
protected:
    HostileServerScenario() : RandomScenario(350) {}

    void distortTheServer()
    {
        IMsgMgr::getInstance().registerEvent(IMsgMgrEvent::DISPATCH_MESSAGE, this, [this](const IMsgMgrEvent& event) {
            if (event.info.source != IMsgMgr::MSG_SOURCE_SERVER)
                return;
            const std::optional<MsgOrigin> origin = MsgCreatorSet::originOf(event.info.msgId);
            EXPECT_TRUE(!origin || origin == MsgOrigin::Server) << "the server said " << event.info.msgId;
            if (event.info.digest.empty() || !mayCome(event.info.msgId) || !random.chance(0.3))
                return;
            m_forger.distort(const_cast<IMsg&>(*event.info.message));  // The queue's own, not yet delivered.
            noteMessage("distorted", *event.info.message);
        });
    }

    void sendBurst()
    {
        if (server().connectionCount() == 0)
            return;
        if (random.chance(0.2)) {
            // Over the wire, where the game must refuse them.
            const uint16_t id = random.pick(notTheServers());
            note(strformat("forged from the server %d", id));
            server().pushBytes(m_forger.forge(id));
        }
        for (int32_t left = random.between(1, random.chance(0.5) ? 8 : 50); left > 0 && goesOn(); --left) {
            std::unique_ptr<IMsg> message =
                random.chance(0.25) ? echo() : decodeFrame(m_forger.forge(nextId())).message;
            if (!message || !mayCome(message->getMsgId()))
                continue;
            noteMessage("forged", *message);
            IMsgMgr::getInstance().addDispatchMessage(std::move(message), {}, IMsgMgr::MSG_SOURCE_SERVER);
        }
    }

    void touch()
    {
        if (m_finger.facesTheExit())
            LogUtil::debug("%s", m_finger.avoidTheExit());
        else
            LogUtil::debug("%s", random.chance(0.9) ? m_finger.tap() : m_finger.drag());
    }

    void TearDown() override
    {
        host().shutDown();
        host().takeAssertErrors();
        host().takeMissingContent();
        servers.poll();
        server().takeDrops();
    }

private:
    bool mayCome(uint16_t id) const
    {
        return progress() >= kShareInPlace || std::ranges::find(kLeadingAway, id) == std::end(kLeadingAway);
    }

    /// Every id comes once before any comes again.
    uint16_t nextId()
    {
        if (m_idsLeft.empty()) {
            m_idsLeft = MessageForger::ids();
            random.shuffle(m_idsLeft);
        }
        const uint16_t id = m_idsLeft.back();
        m_idsLeft.pop_back();
        return id;
    }

    /// Something that the real server has said, again and a little different. Null when a client's frame was drawn.
    std::unique_ptr<IMsg> echo()
    {
        if (server().frames().empty())
            return nullptr;
        const server::Control::Frame& frame = random.pick(server().frames());
        std::unique_ptr<IMsg> message = frame.fromClient ? nullptr : decodeFrame(frame.bytes).message;
        if (message)
            m_forger.distort(*message);
        return message;
    }

    void noteMessage(const char* how, const IMsg& message)
    {
        note(strformat("%s %s %.400s", how, message.getRtti().getClsName(), toHex(encodeFrame(message))));
    }

    MessageForger m_forger{random};
    RandomFinger m_finger{*this, random};
    std::vector<uint16_t> m_idsLeft;
};

TEST_P(HostileServerScenario, NothingCrashes)
{
    start();
    distortTheServer();
    while (goesOn()) {
        sendBurst();
        touch();
        if (random.chance(0.2))
            bringLuck();
        pass(random.chance(0.1) ? 1.5 : IMsgMgr::kDispatchInterval);
    }
    pass(3);
}

// From the lobby, a slot machine and a classic room.
INSTANTIATE_TEST_SUITE_P(, HostileServerScenario, testing::Values(1, 5, 8), testing::PrintToStringParamName());

}  // namespace
