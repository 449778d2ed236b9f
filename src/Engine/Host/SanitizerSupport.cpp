#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps tables in globals. Were it unloaded with the context, the leak check would find them lost.
extern "C" int dlclose(void*) { return 0; }

// The desktop bus library, which SDL opens for a window, keeps a buffer when there is no bus to talk to.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

#endif
