/* The generated functions without their C types, since asn1.h is no C++. */
#ifndef SYNTAX_TABLE_H
#define SYNTAX_TABLE_H

#include "usr_caBer.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct Syntax {
    const char* name;
    size_t size;
    OM_return_code (*encode)(void* value, OM_descriptor* encoding);
    OM_return_code (*decode)(OM_descriptor* encoding, void* value);
    void (*print)(FILE* stream, void* value);
    void (*release)(void* value);
    OM_boolean (*compare)(void* first, void* second, unsigned test);
} Syntax;

extern const Syntax kSyntaxes[];
extern const size_t kSyntaxCount;

/* Values that no decoder gives, written with the names that an agent's developer would use. */
extern void* const kKeywords;         /* Own_Keywords */
extern void* const kChainWithoutNext; /* Imp_Chain: flagged as having a next, which is NULL */
extern void* const kFilterOfNothing;  /* Imp_Filter: `none`, with a NULL pointer */
extern void* const kTermOfNothing;    /* Own_Term: `atom`, likewise */
extern const int kClashingConstants[3];

#ifdef __cplusplus
}
#endif

#endif
