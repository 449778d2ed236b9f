/*
 * Carries out the save-file operations that need no template. Each catches std::runtime_error from
 * the store and logs the action with its message, so the caller carries on; other exception types
 * pass through.
 */
#include "Game/Save/SaveTool.h"

#include "Engine/Core/Log.h"

namespace Dunvark {

bool SaveTool::HasKey(std::string_view key, std::string_view slot) {
    try {
        return Saves().HasKey(FilePath(slot), key);
    } catch (const std::runtime_error& error) {
        LogFailure(fmt::format("查询是否有目标key为:{}，路径为{}", key, FilePath(slot)), error);
        return false;
    }
}

void SaveTool::DeleteKey(std::string_view key, std::string_view slot) {
    try {
        Saves().DeleteKey(FilePath(slot), key);
    } catch (const std::runtime_error& error) {
        LogFailure(fmt::format("删除目标key为:{}，路径为{}", key, FilePath(slot)), error);
    }
}

void SaveTool::DeletePath() {
    // Must stay equal to the folder part of SavePath, or the saves would not be in the folder
    // deleted.
    const std::string folder = fmt::format("SaveFile{0}", SaveFileMark);
    try {
        Saves().DeleteFolder(folder);
    } catch (const std::runtime_error& error) {
        LogFailure("删除目标路径" + folder, error);
    }
}

// Slot "A" gives "SaveFile1/Player1_SlotA.es3" with the present marks.
std::string SaveTool::FilePath(std::string_view slot) { return fmt::format(SavePath, SaveFileMark, PlayerMark, slot); }

void SaveTool::LogFailure(std::string_view action, const std::exception& error) {
    Log::Error("{}出错：{}", action, error.what());
}

}  // namespace Dunvark
