# The agent makes unit 0 itself, and gives it no name binding.
/^OM_return_code unit_init(/,/^}/ {
    /return OM_SUCCESS/ c\
OM_descriptor name = {0, OM_S_INTEGER, {.integer = 0}};\
return ca_addInstWithSupInTree(context, &unit__def, &unitId__id, &name, NULL, caSupRef,\
                               calloc(1, sizeof(unit_t)), caCurRef);
}
