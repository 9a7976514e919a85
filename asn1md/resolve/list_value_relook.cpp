// Binds SEQUENCE, SET, SEQUENCE OF and SET OF values, element by element.
#include "asn1md/resolve/any_resolution.h"
#include "asn1md/resolve/type_chain.h"

#include <algorithm>
#include <vector>

namespace asn1 {
namespace {

// Gives the elements of a SEQUENCE or SET value to the components of its type.
class RecordBinder {
public:
    RecordBinder(const Binding& binding, KdAsn1MdRecordValueC& value, KdAsn1MdRecordTypeC& type)
        : binding_(binding), scope_(binding.scope), value_(value), type_(type) {}

    // In check mode the value is returned before the collected elements are moved into it. The
    // elements, the ANY flag and the mark must be in place before resolveOrDefer, which is handed
    // the value itself.
    KdAsn1MdValueC* bind() {
        if (seqType(&type_))
            bindInOrder();
        else
            bindInAnyOrder();
        if (!sound_)
            return nullptr;
        if (binding_.checkOnly)
            return &value_;
        value_.setValue(std::move(bound_));
        value_.setHasAny(hasAny_);
        markBound(binding_, value_, type_);
        return !hasAny_ || resolveOrDefer(binding_, value_) ? &value_ : nullptr;
    }

private:
    using Elements = KdAsn1MdListValueC::Elements;

    struct Unplaced {
        KdAsn1MdValueC* element;
        int position;
    };

    // A selection may be named by the alternative that it selects.
    static bool answersTo(const KdAsn1MdTypeC& component, const std::string& name) {
        const KdAsn1MdSelectionTypeC* selection = selectionType(&component);
        return (component.isNamed() && component.name() == name) ||
               (selection && selection->identifier() == name);
    }

    // Walks components and elements together; next_ moves on only when an element has been placed.
    // With { a INTEGER, b BOOLEAN OPTIONAL, c NULL } and the value { a 1, c NULL }, a takes the
    // first element, b is passed over and c takes the second.
    void bindInOrder() {
        next_ = value_.elements().begin();
        int field = 0;
        for (KdAsn1MdTypeC* component : componentsOf(type_)) {
            noteAny(component);
            const bool isNamed = next_ != value_.elements().end() && (*next_)->isNamed();
            if (!(isNamed ? offerNamed(*component, ++field) : offerUnnamed(*component, ++field))) {
                sound_ = false;
                return;
            }
        }
        // Asked only after a sound walk, as elements left over by a failed one are no error of
        // their own.
        if (sound_ && next_ != value_.elements().end())
            sound_ = scope_.error(asn1msg::kExtraSequenceValues);
    }

    // Both offer the next element to a component. False ends the walk.
    bool offerNamed(KdAsn1MdTypeC& component, int field) {
        if (answersTo(component, (*next_)->name())) {
            if (place(*next_, component))
                ++next_;
            else
                scope_.error(asn1msg::kMismatchInField, (*next_)->name());
        } else if (component.isMandatory()) {
            // The walk goes on after a missing mandatory component, so that later ones are
            // reported as well.
            sound_ = scope_.error(asn1msg::kNamedSequenceFieldMissing, component.name(), field);
        } else {
            return checkDefault(component);
        }
        return true;
    }

    bool offerUnnamed(KdAsn1MdTypeC& component, int field) {
        KdAsn1MdValueC* element = next_ == value_.elements().end() ? nullptr : *next_;
        // An optional component is probed before anything is placed: an element that does not fit
        // stays at next_ and is offered to the component after it.
        if (!component.isMandatory() && !(element && fits(binding_, element, &component)))
            return checkDefault(component);
        if (!place(element, component))
            return scope_.error(asn1msg::kSequenceFieldMissing, field);
        ++next_;
        return true;
    }

    // Three passes, from the surest match to the loosest: by name, by identical underlying type,
    // then by fit. An element that merely fits could otherwise take the component whose very type
    // a later element has. Elements are bound in the order of these passes, which may differ from
    // their order in the text.
    void bindInAnyOrder() {
        remaining_.addAll(componentsOf(type_));
        std::vector<Unplaced> unplaced;
        int position = 0;
        for (KdAsn1MdValueC* element : value_.elements()) {
            ++position;
            if (!element->isNamed())
                unplaced.push_back({element, position});
            else if (!take(element, componentNamed(type_, element->name())))
                sound_ = scope_.error(asn1msg::kUnknownField, element->name());
        }
        std::vector<Unplaced> untyped;
        for (const Unplaced& each : unplaced)
            if (!take(each.element, firstRemaining([&](KdAsn1MdTypeC* component) {
                          return underlyingType(component) == each.element->type();
                      })))
                untyped.push_back(each);
        for (const Unplaced& each : untyped)
            if (!take(each.element, firstRemaining([&](KdAsn1MdTypeC* component) {
                          return fits(binding_, each.element, component);
                      })))
                sound_ = scope_.error(asn1msg::kMismatchInFieldNumber, each.position);
        if (sound_)
            checkRemaining();
    }

