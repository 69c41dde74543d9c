#pragma once

#include <array>
#include <cstdint>

/// The records of a minidump file that this library writes. All are little-endian and packed to four bytes; an
/// "offset" counts from the start of the file.
namespace minidump {

#pragma pack(push, 4)

struct Location {
    uint32_t size = 0;
    uint32_t offset = 0;
};

struct Header {
    uint32_t signature = 0x504D444D;  // "MDMP"
    uint32_t version = 0xA793;
    uint32_t streamCount = 0;
    uint32_t directoryOffset = 0;
    uint32_t checksum = 0;
    uint32_t time = 0;
    uint64_t flags = 0;
};

enum class StreamType : uint32_t {
    Threads = 3,
    Modules = 4,
    Memory = 5,
    Exception = 6,
    System = 7,
    Process = 15,
};

struct DirectoryEntry {
    StreamType type;
    Location location;
};

struct MemoryRange {
    uint64_t address = 0;
    Location bytes;
};

struct Thread {
    uint32_t id = 0;
    std::array<uint32_t, 5> unused{};
    MemoryRange stack;
    Location registers;
};

struct Module {
    uint64_t address = 0;
    uint32_t size = 0;
    std::array<uint32_t, 2> checksumAndTime{};
    uint32_t nameOffset = 0;
    std::array<uint32_t, 13> version{};
    Location buildId;  ///< kBuildIdSignature, then the ELF build id.
    std::array<uint32_t, 6> unused{};
};

inline constexpr uint32_t kBuildIdSignature = 0x4270454C;

struct Exception {
    uint32_t threadId = 0;
    uint32_t padding = 0;
    uint32_t signal = 0;
    uint32_t signalCode = 0;
    uint64_t nestedRecord = 0;
    uint64_t faultAddress = 0;
    std::array<uint64_t, 16> parameters{};
    Location registers;
};

struct System {
    uint16_t architecture = 0;
    std::array<uint16_t, 3> processor{};
    std::array<uint32_t, 3> version{};
    uint32_t platform = 0x8201;  // Linux
    uint32_t descriptionOffset = 0;
    std::array<uint32_t, 7> unused{};
};

struct Process {
    uint32_t size = sizeof(Process);
    uint32_t validFields = 1;  // Only the id.
    uint32_t id = 0;
    std::array<uint32_t, 3> times{};
};

struct RegistersX64 {
    static constexpr uint16_t kArchitecture = 9;

    std::array<uint64_t, 6> home{};
    uint32_t validFields = 0x00100003;  // Control and integer registers.
    std::array<uint32_t, 4> segments{};
    uint32_t flags = 0;
    std::array<uint64_t, 6> debug{};
    std::array<uint64_t, 17> general{};  ///< rax, rcx, rdx, rbx, rsp, rbp, rsi, rdi, r8 to r15, rip.
    std::array<uint8_t, 976> floatingPoint{};
};

struct RegistersArm64 {
    static constexpr uint16_t kArchitecture = 0x8003;

    uint64_t validFields = 0x80000002;   // Integer registers.
    std::array<uint64_t, 33> general{};  ///< x0 to x30, sp, pc.
    uint32_t flags = 0;
    std::array<uint8_t, 520> floatingPoint{};
};

#pragma pack(pop)

static_assert(sizeof(Header) == 32 && sizeof(Thread) == 48 && sizeof(Module) == 108 && sizeof(Exception) == 168 &&
              sizeof(System) == 56 && sizeof(RegistersX64) == 1232);

}  // namespace minidump
