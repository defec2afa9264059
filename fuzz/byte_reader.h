#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Takes values off the front of a fuzz input. An input that runs out reads zeros, so every
// input, however short, plays the whole target.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return used_ >= size_; }

    uint8_t byte() { return empty() ? 0 : data_[used_++]; }

    // sizeof(T) bytes, least significant first.
    template <typename T>
    T whole() {
        uint64_t bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i) bits |= uint64_t{byte()} << (8 * i);
        T value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    double real() { return whole<double>(); }

    // A length byte (held to `maxLength`), then that many bytes.
    std::string text(size_t maxLength) {
        const size_t wanted = byte() % (maxLength + 1);
        const size_t length = std::min(wanted, size_ - std::min(used_, size_));
        std::string out(reinterpret_cast<const char*>(data_) + used_, length);
        used_ += length;
        return out;
    }

    std::string_view rest() {
        if (empty()) return {};
        std::string_view out(reinterpret_cast<const char*>(data_) + used_, size_ - used_);
        used_ = size_;
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t used_ = 0;
};