    KdAsn1MdTypeC* firstRemaining(const auto& suits) const {
        const auto found = std::find_if(remaining_.begin(), remaining_.end(), suits);
        return found == remaining_.end() ? nullptr : *found;
    }

    // False when the component is not, or no longer, to be had.
    bool take(KdAsn1MdValueC* element, KdAsn1MdTypeC* component) {
        // The component leaves the set at once, so a second element of the same name finds it gone
        // and is reported as unknown.
        if (!remaining_.remove(component))
            return false;
        noteAny(component);
        // The result can be dropped here, because place clears sound_ itself.
        place(element, *component);
        return true;
    }

    void checkRemaining() {
        for (KdAsn1MdTypeC* component : remaining_) {
            // checkDefault stands first so that it runs even when sound_ is already false.
            if (!component->isMandatory())
                sound_ = checkDefault(*component) && sound_;
            else if (component->isNamed())
                sound_ = scope_.error(asn1msg::kNamedSetFieldMissing, component->name());
            else
                sound_ = scope_.error(asn1msg::kSetFieldMissing);
        }
    }

    // The name is read before reLook and given to the value that comes back, which need not be the
    // object passed in. An unnamed element takes the name of its component. In check mode no name
    // is set and nothing is collected.
    bool place(KdAsn1MdValueC* element, KdAsn1MdTypeC& component) {
        const bool keepsName = element && element->isNamed();
        const std::string name = keepsName ? element->name() : component.name();
        KdAsn1MdValueC* bound = reLook(binding_, element, &component);
        sound_ = sound_ && bound;
        if (bound && !binding_.checkOnly) {
            bound->setName(name);
            bound_.addLast(bound);
        }
        return bound != nullptr;
    }

    // A default is tried against its component but not added to bound_, so an omitted component
    // leaves no element in the value.
    bool checkDefault(KdAsn1MdTypeC& component) const {
        return !component.defaultValue() ||
               reLook(binding_.asCheck(), component.defaultValue(), &component);
    }

    void noteAny(KdAsn1MdTypeC* component) { hasAny_ = hasAny_ || anyType(baseType(component)); }

    const Binding& binding_;
    const Scope& scope_;
    KdAsn1MdRecordValueC& value_;
    KdAsn1MdRecordTypeC& type_;
    Elements::iterator next_;
    KdPtrSetC<KdAsn1MdTypeC> remaining_;
    Elements bound_;
    bool hasAny_ = false;
    bool sound_ = true;
};

bool reportElementMismatch(const Scope& scope, const KdAsn1MdTypeC& type, int position) {
    using namespace asn1msg;
    static constexpr std::array kNamed{&kMismatchInFirstOfNamed, &kMismatchInSecondOfNamed,
                                       &kMismatchInThirdOfNamed, &kMismatchInNthOfNamed};
    static constexpr std::array kUnnamed{&kMismatchInFirst, &kMismatchInSecond, &kMismatchInThird,
                                         &kMismatchInNth};
    // Positions count from 1: the second element gives index 1, while the seventh is cut to 4 and
    // gives index 3, the general message. Both arrays need the same length, as the index comes
    // from the size of the first.
    const std::size_t form = std::min<std::size_t>(position, kNamed.size()) - 1;
    return type.isNamed() ? scope.error(*kNamed[form], position, type.name())
                          : scope.error(*kUnnamed[form], position);
}

} // namespace

KdAsn1MdValueC* bindRecord(const Binding& binding, KdAsn1MdValueC& value,
                           KdAsn1MdRecordTypeC& type) {
    if (seqType(&type) && !seqValue(&value))
        return binding.reject(asn1msg::kSequenceValueExpected);
    if (setType(&type) && !setValueValue(&value))
        return binding.reject(asn1msg::kSetValueExpected);
    return RecordBinder(binding, *recordValue(&value), type).bind();
}

KdAsn1MdValueC* bindCollection(const Binding& binding, KdAsn1MdValueC& value,
                               KdAsn1MdCollectionTypeC& type) {
    if (seqOfType(&type) && !seqOfValue(&value))
        return binding.reject(asn1msg::kSequenceOfValueExpected);
    if (setOfType(&type) && !setOfValue(&value))
        return binding.reject(asn1msg::kSetOfValueExpected);
    KdAsn1MdListValueC& list = *listValue(&value);
    // Gathered apart from the value, which receives them only when none has failed; a rejected
    // value keeps the list it had.
    KdAsn1MdListValueC::Elements elements;
    bool sound = true;
    for (KdAsn1MdValueC* element : list.elements()) {
        // A failed element is added as null, so that count() remains the position in the list: if
        // the second of three fails, the third is still number 3.
        elements.addLast(type.elementType() ? reLook(binding, element, type.elementType())
                                            : element);
        if (!elements.last())
            sound = reportElementMismatch(binding.scope, type, elements.count());
    }
    if (!sound)
        return nullptr;
    if (!binding.checkOnly)
        list.setValue(std::move(elements));
    return markBound(binding, value, type);
}

} // namespace asn1
