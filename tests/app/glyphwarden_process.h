#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace apptest {

struct ProcessRun {
    int code = -1;  // the exit code; -1 when the process did not exit normally
    std::string out, err;
};

inline std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the built binary in `folder` with `args` (bytes passed as they are) and the test's
// environment changed by `env` (an empty value unsets the variable). Standard output and
// error are caught in files inside the folder's parent, so the folder sees only what the
// program itself makes. A run still going after `limit` (when not zero) is killed and
// reported with code -1: a program that hangs fails its test instead of the whole suite.
inline ProcessRun runGlyphwarden(const std::filesystem::path& folder,
                                 const std::vector<std::string>& args,
                                 const std::map<std::string, std::string>& env = {},
                                 std::chrono::seconds limit = std::chrono::seconds(0)) {
    const std::filesystem::path outFile = folder.string() + ".stdout";
    const std::filesystem::path errFile = folder.string() + ".stderr";
    // Everything the child needs is made before the fork: between fork and exec a child of a
    // threaded process may only make plain system calls.
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (env.count(entry.substr(0, entry.find('='))) == 0) environment.push_back(entry);
    }
    for (const auto& [name, value] : env)
        if (!value.empty()) environment.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(GW_GLYPHWARDEN_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string where = folder.string(), outPath = outFile.string(),
                      errPath = errFile.string();

    const pid_t child = fork();
    if (child == 0) {
        if (chdir(where.c_str()) != 0) _exit(126);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int none = open("/dev/null", O_RDONLY);
        if (out < 0 || err < 0 || none < 0) _exit(126);
        dup2(none, 0);
        dup2(out, 1);
        dup2(err, 2);
        execve(GW_GLYPHWARDEN_BINARY, argv.data(), envp.data());
        _exit(127);
    }
    ProcessRun run;
    int status = 0;
    if (child > 0 && limit.count() > 0) {
        const auto giveUpAt = std::chrono::steady_clock::now() + limit;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= giveUpAt) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (WIFEXITED(status)) run.code = WEXITSTATUS(status);
    } else if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.code = WEXITSTATUS(status);
    }
    run.out = readWhole(outFile);
    run.err = readWhole(errFile);
    std::filesystem::remove(outFile);
    std::filesystem::remove(errFile);
    return run;
}

}  // namespace apptest
