kit_fuzzer(dmi_decoder SOURCES dmi_decoder.cpp LINK semtra_code)
