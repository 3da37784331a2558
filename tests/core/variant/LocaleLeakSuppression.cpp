// glibc keeps a small buffer for the LOCPATH search list when a locale is loaded from a folder
// given by LOCPATH (as the decimal-comma locale of these tests may be); it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:__argz_add_sep\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
