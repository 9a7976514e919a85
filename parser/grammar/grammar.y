// One input file: GDMO templates (X.722), with ASN.1 modules (X.208) between them.
//
// The actions only call the builders in namespace `grammar`. Whatever they make lives in the
// model's arena, so error recovery can drop any value.
//
// The grammar relies on default reductions, which read no token ahead: the scanner changes its
// context right after a "{" in a value, and a template is complete at its ";", before the
// comments of the next one have been read.

%require "3.6"
%define api.prefix {ga_}
%define api.value.type union
%define api.location.type {grammar::Lines}
%locations
%token-table
%lex-param {const grammar::Lines* yylsp} {int yystate}

// Every conflict comes from a rule that reports something missing, or from a constraint after a
// type inside a type. Shifting takes the longer reading: in SET OF T (c), c constrains T.
%expect 113

%code requires {
#include "parser/grammar/semantic_values.h"
}

%code {
#include "parser/grammar/asn1_modules.h"
#include "parser/grammar/asn1_types.h"
#include "parser/grammar/asn1_values.h"
#include "parser/grammar/diagnostics.h"
#include "parser/grammar/gdmo_documents.h"
#include "parser/grammar/gdmo_references.h"
#include "parser/grammar/gdmo_templates.h"
#include "parser/grammar/parse.h"
#include "parser/grammar/parse_frame.h"
#include "parser/grammar/recovery.h"

using namespace grammar;
using namespace gamsg;
using namespace cbmsg;
using enum Skip;

// The stacks have a fixed size, which bounds the nesting that later passes have to follow.
#define YYINITDEPTH kMaxParseDepth
#define YYMAXDEPTH kMaxParseDepth
#define YYFREE(stack) static_cast<void>(stack)

// ga_parse, below, has one result for every way of stopping early.
#undef yyparse
#define yyparse runParser

// Called before each action, and when `error` is shifted.
#define YYLLOC_DEFAULT(lines, symbols, count) \
    ((lines) = std::equal_to<const Lines*>()(symbols, yyerror_range) \
        ? shiftingError() : reducing(symbols, count, yyn, yyssp))

// The error path: drops the ASN.1 assignment that is being read.
#define FAIL(...) do { syntaxFault(__VA_ARGS__); YYERROR; } while (false)

// A builder that gives null has said why.
#define OR_FAIL(result) do { if (!(result)) YYERROR; } while (false)
#define OR_STOP(result) do { if (!(result)) YYABORT; } while (false)

template <class State>
static Lines reducing(const Lines* symbols, int count, int rule, const State* top);
static int ga_lex(const Lines* top, int state);
}

%initial-action { beginParse(); }

// The scanner gives these their text.
%token <grammar::Text>
    TYPEREFERENCE_TOK ID_TOK NUMBER_TOK
    CSTRING_TOK BSTRING_TOK HSTRING_TOK VAL_NOT_TOK
    LABELSTRING_TOK STANDARDNAME_TOK MODULENAME_TOK DELIMITED_STRING_TOK WORD_TOK FILESP_TOK

%token
    BADCHAR_TOK BAR_TOK "|" ASSIGN_TOK "::=" LESSTHAN_TOK "<" MINUS_TOK "-"
    COMMA_TOK "," COLON_TOK ":" SEMICOLON_TOK ";" DOT_TOK "." DOTDOT_TOK ".." ELLIPSIS_TOK "..."
    LEFTBRACE_TOK "{" RIGHTBRACE_TOK "}" LEFTPAREN_TOK "(" RIGHTPAREN_TOK ")"
    LEFTBRACKET_TOK "[" RIGHTBRACKET_TOK "]"

// Keywords of both languages, of ASN.1, and of GDMO.
%token
    BY_TOK "BY" DEFAULT_TOK "DEFAULT" DEFINED_TOK "DEFINED" DEFINITIONS_TOK "DEFINITIONS"
    END_TOK "END" FROM_TOK "FROM" IDENTIFIER_TOK "IDENTIFIER" OBJECT_TOK "OBJECT"
    PRESENT_TOK "PRESENT" WITH_TOK "WITH"
%token
    ABSENT_TOK "ABSENT" ANY_TOK "ANY" APPLICATION_TOK "APPLICATION" BEGIN_TOK "BEGIN" BIT_TOK "BIT"
    BOOLEAN_TOK "BOOLEAN" CHOICE_TOK "CHOICE" COMPONENT_TOK "COMPONENT" COMPONENTS_TOK "COMPONENTS"
    ENUMERATED_TOK "ENUMERATED" EXPLICIT_TOK "EXPLICIT" EXPORTS_TOK "EXPORTS" FALSE_TOK "FALSE"
    IMPLICIT_TOK "IMPLICIT" IMPORTS_TOK "IMPORTS" INCLUDES_TOK "INCLUDES" INTEGER_TOK "INTEGER"
    MAX_TOK "MAX" MIN_TOK "MIN" MINUS_INFINITY_TOK "MINUS-INFINITY" NULL_TOK "NULL"
    OCTET_TOK "OCTET" OF_TOK "OF" OPTIONAL_TOK "OPTIONAL" PLUS_INFINITY_TOK "PLUS-INFINITY"
    PRIVATE_TOK "PRIVATE" REAL_TOK "REAL" SEQUENCE_TOK "SEQUENCE" SET_TOK "SET" SIZE_TOK "SIZE"
    STRING_TOK "STRING" TAGS_TOK "TAGS" TRUE_TOK "TRUE" UNIVERSAL_TOK "UNIVERSAL"
%token
    ACTION_TOK "ACTION" ACTION_INFO_TOK "ACTION-INFO" ACTION_REPLY_TOK "ACTION-REPLY"
    ACTIONS_TOK "ACTIONS" ADD_TOK "ADD" ADD_REMOVE_TOK "ADD-REMOVE" AKA_TOK "AKA" AND_TOK "AND"
    AS_TOK "AS" ATTRIBUTE_TOK "ATTRIBUTE" ATTRIBUTES_TOK "ATTRIBUTES" BEHAVIOUR_TOK "BEHAVIOUR"
    BINDING_TOK "BINDING" CHARACTERIZED_TOK "CHARACTERIZED" CLASS_TOK "CLASS"
    CONDITIONAL_TOK "CONDITIONAL" CONFIRMED_TOK "CONFIRMED" CONTEXT_TOK "CONTEXT"
    CREATE_TOK "CREATE" DELETE_TOK "DELETE"
    DELETES_CONTAINED_OBJECTS_TOK "DELETES-CONTAINED-OBJECTS" DERIVATION_TOK "DERIVATION"
    DERIVED_TOK "DERIVED" DESCRIPTION_TOK "DESCRIPTION" DOCUMENT_TOK "DOCUMENT"
    ELEMENTS_TOK "ELEMENTS" EQUALITY_TOK "EQUALITY" EVENT_INFO_TOK "EVENT-INFO"
    EVENT_REPLY_TOK "EVENT-REPLY" FIXED_TOK "FIXED" FOR_TOK "FOR" GET_TOK "GET"
    GET_REPLACE_TOK "GET-REPLACE" GROUP_TOK "GROUP" GROUPS_TOK "GROUPS" IDS_TOK "IDS" IF_TOK "IF"
    INITIAL_TOK "INITIAL" MANAGED_TOK "MANAGED" MATCHES_TOK "MATCHES" MODE_TOK "MODE"
    MODULE_TOK "MODULE" NAME_TOK "NAME" NAMED_TOK "NAMED" NAMES_TOK "NAMES" NICKNAME_TOK "NICKNAME"
    NOTIFICATION_TOK "NOTIFICATION" NOTIFICATIONS_TOK "NOTIFICATIONS"
    ONLY_IF_NO_CONTAINED_OBJECTS_TOK "ONLY-IF-NO-CONTAINED-OBJECTS" ORDERING_TOK "ORDERING"
    OTHER_TOK "OTHER" PACKAGE_TOK "PACKAGE" PACKAGES_TOK "PACKAGES" PARAMETER_TOK "PARAMETER"
    PARAMETERS_TOK "PARAMETERS" PERMITTED_TOK "PERMITTED" REGISTERED_TOK "REGISTERED"
    REMOVE_TOK "REMOVE" REPLACE_TOK "REPLACE" REPLACE_WITH_DEFAULT_TOK "REPLACE-WITH-DEFAULT"
    REQUIRED_TOK "REQUIRED" RULE_TOK "RULE" SET_BY_CREATE_TOK "SET-BY-CREATE"
    SET_COMPARISON_TOK "SET-COMPARISON" SET_INTERSECTION_TOK "SET-INTERSECTION"
    SPECIFIC_ERROR_TOK "SPECIFIC-ERROR" SUBCLASSES_TOK "SUBCLASSES" SUBORDINATE_TOK "SUBORDINATE"
    SUBSTRINGS_TOK "SUBSTRINGS" SUPERIOR_TOK "SUPERIOR" SYNTAX_TOK "SYNTAX" VALUE_TOK "VALUE"
    VALUES_TOK "VALUES" WITH_AUTOMATIC_INSTANCE_NAMING_TOK "WITH-AUTOMATIC-INSTANCE-NAMING"
    WITH_REFERENCE_OBJECT_TOK "WITH-REFERENCE-OBJECT"
    WITH_INFORMATION_TOK "WITH INFORMATION" WITH_REPLY_TOK "WITH REPLY"

%type <grammar::Text>
    MainTemplateLabel TemplateLabel2 GDMO_StandardName AliasSpec PresentIf Description
    identifier valuenotation
%type <bool> SubClasses Fixed Mode ReplaceWithDefault SetByCreate

