// A stand-in client for tests: one program on every system, told what to do by the file
// "client-script.txt" in its working directory, one step a line:
//   out TEXT   TEXT and a line break on standard output
//   err TEXT   the same on standard error
//   where      its working directory and then its arguments, separated by spaces, on standard
//              output (the directory with forward slashes)
//   hold       waits until it is ended from outside
// After the last step it ends with exit code 0. A missing script or an unknown step ends it
// with exit code 2 and a line on standard error, so that a test sees the mistake.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

void writeLine(std::FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

[[noreturn]] void holdForever() {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::hours(1));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::ifstream script("client-script.txt");
    if (!script) {
        writeLine(stderr, "scripted-client: no client-script.txt in the working directory");
        return 2;
    }
    std::string line;
    while (std::getline(script, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::size_t space = line.find(' ');
        const std::string step = line.substr(0, space);
        const std::string text =
            space == std::string::npos ? std::string() : line.substr(space + 1);
        if (step == "out") {
            writeLine(stdout, text);
        } else if (step == "err") {
            writeLine(stderr, text);
        } else if (step == "where") {
            std::string where = std::filesystem::current_path().generic_string();
            for (int i = 1; i < argc; ++i) {
                where += ' ';
                where += argv[i];
            }
            writeLine(stdout, where);
        } else if (step == "hold") {
            holdForever();
        } else if (!step.empty()) {
            writeLine(stderr, "scripted-client: unknown step \"" + step + "\"");
            return 2;
        }
    }
    return 0;
}
