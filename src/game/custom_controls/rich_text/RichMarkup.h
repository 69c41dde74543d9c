#pragma once

#include "game/custom_controls/rich_text/IGraphElement.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The markup of rich text: any root element, whose children are read in order and skipped when unknown.
///
///     <Elements><font color="cs_gold">Hi</font><image mcid="emotions/cool.xml"/><link id="7"
///     size="24">more</link></Elements>
///
/// "linkcard" is read like "link". Runs of white space become one blank, and "&#10;" ends a line.
namespace RichMarkup {

using Elements = std::vector<std::unique_ptr<IGraphElement>>;

/// Makes a text safe to stand inside markup. Every name or line that a player typed goes through here.
std::string escape(std::string_view text);

[[nodiscard]] bool isWellFormed(std::string_view markup);
/// Nothing for markup that is not well formed. The characters of "font" runs are set in `fontSize`.
Elements parse(std::string_view markup, int fontSize);

}  // namespace RichMarkup