%type <KdGdmoMdObjectC*> GdmoTemplate
%type <KdGdmoMdDocumentC*> Document_Template
%type <KdGdmoMdMocC*> MOC_Template
%type <KdGdmoMdPkgC*> Package_Template
%type <KdGdmoMdParC*> Parameter_Template
%type <KdGdmoMdNbdC*> NameBinding_Template
%type <KdGdmoMdAttC*> Attribute_Template
%type <KdGdmoMdAtgC*> AttributeGroup_Template
%type <KdGdmoMdBhvC*> Behaviour_Template
%type <KdGdmoMdActC*> Action_Template
%type <KdGdmoMdNtfC*> Notification_Template

%type <KdGdmoMdDocIdC*> DocumentId
%type <KdCbGdmoMdTmpLabelC*> TemplateLabel
%type <KdMocRef*> ClassLabel
%type <KdPkgRef*> PackageLabel
%type <KdBhvRef*> BehaviourDefLabel
%type <KdParRef*> ParameterLabel
%type <KdAttRef*> AttributeLabel AttributeSyntax WithAttribute DerivedFrom
%type <KdAtgRef*> AttributeGroupLabel
%type <KdActRef*> ActionLabel
%type <KdNtfRef*> NotificationLabel
%type <KdMocRefs*> MOC_DerivedFrom ClassLabelList
%type <KdPkgRefs*> MOC_MandatoryPackages MandatoryPackagesLabelList
%type <KdBhvRefs*> BehaviourSpec BehaviourLabelList
%type <KdParRefs*> Parameters ParameterLabelList ParameterLabelSequence ParameterLabels
%type <KdAttRefs*> GroupElements AttributeLabelList AttributeLabelSequence AttributeLabels

%type <grammar::FileRefs*> FileSpec FileLabelList
%type <KdGdmoMdFileRefC*> FileDefLabel
%type <grammar::Names*> OtherNameSpec DocNameList
%type <KdOwnedList<KdGdmoMdCondPkgC>*> MOC_ConditionalPackages ConditionalPackagesList
%type <grammar::Part<KdGdmoMdCondPkgC>> ConditionalPackage
%type <KdOwnedList<KdGdmoMdPkgAttC>*> AttributeSpec AttributeList
%type <grammar::Part<KdGdmoMdPkgAttC>> AttributeEntry
%type <KdOwnedList<KdGdmoMdPkgAtgC>*> AttributeGroupSpec AttributeGroupList
%type <grammar::Part<KdGdmoMdPkgAtgC>> AttributeGroupEntry
%type <KdOwnedList<KdGdmoMdPkgActC>*> ActionSpec ActionList
%type <grammar::Part<KdGdmoMdPkgActC>> ActionEntry
%type <KdOwnedList<KdGdmoMdPkgNtfC>*> NotificationSpec NotificationList
%type <grammar::Part<KdGdmoMdPkgNtfC>> NotificationEntry
%type <KdGdmoMdPkgPropertyListC*> PropertyList
%type <grammar::Part<KdGdmoMdValSpecRefC>> DefaultValue InitialValue ValueSpecifier
%type <grammar::GetReplace> GetReplace
%type <grammar::AddRemove> AddRemove
%type <grammar::ContextOption> ContextOpt ContextOption
%type <grammar::Part<KdGdmoMdParCxtKeyC>> ContextKey ContextKeyWord
%type <KdGdmoMdNbdSubSupMocC*> Subordinate Superior
%type <KdGdmoMdNbdCreateC*> Create
%type <KdGdmoMdNbdBoolAutoObjC*> CreateModifier
%type <KdGdmoMdNbdDeleteC*> Delete
%type <grammar::DeleteModifier> DeleteModifier
%type <grammar::Qualifiers*> MatchesFor QualifierList
%type <grammar::Qualifier> Qualifier
%type <KdGdmoMdSynAttIdC*> InfoSyntaxAttIds
%type <KdOwnedList<KdGdmoMdNtfInfoAttC>*> AttributeIds FieldNameList
%type <grammar::Part<KdGdmoMdNtfInfoAttC>> FieldAndAttribute

%type <KdGdmoMdOidC*> RegisteredAs NonEmptyRegisteredAs Oid AssignedIdentifier
%type <grammar::Arcs*> GDMO_OidComponentList ObjIdComponentList
%type <KdGdmoMdOidElemC*>
    GDMO_OidComponent GDMO_NumberForm GDMO_NameAndNumberForm ObjIdComponent NumberForm ClassNumber
%type <KdAsn1MdTypeRefBaseC*>
    GDMO_ExternalTypeReference PermittedValues RequiredValues WithSyntax WithAttributeSyntax
    WithInfoSyntax NonEmptyInfoSyntax WithReplySyntax ExternaltypeReference
%type <KdAsn1MdValueRefBaseC*> GDMO_ExternalValueReference DefinedValue ExternalvalueReference

%type <KdAsn1MdModIdC*> ModuleIdentifier
%type <KdAsn1MdModuleBodyC*> ModuleBody
%type <grammar::Symbols*>
    Exports Imports SymbolsExported SymbolsImported SymbolsFromModuleList SymbolsFromModule
    SymbolList AssignmentList
%type <KdAsn1MdSymbC*> Symbol Assignment TypeAssignment ValueAssignment
%type <KdAsn1MdTypeC*>
    Type BuiltinType DefinedType Subtype IntegerType EnumeratedType BitStringType OctetStringType
    SequenceType SequenceOfType SetType SetOfType ChoiceType SelectionType TaggedType
    ObjectIdentifierType AnyType NamedType ElementType
%type <grammar::Types*> ElementTypeList AlternativeTypes AlternativeTypeList
%type <grammar::NamedNumbers*> NamedNumberList Enumeration NamedBitList
%type <KdAsn1MdSigNamedNbElemC*> NamedNumber NamedBit
%type <KdAsn1MdTagC*> Tag
%type <grammar::TagClass> Class
%type <KdAsn1MdSubTypeC*>
    SubtypeSpec SubtypeValueSet ContainedSubtype ValueRange PermittedAlphabet SizeConstraint
    InnerTypeConstraints ValueConstraint
%type <grammar::Constraints*> SubtypeValueSetList
%type <grammar::NamedConstraints*> TypeConstraints
%type <grammar::NamedConstraint*> NamedConstraint
%type <grammar::Presence> PresenceConstraint
%type <grammar::EndPoint> LowerEndPoint UpperEndPoint
%type <KdAsn1MdValueC*> Value BuiltinValue ValueNotationValue LowerEndValue UpperEndValue
%type <grammar::SignedNumber> SignedNumber

%%

// ---- The file -----------------------------------------------------------------------------------

Mib
    : MibDefinitions { endDefinition(); }
    ;

// The token that tells a template from a module is read in the context of the definition before.
MibDefinitions
    : %empty
    | Mib BeginGdmoContext GdmoDefinition
    | Mib BeginAsn1Context ModuleDefinition { moduleRecognised(); }
    ;

BeginGdmoContext          : %empty { beginGdmoContext(); } ;
BeginAsn1Context          : %empty { beginAsn1Context(); } ;
BeginValueNotationContext : %empty { ga_LexBeginValueNotationContext(); } ;

GdmoDefinition
    : GdmoTemplate            { endTemplate($1); }
    | "MODULE" MODULENAME_TOK { enterDocument(*$2, @1); }
    | "END"
    | error                   { recover(currentLine(), kNothingRecognised, Nothing); }
    ;

GdmoTemplate
    : ";"                     { $$ = nullptr; }
    | Document_Template       { $$ = documentRecognised($1); }
    | MOC_Template            { $$ = recognised($1, "MANAGED OBJECT CLASS", @1); }
    | Package_Template        { $$ = recognised($1, "PACKAGE", @1); }
    | Parameter_Template      { $$ = recognised($1, "PARAMETER", @1); }
    | NameBinding_Template    { $$ = recognised($1, "NAME BINDING", @1); }
    | Attribute_Template      { $$ = recognised($1, "ATTRIBUTE", @1); }
    | AttributeGroup_Template { $$ = recognised($1, "ATTRIBUTE GROUP", @1); }
    | Behaviour_Template      { $$ = recognised($1, "BEHAVIOUR", @1); }
    | Action_Template         { $$ = recognised($1, "ACTION", @1); }
    | Notification_Template   { $$ = recognised($1, "NOTIFICATION", @1); }
    ;

// ---- Labels; a whole template may stand in place of one -----------------------------------------

MainTemplateLabel
    : LABELSTRING_TOK { beginTemplate(); }
    | ID_TOK          { beginTemplate(); }
    ;

TemplateLabel
    : DocumentId TemplateLabel2 { $$ = kdNew<KdCbGdmoMdTmpLabelC>(*$2, $1); }
    | TemplateLabel2            { $$ = kdNew<KdCbGdmoMdTmpLabelC>(*$1, nullptr); }
    ;

TemplateLabel2 : LABELSTRING_TOK | ID_TOK ;

DocumentId
    : GDMO_StandardName { $$ = kdNew<KdGdmoMdDocIdC>(*$1, locationAt(@1)); }
    | Oid ":"           { $$ = kdNew<KdGdmoMdDocIdC>($1, locationAt(@1)); }
    ;

GDMO_StandardName : STANDARDNAME_TOK { $$ = expandStandardName($1); } ;

ClassLabel
    : TemplateLabel { OR_STOP($$ = labelReference<KdMocRef>(*$1, @1)); }
    | MOC_Template  { $$ = inlineReference($1); }
    ;

PackageLabel
    : TemplateLabel    { OR_STOP($$ = labelReference<KdPkgRef>(*$1, @1)); }
    | Package_Template { $$ = inlineReference($1); }
    ;

BehaviourDefLabel
    : TemplateLabel      { OR_STOP($$ = labelReference<KdBhvRef>(*$1, @1)); }
    | Behaviour_Template { $$ = inlineReference($1); }
    ;

