// Keeps other people's leaks out of the leak checker's reports.
#ifdef __SANITIZE_ADDRESS__

// PocketSphinx's grammar parser, and SDL_image on a damaged picture, each keep a little memory.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:__ckd_calloc__\nleak:__ckd_malloc__\nleak:__ckd_salloc__\nleak:libSDL2-2.0\n";
}

// Once the graphics driver is unloaded, what its globals held would look lost.
extern "C" int dlclose(void*) { return 0; }

#endif
