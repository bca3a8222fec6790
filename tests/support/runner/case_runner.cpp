// Runs a few GoogleTest cases of a test program in one process and gives
// each case's verdict to ctest as its own test.
//
//   kv_case_runner group <log> <program> <case>...
//       Runs the cases in one process (the program writes each case's start,
//       messages and verdict to <log>, see test_main.cpp). A case during
//       which the process ends (a crash, an exit) fails, and the cases not
//       started yet run again in a new process, so that no case's verdict is
//       lost. Fails when the program runs none of them, or ends abnormally
//       after its cases.
//   kv_case_runner case <log> <case>
//       The case's verdict from its group's log: exit code 0 passed, 1
//       failed (its messages printed) or did not run, 77 skipped.
//   kv_case_runner alone <log> <program> <case>
//       Both of the above for a case that runs in a process of its own.
//
// Standard C++ and POSIX only: ctest starts it once for each case, so it
// must start in a few milliseconds (no Qt, no sanitizers).
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Passed = 0;
constexpr int Failed = 1;
constexpr int Skipped = 77;

const std::string StartMark = "[kv-case-start] ";
const std::string EndMark = "[kv-case-end] ";

struct CaseRecord {
    bool started = false;
    std::string verdict;  // "passed", "failed" or "skipped"; empty while it has none
    std::string messages;
};

std::map<std::string, CaseRecord> readLog(const std::string &path)
{
    std::map<std::string, CaseRecord> records;
    std::ifstream in(path);
    std::string line;
    CaseRecord *current = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind(StartMark, 0) == 0) {
            current = &records[line.substr(StartMark.size())];
            current->started = true;
        } else if (line.rfind(EndMark, 0) == 0) {
            const std::string rest = line.substr(EndMark.size());
            const std::size_t blank = rest.find(' ');
            if (blank == std::string::npos) continue;
            CaseRecord &r = records[rest.substr(blank + 1)];
            r.verdict = rest.substr(0, blank);
            current = nullptr;
        } else if (current) {
            current->messages += line + '\n';
        }
    }
    return records;
}

bool appendToLog(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::app);
    out << text;
    return bool(out);
}

std::string howItEnded(int status)
{
    std::ostringstream s;
    if (WIFSIGNALED(status))
        s << "killed by signal " << WTERMSIG(status);
    else if (WIFEXITED(status))
        s << "exit code " << WEXITSTATUS(status);
    else
        s << "status " << status;
    return s.str();
}

std::string readWhole(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program on the cases with the log named in its environment,
// its output gathered in <output>; returns its wait status, or -1 when it
// could not start.
int runProgram(const std::string &program, const std::string &log, const std::string &output,
               const std::vector<std::string> &cases)
{
    std::string filter = "--gtest_filter=";
    for (std::size_t i = 0; i < cases.size(); ++i) filter += (i ? ":" : "") + cases[i];
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        setenv("KV_CASE_LOG", log.c_str(), 1);
        if (!std::freopen(output.c_str(), "w", stdout) || dup2(fileno(stdout), STDERR_FILENO) < 0) _exit(127);
        char *const argv[] = {const_cast<char *>(program.c_str()), const_cast<char *>(filter.c_str()),
                              nullptr};
        execv(program.c_str(), argv);
        std::fprintf(stderr, "kv_case_runner: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

int runGroup(const std::string &log, const std::string &program, const std::vector<std::string> &cases)
{
    std::remove(log.c_str());
    const std::string outputFile = log + ".output";
    std::vector<std::string> toRun = cases;
    while (!toRun.empty()) {
        const int status = runProgram(program, log, outputFile, toRun);
        if (status == -1) {
            std::cout << "kv_case_runner: cannot run " << program << '\n';
            return Failed;
        }
        const std::string output = readWhole(outputFile);
        std::cout << output;
        const auto records = readLog(log);
        std::vector<std::string> notStarted;
        bool anyStarted = false;
        bool anyFailed = false;
        bool endedInACase = false;
        for (const std::string &name : toRun) {
            const auto it = records.find(name);
            if (it == records.end() || !it->second.started) {
                notStarted.push_back(name);
                continue;
            }
            anyStarted = true;
            if (it->second.verdict.empty()) {
                // The process ended inside the case: the case fails here, and
                // the cases after it run in a process of their own.
                // What it wrote from the case's start on (a sanitizer's
                // report, say) goes with the verdict.
                const std::size_t start = output.rfind("[ RUN      ] " + name + '\n');
                const std::string since = start == std::string::npos ? std::string() : output.substr(start);
                const std::string why = "The test process ended (" + howItEnded(status) +
                                        ") during this case, before the case reported its verdict.\n";
                std::cout << "kv_case_runner: " << name << ": " << why;
                if (!appendToLog(log, since + (since.empty() || since.back() == '\n' ? "" : "\n") + why +
                                          EndMark + "failed " + name + '\n'))
                    return Failed;
                anyFailed = true;
                endedInACase = true;
            } else if (it->second.verdict == "failed") {
                anyFailed = true;
            }
        }
        if (!anyStarted) {
            std::cout << "kv_case_runner: the test process ended (" << howItEnded(status)
                      << ") before it ran any of:\n";
            for (const std::string &name : notStarted) std::cout << "  " << name << '\n';
            return Failed;
        }
        if (notStarted.empty() && !endedInACase) {
            // Every case has its verdict: what the process did after them
            // (a failure outside every case, a crash at its end) fails the
            // group.
            const bool normal =
                WIFEXITED(status) && (WEXITSTATUS(status) == Passed || WEXITSTATUS(status) == Skipped ||
                                      (WEXITSTATUS(status) == Failed && anyFailed));
            if (!normal) {
                std::cout << "kv_case_runner: the test process ended (" << howItEnded(status)
                          << ") after its cases reported: a failure outside them, see above\n";
                return Failed;
            }
        }
        toRun = notStarted;
    }
    return Passed;
}

int caseVerdict(const std::string &log, const std::string &name)
{
    std::ifstream probe(log);
    if (!probe) {
        std::cout << name << " did not run: its group wrote no log (" << log << ")\n";
        return Failed;
    }
    const auto records = readLog(log);
    const auto it = records.find(name);
    if (it == records.end() || !it->second.started) {
        std::cout << name << " did not run\n";
        return Failed;
    }
    std::cout << it->second.messages;
    if (it->second.verdict == "passed") return Passed;
    if (it->second.verdict == "skipped") return Skipped;
    if (it->second.verdict.empty()) std::cout << name << " did not report its verdict\n";
    return Failed;
}

int usage()
{
    std::cerr << "usage: kv_case_runner group <log> <program> <case>...\n"
                 "       kv_case_runner case <log> <case>\n"
                 "       kv_case_runner alone <log> <program> <case>\n";
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4) return usage();
    const std::string mode = argv[1];
    const std::string log = argv[2];
    if (mode == "case" && argc == 4) return caseVerdict(log, argv[3]);
    if (mode == "group" && argc >= 5)
        return runGroup(log, argv[3], std::vector<std::string>(argv + 4, argv + argc));
    if (mode == "alone" && argc == 5) {
        const int group = runGroup(log, argv[3], {argv[4]});
        const int verdict = caseVerdict(log, argv[4]);
        return group == Passed ? verdict : Failed;
    }
    return usage();
}
