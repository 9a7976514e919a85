// What XOM needs to know of the classes that the service above it defines.
#pragma once

#include "platform/xom/object.h"

#include <optional>
#include <string>

namespace xom {

class Package {
public:
    // Null when the package has no such class or type.
    virtual const Class* findClass(std::string_view id) const = 0;
    virtual const char* typeName(OM_type type) const = 0;

    virtual void setInitialValues(Object& object) const = 0;

    // BER. Nothing when the object does not suit its class, or the octets do not.
    virtual std::optional<std::string> encode(const Object& object) const = 0;
    virtual ObjectPtr decode(const Class& objectClass, std::string_view octets) const = 0;

protected:
    ~Package() = default;
};

// Makes `workspace` usable. All workspaces share one package, which must never be destroyed.
void openWorkspace(OM_workspace_struct& workspace, const Package& package);

// Null until a workspace has been opened.
const Package* installedPackage();

// A class of XOM itself or of the installed package; else null.
const Class* findClass(std::string_view id);

extern const Class kEncodingClass;

// Prints where OMPexamin does.
void examinText(const char* text);

} // namespace xom
