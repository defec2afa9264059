#pragma once

#include <string>

// Whether `file` is the saved game at `savePath` or one of the files SQLite keeps beside it
// (its WAL, shared-memory index and journal): by device and inode where both exist, else by
// the path resolved through every link. No output, log or script may name one of them.
bool IsPartOfTheSave(const std::string& file, const std::string& savePath);
