// lottaroo-frames: says what the frames of a capture are. One line out for each line in; see docs/protocol.md.

#include "base/Hex.h"
#include "protocol/MsgCreatorSet.h"
#include "protocol/MsgFrame.h"

#include <iostream>
#include <sstream>
#include <string>
#include <utility>

namespace {

std::string describe(const IMsg& message)
{
    const auto frame = encodeFrame(message);
    if (frame.empty())
        return "error the message cannot be encoded";
    return std::to_string(message.getMsgId()) + ' ' + message.getRtti().getClsName() + ' ' + toHex(frame);
}

std::string describeNew(std::istream& arguments)
{
    int32_t id = 0;
    if (std::string rest; !(arguments >> id) || arguments >> rest || id < 0 || id > UINT16_MAX)
        return "error expected: new <id>";
    const auto message = MsgCreatorSet::create(static_cast<uint16_t>(id));
    return message ? describe(*message) : "error unknown id " + std::to_string(id);
}

std::string describeFrame(std::span<const uint8_t> bytes)
{
    using enum DecodedFrame::Status;
    const DecodedFrame frame = decodeFrame(bytes);
    switch (frame.status) {
    case Truncated: return "error the frame is cut short";
    case BadLength: return "error the length is smaller than a header";
    case UnknownId: return "error unknown id " + std::to_string(frame.id);
    case BadBody: return "error the body does not decode";
    case Refused: return "error the sender may not send it";
    case Decoded: break;
    }
    return std::cmp_less(frame.size, bytes.size()) ? "error there are bytes after the frame" : describe(*frame.message);
}

std::string answer(const std::string& line)
{
    std::istringstream words(line);
    if (std::string first; words >> first && first == "new")
        return describeNew(words);
    const auto bytes = fromHex(line);
    return bytes ? describeFrame(*bytes) : "error not hexadecimal";
}

}  // namespace

int main()
{
    for (std::string line; std::getline(std::cin, line);)
        std::cout << answer(line) << '\n';
}
