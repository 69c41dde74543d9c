/*
 * Builds and runs the board of called numbers. postAttachedFromXml() clones one label per number
 * from a template and takes two grids from layout markers; setMode() lays the same labels out on
 * either grid, and markNum() recolours them as the handler reports balls. togglePanel() moves the
 * board between m_hiddenPos and a point one width to the right.
 */
#include "game/modules/in_game/PanelReportNum.h"

#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/in_game/LabelTemplate.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/LayoutMarker.h"
#include "ui/action/Actions.h"
#include "ui/resources/ColorStyle.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

bool PanelReportNum::postAttachedFromXml()
{
    // The layout has to place the board at its hidden spot, since reset() and the slide both rely
    // on this position.
    m_hiddenPos = getPosition();
    m_PicTitleNormal = requireChild<Picture>("m_PicTitleNormal");
    m_PicTitle9Grid = requireChild<Picture>("m_PicTitle9Grid");
    const auto model = detachChild(requireChild<LabelTemplate>("m_LblTemplate"));
    if (!model)
        return false;
    m_calledColor = model->getColorStyle()->getId();
    m_uncalledColor = requireChild<Label>("m_LblCoorH")->getColorStyle()->getId();

    const Point origin = model->getPosition();
    // The step is the distance from the first number to the markers. For instance, with the origin
    // at (10, 20), H at x 50 and V at y 44 it is (40, 24).
    m_normalGrid = {origin, Point{takeMarker(*this, "m_LblCoorH").x, takeMarker(*this, "m_LblCoorV").y} - origin};
    const Rect nine = takeMarker(*this, "m_LblTemplate9Grid");
    m_nineGrid = {{nine.x, nine.y}, {takeMarker(*this, "m_LblCoorH9Grid").x - nine.x, m_normalGrid.step.y}};

    for (int32_t number = 0; Label * &label : m_numbers) {
        label = addChild(model->clone());
        label->setInt(++number);
    }
    setMode(REPORT_MODE::NORMAL);
    reset();

    requireChild<Button>("m_BtnMask")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
        dispatchEvent(PanelReportNumEvent(PanelReportNumEvent::EVENT_CLICK_REPORT_NUM));
    });
    HandlerGame::getInstance().registerEvent(HandlerGameEvent::EVENT_REPORT_NUM, this,
                                             [this](const HandlerGameEvent& event) { markNum(event.ballNumber); });
    return true;
}

void PanelReportNum::reset()
{
    for (Label* label : m_numbers)
        label->setColorStyle(m_uncalledColor);
    m_hidden = true;
    setVisible(false);
    setPosition(m_hiddenPos);
}

void PanelReportNum::setMode(REPORT_MODE mode)
{
    // The nine-grid room draws from B, I and G.
    constexpr std::array kNineGridColumns{0, 1, -1, 2, -1};
    const bool nine = mode == REPORT_MODE::NINE_GRID;
    const Grid& grid = nine ? m_nineGrid : m_normalGrid;
    m_PicTitleNormal->setVisible(!nine);
    m_PicTitle9Grid->setVisible(nine);
    for (size_t index = 0; index < m_numbers.size(); ++index) {
        // If a column holds 15 numbers, number 46 has index 45 and letter 3, which the nine grid
        // puts in column 2. Number 31 has letter 2, which maps to -1 and is hidden.
        const size_t letter = index / GameDefine::kNumbersPerColumn;
        const auto row = static_cast<float>(index % GameDefine::kNumbersPerColumn);
        const float column = nine ? static_cast<float>(kNineGridColumns[letter]) : static_cast<float>(letter);
        m_numbers[index]->setVisible(column >= 0);
        m_numbers[index]->setPosition(grid.origin + Point{column * grid.step.x, row * grid.step.y});
    }
}

void PanelReportNum::markNum(int32_t number)
{
    if (number >= 1 && number <= GameDefine::kBallCount)
        m_numbers[static_cast<size_t>(number - 1)]->setColorStyle(m_calledColor);
}

void PanelReportNum::togglePanel(ActionCombine& action)
{
    using namespace act;
    const Point shownPos = m_hiddenPos + Point{getSize().width, 0};
    m_hidden = !m_hidden;
    // Visible for the whole slide, out as well as in; the listener hides the board once a slide
    // out has stopped. It reads m_hidden at that moment, so a toggle in between counts.
    setVisible(true);
    auto slide = moveTo(this, m_hidden ? shownPos : m_hiddenPos, m_hidden ? m_hiddenPos : shownPos, MOVE_DURATION);
    slide->registerEvent(ActionEvent::ACTION_STOPPED, this, [this] { setVisible(!m_hidden); });
    action.addAction(eased(TweenUtil::TWEEN_TYPE_CIRCULAR, TweenUtil::EASE_OUT, std::move(slide)));
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_COMMON_CLICK);
}
