#include "game/custom_controls/rich_text/RichMarkup.h"

#include "base/StringUtil.h"
#include "game/custom_controls/rich_text/CharElement.h"
#include "game/custom_controls/rich_text/ImageElement.h"
#include "ui/resources/UiResMgr.h"

#include <tinyxml.h>

namespace {

constexpr const char* kDefaultLinkSize = "30";

const TiXmlElement* readRoot(TiXmlDocument& document, std::string_view markup)
{
    // TinyXML reads past the end of a text that stops inside a character.
    const std::string valid = StringUtil::utf32to8(StringUtil::utf8to32(markup));
    document.Parse(valid.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return document.Error() ? nullptr : document.RootElement();
}

const char* attribute(const TiXmlElement& element, const char* name, const char* absent = "")
{
    const char* value = element.Attribute(name);
    return value ? value : absent;
}

const char* textOf(const TiXmlElement& element)
{
    return element.GetText() ? element.GetText() : "";
}

const ColorStyle& colorOf(const TiXmlElement& element)
{
    return *UiResMgr::getInstance().findColorStyle(attribute(element, "color", "null"));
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
    const int size = StringUtil::str2int(attribute(element, "size", kDefaultLinkSize));
    const auto link = std::make_shared<LinkElement::Link>(attribute(element, "id"), element.Value(), textOf(element));
    for (const char32_t code : StringUtil::utf8to32(link->text))
        out.push_back(std::make_unique<LinkElement>(code, size, color, link));
}

}  // namespace

std::string RichMarkup::escape(std::string_view text)
{
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool atAnEnd = i == 0 || i + 1 == text.size();
        switch (text[i]) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        case ' ': escaped += atAnEnd ? "&#32;" : " "; break;  // The parser would trim it.
        case '\0': break;
        default: escaped += text[i];
        }
    }
    return escaped;
}

bool RichMarkup::isWellFormed(std::string_view markup)
{
    TiXmlDocument document;
    return readRoot(document, markup) != nullptr;
}

RichMarkup::Elements RichMarkup::parse(std::string_view markup, int fontSize)
{
    Elements elements;
    TiXmlDocument document;
    const TiXmlElement* root = readRoot(document, markup);
    for (auto* child = root ? root->FirstChildElement() : nullptr; child; child = child->NextSiblingElement()) {
        const std::string_view tag = child->Value();
        if (tag == "font")
            parseFont(*child, fontSize, elements);
        else if (tag == "image")
            elements.push_back(std::make_unique<ImageElement>(attribute(*child, "mcid")));
        else if (tag == "link" || tag == "linkcard")
            parseLink(*child, elements);
    }
    return elements;
}