ParameterLabel
    : TemplateLabel      { OR_STOP($$ = labelReference<KdParRef>(*$1, @1)); }
    | Parameter_Template { $$ = inlineReference($1); }
    ;

AttributeLabel
    : TemplateLabel      { OR_STOP($$ = labelReference<KdAttRef>(*$1, @1)); }
    | Attribute_Template { $$ = inlineReference($1); }
    ;

AttributeGroupLabel
    : TemplateLabel           { OR_STOP($$ = labelReference<KdAtgRef>(*$1, @1)); }
    | AttributeGroup_Template { $$ = inlineReference($1); }
    ;

ActionLabel
    : TemplateLabel   { OR_STOP($$ = labelReference<KdActRef>(*$1, @1)); }
    | Action_Template { $$ = inlineReference($1); }
    ;

NotificationLabel
    : TemplateLabel         { OR_STOP($$ = labelReference<KdNtfRef>(*$1, @1)); }
    | Notification_Template { $$ = inlineReference($1); }
    ;

// ---- DOCUMENT -----------------------------------------------------------------------------------

Document_Template
    : GDMO_StandardName "DOCUMENT" FileSpec AliasSpec OtherNameSpec RegisteredAs
        { $$ = document({$1, @1}, take($3), *$4, take($5), $6); }
    | MainTemplateLabel "DOCUMENT" error
        { $$ = nullptr; recover(@3, kInvalidDocumentKeyword, ToDefinition); }
    ;

FileSpec
    : "DEFINED" "BY" FileLabelList ";" { $$ = $3; }
    | "DEFINED" "BY" ";"   { $$ = none; grammarError(@3, kFileNameMissing); }
    | "DEFINED" "BY" error { $$ = none; recover(@3, kFileNameMissing, PastSemicolon); }
    | "DEFINED" error      { $$ = none; recover(@2, kBadDefinedBy, PastSemicolon); }
    ;

FileLabelList
    : FileDefLabel                   { append($$ = none, $1); }
    | FileLabelList "," FileDefLabel { append($$, $3); }
    | FileLabelList FileDefLabel     { append($$, $2); commaMissing(@2); }
    ;

FileDefLabel : FILESP_TOK { $$ = kdNew<KdGdmoMdFileRefC>(*$1); } ;

AliasSpec
    : %empty                    { $$ = none; }
    | "NICKNAME" WORD_TOK ";"   { $$ = $2; }
    | "NICKNAME" WORD_TOK error { $$ = none; recover(@1, kBadNickName, Nothing); }
    | "NICKNAME" error          { $$ = none; recover(@1, kBadNickName, Nothing); }
    ;

OtherNameSpec
    : %empty                          { $$ = none; }
    | "OTHER" "NAMES" DocNameList ";" { $$ = $3; }
    | "AKA" DocNameList ";"           { $$ = $2; }
    | "OTHER" "NAMES" ";"   { $$ = none; grammarError(@3, kOtherNamesMissing); }
    | "AKA" error           { $$ = none; recover(@2, kAkaNamesMissing, PastSemicolon); }
    | "OTHER" "NAMES" error { $$ = none; recover(@2, kOtherNamesMissing, PastSemicolon); }
    | "OTHER" error         { $$ = none; recover(@1, kNamesExpected, PastSemicolon); }
    ;

DocNameList
    : GDMO_StandardName                 { append($$ = none, $1); }
    | DocNameList "," GDMO_StandardName { append($$, $3); }
    | DocNameList GDMO_StandardName     { append($$, $2); commaMissing(@2); }
    ;

// ---- MANAGED OBJECT CLASS -----------------------------------------------------------------------

MOC_Template
    : MainTemplateLabel "MANAGED" "OBJECT" "CLASS" MOC_DerivedFrom MOC_MandatoryPackages
      MOC_ConditionalPackages NonEmptyRegisteredAs
        { $$ = declare<KdGdmoMdMocC>({$1, @1}, take($5), take($7), take($6), $8); }
    | MainTemplateLabel "MANAGED" "OBJECT" "CLASS" MOC_DerivedFrom MOC_MandatoryPackages
      MOC_ConditionalPackages error
        { $$ = nullptr;
          clauseMissing({$1, @1}, "MANAGED OBJECT CLASS",
                        "REGISTERED AS", @8, kInvalidClassConstruct); }
    ;

MOC_DerivedFrom
    : %empty                              { $$ = none; }
    | "DERIVED" "FROM" ClassLabelList ";" { $$ = $3; }
    | "DERIVED" "FROM" ";"   { $$ = none; grammarError(@3, kClassLabelMissing); }
    | "DERIVED" "FROM" error { $$ = none; recover(@3, kInvalidClassList, PastSemicolon); }
    | "DERIVED" error        { $$ = none; recover(@2, kBadDerivedFrom, PastSemicolon); }
    ;

ClassLabelList
    : ClassLabel                    { append($$ = none, $1); }
    | ClassLabelList "," ClassLabel { append($$, $3); }
    | ClassLabelList ClassLabel     { append($$, $2); commaMissing(@2); }
    ;

MOC_MandatoryPackages
    : %empty                                              { $$ = none; }
    | "CHARACTERIZED" "BY" MandatoryPackagesLabelList ";" { $$ = $3; }
    | "CHARACTERIZED" "BY" ";"   { $$ = none; grammarError(@2, kPackageLabelMissing); }
    | "CHARACTERIZED" "BY" error { $$ = none; recover(@3, kInvalidPackageList, PastSemicolon); }
    | "CHARACTERIZED" error      { $$ = none; recover(@2, kBadCharacterizedBy, PastSemicolon); }
    ;

MandatoryPackagesLabelList
    : PackageLabel                                { append($$ = none, $1); }
    | MandatoryPackagesLabelList "," PackageLabel { append($$, $3); }
    | MandatoryPackagesLabelList PackageLabel     { append($$, $2); commaMissing(@2); }
    ;

MOC_ConditionalPackages
    : %empty                                               { $$ = none; }
    | "CONDITIONAL" "PACKAGES" ConditionalPackagesList ";" { $$ = $3; }
    | "CONDITIONAL" "PACKAGES" ";"   { $$ = none; grammarError(@3, kPackageLabelMissing); }
    | "CONDITIONAL" "PACKAGES" error { $$ = none; recover(@3, kInvalidPackageList, PastSemicolon); }
    | "CONDITIONAL" error
        { $$ = none; recover(@2, kBadConditionalPackages, PastSemicolon); }
    ;

ConditionalPackagesList
    : ConditionalPackage                             { append($$ = none, $1); }
    | ConditionalPackagesList "," ConditionalPackage { append($$, $3); }
    | ConditionalPackagesList ConditionalPackage     { append($$, $2); commaMissing(@2); }
    ;

ConditionalPackage : PackageLabel PresentIf { $$ = part<KdGdmoMdCondPkgC>($1, *$2); } ;

PresentIf
    : "PRESENT" "IF" DELIMITED_STRING_TOK { $$ = $3; }
    | DELIMITED_STRING_TOK { grammarError(@1, kPresentIfMissing); }
    | "PRESENT" error      { $$ = none; recover(@2, kBadPresentIf, ToSemicolon); }
    | error                { $$ = none; recover(@1, kInvalidCondition, ToSemicolon); }
    ;

// ---- PACKAGE ------------------------------------------------------------------------------------

Package_Template
    : MainTemplateLabel "PACKAGE" BehaviourSpec AttributeSpec AttributeGroupSpec ActionSpec
      NotificationSpec RegisteredAs
        { $$ = declare<KdGdmoMdPkgC>({$1, @1}, take($3), take($4), take($5), take($6), take($7),
                                     $8); }
    | MainTemplateLabel "PACKAGE" error
        { $$ = nullptr; recover(@2, kInvalidPackageKeyword, ToDefinition); }
    ;

AttributeSpec
    : %empty                         { $$ = none; }
    | "ATTRIBUTES" AttributeList ";" { $$ = $2; }
    | "ATTRIBUTES" ";"   { $$ = none; grammarError(@1, kAttributeLabelMissing); }
    | "ATTRIBUTES" error { $$ = none; recover(@2, kInvalidAttributeList, PastSemicolon); }
    ;

AttributeList
    : AttributeEntry                   { append($$ = none, $1); }
    | AttributeList "," AttributeEntry { append($$, $3); }
    ;

AttributeEntry
    : AttributeLabel PropertyList ParameterLabelSequence
        { $$ = part<KdGdmoMdPkgAttC>($1, take($2), take($3)); }
    ;

PropertyList
    : ReplaceWithDefault DefaultValue InitialValue PermittedValues RequiredValues GetReplace
      AddRemove SetByCreate
        { $$ = clause<KdGdmoMdPkgPropertyListC>($1, take($2), take($3), $4, $5, $6, $7, $8); }
    | error { $$ = none; $$->valid = false; recover(@1, kInvalidPropertyList, ToSemicolon); }
    ;

ReplaceWithDefault : %empty { $$ = false; } | "REPLACE-WITH-DEFAULT" { $$ = true; } ;
SetByCreate        : %empty { $$ = false; } | "SET-BY-CREATE"        { $$ = true; } ;

DefaultValue
    : %empty                           { $$ = nullptr; }
    | "DEFAULT" "VALUE" ValueSpecifier { $$ = $3; }
    | "DEFAULT" error { $$ = nullptr; recover(@2, kBadDefaultValue, ToSemicolon); }
    ;

InitialValue
    : %empty                           { $$ = nullptr; }
    | "INITIAL" "VALUE" ValueSpecifier { $$ = $3; }
    | "INITIAL" error { $$ = nullptr; recover(@2, kBadInitialValue, ToSemicolon); }
    ;

