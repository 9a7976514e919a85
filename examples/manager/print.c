/*
 * Turns private objects from the agent into text by two routes: om_get for the parts that the
 * library has decoded, and a small BER reader for values that arrive as encodings. printReply and
 * printEvent start from the class and name of the source, then add what they can label. An absent
 * part shows up as a null descriptor or a null pointer, so lookups can be nested without a test at
 * every level.
 */
#include "print.h"

#include "identifiers.h"
#include "objects.h"

#include <stdio.h>

#define LABEL(label)                                                                               \
    { OM_STRING(OMP_O_##label), #label }

/* Also decides what is shown: an attribute missing here is left out of replies and changes. An
   enumerated attribute added here would be printed with the words of administrativeStates, since
   printValue has no others. */
static const struct {
    OM_string identifier;
    const char* text;
} labels[] = {
    LABEL(eventForwardingDiscriminator),
    LABEL(log),
    LABEL(system),
    LABEL(shelf),
    LABEL(circuitPack),
    LABEL(discriminatorId),
    LABEL(logId),
    LABEL(systemId),
    LABEL(administrativeState),
    LABEL(confirmedMode),
    LABEL(maxLogSize),
    LABEL(currentLogSize),
    LABEL(numberOfRecords),
    LABEL(shelfId),
    LABEL(location),
    LABEL(slot),
    LABEL(packType),
    LABEL(portsInService),
    LABEL(wavelength),
    LABEL(attributeValueChange),
    LABEL(equipmentAlarm),
    LABEL(objectCreation),
    LABEL(objectDeletion),
    LABEL(stateChange),
};

/* Both are indexed by the value received, so their order is fixed, and the bounds tested before
   the lookups, SHUTTING_DOWN and 5, must follow their lengths. */
static const char* const administrativeStates[] = {"locked", "unlocked", "shuttingDown"};
static const char* const severities[] = {"indeterminate", "critical", "major",
                                         "minor",         "warning",  "cleared"};

/* Null for an identifier that is not in the table. */
static const char* labelOf(OM_string identifier) {
    for (size_t i = 0; i < sizeof labels / sizeof *labels; i++)
        if (labels[i].identifier.length == identifier.length &&
            memcmp(labels[i].identifier.elements, identifier.elements, identifier.length) == 0)
            return labels[i].text;
    return NULL;
}

/* ---- Values ---- */

enum { TAG_ENUMERATED = 0x0a, TAG_SET = 0x31, TAG_NEW_VALUE = 0xa2, LONG_LENGTH = 0x80 };

/* The tag is the whole first octet, class and constructed bits included, as in 0x31 for SET. The
   contents point into the buffer that was read, so they last only as long as that does. */
typedef struct {
    int tag;
    OM_string contents;
} Element;

/* Takes the first BER element off `rest`, if there is a whole one. */
static int takeElement(OM_string* rest, Element* element) {
    unsigned char* octets = rest->elements;
    OM_string_length header = 2, length;
    if (rest->length < header)
        return 0;
    length = octets[1];
    /* In the long form the low seven bits count the length octets that follow: 82 01 2c gives a
       header of 4 and a length of 1 * 256 + 44 = 300. */
    if (length & LONG_LENGTH)
        for (length = 0; header < 2u + octets[1] - LONG_LENGTH && header < rest->length; header++)
            length = length << 8 | octets[header];
    /* The header never exceeds rest->length here, so the subtraction cannot wrap. An element cut
       short is refused, and `rest` stays as it was. */
    if (length > rest->length - header)
        return 0;
    *element = (Element){octets[0], {length, octets + header}};
    *rest = (OM_string){rest->length - header - length, octets + header + length};
    return 1;
}

static void printValue(OM_descriptor value);

/* Knows what the model's attributes are made of: small numbers, text and sets. */
static void printEncoded(OM_string rest) {
    Element element;
    /* A set recurses into its contents: 31 06 02 01 03 02 01 04 prints as {3, 4}. The loop ends at
       the first element that is not whole. */
    for (const char* separator = ""; takeElement(&rest, &element); separator = ", ") {
        const unsigned char* octets = element.contents.elements;
        printf("%s", separator);
        if (element.tag == TAG_SET) {
            printf("{");
            printEncoded(element.contents);
            printf("}");
        } else if (element.tag == OM_S_GRAPHIC_STRING) {
            printValue(VALUE(0, element.tag, .string = element.contents));
        } else {
            /* Joins the octets, most significant first: 05 1e gives 5 * 256 + 30 = 1310. */
            OM_uint32 number = 0;
            for (OM_string_length i = 0; i < element.contents.length; i++)
                number = number << 8 | octets[i];
            /* The OM syntaxes share their numbers with the universal tags, 2 for INTEGER and 10
               for ENUMERATED, so the tag can serve as the syntax. */
            printValue(VALUE(0, element.tag, .integer = (OM_integer)number));
        }
    }
}

static void printValue(OM_descriptor descriptor) {
    const OM_value value = descriptor.value;
    const OM_syntax syntax = descriptor.syntax & OM_S_SYNTAX;
    if (syntax == OM_S_INTEGER)
        printf("%ld", (long)value.integer);
    else if (syntax == OM_S_BOOLEAN)
        printf("%s", value.boolean ? "TRUE" : "FALSE");
    else if (syntax == OM_S_ENUMERATION && (OM_uint)value.enumeration <= SHUTTING_DOWN)
        printf("%s", administrativeStates[value.enumeration]); /* The only one with a label. */
    else if (syntax == OM_S_GRAPHIC_STRING)
        printf("\"%.*s\"", (int)value.string.length, (const char*)value.string.elements);
    else if (syntax == OM_S_ENCODING_STRING)
        printEncoded(value.string);
    else
        printf("?");
}

/* ---- Objects ---- */

OM_public_object valuesOf(OM_private_object object, OM_type type) {
    static OM_descriptor none = OM_NULL_DESCRIPTOR; /* om_delete leaves it alone. */
    const OM_type types[] = {type, OM_NO_MORE_TYPES};
    OM_public_object values;
    OM_value_position count;
    /* When om_get fails, `none` stands in for the list, so callers can test the type of the first
       descriptor without a null check. */
    const OM_return_code code =
        om_get(object, OM_EXCLUDE_ALL_BUT_THESE_TYPES, types, OM_FALSE, 0, 0, &values, &count);
    return code == OM_SUCCESS ? values : &none;
}

OM_private_object partOf(OM_private_object object, OM_type type) {
    OM_public_object values = valuesOf(object, type);
    OM_private_object part = values->type == type ? values->value.object : NULL;
    om_delete(values);
    return part;
}

static const char* labelIn(OM_private_object object, OM_type type) {
    OM_public_object identifier = valuesOf(object, type);
    const char* label = identifier->type == type ? labelOf(identifier->value.string) : NULL;
    /* The label is a literal from the table, so it outlives the identifier deleted here. */
    om_delete(identifier);
    return label;
}

static void printValueIn(OM_private_object object, OM_type type) {
    OM_public_object value = valuesOf(object, type);
    printValue(*value);
    om_delete(value);
}

/* The class, and the name below the system: "circuitPack 1/3". */
static void printSource(OM_private_object object) {
    const char* label = labelIn(partOf(object, MP_MANAGED_OBJECT_CLASS), MP_GLOBAL_FORM);
    OM_private_object instance = partOf(object, MP_MANAGED_OBJECT_INSTANCE);
    OM_public_object rdns = valuesOf(partOf(instance, MP_DISTINGUISHED_NAME), MP_RDNS);
    printf("%s", label ? label : "?");
    /* Starts at 1 to skip the system's own RDN. The first descriptor is tested before rdns[1] is
       read, because an absent name is a single null descriptor with nothing after it. */
    for (int i = 1; rdns->type == MP_RDNS && rdns[i].type == MP_RDNS; i++) {
        printf(i == 1 ? " " : "/");
        printValueIn(partOf(rdns[i].value.object, MP_AVAS), MP_NAMING_ATTRIBUTE_VALUE);
    }
    om_delete(rdns);
}

void printReply(OM_private_object reply) {
    /* A linked reply keeps its result one level down, in one of these parts; a single result has
       none of them and is read as it is. */
    const OM_type linked[] = {MP_GET_RESULT, MP_SET_RESULT, MP_ACTION_RESULT, MP_DELETE_RESULT};
    OM_public_object attributes;
    for (size_t i = 0; i < sizeof linked / sizeof *linked; i++)
        if (partOf(reply, linked[i]))
            reply = partOf(reply, linked[i]);
    if (!partOf(reply, MP_MANAGED_OBJECT_CLASS)) { /* One object's error, in a linked reply. */
        OMPexamin(reply, 2, 4);
        return;
    }

    printf("    reply  ");
    printSource(reply);
    attributes = valuesOf(partOf(reply, MP_ATTRIBUTE_LIST), MP_ATTRIBUTE);
    for (const OM_descriptor* each = attributes; each->type == MP_ATTRIBUTE; each++) {
        const char* label = labelIn(partOf(each->value.object, MP_ATTRIBUTE_ID), MP_GLOBAL_FORM);
        if (label) {
            printf("  %s=", label);
            printValueIn(each->value.object, MP_ATTRIBUTE_VALUE);
        }
    }
    printf("\n");
    om_delete(attributes);
}

/* SET OF SEQUENCE { attributeId, oldAttributeValue [1] OPTIONAL, newAttributeValue [2] } */
static void printChanges(OM_string changes) {
    Element change, id, value;
    /* The first member of a change is its identifier; of the rest, an old value, tag a1, is passed
       over. A new value is wrapped in its tag: a2 03 0a 01 01 holds 0a 01 01, which prints as
       unlocked. */
    while (takeElement(&changes, &change) && takeElement(&change.contents, &id))
        while (takeElement(&change.contents, &value))
            if (value.tag == TAG_NEW_VALUE && labelOf(id.contents)) {
                printf("  %s=", labelOf(id.contents));
                printEncoded(value.contents);
            }
}

void printEvent(OM_private_object report) {
    const char* type = labelIn(partOf(report, MP_EVENT_TYPE), MP_GLOBAL_FORM);
    OM_public_object information = valuesOf(report, MP_EVENT_INFO);
    Element whole, member;
    printf("    event  %s from ", type ? type : "?");
    printSource(report);
    if ((information->syntax & OM_S_SYNTAX) == OM_S_ENCODING_STRING) {
        OM_string encoding = information->value.string;
        /* An ENUMERATED is taken for a severity only in an alarm, as other notifications may carry
           one with another meaning. A null type counts as no alarm. */
        int alarm = type && strstr(type, "Alarm");
        while (takeElement(&encoding, &whole))
            while (takeElement(&whole.contents, &member))
                if (member.tag == TAG_SET) {
                    printChanges(member.contents);
                } else if (alarm && member.tag == TAG_ENUMERATED && member.contents.length == 1 &&
                           *(unsigned char*)member.contents.elements <= 5) {
                    /* The first ENUMERATED of the alarm's information. */
                    printf("  perceivedSeverity=%s",
                           severities[*(unsigned char*)member.contents.elements]);
                    alarm = 0;
                }
    }
    printf("\n");
    om_delete(information);
}
