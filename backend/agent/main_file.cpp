// agent.c: the main program of a working agent.
#include "backend/agent/generator.h"
#include "backend/c_file.h"

namespace {

void addPrologue(CFile& c, bool hasLog) {
    // The two feature macros must precede the first #include, or the system headers ignore them.
    // USAGE is a literal that takes argv[0] for its %s, and it names -d only when the agent has a
    // log, as the option string in addInitContext does.
    c.Write(R"(/*
** agent.c
**
** A main segment that initialises the core agent with ca_init(), then waits
** for incoming messages and hands them to the core agent.
*/

#define __EXTENSIONS__
#define _DEFAULT_SOURCE	/* a handler stays installed after its signal */

#include <assert.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <ctype.h>

)");
    std::vector<std::string_view> headers = {
        "cmip/xom",        "cmip/xmp",         "quaro/usr_caDefs",
        "quaro/usr_caGo",  "quaro/usr_caNoti", "quaro/usr_caDmi",
        "quaro/usr_caImp", "quaro/usr_caCtrl", "quaro/usr_caXom"};
    if (hasLog)
        headers.push_back("quaro/usr_caLogStore");
    c.AddInterfaceIncludes(headers, "", "unistd");
    c.Write(R"(
#include "metadata.h"
#include "init.h"

extern int getopt(int argc, char * const *argv, const char *options) ;
extern char *optarg ;

#define USAGE "usage : %s [-N nsap] [-T tsel] [-S ssel] [-P psel] [-x trace-level] [-m megabytes] [-s megabytes]${disk}"

)",
            "disk"_arg = hasLog ? " [-d megabytes]" : "");
}

void addData(CFile& c, bool hasLog) {
    // The POS_OF_ numbers are indexes into the two arrays, where entry 0 is the class:
    // MP_T_SELECTOR is entry 4 of agentAddress, and MP_STORE_LIMIT entry 5 of agentSession. An
    // entry that is added or moved must take its number along. agentSession points to
    // agentAddress, so an address set by an option reaches the session without a further step.
    // saveLimit exists only with a log; the code that uses it depends on the same flag.
    c.Write(
        R"(/*
** The agent context
*/
static ca_context_t context = {
	NULL,			/* workspace */
	MP_DEFAULT_SESSION,
	MP_DEFAULT_CONTEXT,
	NULL,			/* trace stream: main() assigns it */
	CA_L_NO_TRACE,
	10,			/* timeout in seconds */
	OM_TRUE,		/* check the base managed object class */
	OM_TRUE,		/* search the tree for a given caRef */
	10,			/* outstanding operations */
	NULL			/* internal to the core agent */
} ;

/*
** The agent's presentation address, and its session
*/
#define POS_OF_N_ADDRESSES	1
#define POS_OF_P_SELECTOR	2
#define POS_OF_S_SELECTOR	3
#define POS_OF_T_SELECTOR	4

OM_IMPORT(MP_C_PRESENTATION_ADDRESS)
OM_IMPORT(MP_C_SESSION)

static OM_descriptor agentAddress[] = {
	OM_OID_DESC(OM_CLASS, MP_C_PRESENTATION_ADDRESS),
	{ MP_N_ADDRESSES, OM_S_OCTET_STRING, { OM_STRING("") } },
	{ MP_P_SELECTOR, OM_S_OCTET_STRING, { OM_STRING("rfc1") } },
	{ MP_S_SELECTOR, OM_S_OCTET_STRING, { OM_STRING("Prs") } },
	{ MP_T_SELECTOR, OM_S_OCTET_STRING, { OM_STRING("CMIP") } },
	OM_NULL_DESCRIPTOR
} ;

static OM_descriptor agentSession[] = {
	OM_OID_DESC(OM_CLASS, MP_C_SESSION),
	{ MP_REQUESTOR_ADDRESS, OM_S_OBJECT, { .object = agentAddress } },
	{ MP_FILE_DESCRIPTOR, OM_S_INTEGER, { .integer = 0 } },
	{ MP_ROLE, OM_S_INTEGER, { .integer = MP_T_PERFORMING | MP_T_REPORTING } },
	/* -m: what the managers' requests and answers may take while they pass; 0 is the stack's default */
	{ MP_MEMORY_LIMIT, OM_S_INTEGER, { .integer = 0 } },
	/* -s: what the managers may leave the agent holding; 0 is the stack's default */
	{ MP_STORE_LIMIT, OM_S_INTEGER, { .integer = 0 } },
	OM_NULL_DESCRIPTOR
} ;

#define POS_OF_MEMORY_LIMIT	4
#define POS_OF_STORE_LIMIT	5
${saveLimit}
static OM_private_object unboundSession = NULL ;
static volatile sig_atomic_t interrupted = 0 ;

static int initContext(int argc, char **argv) ;
static int initAddress(int position, char *value) ;
static int readMegabytes(const char *text, OM_sint32 *megabytes) ;
static int hextoint(int digit) ;
static void killproc(int signalNumber) ;
static void releaseSession(void) ;


)",
        "saveLimit"_arg =
            hasLog
                ? R"(/* -d: what the saved log files may take together; 0 is the log store's default */
static OM_sint32 saveLimit = 0 ;
)"
                : "");
}

