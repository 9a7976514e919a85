/*
 * Builds values by hand through the generated member and constant names, so a change in how those
 * names are formed stops this file from compiling.
 */
#include "syntax_table.h"

#include "asn1.h"

void* const kKeywords = &(Own_Keywords){
    .default_ = 1, .long_ = OM_TRUE, .long_IsPresent = OM_TRUE, .unnamedfield1 = OM_STRING("x")};
void* const kChainWithoutNext = &(Imp_Chain){.v = 1, .nextIsPresent = OM_TRUE};
void* const kFilterOfNothing = &(Imp_Filter){.choice = Imp_Filter_none};
void* const kTermOfNothing = &(Own_Term){.choice = Own_Term_atom};
const int kClashingConstants[] = {Own_Clash_a_b, Own_Clash_a_b_2, Own_Clash_x_2};
