/*
 * Writes digests of the current store to the event log, by watching ended ticks and wrapping the
 * script's hooks so that each logs after its own work. One cached digest serves all of these.
 */
#include "app/save_digest_log.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/events.h"
#include "platform/store/current_store.h"
#include "platform/store/store_digest.h"
#include "state/store_binding.h"

namespace {

// Most ticks change nothing; their line repeats the last digest without reading the values.
void logDigest(const char* prefix) {
    static const storage::SettingsStore* digested = nullptr;
    static uint64_t digestedAt = 0;
    static std::string digest;
    const storage::SettingsStore& store = storage::current();
    // The address is compared as well as the count, since a store put in place of another could
    // have the same count.
    if (&store != digested || store.changeCount() != digestedAt) {
        digested = &store;
        digestedAt = store.changeCount();
        digest = storage::contentsDigest(store.snapshot());
    }
    engine::EventLog::instance().record(engine::EventKind::Store, prefix + digest);
}

void logPlainDigest() {
    logDigest("");
}

}  // namespace

bool SaveDigestsWanted() {
    // Exactly "1" turns it on; "true" or "01" does not.
    const char* wanted = std::getenv("GW_SAVE_DIGESTS");
    return wanted != nullptr && std::string(wanted) == "1";
}

// Call it once, after the hooks are filled in: a hook added later is not logged, and a second call
// would wrap and log twice.
void StartSaveDigestLog(ScriptHooks& hooks) {
    LogSyncedSaveDigest();
    WatchEndedTicks(logPlainDigest);
    if (hooks.background) {
        hooks.background = [inner = hooks.background] {
            inner();
            LogSyncedSaveDigest();
        };
    }
    if (hooks.foreground) {
        hooks.foreground = [inner = hooks.foreground] {
            inner();
            logPlainDigest();
        };
    }
    for (auto& [name, answer] : hooks.host) {
        answer = [inner = answer](const std::vector<std::string>& words, std::string& error) {
            // The line is logged whether or not the answer succeeded, because a failed one may
            // still have changed the store.
            const bool answered = inner(words, error);
            logPlainDigest();
            return answered;
        };
    }
}

void LogSyncedSaveDigest() {
    logDigest("synced ");
}
