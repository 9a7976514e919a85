#include "kordelix/oid.h"

#include "kordelix/assertion.h"
#include "kordelix/strings.h"
#include "kordelix/trace.h"

#include <algorithm>
#include <charconv>
#include <limits>

KD_TRACE_UNIT("osiutil");

namespace {

constexpr std::uint64_t kLargestArc = std::numeric_limits<KdOsiOidC::Arc>::max();

// The first subidentifier holds two arcs (X.690, 8.19.4).
constexpr std::uint64_t kArcsPerRoot = 40;
constexpr std::uint64_t kLastRoot = 2;

constexpr int kGroupBits = 7;
constexpr unsigned kGroupMask = 0x7F;
constexpr unsigned kMoreFollows = 0x80;

void appendSubidentifier(std::string& octets, std::uint64_t value) {
    int shift = 0;
    while (value >> (shift + kGroupBits) != 0)
        shift += kGroupBits;
    for (; shift > 0; shift -= kGroupBits)
        octets += static_cast<char>(kMoreFollows | (value >> shift & kGroupMask));
    octets += static_cast<char>(value & kGroupMask);
}

} // namespace

KdOsiOidC::KdOsiOidC() {
    KD_TRACE(class_ctor, "KdOsiOidC:: default ctor");
}

KdOsiOidC::KdOsiOidC(std::string_view text, Notation notation) {
    KD_TRACE(class_ctor, "KdOsiOidC = " << KdStringC(text));
    KD_TRACE(class_ctor, "with notation = " << notation);
    build_from_string(text, notation);
}

KdOsiOidC::KdOsiOidC(const Arc* arcs, std::size_t count) {
    KD_TRACE(class_ctor, "KdOsiOidC: Constructor taking uint array");
    if (arcs && count > 0)
        arcs_.assign(arcs, arcs + count);
    else
        status_ = KD_OSIOID_NULL;
}

KdOsiOidC::KdOsiOidC(const KdOsiOidC& other) : arcs_(other.arcs_), status_(other.status_) {
    KD_TRACE(class_ctor, "KdOsiOidC: Copy Constructor");
}

KdOsiOidC& KdOsiOidC::operator=(const KdOsiOidC& other) {
    KD_TRACE(class_lev1, "KdOsiOidC: Assignment operator");
    if (isValid() || other.isValid()) {
        arcs_ = other.arcs_;
        status_ = other.status_;
    }
    return *this;
}

const KdOsiOidC& KdOsiOidC::null() {
    static const KdOsiOidC instance(nullptr, 0);
    return instance;
}

void KdOsiOidC::build_from_string(std::string_view text, Notation notation) {
    arcs_.clear();
    status_ = KD_OSIOID_ALL_OK;
    if (text.empty() || notation == KD_OSIOID_NO_NOTATION)
        status_ = KD_OSIOID_NULL;
    else if (notation == KD_OSIOID_DOT_NOTATION && !dotNotation2Elements(text))
        status_ = KD_OSIOID_DOT_ERROR;
    else if (notation == KD_OSIOID_BER_NOTATION && !berNotation2Elements(text))
        status_ = KD_OSIOID_BER_ERROR;
    if (status_ != KD_OSIOID_ALL_OK)
        arcs_.clear();
}

bool KdOsiOidC::dotNotation2Elements(std::string_view text) {
    KD_TRACE(class_lev1, "KdOsiOidC: dotNotation2Elements");
    if (text.ends_with('.'))
        text.remove_suffix(1);
    for (const std::string_view digits : kdSplit(text, ".")) {
        const auto [end, error] =
            std::from_chars(digits.begin(), digits.end(), arcs_.emplace_back());
        if (error != std::errc() || end != digits.end())
            return false;
    }
    return true;
}

