// The platform services against the backend of the system the test runs on (the Windows
// backends under Wine too): the process table, the shell, the first-run marker and the
// computer name. Plain C++ so that it is built and run for Windows with the Qt-free targets.
// Run as `platform_services_test CASE`; each case is one CTest test. The program is also its
// own helper child: `sleep` waits, `record FILE ARGS...` writes its working folder and
// arguments to FILE.
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#endif

#include <chrono>
#include <cstdio>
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
#include "platform/ProcessTable.h"
#include "platform/Shell.h"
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
    const fs::path copy = folder / name;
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

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "sleep") {
        std::this_thread::sleep_for(60s);
        return 0;
    }
    if (argc >= 3 && std::string(argv[1]) == "record") {
        return record(argc, argv);
    }
    const support::TestCases cases{
        {"process_table_ends_child_by_image_name", processTableEndsChildByImageName},
        {"shell_starts_program_with_parameters", shellStartsProgramWithParameters},
#ifdef _WIN32
        {"shell_opens_document", shellOpensDocument},
#endif
        {"first_run_marker_round_trips", firstRunMarkerRoundTrips},
        {"computer_name_is_known", computerNameIsKnown},
    };
    return support::runCase("platform_services_test", cases, argc, argv);
}
