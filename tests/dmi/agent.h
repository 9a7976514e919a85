// A running agent whose tree has one instance of X.721's system, named "s".
#pragma once

#include "tests/support/manager/manager.h"
#include "usr_caDmi.h"

namespace test {

inline const std::string kSystem = "2.9.3.2.3.13";
inline const std::string kSystemId = "2.9.3.2.7.4";

// An action of the system: it emits an objectCreation "create x", with the INTEGER argument as its
// notification identifier.
inline const std::string kEmit = "1.2.3.1";

inline Value systemName() {
    return name({{kSystemId, graphic("s")}});
}

struct Agent {
    // Throws when it cannot start.
    explicit Agent(std::vector<ca_class_t*> furtherClasses);
    Agent(const Agent&) = delete;
    ~Agent();

    // An instance below the given one; its usrRef is the address of the caRef that is returned.
    void*& add(ca_class_t& moClass, const std::string& id, void* superior);

    static ca_class_t systemClass;
    ca_context_t context{};
    void* system = nullptr; // Its caRef.
    void* usrRef = nullptr;

private:
    std::vector<ca_class_t*> classes_;
    std::list<void*> instances_;
};

} // namespace test
