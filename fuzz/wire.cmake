kit_fuzzer(wire SOURCES wire.cpp LINK xmp_core)
