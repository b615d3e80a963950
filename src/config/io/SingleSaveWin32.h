// The two ways a save writes a file on Windows, which the batch uses too.
#pragma once

#include <span>
#include <string>

#include "config/io/SysWin32.h"

namespace camtune::file_io {

// Writes over the existing file `target`: its identity, links, rights and
// attributes stay. A longer file is cut to the new length first. Opened for
// reading too, so that what reached it can be read back; a file the user may
// only write is checked by its length. `path` is the name the user gave.
WriteResult WriteInPlace(const std::string& path, const std::wstring& target, std::span<const std::uint8_t> bytes);

// Writes every byte into a file just made, flushes and closes it. Nothing
// of it is confirmed before this succeeds, and the file has no name a user
// reads yet: a failure is a plain one.
WriteResult FillNewFile(const std::string& path, Handle& file, std::span<const std::uint8_t> bytes);

}  // namespace camtune::file_io
