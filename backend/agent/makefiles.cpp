// Makefile.vars, which lists the files of this run, and the Makefile that includes it.
#include "backend/agent/generator.h"
#include "backend/make_file.h"
#include "backend/packaging.h"
#include "parser/install_base.h"

#include <cctype>

namespace {

// The path as the value of a variable that reaches the shell as one word.
std::string makeWord(std::string_view path) {
    // Make reads the value first and the shell second. So a dollar becomes '$$', which make
    // reduces to '$' and the quotes then protect, and a # gets a backslash that make removes. A
    // blank is only quoted: "/opt/a b" becomes /opt/a' 'b.
    std::string word;
    for (const char c : path) {
        const auto octet = static_cast<unsigned char>(c);
        if (std::isalnum(octet) || octet >= 0x80 || std::string_view("/._-+").find(c) != word.npos)
            word += c;
        else if (c == '\'')
            word += "\\'";
        else if (c == '$')
            word += "'$$'";
        else if (c == '#')
            word += "'\\#'";
        else if (c == '\n') // A variable cannot hold it.
            word += "'?'";
        else
            word += {'\'', c, '\''};
    }
    return word;
}

void addFileList(MakeFile& file, std::string_view variable, std::string_view extension,
                 const BkGcMainC::Plan& plan) {
    file.StartVarDef(variable);
    // The three lists differ only in the extension, so each .c file has its .h and .o. dmi_config
    // is listed under the condition on which init.c includes its header.
    for (const char* name : {"ident", "metadata", "asn1", "init"})
        file.AddVarValue(name, extension);
    for (const ClassFacts& moc : plan.classes)
        file.AddVarValue(moc.name, extension);
    if (plan.hasDmiObjects())
        file.AddVarValue("dmi_config", extension);
    file.TerminateVarDef();
    file.AddEmptyLine(1);
}

} // namespace

void BkGcMainC::BuildMakefile(const Plan& plan) {
    MakeFile& file = GenFile::Open<MakeFile>("Makefile", ".vars");
    file.AddVarDef("AGENT_NAME", "agent");
    file.AddEmptyLine(1);
    addFileList(file, "GDMO_CFILES", ".c", plan);
    addFileList(file, "GDMO_HFILES", ".h", plan);
    addFileList(file, "GDMO_OBJECTS", ".o", plan);
    // The recipe moves the sources to ./new but copies the makefiles, which therefore stay in
    // place.
    file.Write(R"(
merge :
	@echo $(GDMO_CFILES) $(GDMO_HFILES) $(AGENT_NAME).c Makefile Makefile.vars | tr ' ' '\012' > ./mergelist
	@test -d ./new || mkdir ./new
	mv -f $(GDMO_CFILES) $(GDMO_HFILES) $(AGENT_NAME).c ./new
	cp Makefile Makefile.vars ./new
	trelvix -l ./mergelist ./old ./new .
	rm ./mergelist
)");
    file.Close();
}

void BkGcMainC::BuildDemoMakefile() {
    const std::string kit =
        Packaging::BaseDir().value_or(std::string(kDefaultInstallBase)) + "/VORWconn";
    // The linker option -Wl splits its argument at commas, even quoted ones, so a path with a
    // comma needs -Xlinker, which passes on one argument whole.
    const bool splitByWl = kit.find(',') != std::string::npos;

    MakeFile& file = GenFile::Open<MakeFile>("Makefile", "");
    // "default" must stand before the include, or "merge" from Makefile.vars would be the first
    // target and run on a plain make. The include in turn precedes the rules, because make expands
    // $(AGENT_NAME) and $(GDMO_OBJECTS) in targets and prerequisites as it reads them.
    file.Write(R"(default : all 

KITDIR		= ${kit}
CFLAGS		= -g
# What the kit needs: CFLAGS and CPPFLAGS given to make add to it.
override CPPFLAGS += -std=c99 -I$(KITDIR)/include
CMIPLIBS	= -lxmp -lxom
AGENTLIBS	= -lquaro -lsemtra -lvendral -lparvex \
		  -ldorune -lnelvo -lbramix

include Makefile.vars


#
# Main targets
#

all : $(AGENT_NAME)

clean :
	rm -f *.o *% $(AGENT_NAME)

cleangdmo :
	rm -f $(GDMO_OBJECTS) $(GDMO_CFILES) $(GDMO_HFILES)

#
# Secondary targets
#

$(AGENT_NAME) :  $(AGENT_NAME).o $(GDMO_OBJECTS)
	$(LINK.c) -o $(AGENT_NAME) $(AGENT_NAME).o $(GDMO_OBJECTS) -L$(KITDIR)/lib ${rpath}$(KITDIR)/lib $(AGENTLIBS) $(CMIPLIBS)

)",
               "kit"_arg = makeWord(kit),
               "rpath"_arg = splitByWl ? "-Xlinker -rpath -Xlinker " : "-Wl,-rpath,");
    file.Close();
}
