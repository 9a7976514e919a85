// What discriminators and logs print when the agent asks for traces.
#include "tests/dmi/managed_agent.h"

#include <filesystem>
#include <sstream>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The agent runs inside the test's process, because the helpers switch tracing on in its context
// and call the library's create functions directly.
class Traces : public ManagedAgentTest {
protected:
    Traces() { startInThisProcess(); }

    // Standard output; the trace file is kept apart.
    std::string printed(const std::function<void()>& step, OM_uint32 bits = CA_L_DMI_OBJECT) {
        // Opening with "w" empties the file, so it holds the lines of the latest step only. The
        // name is relative to the current directory, which a step may change but must restore
        // before the file is read.
        FILE* const usual = std::exchange(agent->context.traceFile, std::fopen("trace", "w"));
        agent->context.trace = bits;
        testing::internal::CaptureStdout();
        step();
        // Tracing goes off before the file is closed, and the usual file is back in the context by
        // the time the temporary one is closed. Closing also flushes, which traced needs when it
        // reads the file.
        agent->context.trace = 0;
        std::fclose(std::exchange(agent->context.traceFile, usual));
        return testing::internal::GetCapturedStdout();
    }

    // The library's lines in the trace file, without their frame.
    std::vector<std::string> traced(const std::function<void()>& step,
                                    OM_uint32 bits = CA_L_DMI_OBJECT) {
        const std::string label = "DMI OBJECT: ";
        // Run for the file it leaves behind; what went to standard output is dropped.
        printed(step, bits);
        std::istringstream file(readFile("trace"));
        std::vector<std::string> texts;
        for (std::string line; std::getline(file, line);) {
            // Lines of other origin lack the label and are passed over. The closing space goes
            // too: "DMI OBJECT: x " has 14 characters, and 14 - 12 - 1 leaves the one of the text.
            if (line.starts_with(label) && line.ends_with(' '))
                texts.push_back(line.substr(label.size(), line.size() - label.size() - 1));
        }
        return texts;
    }

    // Creates through the library call rather than a manager's request, which takes another path
    // with other banners. The temporary arguments live until the call returns. The reference left
    // in caRef is what a later delete needs.
    OM_return_code createEfd(const Value& id, void** caRef = nullptr) {
        return ca_dmi_efd_create(&agent->context, Public(id).descriptor(), OM_FALSE,
                                 Public(oid(kManagerTitle)).descriptor(), nullptr, caRef);
    }

    OM_return_code createLog(const Value& id, void** caRef = nullptr) {
        return ca_dmi_log_create(&agent->context, Public(id).descriptor(), OM_FALSE, 0, nullptr,
                                 caRef);
    }
};

TEST_F(Traces, BannersFrameCreationAndDeletion) {
    void* caRef = nullptr;
    // Both objects are deleted again, which frees identifier 7 for the creation by the manager
    // below.
    EXPECT_EQ(printed([&] {
                  createEfd(integer(7), &caRef);
                  ca_dmi_efd_delete(&agent->context, caRef);
                  createLog(integer(7), &caRef);
                  ca_dmi_log_delete(&agent->context, caRef);
              }),
              "START OF PROGRAMMATIC CREATE FOR EFD OBJECT\n\n"
              "END OF PROGRAMMATIC CREATE FOR EFD OBJECT\n\n"
              "CALL DELETE METHOD FOR EFD OBJECT\n\nEND OF DELETE METHOD FOR EFD OBJECT\n\n"
              "START OF PROGRAMMATIC CREATE FOR LOG OBJECT\n\n"
              "END OF PROGRAMMATIC CREATE FOR LOG OBJECT\n\n"
              "CALL DELETE METHOD FOR LOG OBJECT\n\nEND OF DELETE METHOD FOR LOG OBJECT\n\n");
    // Only a creation asked for by the manager prints its name binding. The last line comes
    // without any emit: the new log, made without a filter, already takes a record.
    EXPECT_EQ(printed([&] {
                  create(efd(integer(7)));
                  manager->create({kLog});
              }),
              "CALL CREATE METHOD FOR EFD OBJECT\n\n"
              " \tBinding of the Creation: discriminator-system\n \t\t Superior: system\n"
              " \t\t Named With: discriminatorId\nEND OF CREATE METHOD FOR EFD OBJECT\n\n"
              "CALL CREATE METHOD FOR LOG OBJECT\n\n"
              " \tBinding of the Creation: log-system\n \t\t Superior: system\n"
              " \t\t Named With: logId\nEND OF CREATE METHOD FOR LOG OBJECT\n\n"
              "LOG: adding new record\n");
    // With no trace bits set the same creation is silent.
    EXPECT_EQ(printed([&] { createLog(integer(8)); }, 0), "");
}

