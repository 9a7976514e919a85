// Builds OM objects step by step, without a test after each step.
#pragma once

#include "ca/src/trace.h"
#include "platform/xom/handle.h"
#include "xmp_cmis.h"

namespace quaro {

// The first step that fails traces its line, if it has one, and sets the code. The steps after it
// do nothing and give null.
class Builder {
public:
    explicit Builder(ca_context_t* context) : context_(context) {}

    OM_return_code code() const { return code_; }
    bool ok() const { return code_ == OM_SUCCESS; }

    void check(OM_return_code code, const char* line = nullptr) {
        if (ok() && code != OM_SUCCESS)
            code_ = line ? failure(context_, line, code) : code;
    }

    xom::Handle make(OM_object_identifier classId, std::initializer_list<OM_descriptor> values,
                     const char* line = nullptr) {
        xom::Handle made;
        if (ok())
            check(xom::create(context_->wks, classId, values, made), line);
        return made;
    }

    void add(OM_private_object object, const OM_descriptor& value, const char* line = nullptr) {
        if (ok())
            check(xom::append(object, value), line);
    }

    // A subobject that must be there. It stays its parent's.
    OM_private_object part(OM_private_object object, OM_type type, const char* line = nullptr) {
        OM_private_object found = ok() ? xom::subobject(object, type) : nullptr;
        check(found ? OM_SUCCESS : OM_NO_SUCH_OBJECT, line);
        return found;
    }

    // An MP_C_CMIS_SERVICE_ERROR; the parameter may be null.
    xom::Handle serviceError(OM_integer problem, const OM_descriptor* parameter,
                             const char* line = nullptr) {
        xom::Handle error =
            make(XOM_ID(MP_C_CMIS_SERVICE_ERROR), {xom::integer(MP_PROBLEM, problem)}, line);
        if (parameter)
            add(error.get(), xom::object(MP_PARAMETER, parameter), line);
        return ok() ? std::move(error) : nullptr;
    }

private:
    ca_context_t* context_;
    OM_return_code code_ = OM_SUCCESS;
};

// A public object of one value, which it only refers to.
class Wrapper {
public:
    Wrapper(OM_object_identifier classId, const OM_descriptor& value)
        : descriptors_{xom::ofClass(classId), value, xom::kEnd} {}

    const OM_descriptor* get() const { return descriptors_; }

private:
    OM_descriptor descriptors_[3];
};

} // namespace quaro
