#pragma once

#include <cstdio>
#include <exception>
#include <map>
#include <string>

namespace support {

using TestCases = std::map<std::string, void (*)()>;

// The main of a Qt-free test program run by CTest once per case: the case named by the one
// argument runs; a thrown exception fails it. Exit status 0 passed, 1 failed, 2 misused.
inline int runCase(const char* program, const TestCases& cases, int argc, char** argv) {
    const auto found = argc == 2 ? cases.find(argv[1]) : cases.end();
    if (found == cases.end()) {
        std::fprintf(stderr, "usage: %s CASE\n", program);
        return 2;
    }
    try {
        found->second();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "FAIL %s: %s\n", argv[1], error.what());
        return 1;
    }
    std::printf("PASS %s\n", argv[1]);
    return 0;
}

}  // namespace support
