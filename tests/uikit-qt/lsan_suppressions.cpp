// Leaks the sanitizer build is not to report for the programs that run Qt:
// fontconfig's configuration and the patterns Qt's font fallback keeps live
// in caches held only inside fontconfig, which LeakSanitizer cannot trace.
// Our own code frees every pattern it asks fontconfig for.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libexpat.so\n";
}
