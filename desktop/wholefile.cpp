#include "wholefile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The C library's text for an error, in English as the program's other lines are, whatever the
// user's locale.
std::string cause(int error) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (c == static_cast<locale_t>(nullptr))
        return "error " + std::to_string(error);
    return strerror_l(error, c);
}

// What kind of thing other than a regular file `mode` says it is; empty for a regular file.
std::string notRegular(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return "a folder, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device, not a regular file";
    if (S_ISFIFO(mode))
        return "a named pipe, not a regular file";
    if (S_ISSOCK(mode))
        return "a socket, not a regular file";
    return "not a regular file";
}

// The file the path names, links followed, so that the link survives the rename; the path itself
// when there is nothing there yet.
std::string target(const std::string& path) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) != nullptr)
        return resolved;
    return path;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file beside `path` that no one else has; -1 with errno set when none can be made. Made
// with the mode a new file gets (0666 less the umask).
int newFileBeside(const std::string& path, std::string& name) {
    static std::atomic<unsigned> counter{0};
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "." + base + "." + std::to_string(getpid()) + "." +
               std::to_string(counter++) + ".part";
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Keeps the first error of a sequence of steps.
class FirstError {
public:
    void check(bool ok) {
        if (!ok && error_ == 0)
            error_ = errno;
    }
    int error() const { return error_; }

private:
    int error_ = 0;
};

} // namespace

std::string writeWholeFile(const std::string& path, std::string_view contents) {
    const std::string file = target(path);
    struct stat old {};
    const bool exists = stat(file.c_str(), &old) == 0;
    if (exists) {
        if (const std::string what = notRegular(old.st_mode); !what.empty())
            return what;
    } else if (errno != ENOENT) {
        return cause(errno);
    }

    std::string part;
    const int fd = newFileBeside(file, part);
    if (fd < 0)
        return cause(errno);
    FirstError failed;
    // The old file's permissions carry over to the new one.
    if (exists)
        failed.check(fchmod(fd, old.st_mode & 07777) == 0);
    for (std::size_t done = 0; failed.error() == 0 && done < contents.size();) {
        const ssize_t n = write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO; // no progress and no reason: not to loop for ever
        failed.check(n > 0);
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    // Some file systems report a full disk only here.
    if (failed.error() == 0)
        failed.check(fsync(fd) == 0);
    failed.check(close(fd) == 0);
    if (failed.error() == 0)
        failed.check(std::rename(part.c_str(), file.c_str()) == 0);
    if (failed.error() != 0) {
        unlink(part.c_str());
        return cause(failed.error());
    }
    // The rename itself on the disk; the file is already whole either way.
    const int folder = open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return {};
}
