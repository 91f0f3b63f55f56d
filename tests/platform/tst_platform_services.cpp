// The platform services against the backend of the system the test runs on (the Windows
// backends under Wine too): the process table, the shell, the first-run marker and the
// computer name. Plain C++ so that it is built and run for Windows with the Qt-free targets.
// Run as `platform_services_test CASE`; each case is one CTest test. The program is also its
// own helper child: `sleep` waits, `record FILE ARGS...` writes its working folder and
// arguments to FILE, `descriptors FILE` the descriptors it holds.
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/ComputerName.h"
#include "platform/FirstRunMarker.h"
#include "platform/LoginStart.h"
#include "platform/ProcessTable.h"
#include "platform/RunningCopyMark.h"
#include "platform/Shell.h"
#include "platform/TerminationRequests.h"
#include "support/CaseRunner.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void check(bool condition, const std::string& what) {
    if (!condition) {
        throw std::runtime_error(what);
    }
}

long ownPid() {
#ifdef _WIN32
    return static_cast<long>(GetCurrentProcessId());
#else
    return static_cast<long>(getpid());
#endif
}

fs::path ownExecutable() {
#ifdef _WIN32
    wchar_t buffer[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return fs::path(buffer);
#else
    return fs::read_symlink("/proc/self/exe");
#endif
}

// A fresh folder of the test's own, removed again at the end.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& name)
        : m_path(fs::temp_directory_path() /
                 ("orvane-platform-" + name + "-" + std::to_string(ownPid()))) {
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return m_path; }

  private:
    fs::path m_path;
};

// A copy of this program under another name, so that its processes can be told apart.
fs::path copyOfSelf(const fs::path& folder, const std::string& name) {
    fs::path copy = folder / name;
    fs::copy_file(ownExecutable(), copy, fs::copy_options::overwrite_existing);
    return copy;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

std::vector<std::string> readLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// The lines a `record` child writes once it has finished writing them (written under another
// name first, then renamed, so that a half-written file is never read).
std::vector<std::string> waitForRecord(const fs::path& file) {
    check(waitUntil([&] { return fs::exists(file); }, 20s),
          "the started program wrote no record at " + file.string());
    return readLines(file);
}

// A child process of this program in `sleep` mode, that the test can watch end.
class SleepingChild {
  public:
    explicit SleepingChild(const fs::path& program) {
#ifdef _WIN32
        std::wstring commandLine = L"\"" + program.wstring() + L"\" sleep";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        check(CreateProcessW(program.wstring().c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                             0, nullptr, nullptr, &startup, &m_info) != 0,
              "cannot start " + program.string());
#else
        m_pid = fork();
        if (m_pid == 0) {
            execl(program.c_str(), program.c_str(), "sleep", static_cast<char*>(nullptr));
            _exit(127);
        }
        check(m_pid > 0, "cannot start " + program.string());
#endif
    }
    ~SleepingChild() {
#ifdef _WIN32
        TerminateProcess(m_info.hProcess, 1);
        CloseHandle(m_info.hProcess);
        CloseHandle(m_info.hThread);
#else
        if (!m_reaped) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
#endif
    }
    SleepingChild(const SleepingChild&) = delete;
    SleepingChild& operator=(const SleepingChild&) = delete;

    bool hasEnded() {
#ifdef _WIN32
        return WaitForSingleObject(m_info.hProcess, 0) == WAIT_OBJECT_0;
#else
        if (!m_reaped && waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_reaped = true;
        }
        return m_reaped;
#endif
    }

  private:
#ifdef _WIN32
    PROCESS_INFORMATION m_info{};
#else
    pid_t m_pid = -1;
    bool m_reaped = false;
#endif
};

// --- cases -----------------------------------------------------------------------------------

void processTableEndsChildByImageName() {
    ScratchFolder folder("kill");
    // Short enough for the POSIX process table's 15-character program names.
#ifdef _WIN32
    const std::string image = "OrvCh" + std::to_string(ownPid()) + ".exe";
#else
    const std::string image = "OrvCh" + std::to_string(ownPid());
#endif
    SleepingChild child(copyOfSelf(folder.path(), image));
    const auto table = platform::makeProcessTable();

    // Only the whole name matches: a prefix of it does not.
    check(table->killByImageName(image.substr(0, image.size() - 1)) == 0,
          "a prefix of the image name ended a process");
    check(!waitUntil([&] { return child.hasEnded(); }, 300ms),
          "the child ended although its name was not given");

    std::string shouted = image;
    for (char& c : shouted) {
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    check(waitUntil([&] { return table->killByImageName(shouted) == 1; }, 5s),
          "the child was not found under its image name in capitals");
    check(waitUntil([&] { return child.hasEnded(); }, 10s), "the child did not end");
    check(table->killByImageName(shouted) == 0, "an ended child was ended again");
}

void shellStartsProgramWithParameters() {
    ScratchFolder folder("start");
    const fs::path program = copyOfSelf(folder.path(), "orv recorder.exe");
    const fs::path workingDir = folder.path() / "work dir";
    fs::create_directories(workingDir);
    const auto shell = platform::makeShell();
    check(shell->openProgram(program.string(),
                             R"(record args.txt "two words" plain "quote\"inside" -x="a b")",
                             workingDir.string(), 0),
          "the shell could not start " + program.string());
    const std::vector<std::string> lines = waitForRecord(workingDir / "args.txt");
    const std::vector<std::string> expected = {"two words", "plain", "quote\"inside", "-x=a b"};
    check(lines.size() == expected.size() + 1, "the program got the wrong number of arguments");
    check(fs::equivalent(lines[0], workingDir), "the program ran in " + lines[0]);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        check(lines[i + 1] == expected[i], "argument " + std::to_string(i) + " is <" +
                                               lines[i + 1] + ">, not <" + expected[i] + ">");
    }
    check(!shell->openProgram((folder.path() / "missing.exe").string(), "", "", 0),
          "a missing program counted as started");
}

