/*
 * Finds the installed kit and the real directory of a program. For a program, find_run_directory
 * picks the candidate paths, and resolve tests each one and follows its symbolic links. A failed
 * search returns nothing and leaves the reason in errno.
 */
#include "backend/packaging.h"

#include "kordelix/strings.h"
#include "parser/install_base.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxPathSize = 1024;

std::nullopt_t failWith(int error) {
    errno = error;
    return std::nullopt;
}

} // namespace

std::optional<std::string> Packaging::BaseDir() {
    return installBase(PkgName);
}

std::optional<std::string> Packaging::BinDir() {
    const auto base = BaseDir();
    if (!base)
        return std::nullopt;
    return *base + '/' + std::string(BinPath) + '/';
}

bool Packaging::check_if_exec(const std::string& path) {
    struct stat status;
    // Follows links, so the file at the end of the chain is judged.
    if (stat(path.c_str(), &status) != 0)
        return false;
    if (!S_ISDIR(status.st_mode) && (status.st_mode & S_IXUSR))
        return true;
    // The stat succeeded, so the reason has to be set by hand, for a directory too.
    errno = EACCES;
    return false;
}

auto Packaging::resolve(const std::string& directory, const std::string& name)
    -> std::optional<Program> {
    // Directory and name may have 1022 characters together.
    if (directory.size() + name.size() + 2 > kMaxPathSize)
        return failWith(ENAMETOOLONG);
    fs::path path = directory + '/' + name;
    if (!check_if_exec(path))
        return std::nullopt;

    // The links cannot be circular, or stat would have failed.
    for (std::error_code error;;) {
        // Reading a path that is no link fails with invalid_argument, which marks the end of the
        // chain.
        const fs::path target = fs::read_symlink(path, error);
        if (error == std::errc::invalid_argument)
            return Program{path.parent_path(), path.filename()};
        if (error)
            return failWith(error.value());
        // A relative target counts from the link's directory: /a/bin/x pointing to ../lib/x gives
        // /a/bin/../lib/x. An absolute target replaces the whole path.
        path = path.parent_path() / target;
    }
}

auto Packaging::find_run_directory(const std::string& command, std::string_view searchPath)
    -> std::optional<Program> {
    if (command.empty())
        return failWith(EINVAL);
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (error)
        return failWith(error.value());

    std::optional<Program> found;
    if (command.starts_with('/')) {
        // The leading slash is dropped because resolve puts one back.
        found = resolve("", command.substr(1));
    } else if (command.find('/') != std::string::npos) {
        found = resolve(current, command);
    } else {
        // The first match wins. An absolute element replaces current, and an empty one means the
        // current directory.
        for (const std::string_view element : kdSplit(searchPath, ":"))
            if ((found = resolve(current / (element.empty() ? "." : element), command)))
                break;
    }
    // An element "." under /home gives /home/., which is cut to /home.
    if (found && found->directory.ends_with("/."))
        found->directory.resize(found->directory.size() - 2);
    return found;
}
