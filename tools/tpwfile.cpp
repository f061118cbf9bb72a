// tpwfile: looks into macro files and writes them from a text description.
#include <algorithm>
#include <new>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "editor/macro_text.h"
#include "storage/macro_file_check.h"
#include "storage/macro_record.h"
#include "storage/macro_text_format.h"
#include "storage/std_file_access.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Exit codes: 0 on success, 1 when the input was read but is malformed (check problems,
// description or text errors), 2 for bad arguments, unreadable or unwritable files, failed output
// and lack of memory.
constexpr int kExitOk = 0;
constexpr int kExitMalformed = 1;
constexpr int kExitUsage = 2;

void PrintUsage(std::ostream& out) {
    out << "Usage:\n"
           "  tpwfile list FILE          one line per record, tab-separated: number, nickname,\n"
           "                             kind, activation, scope, active, script length\n"
           "                             (popup menus: items:K,K,...)\n"
           "  tpwfile check FILE         validates FILE against the macro file format; exits 1\n"
           "                             naming each malformed record and field\n"
           "  tpwfile make FILE [DESC]   writes FILE from the description in DESC (or standard\n"
           "                             input when DESC is absent or \"-\"), replacing FILE\n"
           "  tpwfile export FILE        writes every macro of FILE as readable text: its fields\n"
           "                             and its script as the editor's lines (to standard output)\n"
           "  tpwfile import TEXT FILE   writes FILE from such a text (TEXT \"-\" for standard\n"
           "                             input); nothing is written unless the whole text is valid\n"
           "Both texts end with the line \"end of macros: N\" (N the number of macros, at most\n"
           "500): a text without it, or with another count, is refused as cut short. make and\n"
           "import keep the file they replace beside it with the ending .BAK.\n\n"
        << kMacroDescriptionFormat;
}

// Far more than 500 macros take as a file or as text: anything larger is no macro file.
constexpr std::size_t kMaxInputBytes = 64u << 20;

// Result of reading a whole input: Ok only when `text` holds all of it.
enum class Input { Ok, Unreadable, TooLarge };

// The whole stream in binary (a byte 0x1A on standard input ends nothing early), or
// TooLarge before anything beyond kMaxInputBytes is held in memory.
Input ReadStream(std::istream& in, std::string& text) {
    // Cleared first, so a reused string never keeps earlier content ahead of this input.
    text.clear();
    char buffer[64 * 1024];
    // A short final read sets failbit yet still reports its bytes in gcount, so the loop keeps
    // that tail and stops only when a read yields nothing. For example, with 100 KB of input the
    // first read takes 65536 bytes, the second fails but takes 36864, and the third takes 0 and
    // ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        // Checked before appending, so memory never holds more than kMaxInputBytes; an input of
        // exactly 64 MB is still accepted.
        if (text.size() + static_cast<std::size_t>(in.gcount()) > kMaxInputBytes) return Input::TooLarge;
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // Reaching end of input sets eof and fail, which is the normal ending; only badbit counts as a
    // read error.
    return in.bad() ? Input::Unreadable : Input::Ok;
}

Input ReadInput(const std::string& path, std::string& text) {
    if (path == "-") {
#if defined(_WIN32)
        // On Windows, standard input in text mode would turn CR LF into LF and stop at a byte
        // 0x1A, so it is switched to binary before anything is read.
        if (_setmode(_fileno(stdin), _O_BINARY) == -1) return Input::Unreadable;
#endif
        return ReadStream(std::cin, text);
    }
    // Opened in binary so that the bytes reach the parsers unchanged.
    std::ifstream in(path, std::ios::binary);
    if (!in) return Input::Unreadable;
    return ReadStream(in, text);
}

// Says what went wrong on standard error; true when the input is in `text`.
bool ReadOrSay(const std::string& path, std::string& text) {
    const Input input = ReadInput(path, text);
    if (input == Input::TooLarge) {
        std::cerr << "tpwfile: " << path << " is larger than " << (kMaxInputBytes >> 20)
                  << " MB: it is not a macro file or a text of at most 500 macros\n";
        return false;
    }
    if (input == Input::Unreadable) {
        std::cerr << "tpwfile: cannot read " << path << "\n";
        return false;
    }
    return true;
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::string text;
    if (!ReadOrSay(path, text)) return false;
    bytes.assign(text.begin(), text.end());
    return true;
}

int List(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return kExitUsage;
    // Only whole records are listed; any leftover bytes are reported after the list.
    const std::size_t whole = bytes.size() / kMacroRecordSize;
    for (std::size_t i = 0; i < whole; ++i) {
        MacroRecord record;
        // Copies one record's bytes straight into a MacroRecord, which relies on the struct being
        // kMacroRecordSize bytes laid out as in the file.
        std::memcpy(&record, bytes.data() + i * kMacroRecordSize, kMacroRecordSize);
        // Records are numbered from 1 in the listing.
        std::cout << MacroListLine(static_cast<int>(i + 1), record) << "\n";
    }
    if (bytes.size() % kMacroRecordSize != 0)
        std::cerr << "tpwfile: " << bytes.size() % kMacroRecordSize << " bytes after the last whole record\n";
    return kExitOk;
}