PermittedValues
    : %empty                                          { $$ = nullptr; }
    | "PERMITTED" "VALUES" GDMO_ExternalTypeReference { $$ = $3; }
    | "PERMITTED" error { $$ = nullptr; recover(@2, kBadPermittedValues, ToSemicolon); }
    ;

RequiredValues
    : %empty                                         { $$ = nullptr; }
    | "REQUIRED" "VALUES" GDMO_ExternalTypeReference { $$ = $3; }
    | "REQUIRED" error { $$ = nullptr; recover(@2, kBadRequiredValues, ToSemicolon); }
    ;

ValueSpecifier
    : GDMO_ExternalValueReference           { $$ = part<KdGdmoMdValSpecRefC>($1); }
    | "DERIVATION" "RULE" BehaviourDefLabel { $$ = part<KdGdmoMdValSpecRefC>($3); }
    | "DERIVATION" error { $$ = nullptr; recover(@1, kBadDerivationRule, ToSemicolon); }
    | ID_TOK             { $$ = nullptr; grammarError(@1, kInvalidValueReference); }
    | error              { $$ = nullptr; recover(@1, kInvalidValueReference, ToSemicolon); }
    ;

GetReplace
    : %empty        { $$ = GetReplace::None; }
    | "GET"         { $$ = GetReplace::Get; }
    | "REPLACE"     { $$ = GetReplace::Replace; }
    | "GET-REPLACE" { $$ = GetReplace::GetReplace; }
    ;

AddRemove
    : %empty       { $$ = AddRemove::None; }
    | "ADD"        { $$ = AddRemove::Add; }
    | "REMOVE"     { $$ = AddRemove::Remove; }
    | "ADD-REMOVE" { $$ = AddRemove::AddRemove; }
    ;

ParameterLabelSequence
    : %empty { $$ = none; }
    | ParameterLabels
    | error  { $$ = none; recover(@1, kInvalidParameterSequence, ToSemicolon); }
    ;

ParameterLabels
    : ParameterLabel                 { append($$ = none, $1); }
    | ParameterLabels ParameterLabel { append($$, $2); }
    ;

AttributeGroupSpec
    : %empty                                      { $$ = none; }
    | "ATTRIBUTE" "GROUPS" AttributeGroupList ";" { $$ = $3; }
    | "ATTRIBUTE" "GROUPS" ";"   { $$ = none; grammarError(@3, kGroupLabelMissing); }
    | "ATTRIBUTE" "GROUPS" error { $$ = none; recover(@3, kInvalidGroupList, PastSemicolon); }
    | "ATTRIBUTE" error          { $$ = none; recover(@2, kBadAttributeGroups, PastSemicolon); }
    ;

AttributeGroupList
    : AttributeGroupEntry                        { append($$ = none, $1); }
    | AttributeGroupList "," AttributeGroupEntry { append($$, $3); }
    ;

AttributeGroupEntry
    : AttributeGroupLabel AttributeLabelSequence { $$ = part<KdGdmoMdPkgAtgC>($1, take($2)); }
    ;

AttributeLabelSequence
    : %empty { $$ = none; }
    | AttributeLabels
    | error  { $$ = none; recover(@1, kInvalidAttributeSequence, ToSemicolon); }
    ;

AttributeLabels
    : AttributeLabel                 { append($$ = none, $1); }
    | AttributeLabels AttributeLabel { append($$, $2); }
    ;

ActionSpec
    : %empty                   { $$ = none; }
    | "ACTIONS" ActionList ";" { $$ = $2; }
    | "ACTIONS" ";"   { $$ = none; grammarError(@2, kActionLabelMissing); }
    | "ACTIONS" error { $$ = none; recover(@2, kInvalidActionList, PastSemicolon); }
    ;

ActionList
    : ActionEntry                { append($$ = none, $1); }
    | ActionList "," ActionEntry { append($$, $3); }
    ;

ActionEntry
    : ActionLabel ParameterLabelSequence { $$ = part<KdGdmoMdPkgActC>($1, take($2)); }
    ;

NotificationSpec
    : %empty                               { $$ = none; }
    | "NOTIFICATIONS" NotificationList ";" { $$ = $2; }
    | "NOTIFICATIONS" ";"   { $$ = none; grammarError(@2, kNotificationLabelMissing); }
    | "NOTIFICATIONS" error { $$ = none; recover(@2, kNotificationLabelMissing, PastSemicolon); }
    ;

NotificationList
    : NotificationEntry                      { append($$ = none, $1); }
    | NotificationList "," NotificationEntry { append($$, $3); }
    ;

NotificationEntry
    : NotificationLabel ParameterLabelSequence { $$ = part<KdGdmoMdPkgNtfC>($1, take($2)); }
    ;

// ---- PARAMETER ----------------------------------------------------------------------------------

Parameter_Template
    : MainTemplateLabel "PARAMETER" ContextOpt WithSyntax BehaviourSpec RegisteredAs
        { $$ = declare<KdGdmoMdParC>({$1, @1}, $3, $4, take($5), $6); }
    | MainTemplateLabel "PARAMETER" ContextKey WithSyntax BehaviourSpec RegisteredAs
        { $$ = declare<KdGdmoMdParC>({$1, @1}, take($3), $4, take($5), $6); }
    | MainTemplateLabel "PARAMETER" ContextOpt AttributeSyntax BehaviourSpec RegisteredAs
        { $$ = declare<KdGdmoMdParC>({$1, @1}, $3, $4, take($5), $6); }
    | MainTemplateLabel "PARAMETER" ContextKey AttributeSyntax BehaviourSpec RegisteredAs
        { $$ = declare<KdGdmoMdParC>({$1, @1}, take($3), $4, take($5), $6); }
    | MainTemplateLabel "PARAMETER" ContextOpt WithSyntax error
        { $$ = nullptr; recover(@5, kInvalidParameterKeyword, ToDefinition); }
    | MainTemplateLabel "PARAMETER" ContextKey WithSyntax error
        { $$ = nullptr; recover(@5, kInvalidParameterKeyword, ToDefinition); }
    | MainTemplateLabel "PARAMETER" ContextOpt AttributeSyntax error
        { $$ = nullptr; recover(@5, kInvalidParameterKeyword, ToDefinition); }
    | MainTemplateLabel "PARAMETER" ContextKey AttributeSyntax error
        { $$ = nullptr; recover(@5, kInvalidParameterKeyword, ToDefinition); }
    ;

ContextOpt
    : "CONTEXT" ContextOption ";" { $$ = $2; }
    | ContextOption ";" { grammarError(@1, kContextKeywordMissing); }
    | "CONTEXT" ";"     { $$ = {}; grammarError(@2, kContextTypeMissing); }
    | error             { $$ = {}; recover(@1, kInvalidContext, PastSemicolon); }
    ;

ContextOption
    : "ACTION-INFO"    { $$ = ContextOption::ActionInfo; }
    | "ACTION-REPLY"   { $$ = ContextOption::ActionReply; }
    | "EVENT-INFO"     { $$ = ContextOption::EventInfo; }
    | "EVENT-REPLY"    { $$ = ContextOption::EventReply; }
    | "SPECIFIC-ERROR" { $$ = ContextOption::SpecificError; }
    ;

ContextKey
    : "CONTEXT" ContextKeyWord ";" { $$ = $2; }
    | ContextKeyWord ";"  { grammarError(@1, kContextKeywordMissing); }
    | "CONTEXT" error ";" { $$ = nullptr; grammarError(@2, kInvalidContext); }
    ;

ContextKeyWord
    : GDMO_ExternalTypeReference "." ID_TOK { $$ = part<KdGdmoMdParCxtKeyC>($1, *$3); }
    ;

WithSyntax
    : "WITH" "SYNTAX" GDMO_ExternalTypeReference ";" { $$ = $3; }
    | "WITH" "SYNTAX" ";" { $$ = nullptr; grammarError(@3, kParameterTypeMissing); }
    ;

AttributeSyntax
    : "ATTRIBUTE" AttributeLabel ";" { $$ = $2; }
    | "ATTRIBUTE" ";"    { $$ = none; grammarError(@2, kAttributeLabelMissing); }
    | AttributeLabel ";" { grammarError(@1, kAttributeKeywordMissing); }
    | error              { $$ = nullptr; recover(@1, kInvalidParameterSyntax, PastSemicolon); }
    ;

// ---- NAME BINDING -------------------------------------------------------------------------------

NameBinding_Template
    : MainTemplateLabel "NAME" "BINDING" Subordinate Superior WithAttribute BehaviourSpec
      Create Delete NonEmptyRegisteredAs
        { $$ = declare<KdGdmoMdNbdC>({$1, @1}, take($4), take($5), $6, take($7), take($8),
                                     take($9), $10); }
    | MainTemplateLabel "NAME" "BINDING" Subordinate Superior WithAttribute BehaviourSpec error
        { $$ = nullptr; recover(@8, kInvalidNameBindingKeyword, ToDefinition); }
    | MainTemplateLabel "NAME" "BINDING" Subordinate Superior WithAttribute BehaviourSpec
      Create Delete error
        { $$ = nullptr;
          clauseMissing({$1, @1}, "NAME BINDING",
                        "REGISTERED AS", @10, kInvalidNameBindingKeyword); }
    | MainTemplateLabel "NAME" error
        { $$ = nullptr; recover(@3, kBadNameBinding, ToDefinition); }
    ;