// The steps are chained by failed: after the first failure the rest are skipped, and main returns
// 1. The order matters, since initContext supplies the workspace and session that ca_init works
// with, and general_init needs the core agent running. A SIGINT during these steps is not lost:
// interrupted is already 1 when the loop first tests it. With DMI objects, ca_dmi_tick follows
// each ca_callback, so it also gets its turn when a wait ends without a message.
void addMain(CFile& c, bool hasDmiObjects) {
    c.Write(R"(/*
** main
*/

int main(int argc, char **argv)
{
	OM_return_code ret ;
	int failed ;

	/*
	** A line at a time, into a file or a pipe too, so that a log shows
	** each line as soon as it is printed.
	*/
	setvbuf(stdout, NULL, _IOLBF, 0) ;
	context.traceFile = stdout ;
	signal(SIGINT, killproc) ;

	failed = initContext(argc, argv) ;

	/*
	** The DMI library must be initialised before ca_init() calls the
	** initialisation callbacks of the classes in listOfClass, even when
	** only its utilities, such as ca_dmi_add_package(), are used.
	*/
	if (!failed)
		ca_dmi_init(&context) ;

	if (!failed) {
		ret = ca_init(listOfClass, &context) ;
		if (ret != OM_SUCCESS) {
			printf("ca_init() returned %d\n", (int) ret) ;
			failed = 1 ;
		}
		else if (context.trace) {
			printf("CA: context.session = {\n") ;
			OMPexamin(context.session, 2, 0) ;
			printf("CA: }\n") ;
		}
	}

	if (!failed && (ret = general_init(&context)) != OM_SUCCESS) {
		printf("general_init() returned %d\n", (int) ret) ;
		failed = 1 ;
	}

	/*
	** Single replies name their managed object class and instance.
	*/
	if (!failed && (ret = ca_addMocAndMoi(&context, OM_TRUE)) != OM_SUCCESS) {
		printf("ca_addMocAndMoi() returned %d\n", (int) ret) ;
		failed = 1 ;
	}

	/*
	** ca_callback() waits for a message, at most for the timeout of the
	** context. A program with an event loop of its own can wait on the
	** session's file descriptor instead: see ca_xom_getSessionFd().
	*/
	if (!failed) {
		signal(SIGINT, killproc) ;
		while (!interrupted) {
			ca_callback(&context) ;
${tick}		}
		releaseSession() ;
	}

	return failed ;
}


)",
            "tick"_arg = hasDmiObjects ? "\t\t\tca_dmi_tick(&context) ;\n" : "");
}

void addInitContext(CFile& c, bool hasLog) {
    // The options are read before om_put takes agentSession, because they write into that array
    // and the address below it: -m 64 puts 64 into entry 4. A position of 0 means that the option
    // was not part of the address, which works because entry 0 is the class and is never set. The
    // first bad option ends the loop, and nothing is created. The save limit is handed over even
    // without -d, as 0 then selects the default.
    c.Write(
        R"(/*
** initContext : reads the options, creates the workspace and the session.
** Returns 0, or 1 after a failure.
*/

static int initContext(int argc, char **argv)
{
	int failed = 0 ;
	int option ;

	while (!failed && (option = getopt(argc, argv, "N:P:S:T:x:m:s:${diskOption}")) != -1) {
		int position = 0 ;

		switch (option) {
		case 'x' : context.trace = atoi(optarg) ; break ;
		case 'm' :
			failed = readMegabytes(optarg, &agentSession[POS_OF_MEMORY_LIMIT].value.integer) ;
			break ;
		case 's' :
			failed = readMegabytes(optarg, &agentSession[POS_OF_STORE_LIMIT].value.integer) ;
			break ;
${diskCase}		case 'N' : position = POS_OF_N_ADDRESSES ; break ;
		case 'P' : position = POS_OF_P_SELECTOR ; break ;
		case 'S' : position = POS_OF_S_SELECTOR ; break ;
		case 'T' : position = POS_OF_T_SELECTOR ; break ;
		default :
			fprintf(stderr, USAGE "\n", argv[0]) ;
			failed = 1 ;
		}
		if (position != 0 && initAddress(position, optarg) != 0) {
			fprintf(stderr, "%s is invalid\n", optarg) ;
			failed = 1 ;
		}
	}

${applyDisk}	if (!failed && (context.wks = mp_initialize()) == NULL) {
		printf("CA: INITIALISATION OF XMP API FAILED\n") ;
		failed = 1 ;
	}

	if (!failed) {
		if (om_create(MP_C_SESSION, OM_FALSE, context.wks, &unboundSession) != OM_SUCCESS ||
		    om_put(unboundSession, OM_REPLACE_ALL, agentSession, NULL, 0, 0) != OM_SUCCESS) {
			printf("CA: FAILED TO BUILD SESSION\n") ;
			failed = 1 ;
		}
		else if (context.trace) {
			printf("CA: SESSION TO USE:\n") ;
			OMPexamin(unboundSession, 2, 0) ;
		}
		context.session = unboundSession ;
	}

	context.checkClass = OM_TRUE ;
	context.timeout = 10 ;
	context.maxOutstanding = 10 ;

	return failed ;
}


)",
        "diskOption"_arg = hasLog ? "d:" : "",
        "diskCase"_arg =
            hasLog ? "\t\tcase 'd' : failed = readMegabytes(optarg, &saveLimit) ; break ;\n" : "",
        "applyDisk"_arg =
            hasLog ? "\tif (!failed)\n\t\tlogDB_setSaveLimit((OM_uint32) saveLimit) ;\n\n" : "");
}

