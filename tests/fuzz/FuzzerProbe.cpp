// Compiled at configuration: whether clang can link a libFuzzer target here.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }
