// The arcs that X.660 names, which an object identifier may give by their names alone:
//     { itu-t recommendation m gnm(3100) 0 }  is 0.0.13.3100.0
//     { ccitt identified-organization etsi(0) }  is 0.4.0, but { iso identified-organization } 1.3
#pragma once

#include "kordelix/oid.h"

#include <optional>
#include <span>
#include <string_view>

// The number of the arc of that name right below the arcs given; none when X.660 names no arc so
// there, and the name is then a value reference.
[[nodiscard]] std::optional<KdOsiOidC::Arc> kdNamedArc(std::span<const KdOsiOidC::Arc> superior,
                                                       std::string_view name);
