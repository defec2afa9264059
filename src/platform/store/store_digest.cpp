/*
 * Hashes a saved game into one fixed-length text by feeding every key and value through a running
 * FNV-1a hash, with counts and lengths ahead of the data they describe.
 */
#include "platform/store/store_digest.h"

#include <cstdint>
#include <cstdio>

namespace storage {
namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

class Fnv1a {
public:
    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= kFnvPrime;
        }
    }
    // Goes in as eight bytes, lowest first, whatever the machine's byte order: 258 adds 2, 1, then
    // six zeros.
    void addNumber(uint64_t number) {
        for (int shift = 0; shift < 64; shift += 8) {
            const auto byte = static_cast<unsigned char>(number >> shift);
            add(&byte, 1);
        }
    }
    void addText(const std::string& text) {
        addNumber(text.size());
        add(text.data(), text.size());
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = kFnvOffset;
};

}  // namespace

std::string contentsDigest(const std::map<std::string, SettingsStore::Value>& values) {
    Fnv1a hash;
    hash.addNumber(values.size());
    for (const auto& [key, value] : values) {
        hash.addText(key);
        if (const int* number = std::get_if<int>(&value)) {
            hash.add("i", 1);
            // Widening through int64_t keeps the sign, so -1 goes in as eight 0xff bytes.
            hash.addNumber(static_cast<uint64_t>(static_cast<int64_t>(*number)));
        } else {
            hash.add("s", 1);
            hash.addText(std::get<std::string>(value));
        }
    }
    // Sixteen hex digits and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.value()));
    return text;
}

}  // namespace storage
