// The two ways a save writes one file, shared by the single save and the batch.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "config/io/FileIo.h"

namespace camtune::file_io {

// Writes over the existing file `target` (`path` as the user named it): its
// inode, links, owner and group stay. A longer file is cut to the record's
// length first, then the record goes out in one write: a save killed on the
// way leaves the whole old record or the whole new one at the start.
WriteResult WriteInPlace(const std::string& path, const std::string& target, std::span<const std::uint8_t> bytes);

}  // namespace camtune::file_io
