#pragma once

#include <string>
#include <string_view>

// Writes `contents` to the file `path` names, whole or not at all: into a new file beside it,
// flushed to the disk, then renamed over it, so that a full disk or a failed write leaves the
// old file as it was. A link is followed and kept; what the path names must be a regular file or
// nothing: a device, a named pipe, a socket or a folder is refused and left alone.
//
// Returns why it could not, in one line ("No space left on device"); empty on success.
std::string writeWholeFile(const std::string& path, std::string_view contents);
