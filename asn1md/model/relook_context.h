// The state of reference resolution that the whole model shares. KdModelArena::reset() returns
// all of it to its initial values.
#pragma once

#include "asn1md/model/node.h"
#include "kordelix/file_reference.h"
#include "kordelix/pointer_set.h"

class KdAsn1MdAnyTypeC;
class KdAsn1MdDocIdC;
class KdOsiOidC;

// Knows which syntax an ANY DEFINED BY identifier selects, and what templates are called in Tcl
// lists. The GDMO model implements it.
class KdAsn1MdDefBySyntaxC {
public:
    enum class Result { Found = 0, NoTemplate = 1, NoInfoSyntax = 2, NoReplySyntax = 3 };

    virtual ~KdAsn1MdDefBySyntaxC() = default;

    // The information syntax, or else the reply syntax, of the template with that local or object
    // identifier. Unless the result is Found, `syntax` is left alone.
    virtual Result getSyntax(int localId, bool infoSyntax, KdAsn1MdTypeC*& syntax,
                             const KdOsiOidC*& templateOid) const = 0;
    virtual Result getSyntax(const KdOsiOidC& oid, bool infoSyntax,
                             KdAsn1MdTypeC*& syntax) const = 0;

    enum class Lookup { Found, UnknownNickname, UnknownLabel, Ambiguous, Unregistered };

    // The REGISTERED AS of a template. The nickname of its document may be empty.
    virtual Lookup findRegistration(std::string_view /*label*/, std::string_view /*nickName*/,
                                    const KdGdmoMdOidC*& /*oid*/) const {
        return Lookup::UnknownLabel;
    }

    // label, or label.nickname when the label is shared. Empty when no such name leads to the
    // object identifier.
    virtual std::string templateName(const KdOsiOidC&) const { return {}; }

    // The nickname of the document so named, if the label is shared; else empty.
    virtual std::string qualifierFor(std::string_view /*label*/,
                                     std::string_view /*documentName*/) const {
        return {};
    }
};

class KdAsn1MdRelookCtxtC {
public:
    KdAsn1MdRelookCtxtC() = delete;

    // LoadingFinished is only ever switched on. The provider is not owned.
    static void Initialise(bool loadingFinished, KdAsn1MdDefBySyntaxC* provider, bool infoSyntax);

    // Makes DefaultFile, whose name is empty, the current file.
    static void StaticPartialInit() { SetCurrentFile(&DefaultFile()); }
    static KdGdmoMdFileRefC& DefaultFile() { return state().defaultFile; }

    // The position for messages and for new references. The pointers are null at first.
    static KdGdmoMdFileRefC* CurrentFile() { return state().CurrFile; }
    static const std::string& CurrentFileName();
    static int CurrentLine() { return state().CurrLine; }
    static KdAsn1MdModIdC* CurrentModId() { return state().CurrModId; }
    static KdAsn1MdDocIdC* CurrentDocId() { return state().CurrDocId; }
    static void SetCurrentFile(KdGdmoMdFileRefC* file) { state().CurrFile = file; }
    static void SetCurrentFile(std::string_view name);
    static void SetCurrentLine(int line) { state().CurrLine = line; }
    static void SetCurrentModId(KdAsn1MdModIdC* modId) { state().CurrModId = modId; }
    static void SetCurrentDocId(KdAsn1MdDocIdC* docId) { state().CurrDocId = docId; }

    // True until a resolution fails; until the identifier of a module or document does not resolve.
    static bool& Asn1RelookStatus() { return state().relookStatus; }
    static bool& Asn1SymbolStatus() { return state().symbolStatus; }

    // Until then, the contents of ANY values wait in AnyValues.
    static bool& LoadingFinished() { return state().loadingFinished; }

    static KdAsn1MdDefBySyntaxC*& DefBySyntax() { return state().defBySyntax; }
    static bool& InfoSyntaxForAnyDefinedBy() { return state().infoSyntax; }

    // Modes, all off at first.
    static bool VerbMode() { return state().VerbModeOn; }
    static void SetVerbMode(bool on) { state().VerbModeOn = on; }
    static bool& AcceptUnresolvedSymbols() { return state().acceptUnresolved; }
    static bool& DisableAsn1ValueCheck() { return state().disableValueCheck; }
    static bool& TclMode() { return state().tclMode; }
    static bool& TclMsgMode() { return state().tclMsgMode; }
    static bool& SetFieldNames() { return state().setFieldNames; }
    static bool WeAreGeneratingCodeOn() { return state().generatingCode; }
    static void WeAreGeneratingCode() { state().generatingCode = true; }

    // Deferred work, in the order of its arrival.
    static KdPtrSetC<KdAsn1MdSymbC>& Need2ndPassList() { return state().ReLook2ndPassList; }
    static void AddNeed2ndPass(KdAsn1MdSymbC* symbol) { Need2ndPassList().addLast(symbol); }
    static void ResetNeed2ndPass() { Need2ndPassList().removeAll(); }
    static KdPtrSetC<KdAsn1MdValueC>& AnyValues() { return state().AnyValueList; }
    static void AddAnyValue(KdAsn1MdValueC* value) { AnyValues().addLast(value); }
    static KdPMListC<KdAsn1MdAnyTypeC>& AnyDefByList() { return state().anyDefinedBy; }
    static void AddAsn1AnyDefinedBy(KdAsn1MdAnyTypeC* type) { AnyDefByList().addLast(type); }

    // Values that checks made for their own use. Like all values they go with the arena.
    static void AddDanglingValue(KdAsn1MdValueC* value) { state().danglingValues.addLast(value); }
    static void CleanDanglingValues() { state().danglingValues.removeAll(); }

private:
    struct State {
        KdGdmoMdFileRefC defaultFile;
        KdGdmoMdFileRefC* CurrFile = nullptr;
        int CurrLine = 0;
        KdAsn1MdModIdC* CurrModId = nullptr;
        KdAsn1MdDocIdC* CurrDocId = nullptr;
        KdAsn1MdDefBySyntaxC* defBySyntax = nullptr;
        bool relookStatus = true;
        bool symbolStatus = true;
        bool infoSyntax = true;
        bool loadingFinished = false;
        bool VerbModeOn = false;
        bool acceptUnresolved = false;
        bool disableValueCheck = false;
        bool tclMode = false;
        bool tclMsgMode = false;
        bool setFieldNames = false;
        bool generatingCode = false;
        KdPtrSetC<KdAsn1MdSymbC> ReLook2ndPassList;
        KdPtrSetC<KdAsn1MdValueC> AnyValueList;
        KdPMListC<KdAsn1MdAnyTypeC> anyDefinedBy;
        KdPMListC<KdAsn1MdValueC> danglingValues;
    };

    static State& state();
};
