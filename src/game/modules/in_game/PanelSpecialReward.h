#pragma once

#include "game/custom_controls/SharedWindow.h"
#include "ui/Panel.h"

class Label;
class Picture;
class TimeLine;

/// The badge that rises from a cell with what it has won: an icon, "+" and the amount. The shared instance is only the
/// model; every show has a clone of its own.
class PanelSpecialReward : public Panel, public SharedWindow<PanelSpecialReward> {
public:
    enum class KIND : int32_t { COINS = 1, LUCKY_SEVEN = 2, CASH = 3, CHEST = 4 };

    struct REWARD_tag {
        KIND kind = KIND::LUCKY_SEVEN;
        int32_t cash = 777;
        int64_t coins = 777;
        int32_t bonus = 2;  ///< The factor of a double experience.
        bool won = true;    ///< Without it the kind CASH stands for double experience, and the others show nothing.
    };

    bool onCreated();
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelSpecialReward>(); }
    [[nodiscard]] std::unique_ptr<PanelSpecialReward> clone() const { return cloneWindow(*this); }

    void setReward(const REWARD_tag& reward);
    [[nodiscard]] const REWARD_tag& getReward() const { return m_reward; }
    void setTextAlpha(float alpha);
    void showEventType(bool show);
    /// Takes the picture of the reward's kind out of the badge; null when it has been taken.
    [[nodiscard]] std::unique_ptr<Picture> giveOverEventTypePicture();

    /// A step during which the badge is on `host`: it hops up from `centre`, and `floatAwayAt` seconds after its start
    /// floats on and fades.
    [[nodiscard]] engine::Ref<TimeLine> createRisingATL(const WeakRef<IWindow>& host, Point centre, float floatAwayAt,
                                                        std::string name);

private:
    void show(std::string_view eventPiece, std::string_view icon, int64_t amount);

    Picture* m_PicCoin = nullptr;
    Picture* m_PicEventType = nullptr;
    Label* m_LabelCoins = nullptr;
    Label* m_LabelCoinsBg = nullptr;
    Label* m_LabelSign = nullptr;
    Label* m_LabelSignBg = nullptr;
    REWARD_tag m_reward;
};
