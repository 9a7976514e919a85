/*
 * Declares general_init, which brings up the agent's objects and returns at the first failing
 * step.
 */
#ifndef __INIT_H__
#define __INIT_H__


extern OM_return_code general_init(
	ca_context_t	*context
) ;

#endif /* __INIT_H__ */

