// Offers notifications to the discriminators and logs.
#include "ca/kit/source_name.h"

#include "ca/src/encoded.h"
#include "ca/src/mit/locate.h"
#include "ca/src/mit/name.h"
#include "ca/src/trace.h"

#include <cstddef>
#include <memory>
#include <new>
#include <span>

using namespace quaro;

namespace {

// A hook may add and delete instances, the source among them, and notify in its turn.
void offerTo(std::span<const NodeRef> receivers, ca_context_t* context, const ca_class_t& moClass,
             OM_descriptor* eventType, OM_descriptor* eventInfo, Node& source) {
    // Each receiver is tested just before its own call, because the hook of an earlier one may
    // have deleted it; the NodeRef keeps the node readable until then. The source is tested afresh
    // each time too, so receivers that come after its deletion get a null user reference.
    for (const NodeRef& receiver : receivers)
        if (!receiver->deleted)
            moClass.potential(context, eventType, eventInfo, receiver.get(), &source,
                              source.deleted ? nullptr : source.usrRef);
}

// An agent has a few discriminators and logs of a class as a rule; those are held on the stack,
// and only as many as there are.
class FewReceivers {
public:
    static constexpr std::size_t kFew = 8;

    // Expects at most kFew instances, which offerToClass sees to. Each reference is built in place
    // in the raw storage, and size_ counts those that exist.
    explicit FewReceivers(const ClassInstances& instances) {
        for (Node* node : instances)
            new (&refs()[size_++]) NodeRef(node);
    }
    // A copy would duplicate the bytes of the references without counting them, and both
    // destructors would then release the same nodes.
    FewReceivers(const FewReceivers&) = delete;
    FewReceivers& operator=(const FewReceivers&) = delete;
    ~FewReceivers() { std::destroy_n(refs(), size_); }

    std::span<const NodeRef> get() { return {refs(), size_}; }

private:
    NodeRef* refs() { return std::launder(reinterpret_cast<NodeRef*>(storage_)); }

    // Only the first size_ slots hold live objects; the rest is uninitialised and must not be read
    // or destroyed.
    alignas(NodeRef) std::byte storage_[kFew * sizeof(NodeRef)];
    std::size_t size_ = 0;
};

void offerToClass(ca_context_t* context, const ca_class_t& moClass, OM_descriptor* eventType,
                  OM_descriptor* eventInfo, Node& source) {
    // This view must not outlive a change of the tree, so all its nodes are copied into references
    // before the first hook runs. An instance that a hook adds to this class meanwhile is not
    // offered this notification.
    const ClassInstances instances = source.tree()->instancesOf(&moClass);
    if (instances.size() > FewReceivers::kFew) {
        // Taken from nine instances on. The allocation may throw std::bad_alloc, which
        // ca_efdLogMechanism turns into a failure code.
        const std::vector<NodeRef> receivers(instances.begin(), instances.end());
        return offerTo(receivers, context, moClass, eventType, eventInfo, source);
    }
    FewReceivers receivers(instances);
    offerTo(receivers.get(), context, moClass, eventType, eventInfo, source);
}

OM_return_code notify(ca_context_t* context, OM_descriptor* eventType, OM_descriptor* eventInfo,
                      const Naming& naming, const char* kind) {
    if (!context)
        return OM_FUNCTION_DECLINED;
    Node* source = nullptr;
    if (const auto code = withRuntime(
            context, [&](Runtime&) { return locate(context, "FIND TREE", naming, source); })) {
        trace(context, "ca_notify: error when checking %s reference", kind);
        return code;
    }
    // The lookup can succeed without a node, and the root cannot be a source; both are declined
    // rather than reported as the lookup's error.
    if (!source || source->isRoot()) {
        trace(context, "ca_notify: unknown %s reference", kind);
        return OM_FUNCTION_DECLINED;
    }
    return ca_efdLogMechanism(context, eventType, eventInfo, source);
}

} // namespace