#ifndef _WIN32
// A program the shell starts holds none of this program's descriptors but the standard
// streams: the relay's sockets are opened without close-on-exec, as this descriptor is, and a
// relay connection the program inherited would stay open after the relay closed it.
void shellProgramHoldsNoneOfOurDescriptors() {
    ScratchFolder folder("descriptors");
    const fs::path program = copyOfSelf(folder.path(), "orvdescriptors.exe");
    int ends[2];
    check(pipe(ends) == 0, "no pipe to be had");
    // Far above the few the started program opens itself (F_DUPFD sets no close-on-exec).
    const int inheritable = fcntl(ends[0], F_DUPFD, 300);
    check(inheritable >= 300, "no descriptor from 300 on to be had");
    const auto shell = platform::makeShell();
    const bool started =
        shell->openProgram(program.string(), "descriptors held.txt", folder.path().string(), 0);
    const std::vector<std::string> held =
        started ? waitForRecord(folder.path() / "held.txt") : std::vector<std::string>{};
    close(ends[0]);
    close(ends[1]);
    close(inheritable);
    check(started, "the shell could not start " + program.string());
    const auto holds = [&](const std::string& name) {
        return std::find(held.begin(), held.end(), name) != held.end();
    };
    check(holds("0") && holds("1") && holds("2"), "the program lacks a standard stream");
    check(!holds(std::to_string(inheritable)),
          "the program holds our descriptor " + std::to_string(inheritable));
}
#endif

#ifdef _WIN32
// Opening a document starts the program its file type is associated with; the type here is
// registered for the current user only, for this test.
void shellOpensDocument() {
    ScratchFolder folder("open");
    const fs::path program = copyOfSelf(folder.path(), "orvrecorder.exe");
    const fs::path record = folder.path() / "opened.txt";
    const fs::path document = folder.path() / "notes.orvtest";
    std::ofstream(document) << "a document\n";

    const std::wstring typeName = L"OrvaneTest.Document" + std::to_wstring(ownPid());
    const std::wstring command =
        L"\"" + program.wstring() + L"\" record \"" + record.wstring() + L"\" \"%1\"";
    // Per-user classes live in HKEY_CURRENT_USER\Software\Classes; Wine reads the machine's
    // classes only, so the type goes there too where that can be written.
    const std::vector<std::pair<HKEY, std::wstring>> places = {
        {HKEY_CURRENT_USER, L"Software\\Classes\\"}, {HKEY_CLASSES_ROOT, L""}};
    auto setDefault = [](HKEY root, const std::wstring& key, const std::wstring& value) {
        return RegSetKeyValueW(root, key.c_str(), nullptr, REG_SZ, value.c_str(),
                               static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) ==
               ERROR_SUCCESS;
    };
    bool registered = false;
    for (const auto& [root, prefix] : places) {
        registered |= setDefault(root, prefix + L".orvtest", typeName) &&
                      setDefault(root, prefix + typeName + L"\\shell\\open\\command", command);
    }
    check(registered, "cannot register the test's document type");
    struct Unregister {
        const std::vector<std::pair<HKEY, std::wstring>>& places;
        std::wstring typeName;
        ~Unregister() {
            for (const auto& [root, prefix] : places) {
                RegDeleteTreeW(root, (prefix + L".orvtest").c_str());
                RegDeleteTreeW(root, (prefix + typeName).c_str());
            }
        }
    } unregister{places, typeName};

    check(platform::makeShell()->openUrl(document.string(), 0), "the document was not opened");
    const std::vector<std::string> lines = waitForRecord(record);
    check(lines.size() == 2, "the associated program got the wrong number of arguments");
    check(fs::equivalent(lines[1], document), "the associated program got " + lines[1]);
}
#endif

