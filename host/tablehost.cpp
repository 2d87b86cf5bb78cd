// tablehost: loads one table library as any host does, names its folder and
// pattern, and lists its tables, calls one of its exports from the command
// line, or opens its table editor. Output is UTF-8; the library's texts are
// converted from code page 932.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "exports.h"
#include "library_loader.h"
#include "tablelib.h"
#include "uikit/cp932.h"

namespace {

using tablehost::BadWord;
using tablehost::Export;
using tablehost::Library;

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;

// Wrong command line: exit status 2, with the usage text.
struct UsageError {
  std::string message;
};
// The library cannot do what was asked: exit status 1.
struct Failure {
  std::string message;  // empty when the library has said why already
};

constexpr char kSynopsis[] = "usage: tablehost LIBRARY FOLDER [--pattern N] COMMAND [ARGS...]\n";
constexpr char kDetails[] =
    "       tablehost --help\n"
    "\n"
#if defined(_WIN32)
    "  LIBRARY      a library name (hbeamtab for hbeamtab.dll, looked up beside\n"
    "               tablehost.exe, then where Windows looks for DLLs) or a path with '\\'\n"
#else
    "  LIBRARY      a library name (hbeamtab for libhbeamtab.so." TABLELIB_SOVERSION
    ", looked up in\n"
    "               ../lib beside tablehost, then where the loader looks) or a path with '/'\n"
#endif
    "  FOLDER       the folder of the library's table files\n"
    "  --pattern N  the pattern to load (default 0)\n"
    "\n"
    "commands:\n"
    "  names                  every pattern name, N<TAB>name per line\n"
    "  count                  the number of entries of the pattern (GetKikakuSu)\n"
    "  list                   every entry of the pattern, one line each, under a header\n"
    "  call EXPORT [ARGS...]  calls one export with typed arguments, prints its result\n"
    "  edit                   opens the table editor (EditorDisp), prints 1 when it saved\n"
    "\n"
    "The editor has real windows when a display is there (or UIKIT_BACKEND=qt, with\n"
    "QT_QPA_PLATFORM=offscreen for none); UIKIT_BACKEND=console keeps to the terminal.\n";

void PrintExports(FILE* out) {
  std::fputs("\nexports:\n", out);
  for (const Library* library : tablehost::Libraries()) {
    std::fprintf(out, "  %s (%d patterns)\n", library->name, library->patterns);
    for (std::size_t i = 0; i < library->export_count; ++i) {
      const Export& e = library->exports[i];
      std::string line = std::string(e.name) + (e.words ? " " : "") + e.params;
      if (*e.prints) line += std::string(line.size() < 28 ? 28 - line.size() : 1, ' ') + "-> " + e.prints;
      std::fprintf(out, "    %s\n", line.c_str());
    }
  }
}

std::string KnownLibraries() {
  std::string names;
  for (const Library* library : tablehost::Libraries())
    names += std::string(names.empty() ? "" : ", ") + library->name;
  return names;
}

struct Options {
  std::string library;
  std::string folder;
  int pattern = 0;
  std::string command;
  std::vector<const char*> args;  // after the command
};

Options ParseOptions(int argc, char** argv) {
  if (argc < 4) throw UsageError{argc < 2 ? "no arguments" : "LIBRARY, FOLDER and COMMAND are needed"};
  Options options;
  options.library = argv[1];
  options.folder = argv[2];
  if (options.library.empty()) throw UsageError{"LIBRARY is empty"};
  if (options.folder.empty()) throw UsageError{"FOLDER is empty"};
  int i = 3;
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    if (std::strcmp(argv[i], "--pattern") != 0) throw UsageError{std::string("unknown option ") + argv[i]};
    if (++i == argc) throw UsageError{"--pattern needs a number"};
    try {
      options.pattern = tablehost::ReadInt(argv[i]);
    } catch (const BadWord& bad) {
      throw UsageError{std::string("--pattern needs an integer, not '") + bad.word + "'"};
    }
  }
  if (i == argc) throw UsageError{"no COMMAND"};
  options.command = argv[i++];
  options.args.assign(argv + i, argv + argc);
  return options;
}

