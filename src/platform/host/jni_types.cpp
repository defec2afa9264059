#include "platform/host/jni_types.h"

#include <atomic>

namespace host {
namespace {

std::string readNulTerminated(JNIEnvPtr, JString text) {
    return std::string(reinterpret_cast<const char*>(text));
}

// Atomic because the host may call entry points from its own thread while a reader is
// installed at start-up.
std::atomic<StringReader> installedReader{readNulTerminated};

}  // namespace

void setStringReader(StringReader reader) {
    installedReader = reader ? reader : readNulTerminated;
}

std::string readString(JNIEnvPtr env, JString text) {
    if (text == nullptr) return {};
    return installedReader.load()(env, text);
}

}  // namespace host
