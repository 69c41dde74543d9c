/*
 * Moves one typed value between memory and the user defaults, with `std::visit` picking the `Slot`
 * overload for the type that the variant holds.
 */
#include "game/modules/game_setting/SettingInfo.h"

#include "base/StringUtil.h"
#include "engine/UserDefaults.h"

namespace {

/// The store has no 64-bit type: such a number is kept as its decimal text.
struct Slot {
    // Only a reference, so a `Slot` must not outlive its setting.
    const std::string& key;
    engine::UserDefaults& store = engine::UserDefaults::getInstance();

    // The present value doubles as the store's default, which keeps it when the key is absent.
    void read(bool& value) const { value = store.getBool(key, value); }
    void read(int32_t& value) const { value = store.getInt(key, value); }
    void read(std::string& value) const { value = store.getString(key, value); }
    void read(int64_t& value) const
    {
        // 5000000000 is kept as "5000000000"; the present value is turned into text too, to serve
        // as default.
        value = StringUtil::str2int64(store.getString(key, StringUtil::int642str(value)));
    }

    void write(bool value) const { store.setBool(key, value); }
    void write(int32_t value) const { store.setInt(key, value); }
    void write(const std::string& value) const { store.setString(key, value); }
    void write(int64_t value) const { store.setString(key, StringUtil::int642str(value)); }
};

}  // namespace

void SettingInfo::load()
{
    std::visit([this](auto& typed) { Slot{key}.read(typed); }, value);
}

void SettingInfo::save() const
{
    std::visit([this](const auto& typed) { Slot{key}.write(typed); }, value);
    engine::UserDefaults::getInstance().flush();
}
