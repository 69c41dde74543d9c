/*
 * Turns the attributes of a layout element into setter calls on an existing widget. Each parser
 * first casts the window to its widget type, then lets its base parser read the shared attributes,
 * and only then reads its own; a failed cast or base parse ends it with false before any of its
 * own attributes are applied. The helpers above the parsers hold what several of them need:
 * setting styles by name and fetching translated text. A missing attribute either leaves the
 * widget as it is or applies a default, depending on how it is read.
 */
#include "ui/layout/WidgetParsers.h"

#include "base/Localization.h"
#include "base/StringUtil.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ProgressBarH.h"
#include "ui/widgets/ScrollContainer.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/ToggleButton.h"

#include <algorithm>
#include <initializer_list>

namespace {

/// A property whose value is the name of a style or a piece.
template <class Widget>
struct NameProperty {
    const char* property;
    // Its result is dropped by `readNames`, so a setter that returns false does not fail the
    // parse.
    bool (Widget::*set)(std::string_view name);
};

// Calls a setter only when its attribute is present, so a layout that leaves one out keeps what
// the widget already has. The setters run in list order.
template <class Widget>
void readNames(const TiXmlElement& element, Widget& widget, std::initializer_list<NameProperty<Widget>> properties)
{
    for (const auto& [property, set] : properties) {
        if (const auto name = IWindowParser::getXmlItemString(element, property))
            (widget.*set)(*name);
    }
}

// Null when there is no `text` attribute, which lets callers keep the current text instead of
// clearing it.
std::optional<std::string> readTranslatedText(const TiXmlElement& element)
{
    auto text = IWindowParser::getXmlItemString(element, "text");
    if (!text)
        return std::nullopt;
    // Done before the lookup, so translations are looked up by text with '\n' in it: "a\rb" is
    // sought as "a\nb".
    std::ranges::replace(*text, '\r', '\n');
    return locateGetTranslation(*text);
}

// The match is exact, case included: "fitx" gives FIT_X, but "FitX" falls through to NO_SCALE like
// any unknown name.
Picture::SCALE_MODE toScaleMode(std::string_view name)
{
    using enum Picture::SCALE_MODE;
    constexpr std::pair<std::string_view, Picture::SCALE_MODE> kModes[] = {
        {"fitx", FIT_X}, {"fity", FIT_Y}, {"fitxy", FIT_XY}, {"stretch", STRETCH}};
    for (const auto& [modeName, mode] : kModes) {
        if (modeName == name)
            return mode;
    }
    return NO_SCALE;
}

// The ids are looked up from the bar's parent, so the panels must already be there when the bar is
// parsed. Without a parent nothing is bound.
void bindPanels(const TiXmlElement& element, TabBar& bar)
{
    const auto ids = StringUtil::splitString(IWindowParser::getXmlItemString(element, "bind_panel").value_or(""), ",");
    if (ids.empty() || !bar.getParent())
        return;
    std::vector<IWindow*> views;
    views.reserve(ids.size());
    // An empty id becomes a null entry instead of being skipped, so the views after it keep their
    // positions.
    for (const std::string& id : ids)
        views.push_back(id.empty() ? nullptr : bar.getParent()->findChildById(id));
    bar.setBindingView(views);
}

}  // namespace

bool LabelParser::parseWindow(const TiXmlElement& element, IWindow& window) const
{
    auto* label = dynamic_cast<Label*>(&window);
    // The cast is tested first, so a window of the wrong type is refused before any property is
    // written to it.
    if (!label || !IWindowParser::parseWindow(element, window))
        return false;

    label->setFontSize(getXmlItemFloat(element, "font_size", label->getFontSize()));
    const auto alignment = getXmlItemString(element, "text_align");
    // Without `text_align`, or with another value such as "left", neither alignment bit is on.
    const std::pair<bool, uint32_t> switches[] = {
        {alignment == "center", Label::LABEL_STATE_CENTER},
        {alignment == "right", Label::LABEL_STATE_RIGHT},
        {getXmlItemBoolean(element, "word_wrap", false), Label::LABEL_STATE_WORD_WRAP},
        {getXmlItemBoolean(element, "word_bold", false), Label::LABEL_STATE_BOLD},
        {getXmlItemBoolean(element, "word_italic", false), Label::LABEL_STATE_ITALIC},
        {getXmlItemBoolean(element, "underline", false), Label::LABEL_STATE_UNDERLINE},
    };
    for (const auto& [on, bit] : switches) {
        // Bits are only turned on here: `word_wrap` set to false leaves that bit as it was and
        // does not clear it.
        if (on)
            label->setLabelState(bit, true);
    }
    readNames(element, *label, {{"text_color_style", &Label::setColorStyle}});
    if (const auto text = readTranslatedText(element))
        label->setText(*text);
    return true;
}

