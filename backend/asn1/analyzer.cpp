// The closures of the requested syntaxes, and the cycles in them.
#include "backend/asn1/analyzer.h"

#include "backend/asn1/analysis.h"

#include <algorithm>
#include <limits>

namespace {

using Analyzer = BkAsnAnalyzer;

// A basic type or a reference that is written inside another type needs no code of its own.
bool needsOwnCode(const AsnType& type) {
    const bool isBorrowed = plainType(&type) || intType(&type) || anyType(&type) ||
                            typeRefType(&type) || componentOfType(&type);
    return type.typeReference() || !isBorrowed;
}

// One depth-first pass over the model. It keeps its own stack, as a chain of types has no limit.
class Closure {
public:
    Closure(AsnTypes& list, BkMarker<const AsnType>& allExaminedTypes)
        : list_(list), allExaminedTypes_(allExaminedTypes) {}

    // Appends the types that the root needs, each after its parts.
    void SortedClosure(const AsnType& root) {
        visit(root);
        while (!frames_.empty()) {
            Frame& frame = frames_.back();
            if (frame.done == frame.parts.size())
                leave();
            else
                visitPart(*frame.type, *frame.parts[frame.done++]);
        }
    }

private:
    static constexpr std::size_t kNoCycle = std::numeric_limits<std::size_t>::max();

    struct Frame {
        const AsnType* type;
        AsnTypes parts;
        std::size_t done = 0;
        std::size_t cycleStart = kNoCycle; // The lowest position to which a part leads back.
    };

    void visit(const AsnType& type) {
        CheckCycleForType(type);
        if (!examinedTypes.mark(&type))
            return;
        typeStack.push(&type);
        frames_.push_back({&type, Analyzer::Parts(type)});
    }

    void visitPart(const AsnType& whole, const AsnType& part) {
        link(whole, part);
        // A structure that is still being defined cannot be held by value, under whatever name.
        if (!Analyzer::NamedType(whole) && CheckCycleForType(Analyzer::TypeMappedOnto(part))) {
            analysis_.recursiveTypes.mark(&part);
            analysis_.pointerMembers.mark(&part);
        }
        visit(part);
    }

    // When the type is on the path, it and all after it are marked as they leave the path.
    bool CheckCycleForType(const AsnType& type) {
        typeStack.seek(&type);
        if (typeStack.isValid())
            lowerCycleStart(typeStack.position());
        return typeStack.isValid();
    }

    void lowerCycleStart(std::size_t position) {
        frames_.back().cycleStart = std::min(frames_.back().cycleStart, position);
    }

    void leave() {
        const std::size_t cycleStart = frames_.back().cycleStart;
        frames_.pop_back();
        const AsnType& type = *typeStack.pop();
        if (cycleStart != kNoCycle) {
            analysis_.recursiveTypes.mark(&type);
            if (Analyzer::NamedType(type) && !type.typeReference())
                analysis_.pointerMembers.mark(&type);
        }
        if (cycleStart < frames_.size())
            lowerCycleStart(cycleStart);
        if (!needsOwnCode(type))
            return;
        list_.push_back(&type);
        if (allExaminedTypes_.mark(&type))
            analysis_.lists.ContentEncAndDecodings.push_back(&type);
    }

    void link(const AsnType& whole, const AsnType& part) {
        auto& enclosing = analysis_.enclosing;
        if (typeRefType(&part) || !needsOwnCode(part))
            return;
        if (const KdAsn1MdSelectionTypeC* selection = selectionType(&whole)) {
            const AsnType* choice = followReferences(selection->innerType());
            enclosing[&part] = choice;
            if (!choice->typeReference())
                enclosing[choice] = selection;
        } else if (recordType(&whole) && recordType(&whole)->findComponent(part.name()) != &part) {
            // From COMPONENTS OF: the type in which it is written has the better claim.
            enclosing.emplace(&part, &whole);
        } else if (typeRefType(&whole) || !part.typeReference()) {
            enclosing[&part] = &whole;
        }
    }

