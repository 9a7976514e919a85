kit_fuzzer(dorune SOURCES dorune.cpp LINK dorune)
