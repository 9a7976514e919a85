// The generator's run over a loaded model: it names the templates, selects classes and syntaxes,
// and writes the agent's files. Each Build function is in a file of its own, and throws xfile.
#pragma once

#include "backend/agent/class_facts.h"
#include "backend/agent/class_selector.h"
#include "backend/agent/family_tree.h"
#include "kordelix/arena.h"

class BkGcMainC {
public:
    // False, after a message and with nothing written, when the model cannot become an agent.
    [[nodiscard]] static bool Generate();

    // True for a class that is not selected, or that the kit's libraries supply.
    static bool IsNotGeneratedClass(const KdGdmoMdMocC* moc);

    // The first of that label, or null.
    static const KdGdmoMdMocC* LookUpClass(std::string_view label);

    // What the selection comes to.
    struct Plan {
        bool hasDmiObjects() const { return hasEfd || hasLog; }

        std::vector<ClassFacts> classes;
        const KdGdmoMdMocC* system = nullptr; // The top of the tree, if it is among the classes.
        bool hasEfd = false;
        bool hasLog = false;
    };

    static BkFamilyTreeC& familyTree() { return kdModelState<BkFamilyTreeC>(); }
    static MocSelectorC& mocSelector() { return kdModelState<MocSelectorC>(); }

private:
    static void DiscriminateTempl();
    static void BuildFamilyTree();
    static void FillMocSelector();
    static Plan MakePlan();
    static void SelectAllAsn1Syntaxes();
    static void SelectUsefulAsn1Syntaxes(const Plan& plan);
    static void GenerateSourceCode(const Plan& plan);

    static void BuildIdent();
    static void BuildMetadata(const Plan& plan);
    static void BuildMoc(const ClassFacts& moc);
    static void BuildInit(const Plan& plan);
    static void BuildDmiConfigFile();
    static void BuildNsConfigFile();
    static void BuildDemoMainFile(const Plan& plan);
    static void BuildMakefile(const Plan& plan);
    static void BuildDemoMakefile();
};
