#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Copies the log into a file of its own in the data folder, and deletes the old ones.
class LogSaver final : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;
    void OnDestroy() override;

    /// Writes one entry. Any thread may call it.
    void SaveLog(const Log::Entry& entry);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void OpenLogFile();
    void CheckLogMaintain() const;
    void AddSystemInfoInHead();
    void SavePlain(std::string_view message) { SaveLog({Log::Level::Info, message}); }
    std::string EntryText(const Log::Entry& entry) const;

    bool m_UseApplicationlog = true;
    bool m_PrintLog = true;
    bool m_PrintWarning = true;
    bool m_PrintError = true;
    bool m_PrintLogStackTrace = false;
    bool m_PrintWarningStackTrace = false;
    bool m_PrintErrorStackTrace = true;
    std::string m_FolderName = "Logs~";
    std::string m_LogFileHeadName = "Log";
    std::string m_LogExtension = ".log";
    int m_nLogMaintainDay = 1;   ///< 0 or less keeps every file
    std::string m_SpaceLineStr;  ///< a line before each entry after the header

    std::filesystem::path m_LogRootPath;
    std::string m_LogFileName;
    std::mutex mutex_;  ///< guards the next two
    std::string m_SpaceLine;
    std::unique_ptr<std::FILE, FileCloser> m_StreamWriter;
    Log::Subscription subscription_;  ///< last, so that it ends first
};

}  // namespace Dunvark
