// Which classes, bindings and ASN.1 functions an agent gets.
#include "tests/backend/generation.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Gives each test the same two documents: a library with unit and spare, and m.gdmo, where card
// refers to unit, bigCard to card, and port has three bindings.
class Selection : public Generation {
protected:
    Selection() {
        // The name stands between exclamation marks here instead of quotes; the delimiter is
        // whatever character opens the name.
        dir.write("lib/INDEX", "!Base! base.gdmo base\n");
        writeModel("lib/base.gdmo", boundClass("unit") + managedClass("spare"));
        writeModel("m.gdmo",
                   managedClass("card", "", "\"Base\":unit") + managedClass("bigCard", "", "card") +
                       managedClass("port", "ATTRIBUTES portId GET;") + attribute("portId") +
                       binding("inUnit", "port", "\"Base\":unit AND SUBCLASSES", "portId",
                               "CREATE WITH-REFERENCE-OBJECT; DELETE DELETES-CONTAINED-OBJECTS;") +
                       binding("inSpare", "port", "\"Base\":spare", "portId") +
                       binding("onTop", "port", "root", "portId", ""));
    }

    // What the run prints. Earlier files are gone.
    std::string select(const std::string& lines, const std::string& options = "") {
        // Files left from an earlier run would otherwise show up in list() and record() and hide a
        // class that is no longer generated.
        dir.run("rm -r out/*");
        dir.write("classes", lines);
        return generate(options + " -I lib -e classes m.gdmo");
    }

    // The class table of the agent, whose order the tests compare as well.
    std::string classes() const { return record("listOfClass[]"); }
};

const std::string kSupplied = "efdClass,nsClass,nsEntryClass,logClass,";
const std::string kEnd = "&actualClass__def,NULL";

TEST_F(Selection, TakesTheCommandLinesClassesOrAll) {
    // Without -e only the classes of m.gdmo are taken, not unit and spare from the library, and
    // the system and the supplied classes join them.
    generate("-I lib m.gdmo");
    EXPECT_EQ(classes(), "&card__def,&bigCard__def,&port__def,&system__def," + kSupplied + kEnd);

    generate("-I lib -e all m.gdmo");
    const std::string all = classes();
    EXPECT_THAT(all, AllOf(HasSubstr("&unit__def,&spare__def,"), HasSubstr(kSupplied),
                           Not(HasSubstr("top"))));

    // A selection file that cannot be opened costs a warning and then counts as "all", as does one
    // with nothing but blank lines below.
    EXPECT_THAT(generate("-I lib -e missing m.gdmo"),
                HasSubstr("Warning: Cannot open `missing' (No such file or directory)."));
    EXPECT_EQ(classes(), all);
    select(" \n\n");
    EXPECT_EQ(classes(), all);

    dir.write("master", "\"Mine\": DOCUMENT DEFINED BY m.gdmo; NICKNAME mine; ;");
    generate("-I lib -m ./master");
    EXPECT_EQ(classes(), all);
}

TEST_F(Selection, ReadsTheFileLineByLine) {
    const std::string printed = select("!Base!:unit async and so on\n"
                                       "#Other#:spare\n"
                                       "# no comment\n"
                                       "'Base'\n" +
                                           std::string(2000, ' ') +
                                           "card sync\r\n"
                                           "alarmRecord\n"
                                           "port\tasync\n"
                                           "prot\n",
                                       "-v");
    // card.h is there although "sync" was refused on its line: the wrong keyword brings a warning
    // but does not undo the selection.
    EXPECT_EQ(list("*.h"), "asn1.h card.h ident.h init.h metadata.h port.h unit.h");
    for (const char* message : {"line 3:Warning: Missing delimiter in the document name.",
                                "line 4:Warning: Missing colon after the document name.",
                                "line 5:Warning: Expected 'async' keyword.",
                                "line 2:Warning: No class of the input is `\"Other\":spare': the "
                                "line selects nothing.",
                                "line 8:Warning: No class of the input is `prot': the line selects "
                                "nothing.",
                                "Generating asynchronous code for `unit' class."})
        EXPECT_THAT(printed, HasSubstr(message));
    // The access record exists only for a class marked async, so port has one and card has none.
    EXPECT_EQ(record("port__access"), "port_read,port_write,port_free");
    EXPECT_EQ(record("card__access"), "missing");
    EXPECT_THAT(dir.read("out/agent.c"), Not(HasSubstr("ca_dmi_tick")));
    build();
}

// Neither name is a class of m.gdmo. Each pulls in the system class, the supplied classes it needs
// and the dmi_config files; only the discriminator adds config.ns.
TEST_F(Selection, BringsTheSystemAlongWithALogOrADiscriminator) {
    select("log\n");
    EXPECT_EQ(classes(), "&system__def,logClass," + kEnd);
    EXPECT_EQ(list("*config*"), "dmi_config.c dmi_config.h");
    EXPECT_THAT(dir.read("out/agent.c"), HasSubstr("ca_dmi_tick"));
    build();

    select("eventForwardingDiscriminator\n");
    EXPECT_EQ(classes(), "&system__def,efdClass,nsClass,nsEntryClass," + kEnd);
    EXPECT_EQ(list("*config*"), "config.ns dmi_config.c dmi_config.h");
    build();
}

