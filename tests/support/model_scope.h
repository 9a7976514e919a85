// What a test of the generator needs around it: a message sink whose output it can read, and an
// arena that is emptied afterwards. Its users link `framework`.
#pragma once

#include "kordelix/arena.h"
#include "kordelix/message_sinks.h"

#include <sstream>
#include <utility>

namespace test {

// Auto-print is on, and there is no program name.
class ModelScope {
public:
    ModelScope()
        : previous_(
              std::exchange(KdUsrMsgC::gblPtr, std::make_unique<KdUsrTtyC>(output_, errors_))) {
        kdMsg().setAutoPrint(true);
    }
    ModelScope(const ModelScope&) = delete;
    ModelScope& operator=(const ModelScope&) = delete;
    ~ModelScope() {
        KdModelArena::reset();
        KdUsrMsgC::gblPtr = std::move(previous_);
    }

    // What has been printed so far: errors, and all the other classes.
    std::string errors() const { return errors_.str(); }
    std::string output() const { return output_.str(); }

private:
    std::ostringstream output_;
    std::ostringstream errors_;
    std::unique_ptr<KdUsrMsgC> previous_;
};

} // namespace test
