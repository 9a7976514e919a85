// The writer of asn1.c. Each operation writes a generated function whole, or one piece of the
// encoders and decoders that their generators put together (a member's framing, a tag, a call);
// the generators decide which a type needs, and each group's texts are in the file named beside
// its heading.
//
// A generated encoder or decoder keeps a `result`, and takes each step only while that is
// OM_SUCCESS. A decoder's OM_TEMPORARY_ERROR says that the identifier at hand is another type's:
// nothing more has been read, and nothing stored, so the caller may try the next candidate.
#pragma once

#include "backend/asn1/operand.h"
#include "backend/gen_file.h"

#include <optional>
#include <span>
#include <vector>

class AsnCFile : public GenFile {
public:
    using GenFile::GenFile;
    using Name = std::string_view;

    // A comparer has two values.
    enum class Side { Only, First, Second };

    // Shared (asn_c_file.cpp).

    // The operand's member, its address, and that followed by `separator` unless there is no value.
    // Within a list's loop a member is the node's element; within a case, an alternative.
    std::string Place(const AsnOperand& operand, Side side = Side::Only) const;
    std::string Parameter(const AsnOperand& operand, Side side = Side::Only) const;
    std::string Argument(const AsnOperand& operand, Name separator, Side side = Side::Only) const;

    // The tabs that begin a line `depth` levels into a text (at most eight).
    static Name Tabs(int depth) { return Name("\t\t\t\t\t\t\t\t").substr(0, depth); }

    // An alternative of a CHOICE, and its selector.
    struct Alternative {
        std::string label;
        AsnOperand operand;
    };

    void NewLine() { AddEmptyLine(1); }
    void AddCommentType(Name name);
    void AddMemberComment(Name member);
    void StartFunction(Name head);
    void CloseBrace();
    void TestSuccessResult();
    void StartSwitch();
    void TerminateSwitch() { CloseBrace(); }
    void StartCase(Name label, bool openBlock);
    void TerminateCase(bool addBreak);
    void StartOptional(Name member, Side side = Side::Only);
    void TerminateOptional() { CloseBrace(); }
    void CreateNewItem(Name listType);
    static std::string NewItem(Name listType, int depth); // `depth` tabs in.
    // The text with `depth` tabs before each line that is not empty.
    static std::string Indented(std::string_view text, int depth);

    // Encoders (encoder_text.cpp).
    void StartEncContent(const AsnOperand& own, bool isList);
    void TerminateEncContent();
    // The top-level encoders, each a whole function.
    void EncodeAsBer(const AsnOperand& own);
    void EncodeNative(const AsnType& type, const AsnOperand& own);
    // A native alternative is stored through its CHOICE's own encoder or copied; `others` are the
    // labels of those encoded as the whole value.
    struct NativeAlternative {
        std::string label;
        AsnOperand operand;
        const AsnType* type = nullptr;
        bool byEncoder = false;
    };
    void EncodeNativeAlternatives(std::span<const NativeAlternative> natives,
                                  std::span<const Name> others, const AsnOperand& own);
    void EncodeBorrowed(const AsnOperand& borrowed, AsnKind kind, Name name,
                        std::span<const AsnTag> tags);
    void EncodeStructureTag(AsnKind kind, Name name, const std::optional<AsnTag>& tag);
    // `name` is the C type whose content call leaves the identifier at hand.
    struct EncodedAlternative {
        std::string label;
        AsnOperand operand;
        AsnKind kind{};
        std::string name;
        std::optional<AsnTag> tag;
    };
    void EncodeAlternatives(std::span<const EncodedAlternative> alternatives, AsnKind kind,
                            Name name, std::span<const AsnTag> tags);
    void IgnoreTag(Name name);
    void IgnoreTag(Name name, AsnKind kind);
    void IgnoreTag(int number);
    void IgnoreTag(int number, bool constructed);
    void EncodeMember(const AsnOperand& operand, bool hasFlag, const std::optional<AsnTag>& tag,
                      Name typeName);
    void EncodeElements(const AsnOperand& element, const std::optional<AsnTag>& tag, Name typeName);

