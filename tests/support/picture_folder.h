#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

// A new empty folder for the running test. The name holds the process and the test, so
// suites running side by side never share one; the fixture removes it in TearDown.
inline std::filesystem::path makeTestFolder(const std::string& prefix) {
    const auto folder = std::filesystem::temp_directory_path() /
                        (prefix + "-" + std::to_string(::getpid()) + "-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A stand-in picture of w × h. The headless engine reads only a picture's size, so a PNG
// signature and its IHDR chunk are enough.
inline void writePngHeader(const std::filesystem::path& file, uint32_t w, uint32_t h) {
    std::ofstream out(file, std::ios::binary);
    const unsigned char head[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    const unsigned char size[8] = {
        static_cast<unsigned char>(w >> 24), static_cast<unsigned char>(w >> 16),
        static_cast<unsigned char>(w >> 8),  static_cast<unsigned char>(w),
        static_cast<unsigned char>(h >> 24), static_cast<unsigned char>(h >> 16),
        static_cast<unsigned char>(h >> 8),  static_cast<unsigned char>(h)};
    const unsigned char rest[9] = {8, 6, 0, 0, 0, 0, 0, 0, 0};  // depth 8, RGBA; CRC unread
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    out.write(reinterpret_cast<const char*>(size), sizeof size);
    out.write(reinterpret_cast<const char*>(rest), sizeof rest);
}

}  // namespace testsupport
