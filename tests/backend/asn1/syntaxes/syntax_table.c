/*
 * Gives the generated functions one common signature and gathers them in a table. The list in
 * syntax_names.h is included twice under different macros: first each entry becomes five static
 * wrappers, then a row that points to them. The wrappers must therefore come first, and both
 * passes must cover the same entries.
 */
#include "syntax_table.h"

#include "asn1.h"

/* Taking void pointers here lets functions for different C types share one pointer type without
   casting function pointers. The casts to void keep parameters that a NULL type's calls do not
   mention from counting as unused. */
#define WRAPPERS(T, encodeCall, decodeCall, printCall, compareCall)                                \
    static OM_return_code encode##T(void* a, OM_descriptor* encoding) {                            \
        return (void)a, encodeCall;                                                                \
    }                                                                                              \
    static OM_return_code decode##T(OM_descriptor* encoding, void* a) {                            \
        return (void)a, decodeCall;                                                                \
    }                                                                                              \
    static void print##T(FILE* stream, void* a) {                                                  \
        (void)a, printCall;                                                                        \
    }                                                                                              \
    static void release##T(void* a) {                                                              \
        (void)a, free_##T(a);                                                                      \
    }                                                                                              \
    static OM_boolean compare##T(void* a, void* b, unsigned test) {                                \
        return (void)a, (void)b, compareCall;                                                      \
    }
#define SYNTAX(T)                                                                                  \
    WRAPPERS(T, enc_##T(a, encoding), dec_##T(encoding, a), print_##T(stream, a, 0),               \
             cmp_##T(a, b, test))
/* Functions of a NULL type take no value, except the one that frees. */
#define NULL_SYNTAX(T)                                                                             \
    WRAPPERS(T, enc_##T(encoding), dec_##T(encoding), print_##T(stream, 0), cmp_##T(test))
#include "syntax_names.h"
#undef SYNTAX
#undef NULL_SYNTAX

#define ROW(T, size) {#T, size, encode##T, decode##T, print##T, release##T, compare##T},
#define SYNTAX(T) ROW(T, sizeof(T))
/* Size 0 tells users of the table that there is no value to store. */
#define NULL_SYNTAX(T) ROW(T, 0)
const Syntax kSyntaxes[] = {
#include "syntax_names.h"
};
const size_t kSyntaxCount = sizeof kSyntaxes / sizeof *kSyntaxes;