    AsnAnalysis& analysis_ = AsnAnalysis::get();
    AsnTypes& list_;
    BkMarker<const AsnType>& allExaminedTypes_;
    BkMarker<const AsnType> examinedTypes;
    BkStack<const AsnType> typeStack;
    std::vector<Frame> frames_; // One for each entry of the stack.
};

// A top-level function hands an alternative that is itself an untagged CHOICE with native values
// to that type's top-level function, which therefore has to exist.
void BasicChoiceClosure(const AsnType& type, Analyzer::TypeSet& list,
                        BkMarker<const AsnType>& visited) {
    const AsnType& choice = Analyzer::TypeDirectlyMappedOnto(type);
    if (!choiceType(&choice) || choice.tag())
        return;
    if (visited.mark(&choice))
        for (const AsnType* alternative : Analyzer::Members(choice))
            BasicChoiceClosure(*alternative, list, visited);
    if (Analyzer::GetNativeForms(choice).empty())
        return;
    AsnTypes chain;
    for (const AsnType* link = &type; link; link = Analyzer::NamedType(*link))
        if (needsOwnCode(*link))
            chain.push_back(link);
    std::ranges::reverse(chain);
    list.addAll(chain);
}

void closeOver(const Analyzer::Syntaxes& syntaxes, AsnTypes& list,
               BkMarker<const AsnType>& allExaminedTypes) {
    Closure closure(list, allExaminedTypes);
    for (const KdAsn1MdTypeRefBaseC* syntax : syntaxes)
        closure.SortedClosure(*syntax->typeObj());
}

void listTopLevel(const Analyzer::Syntaxes& syntaxes, Analyzer::TypeSet& list) {
    for (const KdAsn1MdTypeRefBaseC* syntax : syntaxes)
        list.addLast(syntax->typeObj());
    BkMarker<const AsnType> visited;
    for (const KdAsn1MdTypeRefBaseC* syntax : syntaxes)
        BasicChoiceClosure(*syntax->typeObj(), list, visited);
}

// Where names coincide, an assignment keeps its own before an import or an inner type does.
void settleNames(const AsnTypes& types) {
    for (const AsnType* type : types)
        if (type->typeReference() && !type->typeReference()->alias())
            Analyzer::GetDeclName(*type);
    for (const AsnType* type : types)
        Analyzer::GetDeclName(*type);
}

} // namespace

const BkAsnAnalyzer::Lists& BkAsnAnalyzer::Analyze(const Syntaxes& encoding,
                                                   const Syntaxes& decoding,
                                                   const Syntaxes& comparing) {
    Lists& lists = AsnAnalysis::get().lists = Lists();
    BkMarker<const AsnType> allExaminedTypes;
    closeOver(encoding, lists.ContentEncodings, allExaminedTypes);
    closeOver(decoding, lists.ContentDecodings, allExaminedTypes);
    closeOver(comparing, lists.Comparisons, allExaminedTypes);
    listTopLevel(encoding, lists.Encodings);
    listTopLevel(decoding, lists.Decodings);
    settleNames(lists.ContentEncAndDecodings);
    return lists;
}

AsnTypes BkAsnAnalyzer::Parts(const AsnType& type) {
    if (structuredType(&type))
        return {Members(type).begin(), Members(type).end()};
    const KdAsn1MdCollectionTypeC* list = collectionType(&type);
    const AsnType* part = list ? list->elementType() : NamedType(type);
    return part ? AsnTypes{part} : AsnTypes{};
}

bool BkAsnAnalyzer::isRecursive(const AsnType& type) {
    return AsnAnalysis::get().recursiveTypes.isMarked(&type);
}

bool BkAsnAnalyzer::isPointer(const AsnType& member) {
    return AsnAnalysis::get().pointerMembers.isMarked(&member);
}