TEST_F(Traces, FailedSaveIsTracedWithItsReason) {
    ASSERT_EQ(createLog(graphic("l")), 0u);
    // The current directory is removed when the inner block ends, so the save has nowhere to
    // create its file. The trace file was opened before the step and is not affected.
    const auto lines = traced([&] {
        {
            const Scratch gone;
            std::filesystem::current_path(gone.path());
        }
        manager->action(log(graphic("l")), kLogStore, boolean(false));
        // Back to the directory of the trace file, which traced opens by its relative name after
        // the step.
        std::filesystem::current_path(addresses.directory().path());
    });
    EXPECT_THAT(lines, testing::Contains(testing::MatchesRegex(
                           "LOG: failed to save the log: .*: No such file or directory")));
}

TEST_F(Traces, LogTellsWhatItDoesWithEachRecord) {
    const Selection book = log(integer(1));
    // The filter admits only events with a notification identifier, so the log's own reports take
    // no space. A record has 157 bytes: one fills 78% of 200, and two do not fit.
    create(book, {{kMaxLogSize, integer(200)}, {kConstruct, construct(present(kNotificationId))}});
    EXPECT_EQ(printed([&] {
                  emit(1);
                  emit(2);
                  // Action 0 makes a full log wrap instead of halt, so the third event replaces
                  // the first. The percentage counts what was added, not what is held: 314 of 200
                  // is 157%, after which the counters are reset.
                  modify(book, replace(kLogFullAction, enumerated(0)));
                  emit(3);
                  manager->action(book, kLogStore, boolean(true));
              }),
              "LOG: adding new record\nLOG: checking alarms for 78%\n"
              "LOG: log full (halt) - record not created\n"
              "LOG: sending operational state change notification\n"
              "LOG: parameter change\n"
              "LOG: log full (wrap) - deleting old records\nLOG: deleting record of size 157\n"
              "LOG: adding new record\nLOG: checking alarms for 157%\n"
              "LOG: log full(wrap) resetting counters\n"
              "LOG: save action, clean log = 1\nLOG: cleaning log, resetting counters\n");
}