Subordinate
    : "SUBORDINATE" "OBJECT" "CLASS" ClassLabel SubClasses ";"
        { $$ = clause<KdGdmoMdNbdSubSupMocC>($4, $5); }
    | "SUBORDINATE" "OBJECT" "CLASS" SubClasses ";"
        { $$ = nullptr; grammarError(@4, kSubordinateLabelMissing); }
    | "SUBORDINATE" error { $$ = nullptr; recover(@2, kBadSubordinate, PastSemicolon); }
    | error               { $$ = nullptr; recover(@1, kInvalidSubordinate, PastSemicolon); }
    ;

Superior
    : "NAMED" "BY" "SUPERIOR" "OBJECT" "CLASS" ClassLabel SubClasses ";"
        { $$ = clause<KdGdmoMdNbdSubSupMocC>($6, $7); }
    | "NAMED" "BY" "SUPERIOR" "OBJECT" "CLASS" SubClasses ";"
        { $$ = nullptr; grammarError(@1, kSuperiorLabelMissing); }
    | "NAMED" error { $$ = nullptr; recover(@2, kBadSuperior, PastSemicolon); }
    | error         { $$ = nullptr; recover(@1, kInvalidSuperior, PastSemicolon); }
    ;

SubClasses
    : %empty             { $$ = false; }
    | "AND" "SUBCLASSES" { $$ = true; }
    | "AND" error        { $$ = false; recover(@2, kBadAndSubclasses, PastSemicolon); }
    ;

WithAttribute
    : "WITH" "ATTRIBUTE" AttributeLabel ";" { $$ = $3; }
    | "WITH" "ATTRIBUTE" ";" { $$ = none; grammarError(@3, kAttributeLabelMissing); }
    | error { $$ = none; recover(@1, kInvalidWithAttribute, PastSemicolon); }
    ;

Create
    : %empty { $$ = none; }
    | "CREATE" CreateModifier ParameterLabelSequence ";"
        { $$ = kdNew<KdGdmoMdNbdCreateC>(*$2, take($3)); }
    | "CREATE" error { $$ = nullptr; recover(@2, kInvalidCreate, PastSemicolon); }
    ;

CreateModifier
    : %empty                           { $$ = clause<KdGdmoMdNbdBoolAutoObjC>(false, false); }
    | "WITH-REFERENCE-OBJECT"          { $$ = clause<KdGdmoMdNbdBoolAutoObjC>(true, false); }
    | "WITH-AUTOMATIC-INSTANCE-NAMING" { $$ = clause<KdGdmoMdNbdBoolAutoObjC>(false, true); }
    | "WITH-REFERENCE-OBJECT" "," "WITH-AUTOMATIC-INSTANCE-NAMING"
        { $$ = clause<KdGdmoMdNbdBoolAutoObjC>(true, true); }
    | "WITH-AUTOMATIC-INSTANCE-NAMING" "," "WITH-REFERENCE-OBJECT"
        { $$ = clause<KdGdmoMdNbdBoolAutoObjC>(true, true); }
    ;

Delete
    : %empty { $$ = none; }
    | "DELETE" DeleteModifier ParameterLabelSequence ";"
        { $$ = kdNew<KdGdmoMdNbdDeleteC>($2, take($3)); }
    | "DELETE" error { $$ = nullptr; recover(@2, kInvalidDelete, PastSemicolon); }
    ;

DeleteModifier
    : %empty                         { $$ = DeleteModifier::None; }
    | "ONLY-IF-NO-CONTAINED-OBJECTS" { $$ = DeleteModifier::OnlyIfNoContainedObjects; }
    | "DELETES-CONTAINED-OBJECTS"    { $$ = DeleteModifier::DeletesContainedObjects; }
    ;

// ---- ATTRIBUTE and ATTRIBUTE GROUP --------------------------------------------------------------

Attribute_Template
    : MainTemplateLabel "ATTRIBUTE" DerivedFrom MatchesFor BehaviourSpec Parameters RegisteredAs
        { $$ = declare<KdGdmoMdAttC>({$1, @1}, $3, *$4, take($5), take($6), $7); }
    | MainTemplateLabel "ATTRIBUTE" WithAttributeSyntax MatchesFor BehaviourSpec Parameters
      RegisteredAs
        { $$ = declare<KdGdmoMdAttC>({$1, @1}, $3, *$4, take($5), take($6), $7); }
    | MainTemplateLabel "ATTRIBUTE" DerivedFrom error
        { $$ = nullptr; recover(@4, kInvalidAttributeKeyword, ToDefinition); }
    | MainTemplateLabel "ATTRIBUTE" WithAttributeSyntax error
        { $$ = nullptr; recover(@4, kInvalidAttributeKeyword, ToDefinition); }
    ;

DerivedFrom
    : "DERIVED" "FROM" AttributeLabel ";" { $$ = $3; }
    | "DERIVED" "FROM" ";" { $$ = none; grammarError(@3, kAttributeLabelMissing); }
    | "DERIVED" error      { $$ = none; recover(@2, kBadDerivedFrom, ToDefinition); }
    | AttributeLabel ";"   { grammarError(@1, kDerivedFromMissing); }
    ;

WithAttributeSyntax
    : "WITH" "ATTRIBUTE" "SYNTAX" GDMO_ExternalTypeReference ";" { $$ = $4; }
    | "WITH" "ATTRIBUTE" "SYNTAX" ";" { $$ = nullptr; grammarError(@4, kTypeReferenceMissing); }
    | GDMO_ExternalTypeReference ";"  { grammarError(@1, kWithSyntaxMissing); }
    | error { $$ = nullptr; recover(@1, kInvalidAttributeSyntax, PastSemicolon); }
    ;

MatchesFor
    : %empty                            { $$ = none; }
    | "MATCHES" "FOR" QualifierList ";" { $$ = $3; }
    | "MATCHES" "FOR" ";"   { $$ = none; grammarError(@3, kQualifierMissing); }
    | "MATCHES" "FOR" error { $$ = none; recover(@3, kInvalidQualifierList, PastSemicolon); }
    | "MATCHES" error       { $$ = none; recover(@2, kBadMatchesFor, PastSemicolon); }
    ;

QualifierList
    : Qualifier                   { append($$ = none, $1); }
    | QualifierList "," Qualifier { append($$, $3); }
    | QualifierList Qualifier     { append($$, $2); commaMissing(@2); }
    ;

Qualifier
    : "EQUALITY"         { $$ = Qualifier::Equality; }
    | "ORDERING"         { $$ = Qualifier::Ordering; }
    | "SUBSTRINGS"       { $$ = Qualifier::Substrings; }
    | "SET-COMPARISON"   { $$ = Qualifier::SetComparison; }
    | "SET-INTERSECTION" { $$ = Qualifier::SetIntersection; }
    ;

AttributeGroup_Template
    : MainTemplateLabel "ATTRIBUTE" "GROUP" GroupElements Fixed Description NonEmptyRegisteredAs
        { $$ = declare<KdGdmoMdAtgC>({$1, @1}, take($4), $5, *$6, $7); }
    | MainTemplateLabel "ATTRIBUTE" "GROUP" error
        { $$ = nullptr; recover(@4, kInvalidGroupKeyword, ToDefinition); }
    | MainTemplateLabel "ATTRIBUTE" "GROUP" GroupElements Fixed Description error
        { $$ = nullptr;
          clauseMissing({$1, @1}, "ATTRIBUTE GROUP",
                        "REGISTERED AS", @7, kInvalidGroupKeyword); }
    ;

GroupElements
    : %empty                                    { $$ = none; }
    | "GROUP" "ELEMENTS" AttributeLabelList ";" { $$ = $3; }
    | "GROUP" error { $$ = none; recover(@2, kBadGroupElements, ToDefinition); }
    ;

AttributeLabelList
    : AttributeLabel                        { append($$ = none, $1); }
    | AttributeLabelList "," AttributeLabel { append($$, $3); }
    | AttributeLabelList AttributeLabel     { append($$, $2); commaMissing(@2); }
    ;

Fixed : %empty { $$ = false; } | "FIXED" ";" { $$ = true; } ;

Description
    : %empty                                 { $$ = none; }
    | "DESCRIPTION" DELIMITED_STRING_TOK ";" { $$ = $2; }
    | "DESCRIPTION" ";"        { $$ = none; grammarError(@2, kDelimitedStringMissing); }
    | DELIMITED_STRING_TOK ";" { grammarError(@2, kDescriptionMissing); }
    | "DESCRIPTION" error      { $$ = none; recover(@2, kDescriptionMissing, PastSemicolon); }
    ;

// ---- BEHAVIOUR, ACTION and NOTIFICATION ---------------------------------------------------------

Behaviour_Template
    : MainTemplateLabel "BEHAVIOUR" "DEFINED" "AS" DELIMITED_STRING_TOK ";"
        { $$ = declare<KdGdmoMdBhvC>({$1, @1}, *$5); }
    | MainTemplateLabel "BEHAVIOUR" "DEFINED" "AS" ";"
        { $$ = declare<KdGdmoMdBhvC>({$1, @1}, ""); }
    | MainTemplateLabel "BEHAVIOUR" "DEFINED" "AS" error ";"
        { $$ = nullptr; grammarError(@5, kInvalidDefinedAs); }
    | MainTemplateLabel "BEHAVIOUR" "DEFINED" error ";"
        { $$ = nullptr; grammarError(@5, kBadDefinedAs); }
    | MainTemplateLabel "BEHAVIOUR" error
        { $$ = nullptr; clauseMissing({$1, @1}, "BEHAVIOUR", "DEFINED AS", @3, kBadDefinedAs); }
    ;