namespace quaro {

SourceName::SourceName(void* caRef) : caRef_(caRef) {}

SourceName::~SourceName() = default;

const OM_descriptor* SourceName::instance() const {
    // Built on the first request and kept, so later calls return the descriptor of the same
    // object.
    if (!instance_)
        instance_ = std::make_unique<InstanceName>(*asNode(caRef_));
    return instance_->get();
}

std::size_t SourceName::size() const {
    return asNode(caRef_)->level;
}

// Read where the tree keeps it: below the first level each node holds one RDN, and the
// first-level node holds those above.
std::pair<OM_descriptor, OM_descriptor> SourceName::rdn(std::size_t position) const {
    const Node* node = asNode(caRef_);
    // Level counts RDNs and depth counts nodes. With a first-level node of three RDNs and two
    // nodes below it, level is 5 and depth 3, so firstLevel is 3: positions 0 to 2 give depth 1,
    // position 3 gives 2 and position 4 gives 3. The position must be less than size().
    const std::size_t firstLevel = node->level + 1 - node->depth;
    const std::size_t depth = position < firstLevel ? 1 : position + 2 - firstLevel;
    while (node->depth > depth)
        node = node->parent;
    const char* packed = node->rdn().data();
    // Packed RDNs lie back to back, so position 2 in the first-level node is reached by stepping
    // over two of them.
    for (std::size_t before = depth == 1 ? position : 0; before != 0; --before)
        packed += rdnHeaderAt(packed).rdnSize();
    return avaOf({packed, rdnHeaderAt(packed).rdnSize()});
}

// A source's siblings often notify one after another: the RDNs of their superior are written once.
std::optional<SourceName::Encodings> SourceName::encodings(const OM_descriptor& eventType) {
    constexpr std::uint32_t kEventTypeTag = 6;
    const Node& source = *asNode(caRef_);
    // The buffer is reused, so the views returned by an earlier call do not survive this one.
    encoded_.rewind();
    if (!putIdentifier(eventType, encoded_, kEventTypeTag))
        return std::nullopt;
    const std::size_t typeSize = encoded_.size();
    std::size_t instanceSize = 0;
    // Kept: the result of a set names the object that its notification named just before.
    if (!putClassAndInstance(source, encoded_, &source.tree()->lastNotifiedSuperior(), instanceSize,
                             true))
        return std::nullopt;
    const std::string_view all = encoded_.bytes();
    // What is written first ends up last: the event type closes the bytes, after class and
    // instance. With 57 octets in all, 40 of instance and 5 of type, the class takes the first 12,
    // the instance starts at 12 and the type at 52.
    const std::size_t classSize = all.size() - instanceSize - typeSize;
    return Encodings{all.substr(0, classSize), all.substr(classSize, instanceSize),
                     all.substr(classSize + instanceSize)};
}

} // namespace quaro

OM_return_code ca_efdLogMechanism(ca_context_t* context, OM_descriptor* eventType,
                                  OM_descriptor* eventInfo, void* caRef) {
    return withRuntime(context, [&](Runtime& runtime) -> OM_return_code {
        // Held until all classes are done: a hook may delete the source, yet its tree is still
        // asked for the instances of the next class.
        const NodeRef source(asNode(caRef));
        if (!source)
            return OM_FUNCTION_DECLINED;
        try {
            // The list ends with a null pointer. Instances are looked up class by class, so one
            // that a hook adds to a later class still gets the notification.
            for (auto* moClass = runtime.dictionary.efdLogClasses(); *moClass; ++moClass)
                if ((*moClass)->potential)
                    offerToClass(context, **moClass, eventType, eventInfo, *source);
            return OM_SUCCESS;
        } catch (const std::bad_alloc&) {
            // Receivers served before memory ran out have already had the notification; nothing is
            // taken back.
            return failure(context, "ca_notify: error when trying to find EFD or LOG");
        }
    });
}

OM_return_code ca_notifyUsrRef(ca_context_t* context, OM_descriptor* eventType,
                               OM_descriptor* eventInfo, void* usrRef) {
    // The user reference goes third and the core agent reference fourth; both are void pointers,
    // so the compiler would not notice a swap.
    return notify(context, eventType, eventInfo, {nullptr, nullptr, usrRef, nullptr}, "user");
}

OM_return_code ca_notifyCaRef(ca_context_t* context, OM_descriptor* eventType,
                              OM_descriptor* eventInfo, void* caRef) {
    return notify(context, eventType, eventInfo, {nullptr, nullptr, nullptr, caRef}, "core agent");
}
