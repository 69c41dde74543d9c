#pragma once

#include "server/store/Database.h"
#include "server/store/Record.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// The saved state of one owner: at most one record of each type, found by the type's `kKey`.
///
/// Taking a record for writing is what gets it saved, so take it afresh in each handler instead of keeping it.
class RecordSet {
public:
    explicit RecordSet(int64_t owner) : m_owner(owner) {}

    /// The record as it was saved, or a default one.
    template <class T>
    const T& get() const
    {
        Slot& slot = slotOf(T::kKey);
        if (!slot.live)
            revive(slot, std::make_unique<Typed<T>>(), T::kKey);
        return static_cast<const Typed<T>&>(*slot.live).value;
    }

    template <class T>
    T& edit()
    {
        slotOf(T::kKey).edited = true;
        return const_cast<T&>(get<T>());
    }

    void restore(const std::string& key, Json::Value json);

    /// Appends the records that differ from what is saved. They count as saved after `confirmSaved`.
    void collectChanges(std::vector<StoredRecord>& changes);
    void confirmSaved();

private:
    struct Live {
        virtual ~Live() = default;
        virtual void read(const Json::Value& json, const std::string& path, std::vector<std::string>& problems) = 0;
        virtual Json::Value write() const = 0;
    };

    template <class T>
    struct Typed final : Live {
        void read(const Json::Value& json, const std::string& path, std::vector<std::string>& problems) override
        {
            record::read(json, value, path, problems);
        }
        Json::Value write() const override { return record::write(value); }

        T value{};
    };

    struct Slot {
        Json::Value saved;
        Json::Value collected;
        std::unique_ptr<Live> live;
        bool edited = false;
    };

    Slot& slotOf(std::string_view key) const;
    void revive(Slot& slot, std::unique_ptr<Live> live, std::string_view key) const;

    int64_t m_owner;
    mutable std::map<std::string, Slot, std::less<>> m_slots;
};

}  // namespace server
