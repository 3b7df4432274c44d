/*
 * Implements the command line of the content checker: it parses the options, picks a mode and
 * turns the result into output and an exit code. Run holds the state of one invocation and gathers
 * the findings of its checks, so that they can be sorted and printed together. The order of calls
 * matters: CheckLevels stores the text that CheckLinks and the statistics read, and LoadLexicon
 * must have succeeded before CheckLinks or Lexicon() is used. Findings go to out, while read
 * errors and summaries go to err.
 */
#include "tools/content-check/ContentCheckCli.h"

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/core/Resources.h"
#include "tools/content-check/LanguageLexicon.h"
#include "tools/content-check/LevelChecks.h"
#include "tools/content-check/LevelStats.h"
#include "tools/content-check/LinkPartners.h"
#include "tools/content-check/StringTableChecks.h"

namespace tavrin::content {
namespace {
namespace fs = std::filesystem;

constexpr const char* Usage =
    "usage: tavrin-content-check --lang en|ro [--links] [--warnings] [--lexicon DIR] LEVELS_FILE [STRINGS_FILE]\n"
    "       tavrin-content-check --lang en|ro --stats LEVELS_FILE\n"
    "       tavrin-content-check --lang en|ro --partners WORD";

struct Arguments {
    std::string lang;
    std::vector<std::string> files;
    std::string partners, lexiconFolder;
    // --warnings sets links as well, because the warnings are a product of the link check.
    bool help = false, links = false, warnings = false, stats = false;
};

// dictionary is the base name of the Hunspell files; other is the code that names the string table
// to compare with.
struct Language {
    std::string dictionary;
    std::string other;
};

std::optional<Language> FindLanguage(const std::string& code) {
    if (code == "en") return Language{"en_US", "ro"};
    if (code == "ro") return Language{"ro_RO", "en"};
    return std::nullopt;
}

// A usage error comes back as its message.
std::optional<std::string> ParseArguments(std::span<const std::string> args, Arguments& parsed) {
    // An option with a value takes the next argument through ++i. In last place it has none,
    // matches no branch of its own and is reported as an unknown option.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") parsed.help = true;
        else if (a == "--lang" && i + 1 < args.size()) parsed.lang = args[++i];
        else if (a == "--partners" && i + 1 < args.size()) parsed.partners = args[++i];
        else if (a == "--lexicon" && i + 1 < args.size()) parsed.lexiconFolder = args[++i];
        else if (a == "--links") parsed.links = true;
        else if (a == "--warnings") parsed.warnings = parsed.links = true;
        else if (a == "--stats") parsed.stats = true;
        else if (!a.empty() && a[0] == '-') return "unknown option " + a;
        else parsed.files.push_back(a);
    }
    // Help is tested first so that --help works without --lang.
    if (parsed.help) return std::nullopt;
    if (!FindLanguage(parsed.lang)) return "--lang must be en or ro";
    if (!parsed.partners.empty() && !parsed.files.empty()) return "--partners takes no files";
    // The partners mode needs no level file, so it leaves before the file count is checked.
    if (!parsed.partners.empty()) return std::nullopt;
    if (parsed.stats && parsed.files.size() != 1) return "--stats expects one LEVELS_FILE";
    if (parsed.files.empty() || parsed.files.size() > 2) return "expected LEVELS_FILE and an optional STRINGS_FILE";
    return std::nullopt;
}

// The game strips a byte order mark when it loads a text resource; so does the checker.
std::optional<std::string> ReadContent(const fs::path& path) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing. Folders are
    // turned away here too.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    auto bytes = ReadFileBytes(path);
    if (bytes && bytes->starts_with("\xEF\xBB\xBF")) bytes->erase(0, 3);
    return bytes;
}

// Keeps references to the arguments, the setup and the error stream, so all three must outlive it.
class Run {
public:
    // Dereferences the language without a test: the arguments must have passed ParseArguments,
    // which rejects unknown codes.
    Run(const Arguments& args, const CheckerSetup& setup, std::ostream& err)
        : _args(args), _setup(setup), _lang(*FindLanguage(args.lang)), _err(err) {}

    bool CheckLevels(const std::string& file) {
        // The result is tested only after the dictionary was tried, so one run names both when
        // both are missing.
        auto text = Need(file);
        auto dictionary = HunspellDictionary::Open(_setup.dictionaryFolder, _lang.dictionary);
        if (!dictionary) {
            _err << "Hunspell dictionary " << _lang.dictionary << " not found in " << _setup.dictionaryFolder.string()
                 << "\n";
            return false;
        }
        if (!text) return false;
        AllowList allowed = LoadAllowList();
        Append(CheckLevelText(file, *text, {dictionary.get(), &allowed}));
        // Moved out last, since the check above still reads the text.
        _levelsText = std::move(*text);
        return true;
    }

    // Loads the lexicon once; false when a source it needs is missing.
    bool LoadLexicon() {
        if (_lexicon) return true;
        // --lexicon replaces only the folder of the lists; WordNet and the dictionaries still come
        // from the setup.
        fs::path lists = _args.lexiconFolder.empty() ? _setup.toolFolder / "lexicon" : fs::path(_args.lexiconFolder);
        _lexicon = LoadLanguageLexicon(_args.lang, {lists, _setup.wordnetFolder, _setup.dictionaryFolder}, _err);
        // Runs once per Run thanks to the early return above, so the findings in the list files
        // are not added twice.
        if (_lexicon) Append(_lexicon->listFindings);
        return _lexicon != nullptr;
    }

