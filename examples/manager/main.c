/*
 * A manager for the agent of shelf.gdmo: it equips a shelf, works with it and takes it down again.
 *
 *     manager [agent-host:port [own-host:port]]
 */
#include "identifiers.h"
#include "objects.h"
#include "print.h"
#include "session.h"

#include <stdio.h>

/* Takes one shelf through its life on a running agent: each step builds a CMIS argument from
   nested macros and hands it to call(). The name macros read systemName where they are expanded,
   so main fills it from findSystem() before the first step. The steps rest on one another, since
   the later ones work on the shelf and packs that equip() creates. */
static const char* systemName;

/* Each expands to a comma-separated list of RDNs from the system down, so PACK(2) is three of
   them: systemId, shelfId 1, slot 2. */
#define THE_SYSTEM RDN(systemId, TEXT(systemName))
#define THE_LOG THE_SYSTEM, RDN(logId, TEXT("log"))
#define THE_SHELF THE_SYSTEM, RDN(shelfId, NUMBER(1))
#define PACK(number) THE_SHELF, RDN(slot, NUMBER(number))

/* The last argument of call() is the number of event reports to wait for. Too high, and the
   program ends once the agent has been silent for 30 seconds; too low, and a late report is
   counted against the next call. */
static void equip(void) {
    puts("\nCREATE shelf 1");
    call(mp_create_req,
         OBJECT(MP_C_CMIS_CREATE_ARGUMENT, NEW(shelf, THE_SHELF),
                WITH(ATTRIBUTE(location, TEXT("Row B, rack 4")),
                     ATTRIBUTE(administrativeState, CHOSEN(UNLOCKED)))),
         1);

    puts("\nCREATE an electrical pack in slot 2");
    call(mp_create_req,
         OBJECT(MP_C_CMIS_CREATE_ARGUMENT, NEW(circuitPack, PACK(2)),
                WITH(ATTRIBUTE(packType, TEXT("E1")))),
         1);

    /* The ports are a BER SET: 31 03 opens three octets, and 02 01 01 is the INTEGER 1. */
    puts("\nCREATE an optical pack in slot 5");
    call(mp_create_req,
         OBJECT(MP_C_CMIS_CREATE_ARGUMENT, NEW(circuitPack, PACK(5)),
                WITH(ATTRIBUTE(packType, TEXT("STM-4")), ATTRIBUTE(wavelength, NUMBER(1550)),
                     ATTRIBUTE(portsInService, BER("\x31\x03\x02\x01\x01")))),
         1);
}

static void survey(void) {
    puts("\nGET the type of every pack in the shelf");
    call(mp_get_req,
         OBJECT(MP_C_CMIS_GET_ARGUMENT, BASE(shelf, THE_SHELF), SCOPE(MP_T_FIRST_LEVEL_ONLY),
                READ(ATTRIBUTE_ID(packType))),
         0);

    puts("\nGET, from the whole system, whatever has a wavelength");
    call(mp_get_req,
         OBJECT(MP_C_CMIS_GET_ARGUMENT, BASE(system, THE_SYSTEM), SCOPE(MP_T_WHOLE_SUBTREE),
                FILTER(ID(MP_PRESENT, MP_C_ATTRIBUTE_ID, wavelength)),
                READ(ATTRIBUTE_ID(packType), ATTRIBUTE_ID(wavelength))),
         0);
}

static void putInService(void) {
    puts("\nSET both packs unlocked");
    call(mp_set_req,
         OBJECT(MP_C_CMIS_SET_ARGUMENT, BASE(shelf, THE_SHELF), SCOPE(MP_T_FIRST_LEVEL_ONLY),
                MODIFY(MP_T_REPLACE, administrativeState, CHOSEN(UNLOCKED))),
         2);

    /* The added set holds 02 01 03 and 02 01 04, six octets, hence 31 06. Adding values keeps port
       1, which a replace would drop. */
    puts("\nSET: add ports 3 and 4 to those in service in slot 5");
    call(mp_set_req,
         OBJECT(MP_C_CMIS_SET_ARGUMENT, BASE(circuitPack, PACK(5)),
                MODIFY(MP_T_ADD_VALUES, portsInService, BER("\x31\x06\x02\x01\x03\x02\x01\x04"))),
         1);

    puts("\nACTION: a warm restart of slot 2");
    call(mp_action_req,
         OBJECT(MP_C_CMIS_ACTION_ARGUMENT, BASE(circuitPack, PACK(2)),
                PART(MP_ACTION_INFO, MP_C_ACTION_INFO,
                     ID(MP_ACTION_TYPE, MP_C_ACTION_TYPE_ID, restart),
                     VALUE(MP_ACTION_INFO_ARG, OM_S_ENUMERATION, .enumeration = WARM))),
         0);
}

static void countRecords(void) {
    puts("\nGET the number of events that the log has kept");
    call(mp_get_req,
         OBJECT(MP_C_CMIS_GET_ARGUMENT, BASE(log, THE_LOG), READ(ATTRIBUTE_ID(numberOfRecords))),
         0);
}

static void takeDown(void) {
    /* The packs go first because they are named below the shelf; this scope leaves out the shelf
       itself, which takes a second request. */
    puts("\nDELETE all that the shelf holds");
    call(mp_delete_req,
         OBJECT(MP_C_CMIS_DELETE_ARGUMENT, BASE(shelf, THE_SHELF), SCOPE(MP_T_FIRST_LEVEL_ONLY)),
         2);

    puts("\nDELETE the shelf");
    call(mp_delete_req, OBJECT(MP_C_CMIS_DELETE_ARGUMENT, BASE(shelf, THE_SHELF)), 1);
}

int main(int argc, char** argv) {
    openSession(argc > 1 ? argv[1] : "", argc > 2 ? argv[2] : "");
    systemName = findSystem();
    printf("The agent's system is \"%s\".\n", systemName);
    equip();
    survey();
    putInService();
    countRecords();
    takeDown();
    closeSession();
    return 0;
}
