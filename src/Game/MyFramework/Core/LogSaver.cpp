/*
 * Writes log entries to a new file for each run and deletes files past their age. OnCreate opens
 * the file, subscribes to the log, clears out old files and writes a header of device facts.
 * Entries then go through SaveLog, which formats them with EntryText and writes them under the
 * mutex. OnDestroy adds a last line and closes the file, after which SaveLog returns without
 * writing.
 */
#include "Game/MyFramework/Core/LogSaver.h"

#include <fmt/chrono.h>

#include "Engine/Core/DataDir.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/StackTrace.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Device.h"
#include "Engine/Host/FileAge.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::time_t SecondsPerDay = 24 * 60 * 60;

std::tm LocalNow() { return fmt::localtime(std::time(nullptr)); }

[[noreturn]] void ThrowLastError() { throw std::system_error(errno, std::generic_category()); }

// A short count means that the write failed; the exception carries errno to the caller's catch.
void Write(std::FILE& file, std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), &file) != bytes.size()) ThrowLastError();
}

}  // namespace

REGISTER_COMPONENT(LogSaver);

void LogSaver::DeclareFields(Fields& fields) {
    FIELD(m_UseApplicationlog);
    FIELD(m_PrintLog);
    FIELD(m_PrintWarning);
    FIELD(m_PrintError);
    FIELD(m_PrintLogStackTrace);
    FIELD(m_PrintWarningStackTrace);
    FIELD(m_PrintErrorStackTrace);
    FIELD(m_FolderName);
    FIELD(m_LogFileHeadName);
    FIELD(m_LogExtension);
    FIELD(m_nLogMaintainDay);
    FIELD(m_SpaceLineStr);
}

void LogSaver::OnCreate() {
    std::string folder = m_FolderName;
    // Forward slashes separate folders on every platform, backslashes only on Windows.
    std::ranges::replace(folder, '\\', '/');
    m_LogRootPath = DataDir() / folder;
    m_LogFileName = fmt::format("{}_{:%Y-%m-%d-%H-%M-%S}{}", m_LogFileHeadName, LocalNow(), m_LogExtension);
    // Opened before subscribing, so that the first entry to arrive already has a file to go to.
    OpenLogFile();
    // With the flag off, the file still gets the header and the other lines this component writes
    // itself.
    if (m_UseApplicationlog) subscription_ = Log::Subscription([this](const Log::Entry& entry) { SaveLog(entry); });
    CheckLogMaintain();
    AddSystemInfoInHead();
}

void LogSaver::OnStart() {
    const std::lock_guard lock(mutex_);
    // Set only now, after OnCreate has written the header, so the header lines have no spacer. The
    // lock is needed because other threads may already be logging.
    if (!m_SpaceLineStr.empty()) m_SpaceLine = m_SpaceLineStr + '\n';
}

void LogSaver::OnQuit() { SavePlain("SaveLog OnApplicationQuit"); }

void LogSaver::OnDestroy() {
    SavePlain("SaveLog Close");
    const std::lock_guard lock(mutex_);
    // Closing under the lock keeps the file from vanishing in the middle of another thread's
    // write.
    m_StreamWriter.reset();
}

void LogSaver::SaveLog(const Log::Entry& entry) {
    // Reporting a failed write logs an error, which can come back here through the subscription.
    // The flag stops that loop; being per thread, it does not silence the others.
    thread_local bool reportingFailure = false;
    if (reportingFailure) return;
    // Declared outside the try block so that the catch can quote the entry that was lost.
    std::string text;
    try {
        const std::lock_guard lock(mutex_);
        if (!m_StreamWriter) return;
        text = EntryText(entry);
        if (!text.empty()) Write(*m_StreamWriter, fmt::format("{:%H:%M:%S} {}\n", LocalNow(), text));
    } catch (const std::system_error& failure) {
        reportingFailure = true;
        Log::Error(" LogManager SaveLog Error: {} outLog:{}", failure.what(), text);
        reportingFailure = false;
    }
}

