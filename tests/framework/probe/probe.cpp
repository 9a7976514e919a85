// A small program on the application object. Its first argument names what it does.

#include "kordelix/application.h"
#include "kordelix/framework_messages.h"
#include "kordelix/oid.h"
#include "kordelix/trace.h"

#include <cstdio>
#include <map>

KD_TRACE_UNIT("probe");

namespace {

KdAppBaseC& app() {
    return *KdAppBaseC::gblPtr;
}

// Runs once before the application object exists and again in the traces action, so the same trace
// statement is tried in both states.
void traceEarly() {
    KD_TRACE(class_lev1, "early");
}

void printMessages() {
    kdMsg().setAutoPrint(true);
    kdMsg().err("a.mib", 12, cae::kDuplicateSet, 7);
    kdMsg().wrn(cae::kParameterSyntax, "depth", "12x");
    kdMsg().inf(cae::kStarting, "p");
    kdMsg().msg(cae::kTerminating);
}

// Queued at first, then printed at once as the generator does, around attempts that are given up.
void keepAndDropAtSyncPoints() {
    KdUsrMsgC& sink = kdMsg();
    sink.msg(cae::kStarting, "A");
    const int sync = sink.getSync();
    sink.msg(cae::kStarting, "B");
    sink.msg(cae::kStarting, "C");
    // B and C leave the queue here, D is queued without them, and they come back at the end, so
    // the order becomes A, D, B, C.
    KdMsgQueueC::Chain setAside = sink.detachMsgsFromSync(sync);
    sink.msg(cae::kStarting, "D");
    const int attempt = sink.getSync();
    sink.err(cae::kStarting, "dropped");
    // Goes back to the point taken after D, which gives up the error queued since.
    sink.reSync(attempt);
    sink.attachMsgsToEnd(std::move(setAside));
    sink.printMsgs();

    sink.setAutoPrint(true);
    {
        // The holds nest, and inner is destroyed before outer. The drop concerns the error queued
        // under inner, while E was queued under outer before inner began. The braces end both
        // holds before the counts are read.
        KdMsgHold outer;
        sink.msg(cae::kStarting, "E");
        KdMsgHold inner;
        sink.err(cae::kStarting, "dropped");
        inner.drop();
    }
    std::printf("printed %d, errors %d\n", sink.countMsgs(KdMsgClass::Plain),
                sink.countMsgs(KdMsgClass::Error));
    sink.setAutoPrint(false);
    sink.msg(cae::kTerminating); // Still queued at the exit, so never printed.
}

void writeTraces() {
    traceEarly();
    // Builds the identifier from an array of arcs, with no text to parse.
    const KdOsiOidC::Arc arcs[] = {1, 2};
    KD_TRACE(class_lev1, "oid " << KdOsiOidC(arcs).dotNotationForm());
    KD_TRACE(class_err, "failure");
    KD_TRACE(class_lev2, std::string(1500, 'x'));
    for (int entry = 1; entry <= 4; ++entry)
        KD_TRACE(class_lev3, "entry " << entry << std::string(50, '.'));
}

void registerSet(int number) {
    const KdMsgCatSetC set(KdMsgCatC::MAX_MSG_NUM, number, {});
}

// Actions that return go on to exitOk in main, even ok, which has reported an error by then. The
// memory action calls the installed new-handler directly, so that no memory has to run out.
const std::map<std::string, void (*)()> kActions = {
    {"ok", [] { kdMsg().err(cae::kTerminating); }},
    {"fail", [] { app().exitFail(); }},
    {"exit0", [] { app().exit(0); }},
    {"exit7", [] { app().exit(7); }},
    {"assert", [] { KD_ASSERT(app().multiByte()); }},
    {"softErr", [] { KD_SOFT_ERROR(); }},
    {"memory", [] { std::get_new_handler()(); }},
    {"twice", [] { KdAppCmdLineC second(0, nullptr); }},
    {"set256", [] { registerSet(256); }},
    {"set2", [] { registerSet(2); }},
    {"fatal", [] { KdParamC::gblPtr->num("LC_ALL", 0, 0, true); }},
    {"messages", printMessages},
    {"traces", writeTraces},
    {"sync", keepAndDropAtSyncPoints},
};

} // namespace

int main(int argc, char** argv) {
    traceEarly();
    // app() dereferences this pointer, so no action may run before it is set.
    KdAppBaseC::gblPtr = std::make_unique<KdAppCmdLineC>(argc, argv);
    // Needs a first argument, and at() throws for a name that the map lacks.
    kActions.at(argv[1])();
    app().exitOk();
}
