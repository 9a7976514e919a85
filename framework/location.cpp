/*
 * Records places in source files, with one shared string per file name. The set's elements keep
 * their addresses as it grows, so the pointers stay valid.
 */
#include "kordelix/location.h"

#include "kordelix/arena.h"

#include <unordered_set>

namespace {

class FileNames {
public:
    const std::string* intern(std::string_view name) {
        // Repeated names, as from one file, skip the lookup and the string it would build.
        if (!latest_ || *latest_ != name)
            latest_ = &*names_.emplace(name).first;
        return latest_;
    }

private:
    std::unordered_set<std::string> names_;
    const std::string* latest_ = nullptr;
};

} // namespace

KdGdmoMdLocationC::KdGdmoMdLocationC(std::string_view fileName, int line, int column,
                                     KdStreamableC* owner)
    : fileName_(kdModelState<FileNames>().intern(fileName)), line_(line), column_(column),
      owner_(owner) {}

KdGdmoMdLocationC* kdLocation(std::string_view fileName, int line, int column) {
    return kdNew<KdGdmoMdLocationC>(fileName, line, column);
}
