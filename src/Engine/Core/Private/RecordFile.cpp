/*
 * Keeps the records of one JSON file in memory and in step with the disk. Each public call
 * compares the file's stamp with the last one seen and parses again only after a change, which
 * also drops the decoded records. Changes are made to a copy under the folder's lock, written to a
 * sibling file and renamed over the old one. A failed read or decode marks the file, and the next
 * write then keeps the old content under another name.
 */
#include "Engine/Core/Private/RecordFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Private/OpenFile.h"

namespace Dunvark {
namespace {

namespace fs = std::filesystem;

/// Keeps a second running game from writing between this one's read and its rename.
class FolderLock {
public:
    // The lock is on the folder because each rename puts a new file at the path, and a lock on the
    // old file would no longer keep anyone out.
    explicit FolderLock(const fs::path& path) : folder_(path, O_RDONLY | O_DIRECTORY) { folder_.Lock(); }

    /// Makes the renames in the folder last.
    void Sync() { folder_.Sync(); }

private:
    OpenFile folder_;
};

}  // namespace

const std::any* RecordFile::Load(std::string_view key, const std::type_info& type, Decoder decode) {
    Refresh();
    // A record last decoded as another type is decoded afresh and takes the old one's place.
    if (const auto kept = decoded_.find(key); kept != decoded_.end() && kept->second.type() == type) {
        return &kept->second;
    }
    const Value* record = records_.Find(key);
    if (!record || record->IsNull()) return nullptr;
    try {
        return &decoded_.insert_or_assign(std::string(key), decode(*record)).first->second;
    } catch (const DataError& error) {
        mustSetAside_ = true;
        throw DataError(fmt::format("{}: {}", path_.string(), error.InField(key).what()));
    }
}

void RecordFile::Save(std::string_view key, Value record, Decoder decode) {
    fs::create_directories(path_.parent_path());
    FolderLock folder(path_.parent_path());
    // Read under the lock, so that records another process has just saved are carried over.
    Value records = RecordsToKeep(key, decode);
    records.Set(key, std::move(record));
    // An equal record costs no write, but a marked file is replaced even then.
    if (!mustSetAside_ && records == records_) return;
    Replace(records);
    folder.Sync();
}

bool RecordFile::Has(std::string_view key) {
    Refresh();
    return records_.Find(key) != nullptr;
}

void RecordFile::Delete(std::string_view key) {
    // With no file there is no record, so the lock below is not tried on a folder that may not
    // exist.
    if (!Has(key)) return;
    FolderLock folder(path_.parent_path());
    // The file may have changed between the check above and getting the lock.
    Refresh();
    Value records = records_;
    records.Erase(key);
    Replace(records);
    folder.Sync();
}

std::optional<RecordFile::Stamp> RecordFile::ReadStamp() const {
    struct stat status;
    if (stat(path_.c_str(), &status) != 0) {
        const int code = errno;
        // A file that does not exist is a normal state and stands for no records.
        if (code == ENOENT) return std::nullopt;
        throw std::system_error(code, std::generic_category(), "cannot examine " + path_.string());
    }
    return Stamp{static_cast<int64_t>(status.st_ino),
                 status.st_size,
                 status.st_mtim.tv_sec,
                 status.st_mtim.tv_nsec,
                 status.st_ctim.tv_sec,
                 status.st_ctim.tv_nsec};
}

void RecordFile::Refresh() {
    try {
        const std::optional<Stamp> stamp = ReadStamp();
        if (stamp == stamp_) return;
        Forget();
        if (stamp) records_ = std::move(Value::Parse(OpenFile(path_, O_RDONLY).ReadAll()).AsObject());
        // Set last, so that a failed parse leaves no stamp and the next call tries again. As it
        // was taken before the read, a change in between shows up as a difference next time.
        stamp_ = stamp;
    } catch (const DataError& error) {
        mustSetAside_ = true;
        throw DataError(fmt::format("{}: {}", path_.string(), error.what()));
    } catch (const std::system_error&) {
        mustSetAside_ = true;
        throw;
    }
}

void RecordFile::Forget() {
    stamp_.reset();
    records_ = Value::Object{};
    decoded_.clear();
}

/// Whatever can still be read. Damage does not stop a save; it has the old file set aside.
Value RecordFile::RecordsToKeep(std::string_view replacedKey, Decoder decode) {
    try {
        Refresh();
        // The result is dropped: this only finds out whether the record about to be overwritten is
        // readable. Other records are carried over undecoded.
        if (const Value* replaced = records_.Find(replacedKey)) decode(*replaced);
    } catch (const std::runtime_error&) {
        mustSetAside_ = true;
    }
    return records_;
}

void RecordFile::Replace(const Value& records) {
    const fs::path sibling = path_.string() + ".tmp";
    try {
        OpenFile file(sibling, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(records.Dump() + '\n');
        // The content must be on the disk before the rename, or a crash could leave the final name
        // on an incomplete file.
        file.Sync();
        // Done only once the new file is complete, so a failed write leaves the old one where it
        // was.
        if (mustSetAside_ && fs::exists(path_)) SetAside();
        fs::rename(sibling, path_);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(sibling, ignored);
        throw;
    }
    // Reached only after the rename; a failure keeps the mark for the next attempt.
    mustSetAside_ = false;
    Forget();
}

void RecordFile::SetAside() {
    fs::path aside;
    // Takes the first free number: if `.unreadable-1` exists, the name ends in 2.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.unreadable-{}", path_.string(), number);
    }
    // A second name leaves the file's good records in place until the rename; not every file system offers one.
    std::error_code linkFailure;
    fs::create_hard_link(path_, aside, linkFailure);
    if (linkFailure) fs::rename(path_, aside);
    Log::Warning("The unreadable save file is kept as {}", aside.string());
}

}  // namespace Dunvark
