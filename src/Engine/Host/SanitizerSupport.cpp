#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps tables in globals. Were it unloaded with the context, the leak check would find them lost.
extern "C" int dlclose(void*) { return 0; }

#endif
