#include "android/crash/MinidumpWriter.h"

#include "android/crash/MappingReader.h"
#include "android/crash/MinidumpFormat.h"

#include <fcntl.h>
#include <link.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <span>
#include <utility>

using namespace minidump;

namespace {

constexpr size_t kMaxStackBytes = 64 * 1024;
constexpr size_t kRedZoneBytes = 128;  ///< A leaf function may keep its data below the stack pointer.
constexpr size_t kMaxModules = 512;

#if defined(__x86_64__)

using Registers = RegistersX64;
constexpr size_t kStackPointer = 4;

Registers registersOf(const mcontext_t& machine)
{
    constexpr std::array kOrder = {REG_RAX, REG_RCX, REG_RDX, REG_RBX, REG_RSP, REG_RBP, REG_RSI, REG_RDI, REG_R8,
                                   REG_R9,  REG_R10, REG_R11, REG_R12, REG_R13, REG_R14, REG_R15, REG_RIP};
    Registers registers;
    registers.flags = static_cast<uint32_t>(machine.gregs[REG_EFL]);
    for (size_t i = 0; i < kOrder.size(); ++i)
        registers.general[i] = static_cast<uint64_t>(machine.gregs[kOrder[i]]);
    return registers;
}

#elif defined(__aarch64__)

using Registers = RegistersArm64;
constexpr size_t kStackPointer = 31;

Registers registersOf(const mcontext_t& machine)
{
    Registers registers;
    registers.flags = static_cast<uint32_t>(machine.pstate);
    std::ranges::copy(machine.regs, registers.general.begin());
    registers.general[kStackPointer] = machine.sp;
    registers.general[kStackPointer + 1] = machine.pc;
    return registers;
}

#else
#error "No minidump register layout for this processor"
#endif

/// The file being written. It grows at its end; the header at its start comes last.
class DumpFile {
public:
    explicit DumpFile(const char* path) : m_descriptor(open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)) {}
    ~DumpFile() { close(m_descriptor); }
    DumpFile(const DumpFile&) = delete;
    DumpFile& operator=(const DumpFile&) = delete;

    Location appendBytes(const void* bytes, size_t size)
    {
        const Location location{static_cast<uint32_t>(size), m_size};
        writeAt(m_size, bytes, size);
        m_size += (location.size + 3) & ~3u;
        return location;
    }

    template <class Record>
    Location append(const Record& record)
    {
        return appendBytes(&record, sizeof record);
    }

    /// A 32-bit word, then the items.
    template <class Item>
    Location appendAfter(uint32_t word, std::span<const Item> items)
    {
        Location location = append(word);
        location.size += appendBytes(items.data(), items.size_bytes()).size;
        return location;
    }

    template <class Record>
    Location appendList(std::span<const Record> records)
    {
        return appendAfter(static_cast<uint32_t>(records.size()), records);
    }

    /// Texts are UTF-16, with their length in bytes and a terminator. Each byte is taken for a character.
    uint32_t appendText(std::string_view text)
    {
        std::array<char16_t, 512> units{};
        text = text.substr(0, units.size() - 1);
        std::ranges::transform(text, units.begin(), [](char c) { return static_cast<uint8_t>(c); });
        return appendAfter<char16_t>(static_cast<uint32_t>(2 * text.size()), {units.data(), text.size() + 1}).offset;
    }

    bool finish(const Header& header)
    {
        writeAt(0, &header, sizeof header);
        return m_intact;
    }

private:
    void writeAt(uint32_t offset, const void* bytes, size_t size)
    {
        // The bare system call: the bytes may be a raw stack, which a sanitizer's wrapper would refuse to pass.
        m_intact &= syscall(SYS_pwrite64, m_descriptor, bytes, size, off_t{offset}) == static_cast<long>(size);
    }

    int m_descriptor;
    uint32_t m_size = sizeof(Header);
    bool m_intact = true;
};

template <class T>
const T* at(uintptr_t address)
{
    // The dump reads the crashed process's own memory by the addresses that its mappings give.
    return reinterpret_cast<const T*>(address);  // NOLINT(performance-no-int-to-ptr)
}

