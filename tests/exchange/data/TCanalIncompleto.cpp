// A library that has only one of the channel's calls, for the loader's tests.

extern "C" __attribute__((visibility("default"))) int EnviarVASK(const char*, char**, char**, const char*,
                                                                 const char*) {
    return 0;
}
