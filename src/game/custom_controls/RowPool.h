#pragma once

#include "ui/IWindow.h"

#include <memory>
#include <vector>

/// The rows of a list, cloned from a template on first need and kept. The pool owns them: lend them to the container.
template <std::derived_from<IWindow> Row>
class RowPool {
public:
    /// Takes the template out of its parent. Read its place and size first: it is gone afterwards.
    void takeTemplate(Row* row)
    {
        m_layout = row->getXmlData();
        row->removeFromParent();
    }

    /// Makes the rows up to `index` where they do not exist yet.
    Row& operator[](size_t index)
    {
        while (m_rows.size() <= index) {
            std::unique_ptr<Row> row = m_layout.template create<Row>();
            m_rows.push_back(row ? std::move(row) : std::make_unique<Row>());
        }
        return *m_rows[index];
    }

    /// Every row made so far, in use or not.
    const std::vector<std::unique_ptr<Row>>& rows() const { return m_rows; }

private:
    LayoutXml m_layout;
    std::vector<std::unique_ptr<Row>> m_rows;
};
