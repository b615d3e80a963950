// The removal of what killed saves left in a folder: their hidden temporaries
// and a batch's hidden folder, told from those of a live writer by a lock.
#pragma once

namespace camtune::file_io {

// Removes this user's temporaries (and a batch's hidden folder) of writers
// that were killed: a series whose marker nobody holds locked, a temporary
// without a marker that nobody holds locked, or one older than any save takes.
void RemoveStaleTemporaries(int folder);

// Removes a hidden folder a batch gathered its files in, with the files. Only
// what is in it is removed: it holds nothing but the batch's files.
void RemoveHiddenFolder(int parent, const char* name);

}  // namespace camtune::file_io
