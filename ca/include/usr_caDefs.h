/* The records through which an agent describes itself and its classes to the runtime.
 * Generated code fills them by position: the order of their fields is part of the interface. */
#ifndef USR_CA_DEFS_H
#define USR_CA_DEFS_H

#include <stdio.h>

#include <cmip/xom.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Bits of ca_context_t.trace. Any non-zero value also switches the plain trace lines on. */
#define CA_L_NO_TRACE 0x000
#define CA_L_GOM_IN 0x001     /* messages that the default methods receive */
#define CA_L_GOM_OUT 0x002    /* messages that the default methods send */
#define CA_L_RESPONSE 0x004   /* responses handed to the stack */
#define CA_L_INDICATION 0x008 /* indications and confirmations received */
#define CA_L_OBJECTS 0x010    /* with any of the four above: print the message too */
#define CA_L_OPERATIONS 0x020 /* the open operations, after each message */
#define CA_L_CALLBACK 0x040   /* generated code: start-up, create and delete */
#define CA_L_PRINT_TREE 0x080 /* generated code: the tree, after each change */
#define CA_L_DMI_NOTIF 0x100  /* libsemtra */
#define CA_L_DMI_OBJECT 0x200 /* libvendral */

/* ca_class_t.type */
#define CA_T_BASIC 0x1
#define CA_T_EFD 0x2 /* instances are offered every notification */
#define CA_T_LOG 0x4 /* likewise */

/* ca_class_t.flags */
#define CA_F_FILTER 0x1 /* the class's methods evaluate the CMIS filter themselves */
#define CA_F_ACTUAL 0x2 /* the pseudo class actualClass, which stands for any class */

/* ca_attribute_t.operations */
#define CA_O_ADD 0x01
#define CA_O_REM 0x02
#define CA_O_DEF 0x04 /* set to default */
#define CA_O_REP 0x08
#define CA_O_GET 0x10 /* for information: an attribute is readable when it has `get` */

/* ca_binding_t.oper */
#define CA_N_NOTHING 0x00
#define CA_N_CREATE 0x01
#define CA_N_DELETE 0x02
#define CA_N_REFERENCE 0x04  /* creation from a reference object */
#define CA_N_AUTOMATIC 0x08  /* the agent may choose the name */
#define CA_N_DELETE_ALL 0x10 /* deletion takes the contained objects along */
#define CA_N_DELETE_NO 0x20  /* deletion only if there are no contained objects */

/* The agent. The application owns it; ca_init completes it. */
typedef struct ca_context {
    OM_workspace wks;            /* NULL: ca_init creates one */
    OM_private_object session;   /* replaced by the bound session, and again after a rebind */
    OM_private_object mpContext; /* ca_init replaces it with a default context object */
    FILE* traceFile;             /* NULL stands for stdout */
    OM_uint32 trace;             /* CA_L_ bits */
    OM_sint32 timeout;           /* longest wait of ca_callback in seconds; -1 for no limit */
    OM_boolean checkClass;       /* refuse requests for classes that are not in the class list */
    OM_boolean checkCaRef;       /* look a caRef up before use, instead of trusting it */
    OM_uint32 maxOutstanding;    /* requests that may be open at once */
    void* internal;              /* the runtime's own; NULL before ca_init */
} ca_context_t;

/* The identifier of an attribute, action, name binding, package or notification. */
typedef struct ca_ident {
    const char* name;
    const char* oid;    /* dotted text (global form) or a decimal number (local form) */
    OM_descriptor priv; /* the encoded form, filled by ca_init */
} ca_ident_t;

typedef struct ca_class ca_class_t;

/*
 * Callbacks. Each returns OM_SUCCESS, or another code for an internal failure, which the manager
 * sees as processingFailure. To refuse one value, a callback writes in its place a descriptor of
 * type MP_ERROR_STATUS that holds the CMIS error number, and returns OM_SUCCESS.
 *
 * usrRef    the application's structure for an instance
 * caRef     the runtime's reference to an instance
 * accessRef what the class's `read` or `create` hook handed back; NULL without one
 * invokeId  a non-zero handle for the answer that is due, to be given to the response function,
 *           at once or later. A handle that is no longer valid is ignored there.
 */

typedef OM_return_code (*ca_free_encoding_t)(OM_descriptor* value);

typedef struct ca_attribute {
    ca_ident_t* id;
    OM_uint32 operations; /* CA_O_ bits */
    /* Fills in value. What it points to becomes the runtime's when get returns, which gives it
     * to freeEncoding once it has read it. */
    OM_return_code (*get)(ca_context_t* context, void* usrRef, void* accessRef,
                          OM_descriptor* value);
    /* valueForOperation is NULL only for a set to default. */
    OM_return_code (*set)(ca_context_t* context, OM_enumeration modifyOperator,
                          OM_descriptor* valueForOperation, void* usrRef, void* accessRef,
                          OM_descriptor* resultingValue);
    /* One filter item of kind `type`: value1 is asserted, value2 is the attribute's. For
     * MP_SUBSTRINGS, value1 lists the item's components on this attribute in their order, each
     * descriptor's type its kind, up to one of type OM_NO_MORE_TYPES. */
    OM_return_code (*eval)(ca_context_t* context, void* usrRef, void* accessRef,
                           OM_descriptor* value1, OM_descriptor* value2, OM_type type,
                           OM_boolean* result, OM_boolean* error);
    ca_free_encoding_t freeEncoding; /* releases what `get` or `set` wrote; may be NULL */
} ca_attribute_t;