/// The first readable mapping that ends above the pointer: after a stack overflow the pointer lies below its stack.
MemoryRange writeStack(DumpFile& file, uintptr_t stackPointer)
{
    MappingReader mappings;
    while (const auto mapping = mappings.next()) {
        if (mapping->readable && mapping->end > stackPointer) {
            const uintptr_t start = std::max(mapping->start, stackPointer - std::min(stackPointer, kRedZoneBytes));
            return {start, file.appendBytes(at<void>(start), std::min(mapping->end - start, kMaxStackBytes))};
        }
    }
    return {};
}

std::span<const uint8_t> findBuildId(uintptr_t notes, size_t size)
{
    const auto padded = [](size_t length) { return (length + 3) & ~size_t{3}; };
    for (uintptr_t next = notes; next + sizeof(ElfW(Nhdr)) <= notes + size;) {
        const auto& note = *at<ElfW(Nhdr)>(next);
        const uintptr_t description = next + sizeof note + padded(note.n_namesz);
        if (note.n_type == NT_GNU_BUILD_ID)
            return {at<uint8_t>(description), note.n_descsz};
        next = description + padded(note.n_descsz);
    }
    return {};
}

std::optional<Module> describeModule(DumpFile& file, uintptr_t base, std::string_view path)
{
    if (std::string_view(at<char>(base), SELFMAG) != ELFMAG)
        return std::nullopt;

    const auto& elf = *at<ElfW(Ehdr)>(base);
    const uintptr_t bias = elf.e_type == ET_DYN ? base : 0;
    Module module{.address = base, .nameOffset = file.appendText(path)};
    for (const auto& segment : std::span(at<ElfW(Phdr)>(base + elf.e_phoff), elf.e_phnum)) {
        if (segment.p_type == PT_LOAD) {
            module.size = static_cast<uint32_t>(bias + segment.p_vaddr + segment.p_memsz - base);
        } else if (segment.p_type == PT_NOTE) {
            if (const auto id = findBuildId(bias + segment.p_vaddr, segment.p_memsz); !id.empty())
                module.buildId = file.appendAfter(kBuildIdSignature, id);
        }
    }
    return module;
}

/// A module is a file whose beginning is mapped, followed by some of it as code.
Location writeModules(DumpFile& file)
{
    static std::array<Module, kMaxModules> modules;  // Too large for a thread that has no signal stack.
    size_t count = 0;
    uintptr_t fileStart = 0;

    MappingReader mappings;
    while (const auto mapping = mappings.next()) {
        if (mapping->path.empty())
            continue;
        if (mapping->fileOffset == 0)
            fileStart = mapping->readable ? mapping->start : 0;
        if (!mapping->executable || fileStart == 0 || count == modules.size())
            continue;
        if (const auto module = describeModule(file, std::exchange(fileStart, 0), mapping->path))
            modules[count++] = *module;
    }
    return file.appendList<Module>({modules.data(), count});
}

Location writeSystem(DumpFile& file)
{
    utsname kernel{};
    uname(&kernel);
    return file.append(
        System{.architecture = Registers::kArchitecture, .descriptionOffset = file.appendText(kernel.release)});
}

}  // namespace

bool writeMinidump(const char* path, const siginfo_t& signal, const ucontext_t& context)
{
    DumpFile file(path);
    const Registers registers = registersOf(context.uc_mcontext);
    const Thread thread{.id = static_cast<uint32_t>(gettid()),
                        .stack = writeStack(file, registers.general[kStackPointer]),
                        .registers = file.append(registers)};
    const Exception exception{.threadId = thread.id,
                              .signal = static_cast<uint32_t>(signal.si_signo),
                              .signalCode = static_cast<uint32_t>(signal.si_code),
                              .faultAddress = reinterpret_cast<uintptr_t>(signal.si_addr),
                              .registers = thread.registers};

    const std::array directory = {
        DirectoryEntry{StreamType::System, writeSystem(file)},
        DirectoryEntry{StreamType::Process, file.append(Process{.id = static_cast<uint32_t>(getpid())})},
        DirectoryEntry{StreamType::Exception, file.append(exception)},
        DirectoryEntry{StreamType::Threads, file.appendList<Thread>({&thread, 1})},
        DirectoryEntry{StreamType::Memory, file.appendList<MemoryRange>({&thread.stack, 1})},
        DirectoryEntry{StreamType::Modules, writeModules(file)},
    };
    return file.finish({.streamCount = directory.size(),
                        .directoryOffset = file.append(directory).offset,
                        .time = static_cast<uint32_t>(std::time(nullptr))});
}
