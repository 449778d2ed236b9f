#pragma once

#include <string_view>

#include "Engine/Assets/AssetFieldContext.h"
#include "Engine/Assets/AssetFile.h"
#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Fields.h"

namespace Dunvark {

/// An asset type has `static constexpr std::string_view Extension` and is one of two sorts. Either it has
/// `static std::shared_ptr<T> Load(const AssetFile&)`, or it is a data asset: strict JSON read through
/// `DeclareFields`, with an optional `void OnLoaded()` that checks or prepares it and may throw. A data
/// asset that names a "base" starts as a copy of that loaded asset, so OnLoaded must bear running again.
template <class T>
concept LoadsItself = requires(const AssetFile& file) {
    T::Load(file);
};

/// What the store needs to know of an asset type.
struct AssetKind {
    std::string_view extension;
    AssetRef<void> (*load)(const AssetFile& file);
};

template <class T>
AssetRef<T> BuildDataAsset(Value fields, FieldContext& context);

template <class T>
AssetRef<void> BuildAsset(const AssetFile& file) {
    if constexpr (LoadsItself<T>) {
        return T::Load(file);
    } else {
        AssetFieldContext context;
        return BuildDataAsset<T>(file.Parse(), context);
    }
}

template <class T>
inline constexpr AssetKind KindOf{T::Extension, &BuildAsset<T>};

bool RegisterAssetKind(const AssetKind& kind);
/// The registered kind with the longest extension that ends `fileName`, or null.
const AssetKind* FindAssetKind(std::string_view fileName);

}  // namespace Dunvark

/// Put in the type's source, so that AssetStore::LoadEverything knows its files.
#define REGISTER_ASSET(Type) \
    [[maybe_unused]] static const bool registeredAsset##Type = ::Dunvark::RegisterAssetKind(::Dunvark::KindOf<Type>)
