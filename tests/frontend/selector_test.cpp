/*
 * Loads one GDMO model, lets the static selector work out which templates its classes reach, and
 * compares the resulting sets as strings of labels. The model is written so that each template
 * left out has a registered or reachable neighbour that is kept. Since labels are joined in
 * iteration order, the order of collection is tested along with the membership. The selector must
 * be initialised from a loaded model before its sets are read.
 */
#include "parser/selector.h"
#include "tests/support/loaded_model.h"

#include <gtest/gtest.h>

namespace {

// Works for any range whose elements convert to template pointers, so one helper serves all the
// sets. An empty set gives an empty string, and a null element is not allowed.
std::string labelsOf(const auto& templates) {
    std::string labels;
    for (const KdGdmoMdTemplateC* each : templates)
        labels += (labels.empty() ? "" : " ") + each->label();
    return labels;
}

TEST(Selector, CollectsWhatTheClassesReachInTheOrderOfArrival) {
    const test::LoadedModel model(R"(
        sub MANAGED OBJECT CLASS DERIVED FROM top;
        --pragma "KD_COND_PKG_EXCLUDE left"
            CHARACTERIZED BY own PACKAGE
                ATTRIBUTES b GET, packages GET; ATTRIBUTE GROUPS g loose;
                ACTIONS act reply; NOTIFICATIONS ntf anonymous;;;
            CONDITIONAL PACKAGES kept PRESENT IF "x", left PRESENT IF "y";
            REGISTERED AS {1 1};
        top MANAGED OBJECT CLASS CHARACTERIZED BY base PACKAGE ATTRIBUTES a GET, b GET;;;
            REGISTERED AS {1 2};
        kept PACKAGE REGISTERED AS {1 3};
        left PACKAGE ATTRIBUTES unused GET; REGISTERED AS {1 4};
        a ATTRIBUTE WITH ATTRIBUTE SYNTAX M.T; REGISTERED AS {1 5};
        b ATTRIBUTE DERIVED FROM a; REGISTERED AS {1 6};
        packages ATTRIBUTE DERIVED FROM a; REGISTERED AS {1 7};
        unused ATTRIBUTE DERIVED FROM a; REGISTERED AS {1 8};
        loose ATTRIBUTE DERIVED FROM a; PARAMETERS lost;;
        g ATTRIBUTE GROUP REGISTERED AS {1 9};
        act ACTION PARAMETERS fault; REGISTERED AS {1 10};
        ntf NOTIFICATION REGISTERED AS {1 11};
        fault PARAMETER CONTEXT SPECIFIC-ERROR; ATTRIBUTE a; REGISTERED AS {1 12};
        lost PARAMETER CONTEXT SPECIFIC-ERROR; ATTRIBUTE a; REGISTERED AS {1 13};
        reply PARAMETER CONTEXT ACTION-REPLY; ATTRIBUTE a; REGISTERED AS {1 14};
        anonymous PARAMETER CONTEXT SPECIFIC-ERROR; ATTRIBUTE a;;
        below NAME BINDING SUBORDINATE OBJECT CLASS top; NAMED BY SUPERIOR OBJECT CLASS sub;
            WITH ATTRIBUTE a; REGISTERED AS {1 15};
        above NAME BINDING SUBORDINATE OBJECT CLASS sub; NAMED BY SUPERIOR OBJECT CLASS root;
            WITH ATTRIBUTE a; REGISTERED AS {1 16};
        M DEFINITIONS ::= BEGIN T ::= INTEGER END)");
    ASSERT_TRUE(model.ok()) << model.errors();
    using Selector = KdCbSelectorC;
    // The second repository is dereferenced here, so the driver must already have created it,
    // which loading the model above takes care of.
    Selector::Initialise(model.repository(), *KdCbGdmoParserC::CmRepos_p());

    // `b` and `packages` come from `own`, then `a` from `base`, where the second `b` adds nothing.
    // `above` precedes `below` although it is written later, in line with the classes they name as
    // subordinate, `sub` and then `top`.
    EXPECT_EQ(labelsOf(Selector::tmplSet()),
              "b packages a g act fault ntf kept own base above below sub top");
    EXPECT_EQ(labelsOf(Selector::mocSet()), "sub top");
    EXPECT_EQ(labelsOf(Selector::attSet()), "b packages a");
    EXPECT_EQ(labelsOf(Selector::parSet()), "fault");
    EXPECT_EQ(labelsOf(Selector::pkgSet()), "kept");
    EXPECT_EQ(labelsOf(Selector::mandPkgSet()), "own base");

    // Numbers start at 1. With two classes, 0 and 3 lie outside and give null.
    EXPECT_EQ(Selector::MocToGenerate(0), nullptr);
    EXPECT_EQ(Selector::MocToGenerate(2), model.find<KdGdmoMdMocC>("top"));
    EXPECT_EQ(Selector::MocToGenerate(3), nullptr);
    EXPECT_TRUE(Selector::GenerateThisAtt(Selector::AttToGenerate(1)));
    // Counted in the same way, 2 is `packages`: it belongs to the attribute set and is
    // nevertheless turned down for generation.
    EXPECT_FALSE(Selector::GenerateThisAtt(Selector::AttToGenerate(2)));
}

} // namespace
