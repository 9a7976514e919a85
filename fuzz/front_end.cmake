kit_fuzzer(front_end SOURCES front_end.cpp LINK parser test_support)