bool KdOsiOidC::berNotation2Elements(std::string_view octets) {
    KD_TRACE(class_lev1, "KdOsiOidC: berNotation2Elements");
    std::uint64_t value = 0;
    for (const unsigned char octet : octets) {
        if (value == 0 && octet == kMoreFollows) // Padding is not allowed.
            return false;
        value = value << kGroupBits | (octet & kGroupMask);
        if (value > kLargestArc + (arcs_.empty() ? kLastRoot * kArcsPerRoot : 0))
            return false;
        if (octet & kMoreFollows)
            continue;
        if (arcs_.empty()) {
            const std::uint64_t root = std::min(value / kArcsPerRoot, kLastRoot);
            arcs_.push_back(static_cast<Arc>(root));
            value -= root * kArcsPerRoot;
        }
        arcs_.push_back(static_cast<Arc>(value));
        value = 0;
    }
    return value == 0; // Otherwise the last subidentifier is unfinished.
}

void KdOsiOidC::assertValid() const {
    KD_ASSERT(isValid());
}

bool KdOsiOidC::checkOsiValidity() const {
    return arcs_.size() >= 2 && arcs_[0] <= kLastRoot;
}

std::span<const KdOsiOidC::Arc> KdOsiOidC::elements() const {
    assertValid();
    return arcs_;
}

std::string KdOsiOidC::berForm() const {
    KD_TRACE(class_lev1, "KdOsiOidC: berForm");
    std::string octets;
    if (!isValid())
        return octets;
    KD_TRACE(class_lev2, "KdOsiOidC: berForm: oid_nelem = " << arcs_.size() << '.');
    for (std::size_t index = 0; index < arcs_.size(); ++index) {
        KD_TRACE(class_lev2, "KdOsiOidC: berForm: for " << index << '.');
        std::uint64_t value = arcs_[index];
        if (index == 0)
            value = value * kArcsPerRoot + (++index < arcs_.size() ? arcs_[index] : 0);
        appendSubidentifier(octets, value);
    }
    return octets;
}

std::string KdOsiOidC::dotNotationForm() const {
    KD_TRACE(class_lev1, "KdOsiOidC: dotNotationForm");
    std::string text;
    for (const Arc arc : arcs_) {
        if (!text.empty())
            text += '.';
        text += std::to_string(arc);
    }
    return text;
}

int KdOsiOidC::rank(const KdOsiOidC& other) const {
    if (!isValid())
        return -1;
    const auto order = arcs_ <=> other.arcs_;
    return order < 0 ? -1 : order > 0;
}

std::int32_t KdOsiOidC::hash() const {
    auto value = static_cast<std::uint32_t>(arcs_.size());
    for (const Arc arc : arcs_)
        value = value << 5 ^ arc;
    return static_cast<std::int32_t>(value);
}

int KdOsiOidC::checkedRank(const KdOsiOidC& other) const {
    assertValid();
    return rank(other);
}

bool KdOsiOidC::operator==(const KdOsiOidC& other) const {
    KD_TRACE(class_lev1, "KdOsiOidC: Equality operator");
    return checkedRank(other) == 0;
}

bool KdOsiOidC::operator!=(const KdOsiOidC& other) const {
    KD_TRACE(class_lev1, "KdOsiOidC: Inequality operator");
    return checkedRank(other) != 0;
}

bool KdOsiOidC::operator<(const KdOsiOidC& other) const {
    KD_TRACE(class_lev1, "KdOsiOidC: Inequality operator");
    return checkedRank(other) < 0;
}

bool KdOsiOidC::operator>(const KdOsiOidC& other) const {
    KD_TRACE(class_lev1, "KdOsiOidC: Inequality operator");
    return checkedRank(other) > 0;
}

KdOsiOidC KdOsiOidC::operator+(const KdOsiOidC& other) const {
    KD_TRACE(class_lev1, "KdOsiOidC: Additive operator");
    if (!isValid() || !other.isValid())
        return null();
    KdOsiOidC joined(arcs_);
    joined.arcs_.insert(joined.arcs_.end(), other.arcs_.begin(), other.arcs_.end());
    return joined;
}