Action_Template
    : MainTemplateLabel "ACTION" BehaviourSpec Mode Parameters WithInfoSyntax WithReplySyntax
      NonEmptyRegisteredAs
        { $$ = declare<KdGdmoMdActC>({$1, @1}, take($3), $4, take($5), $6, $7, $8); }
    | MainTemplateLabel "ACTION" error
        { $$ = nullptr; recover(@3, kInvalidActionKeyword, ToDefinition); }
    | MainTemplateLabel "ACTION" BehaviourSpec Mode Parameters WithInfoSyntax WithReplySyntax error
        { $$ = nullptr;
          clauseMissing({$1, @1}, "ACTION",
                        "REGISTERED AS", @8, kInvalidActionKeyword); }
    ;

Mode
    : %empty                 { $$ = false; }
    | "MODE" "CONFIRMED" ";" { $$ = true; }
    | "MODE" error           { $$ = false; recover(@2, kBadModeConfirmed, ToDefinition); }
    ;

WithInfoSyntax : %empty { $$ = nullptr; } | NonEmptyInfoSyntax ";" ;

NonEmptyInfoSyntax
    : "WITH INFORMATION" "SYNTAX" GDMO_ExternalTypeReference { $$ = $3; }
    | "WITH INFORMATION" "SYNTAX" error
        { $$ = nullptr; recover(@3, kTypeReferenceMissing, PastSemicolon); }
    ;

WithReplySyntax
    : %empty                                               { $$ = nullptr; }
    | "WITH REPLY" "SYNTAX" GDMO_ExternalTypeReference ";" { $$ = $3; }
    | "WITH REPLY" "SYNTAX" ";"   { $$ = nullptr; grammarError(@3, kTypeReferenceMissing); }
    | "WITH REPLY" "SYNTAX" error
        { $$ = nullptr; recover(@3, kInvalidTypeReference, PastSemicolon); }
    ;

Notification_Template
    : MainTemplateLabel "NOTIFICATION" BehaviourSpec Parameters InfoSyntaxAttIds WithReplySyntax
      NonEmptyRegisteredAs
        { $$ = declare<KdGdmoMdNtfC>({$1, @1}, take($3), take($4), take($5), $6, $7); }
    | MainTemplateLabel "NOTIFICATION" error
        { $$ = nullptr; recover(@3, kInvalidNotificationKeyword, ToDefinition); }
    | MainTemplateLabel "NOTIFICATION" BehaviourSpec Parameters InfoSyntaxAttIds WithReplySyntax
      error
        { $$ = nullptr;
          clauseMissing({$1, @1}, "NOTIFICATION",
                        "REGISTERED AS", @7, kInvalidNotificationKeyword); }
    ;

InfoSyntaxAttIds
    : %empty                              { $$ = none; }
    | NonEmptyInfoSyntax AttributeIds ";" { $$ = clause<KdGdmoMdSynAttIdC>(false, $1, take($2)); }
    ;

AttributeIds
    : %empty                                { $$ = none; }
    | "AND" "ATTRIBUTE" "IDS" FieldNameList { $$ = $4; }
    | "AND" "ATTRIBUTE" "IDS"       { $$ = none; grammarError(@1, kAttributeIdsMissing); }
    | "AND" "ATTRIBUTE" "IDS" error { $$ = none; recover(@4, kInvalidFieldNameList, ToSemicolon); }
    | "AND" error                   { $$ = none; recover(@2, kBadAndAttributeIds, ToSemicolon); }
    ;

FieldNameList
    : FieldAndAttribute                   { append($$ = none, $1); }
    | FieldNameList "," FieldAndAttribute { append($$, $3); }
    | FieldNameList FieldAndAttribute     { append($$, $2); commaMissing(@2); }
    ;

FieldAndAttribute : ID_TOK AttributeLabel { $$ = part<KdGdmoMdNtfInfoAttC>(*$1, $2); } ;

// ---- Clauses that several templates have --------------------------------------------------------

BehaviourSpec
    : %empty                             { $$ = none; }
    | "BEHAVIOUR" BehaviourLabelList ";" { $$ = $2; }
    | "BEHAVIOUR" ";"   { $$ = none; grammarError(@2, kBehaviourLabelMissing); }
    | "BEHAVIOUR" error { $$ = none; recover(@2, kBehaviourLabelMissing, PastSemicolon); }
    ;

BehaviourLabelList
    : BehaviourDefLabel                        { append($$ = none, $1); }
    | BehaviourLabelList "," BehaviourDefLabel { append($$, $3); }
    | BehaviourLabelList BehaviourDefLabel     { append($$, $2); commaMissing(@2); }
    ;

Parameters
    : %empty                              { $$ = none; }
    | "PARAMETERS" ParameterLabelList ";" { $$ = $2; }
    | "PARAMETERS" ";"   { $$ = none; grammarError(@2, kParameterLabelMissing); }
    | "PARAMETERS" error { $$ = none; recover(@2, kInvalidParameterList, PastSemicolon); }
    ;

ParameterLabelList
    : ParameterLabel                        { append($$ = none, $1); }
    | ParameterLabelList "," ParameterLabel { append($$, $3); }
    | ParameterLabelList ParameterLabel     { append($$, $2); commaMissing(@2); }
    ;

RegisteredAs : ";" { $$ = nullptr; } | NonEmptyRegisteredAs ;

NonEmptyRegisteredAs
    : "REGISTERED" "AS" Oid ";" { $$ = $3; }
    | "REGISTERED" "AS" error   { $$ = nullptr; recover(@3, kInvalidRegisteredAs, ToDefinition); }
    | "REGISTERED" error        { $$ = nullptr; recover(@2, kBadRegisteredAs, ToDefinition); }
    ;

Oid : "{" GDMO_OidComponentList "}" { $$ = registeredOid(take($2)); } ;

GDMO_OidComponentList
    : GDMO_OidComponent                       { append($$ = none, $1); }
    | GDMO_OidComponentList GDMO_OidComponent { append($$, $2); }
    ;

GDMO_OidComponent
    : ID_TOK                      { $$ = nameArc({$1, @1}); }
    | NUMBER_TOK                  { $$ = templateArc(*$1); }
    | GDMO_ExternalValueReference { $$ = referenceArc($1); }
    | GDMO_NameAndNumberForm
    ;

GDMO_NameAndNumberForm
    : ID_TOK "(" GDMO_NumberForm ")" { $$ = named($3, *$1); }
    | ID_TOK "(" GDMO_NumberForm     { $$ = named($3, *$1); grammarError(@3, kCommaMissing); }
    ;

GDMO_NumberForm
    : NUMBER_TOK                  { $$ = templateArc(*$1); }
    | ID_TOK                      { $$ = referenceArc(bareValueReference({$1, @1})); }
    | GDMO_ExternalValueReference { $$ = referenceArc($1); }
    ;

GDMO_ExternalTypeReference
    : TYPEREFERENCE_TOK "." TYPEREFERENCE_TOK { $$ = syntaxReference({$1, @1}, {$3, @3}); }
    | TYPEREFERENCE_TOK "." TemplateLabel2
        { grammarError(@3, kTypeReferenceExpected); $$ = syntaxReference({$1, @1}, {$3, @3}); }
    ;

GDMO_ExternalValueReference
    : TYPEREFERENCE_TOK "." ID_TOK { $$ = qualifiedValueReference({$1, @1}, {$3, @3}); }
    ;

// ---- ASN.1 modules ------------------------------------------------------------------------------

ModuleDefinition
    : ModuleIdentifier "DEFINITIONS" { beginModule($1); } TagDefault getAssign getBegin
      ModuleBody "END"
        { endModule($1, take($7), @8); }
    ;

ModuleIdentifier : TYPEREFERENCE_TOK AssignedIdentifier { $$ = moduleIdentifier({$1, @1}, $2); } ;

AssignedIdentifier
    : %empty                     { $$ = nullptr; }
    | "{" ObjIdComponentList "}" { $$ = kdNew<KdGdmoMdOidC>(take($2)); }
    ;

TagDefault
    : %empty            { setTagDefault(TagDefault::None); }
    | "EXPLICIT" "TAGS" { setTagDefault(TagDefault::Explicit); }
    | "IMPLICIT" "TAGS" { setTagDefault(TagDefault::Implicit); }
    | "EXPLICIT"        { setHalfTagDefault(TagDefault::Explicit, "EXPLICIT", @1); }
    | "IMPLICIT"        { setHalfTagDefault(TagDefault::Implicit, "IMPLICIT", @1); }
    | "TAGS"            { setHalfTagDefault(TagDefault::None, "TAGS", @1); }
    ;

getAssign : "::="   | %empty { FAIL(currentLine(), kAssignExpected, ga_token().text); } ;
getBegin  : "BEGIN" | %empty { parseError(currentLine(), kBeginExpected, ga_token().text); } ;

ModuleBody
    : Exports Imports AssignmentList { $$ = moduleBody($1, @1, $2, take($3)); }
    | %empty                         { $$ = none; }
    ;

Exports
    : %empty                                        { $$ = nullptr; }
    | "EXPORTS" SymbolsExported getExportsSemicolon { $$ = $2; }
    ;

Imports
    : %empty                                        { $$ = nullptr; }
    | "IMPORTS" SymbolsImported getImportsSemicolon { $$ = $2; }
    ;

getExportsSemicolon : ";" | %empty { parseError(currentLine(), kExportsSemicolonExpected); } ;
getImportsSemicolon : ";" | %empty { parseError(currentLine(), kImportsSemicolonExpected); } ;

SymbolsExported : %empty { $$ = none; } | SymbolList ;
SymbolsImported : %empty { $$ = none; } | SymbolsFromModuleList ;

SymbolsFromModuleList
    : SymbolsFromModule
    | SymbolsFromModuleList SymbolsFromModule { $1->addAfter(*$2); }
    ;

SymbolsFromModule
    : SymbolList "FROM" ModuleIdentifier { importFrom(*$1, *$3); }
    | SymbolList                         { parseError(@1, kFromExpected); }
    ;

