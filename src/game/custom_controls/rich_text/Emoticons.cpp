/*
 * Translates between emoticon codes, table places and clip files with one constant table. Both
 * searches run from the front and stop at the first match, so the order of the rows decides
 * between duplicates. The results are views of string literals, which stay valid for as long as
 * the program runs.
 */
#include "game/custom_controls/rich_text/Emoticons.h"

#include <algorithm>

namespace {

// A row is a plain pair of views, so the table can be constexpr and needs no set-up at start.
struct Emoticon {
    std::string_view clip;
    std::string_view code;
};

// "evil" and "tired" stand twice; the first of each wins.
constexpr Emoticon kEmoticons[] = {
    {"emotions/a.xml", "$"},
    {"emotions/gaoxin.xml", "XD"},
    {"emotions/jingdaile.xml", ":O"},
    {"emotions/Angry.xml", "angry"},
    {"emotions/bishi.xml", "contempt"},
    {"emotions/Booo.xml", "booo"},
    {"emotions/BS.xml", "contempt2"},
    {"emotions/BX.xml", "sign"},
    {"emotions/bye.xml", "bye"},
    {"emotions/BZ.xml", "slap"},
    {"emotions/cool.xml", "cool"},
    {"emotions/cry.xml", "cry"},
    {"emotions/Cutetmp.xml", "cute"},
    {"emotions/Devastated.xml", "devastated"},
    {"emotions/deyi.xml", "pround"},
    {"emotions/Dizzy.xml", "dizzy"},
    {"emotions/f023.xml", "evil"},
    {"emotions/feiwen.xml", "kiss"},
    {"emotions/Funny_Face.xml", "funny"},
    {"emotions/GG.xml", "cry2"},
    {"emotions/GJ.xml", "explode"},
    {"emotions/go.xml", "go"},
    {"emotions/GZ.xml", "tired"},
    {"emotions/han.xml", "sweat"},
    {"emotions/Heartbroken.xml", "heartbroken"},
    {"emotions/hi.xml", "hi"},
    {"emotions/hmm.xml", "think"},
    {"emotions/hug.xml", "hug"},
    {"emotions/jiong.xml", "confused"},
    {"emotions/kaixin.xml", "happy"},
    {"emotions/KBS.xml", "dig"},
    {"emotions/kun.xml", "tired"},
    {"emotions/KX.xml", "Happy2"},
    {"emotions/Money.xml", "money"},
    {"emotions/ok.xml", "ok"},
    {"emotions/OMG.xml", "omg"},
    {"emotions/ON.xml", "on"},
    {"emotions/On_the_Phone.xml", "phone"},
    {"emotions/Oops.xml", "oops"},
    {"emotions/Punch.xml", "punch"},
    {"emotions/qidao.xml", "pray"},
    {"emotions/Relaxed.xml", "relax"},
    {"emotions/Shy.xml", "shy"},
    {"emotions/Sick.xml", "sick"},
    {"emotions/SJ.xml", "sweat2"},
    {"emotions/sleep.xml", "sleep"},
    {"emotions/SMM.xml", "heart"},
    {"emotions/Snack_Time.xml", "snack"},
    {"emotions/thanks.xml", "thanks"},
    {"emotions/TX.xml", "surrender"},
    {"emotions/WG.xml", "watch"},
    {"emotions/WN.xml", "however"},
    {"emotions/wushou.xml", "hand"},
    {"emotions/xu.xml", "sh"},
    {"emotions/yingdingle.xml", "win"},
    {"emotions/yinxian.xml", "evil"},
    {"emotions/yiwen.xml", "?"},
    {"emotions/ZK.xml", "crazy"},
};

}  // namespace

std::string_view Emoticons::getMcID(std::string_view code)
{
    // The comparison is exact and minds the case: "happy" finds kaixin.xml, while "Happy" finds
    // nothing. For "evil" the result is f023.xml.
    const auto found = std::ranges::find(kEmoticons, code, &Emoticon::code);
    return found == std::end(kEmoticons) ? "" : found->clip;
}

std::string_view Emoticons::getMcID(int index)
{
    // std::ssize is signed, so a negative index is compared as such. Index 2 gives jingdaile.xml,
    // and -1 falls back to a.xml.
    return kEmoticons[index >= 0 && index < std::ssize(kEmoticons) ? index : 0].clip;
}

std::string_view Emoticons::getEmoticonSymbol(std::string_view clipFile)
{
    // The whole path has to match, folder included. The way back is not always the same row:
    // yinxian.xml gives "evil", which leads to f023.xml.
    const auto found = std::ranges::find(kEmoticons, clipFile, &Emoticon::clip);
    return found == std::end(kEmoticons) ? "" : found->code;
}
