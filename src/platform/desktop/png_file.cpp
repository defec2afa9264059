/*
 * Encodes a surface as PNG through an SDL stream whose callbacks append to a string, then hands
 * the finished bytes to the file writer, so a failed encoding never touches the target path.
 */
#include "platform/desktop/png_file.h"

#include <SDL_image.h>

#include "platform/store/output_file.h"

namespace desktop {
namespace {

std::string& bytesOf(SDL_RWops* ops) {
    return *static_cast<std::string*>(ops->hidden.unknown.data1);
}

size_t appendBytes(SDL_RWops* ops, const void* data, size_t size, size_t count) {
    bytesOf(ops).append(static_cast<const char*>(data), size * count);
    return count;
}

// The encoder only ever asks where it is; the memory grows at the end.
Sint64 whereAmI(SDL_RWops* ops, Sint64 offset, int whence) {
    if (offset != 0 || (whence != RW_SEEK_CUR && whence != RW_SEEK_END)) return -1;
    return static_cast<Sint64>(bytesOf(ops).size());
}

int closeMemory(SDL_RWops* ops) {
    SDL_FreeRW(ops);
    return 0;
}

}  // namespace

bool writePngFile(SDL_Surface* surface, const std::string& path, std::string& error) {
    std::string bytes;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) {
        error = "cannot write " + path + ": out of memory";
        return false;
    }
    sink->type = SDL_RWOPS_UNKNOWN;
    // The stream only borrows the string: closing it frees the SDL_RWops and leaves the bytes in
    // place for the write below.
    sink->hidden.unknown.data1 = &bytes;
    sink->write = appendBytes;
    sink->seek = whereAmI;
    sink->close = closeMemory;
    // The final 1 makes SDL_image close the stream, on failure too, so freeing it here as well
    // would be a double free.
    if (IMG_SavePNG_RW(surface, sink, 1) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    const std::string failure = storage::writeWholeFile(path, bytes, 0644);
    if (!failure.empty()) {
        error = "cannot write " + path + ": " + failure;
        return false;
    }
    return true;
}

}  // namespace desktop