typedef struct ca_binding {
    ca_ident_t* id;
    OM_uint32 oper;       /* CA_N_ bits */
    ca_class_t* superior; /* NULL for the root */
    ca_attribute_t* namedBy;
} ca_binding_t;

typedef struct ca_action {
    ca_ident_t* id;
    /* In confirmed mode it answers with ca_gom_action_rsp. */
    OM_return_code (*action)(ca_context_t* context, OM_sint32 invokeId, OM_uint mode,
                             OM_descriptor* infoArg, void* usrRef, void* accessRef);
    ca_free_encoding_t freeEncoding; /* releases the reply; may be NULL */
} ca_action_t;

typedef struct ca_instance {
    /* Makes the instance and adds it to the tree. For automatic naming localName has syntax 0;
     * a value that the hook puts there is released like one of ca_copy_xom_value. */
    OM_return_code (*create)(ca_context_t* context, void* caSupRef, ca_binding_t* binding,
                             OM_descriptor* localName, void** caRef, void** accessRef,
                             OM_descriptor* error);
    /* Removes the instance. With type OM_TRUE it answers with ca_gom_delete_rsp; with OM_FALSE
     * (and invokeId 0) it undoes a create that failed. */
    OM_return_code (*delete_)(ca_context_t* context, OM_sint32 invokeId, OM_boolean type,
                              void* usrRef, void* caRef, void* accessRef);
    /* Called after a create (MP_CREATE_IND) or a set (MP_SET_IND). */
    OM_return_code (*check)(ca_context_t* context, OM_sint oper, void* caRef, void* usrRef);
} ca_instance_t;

/* For classes whose resources are reached asynchronously. No `read` is made for the reference
 * object of a create: its `get` functions are given its usrRef, but the new object's accessRef. */
typedef struct ca_access {
    /* Answers with ca_gom_read_rsp. */
    OM_return_code (*read)(ca_context_t* context, OM_uint primitive, OM_sint32 invokeId,
                           void* usrRef);
    /* In confirmed mode it answers with ca_gom_write_rsp, and hands `result` back there.
     * `result` ends with the request: after a wait, ask ca_checkInvokeId before reading it. */
    OM_return_code (*write)(ca_context_t* context, OM_uint primitive, OM_uint mode,
                            OM_sint32 invokeId, void* usrRef, void* accessRef,
                            OM_private_object result);
    /* Releases accessRef. The instance may have been deleted by then. */
    OM_return_code (*free)(ca_context_t* context, void* usrRef, void* accessRef);
} ca_access_t;

/* The tables of a class. Any of them may be NULL. */
typedef struct ca_gdmo {
    ca_class_t* superclass;      /* its attributes are looked up after the class's own */
    ca_binding_t* bindings;      /* up to the entry whose id is NULL */
    ca_attribute_t** attributes; /* up to NULL */
    ca_instance_t* instance;
    ca_access_t* access;
    ca_action_t* actions; /* up to the entry whose id is NULL */
} ca_gdmo_t;

/* Methods answer through usr_caResp.h. The argument stays the runtime's: it lives until the answer
 * is given, or, for a create or in unconfirmed mode, until the method returns. */
typedef OM_return_code (*ca_method_t)(ca_context_t* context, OM_private_object argument,
                                      OM_sint32 invokeId, void* usrRef);
typedef OM_return_code (*ca_mode_method_t)(ca_context_t* context, OM_uint mode,
                                           OM_private_object argument, OM_sint32 invokeId,
                                           void* usrRef);
typedef OM_return_code (*ca_create_method_t)(ca_context_t* context, OM_private_object argument,
                                             OM_sint32 invokeId);

/* A managed object class. A NULL method means that the class does not support the operation. */
struct ca_class {
    const char* name;
    const char* oid; /* as in ca_ident_t */
    ca_gdmo_t* gdmo;
    OM_descriptor classId; /* filled by ca_init */
    ca_mode_method_t action;
    ca_mode_method_t cancelGet;
    void* reserved;
    ca_create_method_t create;
    ca_method_t delete_;
    ca_method_t get;
    /* Offers a notification to the discriminator or log caRef. The descriptors are only lent. */
    OM_return_code (*potential)(ca_context_t* context, OM_descriptor* eventType,
                                OM_descriptor* eventInfo, void* caRef, void* sourceCaRef,
                                void* sourceUsrRef);
    /* A confirmed event report that was sent for caRef has been answered, or has failed. */
    OM_return_code (*eventConfirm)(ca_context_t* context, OM_sint status, OM_private_object result,
                                   void* caRef, void* eventContext, void* usrRef);
    ca_mode_method_t set;
    OM_uint32 type;                 /* CA_T_ bits */
    OM_uint32 flags;                /* CA_F_ bits */
    OM_private_object* classObject; /* set by ca_init: classId as an MP_C_OBJECT_CLASS */
};

/* A list of instances; see ca_freeListOfInst. */
typedef struct ca_list {
    void* caRef;
    struct ca_list* next;
} ca_list_t;

/* Called before an instance leaves the tree; any result but OM_SUCCESS keeps it there. */
typedef OM_return_code (*ca_free_instance_t)(ca_context_t* context, void* caRef, void* usrRef);

#ifdef __cplusplus
}
#endif

#endif