TEST_F(Traces, RefusalsGiveTheirReason) {
    const Selection e = efd(integer(1)), l = log(integer(1));
    create(e, {{kAdministrativeState, enumerated(CA_DMI_LOCKED)}});
    create(l);
    // Well-formed BER, an empty sequence, so the refusals come from the decoders of the single
    // attributes and not from a broken encoding.
    const Value junk = encoded("30 00");
    // The selections are held by reference and outlive the table. Each text is matched in full,
    // and a destination that cannot be decoded gives two lines, the decoder's and then the
    // attribute's.
    const std::tuple<const Selection&, std::string, Value, std::vector<std::string>> cases[] = {
        {e, kConstruct, integer(1), {"wrong syntax for discriminatorConstruct"}},
        {e, kConstruct, junk, {"CONSTRUCT: invalid encoding of CMIS Filter"}},
        {e,
         kConstruct,
         construct(equality(kManagedObjectInstance, junk)),
         {"CONSTRUCT: invalid encoding of moi"}},
        {e, kAdministrativeState, integer(1), {"invalid syntax for administrative state"}},
        {e, kAdministrativeState, enumerated(3), {"invalid value for administrative state"}},
        {e, kStartTime, integer(1), {"invalid syntax for startTime"}},
        {e, kStartTime, timeOf("1"), {"invalid value for startTime"}},
        {e, kStopTime, timeOf("1"), {"invalid value for stopTime"}},
        {e, kIntervalsOfDay, junk, {"SCHED: failed to decode IntervalsOfDay"}},
        {e, kWeekMask, junk, {"SCHED: failed to decode weekMask"}},
        {e,
         kDestination,
         encoded("31 03 02 01 00"),
         {"EFD: fails to decode ASN.1 of Destination", "EFD: invalid syntax for destination"}},
        {l, kLogFullAction, integer(1), {"invalid syntax for logFullAction"}},
        {l, kLogFullAction, enumerated(2), {"invalid value for logFullAction"}},
        {l, kMaxLogSize, null(), {"LOG: invalid syntax for maxLogSize"}},
        {l, kMaxLogSize, integer(1), {"LOG: requested log size is less than current log size"}},
        {l, kThresholds, junk, {"LOG: failed to decode CapacityAlarmThreshold"}},
    };
    for (const auto& refused : cases) {
        const Value change = replace(std::get<1>(refused), std::get<2>(refused));
        // A refused change leaves the object as it was, so the same step can run twice. The second
        // run shows that the lines depend on the object bit: with only the notification bit set,
        // none is written.
        const auto step = [&] { modify(std::get<0>(refused), change); };
        EXPECT_EQ(traced(step), std::get<3>(refused));
        EXPECT_THAT(traced(step, CA_L_DMI_NOTIF), IsEmpty());
    }
    // The identifiers fail in turn for their type, for being empty, and for being taken, as e and
    // l already bear the number 1. Each is tried on a discriminator and then on a log, hence the
    // alternating lines.
    EXPECT_THAT(traced([&] {
                    for (const Value& id : {boolean(true), graphic(""), integer(1)}) {
                        createEfd(id);
                        createLog(id);
                    }
                }),
                ElementsAre("EFD: invalid syntax for discriminator id",
                            "LOG: invalid syntax for discriminator id",
                            "EFD: discriminator id with length 0", "LOG: logId with length 0",
                            "EFD: failed to insert moi in MIT",
                            "LOG: failed to insert moi in MIT"));
}

TEST_F(Traces, ReportIsShownWithItsContext) {
    createListener();
    const auto step = [&] { emit(); };
    // The object bit alone puts two headings into the trace file and nothing on standard output;
    // the objects themselves are printed there once CA_L_OBJECTS is added.
    EXPECT_THAT(traced(step), ElementsAre("notification to send", "context for notification"));
    EXPECT_EQ(printed(step), "");
    // The event information is shown undecoded: 30 0D holds an enumerated 1 in three bytes and the
    // text "create x" in ten.
    EXPECT_EQ(printed(step, CA_L_DMI_OBJECT | CA_L_OBJECTS), R"(MP_C_CMIS_EVENT_REPORT_ARGUMENT {
  MP_MANAGED_OBJECT_CLASS: MP_C_OBJECT_CLASS {
    MP_GLOBAL_FORM: OBJECT IDENTIFIER 2.9.3.2.3.13
  }
  MP_MANAGED_OBJECT_INSTANCE: MP_C_OBJECT_INSTANCE {
    MP_DISTINGUISHED_NAME: MP_C_DS_DN {
      MP_RDNS: MP_C_DS_RDN {
        MP_AVAS: MP_C_AVA {
          MP_NAMING_ATTRIBUTE_ID: OBJECT IDENTIFIER 2.9.3.2.7.4
          MP_NAMING_ATTRIBUTE_VALUE: GraphicString "s"
        }
      }
    }
  }
  MP_EVENT_TYPE: MP_C_EVENT_TYPE_ID {
    MP_GLOBAL_FORM: OBJECT IDENTIFIER 2.9.3.2.10.6
  }
  MP_EVENT_INFO: encoding '300D0A010119086372656174652078'H
}
MP_C_CONTEXT {
  MP_ASYNCHRONOUS: BOOLEAN TRUE
  MP_MODE: ENUMERATED 1
  MP_PRIORITY: ENUMERATED 1
  MP_RESPONDER_ADDRESS: MP_C_PRESENTATION_ADDRESS {
    MP_N_ADDRESSES: OCTET STRING ""
    MP_P_SELECTOR: OCTET STRING "mgr"
    MP_S_SELECTOR: OCTET STRING "Prs"
    MP_T_SELECTOR: OCTET STRING "CMIP"
  }
}
)");
}

