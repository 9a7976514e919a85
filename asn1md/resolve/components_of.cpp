#include "asn1md/resolve/components_of.h"

#include "asn1md/resolve/type_chain.h"
#include "kordelix/framework_messages.h"

#include <vector>

namespace asn1 {
namespace {

// Types that each include the next one twice double the work at every level.
constexpr int kMaxInclusions = 4096;

// An unnamed component's name grows with every inclusion, until it is this long.
constexpr std::size_t kLongName = 1000;

class Expansion {
public:
    explicit Expansion(const Scope& scope) : scope_(scope) {}

    // An inclusion is a step along a list of frames, not down the stack.
    bool expand(const KdAsn1MdRecordTypeC& record) {
        if (!open(record, 0))
            return false;
        while (!frames_.empty()) {
            Frame& frame = frames_.back();
            if (frame.next == frame.end) {
                close();
                continue;
            }
            KdAsn1MdTypeC& component = **frame.next++;
            ++frame.counted;
            const KdAsn1MdComponentOfTypeC* inclusion = componentOfType(&component);
            if (!inclusion) {
                append(component);
                continue;
            }
            const KdAsn1MdTypeC* included = baseType(inclusion->innerType());
            if (!included || typeRefType(included)) // The relook of the reference will say why.
                continue;
            if (!checkIncludable(scope_, included, *frame.record)) {
                close();
                continue;
            }
            if (!open(*recordType(included), frame.counted))
                return false;
        }
        return true;
    }

    KdAsn1MdStructuredTypeC::Components takeComponents() { return std::move(components_); }

private:
    struct Frame {
        const KdAsn1MdRecordTypeC* record;
        KdAsn1MdStructuredTypeC::Components::iterator next;
        KdAsn1MdStructuredTypeC::Components::iterator end;
        std::size_t counted;  // The components taken so far.
        std::size_t position; // Of the inclusion in the record that includes this one.
    };

    // False when the expansion grows too large. A record that includes itself adds nothing.
    bool open(const KdAsn1MdRecordTypeC& record, std::size_t position) {
        if (++inclusions_ > kMaxInclusions)
            return scope_.error(cae::kNestedTooDeeply);
        if (!path_.addLast(&record))
            return true;
        const auto& components = record.components();
        frames_.push_back({&record, components.begin(), components.end(), 0, position});
        return true;
    }

    void close() {
        path_.remove(frames_.back().record);
        frames_.pop_back();
    }

    // The path of the inclusion, as in -comp2-comp1, is made only for a name that takes it.
    void append(KdAsn1MdTypeC& component) {
        const std::string& name = component.name();
        if (frames_.size() > 1 && isInventedName(name) && name != "--" && name.size() < kLongName) {
            std::string named = name;
            for (std::size_t at = 1; at < frames_.size(); ++at)
                named.append("-comp").append(std::to_string(frames_[at].position));
            component.setName(named);
        }
        components_.addLast(&component);
    }

    const Scope& scope_;
    std::vector<Frame> frames_;
    KdPtrSetC<const KdAsn1MdRecordTypeC> path_;
    KdAsn1MdStructuredTypeC::Components components_;
    int inclusions_ = 0;
};

} // namespace

bool normaliseComponentsOf(const Scope& scope, KdAsn1MdRecordTypeC& record) {
    Expansion expansion(scope);
    if (!expansion.expand(record))
        return false;
    record.setNormalisedComponents(expansion.takeComponents());
    return true;
}

bool checkIncludable(const Scope& scope, const KdAsn1MdTypeC* included,
                     const KdAsn1MdRecordTypeC& record) {
    if (included && included->kind() == record.kind())
        return true;
    return scope.error(seqType(&record) ? asn1msg::kComponentsOfNotSequence
                                        : asn1msg::kComponentsOfNotSet);
}

} // namespace asn1