SymbolList
    : Symbol                { append($$ = none, $1); }
    | SymbolList "," Symbol { append($$, $3); }
    | SymbolList Symbol     { append($$, $2); parseError(@2, kCommaBeforeSymbol, $2->label()); }
    ;

Symbol
    : TYPEREFERENCE_TOK { $$ = localType({$1, @1}); }
    | identifier        { $$ = localValue({$1, @1}); }
    ;

AssignmentList
    : Assignment                { append($$ = none, $1); }
    | AssignmentList Assignment { append($$, $2); }
    | AssignmentList error      { ga_recover(); yyclearin; }
    ;

Assignment : TypeAssignment | ValueAssignment ;

TypeAssignment
    : TYPEREFERENCE_TOK "::=" Type { $$ = typeAssignment({$1, @1}, $3, @3.last); }
    | TYPEREFERENCE_TOK            { FAIL(currentLine(), kAssignExpected, ga_token().text); }
    | identifier "::="             { FAIL(@1, kLowerCaseTypeName, *$1); }
    ;

ValueAssignment
    : identifier Type getAssign Value
        { OR_FAIL($4 = valueForType($4, @4, *$2, @1));
          $$ = valueAssignment({$1, @1}, $2, $4, @4.last); }
    | TYPEREFERENCE_TOK Type { FAIL(@1, kUpperCaseValueName, *$1); }
    ;

DefinedType
    : TYPEREFERENCE_TOK     { $$ = definedType(localType({$1, @1})); }
    | ExternaltypeReference { $$ = definedType($1); }
    ;

ExternaltypeReference
    : TYPEREFERENCE_TOK "." TYPEREFERENCE_TOK { $$ = externalType({$1, @1}, {$3, @3}); }
    | TYPEREFERENCE_TOK "." identifier { FAIL(@3, kLowerCaseTypeName, *$3); }
    | TYPEREFERENCE_TOK "."            { FAIL(@1, kValueAfterDot, *$1); }
    | identifier "."                   { FAIL(@1, kLowerCaseModuleName, *$1); }
    ;

DefinedValue
    : identifier { $$ = localValue({$1, @1}); }
    | ExternalvalueReference
    ;

ExternalvalueReference
    : TYPEREFERENCE_TOK "." identifier { $$ = externalValue({$1, @1}, {$3, @3}); }
    | TYPEREFERENCE_TOK "." { FAIL(@1, kValueAfterDot, *$1); }
    | TYPEREFERENCE_TOK     { FAIL(@1, kDotAfterModule, *$1); }
    | identifier "."        { FAIL(@1, kLowerCaseModuleName, *$1); }
    ;

identifier : ID_TOK { OR_FAIL(checkIdentifier(*$1)); } ;

// ---- ASN.1 types --------------------------------------------------------------------------------

Type : BuiltinType | DefinedType | Subtype ;

BuiltinType
    : "BOOLEAN" { $$ = kdNew<KdAsn1MdBoolTypeC>(); }
    | "REAL"    { $$ = kdNew<KdAsn1MdRealTypeC>(); }
    | "NULL"    { $$ = kdNew<KdAsn1MdNullTypeC>(); }
    | IntegerType | EnumeratedType | BitStringType | OctetStringType | ObjectIdentifierType
    | SequenceType | SequenceOfType | SetType | SetOfType | ChoiceType | SelectionType
    | TaggedType | AnyType
    ;

IntegerType
    : "INTEGER"                         { $$ = kdNew<KdAsn1MdIntTypeC>(); }
    | "INTEGER" "{" NamedNumberList "}" { $$ = kdNew<KdAsn1MdIntTypeC>(take($3)); }
    ;

NamedNumberList
    : NamedNumber                     { append($$ = none, $1); }
    | NamedNumberList "," NamedNumber { append($$, $3); }
    | NamedNumberList NamedNumber     { append($$, $2); parseError(@2, kCommaBeforeNamedNumber); }
    ;

NamedNumber
    : identifier "(" SignedNumber ")" { OR_FAIL($$ = namedNumber(*$1, $3)); }
    | identifier "(" DefinedValue ")" { $$ = namedNumber(*$1, $3); }
    | identifier                      { FAIL(currentLine(), kLeftParenExpected, *$1); }
    ;

EnumeratedType
    : "ENUMERATED" getLeftBrace Enumeration "}" { $$ = kdNew<KdAsn1MdEnumTypeC>(take($3)); }
    ;

Enumeration
    : NamedNumber                 { append($$ = none, $1); }
    | Extension                   { $$ = none; }
    | Enumeration "," NamedNumber { append($$, $3); }
    | Enumeration "," Extension
    | Enumeration NamedNumber     { append($$, $2); parseError(@2, kCommaBeforeEnumeration); }
    | Enumeration Extension       { parseError(@2, kCommaBeforeEnumeration); }
    ;

Extension : "..." { parseWarning(@1, kExtensibilityIgnored); } ;

getLeftBrace : "{" | %empty { FAIL(currentLine(), kLeftBraceExpected, ga_token().text); } ;

BitStringType
    : "BIT" "STRING"                      { $$ = kdNew<KdAsn1MdBitStringTypeC>(); }
    | "BIT" "STRING" "{" NamedBitList "}" { $$ = kdNew<KdAsn1MdBitStringTypeC>(take($4)); }
    | "BIT"                               { FAIL(@1, kStringAfterBit, "BIT"); }
    ;

NamedBitList
    : NamedBit                  { append($$ = none, $1); }
    | NamedBitList "," NamedBit { append($$, $3); }
    | NamedBitList NamedBit     { append($$, $2); parseError(@2, kCommaBeforeNamedBit); }
    ;

NamedBit
    : identifier "(" NUMBER_TOK ")"   { OR_FAIL($$ = namedNumber(*$1, SignedNumber{$3, false})); }
    | identifier "(" DefinedValue ")" { $$ = namedNumber(*$1, $3); }
    | identifier                      { FAIL(currentLine(), kLeftParenExpected, *$1); }
    ;

OctetStringType
    : "OCTET" "STRING" { $$ = kdNew<KdAsn1MdOctetStringTypeC>(); }
    | "OCTET"
        { $$ = kdNew<KdAsn1MdOctetStringTypeC>(); parseError(@1, kStringAfterOctet, "OCTET"); }
    ;

ObjectIdentifierType
    : "OBJECT" "IDENTIFIER" { $$ = kdNew<KdAsn1MdOidTypeC>(); }
    | "OBJECT"              { FAIL(@1, kObjectIdentifierExpected, "OBJECT"); }
    ;

SequenceType
    : "SEQUENCE" "{" ElementTypeList "}" { $$ = kdNew<KdAsn1MdSeqTypeC>(withNames($3)); }
    | "SEQUENCE" "{" "}"                 { $$ = kdNew<KdAsn1MdSeqTypeC>(); }
    ;

SetType
    : "SET" "{" ElementTypeList "}" { $$ = kdNew<KdAsn1MdSetTypeC>(withNames($3)); }
    | "SET" "{" "}"                 { $$ = kdNew<KdAsn1MdSetTypeC>(); }
    ;

SequenceOfType
    : "SEQUENCE" "OF" Type { $$ = kdNew<KdAsn1MdSeqOfTypeC>($3); }
    | "SEQUENCE"           { $$ = kdNew<KdAsn1MdSeqOfTypeC>(kdNew<KdAsn1MdAnyTypeC>()); }
    ;

SetOfType
    : "SET" "OF" Type { $$ = kdNew<KdAsn1MdSetOfTypeC>($3); }
    | "SET"           { $$ = kdNew<KdAsn1MdSetOfTypeC>(kdNew<KdAsn1MdAnyTypeC>()); }
    | "SET" "OF"      { FAIL(currentLine(), kTypeAfterSetOf); }
    ;

ElementTypeList
    : ElementType                     { append($$ = none, $1); }
    | ElementTypeList "," ElementType { append($$, $3); }
    | ElementTypeList ElementType     { append($$, $2); parseError(@2, kCommaBeforeElementType); }
    ;

ElementType
    : NamedType
    | NamedType "OPTIONAL"      { $$->setOptional(); }
    | NamedType "DEFAULT" Value { $$->setDefaultValue($3); }
    | Extension                 { $$ = nullptr; }
    | "COMPONENTS" "OF" Type    { $$ = kdNew<KdAsn1MdComponentOfTypeC>($3); }
    | "COMPONENTS" Type
        { $$ = kdNew<KdAsn1MdComponentOfTypeC>($2);
          parseError(@1, kComponentsOfExpected, "COMPONENTS"); }
    | "COMPONENTS"
        { parseError(@1, kComponentsOfExpected, "COMPONENTS"); FAIL(@1, kTypeAfterComponentsOf); }
    ;

NamedType
    : Type
    | identifier Type        { $$ = $2; $$->setName(*$1); }
    | TYPEREFERENCE_TOK Type { FAIL(@1, kUpperCaseIdentifier, *$1); }
    ;

ChoiceType
    : "CHOICE" getLeftBrace AlternativeTypes "}" { $$ = kdNew<KdAsn1MdChoiceTypeC>(withNames($3)); }
    ;

AlternativeTypes
    : NamedType                         { append($$ = none, $1); }
    | NamedType "," AlternativeTypeList { $$ = $3; $$->addFirst($1); }
    ;

AlternativeTypeList
    : NamedType                         { append($$ = none, $1); }
    | Extension                         { $$ = none; }
    | AlternativeTypeList "," NamedType { append($$, $3); }
    | AlternativeTypeList "," Extension
    | AlternativeTypeList NamedType     { append($$, $2); parseError(@2, kCommaBeforeNamedType); }
    | AlternativeTypeList "..."
        { parseError(@2, kCommaBeforeNamedType); parseWarning(@2, kExtensibilityIgnored); }
    ;

