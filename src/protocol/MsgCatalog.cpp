/*
 * Expands the list in MsgCatalog.inc four times, each time with another meaning of MESSAGE: class
 * names, `BasicMsg` instantiations, creators and origins. One entry there thus supplies a class
 * with its name, its stream functions and its place in both tables. The tables are returned by
 * value, for `MsgCreatorSet` to keep.
 */
#include "protocol/MsgCatalog.h"

#include "protocol/AllMessages.h"
#include "protocol/FieldReader.h"
#include "protocol/FieldWriter.h"

namespace {

template <class Message>
constexpr const char* kNameOf = nullptr;

// These specialisations have to precede the instantiations below, because `getRtti` uses them.
#define MESSAGE(Name)                                                                                                  \
    template <>                                                                                                        \
    constexpr const char* kNameOf<Name> = #Name;
#include "protocol/MsgCatalog.inc"
#undef MESSAGE

template <class Message>
std::unique_ptr<IMsg> create()
{
    return std::unique_ptr<IMsg>(new Message);  // make_unique would compile one smart pointer for every class.
}

}  // namespace

template <class Base, class Derived, uint16_t Id>
const MsgRtti& BasicMsg<Base, Derived, Id>::getRtti() const
{
    static constexpr MsgRtti rtti{kNameOf<Derived>, &Base::kRtti};
    return rtti;
}

template <class Base, class Derived, uint16_t Id>
bool BasicMsg<Base, Derived, Id>::fromStream(StreamReader& reader)
{
    FieldReader io(reader);
    static_cast<Derived&>(*this).fields(io);
    // True whatever the body held, so `decodeFrame` can report `BadBody` only for a class with its
    // own `fromStream`.
    return true;
}

template <class Base, class Derived, uint16_t Id>
bool BasicMsg<Base, Derived, Id>::toStream(StreamWriter& writer) const
{
    return FieldWriter::writeFields(static_cast<const Derived&>(*this), writer);
}

#define MESSAGE(Name) template class BasicMsg<Name::Family, Name, Name::kId>;
#include "protocol/MsgCatalog.inc"
#undef MESSAGE

MsgCreatorSet::Creators catalogCreators()
{
    // A map keeps one entry per key, so an id listed twice silently loses one of its classes.
    return {
#define MESSAGE(Name) {Name::kId, &create<Name>},
#include "protocol/MsgCatalog.inc"
#undef MESSAGE
    };
}

std::map<uint16_t, MsgOrigin> catalogOrigins()
{
    return {
#define MESSAGE(Name) {Name::kId, Name::kOrigin},
#include "protocol/MsgCatalog.inc"
#undef MESSAGE
    };
}