// The try covers the whole body. Failing to make the folder or open the file leaves m_StreamWriter
// empty, and the game runs on without a log file.
void LogSaver::OpenLogFile() try {
    std::filesystem::create_directories(m_LogRootPath);
    m_StreamWriter.reset(std::fopen((m_LogRootPath / m_LogFileName).c_str(), "wb"));
    if (!m_StreamWriter) ThrowLastError();
    // Unbuffered, so that a crash loses nothing.
    std::setbuf(m_StreamWriter.get(), nullptr);
    // The mark tells editors that the file is UTF-8, which the Chinese labels of the header need.
    Write(*m_StreamWriter, ByteOrderMark);
} catch (const std::system_error& failure) {
    m_StreamWriter.reset();
    Log::Error(" LogManager Create LogFile Error :{}", failure.what());
}

void LogSaver::CheckLogMaintain() const {
    if (m_nLogMaintainDay <= 0) return;
    // One day puts the cut-off 86400 seconds before now.
    const std::time_t cutOff = std::time(nullptr) - m_nLogMaintainDay * SecondsPerDay;
    std::error_code ignored;  // what cannot be deleted now is tried again by the next run
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(m_LogRootPath, ignored)) {
        // Tests for containing, not equality: ".log" also matches a file that ends in ".log2".
        const bool isLog = file.path().extension().string().find(m_LogExtension) != std::string::npos;
        if (isLog && file.is_regular_file(ignored) && WasMadeBefore(file, cutOff)) {
            std::filesystem::remove(file, ignored);
        }
    }
}

void LogSaver::AddSystemInfoInHead() {
    const DeviceFacts device = ReadDeviceFacts();
    // These lines pass through SaveLog as Info entries, so m_PrintLog decides whether their text
    // is written.
    const auto line = [this](std::string_view label, const auto& value) {
        SavePlain(fmt::format("{}{}", label, value));
    };
    SavePlain("====================== SystemInfo ====================");
    line("操作系统\t：", device.operatingSystem);
    line("设备类型\t：", device.type);
    line("设备名字\t：", device.name);
    line("处 理 器\t：", device.processor);
    line("内存大小\t：", device.memoryMb);
    line("显    卡\t：", device.graphicsName);
    line("显存大小\t：", device.graphicsMemoryMb);
    line("显卡版本\t：", device.graphicsVersion);
    line("显卡类型\t：", device.graphicsInterface);
    SavePlain("====================== Application ====================");
    line("游戏版本： ", Application::Version());
    line("当前平台： ", Application::Platform());
    line("设备UID\t：", device.uniqueId);
}

// Reads m_SpaceLine, so the caller must hold the mutex. An empty result means that the level is
// switched off.
std::string LogSaver::EntryText(const Log::Entry& entry) const {
    struct Style {
        std::string_view label;
        bool message;
        bool stackTrace;
    };
    // Levels other than Info and Warning count as Error.
    const Style style = entry.level == Log::Level::Info ? Style{"Log", m_PrintLog, m_PrintLogStackTrace}
                        : entry.level == Log::Level::Warning
                            ? Style{"Warning", m_PrintWarning, m_PrintWarningStackTrace}
                            : Style{"Error", m_PrintError, m_PrintErrorStackTrace};
    std::string text;
    if (style.message) text = fmt::format("{}[{}]:\t{}", m_SpaceLine, style.label, entry.message);
    // Independent of the message switch, so a trace may stand alone; the line break is added only
    // after a message.
    if (style.stackTrace) {
        if (!text.empty()) text += '\n';
        const std::string trace = entry.stackTrace.empty() ? StackTrace() : std::string(entry.stackTrace);
        text += fmt::format("{}[{}StackTrace]:\t{}", m_SpaceLine, style.label, trace);
    }
    return text;
}

}  // namespace Dunvark
