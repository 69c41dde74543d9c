/*
 * Turns the guide's XML script into steps that can be looked up by index. `loadNewbieScript` walks
 * the `step` elements under the root, and `readStep` makes one record from the attributes of each,
 * with its hint already translated.
 */
#include "game/modules/newbie/NewbieScript.h"

#include "base/Localization.h"
#include "base/Xml.h"

namespace {

// The enumerations are written in the script as numbers, so their values belong to its format:
// `MaskType` 2 is `RECTANGLE`. Renumbering an enumerator would change what existing scripts do.
_ST_NEWBIE readStep(const TiXmlElement* element)
{
    const auto whole = [element](const char* name) { return Xml::getInt(element, name); };
    const auto real = [element](const char* name) { return Xml::getFloat(element, name); };
    const auto flag = [element](const char* name) { return Xml::getBool(element, name); };
    const std::string hint = Xml::getString(element, "hint");
    // Designated initialisers have to follow the order of declaration, so a new field must take
    // the same place here as in the struct.
    return {
        .Index = whole("Index"),
        .Action = static_cast<_ST_NEWBIE::ACTION>(whole("Action")),
        .Auto = flag("Auto"),
        .Delay = whole("Delay"),
        .Locate = flag("Locate"),
        .TargetWindow = Xml::getString(element, "TargetWindow"),
        .posX = real("posX"),
        .posY = real("posY"),
        .posAdjust = real("posAdjust"),
        .bingo = flag("bingo"),
        .number = whole("number"),
        .specialType = whole("specialType"),
        .maskClick = flag("maskClick"),
        .MaskType = static_cast<_ST_NEWBIE::MASK_TYPE>(whole("MaskType")),
        .ShowMask = flag("ShowMask"),
        .MaskWidth = whole("MaskWidth"),
        .MaskHeight = whole("MaskHeight"),
        .Radius = whole("Radius"),
        .Modal = flag("Modal"),
        .hintType = static_cast<_ST_NEWBIE::HINT_TYPE>(whole("hintType")),
        .hintOrien = static_cast<_ST_NEWBIE::ORIENTATION>(whole("hintOrien")),
        .hintFontSize = whole("hintFontSize"),
        // A catalogue translates the empty text into its own header.
        .hint = hint.empty() ? hint : locateGetTranslation(hint),
        .ArrowOffsetX = real("ArrowOffsetX"),
        .ArrowOffsetY = real("ArrowOffsetY"),
        .HintOffsetX = real("HintOffsetX"),
        .HintOffsetY = real("HintOffsetY"),
        .TextOffsetX = real("TextOffsetX"),
        .TextOffsetY = real("TextOffsetY"),
    };
}

}  // namespace

std::map<int32_t, _ST_NEWBIE> loadNewbieScript(const std::string& path)
{
    std::map<int32_t, _ST_NEWBIE> steps;
    // Kept until the loop is done, because the elements are pointers into it.
    const auto document = Xml::load(path);
    for (const TiXmlElement* element : Xml::children(Xml::root(document), "step")) {
        const _ST_NEWBIE step = readStep(element);
        // Steps without an `Index` share 0, so only the first of them stays.
        steps.try_emplace(step.Index, step);
    }
    return steps;
}
