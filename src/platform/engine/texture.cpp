/*
 * Turns picture names into shared textures, taking only the size from each PNG header and decoding
 * no pixels. A lookup tries the finished textures, then the remembered file probes, and reads the
 * disk only when both miss. Failed probes are remembered too, so a picture added later stays
 * missing until release, clear or setAssetFolder forgets it.
 */
#include "platform/engine/texture.h"

#include <array>
#include <cstring>
#include <fstream>

#include "platform/engine/services.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache* cache = new TextureCache();
    return *cache;
}

void TextureCache::setAssetFolder(const std::string& folder) {
    folder_ = folder;
    textures_.clear();
    probes_.clear();
}

std::string TextureCache::pathFor(const std::string& name) const {
    if (folder_.empty()) return name;
    return folder_ + "/" + name;
}

const char* TextureCache::languageFolder() {
    switch (language()) {
        case Language::Korean:
            return "ko";
        case Language::Japanese:
            return "ja";
        case Language::English:
            break;
    }
    return nullptr;
}

TexturePtr TextureCache::get(const std::string& name) {
    if (name.empty()) return nullptr;
    // A picture with words has a copy per language in a folder of that language's name; one
    // without words has only the shared file. The texture keeps the name it was asked by.
    const char* variant = languageFolder();
    std::string variantName = variant ? std::string(variant) + "/" + name : std::string();
    // The key stays the language name even when the shared file is used: under Korean, "a.png"
    // without a copy in "ko" is stored as "ko/a.png", so the next request hits at once. Under
    // English the same file gets its own entry, "a.png".
    const std::string& key = variant ? variantName : name;
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    std::string file = variant ? variantName : name;
    Probe p = probe(file);
    if (!p.found && variant) {
        file = name;
        p = probe(file);
    }
    requested_[name] = p.found;
    if (!p.found) return nullptr;
    auto texture = std::make_shared<Texture>(name, pathFor(file), p.width, p.height);
    textures_.emplace(key, texture);
    return texture;
}

TextureCache::Probe TextureCache::probe(const std::string& name) {
    auto it = probes_.find(name);
    if (it != probes_.end()) return it->second;
    Probe p;
    p.found = readPngSize(pathFor(name), p.width, p.height);
    probes_.emplace(name, p);
    return p;
}

bool TextureCache::exists(const std::string& name) {
    return get(name) != nullptr;
}

void TextureCache::release(const std::string& name) {
    // Both names go, because a lookup that fell back leaves its texture under the language name
    // and a probe under each.
    textures_.erase(name);
    probes_.erase(name);
    if (const char* variant = languageFolder()) {
        const std::string variantName = std::string(variant) + "/" + name;
        textures_.erase(variantName);
        probes_.erase(variantName);
    }
}

void TextureCache::releaseUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference.
        if (it->second.use_count() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::reloadAll() {
    for (auto& [name, texture] : textures_) texture->backendData.reset();
}

void TextureCache::clear() {
    textures_.clear();
    probes_.clear();
}

bool readPngSize(const std::string& path, int& width, int& height) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    if (in.gcount() != std::streamsize(head.size())) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature fills bytes 0 to 7; the first chunk's type sits at 12, its width at 16 and
    // height at 20, so 24 bytes suffice.
    if (std::memcmp(head.data(), signature, 8) != 0 ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return false;
    // Big-endian: bytes 0, 0, 1, 44 give 256 + 44 = 300.
    auto be32 = [&](int at) {
        return (uint32_t(head[size_t(at)]) << 24) | (uint32_t(head[size_t(at) + 1]) << 16) |
               (uint32_t(head[size_t(at) + 2]) << 8) | uint32_t(head[size_t(at) + 3]);
    };
    uint32_t w = be32(16), h = be32(20);
    // The limits keep the casts to int exact. The outputs are written only on success, so a failed
    // probe keeps its zeros.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = int(w);
    height = int(h);
    return true;
}

}  // namespace engine