TEST_F(Selection, BindsToEachSuperiorThatIsGenerated) {
    // card is left out, but bigCard is still a subclass of unit through it. So inUnit gives a row
    // for bigCard and one for unit, while inSpare gives none because spare is not selected.
    select("port\nunit\nbigCard\n");
    // CREATE WITH-REFERENCE-OBJECT gives the first two flags, DELETE DELETES-CONTAINED-OBJECTS the
    // last two.
    const std::string inUnit =
        "{&inUnit__id,CA_N_CREATE|CA_N_REFERENCE|CA_N_DELETE|CA_N_DELETE_ALL,";
    // A binding to root has NULL for its superior, and a row of NULLs ends the table.
    EXPECT_EQ(record("port__binding[]"), inUnit + "&bigCard__def,&port_portId__def}," + inUnit +
                                             "&unit__def,&port_portId__def},"
                                             "{&onTop__id,CA_N_NOTHING,NULL,&port_portId__def},"
                                             "{NULL,CA_N_NOTHING,NULL,NULL}");
    // No binding places bigCard below another object, so the two entries before its check function
    // are NULL.
    EXPECT_EQ(record("bigCard__instance"), "NULL,NULL,bigCard_check");
}

TEST_F(Generation, WritesOnlyTheFunctionsThatAreCalled) {
    std::string types;
    for (const char* type :
         {"Read", "Written", "Matched", "Name", "Info", "Reply", "Event", "Error", "Unused"})
        types += std::string(type) + " ::= SEQUENCE { n INTEGER }\n";
    // Each syntax serves in one role, so the lists below tell which role calls for which function.
    // Unused serves in none and must appear in no list.
    writeModel(
        "m.gdmo",
        "M DEFINITIONS ::= BEGIN " + types + "Bag ::= SET OF INTEGER END\n" +
            managedClass(
                "loose",
                "ATTRIBUTES r GET oops, w REPLACE, m, bag GET ADD; ACTIONS act; NOTIFICATIONS event;") +
            managedClass("bound", "ATTRIBUTES n GET;") + binding("b", "bound", "loose", "n") +
            attribute("r", "M.Read") + attribute("w", "M.Written") + attribute("n", "M.Name") +
            attribute("m", "M.Matched; MATCHES FOR EQUALITY") + attribute("bag", "M.Bag") +
            "act ACTION WITH INFORMATION SYNTAX M.Info; WITH REPLY SYNTAX M.Reply; @\n"
            "event NOTIFICATION WITH INFORMATION SYNTAX M.Event; @\n"
            "oops PARAMETER CONTEXT SPECIFIC-ERROR; WITH SYNTAX M.Error; @\n");
    generate("m.gdmo");
    // Returns the types that have the given function in asn1.h. The \K drops the text before the
    // type name, and the unquoted echo joins the sorted lines into one.
    const auto typesWith = [&](const std::string& function) {
        return dir
            .run("echo $(grep -oP '^extern .* " + function +
                 "_M_\\K[A-Za-z]+(?=\\()' out/asn1.h | sort)")
            .out;
    };
    // Values that the agent sends need an encoder: what is read, a reply, a specific error.
    // Written is here too although its attribute allows only REPLACE.
    EXPECT_EQ(typesWith("enc"), "Bag Error Matched Name Read Reply Written\n");
    EXPECT_EQ(typesWith("dec"), "Bag Event Info Matched Name Written\n");
    // Matched is compared because of its MATCHES clause, and Bag although it has none; its
    // attribute allows ADD.
    EXPECT_EQ(typesWith("cmp"), "Bag Matched\n");

    const std::string freed = ",ca_gomFreeEncodingMethod";
    EXPECT_EQ(record("loose_r__def"), "&r__id,CA_O_GET,loose_r_get,NULL,NULL" + freed);
    // No operation is allowed on m, yet it keeps its get and eval functions, since it can still be
    // matched.
    EXPECT_EQ(record("loose_m__def"), "&m__id,0,loose_m_get,NULL,loose_m_eval" + freed);
    EXPECT_EQ(record("loose_bag__def"),
              "&bag__id,CA_O_ADD|CA_O_GET,loose_bag_get,loose_bag_set,NULL" + freed);
    // The attribute n allows GET only, like r above, but it names the objects of binding b and has
    // a set function.
    EXPECT_EQ(record("bound_n__def"), "&n__id,CA_O_GET,bound_n_get,bound_n_set,NULL" + freed);
    EXPECT_EQ(record("bound_objectClass__def"),
              "&objectClass__id,CA_O_GET,bound_objectClass_get,NULL,NULL,NULL");
}

} // namespace