// A report that no trace prints takes another way through the stack, and arrives the same, whether
// its source's superior notified before it or another did.
TEST_F(Traces, PrintedAndUnprintedReportsArriveAlike) {
    createListener();
    void* below = agent->add(Agent::systemClass, "a", agent->system);
    void* other = agent->add(Agent::systemClass, "e", agent->system);
    // The first and third share the last part of their name under different superiors, the first
    // two share a superior, and the fourth is that superior itself. A name kept from an earlier
    // report and wrongly reused would show in one of these.
    const struct {
        void* caRef;
        Value instance;
    } sources[] = {
        {agent->add(Agent::systemClass, "bc", below),
         name({{kSystemId, graphic("s")}, {kSystemId, graphic("a")}, {kSystemId, graphic("bc")}})},
        {agent->add(Agent::systemClass, "d", below),
         name({{kSystemId, graphic("s")}, {kSystemId, graphic("a")}, {kSystemId, graphic("d")}})},
        {agent->add(Agent::systemClass, "bc", other),
         name({{kSystemId, graphic("s")}, {kSystemId, graphic("e")}, {kSystemId, graphic("bc")}})},
        {below, name({{kSystemId, graphic("s")}, {kSystemId, graphic("a")}})},
    };
    Public globalType(oid("1.2.7"), MP_GLOBAL_FORM), localType(integer(9), MP_LOCAL_FORM);
    Public information(graphic("hello"));
    // The order matters: 0 to 1 keeps the superior, 1 to 2 and 2 to 0 change it, and 3 reports
    // from the superior before 1 comes below it again. Even numbers use the global type, odd ones
    // the local type.
    for (const int each : {0, 1, 2, 0, 3, 1}) {
        Public& type = each % 2 == 0 ? globalType : localType;
        const auto step = [&] {
            ca_notifyCaRef(&agent->context, type.descriptor(), information.descriptor(),
                           sources[each].caRef);
        };
        std::vector<Received> reports;
        // The report without tracing comes first and is the one that the two traced ones are
        // compared with. Waiting for each event before the next step keeps reports and bits
        // paired.
        for (const OM_uint32 bits : {0, CA_L_DMI_OBJECT | CA_L_OBJECTS, CA_L_OBJECTS}) {
            printed(step, bits);
            reports.push_back(manager->awaitEvent());
        }
        // Equal reports could still be equally wrong, so the first is also checked against the
        // source's class, full name and type.
        EXPECT_EQ(idOf(reports[0].object[MP_MANAGED_OBJECT_CLASS]), kSystem);
        EXPECT_EQ(reports[0].object[MP_MANAGED_OBJECT_INSTANCE], sources[each].instance) << each;
        EXPECT_EQ(idOf(reports[0].object[MP_EVENT_TYPE]), each % 2 == 0 ? "1.2.7" : "9") << each;
        EXPECT_EQ(reports[1].object, reports[0].object) << each;
        EXPECT_EQ(reports[2].object, reports[0].object) << each;
    }
}

} // namespace
} // namespace test
