#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/geometry.h"

namespace engine {

// A picture known by its bare file name. The engine only knows its size; a backend that
// draws keeps its own pixel copy keyed by the texture, and drops it on a graphics restore.
class Texture {
public:
    Texture(std::string name, std::string path, int width, int height)
        : name_(std::move(name)), path_(std::move(path)), width_(width), height_(height) {}
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }

    // Backend-owned drawing data; the backend knows its concrete type.
    std::shared_ptr<void> backendData;

private:
    std::string name_;
    std::string path_;
    int width_;
    int height_;
};

using TexturePtr = std::shared_ptr<Texture>;

// Looks pictures up in the asset folder, in the current language's copy where the folder has
// one ("ko/NAME", "ja/NAME"). A missing or unreadable file yields no texture.
class TextureCache {
public:
    static TextureCache& instance();

    void setAssetFolder(const std::string& folder);
    const std::string& assetFolder() const { return folder_; }
    std::string pathFor(const std::string& name) const;

    TexturePtr get(const std::string& name);
    bool exists(const std::string& name);
    void release(const std::string& name);
    void releaseUnused();  // textures no sprite holds
    // The graphics context was recreated: backends rebuild their pixel data on next draw.
    void reloadAll();
    void clear();
    size_t size() const { return textures_.size(); }

    // Every picture name asked for since start (or since forgetRequests), found or not, so
    // tests can spot the missing ones.
    const std::unordered_map<std::string, bool>& requested() const { return requested_; }
    void forgetRequests() { requested_.clear(); }

private:
    // What a look at a picture's file found. Kept when unused textures are let go, so a
    // screen built again (a simulated battle after battle) reads no file; forgotten with the
    // texture on release and clear, whose callers may have changed the file.
    struct Probe {
        bool found = false;
        int width = 0;
        int height = 0;
    };
    Probe probe(const std::string& name);
    // "ko" or "ja" for the languages whose captioned pictures have their own copies.
    static const char* languageFolder();

    std::string folder_ = "assets";
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_map<std::string, Probe> probes_;
    std::unordered_map<std::string, bool> requested_;
};

// Reads width and height from a PNG file's IHDR chunk; false when it is not a PNG.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace engine
