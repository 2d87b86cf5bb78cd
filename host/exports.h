#pragma once
// The host's view of a table library: how command-line words become the typed
// arguments of an export, how results and out-records print, and the row that
// describes one library (its pattern count, its exports, its entry lister).
#include <cstddef>
#include <cstdio>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "uikit/cp932.h"

namespace tablehost {

// A command-line word that is not a value of its parameter's type.
struct BadWord {
  const char* word;
  const char* expected;  // "a number", "an integer"
};

// Strict readers: the whole word is the value, nothing before or after it.
double ReadDouble(const char* word);
int ReadInt(const char* word);

// How a record that an export fills in prints: one "field<TAB>value" line per
// field. Specialized per record type.
template <class T>
struct Record;

// One parameter of an export. Inputs take one command-line word each; a
// pointer to a record is an out-parameter the host supplies and prints after
// the call, so it takes no word.
template <class T>
struct Param;

template <>
struct Param<int> {
  static constexpr int kWords = 1;
  static constexpr bool kOut = false;
  explicit Param(const char* const*& word) : value(ReadInt(*word++)) {}
  int Get() const { return value; }
  void PrintAfter() const {}
  int value;
};

template <>
struct Param<double> {
  static constexpr int kWords = 1;
  static constexpr bool kOut = false;
  explicit Param(const char* const*& word) : value(ReadDouble(*word++)) {}
  double Get() const { return value; }
  void PrintAfter() const {}
  double value;
};

// Texts go to the library as typed: a folder is a file-system name, whose
// bytes must reach the library unchanged.
template <>
struct Param<const char*> {
  static constexpr int kWords = 1;
  static constexpr bool kOut = false;
  explicit Param(const char* const*& word) : value(*word++) {}
  const char* Get() const { return value; }
  void PrintAfter() const {}
  const char* value;
};

template <class T>
struct Param<T*> {
  static constexpr int kWords = 0;
  static constexpr bool kOut = true;
  explicit Param(const char* const*&) {}
  T* Get() { return &value; }
  void PrintAfter() const { Record<T>::Print(value); }
  T value{};
};

inline void PrintResult(int value) { std::printf("%d\n", value); }
inline void PrintResult(double value) { std::printf("%.15g\n", value); }
// The library's texts are code page 932.
inline void PrintResult(const char* text) {
  std::string shown = text ? uikit::Cp932ToUtf8(text) : std::string("(null)");
  std::printf("%s\n", shown.c_str());
}

// What a call prints, for the list of exports.
template <class R>
inline constexpr const char* kResultName = "";
template <>
inline constexpr const char* kResultName<int> = "int";
template <>
inline constexpr const char* kResultName<double> = "double";
template <>
inline constexpr const char* kResultName<const char*> = "text";

// Calls a symbol as the function-pointer type Fn of the library's header.
template <class Fn>
struct Invoker;

template <class R, class... Args>
struct Invoker<R (*)(Args...)> {
  static constexpr int kWords = (0 + ... + Param<Args>::kWords);
  // A record handed out prints as one; a result, if any, before it.
  static constexpr bool kRecordOut = (false || ... || Param<Args>::kOut);
  static constexpr const char* kPrints = kRecordOut ? "record" : kResultName<R>;

  // Reads every word as the call would, so that a bad word is found before
  // the library is touched. Throws BadWord.
  static void Check(const char* const* words) {
    // A braced list reads the words left to right.
    std::tuple<Param<Args>...> params{Param<Args>(words)...};
    (void)params;
    (void)words;
  }

  static void Call(void* symbol, const char* const* words) {
    auto fn = reinterpret_cast<R (*)(Args...)>(symbol);
    std::tuple<Param<Args>...> params{Param<Args>(words)...};
    (void)words;
    if constexpr (std::is_void_v<R>) {
      std::apply([&](auto&... p) { fn(p.Get()...); }, params);
    } else {
      PrintResult(std::apply([&](auto&... p) { return fn(p.Get()...); }, params));
    }
    std::apply([](const auto&... p) { (p.PrintAfter(), ...); }, params);
  }
};

// One export the host can call.
struct Export {
  const char* name;    // as dlsym finds it
  const char* params;  // names of its command-line words, for messages
  int words;           // how many command-line words it takes
  const char* prints;  // "int", "double", "text", "record" or "" (nothing)
  void (*check)(const char* const* words);
  void (*call)(void* symbol, const char* const* words);  // prints the result
};

constexpr int CountWords(const char* text) {
  int count = 0;
  for (bool in_word = false; *text; ++text) {
    bool space = *text == ' ';
    if (!space && !in_word) ++count;
    in_word = !space;
  }
  return count;
}

template <class Fn, int kNamed>
constexpr Export MakeExport(const char* name, const char* params) {
  static_assert(Invoker<Fn>::kWords == kNamed, "one parameter name per command-line word");
  return Export{name, params, kNamed, Invoker<Fn>::kPrints, &Invoker<Fn>::Check, &Invoker<Fn>::Call};
}

// An export typed by its library's header (GetA of hbeamtab: hbeamtab_GetA_fn),
// so that the host calls it exactly as the header declares it.
#define TABLEHOST_EXPORT(library, name, params) \
  ::tablehost::MakeExport<library##_##name##_fn, ::tablehost::CountWords(params)>(#name, params)

// One table library.
struct Library {
  const char* name;   // "hbeamtab": libhbeamtab.so
  int patterns;       // patterns 0 .. patterns - 1
  const Export* exports;
  std::size_t export_count;
  const char* record_export;  // the export that hands out one entry (hbeamtab: by number, 1-based)
  // Prints a header line and entries 1 .. count, one line each, through the
  // record export.
  void (*list)(void* record_export, int count);
  // A library without GetKikakuSu (the allowable-stress ones) has this many
  // fixed rows in every pattern, which list hands to its lister; 0: list asks
  // GetKikakuSu.
  int fixed_rows = 0;

  const Export* FindExport(const std::string& export_name) const;
};

// Adds a library to the ones the host knows, at static initialisation: each
// file of libraries/ registers its own.
struct LibraryRegistration {
  explicit LibraryRegistration(const Library& library);
};

// The libraries the host knows, by name; FindLibrary gives null for any other.
const std::vector<const Library*>& Libraries();
const Library* FindLibrary(const std::string& name);

}  // namespace tablehost
