#pragma once

#include "platform/host/jni_types.h"

// The native functions the host application calls, under the names its runtime looks up.
// Each only stores what it is given and raises the flag a scene polls (state/game_state.h);
// values from the host are checked here, as they arrive:
//  - a scanned number that is not a finite number >= 0 is ignored; one beyond the 64-bit
//    range is clamped;
//  - names become valid UTF-8 of at most kMaxNameBytes (state/utf8_text.h);
//  - ranks keep their low 32 bits;
//  - a purchase of a pack other than 1-4 credits nothing but is still reported.
//
// They are defined in the game library because they write the game's globals, while these
// declarations only use the host's handle types. The host library therefore never calls
// them itself: whoever plays the host (the desktop host, the script runner, tests) goes
// through state/host_answers.h or calls them from the application layer.
extern "C" {

void Java_com_pebbleloomgames_glyphwarden_CameraGW_BarcodeSend(host::JNIEnvPtr env,
                                                               host::JObject self,
                                                               host::JDouble number);
void Java_com_pebbleloomgames_glyphwarden_CameraGW_CameraTakeState(host::JNIEnvPtr env,
                                                                   host::JObject self,
                                                                   host::JInt state);
void Java_com_pebbleloomgames_glyphwarden_Glyphwarden_CameraTakeState2(host::JNIEnvPtr env,
                                                                       host::JObject self,
                                                                       host::JInt state);
void Java_com_pebbleloomgames_glyphwarden_Glyphwarden_PVPMyInfoSend(host::JNIEnvPtr env,
                                                                    host::JObject self,
                                                                    host::JString name,
                                                                    host::JLong rank);
void Java_com_pebbleloomgames_glyphwarden_Glyphwarden_PVPYourInfoSend(host::JNIEnvPtr env,
                                                                      host::JObject self,
                                                                      host::JLong code,
                                                                      host::JString name,
                                                                      host::JLong rank);
host::JInt Java_com_pebbleloomgames_glyphwarden_Glyphwarden_InappSuccess(host::JNIEnvPtr env,
                                                                         host::JObject self,
                                                                         host::JInt pack);
host::JInt Java_com_pebbleloomgames_glyphwarden_Glyphwarden_InappFaild(host::JNIEnvPtr env,
                                                                       host::JObject self);

}  // extern "C"

// AP potions credited for store pack 1-4; 0 for any other pack.
int PotionsOfPack(int pack);