// The key of a library in the host's table: a name as given, or the file name
// of a path less "lib" and ".so..." or ".dll" (build/lib/libhbeamtab.so.2 -> hbeamtab).
std::string LibraryKey(const std::string& library) {
  return library_loader::IsPath(library) ? library_loader::KeyOf(library) : library;
}

class LoadedLibrary {
 public:
  explicit LoadedLibrary(const std::string& library) : m_library(library) {
    std::string path = library;
    if (!library_loader::IsPath(library)) {
      // The build's own library beside the host comes before any installed
      // one. The name with the major version is the one the runtime package
      // installs (the bare .so link comes with the development files).
      std::string file = library_loader::InstalledFileName(library, TABLELIB_SOVERSION);
      std::string beside = library_loader::ExecutableFolder() + "/../" + library_loader::BuildFolder() + "/" + file;
      path = library_loader::FileExists(beside) ? beside : file;
    }
    std::string why;
    m_handle = library_loader::Open(path, &why);
    if (!m_handle) throw Failure{"cannot load " + library + ": " + why};
  }
  ~LoadedLibrary() { library_loader::Close(m_handle); }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  void* Require(const char* name) const {
    void* symbol = library_loader::Find(m_handle, name);
    if (!symbol) throw Failure{m_library + " has no export " + name};
    return symbol;
  }
  template <class Fn>
  Fn Require(const char* name) const {
    return reinterpret_cast<Fn>(Require(name));
  }
  void* Handle() const { return m_handle; }

 private:
  std::string m_library;
  void* m_handle;
};

void NoArguments(const Options& options) {
  if (!options.args.empty()) throw UsageError{options.command + " takes no arguments"};
}

// The name of parameter word i in "H B t1 t2 r x".
std::string ParamName(const char* params, int i) {
  std::string text = params;
  std::size_t begin = 0;
  for (; i > 0 && begin != std::string::npos; --i) begin = text.find(' ', begin) + 1;
  return text.substr(begin, text.find(' ', begin) - begin);
}

// Checks the words of "call EXPORT ARGS..." against the export's signature.
const Export& CheckCall(const Library& library, const Options& options) {
  if (options.args.empty()) throw UsageError{"call needs an EXPORT"};
  const Export* e = library.FindExport(options.args[0]);
  if (!e) {
    std::string names;
    for (std::size_t i = 0; i < library.export_count; ++i) names += std::string(i ? " " : "") + library.exports[i].name;
    throw UsageError{std::string(library.name) + " has no export " + options.args[0] + " (its exports: " + names + ")"};
  }
  int given = int(options.args.size()) - 1;
  if (given != e->words)
    throw UsageError{std::string(e->name) + " takes " + std::to_string(e->words) + " argument" +
                     (e->words == 1 ? "" : "s") + (e->words ? std::string(" (") + e->params + ")" : std::string()) +
                     ", not " + std::to_string(given)};
  const char* const* words = options.args.data() + 1;
  try {
    e->check(words);
  } catch (const BadWord& bad) {
    int at = 0;
    while (at < e->words && words[at] != bad.word) ++at;
    throw UsageError{std::string(e->name) + ": " + ParamName(e->params, at) + " must be " + bad.expected + ", not '" +
                     bad.word + "'"};
  }
  return *e;
}