    // Decoders (decoder_text.cpp).
    // The locals of a content decoder that its kind needs: a SET's flags of the members without a
    // presence flag, and its count of mandatory members; a SEQUENCE's, whose optional members may
    // leave an identifier over; a list's node.
    struct DecoderLocals {
        std::vector<Name> found;
        bool isSet = false;
        bool leavesTag = false;
        Name listType;
    };
    void StartDecContent(const AsnOperand& own, const DecoderLocals& locals);
    void TerminateDecContent();
    // The whole content decoder of an untagged ENUMERATED, and the test of a decoded number
    // against the items of the enumeration `name`.
    void DecodeEnumContent(const AsnOperand& own);
    void TestEnumItem(Name name);
    // `name` is the C type, for the comments.
    void DecodeOwnTag(Name name, const AsnTag& tag);
    void StartStructure(AsnKind kind, Name name, const std::optional<AsnTag>& tag);
    // `read`: the identifier is not at hand yet; `conditional`: unless one is left over.
    void DecodeTag(Name word, const std::optional<AsnTag>& tag, bool read, bool conditional,
                   bool temporary);
    void SetSubContLenForDecoded();
    void TestNullContentLen();
    // What a wrong tag from a content decoder becomes: the caller's, to try the next candidate, or
    // invalid, inside the block of the call or after it.
    enum class WrongTag { Passed, Invalid, InvalidAfter };
    void DecodeContent(const AsnOperand& operand, bool explicitForm, WrongTag wrongTag,
                       bool filled);
    void StartAlternatives(bool isTagged);
    void TerminateAlternatives(bool isTagged);
    void StartAlternative(Name type, Name member, bool isFirst, bool startsAnew);
    void DecodeAlternative(const AsnOperand& operand);
    void TerminateAlternative(Name selector);
    void DeclareDec(const AsnOperand& type, bool isUnconstrained);
    // `enumeration` names the enumeration whose items a number taken natively must have.
    void DecodeNative(std::span<const Name> labels, Name selector, const AsnOperand& operand,
                      Name xomMember, bool byDecoder, Name enumeration = {});
    void DecodeFromBer(const AsnOperand& own, bool isOpen);
    // dec_T over dec_T_unconstrained, with `check` the function that a value of T satisfies.
    void DecodeChecked(const AsnOperand& own, Name check);

    // Decoders of members and elements (decoder_text.cpp). `absent` is a statement.
    void TestTagIsUsedUp();
    void StartDecLoop();
    void TerminateDecLoop();

    // A member of a SEQUENCE: `absent` is the statement for a member that the encoding leaves
    // out; a trailing member follows the last mandatory one; the identifier of a mandatory member
    // after an optional one may have been read already.
    struct SequenceMember {
        std::string name;
        std::string absent;
        bool isTrailing = false;
        bool isMandatory = false;
        bool hasFlag = false;
        bool usesUpTag = false;
    };
    void StartSequenceMember(const SequenceMember& member);
    void TerminateSequenceMember(const SequenceMember& member);

    // The members of a SET, which may come in any order; `flag` tells that one has been read.
    void StartSetMembers(Name absent);
    void StartSetMember(Name member, Name flag);
    void TerminateSetMember(Name member, Name flag, bool isMandatory);
    void TerminateSetMembers(int mandatory);

    // Printers (printer.cpp), each the whole function of a record, a list or a CHOICE.
    struct PrintedMember {
        std::string printedName;
        AsnOperand operand;
        bool hasFlag = false;
    };
    void PrintMembers(Name type, std::span<const PrintedMember> members);
    void PrintElements(Name listType, const AsnOperand& element);
    void PrintAlternatives(Name type, std::span<const Alternative> alternatives,
                           std::span<const std::string> printedNames);

    // Free functions (freer.cpp), each a whole function. `value` is the operand that a value that
    // is neither a record, a list nor a CHOICE frees, if any.
    std::string Freeing(const AsnOperand& operand, int depth) const; // `depth` tabs in.
    struct RecordMember {
        AsnOperand operand;
        bool hasFlag = false;
    };
    void FreeValue(Name type, const std::optional<AsnOperand>& value);
    void FreeMembers(Name type, std::span<const RecordMember> members, bool isBare);
    void FreeElements(Name listType, const AsnOperand& element);
    void FreeAlternatives(Name type, std::span<const Alternative> alternatives);

