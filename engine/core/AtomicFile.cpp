/*
 * Replaces a file by way of a temporary one: write and flush the temporary file, rename it over
 * the target, then flush the folder. The order matters, since a rename before the flush could
 * leave the new name pointing at data not yet on the disk. Each step reports failure as false plus
 * a text built from errno, and the first failure ends the sequence.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tavrin {
namespace {

std::string Describe(const char* step, const std::string& path, int err) {
    return std::string(step) + " " + path + ": " + std::generic_category().message(err);
}

// Returns 0 or the errno of the failed call.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // A signal arrived before any byte was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        // Without this a write that makes no progress would loop forever.
        if (n == 0) return EIO;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

bool WriteAndSync(const std::string& tmpPath, std::string_view bytes, std::string& error) {
    const int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Describe("cannot open", tmpPath, errno);
        return false;
    }
    int err = WriteAll(fd, bytes);
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    // Closes even after a failure, but keeps the earlier error, which is the cause worth
    // reporting.
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0) return true;
    error = Describe("cannot write", tmpPath, err);
    ::unlink(tmpPath.c_str());
    return false;
}

// Makes the rename itself durable. File systems that cannot sync a folder (EINVAL) have nothing to flush.
bool SyncFolder(const std::string& path, std::string& error) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "save.dat" has no parent part, so its folder is the working directory.
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("cannot open folder", folder, errno);
        return false;
    }
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    // Saved before close, which may overwrite errno.
    const int err = errno;
    ::close(fd);
    if (!ok) error = Describe("cannot flush folder", folder, err);
    return ok;
}
}  // namespace

bool WriteFileAtomic(const std::string& path, const std::string& tmpPath, std::string_view bytes, std::string& error) {
    if (!WriteAndSync(tmpPath, bytes, error)) return false;
    if (::rename(tmpPath.c_str(), path.c_str()) != 0) {
        error = Describe("cannot replace", path, errno);
        return false;
    }
    // If this step fails the result is false although path already holds the new bytes.
    return SyncFolder(path, error);
}

}  // namespace tavrin