// The place of the marker: a key under HKEY_CURRENT_USER on Windows, a folder elsewhere;
// removed at the end.
class MarkerPlace {
  public:
    MarkerPlace() {
#ifdef _WIN32
        m_key = "SOFTWARE\\OrvaneXE test " + std::to_string(ownPid());
#else
        m_folder.emplace("marker");
#endif
    }
    ~MarkerPlace() {
#ifdef _WIN32
        RegDeleteTreeW(HKEY_CURRENT_USER, std::wstring(m_key.begin(), m_key.end()).c_str());
#endif
    }
    MarkerPlace(const MarkerPlace&) = delete;
    MarkerPlace& operator=(const MarkerPlace&) = delete;

    std::unique_ptr<platform::FirstRunMarker> marker() const {
#ifdef _WIN32
        return platform::makeFirstRunMarkerAt(m_key);
#else
        return platform::makeFirstRunMarkerAt(m_folder->path().string());
#endif
    }

    // Puts a value of another kind than text under `name`.
    void putNonText(const std::string& name) const {
#ifdef _WIN32
        const std::wstring key(m_key.begin(), m_key.end());
        const std::wstring value(name.begin(), name.end());
        const DWORD number = 1;
        check(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), value.c_str(), REG_DWORD, &number,
                              sizeof number) == ERROR_SUCCESS,
              "cannot write a number value");
#else
        fs::create_directories(m_folder->path() / "OrvaneXE@1" / name);
#endif
    }

  private:
#ifdef _WIN32
    std::string m_key;
#else
    std::optional<ScratchFolder> m_folder;
#endif
};

void firstRunMarkerRoundTrips() {
    MarkerPlace place;
    check(place.marker()->readRegString("started") == "", "a missing value did not read empty");

    const std::string text = "1.2 \xc3\xa9t\xc3\xa9 \xe5\xaf\x86";  // UTF-8 with accents, CJK
    place.marker()->writeRegString(text, "started");
    check(place.marker()->readRegString("started") == text, "the value did not round-trip");
    place.marker()->writeRegString("", "started");
    check(place.marker()->readRegString("started") == "", "an empty value did not read empty");
    check(place.marker()->readRegString("other") == "", "another missing value did not read empty");

    place.putNonText("number");
    bool threw = false;
    try {
        place.marker()->readRegString("number");
    } catch (const std::runtime_error&) {
        threw = true;
    }
    check(threw, "a value that is not a text did not fail the read");
}

// The login entry: the entry itself is the record, so what another tool does to it shows.
// On Windows it lives under a test key that stands for the CurrentVersion key of the user's
// Windows settings, elsewhere in a folder that stands for the user's configuration folder.
void loginStartFollowsTheEntry() {
    ScratchFolder folder("login");
#ifdef _WIN32
    const std::string place = "Software\\OrvaneXE login test " + std::to_string(ownPid());
    const std::wstring widePlace(place.begin(), place.end());
    struct RemoveKey {
        std::wstring key;
        ~RemoveKey() { RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str()); }
    } removeKey{widePlace};
    const fs::path program = folder.path() / "Orvane 100%" / "orvane.exe";
#else
    const std::string place = (folder.path() / "config").string();
    const fs::path program = folder.path() / "Orvane 100%" / "orvane";