void addInitAddress(CFile& c) {
    // For "0x4a4b" there are 4 digits, so length is 2 and the octets are 16 * 4 + 10 = 74 and 16 *
    // 4 + 11 = 75. Converting in place works because octet i is written to value[i] while its
    // digits are read from value[2 * i + 2] onwards, always ahead of the writing. All digits are
    // checked first, so hextoint sees only hexadecimal ones and a refused value is left unchanged.
    // The descriptor keeps a pointer to the text, which must therefore last; the strings of argv
    // do. In readMegabytes the test of the first character refuses the blanks and signs that
    // strtol would skip, and *end refuses "64k". The upper bound also catches overflow, for which
    // strtol returns LONG_MAX.
    c.Write(R"(/*
** initAddress : sets one element of the address. After "0x" the value is
** hexadecimal, and is converted in place. Returns 1 for a wrong digit.
*/

static int initAddress(int position, char *value)
{
	size_t length = strlen(value) ;
	size_t i ;

	if (strncmp(value, "0x", 2) == 0) {
		const char *digits = value + 2 ;

		for (i = 0 ; digits[i] != '\0' ; i++)
			if (!isxdigit((unsigned char) digits[i]))
				return 1 ;
		length = i / 2 ;
		for (i = 0 ; i < length ; i++)
			value[i] = (char) (16 * hextoint(digits[2 * i]) + hextoint(digits[2 * i + 1])) ;
	}
	agentAddress[position].value.string.elements = value ;
	agentAddress[position].value.string.length = (OM_string_length) length ;
	return 0 ;
}

static int hextoint(int digit)
{
	return isdigit(digit) ? digit - '0' : 10 + toupper(digit) - 'A' ;
}

/*
** readMegabytes : a whole number of megabytes, at least 1. Returns 1, after
** a message, for anything else.
*/

static int readMegabytes(const char *text, OM_sint32 *megabytes)
{
	char *end = NULL ;
	long value = strtol(text, &end, 10) ;

	if (!isdigit((unsigned char) text[0]) || *end != '\0' || value < 1 || value > 1048576) {
		fprintf(stderr, "%s is invalid\n", text) ;
		return 1 ;
	}
	*megabytes = (OM_sint32) value ;
	return 0 ;
}


)");
}

void addTermination(CFile& c) {
    // wakeUp does nothing, but it has to be installed: the default action of SIGALRM would end the
    // process before the session is released. If SIGINT comes between the loop's test and the
    // wait, the alarm interrupts that wait a second later. Under WIN32 there is no alarm, and the
    // loop ends once ca_callback returns. releaseSession unbinds before it shuts down the
    // workspace that the session was created in, and goes on to the shutdown even if the unbinding
    // fails.
    c.Write(R"(/*
** killproc : the signal may come in the middle of anything, so the handler
** only asks the main loop to end. The alarm ends a wait that was about to
** begin.
*/

#ifndef WIN32
static void wakeUp(int signalNumber)
{
	(void) signalNumber ;
}
#endif /* WIN32 */

static void killproc(int signalNumber)
{
	(void) signalNumber ;
	interrupted = 1 ;
#ifndef WIN32
	signal(SIGALRM, wakeUp) ;
	alarm(1) ;
#endif /* WIN32 */
}

static void releaseSession(void)
{
	printf("\nCA: RELEASE SESSION\n") ;
	if (mp_unbind(context.session) != MP_SUCCESS)
		printf("\tfails to release session\n") ;

	printf("CA: SHUTDOWN THE API\n") ;
	mp_shutdown(context.wks) ;
}
)");
}

} // namespace

// hasLog has to be the same for the three parts that take it: the header, saveLimit and the -d
// option come together or not at all. addData goes before addMain because it declares the static
// functions that main calls ahead of their definitions.
void BkGcMainC::BuildDemoMainFile(const Plan& plan) {
    CFile& c = GenFile::Open<CFile>("agent", ".c");
    addPrologue(c, plan.hasLog);
    addData(c, plan.hasLog);
    addMain(c, plan.hasDmiObjects());
    addInitContext(c, plan.hasLog);
    addInitAddress(c);
    addTermination(c);
    c.Close();
}
