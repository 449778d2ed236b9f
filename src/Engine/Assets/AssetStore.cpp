/*
 * Turns a kind and a path into a shared, cached asset. Load and Require both go through Fetch,
 * which keeps one entry per kind and path with either the asset or the text of its failure; they
 * differ in how they report that failure. Values written in place have a cache of their own, keyed
 * by their dumped text. A missing file leaves no entry and is looked for again at the next
 * request, while a broken one is not read again.
 */
#include "Engine/Assets/AssetStore.h"

#include <fstream>
#include <set>

#include "Engine/Assets/AssetRoots.h"
#include "Engine/Core/Log.h"

namespace Dunvark {
namespace {

namespace fs = std::filesystem;

// Compares whole components: `a..b` passes, `a/../b` does not, although it would end up below the
// root.
bool StaysBelowRoot(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

std::string FileName(std::string_view path, std::string_view extension) { return std::string(path).append(extension); }

DataError Missing(std::string_view path, std::string_view extension) {
    return DataError(fmt::format("there is no asset {}{}", path, extension));
}

// Names are relative to their root, so a file present in two roots is listed once.
std::set<std::string> ListFiles(const std::vector<fs::path>& roots) {
    std::set<std::string> names;
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root)) continue;
        for (const auto& item : fs::recursive_directory_iterator(root)) {
            if (item.is_regular_file()) names.insert(item.path().lexically_relative(root).generic_string());
        }
    }
    return names;
}

}  // namespace

AssetStore::AssetStore(std::vector<fs::path> roots) : roots_(std::move(roots)) {
    if (roots_.empty()) roots_.push_back(DefaultAssetRoot());
}

AssetRef<void> AssetStore::Load(const AssetKind& kind, std::string_view path) {
    Entry* entry = Fetch(kind, path);
    if (!entry) return nullptr;
    if (!entry->asset && !std::exchange(entry->logged, true)) Log::Error("{}", entry->error);
    return entry->asset;
}

AssetRef<void> AssetStore::Require(const AssetKind& kind, std::string_view path) {
    const Entry* entry = Fetch(kind, path);
    if (!entry) throw Missing(path, kind.extension);
    if (!entry->asset) throw DataError(entry->error);
    return entry->asset;
}

AssetRef<void> AssetStore::RequireInPlace(const AssetKind& kind, const Value& value) {
    const AssetFile file{.bytes = value.Dump()};
    // If the load throws, the slot stays null and the next request tries again. The reference
    // survives nested loads because std::map does not move its nodes.
    AssetRef<void>& asset = inPlace_[&kind][file.bytes];
    if (!asset) asset = kind.load(file);
    return asset;
}

AssetStore::Entry* AssetStore::Fetch(const AssetKind& kind, std::string_view path) {
    auto& entries = entries_[&kind];
    if (const auto found = entries.find(path); found != entries.end()) return &found->second;

    const std::string name = FileName(path, kind.extension);
    // A path that leaves the roots goes on to Read, whose error is then kept in the entry; only a
    // file that is not found ends here.
    if (StaysBelowRoot(name) && !Locate(name)) return nullptr;

    // Whoever asks for the asset while it loads finds this error.
    Entry& entry = entries[std::string(path)];
    // Loading may add more entries to this same map; `entry` stays valid because map nodes keep
    // their address.
    entry.error = name + " depends on itself";
    try {
        entry.asset = kind.load(Read(path, kind.extension));
        // A loader may also fail by returning null, without a reason of its own.
        entry.error = entry.asset ? "" : name + " could not be loaded";
    } catch (const std::exception& error) {
        // Loaders may or may not put the file name first; this adds it only where needed, to avoid
        // "Hit.ogg: Hit.ogg: ...".
        const std::string_view reason = error.what();
        entry.error = reason.starts_with(name + ":") ? std::string(reason) : fmt::format("{}: {}", name, reason);
    }
    return &entry;
}

void AssetStore::UnloadUnused() {
    // A count of 1 is the cache's own reference. Failed entries hold null and so do not match.
    const auto unused = [](const AssetRef<void>& asset) { return asset && asset.use_count() == 1; };
    // An asset that held another lets it go, so the sweep runs until nothing more is freed.
    for (bool freed = true; freed;) {
        freed = false;
        for (auto& [kind, entries] : entries_) {
            freed |= std::erase_if(entries, [&](const auto& entry) { return unused(entry.second.asset); }) > 0;
        }
        for (auto& [kind, assets] : inPlace_) {
            freed |= std::erase_if(assets, [&](const auto& entry) { return unused(entry.second); }) > 0;
        }
    }
}

std::optional<fs::path> AssetStore::Locate(const std::string& name) const {
    for (const fs::path& root : roots_) {
        // With an error code, a path that cannot be examined counts as not found here instead of
        // throwing.
        std::error_code ignored;
        if (fs::is_regular_file(root / name, ignored)) return root / name;
    }
    return std::nullopt;
}

AssetFile AssetStore::Read(std::string_view path, std::string_view extension) const {
    AssetFile file{std::string(path), FileName(path, extension)};
    if (!StaysBelowRoot(file.name)) throw DataError(file.name + ": the path leaves the asset folders");
    const auto location = Locate(file.name);
    if (!location) throw Missing(path, extension);

    // The buffer gets its full size first, so that one read fills it; if the file yields fewer
    // bytes, the stream fails and this throws.
    file.bytes.resize(fs::file_size(*location));
    std::ifstream stream(*location, std::ios::binary);
    if (!stream.read(file.bytes.data(), std::ssize(file.bytes))) throw DataError(file.name + ": cannot be read");
    return file;
}

std::vector<std::string> AssetStore::LoadEverything() {
    std::vector<std::string> errors;
    for (const std::string& name : ListFiles(roots_)) {
        try {
            const AssetKind* kind = FindAssetKind(name);
            if (!kind) throw DataError(name + ": no kind of asset has this extension");
            // Fetch appends the extension again, so `Sounds/Hit.ogg` is asked for as `Sounds/Hit`.
            Require(*kind, name.substr(0, name.size() - kind->extension.size()));
        } catch (const DataError& error) {
            errors.emplace_back(error.what());
        }
    }
    return errors;
}

}  // namespace Dunvark