#endif
    const auto entry = platform::makeLoginStartAt(place);
    check(!entry->isEnabled(), "a missing entry read as on");
    check(entry->disable().empty(), "removing a missing entry failed");

    const std::string written = entry->enable(program.string(), {"--minimized"});
    check(written.empty(), "the entry was not written: " + written);
    check(entry->isEnabled(), "a written entry read as off");
    check(platform::makeLoginStartAt(place)->isEnabled(), "another reader did not see the entry");

#ifdef _WIN32
    const std::wstring runKey = widePlace + L"\\Run";
    wchar_t text[1024] = {};
    DWORD size = sizeof text;
    check(RegGetValueW(HKEY_CURRENT_USER, runKey.c_str(), L"Orvane XE", RRF_RT_REG_SZ, nullptr,
                       text, &size) == ERROR_SUCCESS,
          "no value \"Orvane XE\" under the Run key");
    check(std::wstring(text) == L"\"" + program.wstring() + L"\" --minimized",
          "the Run value does not quote the program and add --minimized");
    // Windows reads the command back into the program and its one argument.
    int count = 0;
    LPWSTR* parts = CommandLineToArgvW(text, &count);
    check(parts && count == 2 && fs::path(parts[0]) == program &&
              std::wstring(parts[1]) == L"--minimized",
          "the Run value does not read back as the program and --minimized");
    LocalFree(parts);

    // Task Manager's "Disable" keeps the Run value and switches it off beside it.
    const std::wstring approvalKey = widePlace + L"\\Explorer\\StartupApproved\\Run";
    const BYTE off[12] = {3};
    check(RegSetKeyValueW(HKEY_CURRENT_USER, approvalKey.c_str(), L"Orvane XE", REG_BINARY, off,
                          sizeof off) == ERROR_SUCCESS,
          "cannot switch the entry off as Task Manager does");
    check(!entry->isEnabled(), "an entry switched off by Task Manager read as on");
    check(entry->enable(program.string(), {"--minimized"}).empty(), "the entry was not rewritten");
    check(entry->isEnabled(), "ticking again did not switch the entry on");

    // Removed by another tool.
    check(RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey.c_str(), L"Orvane XE") == ERROR_SUCCESS,
          "cannot remove the Run value");
    check(!entry->isEnabled(), "a removed Run value read as on");
#else
    const fs::path file = fs::path(place) / "autostart" / ORVANE_APP_ID_DESKTOP;
    check(fs::is_regular_file(file), "no entry at " + file.string());
    std::string exec;
    std::string name;
    {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("Exec=", 0) == 0) {
                exec = line.substr(5);
            } else if (line.rfind("Name=", 0) == 0) {
                name = line.substr(5);
            }
        }
    }
    // The desktop lists the entry under the product's name, as the menu entry does.
    check(name == "Orvane XE", "the entry is named <" + name + ">");
    // Quoted for the blank, the percent sign doubled (a single one starts a field code).
    const std::string quotedProgram = "\"" + folder.path().string() + "/Orvane 100%%/orvane\"";
    check(exec == quotedProgram + " --minimized", "the entry runs <" + exec + ">");
    const std::string validate = "desktop-file-validate '" + file.string() + "'";
    check(std::system(validate.c_str()) == 0, "desktop-file-validate refused the entry");

    // Desktops switch an entry off by writing "Hidden=true" or GNOME's own key into it.
    for (const char* switchedOff : {"Hidden=true", "X-GNOME-Autostart-enabled=false"}) {
        std::ofstream(file, std::ios::app) << switchedOff << "\n";
        check(!entry->isEnabled(), std::string("an entry with ") + switchedOff + " read as on");
        check(entry->enable(program.string(), {"--minimized"}).empty(),
              "the entry was not rewritten");
        check(entry->isEnabled(), "ticking again did not switch the entry on");
    }

    // Removed by another tool.
    fs::remove(file);
    check(!entry->isEnabled(), "a removed entry read as on");
#endif

    check(entry->enable(program.string(), {"--minimized"}).empty(), "the entry was not rewritten");
    check(entry->disable().empty(), "the entry was not removed");
    check(!entry->isEnabled(), "a removed entry read as on");
#ifndef _WIN32
    check(!fs::exists(file), "the entry file is still there");
#endif
}

