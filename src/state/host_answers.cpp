/*
 * Plays the host's side of the bridge: each helper turns plain C++ arguments into host handle
 * types and calls the matching entry point directly. The values thus pass the same checks as real
 * host calls and end up in the globals that scenes poll.
 */
#include "state/host_answers.h"

#include "state/native_entry_points.h"

namespace {

// The entry points ignore environment and caller; the default string reader takes a
// NUL-terminated byte string as the handle.
constexpr host::JNIEnvPtr kNoEnv = nullptr;
constexpr host::JObject kNoCaller = nullptr;

constexpr int kCameraRead = 1;
constexpr int kCameraUnreadable = 2;
constexpr int kCameraClosed = 3;

}  // namespace

void HostScan(int64_t number) {
    // The number goes first, since state 1 tells a polling scene that it can be read. As a double
    // it is exact up to 2^53; 9007199254740993 arrives as 9007199254740992.
    Java_com_pebbleloomgames_glyphwarden_CameraGW_BarcodeSend(kNoEnv, kNoCaller,
                                                              static_cast<double>(number));
    Java_com_pebbleloomgames_glyphwarden_CameraGW_CameraTakeState(kNoEnv, kNoCaller, kCameraRead);
}

void HostCameraFail() {
    Java_com_pebbleloomgames_glyphwarden_CameraGW_CameraTakeState(kNoEnv, kNoCaller,
                                                                  kCameraUnreadable);
}

void HostCameraClose() {
    Java_com_pebbleloomgames_glyphwarden_CameraGW_CameraTakeState(kNoEnv, kNoCaller, kCameraClosed);
}

void HostMe(const std::string& name, int64_t rank) {
    // The handle points into `name`, which outlives the call; the entry point keeps its own
    // string.
    Java_com_pebbleloomgames_glyphwarden_Glyphwarden_PVPMyInfoSend(
        kNoEnv, kNoCaller, host::stringHandle(name.c_str()), rank);
}

void HostOpponent(int64_t code, const std::string& name, int64_t rank) {
    Java_com_pebbleloomgames_glyphwarden_Glyphwarden_PVPYourInfoSend(
        kNoEnv, kNoCaller, code, host::stringHandle(name.c_str()), rank);
}

void HostPurchase(int pack) {
    Java_com_pebbleloomgames_glyphwarden_Glyphwarden_InappSuccess(kNoEnv, kNoCaller, pack);
}

void HostPurchaseFail() {
    Java_com_pebbleloomgames_glyphwarden_Glyphwarden_InappFaild(kNoEnv, kNoCaller);
}
