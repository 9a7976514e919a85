/* The object identifiers of shelf.gdmo, and those of X.721 that go with it, as BER contents. */
#ifndef IDENTIFIERS_H
#define IDENTIFIERS_H

/* Spells object identifiers as string literals of BER contents octets, without tag or length, so
   that a request can carry them and a reply can be matched octet by octet. Each OMP_O_ name joins
   a prefix to its last arcs by literal concatenation: log becomes 59 03 02 03 06, which is
   2.9.3.2.3.6. */
#define DMI "\x59\x03\x02"                             /* 2.9.3.2 */
#define EXAMPLE "\x2b\x06\x01\x04\x01\x81\xfd\x59\x01" /* 1.3.6.1.4.1.32473.1 */

#define OMP_O_eventForwardingDiscriminator DMI "\x03\x04"
#define OMP_O_log DMI "\x03\x06"
#define OMP_O_system DMI "\x03\x0d"

#define OMP_O_discriminatorId DMI "\x07\x01"
#define OMP_O_logId DMI "\x07\x02"
#define OMP_O_systemId DMI "\x07\x04"
#define OMP_O_perceivedSeverity DMI "\x07\x11"
#define OMP_O_administrativeState DMI "\x07\x1f"
#define OMP_O_operationalState DMI "\x07\x23"
#define OMP_O_confirmedMode DMI "\x07\x35"
#define OMP_O_currentLogSize DMI "\x07\x36"
#define OMP_O_destination DMI "\x07\x37"
#define OMP_O_discriminatorConstruct DMI "\x07\x38"
#define OMP_O_maxLogSize DMI "\x07\x3e"
#define OMP_O_numberOfRecords DMI "\x07\x40"

#define OMP_O_attributeValueChange DMI "\x0a\x01"
#define OMP_O_equipmentAlarm DMI "\x0a\x04"
#define OMP_O_objectCreation DMI "\x0a\x06"
#define OMP_O_objectDeletion DMI "\x0a\x07"
#define OMP_O_stateChange DMI "\x0a\x0e"

#define OMP_O_shelf EXAMPLE "\x03\x01"
#define OMP_O_circuitPack EXAMPLE "\x03\x02"

#define OMP_O_shelfId EXAMPLE "\x07\x01"
#define OMP_O_location EXAMPLE "\x07\x02"
#define OMP_O_slot EXAMPLE "\x07\x03"
#define OMP_O_packType EXAMPLE "\x07\x04"
#define OMP_O_portsInService EXAMPLE "\x07\x05"
#define OMP_O_wavelength EXAMPLE "\x07\x06"

#define OMP_O_restart EXAMPLE "\x09\x01"

/* Sent as ENUMERATED values, and used by print.c as indices into administrativeStates, so the
   order must stay: UNLOCKED is 1 and prints as "unlocked". */
enum { LOCKED, UNLOCKED, SHUTTING_DOWN };
enum { WARM, COLD };

#endif
