# Each class makes its instance 1 below the superior that general_init gives it.
/^OM_return_code fan_init(/,/^}/ {
    /return OM_SUCCESS/ c\
fan_t *fan = calloc(1, sizeof(fan_t));\
OM_descriptor name = {0, OM_S_INTEGER, {.integer = 1}};\
fan->fanId = 1;\
return ca_addInstWithSupInTree(context, &fan__def, &fanId__id, &name, NULL, caSupRef, fan,\
                               caCurRef);
}
/^OM_return_code powerSupply_init(/,/^}/ {
    /return OM_SUCCESS/ c\
powerSupply_t *supply = calloc(1, sizeof(powerSupply_t));\
OM_descriptor name = {0, OM_S_INTEGER, {.integer = 1}};\
supply->supplyId = 1;\
return ca_addInstWithSupInTree(context, &powerSupply__def, &supplyId__id, &name, NULL, caSupRef,\
                               supply, caCurRef);
}