    // Comparers (comparer.cpp), each a whole function. A record's members are given as to its
    // free function.
    void CompareMembers(Name type, std::span<const RecordMember> members);
    void CompareAlternatives(Name type, std::span<const Alternative> alternatives);
    void CompareLists(const KdAsn1MdCollectionTypeC& list);

    // Hash functions (hasher.cpp), each after its `head`. HashOf gives an expression.
    std::string HashOf(const AsnType& member) const;
    void HashMembers(Name head, const AsnType& record);
    void HashAlternatives(Name head, const AsnType& choice);
    void HashElements(Name head, const KdAsn1MdCollectionTypeC& list);

    // Evaluators (evaluator.cpp), each a whole function: the put_ of a value assignment, and the
    // set_ `evaluator` of a value and the init_ of a type, which fill a `typeName`.
    // How a value's part is given: `text` is the number assigned, the string copied or the
    // evaluator called.
    struct Filling {
        enum class How { Nothing, Decline, Assign, Copy, Evaluate };
        AsnOperand operand{};
        How how = How::Nothing;
        std::string text{};
        bool hasFlag = false;
        bool isScalar = false;
    };
    void FillValueReference(Name typeName, Name valueName, const Filling& filling);
    void FillValue(Name typeName, Name evaluator, const Filling& filling);
    void FillMembers(Name typeName, Name evaluator, Name type, std::span<const Filling> defaults,
                     Name selector, std::span<const Filling> members);
    void FillElements(Name typeName, Name evaluator, Name listType,
                      std::span<const Filling> elements);
    void FillDefaults(Name name, Name typeName, std::span<const std::string_view> members,
                      std::span<const Filling> fillings);

    // What a content function may leave unused. Its statements say what they need, and the rest is
    // left out of the declarations, or marked "(void) name;", when the function ends.
    enum Unused : unsigned {
        kLenLen = 1,
        kTagLen = 2,
        kSubTagLen = 4,
        kSubTagForm = 8,
        kTagIsExplicit = 16,
        kNoParts = 32,
    };
    void Needs(unsigned names) { needed_ |= names; }
    void HasNoParts() { needed_ |= kNoParts; } // The value is a record without members.

protected:
    void EndOfFunction(std::string& text, std::size_t start) override;

private:
    // Which locals a content function declares when it ends.
    // Those of a value's filler are found in its text: no run of orvac writes one.
    enum class Locals { None, Encoder, Decoder, Filler };

    // Place and Parameter, added to the end of `out`.
    void appendPlace(std::string& out, const AsnOperand& operand, Side side) const;
    void appendParameter(std::string& out, const AsnOperand& operand, Side side) const;
    // Argument, for the text being written: where a function writes one for every member.
    Name argumentAtHand(const AsnOperand& operand, Name separator);
    void appendFreeing(std::string& out, const AsnOperand& operand, int depth) const;
    void appendComparison(std::string& out, const AsnOperand& operand, Name test, int depth) const;

    void ReadTag(bool conditional, bool accumulate);
    std::string decContentCall(const AsnOperand& operand, bool explicitForm, int depth) const;
    std::string encodedContent(const AsnOperand& operand, bool passThrough);
    std::string leadingTag(AsnKind kind, Name name, const AsnTag& tag, bool isStructure,
                           bool local);
    std::string leadingTags(AsnKind kind, Name name, std::span<const AsnTag> tags);
    std::string encCall(const AsnOperand& operand) const;
    std::string nativeValue(const AsnType& type, const AsnOperand& operand) const;
    void encodePart(const AsnOperand& operand, const std::optional<AsnTag>& tag, Name typeName,
                    Name sum);

    std::string filled(const Filling& filling, int depth) const;
    std::string filledMember(const Filling& filling) const;
    void fillWhole(Name remark, Name head, const Filling& filling);
    std::string printCall(const AsnOperand& operand) const;
    void beginFunction(Locals locals);

    std::string argument_;

    bool inList = false;
    bool inCase = false;

    Locals locals_ = Locals::None;
    std::size_t localsAt_ = 0; // From the start of the function.
    unsigned needed_ = 0;
};
