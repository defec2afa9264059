/*
 * Receives the host's calls and leaves their values in the game's globals for a scene to pick up.
 * A hand-over with several values stores them first and sets its atomic flag last, so a scene that
 * sees the flag also sees the values. A purchase goes further: it is credited through DataManager
 * before its result is published.
 */
#include "state/native_entry_points.h"

#include <cmath>
#include <cstdint>

#include "state/data_manager.h"
#include "state/game_state.h"
#include "state/record_rules.h"
#include "state/utf8_text.h"

namespace {

// 2^63, the first double beyond the 64-bit range.
constexpr double kBeyondInt64 = 9223372036854775808.0;

std::string hostName(host::JNIEnvPtr env, host::JString name) {
    return ValidUtf8(host::readString(env, name), kMaxNameBytes);
}

// Keeps the low 32 bits and reads them as signed: 4294967301 (2^32 + 5) becomes 5, and 2147483648
// becomes -2147483648.
int lowWord(host::JLong value) {
    return static_cast<int32_t>(static_cast<uint64_t>(value));
}

}  // namespace

// The range test guards the array index: pack 2 reads entry 1 and gives 50.
int PotionsOfPack(int pack) {
    constexpr int kPotions[] = {5, 50, 150, 500};
    return pack >= 1 && pack <= 4 ? kPotions[pack - 1] : 0;
}

extern "C" {

void Java_com_pebbleloomgames_glyphwarden_CameraGW_BarcodeSend(host::JNIEnvPtr, host::JObject,
                                                               host::JDouble number) {
    // Barcodes are digit strings; NaN, infinities and negatives cannot be one, and the hub
    // has already put barcodenum to 0 before it opened the camera.
    if (!std::isfinite(number) || number < 0.0) return;
    // Converting a double outside the target range is undefined, so the limit is tested before the
    // cast. INT64_MAX has no exact double and would round up to 2^63, hence >= against that value.
    // A fraction is cut off, 12.9 giving 12.
    barcodenum = number >= kBeyondInt64 ? INT64_MAX : static_cast<int64_t>(number);
}

void Java_com_pebbleloomgames_glyphwarden_CameraGW_CameraTakeState(host::JNIEnvPtr, host::JObject,
                                                                   host::JInt state) {
    CameraTakeState = state;
}

void Java_com_pebbleloomgames_glyphwarden_Glyphwarden_CameraTakeState2(host::JNIEnvPtr,
                                                                       host::JObject,
                                                                       host::JInt state) {
    // Writes the same flag as the CameraGW entry point, so whichever call comes last wins.
    CameraTakeState = state;
}

void Java_com_pebbleloomgames_glyphwarden_Glyphwarden_PVPMyInfoSend(host::JNIEnvPtr env,
                                                                    host::JObject,
                                                                    host::JString name,
                                                                    host::JLong rank) {
    _andpvpmyname = hostName(env, name);
    _andpvpmyrank = lowWord(rank);
    AndPVPMyInfoCheck = 1;
}

void Java_com_pebbleloomgames_glyphwarden_Glyphwarden_PVPYourInfoSend(
    host::JNIEnvPtr env, host::JObject, host::JLong code, host::JString name, host::JLong rank) {
    // Exact for codes below 2^53, which DuelCode keeps to.
    _andpvpyourinfo = static_cast<double>(code);
    _andpvpyourname = hostName(env, name);
    _andpvpyourrank = lowWord(rank);
    AndPVPYourInfoCheck = 1;
}

host::JInt Java_com_pebbleloomgames_glyphwarden_Glyphwarden_InappSuccess(host::JNIEnvPtr,
                                                                         host::JObject,
                                                                         host::JInt pack) {
    if (const int potions = PotionsOfPack(pack); potions > 0) {
        DataManager* data = DataManager::get_instance();
        // The sum saturates, so a purchase near INT_MAX cannot wrap to a negative amount.
        data->CSave(AddMoney(data->CLoad(), potions));
    }
    // Raised after the credit, so a scene reacting to the pack finds the potions already added.
    d_InappSuccessState = pack;
    return 0;
}

host::JInt Java_com_pebbleloomgames_glyphwarden_Glyphwarden_InappFaild(host::JNIEnvPtr,
                                                                       host::JObject) {
    d_InappFailState = 1;
    return 0;
}

}  // extern "C"
