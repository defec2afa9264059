// Base64 and decimal text as the saved game holds them: whatever a value's string holds
// reads without fault, and what the game writes reads back to the same value.
#include "state/saved_values.h"

#include <climits>
#include <cstdint>
#include <string>

#include "fuzz/byte_reader.h"
#include "fuzz/fuzz_check.h"
#include "state/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Arbitrary stored strings.
    const std::string decoded = base64_decode(bytes);
    FuzzCheck(decoded.size() <= bytes.size() * 3 / 4 + 2, "decoding never grows the text");
    const int decimal = DecimalTextValue(bytes);
    const int money = Base64DecimalValue(bytes);
    FuzzCheck(decimal >= INT_MIN && money >= INT_MIN, "values are ints");

    // What the game writes reads back.
    FuzzCheck(base64_decode(base64_encode(bytes)) == bytes, "Base64 reads back");
    ByteReader in(data, size);
    const int value = in.whole<int32_t>();
    FuzzCheck(DecimalTextValue(DecimalText(value)) == value, "decimal text reads back");
    FuzzCheck(Base64DecimalValue(Base64Decimal(value)) == value, "money reads back");
    const int64_t wide = in.whole<int64_t>();
    const int64_t held = wide < INT_MIN ? INT_MIN : wide > INT_MAX ? INT_MAX : wide;
    FuzzCheck(DecimalTextValue(DecimalText(wide)) == held, "wide values are clamped");
    return 0;
}
