// A scope's filter, read once for all the objects that the scope reaches, so that each object is
// judged on what it holds before anything is made to answer it.
#pragma once

#include "ca/src/gom/subject.h"
#include "ca/src/operation.h"

namespace quaro {

// Null for a filter that the plan cannot take as it stands; each object's method then evaluates
// it. The plan refers to the argument, which must outlive it unchanged.
FilterPlanPtr planFilter(OM_private_object argument);

// The items of the argument's filter, each substring counted as one, up to a little past `enough`.
std::size_t countFilterItems(OM_private_object argument, std::size_t enough);

enum class Judgement { Rejects, Passes, Unsure };

// The filter's verdict on the object, reading its attributes through their callbacks exactly as
// the method's own evaluation would, and adding to `work` for each item and for the octets that
// it compares. Unsure where the method must evaluate it and answer for itself: a failure, an
// invalid item, an object that has gone.
Judgement prejudge(FilterPlan& plan, const Subject& subject, std::size_t& work);

} // namespace quaro