bool PictureParser::parseWindow(const TiXmlElement& element, IWindow& window) const
{
    auto* picture = dynamic_cast<Picture*>(&window);
    if (!picture || !IWindowParser::parseWindow(element, window))
        return false;

    readNames(element, *picture, {{"piece_id", &Picture::setPieceInfo}});
    // A missing attribute keeps the current mode, while an unknown name sets NO_SCALE.
    if (const auto mode = getXmlItemString(element, "scale_mode"))
        picture->setScaleMode(toScaleMode(*mode));
    return true;
}

bool ProgressBarHParser::parseWindow(const TiXmlElement& element, IWindow& window) const
{
    auto* bar = dynamic_cast<ProgressBarH*>(&window);
    if (!bar || !IWindowParser::parseWindow(element, window))
        return false;

    readNames(element, *bar, {{"inner_style", &ProgressBarH::setInnerStyle}});
    return true;
}

bool ScrollContainerParser::parseWindow(const TiXmlElement& element, IWindow& window) const
{
    auto* container = dynamic_cast<ScrollContainer*>(&window);
    if (!container || !IWindowParser::parseWindow(element, window))
        return false;

    container->updateContainer();
    return true;
}

bool ToggleButtonParser::parseWindow(const TiXmlElement& element, IWindow& window) const
{
    auto* button = dynamic_cast<ToggleButton*>(&window);
    // `LabelParser` casts the same window to `Label`, so the widget has to be both types to get
    // through.
    if (!button || !LabelParser::parseWindow(element, window))
        return false;

    // Unlike the styles below, a missing `check` is not skipped: it sets the button to unchecked.
    button->setChecked(getXmlItemBoolean(element, "check", false), false);
    readNames(element, *button,
              {{"check_style", &ToggleButton::setCheckedStyle},
               {"uncheck_style", &ToggleButton::setUnCheckedStyle},
               {"check_mask", &ToggleButton::setCheckedMaskStyle}});
    return true;
}

bool TabButtonParser::parseWindow(const TiXmlElement& element, IWindow& window) const
{
    auto* tab = dynamic_cast<TabButton*>(&window);
    if (!tab || !LabelParser::parseWindow(element, window))
        return false;

    readNames(element, *tab,
              {{"check_style", &TabButton::setCheckedStyle},
               {"uncheck_style", &TabButton::setUnCheckStyle},
               {"text_check_style", &TabButton::setCheckTextColorStyle},
               {"text_uncheck_style", &TabButton::setUnCheckTextColorStyle},
               {"check_mask", &TabButton::setCheckedMask},
               {"uncheck_mask", &TabButton::setUncheckMask}});
    // Tabs that name no group all get group 1.
    tab->setGroupId(getXmlItemFloat(element, "group", 1));
    tab->setCheckState(getXmlItemBoolean(element, "check", false));
    return true;
}

bool TabBarParser::parseWindow(const TiXmlElement& element, IWindow& window) const
{
    auto* bar = dynamic_cast<TabBar*>(&window);
    // The base here is the common parser, not `LabelParser`, so the font and text are read below,
    // the text as a list.
    if (!bar || !IWindowParser::parseWindow(element, window))
        return false;

    bar->setFontSize(getXmlItemFloat(element, "font_size", bar->getFontSize()));
    bar->setFontBold(getXmlItemBoolean(element, "font_bold", false));
    readNames(element, *bar,
              {{"left_check_style", &TabBar::setLeftCheckedStyle},
               {"left_uncheck_style", &TabBar::setLeftUnCheckStyle},
               {"check_style", &TabBar::setMidCheckedStyle},
               {"uncheck_style", &TabBar::setMidUnCheckStyle},
               {"right_check_style", &TabBar::setRightCheckedStyle},
               {"right_uncheck_style", &TabBar::setRightUnCheckStyle},
               {"text_checked_color_style", &TabBar::setCheckTextColorStyle},
               {"text_uncheck_color_style", &TabBar::setUnCheckTextColorStyle},
               {"check_mask", &TabBar::setCheckedMask},
               {"uncheck_mask", &TabBar::setUncheckMask}});
    bar->setSelectedIndex(getXmlItemInt(element, "checked_index", 1));
    // The whole list is translated as one text and split afterwards, so a translation must keep
    // the commas between labels and have none inside one.
    if (const auto text = readTranslatedText(element))
        bar->setTabButtonsLabel(StringUtil::splitString(*text, ","));
    bindPanels(element, *bar);
    // The count does not follow from the labels: "A,B,C" without `page_num` passes three labels
    // but a page count of 1.
    bar->setPageCount(getXmlItemInt(element, "page_num", 1));
    return true;
}
