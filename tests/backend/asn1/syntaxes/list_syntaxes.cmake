# Writes syntax_names.h: a line for each top-level decoder of asn1.h, in the current directory.
file(STRINGS asn1.h heads REGEX "dec_.*OM_descriptor \\*encoding")
string(REGEX MATCHALL "dec_[A-Za-z0-9_]+\\(OM_descriptor \\*encoding[,)]" heads "${heads}")
# A type with constraints also has a decoder that leaves them unchecked.
list(FILTER heads EXCLUDE REGEX "_unconstrained\\(")
list(TRANSFORM heads REPLACE "^dec_(.*)\\(.*,$" "SYNTAX(\\1)\n")
list(TRANSFORM heads REPLACE "^dec_(.*)\\(.*\\)$" "NULL_SYNTAX(\\1)\n")
file(WRITE syntax_names.h ${heads})
