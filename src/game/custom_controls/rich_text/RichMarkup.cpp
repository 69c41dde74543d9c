/*
 * Turns markup into the elements of a rich label, one for each character or picture, and escapes
 * plain text so that it can stand inside markup. The check and the parse share readMarkup, so they
 * accept the same texts. Only the direct children of the root are read, and the text of a run is
 * split into code points. Links bring their own size, while font runs take the caller's.
 */
#include "game/custom_controls/rich_text/RichMarkup.h"

#include "base/StringUtil.h"
#include "base/Xml.h"
#include "game/custom_controls/rich_text/CharElement.h"
#include "game/custom_controls/rich_text/ImageElement.h"
#include "ui/resources/UiResMgr.h"

#include <algorithm>

namespace {

constexpr int kDefaultLinkSize = 30;

/// The XML parser recurses once for each level of nesting, which cannot be deeper than this.
constexpr ptrdiff_t kMostTags = 1000;

std::unique_ptr<TiXmlDocument> readMarkup(std::string_view markup)
{
    // Counting '<' gives an upper bound for the nesting without parsing. Closing tags count too,
    // so 1000 allows for 500 elements that each have a start and an end tag.
    if (std::ranges::count(markup, '<') > kMostTags)
        return nullptr;
    // A broken character becomes U+FFFD here, or it would swallow the '<' that follows it.
    return Xml::parse(StringUtil::utf32to8(StringUtil::utf8to32(markup)));
}

const char* textOf(const TiXmlElement& element)
{
    return element.GetText() ? element.GetText() : "";
}

const ColorStyle& colorOf(const TiXmlElement& element)
{
    return *UiResMgr::getInstance().findColorStyle(Xml::getString(&element, "color"));
}

void parseFont(const TiXmlElement& element, int fontSize, RichMarkup::Elements& out)
{
    const ColorStyle& color = colorOf(element);
    for (const char32_t code : StringUtil::utf8to32(textOf(element)))
        out.push_back(std::make_unique<CharElement>(code, fontSize, color));
}

void parseLink(const TiXmlElement& element, RichMarkup::Elements& out)
{
    const ColorStyle& color = colorOf(element);
    const int size = Xml::getInt(&element, "size", kDefaultLinkSize);
    // The characters of a link share one record, so a click on any of them leads to the whole
    // link.
    const auto link =
        std::make_shared<LinkElement::Link>(Xml::getString(&element, "id"), element.Value(), textOf(element));
    for (const char32_t code : StringUtil::utf8to32(link->text))
        out.push_back(std::make_unique<LinkElement>(code, size, color, link));
}

}  // namespace

std::string RichMarkup::escape(std::string_view text)
{
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
        // Inner blanks stay as they are: " a b " becomes "&#32;a b&#32;". A text of a single blank
        // is at both ends and is escaped once.
        const bool atAnEnd = i == 0 || i + 1 == text.size();
        switch (text[i]) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        case ' ': escaped += atAnEnd ? "&#32;" : " "; break;  // The parser would trim it.
        // XML has no way to write a null character, so it is left out.
        case '\0': break;
        default: escaped += text[i];
        }
    }
    return escaped;
}

bool RichMarkup::isWellFormed(std::string_view markup)
{
    return readMarkup(markup) != nullptr;
}

RichMarkup::Elements RichMarkup::parse(std::string_view markup, int fontSize)
{
    Elements elements;
    const auto document = readMarkup(markup);
    for (const TiXmlElement* child : Xml::children(Xml::root(document))) {
        const std::string_view tag = child->Value();
        if (tag == "font")
            parseFont(*child, fontSize, elements);
        else if (tag == "image")
            elements.push_back(std::make_unique<ImageElement>(Xml::getString(child, "mcid")));
        else if (tag == "link" || tag == "linkcard")
            parseLink(*child, elements);
    }
    return elements;
}
