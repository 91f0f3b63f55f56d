// The Windows command-line rules that turn one parameter string into arguments, and the
// escaping that keeps typed text inside a quoted option. Plain C++ so that the same program
// runs on Windows, where the system's own splitter can be compared by hand.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/CommandLineSplitter.h"

namespace {

using Args = std::vector<std::string>;

// Shared by the three groups of checks below. A mismatch adds one and the run goes on, so a single
// run reports every failing case before main turns the count into the exit status.
int failures = 0;

// Wraps each argument in angle brackets so that empty arguments and blanks at the ends show: {"a
// b", ""} prints as [<a b>, <>], and no arguments at all as [].
std::string show(const Args& args) {
    std::string out = "[";
    for (std::size_t i = 0; i < args.size(); ++i) {
        out += (i ? ", <" : "<") + args[i] + ">";
    }
    return out + "]";
}

// The name is used only during the call, so callers may pass c_str() of a temporary string.
void expectArgs(const char* name, const Args& actual, const Args& expected) {
    if (actual != expected) {
        ++failures;
        std::printf("FAIL %s\n  actual:   %s\n  expected: %s\n", name, show(actual).c_str(),
                    show(expected).c_str());
    }
}

struct SplitCase {
    const char* name;
    std::string parameters;
    Args expected;
};

// The backslash cases depend on the count before a quote. In a\\\"b the first two give one
// backslash and the third makes the quote literal, so the result is a\"b. In a\\"b c" the pair
// gives one backslash and the quote opens a group, so the blank stays in a\b c.
void splitting() {
    const std::vector<SplitCase> cases = {
        {"empty string", "", {}},
        {"blanks only", "  \t ", {}},
        {"blanks and tabs separate", " a  b\tc ", {"a", "b", "c"}},
        {"quotes group blanks", R"("a b" c)", {"a b", "c"}},
        {"quotes inside an argument", R"(-host="my host" x)", {"-host=my host", "x"}},
        {"empty quotes give an empty argument", R"("" x)", {"", "x"}},
        {"backslashes without a quote stay", R"(C:\dir\\file a\)", {R"(C:\dir\\file)", R"(a\)"}},
        {"odd backslashes before a quote give a literal quote", R"(a\"b)", {"a\"b"}},
        {"three backslashes and a quote", R"(a\\\"b)", {R"(a\"b)"}},
        {"even backslashes before a quote are halved and it quotes", R"(a\\"b c")", {R"(a\b c)"}},
        {"doubled quote inside quotes is one quote", R"("a""b" c)", {"a\"b", "c"}},
        {"unclosed quote runs to the end", R"(-password="pa ss)", {"-password=pa ss"}},
        {"profile with silent-load",
         R"(Resources\Tools\Proxifier\Profiles\WD1997.ppx silent-load)",
         {R"(Resources\Tools\Proxifier\Profiles\WD1997.ppx)", "silent-load"}},
        {"quoted SSH options",
         R"(-host="h" -port="443" -proxyServer="127.0.0.1" -username="u" -password="p)",
         {"-host=h", "-port=443", "-proxyServer=127.0.0.1", "-username=u", "-password=p"}},
    };
    for (const auto& c : cases) {
        expectArgs(c.name, platform::splitWindowsCommandLine(c.parameters), c.expected);
    }
}

// Text that may contain anything a user can type.
const std::vector<std::string> kAwkwardTexts = {
    "",
    "plain",
    "with blank",
    "quote\"inside",
    "\" -proxyServer=\"10.0.0.1",
    R"(back\slash)",
    R"(slash before quote\")",
    R"(two\\" quotes"")",
    R"(trailing\)",
    R"(trailing\\)",
    "\t tab",
};

void escapingInsideQuotes() {
    for (const auto& text : kAwkwardTexts) {
        // The options on either side reveal text that breaks out of its quotes. Unescaped, a
        // leading quote would close the value and let -proxyServer through as an option of its
        // own, and one trailing backslash would make the closing quote literal and swallow
        // -after=y.
        const std::string parameters =
            "-before=x -value=\"" + platform::escapeInsideQuotes(text) + "\" -after=y";
        expectArgs(("escaped text stays one option: " + text).c_str(),
                   platform::splitWindowsCommandLine(parameters),
                   {"-before=x", "-value=" + text, "-after=y"});
    }
    // Ordinary values are left exactly as typed.
    for (const std::string text : {"ssh.example.com", "alice", R"(p@ss\word)", "with blank"}) {
        // The backslash in p@ss\word stands before no quote, so it needs no doubling.
        if (platform::escapeInsideQuotes(text) != text) {
            ++failures;
            std::printf("FAIL ordinary text changed by escaping: <%s>\n", text.c_str());
        }
    }
}

// Here the function under test supplies the surrounding quotes itself. The empty text must come
// back as one empty argument, not as none.
void quotingWholeArguments() {
    for (const auto& text : kAwkwardTexts) {
        expectArgs(("quoted argument comes back whole: " + text).c_str(),
                   platform::splitWindowsCommandLine(platform::quoteWindowsArgument(text)), {text});
    }
}

}  // namespace

int main() {
    splitting();
    escapingInsideQuotes();
    quotingWholeArguments();
    if (failures != 0) {
        std::printf("%d failure(s)\n", failures);
        return 1;
    }
    std::printf("all command-line cases pass\n");
    return 0;
}
