/*
 * Lays out a row of dots and swaps two piece ids between them to mark the current page. Attaching
 * moves the layout's pictures into m_dots, which owns them from then on; setTotalPage puts the
 * first of them back as children, and setCurrPage marks one. Since setTotalPage gives the dots it
 * shows the normal piece, setCurrPage has to follow it before a current dot appears.
 */
#include "game/custom_controls/PanelPagePoints.h"

#include "base/LogUtil.h"
#include "ui/resources/UiResMgr.h"
#include "ui/widgets/Picture.h"

namespace {

// Leaves pieceId alone when the dot has no named piece, so the member's default id stays in use.
void takePieceId(const Picture& dot, std::string& pieceId)
{
    if (dot.getPieceInfo()->getId() != UiResMgr::kNullName)
        pieceId = dot.getPieceInfo()->getId();
}

}  // namespace

// Defined here, where Picture is a complete type, because m_dots deletes its pictures.
PanelPagePoints::PanelPagePoints() = default;
PanelPagePoints::~PanelPagePoints() = default;

bool PanelPagePoints::postAttachedFromXml()
{
    // Walks a copy, because detachChild takes pictures out of the child list on the way.
    for (IWindow* child : std::vector(getChildren())) {
        auto* dot = dynamic_cast<Picture*>(child);
        if (!dot)
            continue;
        const int page = static_cast<int>(m_dots.size());
        dot->registerEvent(TouchEvent::TOUCH_EVENT_END, this,
                           [this, page] { dispatchEvent(PanelPagePointsEvent(page)); });
        m_dots.push_back(detachChild(dot));
    }
    if (m_dots.size() >= 3) {
        m_pitch = m_dots[1]->getPosition().x - m_dots[0]->getPosition().x;
        takePieceId(*m_dots[0], m_normalPiece);
        takePieceId(*m_dots[1], m_currentPiece);
    }
    return true;
}

void PanelPagePoints::setTotalPage(int total)
{
    if (total <= 0 || total == m_totalPage)
        return;
    if (total > std::ssize(m_dots)) {
        LogUtil::debug("PanelPagePoints counts out of max size");
        return;
    }
    m_totalPage = total;
    removeAllChildren();
    for (int page = 0; page < total; ++page) {
        Picture* dot = m_dots[page].get();
        dot->setVisible(true);
        dot->setPieceInfo(m_normalPiece);
        addChild(dot);
    }
    updatePositions();
}

void PanelPagePoints::setCurrPage(int page)
{
    if (page < 0 || page >= m_totalPage)
        return;
    // After a cut from 5 pages to 3 the old index may still be 4. It stays valid because m_dots
    // never shrinks.
    if (m_currPage >= 0)
        m_dots[m_currPage]->setPieceInfo(m_normalPiece);
    m_currPage = page;
    m_dots[page]->setPieceInfo(m_currentPiece);
    updatePositions();
}

void PanelPagePoints::updatePositions()
{
    float rowWidth = static_cast<float>(m_totalPage - 1) * m_pitch;
    for (const IWindow* dot : getChildren())
        rowWidth += dot->getSize().width;

    float x = (getSize().width - rowWidth) / 2;
    for (IWindow* dot : getChildren()) {
        dot->setPosition(x, (getSize().height - dot->getSize().height) / 2);
        x += m_pitch;
    }
}