    void CheckLinks(const std::string& file) {
        // The qualified name is needed because the member function of the same name would hide the
        // free one.
        LinkReport report = content::CheckLinks(file, _levelsText, _lexicon->Sources());
        Append(std::move(report.findings));
        // Warnings stay apart from the findings and so never affect the exit code.
        _warnings = std::move(report.warnings);
    }

    const std::string& LevelsText() const { return _levelsText; }
    const LanguageLexicon& Lexicon() const { return *_lexicon; }
    const std::vector<Finding>& Warnings() const { return _warnings; }

    bool CheckStrings(const std::string& file) {
        auto text = Need(file);
        std::string keysFile = (_setup.toolFolder / "required-keys.txt").string();
        auto keysText = Need(keysFile);
        // Both files are read before this test, so each unreadable one gets its message.
        if (!text || !keysText) return false;
        RequiredKeys required = RequiredKeys::Parse(keysFile, *keysText, _findings);
        // Looks beside the given file: strings/en.txt checked with --lang en is compared with
        // strings/ro.txt.
        std::string otherFile = (fs::path(file).parent_path() / (_lang.other + fs::path(file).extension().string())).string();
        auto otherText = ReadContent(otherFile);
        // A missing counterpart is a finding, not a read error. The table is still checked, with a
        // null pointer in place of the other one.
        if (!otherText) _findings.push_back({file, 1, "no " + otherFile + " to compare keys with"});
        TableFile table{file, *text}, other{otherFile, otherText.value_or("")};
        Append(CheckStringTable(table, required, otherText ? &other : nullptr));
        return true;
    }

    std::vector<Finding>& Findings() { return _findings; }

private:
    std::optional<std::string> Need(const std::string& file) {
        auto text = ReadContent(file);
        if (!text) _err << "cannot read " << file << "\n";
        return text;
    }

    AllowList LoadAllowList() {
        AllowList allowed;
        fs::path path = _setup.toolFolder / ("allow-" + _args.lang + ".txt");
        // The allow list is optional: without the file the list stays empty and nothing is
        // printed.
        if (auto text = ReadContent(path)) Append(allowed.Load(path.string(), *text));
        return allowed;
    }

    void Append(std::vector<Finding> more) {
        for (Finding& f : more) _findings.push_back(std::move(f));
    }

    const Arguments& _args;
    const CheckerSetup& _setup;
    Language _lang;
    std::ostream& _err;
    std::vector<Finding> _findings, _warnings;
    std::string _levelsText;
    std::unique_ptr<LanguageLexicon> _lexicon;
};

void PrintFindings(std::vector<Finding>& findings, std::ostream& out) {
    SortFindings(findings);
    for (const Finding& f : findings) out << ToText(f) << "\n";
}

// Only the lexicon is loaded here, so the findings can only come from its list files. They make
// the exit code 1 even though the partners are printed.
int ShowPartners(Run& run, const std::string& word, std::ostream& out, std::ostream& err) {
    if (!run.LoadLexicon()) return 2;
    PrintFindings(run.Findings(), out);
    PrintPartners(run.Lexicon().links, word, out);
    if (run.Findings().empty()) return 0;
    err << run.Findings().size() << " finding(s) in the lexicon files\n";
    return 1;
}

int ShowStats(Run& run, const Arguments& args, std::ostream& out) {
    // Called for its side effects: it fills the warnings counted below and adds link findings to
    // those of the level check.
    run.CheckLinks(args.files[0]);
    std::vector<Chain> chains = ReadChains(run.LevelsText());
    // A lexicon without sense counts is passed on as null, not as an empty map.
    const auto* counts = run.Lexicon().senseCounts.empty() ? nullptr : &run.Lexicon().senseCounts;
    PrintLevelStats({&chains, run.Warnings().size(), counts}, out);
    out << "findings: " << run.Findings().size() << "\n";
    // Findings are only counted in this mode and do not change the exit code.
    return 0;
}

void ReportWarnings(Run& run, const Arguments& args, std::ostream& out, std::ostream& err) {
    if (run.Warnings().empty()) return;
    if (args.warnings)
        for (const Finding& w : run.Warnings()) out << w.file << ":" << w.line << ": warning: " << w.message << "\n";
    // The count goes to err even when the warnings themselves are not listed.
    err << run.Warnings().size() << " last-word rival warning(s)" << (args.warnings ? "" : " (--warnings lists them)")
        << "\n";
}

}  // namespace

int RunContentCheck(std::span<const std::string> args, const CheckerSetup& setup, std::ostream& out,
                    std::ostream& err) {
    Arguments parsed;
    if (auto problem = ParseArguments(args, parsed)) {
        err << "tavrin-content-check: " << *problem << "\n" << Usage << "\n";
        return 2;
    }
    if (parsed.help) {
        out << Usage << "\n";
        return 0;
    }
    Run run(parsed, setup, err);
    if (!parsed.partners.empty()) return ShowPartners(run, parsed.partners, out, err);
    if (!run.CheckLevels(parsed.files[0])) return 2;
    // The lexicon is loaded only for the modes that use it, so a plain check runs without its
    // sources.
    if ((parsed.links || parsed.stats) && !run.LoadLexicon()) return 2;
    if (parsed.stats) return ShowStats(run, parsed, out);
    if (parsed.links) run.CheckLinks(parsed.files[0]);
    if (parsed.files.size() > 1 && !run.CheckStrings(parsed.files[1])) return 2;
    // Printed after the last check, because sorting groups the findings of all checks by file.
    PrintFindings(run.Findings(), out);
    ReportWarnings(run, parsed, out, err);
    if (run.Findings().empty()) return 0;
    err << run.Findings().size() << " finding(s)\n";
    return 1;
}

}  // namespace tavrin::content
