/*
 * Reads and writes typed values by key, in a file chosen by slot. The overloads that take SaveKeys
 * and SaveSlots turn both into text and call the string overloads, which build the path, use the
 * store and turn a std::runtime_error into a log entry. Load and Save report such a failure
 * through their results.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/KeyValueStore.h"

namespace Dunvark {

// The text that EnumName gives for a value is its key in the file, so changing that text cuts off
// data saved before.
enum class SaveKeys { PlayerData, Setting, HasConfirmPrivateInfo };
ENUM_NAMES(SaveKeys, PlayerData, Setting, HasConfirmPrivateInfo);

enum class SaveSlots { None };
ENUM_NAMES(SaveSlots, None);

/// The save file. A failure is logged, never thrown.
class SaveTool {
public:
    static constexpr std::string_view SavePath = "SaveFile{0}/Player{1}_Slot{2}.es3";
    static constexpr std::string_view SaveFileMark = "1";
    static constexpr std::string_view PlayerMark = "1";

    /// `defaultValue` when nothing is stored; empty when the file cannot be read.
    template <class T>
    static std::optional<T> Load(std::string_view key, std::optional<T> defaultValue, std::string_view slot) {
        try {
            std::optional<T> stored = Saves().Load<T>(FilePath(slot), key);
            // A caller that passes no default gets an empty result both for a missing key and for
            // a failed read.
            return stored ? std::move(stored) : std::move(defaultValue);
        } catch (const std::runtime_error& error) {
            LogFailure("加载文件", error);
            // The default is left out on purpose of the failure path: a caller that gave one can
            // tell a failed read from a missing key.
            return std::nullopt;
        }
    }

    /// False when the value could not be stored.
    template <class T>
    static bool Save(std::string_view key, const T& value, std::string_view slot) {
        try {
            Saves().Save(FilePath(slot), key, value);
            return true;
        } catch (const std::runtime_error& error) {
            LogFailure("保存文件", error);
            return false;
        }
    }

    static bool HasKey(std::string_view key, std::string_view slot);
    static void DeleteKey(std::string_view key, std::string_view slot);
    /// Deletes the save folder with everything in it.
    static void DeletePath();

    template <class T>
    static std::optional<T> Load(SaveKeys key, std::optional<T> defaultValue = {}, SaveSlots slot = SaveSlots::None) {
        // The argument types pick the string overload here, so this doesn't call itself.
        return Load<T>(EnumName(key), std::move(defaultValue), SlotText(slot));
    }
    template <class T>
    static bool Save(SaveKeys key, const T& value, SaveSlots slot = SaveSlots::None) {
        return Save(EnumName(key), value, SlotText(slot));
    }
    static bool HasKey(SaveKeys key, SaveSlots slot = SaveSlots::None) { return HasKey(EnumName(key), SlotText(slot)); }
    static void DeleteKey(SaveKeys key, SaveSlots slot = SaveSlots::None) { DeleteKey(EnumName(key), SlotText(slot)); }

private:
    static std::string_view SlotText(SaveSlots slot) { return slot == SaveSlots::None ? "" : EnumName(slot); }
    static std::string FilePath(std::string_view slot);
    static void LogFailure(std::string_view action, const std::exception& error);
};

}  // namespace Dunvark
