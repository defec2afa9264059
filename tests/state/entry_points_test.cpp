/*
 * Exercises the calls through which the host hands scans, camera states, duel names and purchases
 * to the game. A test calls a Java_com_ entry point, or one of the Host helpers that stand in for
 * a scripted host, and then reads the global that the call should have filled. Purchases go one
 * step further and change the potion count, which is read back through the fixture's data(). Text
 * arrives as a handle that a replaceable reader turns into a string, and is then made valid UTF-8
 * and cut to kMaxNameBytes.
 */
#include <climits>
#include <cmath>
#include <limits>

#include "state/host_answers.h"
#include "state/native_entry_points.h"
#include "state/record_rules.h"
#include "state/utf8_text.h"
#include "state_fixture.h"

namespace statetest {
namespace {

// Null does for the environment and the receiver in these tests; only the string reader test
// passes an environment of its own.
constexpr host::JNIEnvPtr kEnv = nullptr;
constexpr host::JObject kSelf = nullptr;

TEST_F(StateTest, ScannedNumberIsTruncatedIntoBarcodenum) {
    struct Case {
        double sent;
        int64_t stored;
    };
    // 12345.9 loses its fraction. 1e30 and 2^63 are held at INT64_MAX, because converting a double
    // outside the int64_t range is undefined in C++. INT64_MAX itself has no exact double, so the
    // last case is 2^63 - 1024, the nearest double that still fits.
    const Case cases[] = {
        {8801234567890.0, 8801234567890},
        {12345.9, 12345},
        {0.0, 0},
        {1e30, INT64_MAX},
        {9223372036854775808.0, INT64_MAX},
        {9223372036854774784.0, 9223372036854774784},  // the largest double below 2^63
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that a scanned 0 was really stored and not just left over.
        barcodenum = -1;
        Java_com_pebbleloomgames_glyphwarden_CameraGW_BarcodeSend(kEnv, kSelf, c.sent);
        EXPECT_EQ(barcodenum, c.stored) << c.sent;
    }
}

TEST_F(StateTest, ScannedValuesThatAreNoBarcodeAreIgnored) {
    // NaN compares false with every number, so a test for negative values alone would let it
    // through.
    for (double sent : {std::nan(""), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), -1.0, -0.5, -1e300}) {
        barcodenum = 0;
        Java_com_pebbleloomgames_glyphwarden_CameraGW_BarcodeSend(kEnv, kSelf, sent);
        EXPECT_EQ(barcodenum, 0) << sent;
    }
}

TEST_F(StateTest, BothCameraClassesHandOverTheState) {
    // Two differently named functions on two host classes write the same global. The values
    // differ, so the second check cannot pass on what the first call left behind.
    Java_com_pebbleloomgames_glyphwarden_CameraGW_CameraTakeState(kEnv, kSelf, 2);
    EXPECT_EQ(CameraTakeState, 2);
    Java_com_pebbleloomgames_glyphwarden_Glyphwarden_CameraTakeState2(kEnv, kSelf, 3);
    EXPECT_EQ(CameraTakeState, 3);
}

TEST_F(StateTest, DuelHandOversStoreValuesThenRaiseTheirFlag) {
    // 2^32 + 5 does not fit in 32 bits; keeping the low half leaves 5.
    Java_com_pebbleloomgames_glyphwarden_Glyphwarden_PVPMyInfoSend(
        kEnv, kSelf, host::stringHandle("Ari"), (int64_t{1} << 32) + 5);
    EXPECT_EQ(_andpvpmyname, "Ari");
    EXPECT_EQ(_andpvpmyrank, 5);  // the low 32 bits of the host's long
    EXPECT_EQ(AndPVPMyInfoCheck, 1);
    // The two flags are independent: one's own details arriving must not make the opponent look
    // ready.
    EXPECT_EQ(AndPVPYourInfoCheck, 0);

    // The code is kept as a double, which is exact here since 1000010000400 is far below 2^53. The
    // name is two three-byte characters and must pass through unchanged.
    Java_com_pebbleloomgames_glyphwarden_Glyphwarden_PVPYourInfoSend(
        kEnv, kSelf, 1000010000400, host::stringHandle("\xeb\x9d\xbc\xec\x9d\xb4"), -1);
    EXPECT_EQ(_andpvpyourinfo, 1000010000400.0);
    EXPECT_EQ(_andpvpyourname, "\xeb\x9d\xbc\xec\x9d\xb4");
    EXPECT_EQ(_andpvpyourrank, -1);
    EXPECT_EQ(AndPVPYourInfoCheck, 1);
    EXPECT_EQ(pvpenemyinfo.rank, 0);  // the duel scene takes it over, not the entry point
}

TEST_F(StateTest, HostNamesAreMadeValidUtf8) {
    struct Case {
        std::string sent;
        std::string stored;
    };
    // EF BF BD is U+FFFD, the replacement character. A byte that cannot continue a sequence is
    // replaced on its own, so ED A0 80 gives three, while E2 82 is a correct beginning that was
    // cut off and gives one. F4 90 would lie above U+10FFFF. The literals around "b" are split
    // because b is a hex digit and would otherwise be read as part of the \x escape.
    const Case cases[] = {
        {"plain", "plain"},
        {"\xff", "\xEF\xBF\xBD"},
        {"a\x80"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xed\xa0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate is no character
        {"\xc0\xaf", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // nor an overlong "/"
        {"\xf4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"end\xe2\x82", "end\xEF\xBF\xBD"},  // cut-off sequence
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        {std::string(200, 'n'), std::string(kMaxNameBytes, 'n')},
    };
    for (const Case& c : cases) {
        Java_com_pebbleloomgames_glyphwarden_Glyphwarden_PVPMyInfoSend(
            kEnv, kSelf, host::stringHandle(c.sent.c_str()), 1);
        EXPECT_EQ(_andpvpmyname, c.stored) << c.sent;
    }
    // A cut never splits a character.
    std::string longKorean;
    // Forty characters of three bytes make 120 bytes. With a limit of 10 the third character ends
    // at byte 9 and the fourth would need 12, so 9 bytes remain.
    for (int i = 0; i < 40; ++i) longKorean += "\xed\x95\x9c";
    EXPECT_EQ(ValidUtf8(longKorean, kMaxNameBytes).size(), kMaxNameBytes);
    EXPECT_EQ(ValidUtf8(longKorean, 10).size(), 9u);
    // No string at all reads as an empty name.
    Java_com_pebbleloomgames_glyphwarden_Glyphwarden_PVPYourInfoSend(kEnv, kSelf, 1, nullptr, 1);
    EXPECT_EQ(_andpvpyourname, "");
}

std::string readThroughEnvironment(host::JNIEnvPtr env, host::JString text) {
    // Stands for a JNI reader: the handle means nothing without the environment.
    return env == nullptr ? "no env" : "name #" + std::to_string(reinterpret_cast<intptr_t>(text));
}

TEST_F(StateTest, InstalledStringReaderTurnsHandlesIntoText) {
    host::setStringReader(readThroughEnvironment);
    // Both pointers are made-up numbers. That works because the installed reader only compares or
    // prints them and never follows them.
    auto* env = reinterpret_cast<host::JNIEnvPtr>(0x10);
    Java_com_pebbleloomgames_glyphwarden_Glyphwarden_PVPMyInfoSend(
        env, kSelf, reinterpret_cast<host::JString>(42), 3);
    // Null brings the default reader back, which the HostMe call below relies on.
    host::setStringReader(nullptr);
    EXPECT_EQ(_andpvpmyname, "name #42");
    HostMe("back to default", 3);
    EXPECT_EQ(_andpvpmyname, "back to default");
}

TEST_F(StateTest, PurchasesCreditTheirPackAndReportIt) {
    struct Case {
        int pack;
        int credited;
    };
    // Packs 1 to 4 credit potions; any other number credits none but is still reported in
    // d_InappSuccessState. The count runs on from 10 to 15, 65, 215 and 715, so each case is
    // compared with the count just before it.
    const Case cases[] = {{1, 5}, {2, 50}, {3, 150}, {4, 500}, {0, 0}, {5, 0}, {7, 0}, {-1, 0}};
    data().CSave(10);
    for (const Case& c : cases) {
        const int before = data().CLoad();
        d_InappSuccessState = 0;
        EXPECT_EQ(
            Java_com_pebbleloomgames_glyphwarden_Glyphwarden_InappSuccess(kEnv, kSelf, c.pack), 0);
        EXPECT_EQ(data().CLoad(), before + c.credited) << c.pack;
        EXPECT_EQ(d_InappSuccessState, c.pack);
    }
    EXPECT_EQ(d_InappFailState, 0);
    EXPECT_EQ(Java_com_pebbleloomgames_glyphwarden_Glyphwarden_InappFaild(kEnv, kSelf), 0);
    EXPECT_EQ(d_InappFailState, 1);
}

TEST_F(StateTest, PurchaseCreditCannotOverflowAnEditedPotionCount) {
    // Writing the raw key puts the count where normal play would hardly bring it. It is stored as
    // Base64 of decimal text.
    store().setString("niqbuuqhjuoo18cb1v67dx", "MjJ2HjH2LvH9Qy==");  // "2147483647"
    HostPurchase(4);
    EXPECT_EQ(data().CLoad(), INT_MAX);  // held at the top, not wrapped round
    // 2147483500 + 5 still fits below INT_MAX, so the full credit must arrive: the limit may only
    // act when the sum really passes it.
    store().setString("niqbuuqhjuoo18cb1v67dx", "MjC2HwZ6JxKhXE==");  // "2147483500"
    HostPurchase(1);
    EXPECT_EQ(data().CLoad(), 2'147'483'505);
}

TEST_F(StateTest, ScriptAnswersGoThroughTheEntryPoints) {
    // A scripted scan sets both the number and the camera state, whereas BarcodeSend alone is only
    // checked for the number.
    HostScan(8801234567890);
    EXPECT_EQ(barcodenum, 8801234567890);
    EXPECT_EQ(CameraTakeState, 1);
    HostCameraFail();
    EXPECT_EQ(CameraTakeState, 2);
    HostCameraClose();
    EXPECT_EQ(CameraTakeState, 3);

    HostMe("Ari", 12);
    EXPECT_EQ(_andpvpmyname, "Ari");
    EXPECT_EQ(_andpvpmyrank, 12);
    EXPECT_EQ(AndPVPMyInfoCheck, 1);
    HostOpponent(1000010000400, "Bo", 4);
    EXPECT_EQ(_andpvpyourinfo, 1000010000400.0);
    EXPECT_EQ(_andpvpyourname, "Bo");
    EXPECT_EQ(_andpvpyourrank, 4);
    EXPECT_EQ(AndPVPYourInfoCheck, 1);

    HostPurchase(2);
    EXPECT_EQ(d_InappSuccessState, 2);
    EXPECT_EQ(data().CLoad(), 50);
    HostPurchaseFail();
    EXPECT_EQ(d_InappFailState, 1);
}

}  // namespace
}  // namespace statetest
