#pragma once

#include "game/modules/game_events/red_gem/HandlerRedGem.h"
#include "ui/Geometry.h"

#include <array>
#include <map>

class IWindow;
class Label;
class Picture;
class ScrollContainer;

/// Drives the adventure's scrolling board: the rewards on the squares, the figure, and what the figure carries. It lags
/// behind the handler while the figure walks.
class RedGemBoard {
public:
    enum class Step { UNDER_WAY, REACHED_SQUARE, FELL };

    void bind(ScrollContainer& board);

    [[nodiscard]] IWindow* getFigure() const { return m_PanelRole; }
    [[nodiscard]] IWindow* getSea() const { return m_ContainBroken; }
    /// The square that the figure stands on or has last left; 0 is the start.
    [[nodiscard]] int32_t getShownPosition() const { return m_position; }

    /// Shows the handler's rewards on the squares, or none.
    void showRewards(bool shown);
    /// Stands the figure on a square at once, carrying the rewards of all up to it.
    void setCurretStep(int32_t position);
    /// Walks that far towards the next square, and picks its reward up on arrival.
    Step walk(float distance);

    [[nodiscard]] bool showsCarriedRewards() const;
    /// The icon of the carried rubies; null when they are not among the kinds shown.
    [[nodiscard]] Picture* findCarriedRubies() const;
    void hideCarriedRewards();

private:
    using itemtype = std::pair<RewardType, int32_t>;  ///< A reward's type and id.

    /// A square, or a place for something carried.
    struct Cell {
        IWindow* window = nullptr;
        Picture* icon = nullptr;
        Label* count = nullptr;
    };

    void setRolePos(Point position);
    void pickUp(size_t square);
    void setCollect();

    ScrollContainer* m_board = nullptr;
    IWindow* m_PanelRole = nullptr;
    IWindow* m_ContainBroken = nullptr;
    IWindow* m_FailLocation = nullptr;
    std::array<Cell, HandlerRedGem::kGoal> m_squares;
    std::array<Cell, 3> m_slots;
    Point m_start;
    int32_t m_position = 0;
    std::map<itemtype, int32_t> m_carried;
};
