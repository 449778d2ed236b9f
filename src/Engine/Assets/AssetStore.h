#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/AssetKind.h"
#include "Engine/Assets/AssetRequest.h"

namespace Dunvark {

/// Finds assets below its roots and keeps each one that it has loaded. A path has no extension: the type
/// asked for supplies it (see AssetKind.h).
class AssetStore {
public:
    /// The first root that has a file wins; with no roots, the game's own assets are used.
    explicit AssetStore(std::vector<std::filesystem::path> roots);

    /// Null when there is no such file, or when it is broken, which is logged once.
    template <class T>
    AssetRef<T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Load(KindOf<T>, path));
    }

    /// Throws DataError where Load gives null. Assets load one another with this.
    template <class T>
    AssetRef<T> Require(std::string_view path) {
        return std::static_pointer_cast<const T>(Require(KindOf<T>, path));
    }

    /// Loads a value as if it were a file. Equal values give the same asset. Throws DataError.
    template <class T>
    AssetRef<T> RequireInPlace(const Value& value) {
        return std::static_pointer_cast<const T>(RequireInPlace(KindOf<T>, value));
    }

    template <class T>
    AssetRequest<T> LoadAsync(std::string_view path) {
        return AssetRequest<T>(Load<T>(path));
    }

    /// Loads every file below the roots as the registered kind that its extension names. Returns a message
    /// for each that is broken or of no known kind.
    [[nodiscard]] std::vector<std::string> LoadEverything();

    /// Forgets every loaded asset that nothing else holds, so that its memory is freed and a later load reads its file
    /// again. Failures stay known.
    void UnloadUnused();

    /// Reads a file, uncached. Throws DataError when it is missing.
    AssetFile Read(std::string_view path, std::string_view extension) const;

private:
    struct Entry {
        AssetRef<void> asset;
        std::string error;
        bool logged = false;
    };

    AssetRef<void> Load(const AssetKind& kind, std::string_view path);
    AssetRef<void> Require(const AssetKind& kind, std::string_view path);
    AssetRef<void> RequireInPlace(const AssetKind& kind, const Value& value);
    /// Loads on first use; null when the file is missing.
    Entry* Fetch(const AssetKind& kind, std::string_view path);
    std::optional<std::filesystem::path> Locate(const std::string& name) const;

    std::vector<std::filesystem::path> roots_;
    std::map<const AssetKind*, std::map<std::string, Entry, std::less<>>> entries_;
    std::map<const AssetKind*, std::map<std::string, AssetRef<void>>> inPlace_;  ///< by their text
};

/// The running engine's assets.
AssetStore& Assets();

template <class T>
AssetRef<T> BuildDataAsset(Value fields, FieldContext& context) {
    auto asset = std::make_shared<T>();
    if (const Value* base = fields.Find("base")) {
        *asset = *Assets().Require<T>(base->AsString());
        fields.Erase("base");
    }
    ReadFields(*asset, fields, context);
    if constexpr (requires { asset->OnLoaded(); }) asset->OnLoaded();
    return asset;
}

/// A path or null; for a data asset or a type with `MayBeWrittenInPlace`, also an object that holds it in place.
template <class T>
struct Codec<AssetRef<T>> {
    static void Read(AssetRef<T>& asset, const Value& value, FieldContext& context) {
        if constexpr (!LoadsItself<T>) {
            if (value.IsObject()) {
                asset = BuildDataAsset<T>(value, context);
                return;
            }
        } else if constexpr (requires { T::MayBeWrittenInPlace; }) {
            if (value.IsObject()) {
                asset = Assets().RequireInPlace<T>(value);
                return;
            }
        }
        asset = value.IsNull() ? nullptr : Assets().Require<T>(value.AsString());
    }
};

}  // namespace Dunvark
