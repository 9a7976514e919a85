// Where the generator is installed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Packaging {
public:
    static constexpr std::string_view PkgName = "VORWorva2";
    static constexpr std::string_view BinPath = "VORWconn/quaro/bin";

    // Where an executable file really is, with the links to the file itself followed.
    struct Program {
        std::string directory;
        std::string baseName;
    };

    static std::optional<std::string> BaseDir();

    // Ends in '/'.
    static std::optional<std::string> BinDir();

    // Whether it is a file that its owner may execute.
    static bool check_if_exec(const std::string& path);

    // On failure these leave the reason in errno.
    static std::optional<Program> resolve(const std::string& directory, const std::string& name);

    // Finds the program as a shell would. An empty search path stands for ".".
    static std::optional<Program> find_run_directory(const std::string& command,
                                                     std::string_view searchPath);
};
