/* The management information tree: adding, finding and deleting instances.
 *
 * Where a function takes classObj, instanceObj, usrRef and caRef, they are three ways to name one
 * instance, and the unused ones are NULL. No search walks the tree.
 * A usrRef stays the application's; a caRef is the runtime's, and valid until its instance goes.
 * Besides the codes given below: OM_FUNCTION_DECLINED for an invalid call, OM_NO_SUCH_CLASS for an
 * object of the wrong OM class or a class that is not in the class list. */
#ifndef USR_CA_TREE_H
#define USR_CA_TREE_H

#include "usr_caDefs.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Adds an instance by its full name; where its superior is unknown it goes below the root.
 * OM_TOO_MANY_VALUES when the class already has an instance of that name. */
OM_return_code ca_addWithInstInTree(ca_context_t* context, OM_private_object classObj,
                                    OM_private_object instanceObj, void* usrRef, void** caRef);

/* Adds an instance named ident = value (which is copied) below supCaRef, or else supUsrRef, or
 * else the root. OM_TOO_MANY_VALUES as above. */
OM_return_code ca_addInstWithSupInTree(ca_context_t* context, ca_class_t* moClass,
                                       ca_ident_t* ident, OM_descriptor* value, void* supUsrRef,
                                       void* supCaRef, void* usrRef, void** caRef);

/* The same, but it trusts supCaRef and does not look whether the name is taken. */
OM_return_code ca_addInstWithSupInTreeFast(ca_context_t* context, ca_class_t* moClass,
                                           ca_ident_t* ident, OM_descriptor* value, void* supUsrRef,
                                           void* supCaRef, void* usrRef, void** caRef);

/* The last step of the fast add. On entry *caRef is the superior, below which the instance is
 * named typeDesc = valueDesc; or it is NULL, and instanceObj is the name, of `level` RDNs.
 * On success the runtime has taken instanceObj over. */
OM_return_code ca_addWithInstInTreeFast(ca_context_t* context, ca_class_t* moClass,
                                        OM_private_object instanceObj, OM_descriptor* typeDesc,
                                        OM_descriptor* valueDesc, OM_uint level, void* usrRef,
                                        void** caRef);

/* Sets the function that is called before the instance is removed. */
OM_return_code ca_registerFuncForDel(ca_context_t* context, void* caRef,
                                     ca_free_instance_t function);

/* Remove an instance that has no subordinates, or all the subordinates of one, bottom up. Exactly
 * one naming must be given. OM_TOO_MANY_VALUES for an unknown instance; the code of a free
 * function that refuses. */
OM_return_code ca_delFinalNodeInTree(ca_context_t* context, OM_private_object classObj,
                                     OM_private_object instanceObj, void* usrRef, void* caRef);
OM_return_code ca_delAllSubNodesInTree(ca_context_t* context, OM_private_object classObj,
                                       OM_private_object instanceObj, void* usrRef, void* caRef);

/* The same for the subordinates of an instance that a manager deletes: as each leaves the tree, it
 * reports its deletion as a delete of it alone would, where its class has one to report. Just
 * before, the check hook of its class is called with the operation MP_DELETE_IND. */
OM_return_code ca_delAllSubNodesReported(ca_context_t* context, void* caRef);

/* Resolves a name; classObj may be NULL for any class. `position`, which may be NULL, receives -1:
 * subordinates are found by hashing and have no place in a table. */
OM_return_code ca_findBaseOfScope(ca_context_t* context, OM_private_object classObj,
                                  OM_private_object instanceObj, OM_boolean* found, void** node,
                                  OM_sint* position);

/* Resolves the first naming that is given. An unknown instance is no failure: see *found. */
OM_return_code ca_findLocateBase(ca_context_t* context, OM_private_object classObj,
                                 OM_private_object instanceObj, void* usrRef, void* caRef,
                                 OM_boolean* found, void** node);
OM_return_code ca_isInstInTree(ca_context_t* context, OM_private_object classObj,
                               OM_private_object instanceObj, void* usrRef, void* caRef,
                               OM_boolean* found);

/* Search startNode, its later siblings, and everything below them. */
OM_return_code ca_findInstWithUsrRefInTree(void* startNode, void* usrRef, OM_boolean* found,
                                           void** node);
OM_return_code ca_findInstWithCaRefInTree(ca_context_t* context, void* startNode, void* caRef,
                                          OM_boolean* found, void** node);

/* Fills the references that are NULL from the first that is not; the caller deletes the objects
 * that it receives, and passes a NULL pointer for one that it does not want.
 * An unknown instance gives OM_SUCCESS too, with nothing filled in. */
OM_return_code ca_findRefOfInst(ca_context_t* context, OM_private_object* classObj,
                                OM_private_object* instanceObj, void** usrRef, void** caRef);

/* The superior; for an instance of the first level, the root. */
OM_return_code ca_findParentOfInst(ca_context_t* context, OM_private_object classObj,
                                   OM_private_object instanceObj, void* usrRef, void* caRef,
                                   void** parent);

/* The direct subordinates, oldest first. The caller frees the list. */
OM_return_code ca_findChildOfInst(ca_context_t* context, OM_private_object classObj,
                                  OM_private_object instanceObj, void* usrRef, void* caRef,
                                  ca_list_t** list, OM_uint* count);

/* The instances of a class, given as an object, as its identifier, or as either an object or a
 * descriptor. Subordinates come before their superior, siblings oldest first. The cost depends on
 * the instances listed, not on the tree. The caller frees the list. */
OM_return_code ca_findInstWithClass(ca_context_t* context, OM_private_object classObj,
                                    ca_list_t** list, OM_uint* count);
OM_return_code ca_findInstWithClassAsDesc(ca_context_t* context, const OM_descriptor* classId,
                                          ca_list_t** list, OM_uint* count);
OM_return_code ca_findInstOfAClass(ca_context_t* context, OM_private_object classObj,
                                   ca_class_t* moClass, ca_list_t** list, OM_uint* count);

/* Frees a list, not its instances. Accepts NULL. */
OM_return_code ca_freeListOfInst(ca_list_t* list);

/* The class of an instance (lent). */
OM_return_code ca_findClassDefForInst(ca_context_t* context, void* caRef, ca_class_t** moClass);

/* The full name of an instance as a new MP_C_OBJECT_INSTANCE, which the caller deletes. */
OM_return_code ca_rebuildObjInst(ca_context_t* context, void* caRef, OM_private_object* instance);

/* The user reference, and the class as an MP_C_OBJECT_CLASS (lent), of a valid caRef. */
void* ca_getUsrRef(const void* caRef);
OM_private_object ca_getClassObj(const void* caRef);

#ifdef __cplusplus
}
#endif

#endif
