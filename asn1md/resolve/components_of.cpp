#include "asn1md/resolve/components_of.h"

#include "asn1md/resolve/type_chain.h"
#include "kordelix/depth_guard.h"
#include "kordelix/framework_messages.h"

namespace asn1 {
namespace {

// Types that each include the next one twice double the work at every level.
constexpr int kMaxInclusions = 4096;

// An unnamed component's name grows with every inclusion, until it is this long.
constexpr std::size_t kLongName = 1000;

class Expansion {
public:
    explicit Expansion(const Scope& scope) : scope_(scope) {}

    bool expand(const KdAsn1MdRecordTypeC& record, const std::string& suffix) {
        const KdDepthGuard depth;
        if (depth.exceeded() || ++inclusions_ > kMaxInclusions)
            return scope_.error(cae::kNestedTooDeeply);
        if (!path_.addLast(&record))
            return true;
        const bool finished = appendComponents(record, suffix);
        path_.remove(&record);
        return finished;
    }

    KdAsn1MdStructuredTypeC::Components takeComponents() { return std::move(components_); }

private:
    bool appendComponents(const KdAsn1MdRecordTypeC& record, const std::string& suffix) {
        int position = 0;
        for (KdAsn1MdTypeC* component : record.components()) {
            ++position;
            const KdAsn1MdComponentOfTypeC* inclusion = componentOfType(component);
            if (!inclusion) {
                append(*component, suffix);
                continue;
            }
            const KdAsn1MdTypeC* included = baseType(inclusion->innerType());
            if (!included || typeRefType(included)) // The relook of the reference will say why.
                continue;
            if (!checkIncludable(scope_, included, record))
                break;
            if (!expand(*recordType(included), suffix + "-comp" + std::to_string(position)))
                return false;
        }
        return true;
    }

    void append(KdAsn1MdTypeC& component, const std::string& suffix) {
        const std::string& name = component.name();
        if (!suffix.empty() && isInventedName(name) && name != "--" && name.size() < kLongName)
            component.setName(name + suffix);
        components_.addLast(&component);
    }

    const Scope& scope_;
    KdPtrSetC<const KdAsn1MdRecordTypeC> path_;
    KdAsn1MdStructuredTypeC::Components components_;
    int inclusions_ = 0;
};

} // namespace

bool normaliseComponentsOf(const Scope& scope, KdAsn1MdRecordTypeC& record) {
    Expansion expansion(scope);
    if (!expansion.expand(record, {}))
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
