#pragma once

#include <cstdint>
#include <string>

// The types the host application passes to the native entry points, declared without the
// platform's JNI header: every handle is an opaque pointer, so each argument has the size and
// register class of the real JNI type, and a real JNI host can call the entry points as they
// are declared here.
namespace host {

struct JNIEnvOpaque;
struct JObjectOpaque;
struct JStringOpaque;

using JNIEnvPtr = JNIEnvOpaque*;  // the host's environment; only the string reader uses it
using JObject = JObjectOpaque*;   // the calling Java object or class; never used
using JString = JStringOpaque*;   // a host string; read only through readString
using JInt = int32_t;
using JLong = int64_t;
using JDouble = double;

// Turns a host string into bytes meant as UTF-8. A JNI host installs one that calls its
// environment (GetStringUTFChars or a UTF-16 to UTF-8 conversion) and copies the result.
// The bytes are still checked by the game: nothing here promises valid UTF-8.
using StringReader = std::string (*)(JNIEnvPtr env, JString text);

// Installs the reader; nullptr restores the default, under which a JString is a pointer to a
// NUL-terminated byte string (what the desktop host, the script runner and tests pass).
void setStringReader(StringReader reader);

// The installed reader's answer; a null handle reads as empty text.
std::string readString(JNIEnvPtr env, JString text);

// A handle for `text` under the default reader. The handle borrows `text`, which must stay
// alive for the duration of the call it is passed to.
inline JString stringHandle(const char* text) {
    return reinterpret_cast<JString>(const_cast<char*>(text));
}

}  // namespace host
