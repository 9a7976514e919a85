// An OSI object identifier. Input that does not parse shows only in the status.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum KdOsiOidNotationT {
    KD_OSIOID_NO_NOTATION = 1,
    KD_OSIOID_DOT_NOTATION = 2, // 2.9.3.2.7.49
    KD_OSIOID_BER_NOTATION = 3, // The contents octets.
};

enum KdOsiOidStatusT {
    KD_OSIOID_ALL_OK = 1,
    KD_OSIOID_NULL = 2,
    KD_OSIOID_DOT_ERROR = 4,
    KD_OSIOID_BER_ERROR = 5,
};

class KdOsiOidC {
public:
    using Notation = KdOsiOidNotationT;
    using Arc = std::uint32_t;

    // For unordered containers of valid identifiers.
    struct Hash {
        std::size_t operator()(const KdOsiOidC& oid) const { return static_cast<Arc>(oid.hash()); }
    };

    // Not valid.
    KdOsiOidC();
    KdOsiOidC(std::string_view text, Notation notation);
    KdOsiOidC(const Arc* arcs, std::size_t count);
    explicit KdOsiOidC(std::span<const Arc> arcs) : KdOsiOidC(arcs.data(), arcs.size()) {}
    KdOsiOidC(const KdOsiOidC& other);

    // When neither is valid, the target keeps its status.
    KdOsiOidC& operator=(const KdOsiOidC& other);

    // The one shared identifier with no arcs and the status KD_OSIOID_NULL.
    static const KdOsiOidC& null();

    void build_from_string(std::string_view text, Notation notation);

    KdOsiOidStatusT checkInitOK() const { return status_; }
    bool isValid() const { return !arcs_.empty(); }
    void assertValid() const;

    // At least two arcs, the first of them 0, 1 or 2.
    bool checkOsiValidity() const;

    // The identifier must be valid.
    std::span<const Arc> elements() const;
    std::size_t nElements() const { return elements().size(); }

    // Empty when the identifier is not valid.
    std::string berForm() const;
    std::string dotNotationForm() const;
    std::string asBER() const { return berForm(); }
    std::string asDotNotation() const { return dotNotationForm(); }

    // Arc by arc, a prefix first. An invalid identifier ranks -1 against any, and hashes to 0.
    int rank(const KdOsiOidC& other) const;
    std::int32_t hash() const;

    // The left operand must be valid.
    bool operator==(const KdOsiOidC& other) const;
    bool operator!=(const KdOsiOidC& other) const;
    bool operator<(const KdOsiOidC& other) const;
    bool operator>(const KdOsiOidC& other) const;

    // The null identifier unless both are valid.
    KdOsiOidC operator+(const KdOsiOidC& other) const;

private:
    bool dotNotation2Elements(std::string_view text);
    bool berNotation2Elements(std::string_view octets);
    int checkedRank(const KdOsiOidC& other) const;

    std::vector<Arc> arcs_; // Empty unless the status is KD_OSIOID_ALL_OK.
    KdOsiOidStatusT status_ = KD_OSIOID_ALL_OK;
};
