/*
 * Reads a piece for each state from XML and draws the one asked for, stretched and flipped;
 * `render` and `getBestSize` need the entries filled first.
 */
#include "ui/resources/BitmapStyle.h"

#include "base/Xml.h"
#include "ui/resources/UiResMgr.h"

#include <optional>

bool BitmapStyle::fromXml(const TiXmlElement& element)
{
    const auto readEntry = [](const TiXmlElement* state) -> std::optional<Entry> {
        if (!Xml::has(state, "piece_id"))
            return std::nullopt;
        return Entry{UiResMgr::getInstance().findPieceInfo(Xml::getString(state, "piece_id"))};
    };
    // The base goes first, since `readEntries` chooses effects by the `auto_bitmap` flag that it
    // sets.
    return IGraphicsStyle::fromXml(element) && readEntries(element, m_entries, readEntry);
}

void BitmapStyle::render(Point topLeft, Size size, STATE state) const
{
    const Entry& entry = m_entries[static_cast<size_t>(state)];
    entry.piece->render(topLeft, size, entry.effect, checkState(STYLE_STATE_FLIP_X), checkState(STYLE_STATE_FLIP_Y));
}

Size BitmapStyle::getBestSize() const
{
    return m_entries.front().piece->getSize();
}
