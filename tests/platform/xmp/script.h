// A dialogue with every operation, result, linked reply and error of CMIS in it.
#pragma once

#include "tests/support/manager/cmis.h"

struct Step {
    test::Value argument;
    test::Value answer = {};
    std::vector<test::Value> linked = {};
    OM_sint mode = MP_T_CONFIRMED;
};

std::vector<Step> script();