int Run(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kSynopsis, stdout);
    std::fputs(kDetails, stdout);
    PrintExports(stdout);
    return 0;
  }
  Options options = ParseOptions(argc, argv);
  const std::string& command = options.command;
  if (command != "names" && command != "count" && command != "list" && command != "call" && command != "edit")
    throw UsageError{"unknown command " + command};

  LoadedLibrary loaded(options.library);
  const Library* library = tablehost::FindLibrary(LibraryKey(options.library));
  if (!library) throw Failure{options.library + " is none of the libraries tablehost knows (" + KnownLibraries() + ")"};

  // Everything the command needs is checked and looked up before the library
  // is given its folder, so that a mistake leaves the library untouched.
  auto set_path = loaded.Require<tablelib_SetPath_fn>("SetPath");
  auto set_patan = loaded.Require<tablelib_SetPatan_fn>("SetPatan");
  std::function<void()> run;
  bool calls_set_path = false;
  if (command == "names") {
    NoArguments(options);
    auto get_name = loaded.Require<tablelib_GetPatanName_fn>("GetPatanName");
    run = [get_name, library] {
      for (int n = 0; n < library->patterns; ++n) {
        const char* name = get_name(n);
        std::printf("%d\t%s\n", n, name ? uikit::Cp932ToUtf8(name).c_str() : "");
      }
    };
  } else if (command == "count") {
    NoArguments(options);
    auto count = loaded.Require<tablelib_GetKikakuSu_fn>("GetKikakuSu");
    run = [count] { std::printf("%d\n", count()); };
  } else if (command == "list" && library->fixed_rows > 0) {
    NoArguments(options);
    void* record = loaded.Require(library->record_export);
    run = [record, library, &options] {
      // A bad pattern number leaves no pattern set, after the library's message.
      if (options.pattern < 0 || options.pattern >= library->patterns)
        throw Failure{"no table to list (no pattern " + std::to_string(options.pattern) + ")"};
      library->list(record, library->fixed_rows);
    };
  } else if (command == "list") {
    NoArguments(options);
    auto count = loaded.Require<tablelib_GetKikakuSu_fn>("GetKikakuSu");
    void* record = loaded.Require(library->record_export);
    run = [count, record, library] {
      int entries = count();
      // -1 is an empty table; the other codes follow the library's message.
      if (entries < TABLELIB_NOT_FOUND) throw Failure{"no table to list (GetKikakuSu " + std::to_string(entries) + ")"};
      library->list(record, entries);
    };
  } else if (command == "edit") {
    NoArguments(options);
    // Before anything else: a library without its editor is left untouched.
    void* editor = library_loader::Find(loaded.Handle(), "EditorDisp");
    if (!editor) throw Failure{std::string(library->name) + " has no table editor (no export EditorDisp)"};
    auto editor_disp = reinterpret_cast<tablelib_EditorDisp_fn>(editor);
    run = [editor_disp] { std::printf("%d\n", editor_disp()); };
  } else {
    const Export& e = CheckCall(*library, options);
    void* symbol = loaded.Require(e.name);
    const char* const* words = options.args.data() + 1;
    calls_set_path = std::strcmp(e.name, "SetPath") == 0;
    run = [&e, symbol, words] { e.call(symbol, words); };
  }

  // The library appends its file names to the folder as it stands.
  std::string folder = options.folder;
  if (!library_loader::EndsInSeparator(folder)) folder += '/';
  // "call SetPath" is there to see SetPath's answers, so a refused folder
  // does not stop it.
  if (!set_path(folder.c_str()) && !calls_set_path) throw Failure{};
  set_patan(options.pattern);
  run();

  if (std::fflush(stdout) != 0 || std::ferror(stdout)) throw Failure{"cannot write the output"};
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments = library_loader::ProgramArguments(argc, argv);
  std::vector<char*> words;
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);
  try {
    return Run(int(arguments.size()), words.data());
  } catch (const UsageError& error) {
    std::fprintf(stderr, "tablehost: %s\n%s(tablehost --help shows the commands and exports)\n", error.message.c_str(),
                 kSynopsis);
    return kUsageStatus;
  } catch (const Failure& failure) {
    if (!failure.message.empty()) std::fprintf(stderr, "tablehost: %s\n", failure.message.c_str());
    return kFailureStatus;
  }
}
