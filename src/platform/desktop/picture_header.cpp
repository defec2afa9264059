/*
 * Finds a picture's format and pixel size from its header without decoding it. ReadPictureSize
 * first makes sure the path is a regular file, then reads the first 32 bytes and offers them to
 * the PNG, GIF and BMP readers in turn. JPEG comes last and gets the stream too, because its size
 * can lie at any distance into the file. Width and height are written only on success, and they
 * are the header's numbers as declared, with no upper limit applied.
 */
#include "platform/desktop/picture_header.h"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/store/output_file.h"

namespace desktop {
namespace {

// Enough of every header below, JPEG's markers aside.
constexpr size_t kHeadBytes = 32;

// The caller guarantees that the bytes exist and asks for four at most. Bytes 01 E0 give 1 * 256 +
// 224 = 480.
uint32_t BigEndian(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | p[i];
    return value;
}

uint32_t LittleEndian(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

// The size fields end at byte 24, hence the length check; the chunk name at 12 confirms that they
// really belong to IHDR.
bool PngSize(const std::vector<uint8_t>& h, long& w, long& ht) {
    static constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (h.size() < 24 || !std::equal(kSignature.begin(), kSignature.end(), h.begin())) return false;
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
    w = long(BigEndian(&h[16], 4));
    ht = long(BigEndian(&h[20], 4));
    return true;
}

// Only the three letters are compared, so the version digits after them do not matter. The size is
// two 16-bit numbers at bytes 6 and 8.
bool GifSize(const std::vector<uint8_t>& h, long& w, long& ht) {
    if (h.size() < 10 || h[0] != 'G' || h[1] != 'I' || h[2] != 'F') return false;
    w = long(LittleEndian(&h[6], 2));
    ht = long(LittleEndian(&h[8], 2));
    return true;
}

bool BmpSize(const std::vector<uint8_t>& h, long& w, long& ht) {
    if (h.size() < 26 || h[0] != 'B' || h[1] != 'M') return false;
    // The header's own length tells its layout, and with it whether the sizes take two bytes or
    // four.
    const uint32_t infoSize = LittleEndian(&h[14], 4);
    if (infoSize == 12) {  // the old OS/2 header: 16-bit sizes
        w = long(LittleEndian(&h[18], 2));
        ht = long(LittleEndian(&h[20], 2));
        return true;
    }
    // Signed: a negative height means the rows are stored top-down.
    w = std::labs(long(int32_t(LittleEndian(&h[18], 4))));
    // Stored -480 comes out as 480, since callers want the size and not the row order.
    ht = std::labs(long(int32_t(LittleEndian(&h[22], 4))));
    return true;
}

// Walks the markers to the first start-of-frame, which holds the size.
bool JpegSize(std::ifstream& in, const std::vector<uint8_t>& h, long& w, long& ht) {
    if (h.size() < 4 || h[0] != 0xFF || h[1] != 0xD8) return false;
    // A file shorter than the head leaves the stream in a failed state, in which the seek would do
    // nothing.
    in.clear();
    in.seekg(2);
    for (;;) {
        int byte = in.get();
        if (byte != 0xFF) return false;
        int marker = in.get();
        while (marker == 0xFF) marker = in.get();  // fill bytes
        // The end of the file or of the image came before any frame, so there is no size to
        // report.
        if (marker == EOF || marker == 0xD9) return false;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        uint8_t length[2];
        if (!in.read(reinterpret_cast<char*>(length), 2)) return false;
        const uint32_t size = BigEndian(length, 2);
        // The length counts its own two bytes; a smaller value would wrap around in the
        // subtraction below.
        if (size < 2) return false;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // One byte of sample precision, then height before width: 08 01 E0 02 80 is 640 wide
            // and 480 high.
            uint8_t sof[5];
            if (!in.read(reinterpret_cast<char*>(sof), 5)) return false;
            ht = long(BigEndian(&sof[1], 2));
            w = long(BigEndian(&sof[3], 2));
            return true;
        }
        // The two length bytes are already read, so a segment of length 16 has 14 left to skip. A
        // jump past the end is caught when the next marker read fails.
        in.seekg(std::streamoff(size - 2), std::ios::cur);
        if (!in) return false;
    }
}

}  // namespace

bool ReadPictureSize(const std::string& path, PictureFormat& format, long& width, long& height,
                     std::string& problem) {
    // A FIFO or a device would hold the reader forever; only a regular file is read.
    std::string why;
    const int checked = storage::openRegularFile(path, why);
    if (checked < 0) {
        // Only the regular-file reason is passed on as it is; the other failures share one general
        // message.
        problem = why == "it is not a regular file" ? why : "the file cannot be opened";
        return false;
    }
    ::close(checked);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "the file cannot be opened";
        return false;
    }
    std::vector<uint8_t> head(kHeadBytes);
    in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
    // Cut to what was really read, so that the readers' length checks see a short file as short
    // and not as padded with zeros.
    head.resize(size_t(in.gcount()));
    struct Reader {
        PictureFormat format;
        bool (*size)(const std::vector<uint8_t>&, long&, long&);
    };
    // The signatures differ from the first byte, so at most one reader can match and their order
    // does not affect the result.
    for (const Reader& r :
         {Reader{PictureFormat::Png, PngSize}, Reader{PictureFormat::Gif, GifSize},
          Reader{PictureFormat::Bmp, BmpSize}}) {
        if (r.size(head, width, height)) {
            format = r.format;
            return true;
        }
    }
    if (JpegSize(in, head, width, height)) {
        format = PictureFormat::Jpeg;
        return true;
    }
    problem = "not a PNG, JPEG, BMP or GIF picture";
    return false;
}

bool ReadPictureSize(const std::string& path, long& width, long& height, std::string& problem) {
    // Needed only to call the full version; the format found is dropped.
    PictureFormat format = PictureFormat::Png;
    return ReadPictureSize(path, format, width, height, problem);
}

}  // namespace desktop
