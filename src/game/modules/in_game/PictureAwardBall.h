#pragma once

#include "game/modules/in_game/HandlerGame.h"
#include "ui/widgets/Picture.h"

class Label;

/// One drawn ball with its number.
class PictureAwardBall : public Picture {
public:
    bool postAttachedFromXml() override;

    /// `offset` moves the number to where the theme's balls have their face; the special ball has no theme.
    void setBallInfo(const HandlerGame::BALL_INFO_tag& ball, int32_t resId, Point offset);
    [[nodiscard]] int32_t getNumber() const { return m_number; }
    void setLblNumberOffset(Point offset);
    void setTextColor(std::string_view style);
    [[nodiscard]] const std::string& getTextColor() const;

protected:
    /// It draws as a picture does; the letter and the number are windows of their own.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PictureAwardBall>(); }

private:
    Label* m_LblVerticalType = nullptr;  ///< The letter.
    Label* m_LblHorizonType = nullptr;   ///< The number.
    Point m_numberHome;
    int32_t m_number = 0;
};
