/*
 * Feeds 20000 short pseudo-random byte strings to the text parsers and stops at the first one that
 * breaks a property. Each round builds an input, writes it into a static crash note and then runs
 * the checks in order; a check answers with an empty string or with what broke. Problems and
 * exceptions are reported through the test framework, fatal signals through a handler that prints
 * the note. The note therefore has to be written before the checks of its round start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/localization/CompositeFormat.h"
#include "game/localization/MiniCsv.h"
#include "game/play/LetterFold.h"
#include "game/play/LevelText.h"
#include "tools/content-check/LevelChecks.h"
#include "tools/content-check/StringTableChecks.h"

namespace tavrin {
namespace {

constexpr int Rounds = 20000;

// TAVRIN_FUZZ_SEED replays a failing run; otherwise the seed is fixed so every run is the same.
uint32_t Seed() {
    const char* text = std::getenv("TAVRIN_FUZZ_SEED");
    // Text that does not start with a number makes strtoul return 0, so such a run uses seed 0,
    // not the default.
    return text ? uint32_t(std::strtoul(text, nullptr, 10)) : 20240611u;
}

// Bytes weighted towards the ones the parsers branch on, so short inputs reach the interesting paths.
std::string RandomInput(std::mt19937& rng) {
    static const std::string Special = ",\r\n{}#: -0123\t\xC8\x98\xC4\x82\xE2\x82\xAC\xF0\x9F\x98\x80\xED\xA0\x80";
    std::uniform_int_distribution<int> length(0, 48), kind(0, 3), byte(0, 255), letter('A', 'Z');
    // Both bounds of the distribution are inclusive, hence size() - 1 for the last valid index.
    std::uniform_int_distribution<size_t> special(0, Special.size() - 1);
    std::string s(size_t(length(rng)), '\0');
    for (char& c : s) {
        int k = kind(rng);
        // Kinds 2 and 3 both end in the last branch, so about half of the bytes are capital
        // letters.
        c = k == 0 ? char(byte(rng)) : k == 1 ? Special[special(rng)] : char(letter(rng));
    }
    return s;
}

std::string Hex(const std::string& bytes) {
    std::string out;
    char part[4];
    // Going through unsigned char keeps bytes from 0x80 up positive; a negative int would print as
    // FFFFFF.. and be cut to fit the three characters of part.
    for (unsigned char b : bytes) {
        std::snprintf(part, sizeof part, "%02X ", b);
        out += part;
    }
    return out;
}

// The empty string when every property holds, else what broke.
std::string CheckLevelParsers(const std::string& input) {
    size_t kept = 0;
    for (const std::string& line : SplitLevelLines(input)) {
        if (line.empty() || line.find_first_of("\r\n") != std::string::npos) return "level line empty or holds a break";
        kept += line.size();
    }
    size_t breaks = 0;
    for (char c : input) breaks += c == '\r' || c == '\n';
    // Only break characters may disappear: "AB\r\n\nC" has 6 bytes and 3 breaks, so the lines must
    // hold 3 characters in total.
    if (kept != input.size() - breaks) return "level lines lost or gained characters";
    return {};
}

std::string CheckWordSplit(const std::string& input) {
    std::vector<std::string> words = SplitLevelWords(input);
    // Relies on the split giving at least one word, even for an empty line. Empty words must be
    // kept too: "A,,B" without its middle word would join back to "A,B".
    std::string joined = words[0];
    for (size_t i = 1; i < words.size(); ++i) joined += "," + words[i];
    return joined == input ? std::string() : "words do not join back to the line";
}

std::string CheckUtf(const std::string& input) {
    // The input may be invalid UTF-8, so it is not compared with the result. The round trips start
    // from the decoded units instead.
    std::u16string units = Utf8ToUtf16(input);
    std::string utf8 = Utf16ToUtf8(units);
    if (Utf8ToUtf16(utf8) != units) return "UTF-16 does not survive a round trip";
    if (Utf16ToUtf8(Utf8ToUtf16(utf8)) != utf8) return "decoded text is not valid UTF-8";
    return {};
}

std::string CheckTable(const std::string& input) {
    for (const auto& [key, text] : MiniCsv::Deserialize(input)) {
        if (key.empty() || MiniCsv::Trim(key) != key || MiniCsv::Trim(text) != text) return "untrimmed entry";
        if (key.front() == '#' || (key + text).find_first_of("\r\n") != std::string::npos) return "bad entry";
    }
    return {};
}

std::string CheckFormat(const std::string& input) {
    const std::vector<std::string> args{"7", "Luna"};
    std::string result = FormatComposite(input, args);
    // With braces in the input the call only has to return without throwing or crashing.
    if (input.find_first_of("{}") == std::string::npos && result != input) return "format without braces changed";
    return {};
}

std::string CheckContentChecks(const std::string& input) {
    // Counts "\r\n" as two breaks, which makes this a loose upper bound for line numbers.
    int lines = 1;
    for (char c : input) lines += c == '\n' || c == '\r';
    for (const auto& f : content::CheckLevelText("f", input))
        if (f.line < 1 || f.line > lines) return "level finding outside the file";
    std::vector<content::Finding> keyFindings;
    auto keys = content::RequiredKeys::Parse("k", input, keyFindings);
    content::TableFile table{"t", input}, other{"o", input + "\nx,y"};
    // A finding may belong to the table, the key list or the other table, so only the lower bound
    // of its line is checked.
    for (const auto& f : content::CheckStringTable(table, keys, &other))
        if (f.line < 1) return "table finding without a line";
    return {};
}

// A crash cannot report through the test framework, so the input of the running round waits here,
// already written out, for a signal handler to print.
char g_crashNote[512];
size_t g_crashNoteLength = 0;

void PrintInputAndDie(int signal) {
    // write may be called from a signal handler; printf and memory allocation may not.
    ssize_t ignored = write(STDERR_FILENO, g_crashNote, g_crashNoteLength);
    (void)ignored;
    // With the default action back in place, raising the signal again ends the process with the
    // status of the real crash.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void NoteInput(uint32_t seed, int round, const std::string& input) {
    int n = std::snprintf(g_crashNote, sizeof g_crashNote, "parser fuzz crashed at round %d, seed %u, input bytes: %s\n",
                          round, seed, Hex(input).c_str());
    // snprintf returns the length it wanted to write, which may exceed the buffer, so the length
    // is capped before the handler uses it. An input of 48 bytes takes 144 characters in hex and
    // fits.
    g_crashNoteLength = n < 0 ? 0 : std::min(size_t(n), sizeof g_crashNote - 1);
}

// The empty string when every check passes, else the first problem (exceptions included).
std::string RunChecks(const std::string& input) {
    using Check = std::string (*)(const std::string&);
    const Check checks[] = {CheckLevelParsers, CheckWordSplit, CheckUtf, CheckTable, CheckFormat, CheckContentChecks};
    try {
        for (Check check : checks)
            if (std::string problem = check(input); !problem.empty()) return problem;
    } catch (const std::exception& e) {
        // Turning the exception into text lets the caller print the round, seed and input bytes
        // with it.
        return std::string("exception: ") + e.what();
    }
    return {};
}

TEST(ParserFuzz, RandomBytesNeverBreakTheParsers) {
    const uint32_t seed = Seed();
    std::printf("parser fuzz seed %u (set TAVRIN_FUZZ_SEED to replay)\n", seed);
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(sig, PrintInputAndDie);
    std::mt19937 rng(seed);
    for (int round = 0; round < Rounds; ++round) {
        // All rounds draw from one generator, so an input depends on the rounds before it and a
        // replay has to start from round 0.
        std::string input = RandomInput(rng);
        NoteInput(seed, round, input);
        std::string problem = RunChecks(input);
        ASSERT_TRUE(problem.empty()) << problem << " at round " << round << ", seed " << seed
                                     << ", input bytes: " << Hex(input);
    }
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(sig, SIG_DFL);
}

}  // namespace
}  // namespace tavrin