void computerNameIsKnown() {
    const std::string name = platform::computerName();
    check(!name.empty(), "the computer name is empty");
    check(name.find('\0') == std::string::npos && name.find('\n') == std::string::npos,
          "the computer name carries a control character");
}

// --- helper modes ----------------------------------------------------------------------------

int record(int argc, char** argv) {
    const fs::path file = argv[2];
    const fs::path partial = fs::path(file).concat(".part");
    {
        std::ofstream out(partial);
        out << fs::current_path().string() << '\n';
        for (int i = 3; i < argc; ++i) {
            out << argv[i] << '\n';
        }
    }
    fs::rename(partial, file);
    return 0;
}

#ifndef _WIN32
// Writes the numbers of the descriptors it holds to FILE, one a line.
int recordDescriptors(const fs::path& file) {
    std::vector<std::string> held;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        held.push_back(entry.path().filename().string());
    }
    const fs::path partial = fs::path(file).concat(".part");
    {
        std::ofstream out(partial);
        for (const std::string& name : held) {
            out << name << '\n';
        }
    }
    fs::rename(partial, file);
    return 0;
}
#endif

#ifndef _WIN32
// Whether `descriptor` has something to read, without waiting.
bool readable(int descriptor) {
    pollfd waiting{descriptor, POLLIN, 0};
    return ::poll(&waiting, 1, 0) == 1;
}

// SIGTERM, SIGINT and SIGHUP no longer end the program: each makes the descriptor readable
// until the requests are taken off it. One that was ignored (nohup) stays ignored.
void terminationRequestsArriveOnTheDescriptor() {
    std::signal(SIGHUP, SIG_IGN);
    const int requests = platform::catchTerminationRequests();
    check(requests >= 0, "no descriptor for termination requests");
    check(platform::catchTerminationRequests() == requests, "a second call gave another one");
    check(!readable(requests), "a request is there before any arrived");
    for (const int request : {SIGTERM, SIGINT}) {
        check(::raise(request) == 0, "the signal could not be raised");
        check(readable(requests), "a request did not arrive: signal " + std::to_string(request));
        ::raise(request);  // a second one before they are taken
        platform::takeTerminationRequests(requests);
        check(!readable(requests), "the requests were not taken");
    }
    ::raise(SIGHUP);
    check(!readable(requests), "an ignored SIGHUP arrived as a request");
}
#endif

#ifdef _WIN32
// The installer finds a running copy by its mutex's name alone, while the copy runs and not
// after.
bool runningCopyMutexExists() {
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, platform::kRunningCopyMutexName);
    if (mutex == nullptr) {
        return false;
    }
    CloseHandle(mutex);
    return true;
}

void runningCopyMarkIsSeenByName() {
    check(!runningCopyMutexExists(), "a running copy's mutex exists before the mark");
    auto mark = platform::markRunningCopy();
    check(mark != nullptr, "no mark was made");
    check(runningCopyMutexExists(), "the installer does not see the mark");
    mark.reset();
    check(!runningCopyMutexExists(), "the mark outlives its owner");
}
#endif

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "sleep") {
        std::this_thread::sleep_for(60s);
        return 0;
    }
    if (argc >= 3 && std::string(argv[1]) == "record") {
        return record(argc, argv);
    }
#ifndef _WIN32
    if (argc == 3 && std::string(argv[1]) == "descriptors") {
        return recordDescriptors(argv[2]);
    }
#endif
    const support::TestCases cases{
        {"process_table_ends_child_by_image_name", processTableEndsChildByImageName},
        {"shell_starts_program_with_parameters", shellStartsProgramWithParameters},
#ifndef _WIN32
        {"shell_program_holds_none_of_our_descriptors", shellProgramHoldsNoneOfOurDescriptors},
#endif
#ifdef _WIN32
        {"shell_opens_document", shellOpensDocument},
        {"running_copy_mark_is_seen_by_name", runningCopyMarkIsSeenByName},
#endif
        {"first_run_marker_round_trips", firstRunMarkerRoundTrips},
        {"computer_name_is_known", computerNameIsKnown},
        {"login_start_follows_the_entry", loginStartFollowsTheEntry},
#ifndef _WIN32
        {"termination_requests_arrive_on_the_descriptor", terminationRequestsArriveOnTheDescriptor},
#endif
    };
    return support::runCase("platform_services_test", cases, argc, argv);
}
