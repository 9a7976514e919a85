/*
 * XMP: sessions, and the CMIS requests and responses that pass through them.
 *
 * Associations are made, released and aborted by the stack. It has no thread of its own for them:
 * they advance inside the calls below, so an application keeps calling mp_wait. A workspace and its
 * sessions belong to one thread at a time.
 *
 * No request or response waits for a peer: what that has not read yet is queued. A peer is dropped
 * when it reads nothing for 60 seconds, or for 3 with more than 64 MB queued; and when more than
 * 1 GB is queued in all, so is the one that is furthest behind.
 */
#ifndef CMIP_XMP_H
#define CMIP_XMP_H

#include "xom.h"

#ifdef __cplusplus
extern "C" {
#endif

/* 1.2.826.0.1050.6.1 */
#define OMP_O_MP_COMMON_PKG "\x2a\x86\x3a\x00\x88\x1a\x06\x01"

/* The one feature, always on: values of syntax "any" are delivered as xmp_cmis.h describes. */
#define OMP_O_MP_AUTOMATIC_DECODING OMP_O_MP_COMMON_PKG "\x07"

/* Classes, each with its last arc, and its attributes with their number of values and syntax. */

/*
 * 1012: an attribute value assertion in a name
 *   MP_NAMING_ATTRIBUTE_ID          1     object identifier
 *   MP_NAMING_ATTRIBUTE_VALUE       1     any
 */
#define OMP_O_MP_C_AVA OMP_O_MP_COMMON_PKG "\x87\x74"

/*
 * 1016: how a request is made; responses ignore it
 *   MP_ASYNCHRONOUS                 0-1   boolean; every request is, whatever this says
 *   MP_MODE                         0-1   enumeration; MP_T_CONFIRMED when absent
 *   MP_PRIORITY                     0-1   enumeration; requests leave in the order they are made
 *   MP_RESPONDER_ADDRESS            0-1   MP_C_PRESENTATION_ADDRESS; else the session's
 */
#define OMP_O_MP_C_CONTEXT OMP_O_MP_COMMON_PKG "\x87\x78"

/*
 * 1017: a distinguished name, from the root down
 *   MP_RDNS                         0-n   MP_C_DS_RDN
 */
#define OMP_O_MP_C_DS_DN OMP_O_MP_COMMON_PKG "\x87\x79"

/*
 * 1018: a relative distinguished name
 *   MP_AVAS                         0-n   MP_C_AVA
 */
#define OMP_O_MP_C_DS_RDN OMP_O_MP_COMMON_PKG "\x87\x7a"

/*
 * 1029: where an application listens; an absent part is an empty one
 *   MP_N_ADDRESSES                  0-1   octet string: "host:port" for TCP, empty for no network
 *   MP_P_SELECTOR                   0-1   octet string
 *   MP_S_SELECTOR                   0-1   octet string
 *   MP_T_SELECTOR                   0-1   octet string
 */
#define OMP_O_MP_C_PRESENTATION_ADDRESS OMP_O_MP_COMMON_PKG "\x88\x05"

/*
 * 1035: what mp_bind binds
 *   MP_FILE_DESCRIPTOR              0-1   integer, set by mp_bind
 *   MP_REQUESTOR_ADDRESS            0-1   MP_C_PRESENTATION_ADDRESS; without it nobody can call
 *   MP_RESPONDER_ADDRESS            0-1   MP_C_PRESENTATION_ADDRESS: where requests go by default
 *   MP_ROLE                         0-1   integer, for the application's own use
 *   MP_MEMORY_LIMIT                 0-1   integer: the megabytes that the unfinished input and
 *                                         the waiting output of all peers may take together;
 *                                         past them, the peer that holds the most is dropped.
 *                                         A request that would take more to decode is refused.
 *                                         Absent or 0: 256
 *   MP_STORE_LIMIT                  0-1   integer: the megabytes that the process may hold
 *                                         besides, from when it binds: past them, the kit's
 *                                         default methods and logs refuse to create, set and
 *                                         keep records. Absent or 0: 1024
 */
#define OMP_O_MP_C_SESSION OMP_O_MP_COMMON_PKG "\x88\x0b"

/* Attribute types */
#define MP_ASYNCHRONOUS 11019
#define MP_AVAS 11021
#define MP_FILE_DESCRIPTOR 11033
#define MP_MEMORY_LIMIT 11900
#define MP_STORE_LIMIT 11901
#define MP_MODE 11039
#define MP_NAMING_ATTRIBUTE_ID 11041
#define MP_NAMING_ATTRIBUTE_VALUE 11042
#define MP_N_ADDRESSES 11043
#define MP_PRIORITY 11052
#define MP_P_SELECTOR 11053
#define MP_RDNS 11054
#define MP_REQUESTOR_ADDRESS 11058
#define MP_RESPONDER_ADDRESS 11059
#define MP_ROLE 11060
#define MP_S_SELECTOR 11067
#define MP_T_SELECTOR 11069

/* MP_MODE */
#define MP_T_CONFIRMED 1
#define MP_T_NON_CONFIRMED 2

/* MP_PRIORITY */
#define MP_T_LOW 0
#define MP_T_MEDIUM 1
#define MP_T_HIGH 2

/* The bits of MP_ROLE */
#define MP_T_MANAGING 1
#define MP_T_MONITORING 2
#define MP_T_PERFORMING 4
#define MP_T_REPORTING 8

/* Primitives */
#define MP_ACTION_CNF 1
#define MP_ACTION_IND 2
#define MP_CANCEL_GET_CNF 3
#define MP_CANCEL_GET_IND 4
#define MP_CREATE_CNF 5
#define MP_CREATE_IND 6
#define MP_DELETE_CNF 7
#define MP_DELETE_IND 8
#define MP_EVENT_REPORT_CNF 9
#define MP_EVENT_REPORT_IND 10
#define MP_GET_CNF 11
#define MP_GET_IND 12
#define MP_SET_CNF 14
#define MP_SET_IND 15

/* Kinds of message */
#define MP_COMPLETED 1 /* The last, or only, answer to a request. */
#define MP_INCOMING 2  /* An indication. */
#define MP_NOTHING 3   /* No message waits. */
#define MP_PARTIAL 5   /* A linked reply; more follows. */

typedef OM_sint32 MP_status; /* What the mp_ functions return: MP_SUCCESS, or why not. */
#define MP_SUCCESS 0
#define MP_NO_WORKSPACE 1
#define MP_INVALID_SESSION 2
#define MP_INSUFFICIENT_RESOURCES 3
#define MP_E_ADDRESS_IN_USE 1001
#define MP_E_BAD_ADDRESS 1002
#define MP_E_BAD_ARGUMENT 1003
#define MP_E_BAD_CONTEXT 1005
#define MP_E_BAD_RESPONSE 1009
#define MP_E_COMMUNICATIONS_PROBLEM 1015
#define MP_E_NO_SUCH_OPERATION 1020
#define MP_E_REJECTED 1022
#define MP_E_SERVICE_ERROR 1024
#define MP_E_SESSION_TERMINATED 1025
#define MP_E_SYSTEM_ERROR 1026
#define MP_E_UNSAFE_DIRECTORY 1027

#define MP_ABSENT_OBJECT ((OM_object)0)
#define MP_DEFAULT_CONTEXT ((OM_object)0)
#define MP_DEFAULT_SESSION ((OM_object)0)

#define MP_WAIT_FOREVER (-1)

/* A list of features ends with one of length 0. */
typedef struct {
    OM_object_identifier feature;
    OM_boolean activated;
} MP_feature;

/* A list of sessions ends with a null one. */
typedef struct {
    OM_private_object bound_session;
    OM_boolean activated;
} MP_waiting_sessions;

/* A new workspace, to be ended with mp_shutdown; null when memory is short. */
OM_workspace mp_initialize(void);

/* Unbinds the workspace's sessions and ends it. Objects are still their owners' to delete. */
MP_status mp_shutdown(OM_workspace workspace);

/* Sets `activated` in each feature of the caller's list. */
MP_status mp_negotiate(MP_feature* features, OM_workspace workspace);

/*
 * Binds a copy of `session` (public, private, unbound before, or MP_DEFAULT_SESSION) and listens at
 * its requestor address; port 0 is replaced by a free one. The caller keeps `session` and owns
 * `bound`. Deleting a bound session unbinds it.
 *
 * The MP_FILE_DESCRIPTOR of `bound` is for poll or select. It is readable whenever mp_wait has
 * work to do or a message that it has not reported yet.
 */
MP_status mp_bind(OM_object session, OM_workspace workspace, OM_private_object* bound);

/* Sends what is queued, within a short time, and ends all associations. The object remains. */
MP_status mp_unbind(OM_private_object session);

/*
 * Waits until the list's one session has a message, and says so in `activated`. Returns without a
 * message after the given time (never, with MP_WAIT_FOREVER), or when a signal was caught.
 */
MP_status mp_wait(MP_waiting_sessions* sessions, OM_workspace workspace, OM_sint32 milliseconds);

/*
 * Takes the next message, without waiting. The caller deletes `object` unless it is null.
 *
 * MP_INCOMING   `object` is the argument. The invoke identifier is positive and the session's own,
 *               whichever manager called; so is the one to cancel in a cancel-get.
 * MP_PARTIAL    `object` is an MP_C_CMIS_LINKED_REPLY_ARGUMENT.
 * MP_COMPLETED  by `operationStatus`: MP_SUCCESS with the result, or null for an empty one;
 *               MP_E_SERVICE_ERROR with an MP_C_CMIS_SERVICE_ERROR; without an object
 *               MP_E_REJECTED, MP_E_BAD_RESPONSE, or MP_E_COMMUNICATIONS_PROBLEM when the
 *               association failed.
 */
MP_status mp_receive(OM_private_object session, OM_sint* mode, OM_sint* primitive, OM_sint* kind,
                     MP_status* operationStatus, OM_private_object* object, OM_sint32* invokeId);

/*
 * Requests. The argument, public or private, stays the caller's. They never wait for the answer:
 * `result` (which may be null) is set to null, and the answer comes from mp_receive with the same
 * invoke identifier. Only set, action and event report can be unconfirmed.
 * MP_E_BAD_ADDRESS: no usable responder address. MP_E_COMMUNICATIONS_PROBLEM: nobody is there.
 * MP_INSUFFICIENT_RESOURCES: 256 MB are still queued for that address, or it owes the answers to
 * 1,048,576 requests.
 */
MP_status mp_action_req(OM_private_object session, OM_private_object context,
                        const OM_descriptor* argument, OM_private_object* result,
                        OM_sint32* invokeId);
MP_status mp_cancel_get_req(OM_private_object session, OM_private_object context,
                            const OM_descriptor* argument, OM_private_object* result,
                            OM_sint32* invokeId);
MP_status mp_create_req(OM_private_object session, OM_private_object context,
                        const OM_descriptor* argument, OM_private_object* result,
                        OM_sint32* invokeId);
MP_status mp_delete_req(OM_private_object session, OM_private_object context,
                        const OM_descriptor* argument, OM_private_object* result,
                        OM_sint32* invokeId);
MP_status mp_event_report_req(OM_private_object session, OM_private_object context,
                              const OM_descriptor* argument, OM_private_object* result,
                              OM_sint32* invokeId);
MP_status mp_get_req(OM_private_object session, OM_private_object context,
                     const OM_descriptor* argument, OM_private_object* result, OM_sint32* invokeId);
MP_status mp_set_req(OM_private_object session, OM_private_object context,
                     const OM_descriptor* argument, OM_private_object* result, OM_sint32* invokeId);

/*
 * Responses. `response`, public or private, stays the caller's, and is one of:
 *   null                             the empty result, which also closes a series of linked replies
 *   the operation's result
 *   MP_C_CMIS_LINKED_REPLY_ARGUMENT  the only one that leaves the operation open
 *   MP_C_CMIS_SERVICE_ERROR
 *   a processing failure, get or set list error, action error or delete error: sent as that error
 * MP_E_NO_SUCH_OPERATION: the operation is unconfirmed or answered, or its manager has gone.
 * MP_E_BAD_RESPONSE: it cannot be encoded; unless it is a linked reply, the manager then gets
 * processingFailure. The tail of a long burst of linked replies leaves with the next other
 * response, or in the next mp_wait. While output is held, responses leave when the hold ends.
 */
MP_status mp_action_rsp(OM_private_object session, OM_private_object context,
                        const OM_descriptor* response, OM_sint32 invokeId);
MP_status mp_cancel_get_rsp(OM_private_object session, OM_private_object context,
                            const OM_descriptor* response, OM_sint32 invokeId);
MP_status mp_create_rsp(OM_private_object session, OM_private_object context,
                        const OM_descriptor* response, OM_sint32 invokeId);
MP_status mp_delete_rsp(OM_private_object session, OM_private_object context,
                        const OM_descriptor* response, OM_sint32 invokeId);
MP_status mp_event_report_rsp(OM_private_object session, OM_private_object context,
                              const OM_descriptor* response, OM_sint32 invokeId);
MP_status mp_get_rsp(OM_private_object session, OM_private_object context,
                     const OM_descriptor* response, OM_sint32 invokeId);
MP_status mp_set_rsp(OM_private_object session, OM_private_object context,
                     const OM_descriptor* response, OM_sint32 invokeId);

/* Writes the status as text, cut to `size` with its final zero. Returns the length written. */
OM_uint mp_error_message(MP_status status, OM_uint size, char* buffer);

/*
 * Prints the status, as one line, where OMPexamin prints objects. The same status printed again
 * within a second is counted, and printed once the second is over, as one line with the number of
 * times that it stands for: "XMP status 1020: no such operation awaits a response (690 times)".
 * mp_wait prints what is due.
 */
void OMPexaminStatus(MP_status status);

/*
 * Says whether the application has work of its own left for its next pass, such as the rest of a
 * request that it serves in parts. While it has, the session's MP_FILE_DESCRIPTOR stays readable.
 */
MP_status OMPsetWorkLeft(OM_private_object session, OM_boolean left);

/*
 * With OM_TRUE, holds what responses and requests queue for each association, up to 32 kilobytes
 * for each, until the call with OM_FALSE, which sends it in one write for each: for an application
 * that answers several messages in one pass. What grows beyond that leaves as it would unheld.
 * While output is held, mp_wait does not wait: it gives the messages of what has been read
 * already, and no more once the hold has taken 1,024 of them, or once the associations hold a
 * megabyte more than when it began.
 */
MP_status OMPholdOutput(OM_private_object session, OM_boolean hold);

/*
 * Says whether more than a burst of output waits for the peer that sent the indication, such as
 * the replies of a request served in parts. While it does, the peer is watched: once it has read
 * enough, or has gone, the session's MP_FILE_DESCRIPTOR becomes readable and mp_wait returns.
 * An indication that is no longer open is not behind.
 */
MP_status OMPisBehind(OM_private_object session, OM_sint indication, OM_sint32 invokeId,
                      OM_boolean* behind);

/*
 * Gives the number of the association by which an indication that is still open came: the same for
 * all that came by it, and one that no other association of the session has had. 0 when the
 * indication is not open, or its association has ended.
 */
MP_status OMPassociationOf(OM_private_object session, OM_sint indication, OM_sint32 invokeId,
                           OM_uint32* association);

/*
 * Answers an indication that is still open as an operation that the application does not perform:
 * ROSE rejects it as an unrecognised operation, and it is closed. MP_E_NO_SUCH_OPERATION as for
 * the responses.
 */
MP_status OMPrejectOperation(OM_private_object session, OM_sint indication, OM_sint32 invokeId);

/*
 * Read a subobject of an argument that mp_receive gave from the octets it came in, without making
 * its objects, for as long as it is unchanged. MP_E_BAD_ARGUMENT when it cannot be read so.
 *
 * OMPreadChoice gives the one value of a choice of a primitive alternative, such as the form of an
 * MP_C_OBJECT_CLASS. OMPreadName reads an MP_C_OBJECT_INSTANCE that holds a distinguished name:
 * `each` is given the attribute identifier and the value of the first AVA of each RDN in turn, and
 * whether the RDN has further AVAs, and returns OM_FALSE to stop. OMPreadModifications reads an
 * MP_C_MODIFICATION_LIST: `each` is given each modification in turn, its MP_MODIFY_OPERATOR and
 * MP_ATTRIBUTE_VALUE (null where absent) and the one value of its MP_C_ATTRIBUTE_ID, and returns
 * OM_FALSE to stop. OMPreadAttributes reads an MP_C_SETOF_ATTRIBUTE: `each` is given each
 * attribute in turn, the one value of its MP_C_ATTRIBUTE_ID and its MP_ATTRIBUTE_VALUE, and returns
 * OM_FALSE to stop. The values are those that the objects would hold; their strings lie in the
 * object read. A name or a list with a value that is a string in the constructed form is not read
 * so: only its objects hold the string that the value's segments make.
 */
typedef OM_boolean (*OMP_rdn_reader)(void* reader, const OM_descriptor* type,
                                     const OM_descriptor* value, OM_boolean furtherAvas);
typedef OM_boolean (*OMP_modification_reader)(void* reader, const OM_descriptor* modifyOperator,
                                              const OM_descriptor* attributeId,
                                              const OM_descriptor* value);
MP_status OMPreadChoice(OM_private_object choice, OM_descriptor* value);
MP_status OMPreadName(OM_private_object instance, OMP_rdn_reader each, void* reader);
typedef OM_boolean (*OMP_attribute_reader)(void* reader, const OM_descriptor* attributeId,
                                           const OM_descriptor* value);
MP_status OMPreadModifications(OM_private_object list, OMP_modification_reader each, void* reader);
MP_status OMPreadAttributes(OM_private_object list, OMP_attribute_reader each, void* reader);

#ifdef __cplusplus
}
#endif

#endif
