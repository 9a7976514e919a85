/*
 * A manager that has the agent of shelf.gdmo forward it the severe alarms, and keep them in a log
 * of their own. The agent raises an alarm when a circuit pack fails to restart, as in "Raising an
 * alarm" of docs/writing-an-agent.md; as generated, it raises none, and this waits in vain.
 *
 *     alarms [agent-host:port [own-host:port]]
 */
#include "identifiers.h"
#include "objects.h"
#include "print.h"
#include "session.h"

#include <stdio.h>

static const char* systemName;

#define THE_SYSTEM RDN(systemId, TEXT(systemName))
#define DISCRIMINATOR(name) THE_SYSTEM, RDN(discriminatorId, TEXT(name))
#define LOG(name) THE_SYSTEM, RDN(logId, TEXT(name))
#define THE_SHELF THE_SYSTEM, RDN(shelfId, NUMBER(1))
#define PACK(number) THE_SHELF, RDN(slot, NUMBER(number))

/* Destination ::= CHOICE { single AE-title, multiple SET OF AE-title }. Here a single title in
 * the form of an OBJECT IDENTIFIER: 1.3.6.1.4.1.32473.2.2.3.2.100, the default manager of
 * config.ns. */
#define TO_THE_DEFAULT_MANAGER BER("\x06\x0d\x2b\x06\x01\x04\x01\x81\xfd\x59\x02\x02\x03\x02\x64")

/* CMISFilter: item [8], equality [0] { globalForm [0] perceivedSeverity, ENUMERATED level } */
#define SEVERITY_IS(level) "\xa8\x0c\xa0\x0a\x80\x05" OMP_O_perceivedSeverity "\x0a\x01" level
/* or [10] { the severity is critical (1), the severity is major (2) } */
#define SEVERE_ALARMS BER("\xaa\x1c" SEVERITY_IS("\x01") SEVERITY_IS("\x02"))

static void forwardSevereAlarms(void) {
    puts("\nCREATE a discriminator that forwards severe alarms to this manager");
    call(mp_create_req,
         OBJECT(MP_C_CMIS_CREATE_ARGUMENT,
                NEW(eventForwardingDiscriminator, DISCRIMINATOR("alarms")),
                WITH(ATTRIBUTE(destination, TO_THE_DEFAULT_MANAGER),
                     ATTRIBUTE(discriminatorConstruct, SEVERE_ALARMS))),
         1);

    puts("\nSET the default discriminator locked, so that it forwards nothing");
    call(mp_set_req,
         OBJECT(MP_C_CMIS_SET_ARGUMENT, BASE(eventForwardingDiscriminator, DISCRIMINATOR("efd")),
                MODIFY(MP_T_REPLACE, administrativeState, CHOSEN(LOCKED))),
         0);
}

static void logSevereAlarms(void) {
    puts("\nCREATE a log that keeps severe alarms");
    call(mp_create_req,
         OBJECT(MP_C_CMIS_CREATE_ARGUMENT, NEW(log, LOG("alarms")),
                WITH(ATTRIBUTE(discriminatorConstruct, SEVERE_ALARMS),
                     ATTRIBUTE(maxLogSize, NUMBER(100000)))),
         0);
}

/* This part is the model's. */
static void raiseAnAlarm(void) {
    puts("\nCREATE shelf 1, and a pack in slot 2: no discriminator forwards that now");
    call(mp_create_req, OBJECT(MP_C_CMIS_CREATE_ARGUMENT, NEW(shelf, THE_SHELF)), 0);
    call(mp_create_req,
         OBJECT(MP_C_CMIS_CREATE_ARGUMENT, NEW(circuitPack, PACK(2)),
                WITH(ATTRIBUTE(wavelength, NUMBER(1310)))),
         0);

    puts("\nACTION: restart slot 2, which fails with an alarm");
    call(mp_action_req,
         OBJECT(MP_C_CMIS_ACTION_ARGUMENT, BASE(circuitPack, PACK(2)),
                PART(MP_ACTION_INFO, MP_C_ACTION_INFO,
                     ID(MP_ACTION_TYPE, MP_C_ACTION_TYPE_ID, restart),
                     VALUE(MP_ACTION_INFO_ARG, OM_S_ENUMERATION, .enumeration = WARM))),
         1);
}

static void countRecords(void) {
    puts("\nGET what the log has kept");
    call(mp_get_req,
         OBJECT(MP_C_CMIS_GET_ARGUMENT, BASE(log, LOG("alarms")),
                READ(ATTRIBUTE_ID(numberOfRecords))),
         0);
}

static void findLocked(void) {
    puts("\nGET, from the whole system, whatever is locked");
    call(mp_get_req,
         OBJECT(MP_C_CMIS_GET_ARGUMENT, BASE(system, THE_SYSTEM), SCOPE(MP_T_WHOLE_SUBTREE),
                FILTER(PART(MP_EQUALITY, MP_C_ATTRIBUTE, ATTRIBUTE_ID(administrativeState),
                            CHOSEN(LOCKED))),
                READ(ATTRIBUTE_ID(administrativeState))),
         0);
}

static void findShortWavelengths(void) {
    puts("\nGET, from the whole system, whatever has a wavelength of 1550 or less");
    call(mp_get_req,
         OBJECT(MP_C_CMIS_GET_ARGUMENT, BASE(system, THE_SYSTEM), SCOPE(MP_T_WHOLE_SUBTREE),
                /* X.711: greaterOrEqual holds when the asserted value >= the attribute's value */
                FILTER(PART(MP_GREATER_OR_EQUAL, MP_C_ATTRIBUTE, ATTRIBUTE_ID(wavelength),
                            NUMBER(1550))),
                READ(ATTRIBUTE_ID(wavelength))),
         0);
}

static void putBack(void) {
    puts("\nDELETE the pack, the shelf, the log and the discriminator");
    call(mp_delete_req, OBJECT(MP_C_CMIS_DELETE_ARGUMENT, BASE(circuitPack, PACK(2))), 0);
    call(mp_delete_req, OBJECT(MP_C_CMIS_DELETE_ARGUMENT, BASE(shelf, THE_SHELF)), 0);
    call(mp_delete_req, OBJECT(MP_C_CMIS_DELETE_ARGUMENT, BASE(log, LOG("alarms"))), 0);
    call(mp_delete_req,
         OBJECT(MP_C_CMIS_DELETE_ARGUMENT,
                BASE(eventForwardingDiscriminator, DISCRIMINATOR("alarms"))),
         0);

    puts("\nSET the default discriminator unlocked again");
    call(mp_set_req,
         OBJECT(MP_C_CMIS_SET_ARGUMENT, BASE(eventForwardingDiscriminator, DISCRIMINATOR("efd")),
                MODIFY(MP_T_REPLACE, administrativeState, CHOSEN(UNLOCKED))),
         1);
}

int main(int argc, char** argv) {
    openSession(argc > 1 ? argv[1] : "", argc > 2 ? argv[2] : "");
    systemName = findSystem();
    forwardSevereAlarms();
    logSevereAlarms();
    raiseAnAlarm();
    countRecords();
    findLocked();
    findShortWavelengths();
    putBack();
    closeSession();
    return 0;
}
