/*
 * Keeps the installed package in one atomic pointer, set by opening a workspace and read by later
 * class lookups.
 */
#include "platform/xom/package.h"

#include "platform/xom/functions.h"

#include <atomic>

namespace xom {

namespace {

std::atomic<const Package*> installed;

} // namespace

const Class kEncodingClass{XOM_OCTETS(OM_C_ENCODING), "OM_C_ENCODING"};

void openWorkspace(OM_workspace_struct& workspace, const Package& package) {
    installed = &package;
    workspace.functions = &kFunctions;
}

const Package* installedPackage() {
    return installed;
}

const Class* findClass(std::string_view id) {
    // Checked first, so this class is found even before a workspace is opened.
    if (id == kEncodingClass.id)
        return &kEncodingClass;
    const Package* package = installed;
    return package ? package->findClass(id) : nullptr;
}

} // namespace xom