SelectionType
    : identifier "<" Type { $$ = kdNew<KdAsn1MdSelectionTypeC>($3, *$1); }
    | identifier "<"      { FAIL(@2, kTypeAfterSelection); }
    ;

TaggedType
    : Tag Type            { OR_FAIL($$ = taggedType($1, TagMode::Unspecified, $2, @2)); }
    | Tag "IMPLICIT" Type { OR_FAIL($$ = taggedType($1, TagMode::Implicit, $3, @3)); }
    | Tag "EXPLICIT" Type { OR_FAIL($$ = taggedType($1, TagMode::Explicit, $3, @3)); }
    | Tag                 { FAIL(currentLine(), kTypeAfterTag); }
    ;

Tag : "[" Class ClassNumber "]" { $$ = kdNew<KdAsn1MdTagC>($3, $2); } ;

Class
    : %empty        { $$ = TagClass::Context; }
    | "UNIVERSAL"   { $$ = TagClass::Universal; }
    | "APPLICATION" { $$ = TagClass::Application; }
    | "PRIVATE"     { $$ = TagClass::Private; }
    ;

ClassNumber
    : NUMBER_TOK   { OR_FAIL($$ = numberArc(*$1)); }
    | DefinedValue { $$ = referenceArc($1); }
    | %empty       { $$ = none; parseError(currentLine(), kTagClassExpected); }
    ;

AnyType
    : "ANY"                           { $$ = kdNew<KdAsn1MdAnyTypeC>(); }
    | "ANY" "DEFINED" "BY" identifier { $$ = kdNew<KdAsn1MdAnyTypeC>(*$4); }
    | "ANY" "DEFINED" "BY" { FAIL(@3, kIdentifierAfterDefinedBy); }
    | "ANY" "DEFINED"      { FAIL(@2, kAnyDefinedByExpected, "ANY DEFINED"); }
    | "ANY" "BY"           { FAIL(@2, kAnyDefinedByExpected, "ANY BY"); }
    ;

// ---- ASN.1 constraints --------------------------------------------------------------------------

Subtype
    : Type SubtypeSpec { $$ = constrained($1, $2); }
    | "SET" SizeConstraint "OF" Type
        { $$ = constrained(kdNew<KdAsn1MdSetOfTypeC>($4), $2); }
    | "SEQUENCE" SizeConstraint "OF" Type
        { $$ = constrained(kdNew<KdAsn1MdSeqOfTypeC>($4), $2); }
    | "SET" SizeConstraint Type
        { $$ = constrained(kdNew<KdAsn1MdSetOfTypeC>($3), $2); parseError(@3, kNoOfInSetOf); }
    | "SEQUENCE" SizeConstraint Type
        { $$ = constrained(kdNew<KdAsn1MdSeqOfTypeC>($3), $2); parseError(@3, kNoOfInSequenceOf); }
    ;

SubtypeSpec
    : "(" SubtypeValueSetList ")"                   { $$ = anyOf(take($2)); }
    | "(" SubtypeValueSetList "," Extension ")"     { $$ = anyOf(take($2)); }
    | "(" SubtypeValueSetList "," Extension "," SubtypeValueSetList ")"
        { for (KdAsn1MdSubTypeC* added : take($6)) $2->addLast(added);
          $$ = anyOf(take($2)); }
    ;

SubtypeValueSetList
    : SubtypeValueSet                         { append($$ = none, $1); }
    | SubtypeValueSetList "|" SubtypeValueSet { append($$, $3); }
    ;

SubtypeValueSet
    : Value { $$ = kdNew<KdAsn1MdSingleValueSubTypeC>($1); }
    | ContainedSubtype | ValueRange | PermittedAlphabet | SizeConstraint | InnerTypeConstraints
    ;

ContainedSubtype
    : "INCLUDES" Type { $$ = kdNew<KdAsn1MdContainedTypeSubTypeC>($2); }
    | "INCLUDES"      { FAIL(currentLine(), kTypeAfterIncludes); }
    ;

ValueRange : LowerEndPoint getDotDot UpperEndPoint { $$ = valueRange($1, $3); } ;

LowerEndPoint : LowerEndValue { $$ = {$1, true}; } | LowerEndValue "<" { $$ = {$1, false}; } ;
UpperEndPoint : UpperEndValue { $$ = {$1, true}; } | "<" UpperEndValue { $$ = {$2, false}; } ;
LowerEndValue : Value | "MIN" { $$ = integerLimit(KdAsn1MdIntC::Kind::Min); } ;
UpperEndValue : Value | "MAX" { $$ = integerLimit(KdAsn1MdIntC::Kind::Max); } ;

PermittedAlphabet
    : "FROM" SubtypeSpec { $$ = kdNew<KdAsn1MdAlphabetSubTypeC>($2); }
    | "FROM"             { FAIL(currentLine(), kSubtypeAfterFrom); }
    ;

SizeConstraint
    : "SIZE" SubtypeSpec { $$ = kdNew<KdAsn1MdSizeSubTypeC>($2); }
    | "SIZE"             { FAIL(currentLine(), kSubtypeAfterSize); }
    ;

InnerTypeConstraints
    : "WITH" "COMPONENT" SubtypeSpec { $$ = kdNew<KdAsn1MdSingleInnerSubTypeC>($3); }
    | "WITH" "COMPONENTS" "{" TypeConstraints "}"
        { $$ = kdNew<KdAsn1MdMultiInnerSubTypeC>(Coverage::Full, take($4)); }
    | "WITH" "COMPONENTS" "{" getEllipsis getComma TypeConstraints "}"
        { $$ = kdNew<KdAsn1MdMultiInnerSubTypeC>(Coverage::Partial, take($6)); }
    | "WITH" { FAIL(@1, kComponentExpected); }
    ;

TypeConstraints
    : NamedConstraint                     { append($$ = none, $1); }
    | TypeConstraints "," NamedConstraint { append($$, $3); }
    ;

NamedConstraint
    : identifier ValueConstraint PresenceConstraint { $$ = kdNew<NamedConstraint>($3, *$1, $2); }
    | ValueConstraint PresenceConstraint            { $$ = kdNew<NamedConstraint>($2, $1); }
    ;

ValueConstraint : %empty { $$ = nullptr; } | SubtypeSpec ;

PresenceConstraint
    : %empty     { $$ = Presence::Unwritten; }
    | "PRESENT"  { $$ = Presence::Present; }
    | "ABSENT"   { $$ = Presence::Absent; }
    | "OPTIONAL" { $$ = Presence::Optional; }
    ;

getDotDot   : ".."  | "..."  { FAIL(@1, kDotDotExpected); } ;
getEllipsis : "..." | ".."   { FAIL(@1, kEllipsisExpected); } ;
getComma    : ","   | %empty { FAIL(currentLine(), kCommaExpected); } ;

// ---- ASN.1 values -------------------------------------------------------------------------------

Value : BuiltinValue | DefinedValue { $$ = definedValue($1); } ;

BuiltinValue
    : "TRUE"               { $$ = kdNew<KdAsn1MdBoolValueC>(true); }
    | "FALSE"              { $$ = kdNew<KdAsn1MdBoolValueC>(false); }
    | "NULL"               { $$ = kdNew<KdAsn1MdNullValueC>(); }
    | "PLUS-INFINITY"      { $$ = realInfinity(KdAsn1MdRealC::Kind::PlusInfinity); }
    | "MINUS-INFINITY"     { $$ = realInfinity(KdAsn1MdRealC::Kind::MinusInfinity); }
    | SignedNumber         { $$ = integerValue($1); }
    | BSTRING_TOK          { $$ = binaryStringValue(*$1); }
    | HSTRING_TOK          { $$ = hexStringValue(*$1); }
    | CSTRING_TOK          { $$ = characterStringValue(*$1); }
    | identifier ":" Value { $$ = chosenValue(*$1, $3); }
    | ValueNotationValue
    ;

SignedNumber
    : NUMBER_TOK     { $$ = {$1, false}; }
    | "-" NUMBER_TOK { $$ = negated($2, @2); }
    ;

// What braces mean depends on the type, which is not known yet: the text is read again later.
ValueNotationValue
    : "{" valuenotation { OR_STOP(updateExternal(@1, *$2)); } "}"
        { $$ = kdNew<KdAsn1MdValueNotationValueC>(*$2); }
    ;

valuenotation : BeginValueNotationContext VAL_NOT_TOK BeginAsn1Context { $$ = $2; } ;

ObjIdComponentList
    : ObjIdComponent                    { append($$ = none, $1); }
    | ObjIdComponentList ObjIdComponent { append($$, $2); }
    ;

ObjIdComponent
    : NumberForm                    { $$ = standingAlone($1); }
    | identifier "(" NumberForm ")" { $$ = named($3, *$1); }
    ;

NumberForm
    : NUMBER_TOK   { OR_FAIL($$ = numberArc(*$1)); }
    | DefinedValue { $$ = referenceArc($1); }
    ;

%%

int ga_parse() {
    return runParser() == 0 ? 0 : 1;
}

static const char* tokenName(int token) {
    return token == GA_EOF ? "end-of-file" : yytname[YYTRANSLATE(token)];
}

static int ga_lex(const Lines* top, int state) {
    const int token = nextToken(*top);
    if (ga_debug)
        traceToken(state, tokenName(token));
    return token;
}

template <class State>
static Lines reducing(const Lines* symbols, int count, int rule, const State* top) {
    if (ga_debug) {
        std::vector<const char*> names;
        for (const State* state = top - count + 1; state <= top; ++state)
            names.push_back(yytname[yystos[*state]]);
        traceReduction(rule - 1, yytname[yyr1[rule]], names);
    }
    return linesOf(symbols, count);
}
