#pragma once

#include "base/FileUtil.h"

#include <utility>

/// Has the game read its content through another reader for as long as it lives, and then through the one before.
class ReplacedContentReader {
public:
    explicit ReplacedContentReader(FileUtil::ContentReader reader)
        : m_previous(FileUtil::setContentReader(std::move(reader)))
    {}
    ReplacedContentReader(const ReplacedContentReader&) = delete;
    ReplacedContentReader& operator=(const ReplacedContentReader&) = delete;
    ~ReplacedContentReader() { FileUtil::setContentReader(std::move(m_previous)); }

private:
    FileUtil::ContentReader m_previous;
};