int Check(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return kExitUsage;
    const auto problems = CheckMacroFile(bytes);
    // Every problem is printed before the exit code is chosen, so one run names all malformed
    // records and fields.
    for (const FormatProblem& problem : problems) std::cerr << path << ": " << DescribeProblem(problem) << "\n";
    if (!problems.empty()) return kExitMalformed;
    std::cout << path << ": " << bytes.size() / kMacroRecordSize << " records, well-formed\n";
    return kExitOk;
}

int Make(const std::string& path, const std::string& descriptionPath) {
    std::string text;
    if (!ReadOrSay(descriptionPath, text)) return kExitUsage;
    std::vector<MacroRecord> records;
    std::string error;
    if (!ParseMacroDescription(text, records, error)) {
        std::cerr << "tpwfile: " << descriptionPath << ": " << error << "\n";
        return kExitMalformed;
    }
    StdFileAccess files;
    auto replacement = files.BeginReplace(path);
    // A backup is asked for only when the replacement could be started.
    if (replacement != nullptr) replacement->KeepBackup(BackupPathFor(path));
    // Starts false when BeginReplace failed, so the loop writes nothing and the error path runs;
    // the short-circuit `||` below then never calls Commit through a null pointer.
    bool written = replacement != nullptr;
    for (const MacroRecord& record : records) {
        if (!written) break;
        std::uint8_t bytes[kMacroRecordSize];
        std::memcpy(bytes, &record, kMacroRecordSize);
        written = replacement->Write(bytes);
    }
    // Commit runs only after every record was written.
    if (!written || !replacement->Commit()) {
        std::cerr << "tpwfile: cannot write " << path << "\n";
        return kExitUsage;
    }
    std::cout << path << ": " << records.size() << " records written\n";
    return kExitOk;
}

bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    StdFileAccess files;
    auto replacement = files.BeginReplace(path);
    if (replacement == nullptr) return false;
    replacement->KeepBackup(BackupPathFor(path));
    // Writes record-sized chunks; when the byte count is not a multiple of kMacroRecordSize, the
    // last chunk holds just the remainder.
    for (std::size_t at = 0; at < bytes.size(); at += kMacroRecordSize) {
        const std::size_t n = std::min(kMacroRecordSize, bytes.size() - at);
        // Returns at the first failed write without calling Commit.
        if (!replacement->Write({bytes.data() + at, n})) return false;
    }
    return replacement->Commit();
}

int Export(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return kExitUsage;
    std::cout << ExportMacroText(bytes);
    // A failed write to standard output, for example into a closed pipe, gives exit code 2 even
    // though the text was built.
    return std::cout.good() ? kExitOk : kExitUsage;
}

int Import(const std::string& textPath, const std::string& path) {
    std::string text;
    if (!ReadOrSay(textPath, text)) return kExitUsage;
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The file is touched only after the whole text was accepted and turned into bytes.
    if (!ImportMacroText(text, bytes, error)) {
        std::cerr << "tpwfile: " << textPath << ": " << error << "\n";
        return kExitMalformed;
    }
    if (!WriteWholeFile(path, bytes)) {
        std::cerr << "tpwfile: cannot write " << path << "\n";
        return kExitUsage;
    }
    // The count is the number of whole records in the bytes produced by the import.
    std::cout << path << ": " << bytes.size() / kMacroRecordSize << " records written\n";
    return kExitOk;
}

// Commands are matched by their exact argument count, and `make` without DESC reads standard input
// as "-". Any other shape prints the usage to standard error and returns 2, while an explicit help
// request prints it to standard output and returns 0.
int Run(const std::vector<std::string>& args) {
    if (args.size() == 2 && args[0] == "list") return List(args[1]);
    if (args.size() == 2 && args[0] == "check") return Check(args[1]);
    if ((args.size() == 2 || args.size() == 3) && args[0] == "make")
        return Make(args[1], args.size() == 3 ? args[2] : "-");
    if (args.size() == 2 && args[0] == "export") return Export(args[1]);
    if (args.size() == 3 && args[0] == "import") return Import(args[1], args[2]);
    if (args.size() == 1 && (args[0] == "help" || args[0] == "--help" || args[0] == "-h")) {
        PrintUsage(std::cout);
        return kExitOk;
    }
    PrintUsage(std::cerr);
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // argv + 1 leaves out the program name, so args[0] is the command.
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        std::cerr << "tpwfile: not enough memory for this file\n";
        return kExitUsage;
    }
}
